#include "settings_window/PKWNutzung.h"

#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "rules/Hilfsroutinen.h"
#include "settings_window/Op.h"
#include "settings_window/OpHilfen.h"

#include <cmath>
#include <optional>

namespace settings_window {

using namespace platform;

namespace {

constexpr int Breite = 7080; // inner width in twips
constexpr int Rand = 120;
constexpr int TextB = 3360; // caption column
constexpr int FeldL = Rand + TextB;
constexpr int FeldB = 1440;
constexpr int EinheitL = FeldL + FeldB + 120;
constexpr int EinheitB = Breite - Rand - EinheitL;
constexpr int H = 285;
constexpr int KnopfB = 1215;
constexpr int KnopfH = 375;

// Bounds keep the sums within whole cents of a 64-bit count.
constexpr double HoechsterPreis = 99999999;
constexpr double HoechsteEntfernung = 9999;
constexpr int HoechsteTage = 31;

std::optional<double> zahlBis(const QString& text, double hoechstens) {
    const auto v = parseNumber(text);
    if (!v || !std::isfinite(*v) || *v < 0 || *v > hoechstens) return std::nullopt;
    return v;
}

// Empty means the 0.03 % rule (0 days).
std::optional<int> tage(const QString& text) {
    if (text.trimmed().isEmpty()) return 0;
    const auto v = zahlBis(text, HoechsteTage);
    if (!v || *v != std::floor(*v)) return std::nullopt;
    return int(*v);
}

QString betrag(std::int64_t cent) {
    return formatStandard(double(cent) / 100.0);
}

void zeile(Label& text, Control& feld, Label& einheit, int top) {
    text.move(Rand, top + 30, TextB - 120, H - 30);
    feld.move(FeldL, top, FeldB, H);
    einheit.move(EinheitL, top + 30, EinheitB, H - 30);
}

} // namespace

PKWVorteil pkwVorteil(double listenpreis, double km, int fahrtage) {
    PKWVorteil r;
    const auto hunderter = std::int64_t(std::floor(listenpreis / 100.0));
    const auto kilometer = std::int64_t(std::floor(km));
    r.listenpreis = double(hunderter) * 100.0;
    r.privat = hunderter * 100; // 1 % of hunderter x 100, in cents
    // In tenths of a cent: 0.03 % x 100 x hunderter x km = 0.03 x hunderter x km euros,
    // 0.002 % likewise 0.002 x hunderter x km x days euros.
    const std::int64_t zehntel =
        fahrtage > 0 ? 2 * hunderter * kilometer * fahrtage : 30 * hunderter * kilometer;
    r.fahrten = (zehntel + 5) / 10;
    r.summe = r.privat + r.fahrten;
    return r;
}

PKWNutzung::PKWNutzung(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("PKW-Nutzung"));
    setBorderStyle(3);

    Bezeichnung1.setWordWrap(true);
    Bezeichnung1.move(Rand, Rand, Breite - 2 * Rand, 960);
    int y = Rand + 960 + 120;
    zeile(ListenpreisText, Listenpreis, ListenpreisEinheit, y);
    y += 405;
    zeile(EntfernungText, Entfernung, EntfernungEinheit, y);
    y += 405;
    zeile(FahrtageText, Fahrtage, FahrtageEinheit, y);
    y += H + 210;
    Linie1.setPoints(Rand, y, Breite - Rand, y);
    y += 210;
    zeile(PrivatText, Privat, PrivatEinheit, y);
    y += 375;
    zeile(FahrtenText, Fahrten, FahrtenEinheit, y);
    y += 375;
    zeile(VorteilText, Vorteil, VorteilEinheit, y);
    for (Label* l : {&Privat, &Fahrten, &Vorteil}) {
        l->setBorderStyle(1);
        l->setAlignment(AlignRight);
        l->move(l->left(), l->top() - 30, l->width(), H);
    }
    VorteilText.setFontBold(true);
    Vorteil.setFontBold(true);
    VorteilEinheit.setFontBold(true);
    y += H + 300;
    Abbrechen.move(Breite - Rand - KnopfB, y, KnopfB, KnopfH);
    Uebernehmen.move(Abbrechen.left() - 120 - KnopfB, y, KnopfB, KnopfH);
    Uebernehmen.setDefault(true);
    Abbrechen.setCancel(true);
    // A fixed border keeps the size; only a fixed size can set it.
    setFixedSize(Breite / 15, (y + KnopfH + Rand) / 15);

    for (TextBox* t : {&Listenpreis, &Entfernung, &Fahrtage}) {
        t->setAlignment(AlignRight);
        t->onKeyPress = [](int& k) { nurZahltasten(k); };
        t->onLostFocus = [t] { zahlBeimVerlassen(*t); };
        t->onGotFocus = [t] { rules::TextMarkieren(*t); };
        t->onChange = [this] { Berechnen(); };
    }
    Uebernehmen.onClick = [this] { Uebernehmen_Click(); };
    Abbrechen.onClick = [this] { Abbrechen_Click(); };
}

PKWNutzung::~PKWNutzung() = default;

void PKWNutzung::formLoad() {
    const QString w = waehrungswort();
    Bezeichnung1.setCaption(
        QStringLiteral("Monatlicher geldwerter Vorteil aus der privaten Nutzung eines Firmenwagens: 1% des "
                       "Bruttolistenpreises (auf volle 100 ") +
        w +
        QStringLiteral(" abgerundet) zuzüglich für die Fahrten zwischen Wohnung und Arbeitsstätte 0,03% je "
                       "Entfernungskilometer oder, wenn Fahrtage angegeben sind, 0,002% je "
                       "Entfernungskilometer und Fahrtag."));
    for (Label* l : {&ListenpreisEinheit, &PrivatEinheit, &FahrtenEinheit, &VorteilEinheit})
        l->setCaption(w);
    Berechnen();
    rules::FormZentrieren(*this);
}

void PKWNutzung::Berechnen() {
    const auto preis = zahlBis(Listenpreis.text(), HoechsterPreis);
    const auto km = zahlBis(Entfernung.text(), HoechsteEntfernung);
    const auto t = tage(Fahrtage.text());
    PrivatText.setCaption(preis ? QStringLiteral("1% von ") +
                                      formatFixed(pkwVorteil(*preis, 0, 0).listenpreis, 0, true) +
                                      QStringLiteral(" ") + waehrungswort() + QStringLiteral(":")
                                : QStringLiteral("1% des Listenpreises:"));
    FahrtenText.setCaption(t && *t > 0 ? QStringLiteral("Fahrten: 0,002% × km × ") + QString::number(*t) +
                                             QStringLiteral(" Tage:")
                                       : QStringLiteral("Fahrten: 0,03% × km:"));
    if (!preis || !km || !t) {
        Privat.setCaption(QString());
        Fahrten.setCaption(QString());
        Vorteil.setCaption(QString());
        return;
    }
    const PKWVorteil v = pkwVorteil(*preis, *km, *t);
    Privat.setCaption(betrag(v.privat));
    Fahrten.setCaption(betrag(v.fahrten));
    Vorteil.setCaption(betrag(v.summe));
}

void PKWNutzung::Uebernehmen_Click() {
    auto ablehnen = [](TextBox& feld, const QString& text) {
        MsgBox(text, vbExclamation | vbOKOnly, QStringLiteral("PKW-Nutzung"));
        feld.setFocus();
    };
    const auto preis = zahlBis(Listenpreis.text(), HoechsterPreis);
    if (!preis) {
        ablehnen(Listenpreis,
                 QStringLiteral("Der Bruttolistenpreis muss eine Zahl von 0 bis 99.999.999 sein!"));
        return;
    }
    const auto km = zahlBis(Entfernung.text(), HoechsteEntfernung);
    if (!km) {
        ablehnen(Entfernung,
                 QStringLiteral("Die Entfernung zwischen Wohnung und Arbeitsstätte muss eine Zahl "
                                "von 0 bis 9.999 km sein!"));
        return;
    }
    const auto t = tage(Fahrtage.text());
    if (!t) {
        ablehnen(Fahrtage, QStringLiteral("Die Fahrtage im Monat müssen eine ganze Zahl von 0 bis 31 sein "
                                          "(leer lassen für die 0,03%-Regel)!"));
        return;
    }
    const PKWVorteil v = pkwVorteil(*preis, *km, *t);
    // A plain number as the box is typed; its change handler runs, the close of Op stores it.
    if (Ziel) Ziel->GeldVorteil.setText(formatFixed(double(v.summe) / 100.0, 2, false));
    unload();
}

void PKWNutzung::Abbrechen_Click() {
    unload();
}

void PKWNutzungZeigen(Op& op) {
    PKWNutzung& f = platform::form<PKWNutzung>();
    f.Ziel = &op;
    f.showModal();
    if (!f.unloaded()) f.unload();
}

} // namespace settings_window
