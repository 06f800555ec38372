// The driven inputs of the net-pay window: gross, health rate, month, the
// care-insurance inputs, the additional health rate and the class IV factor.
// Other windows set these controls; every handler ends in a recalculation.
#include "netpay_window/Lohn.h"
#include "platform/Programmzustand.h"

#include "engine/Lohnrechnen.h"
#include "engine/Lohnwerte.h"
#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrescodes.h"
#include "rules/Jahrestabellen.h"
#include "rules/Jahreswechsel.h"
#include "rules/Kindergeld.h"
#include "rules/Kirchensteuer.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

#include <QLabel>
#include <QWidget>
#include <functional>
#include <optional>

namespace netpay_window {

// The single state object that the handlers below share, created on the first call and handed out
// by reference. It keeps what has to outlast one event: the children counts for care insurance,
// the allowance set aside in constant-rate mode, the remembered AltKVSatz and the texts of the
// window. A write through the reference is seen by the next handler at once.
Lohnfensterwerte& lohnfensterwerte() {
    static Lohnfensterwerte w;
    return w;
}
// The constant exists for its initializer: it hands the accessor, not the object, to the program
// state under this name while the statics are being set up. Nothing reads it, hence the attribute.
[[maybe_unused]] const bool lohnfensterwerteRegistriert =
    platform::zustandBeimStart("netpay_window::lohnfensterwerte", lohnfensterwerte);

namespace {

// Counts from 1900, so 2024 is 124; Monatsgeber_Change adds 1900 for display and the yearly tables
// are indexed with the value minus 91. It is read afresh on each call and therefore follows a
// change of year at once.
int jahr() {
    return rules::grundwerte().Rechenjahr;
}
// Monatsgeber_Change writes this value before anything else. The helpers it calls, such as
// festerKVSatz and pvKinderSetzen, fetch the month from here and not from a parameter.
int monat() {
    return rules::grundwerte().Rechenmonat;
}

// A number in the user's format; a trailing decimal separator counts, as it
// does while an entry is being typed.
std::optional<double> zahl(const QString& text) {
    return platform::parseNumber(text);
}

// Both flags must be set: being over 64 without drawing the old-age pension is not enough. The
// result picks the fixed health rate and sets the AV, RV and KnappFaktor factors to 0 in
// VorPausch_MouseDown.
bool rentnerBeschaeftigt() {
    const auto& e = engine::lohneingaben();
    return e.Ueber64 == 1 && e.AltersrentenBezieher == 1;
}

float festerKVSatz() {
    return rules::FesterKVSatz(jahr(), monat(), rentnerBeschaeftigt());
}

} // namespace

// The single way from this window into the engine. A positive aufschub_ turns the call into a note
// in rechnenAusstehend_, so a caller must not expect fresh results right after it while a load is
// running.
void Lohn::Lohnrechnen() {
    // While the load sets its inputs one after another, a recalculation of
    // each half-set state would be thrown away by the next: it runs once at
    // the end instead.
    if (aufschub_ > 0) {
        rechnenAusstehend_ = true;
        return;
    }
    // Counts the runs that really reach the engine; postponed calls have returned above and are
    // left out.
    ++Rechenlaeufe;
    engine::Lohnrechnen();
}

// --- gross --------------------------------------------------------------------

void Lohn::GeldEingabe_Change() {
    // A gross typed above the scroll bars' range gives way to them once they move.
    auto& e = engine::lohneingaben();
    // Bruttoabfrage accepts amounts above this limit without moving the scroll bars to them.
    // Clearing the value here makes the bars the source of the gross again as soon as one of them
    // changes.
    if (e.Bruttowert > 30000.99) e.Bruttowert = 0.0;
    GeldEingabe_Scroll();
}

void Lohn::GeldEingabe_Scroll() {
    auto& e = engine::lohneingaben();
    e.ProfilGeaendert = 1;
    Lohnrechnen();
    // The bars hold whole units and hundredths: 2500 and 50 give 2500.50. Since the second bar
    // runs up to 100, 2500 and 100 give 2501.00.
    e.Bruttowert = double(PfgEingabe.value()) / 100.0 + double(GeldEingabe.value());
    BruttoEinkommen.setCaption(rules::BetragFormat(e.Bruttowert));
}

// The hundredths bar takes the same path as the main bar, because the gross is rebuilt from both
// of them whichever has moved.
void Lohn::PfgEingabe_Change() {
    GeldEingabe_Change();
}

void Lohn::PfgEingabe_Scroll() {
    GeldEingabe_Scroll();
}

// --- health rate ------------------------------------------------------------------

// The rate caption names the employee's 0.9 points while they existed.
void Lohn::satzKrankKZeigen(double satz) {
    const bool sonderbeitrag = rules::KVSonderbeitragImSatz(jahr(), monat());
    SatzKrankK.setCaption(platform::formatFixed(satz, 1, false) +
                          (sonderbeitrag ? QStringLiteral("%+0,9%") : QStringLiteral("%")));
}

// Before 2009 the rate comes from the scroll bar (or stays, from the month
// input); from 2009 it is fixed and the scroll bar follows it.
void Lohn::kvSatzFestlegen(bool vomRegler) {
    auto& bw = rules::beitragswerte();
    if (!rules::KVSatzGesetzlich(jahr())) {
        HBildlauf1.setEnabled(true);
        // The bar counts in tenths of a point: position 149 gives a rate of 14.9.
        if (vomRegler) bw.KVSatz = float(HBildlauf1.value()) / 10.0f;
        satzKrankKZeigen(bw.KVSatz);
        return;
    }
    // A rate of 0 means that the contributions were switched off with the right button in
    // VorPausch_MouseDown. It is kept at 0; without this test the next month change would bring
    // the fixed rate back.
    if (bw.KVSatz > 0) {
        bw.KVSatz = festerKVSatz();
        // The way back to tenths: a rate of 14.6 puts the bar at 146. CInt takes up the small
        // error of the float product, which plain truncation could turn into 145.
        HBildlauf1.setValue(platform::CInt(double(bw.KVSatz * 10.0f)));
        HBildlauf1.setEnabled(false);
        satzKrankKZeigen(bw.KVSatz);
    } else {
        bw.KVSatz = 0;
        HBildlauf1.setValue(0);
        HBildlauf1.setEnabled(false);
        SatzKrankK.setCaption(QStringLiteral("0%"));
    }
    // Reached from 2009 on, since earlier years have returned above. Monatsgeber_Change shows the
    // menu entry again from 2014 and must do so after this call.
    mnuGKVWechsel.setVisible(false);
}

// The health rate is settled first, then the care contribution is worked out for the insurance
// kind in KVArt, and the recalculation follows with both in place.
void Lohn::HBildlauf1_Change() {
    kvSatzFestlegen(true);
    rules::PflegeBeitragRechnen(engine::lohneingaben().KVArt);
    Lohnrechnen();
    engine::lohneingaben().ProfilGeaendert = 1;
}

// --- month --------------------------------------------------------------------------

void Lohn::Monat_Change() {
    // Runs when the month caption changes, which Monatsgeber_Change brings about; the text is
    // copied into the window state and the profile counts as changed.
    engine::lohneingaben().ProfilGeaendert = 1;
    lohnfensterwerte().Monatstext = Monat.caption();
}

// Carries a new month through everything that depends on it: caption, care-insurance children,
// monthly tables, rules that changed within a year, health rate. Only then comes the closing
// recalculation. The order matters: tables are loaded before single rates are overwritten for
// certain years, and the month is stored before any helper asks for it.
void Lohn::Monatsgeber_Change() {
    auto& g = rules::grundwerte();
    auto& e = engine::lohneingaben();
    auto& bw = rules::beitragswerte();
    auto& st = rules::steuerwerte();
    auto& jp = rules::jahresparameter();
    auto& je = rules::jahreseingaben();
    auto& tab = rules::jahrestabellen();
    auto& w = lohnfensterwerte();

    // Has to come first: jahr() and monat() read the stored values, and so do the methods called
    // further down.
    g.Rechenmonat = std::int16_t(Monatsgeber.value());
    const int y = jahr();
    const int m = monat();
    // Builds captions such as "7-2023" from month 7 and year 123.
    Monat.setCaption(QString::number(m) + QStringLiteral("-") + QString::number(y + 1900));
    // The flag is asked of the rules with July 2005 as its starting point and is set anew for each
    // month, so moving back to June 2005 clears it.
    bw.KVSonderbeitrag = rules::abMonat(rules::jahr2005, 7) ? 1 : 0;

    // Care insurance: children under 25 count from July 2023.
    if (rules::PVKinderAbschlag(y, m)) {
        // The last count entered is put back into the box. The handler is then called directly, so
        // the count and the code are brought up to date even if the text was already the same and
        // raised no change.
        PflegeKinderCmb.setText(QString::number(w.PVKinderVorgabe));
        PflegeKinderCmb_Change();
        PflegeKinderCmb.setVisible(true);
        // A childless employee has no count to enter: the box shows 0 and disappears. It was made
        // visible just above, so this test has to follow.
        if (st.PVKinderlos == 1) {
            PflegeKinderCmb.setText(QStringLiteral("0"));
            PflegeKinderCmb.setVisible(false);
        }
        // Reads PVKinderCode, which pvKinderSetzen has filled by way of PflegeKinderCmb_Change;
        // the factor must not be fetched before that.
        bw.PVZuschlag = rules::PVKinderFaktor(bw.PVKinderCode);
        pvZuschlagZeigen();
    } else {
        // Before July 2023 the code is reduced to parent or childless, while the number of
        // children stays stored in PVKinderzahl for a later month.
        pvKinderSetzen(st.PVKinderlos == 1, w.PVKinderzahl);
        PflegeKinderCmb.setVisible(false);
        // This is the value for January to June 2023. Earlier years also pass through here and
        // have it replaced by their own in the next block.
        bw.PVZuschlag = rules::PVZuschlagKinderlos(rules::jahr2023);
        pvZuschlagZeigen();
    }
    if (y < rules::jahr2023) {
        bw.PVZuschlag = rules::PVZuschlagKinderlos(y);
        PflegeKinderCmb.setText(QStringLiteral("0"));
        PflegeKinderCmb.setVisible(false);
        // The caption is written from 2005 on; for earlier years the surcharge is stored but the
        // caption is left as it is.
        if (y >= rules::jahr2005) PVP.setCaption(platform::str(bw.PVZuschlag) + QStringLiteral("%"));
    }

    // Tables of the new month (some cells follow the month).
    rules::SVWerteLaden();
    // The first index counts years from 1991: 2003 is 103 and gives row 12. The other two pick the
    // column by Rechtskreis and Knappschaft.
    jp.Geringfuegigkeitsgrenze = tab.GeringGrenzeTabelle(y - 91, je.Rechtskreis, je.Knappschaft);
    e.AlteMinijobRegeln = rules::AlteMinijobRegeln(y, m) ? 1 : 0;

    // While the window is still starting, the note appears once and Dez2015Hinweis holds back
    // repeats. Once Startfertig is 1 it appears on each change to December 2015, unless warnings
    // are switched off.
    if (y == rules::jahr2015 && m == 12 && e.OhneWarnungen == 0 &&
        (w.Dez2015Hinweis == 0 || w.Startfertig == 1)) {
        platform::MsgBox(
            QStringLiteral("Die Berechnung für den Monat Dezember 2015 berücksichtigt die kumulierten "
                           "Änderungen der rückwirkenden Steuersenkungen ab 1.1.2015! "
                           "Diese nur für diesen speziellen Monat erfolgten Lohnsteuerberechnungen "
                           "gelten daher nur für Dezember 2015!\n\n"
                           "Abschalten dieser Meldung im Menü Ansicht/ohne Warnungen!"),
            platform::vbInformation,
            QStringLiteral("Hinweis: Kumulierende rückwirkende Lohnsteuerberechnung!"));
        w.Dez2015Hinweis = 1;
    }

    // Rules that changed within a year.
    switch (y) {
    case rules::jahr1992:
        jp.SoliSatz = rules::SoliSatz1992(m);
        break;
    case rules::jahr1996:
        // The monthly rate is kept in PVSatz1996 even when there is no insurance duty.
        // VorPausch_MouseDown takes it from there when contributions are switched on again.
        je.PVSatz1996 = rules::PVSatz1996(m);
        if (je.SVPflicht == 1) jp.PVSatz = je.PVSatz1996;
        break;
    case rules::jahr1999:
        // A pension rate of 0 means that contributions are off, and it must not be revived by a
        // month change. The same test guards the care rate in 2008.
        if (jp.RVSatz > 0) {
            jp.RVSatz = rules::RVSatz1999(m);
            w.RVSatzMonat = jp.RVSatz;
            // The table cell is changed along with the rate, so that later reads of the 1999 row
            // find the value of this month. The row is 99 - 91 = 8.
            tab.RVSatzTabelle(rules::jahr1999 - 91) = jp.RVSatz;
            // Rechtskreis 1 has its own limits in 1999, which depend on the month; the last index
            // separates the ordinary case (0) from Knappschaft (1).
            tab.GeringGrenzeTabelle(rules::jahr1999 - 91, 1, 0) = rules::GeringGrenzeOst1999(m, false);
            tab.GeringGrenzeTabelle(rules::jahr1999 - 91, 1, 1) = rules::GeringGrenzeOst1999(m, true);
        }
        break;
    case rules::jahr2003:
        jp.Geringfuegigkeitsgrenze = rules::Geringfuegigkeitsgrenze2003(m);
        // Kind 5 does not exist before the mini-job reform. If the month goes back behind the
        // reform, the choice falls back to 0.
        if (!rules::MinijobreformAb(y, m) && e.MiniJobSVArt == 5) e.MiniJobSVArt = 0;
        break;
    case rules::jahr2008:
        if (jp.PVSatz > 0) {
            jp.PVSatz = rules::PVSatz2008(m);
            // Rate and table are kept equal here too: VorPausch_MouseDown restores the care rate
            // from this table, and would otherwise bring back that of another month.
            tab.PVSatzTabelle(rules::jahr2008 - 91) = jp.PVSatz;
        }
        break;
    default:
        break;
    }
    if (y >= rules::jahr2022) {
        // The tables are loaded again from October 2022 before the next line reads the limit, so
        // the field agrees with the reloaded cell.
        if (y == rules::jahr2022 && m >= 10) rules::SVWerteLaden();
        jp.Geringfuegigkeitsgrenze = tab.GeringGrenzeTabelle(y - 91, je.Rechtskreis, je.Knappschaft);
    }

    // False, because the month does not set a rate: before 2009 the present one stays and only its
    // caption is renewed, from 2009 the fixed rate of the new month is taken.
    kvSatzFestlegen(false);
    // Must follow kvSatzFestlegen, which hides this entry from 2009 on.
    if (y >= rules::jahr2014) mnuGKVWechsel.setVisible(true);
    Dez24.setVisible(y == rules::jahr2024 && m == 12);

    // Calls made on the way, for instance by PflegeKinderCmb_Change, calculated with a
    // half-changed month; this one sees all values of the new month.
    Lohnrechnen();
    e.ProfilGeaendert = 1;
}

// --- care insurance ------------------------------------------------------------------

void Lohn::pvZuschlagZeigen() {
    const float z = rules::beitragswerte().PVZuschlag;
    PVP.setCaption((z > 0 ? QStringLiteral("+") : QString()) + platform::str(z) + QStringLiteral("%"));
}

// The childless flag and the children code say the same thing twice: every
// input that changes one of them comes through here. Before July 2023
// children under 25 do not count, only whether there is a child.
void Lohn::pvKinderSetzen(bool kinderlos, int kinderzahl) {
    auto& w = lohnfensterwerte();
    rules::steuerwerte().PVKinderlos = kinderlos ? 1 : 0;
    w.PVElternflag = kinderlos ? 0 : 1;
    w.PVKinderzahl = std::int16_t(kinderlos ? 0 : kinderzahl);
    const int gezaehlt = rules::PVKinderAbschlag(jahr(), monat()) ? w.PVKinderzahl : 0;
    // The code is 0 for childless and otherwise 1 plus the children counted. A parent of three has
    // 4 from July 2023 but 1 before, as `gezaehlt` is then 0; a parent without children under 25
    // has 1.
    rules::beitragswerte().PVKinderCode = std::int16_t(gezaehlt + w.PVElternflag);
}

// A tick means childless. Before July 2023 that alone matters and the count is dropped; from then
// on the box for the children appears or disappears with the tick. In both cases the flags are set
// before the surcharge is read and shown.
void Lohn::PVP_Click() {
    auto& st = rules::steuerwerte();
    auto& bw = rules::beitragswerte();
    auto& w = lohnfensterwerte();
    const bool kinderlos = PVP.value() != 0;
    const int y = jahr();
    if (!rules::PVKinderAbschlag(y, monat())) {
        pvKinderSetzen(kinderlos, 0);
        // In the first half of 2023 the surcharge is written and shown anew. For earlier years it
        // is left as Monatsgeber_Change stored it.
        if (y == rules::jahr2023) {
            bw.PVZuschlag = rules::PVZuschlagKinderlos(y);
            pvZuschlagZeigen();
        }
        PflegeKinderCmb.setText(QStringLiteral("0"));
        PflegeKinderCmb.setVisible(false);
    } else {
        pvKinderSetzen(kinderlos, w.PVKinderzahl);
        if (st.PVKinderlos == 1) {
            PflegeKinderCmb.setText(QStringLiteral("0"));
            PflegeKinderCmb.setVisible(false);
        } else {
            PflegeKinderCmb.setVisible(true);
        }
        // Fetched after pvKinderSetzen, because ticking or clearing the box changes the code from
        // which the factor follows.
        bw.PVZuschlag = rules::PVKinderFaktor(bw.PVKinderCode);
        pvZuschlagZeigen();
    }
    Lohnrechnen();
    engine::lohneingaben().ProfilGeaendert = 1;
}

// Turns the text of the box into a count from 0 to 5, passes it to pvKinderSetzen and shows the
// surcharge that results. Typed and chosen counts arrive here alike, and Monatsgeber_Change calls
// it directly. The count is remembered as PVKinderVorgabe, so that a month with the children rule
// can offer it again.
void Lohn::PflegeKinderCmb_Change() {
    auto& bw = rules::beitragswerte();
    auto& w = lohnfensterwerte();
    const auto n = zahl(PflegeKinderCmb.text());
    int kinderzahl = 0;
    // A negative count would turn a parent into a childless employee.
    if (n && *n >= 0) {
        // A larger number is cut down in the box itself, and the count is then read from the box:
        // an entry of 8 becomes "5" and counts as 5.
        if (*n > 5) PflegeKinderCmb.setText(QStringLiteral("5"));
        // parseNumber can accept a text that CInt refuses. In that case the count stays 0 for this
        // run and PVKinderVorgabe keeps its value, because the assignment is not reached.
        platform::skipOnError([&] {
            kinderzahl = platform::CInt(PflegeKinderCmb.text());
            w.PVKinderVorgabe = std::int16_t(kinderzahl);
        });
    } else {
        // The "0" put in its place is no count entered: the last one stays.
        const std::int16_t vorgabe = w.PVKinderVorgabe;
        PflegeKinderCmb.setText(QStringLiteral("0"));
        // Restored after the text is set: a change raised by the "0" runs this method again and
        // would store 0 as the count entered.
        w.PVKinderVorgabe = vorgabe;
    }
    // The childless flag is passed on unchanged; if it is set, pvKinderSetzen discards the count
    // just read.
    pvKinderSetzen(rules::steuerwerte().PVKinderlos == 1, kinderzahl);
    const int y = jahr();
    // Up to June 2023 the surcharge for the childless applies regardless of the count, from July
    // the factor by children. Years before 2023 match neither branch and keep their surcharge.
    if (y == rules::jahr2023 && monat() <= 6) {
        bw.PVZuschlag = rules::PVZuschlagKinderlos(y);
        pvZuschlagZeigen();
    } else if (y >= rules::jahr2023) {
        bw.PVZuschlag = rules::PVKinderFaktor(bw.PVKinderCode);
        pvZuschlagZeigen();
    }
    Lohnrechnen();
    lblStatus.setCaption(PVStatustext());
}

// The cases are tested from old to new, so each later test may take for granted that the earlier
// periods are excluded. The count named in the last text comes from the window state and not from
// the box, which can hold an unfinished entry.
QString Lohn::PVStatustext() const {
    const int y = jahr();
    const auto& w = lohnfensterwerte();
    if (y < rules::jahr2022)
        return QStringLiteral("Häkchen = PV-Zuschlag von 0,25% für Kinderlose im Alter über 23!");
    if (!rules::PVKinderAbschlag(y, monat()))
        return QStringLiteral("Häkchen = PV-Zuschlag von 0,35% für Kinderlose im Alter über 23!");
    if (w.PVElternflag == 0)
        return QStringLiteral("Häkchen = PV-Zuschlag von 0,6% für Kinderlose im Alter über 23!");
    const QString text = QStringLiteral("PV-Abschlag nach Elterneigenschaft und ") +
                         QString::number(w.PVKinderzahl) + QStringLiteral(" Kindern unter 25 Jahren!");
    return y == rules::jahr2023 ? text + QStringLiteral(" -- Häkchen = kinderlos!") : text;
}

// --- additional health rate -------------------------------------------------------------

void Lohn::KVPLUSCmb_Change() {
    const auto satz = zahl(KVPLUSCmb.text());
    // A negative rate is no additional contribution: it is reset like a text.
    if (satz && *satz >= 0) {
        if (*satz > 6) {
            platform::MsgBox(QStringLiteral("Zusatzbeitrag über 6% wird nicht akzeptiert!"),
                             platform::vbOKOnly);
            KVPLUSCmb.setText(QStringLiteral("0"));
        }
        // The text is read a second time because the branch above may have replaced it: after an
        // entry of 7 the box holds "0" and the rate becomes 0, not 7.
        rules::beitragswerte().KVZusatzsatz = float(zahl(KVPLUSCmb.text()).value_or(0.0));
        Lohnrechnen();
        engine::lohneingaben().ProfilGeaendert = 1;
    } else {
        KVPLUSCmb.setText(QStringLiteral("0"));
        rules::beitragswerte().KVZusatzsatz = 0;
    }
}

// --- class IV factor -------------------------------------------------------------------

namespace {
constexpr auto FaktorTitel = "Korrektur wird verlangt!";
}

// Takes over a factor as soon as the text is a number above 0 and not above 1, so 0.95 acts while
// it is being typed. faktorVorher_ keeps the last accepted value, which faktorAblehnen and
// Faktorverf_LostFocus write back into the box.
void Lohn::Faktorverf_Change() {
    const QString text = Faktorverf.text();
    // An empty box stands for the factor 1, which means no reduction. The text is filled in and
    // this run ends; the factor is stored when the new text comes through this handler.
    if (text.isEmpty()) {
        Faktorverf.setText(QStringLiteral("1"));
        return;
    }
    const auto f = zahl(text);
    if (f && *f > 0 && *f <= 1) {
        faktorVorher_ = *f;
        rules::steuerwerte().FaktorKlasse4 = *f;
        Lohnrechnen();
        return;
    }
    // An entry being typed ("0", "0,") may still become a factor: it is
    // judged when the box is left.
    if (Faktorverf.widget() && Faktorverf.widget()->hasFocus() && f && *f == 0) return;
    faktorAblehnen(f && *f > 1);
}

// Not a number, 0 or above 1: the tax would be wrong, so the entry is refused
// and the factor in force stays.
void Lohn::faktorAblehnen(bool zuGross) {
    const QString text = zuGross
                             ? QStringLiteral("Faktor kann nicht größer als 1 sein! Bitte korrekt eingeben!")
                             : QStringLiteral("Der Faktor muss eine Zahl größer als 0 und höchstens 1 sein! "
                                              "Bitte korrekt eingeben!");
    platform::MsgBox(text, platform::vbCritical, QString::fromUtf8(FaktorTitel));
    Faktorverf.setText(platform::formatFixed(faktorVorher_, 3, false));
    Faktorverf.setSelStart(0);
    Faktorverf.setSelLength(int(Faktorverf.text().size()));
}

// Setting the code to 0 swallows the key. Digits, backspace (8) and the decimal separator in force
// pass; a minus sign does not.
void Lohn::Faktorverf_KeyPress(int& keyAscii) {
    const bool ziffer = keyAscii >= '0' && keyAscii <= '9';
    if (!ziffer && keyAscii != 8 && keyAscii != platform::decimalSeparator().unicode()) keyAscii = 0;
}

// Settles the entries that Faktorverf_Change left open: a "0" or "0," still standing is refused
// here. A valid entry is rewritten with three decimals, so "0,9" becomes "0,900" where the comma
// is the separator.
void Lohn::Faktorverf_LostFocus() {
    const auto f = zahl(Faktorverf.text());
    if (!f || *f <= 0 || *f > 1) {
        faktorAblehnen(f && *f > 1);
        return;
    }
    Faktorverf.setText(platform::formatFixed(faktorVorher_, 3, false));
}

// --- tax class and constant rate --------------------------------------------------------

namespace {

bool konstanterSatz() {
    return engine::lohneingaben().KonstSteuersatzAn != 0;
}

} // namespace

// Brings the window into line with KonstSteuersatzAn, which must be set beforehand. With a
// constant rate the tax classes, child allowances and factor give way to the rate field; without
// it they return. The allowances are then worked out again, and that also leads to a
// recalculation.
void Lohn::SteuersatzmodusSetzen() {
    auto& e = engine::lohneingaben();
    auto& w = lohnfensterwerte();
    const bool an = konstanterSatz();
    Anfangsfeld.setVisible(an);
    OhnSol.setVisible(an);
    Kinderfreibetraegewahl.setVisible(!an);
    ZTAB.setVisible(!an);
    // The class IV factor is offered from 2010 on, so leaving constant-rate mode in an earlier
    // year must not show the box.
    Faktorverf.setVisible(!an && jahr() >= rules::jahr2010);
    mnuAnfSteu.setChecked(an);
    if (an) {
        Steuerklassenwahl.setCaption(QStringLiteral("Steuersatz"));
        OhnSol.setValue(0);
        // Entering the mode starts from the default rate of the year. It is a fraction: 0.25 is
        // shown as 25 %.
        e.KonstSteuersatz = rules::KonstSteuersatzVorgabe(jahr());
        Anfangsfeld.setCaption(platform::str(e.KonstSteuersatz * 100.0f) + QStringLiteral(" %"));
        // The yearly allowance is put aside before it is cleared; in the other order it would be
        // lost. Leaving the mode fetches it from here.
        w.JahresfreibetragGemerkt = e.Jahresfreibetrag;
        e.Jahresfreibetrag = {};
    } else {
        Steuerklassenwahl.setCaption(QStringLiteral("Steuerklasse"));
        if (w.JahresfreibetragGemerkt > platform::Currency{}) e.Jahresfreibetrag = w.JahresfreibetragGemerkt;
        OhnSol.setValue(1);
    }
    SonstFreiBetrag.setCaption(rules::BetragGanzFormat(platform::Int(double(e.Jahresfreibetrag))));
    Steuerklasse.forEach([&](int, platform::OptionButton& o) { o.setVisible(!an); });
    // This sets the class factors and ends in Kinderfreibetraegewahl_Click, which renews the
    // children's allowance and recalculates.
    Klassenfreibetraegesetzen();
    Kindgeldwahlsetzen();
}

void Lohn::Steuersatzmoduswechsel() {
    auto& e = engine::lohneingaben();
    // The flag holds 0 or -1, for which the bitwise complement swaps off and on. With a 1 in it
    // the complement would be -2, which still counts as on; so code that sets this flag has to use
    // -1.
    e.KonstSteuersatzAn = std::int16_t(~e.KonstSteuersatzAn);
    SteuersatzmodusSetzen();
}

void Lohn::OhnSol_Click() {
    Lohnrechnen();
    engine::lohneingaben().OhneSoli = OhnSol.value() != 0 ? -1 : 0;
}

// Derives the allowances from class, year and tax mode, then shows them. The factors have to be
// set before Kinderfreibetraegewahl_Click at the end, since that method multiplies with
// KinderFBFaktor.
void Lohn::Klassenfreibetraegesetzen() {
    auto& e = engine::lohneingaben();
    auto& r = engine::lohnergebnisse();
    auto& st = rules::steuerwerte();
    const auto& jp = rules::jahresparameter();
    const int y = jahr();
    const int kl = st.LStKlasse;
    r.KinderFBFaktor = kl <= 3 ? 2 : (kl == 4 ? 1 : 0);
    if (y >= rules::jahr2010)
        r.SonderausgabenFaktor = kl <= 5 ? 1 : 0;
    else
        r.SonderausgabenFaktor = (kl == 1 || kl == 2 || kl == 4) ? 1 : (kl == 3 ? 2 : 0);
    st.EntlastungsbetragKl2 = kl == 2 ? static_cast<float>(rules::EntlastungsbetragKlasse2(y)) : 0.0f;
    rules::Werbungskostensetzen(st.LStKlasse, st.Versorgungsbezug, r.SteuerbruttoMonat, e.KonstSteuersatzAn);
    const bool an = konstanterSatz();
    if (an) {
        e.KlassenGrundfreibetrag = 0;
        r.SonderausgabenFaktor = 0;
        r.KinderFBFaktor = 0;
        // Cleared after Werbungskostensetzen has run, so that a lump sum set there does not
        // survive in constant-rate mode.
        rules::steuerpauschalen().WKPauschbetrag = 0;
        st.EntlastungsbetragKl2 = 0;
        // Selects "keine", so that the choice of children agrees with the missing allowance. The
        // test guards against a call before the options have been created.
        if (Kinder.exists(0)) Kinder[0].setValue(true);
    }
    // Class III counts the basic allowance twice, I, II and IV once, V and VI not at all. A basic
    // allowance of 10000 thus becomes 20000 in class III.
    const float faktor = kl == 3 ? 2.0f : ((kl >= 5 || an) ? 0.0f : 1.0f);
    e.KlassenGrundfreibetrag = jp.GrundfreibetragWert * faktor;
    // December 2015 shows the allowances of the retroactive change.
    if (y == rules::jahr2015 && monat() == 12) {
        Haushaltsfreibetrag.setCaption(rules::BetragGanzFormat(kl == 2 ? 1908.0 : 0.0));
        Grundfreibetrag.setCaption(rules::BetragGanzFormat(8472.0));
    } else {
        Haushaltsfreibetrag.setCaption(rules::BetragGanzFormat(double(st.EntlastungsbetragKl2)));
        Grundfreibetrag.setCaption(rules::BetragGanzFormat(double(e.KlassenGrundfreibetrag)));
    }
    Sonderausgaben.setCaption(
        rules::BetragGanzFormat(double(float(r.SonderausgabenFaktor) * jp.SonderausgabenPausch)));
    Kinderfreibetraegewahl_Click();
}

// Shows the children's allowance, adjusts the child-benefit box and recalculates. Besides the
// click on the frame, changes of class and of the number of children end here, so the three always
// happen in this order.
void Lohn::Kinderfreibetraegewahl_Click() {
    auto& e = engine::lohneingaben();
    e.ProfilGeaendert = 1;
    // December 2015 adds 72 to the half allowance for the retroactive change.
    const int halb =
        rules::jahresparameter().KinderFBHalb + ((jahr() == rules::jahr2015 && monat() == 12) ? 72 : 0);
    Kinderfreibetraege.setCaption(rules::BetragGanzFormat(
        double(float(engine::lohnergebnisse().KinderFBFaktor) * e.Kinderzahl * float(halb))));
    Kindgeldwahlsetzen();
    Lohnrechnen();
}

// Decides by year, class and number of children whether the boxes Kindgeldwahl and ZTAB are
// offered and what they start with. From 1996 the box is ticked again on each run, so an unticked
// one lasts until class or children change. A year before 1992 matches no branch and leaves
// everything as it is.
void Lohn::Kindgeldwahlsetzen() {
    auto& e = engine::lohneingaben();
    const int y = jahr();
    const int kl = rules::steuerwerte().LStKlasse;
    if (konstanterSatz()) {
        Kindgeldwahl.setVisible(false);
        ZTAB.setVisible(false);
    } else if (y == rules::jahr1992) {
        Kindgeldwahl.setValue(1);
        // Written after the box is ticked: Kindgeldwahl_Click sets the field to 0 for a ticked
        // box, and a click raised by setValue would undo an earlier assignment. The branch for
        // 1993 to 1995 keeps the same order.
        e.KinderFBAbzug = 1;
        Kindgeldwahl.setVisible(false);
        ZTAB.setVisible(false);
    } else if (y >= rules::jahr1993 && y <= rules::jahr1995) {
        Kindgeldwahl.setValue(1);
        e.KinderFBAbzug = 1;
        Kindgeldwahl.setVisible(false);
        ZTAB.setVisible(kl <= 4);
        ZTAB.setValue(kl <= 4 ? 1 : 0);
    } else if (y >= rules::jahr1996) {
        ZTAB.setVisible(false);
        ZTAB.setValue(0);
        e.KinderFBAbzug = 0;
        Kindgeldwahl.setValue(1);
        // Class V gets the box even without children. In the other classes without children there
        // is nothing to choose: the box is hidden and child benefit is not deducted.
        if (e.Kinderzahl > 0 || kl == 5) {
            Kindgeldwahl.setVisible(true);
        } else {
            Kindgeldwahl.setVisible(false);
            e.KindergeldAlsAbzug = 0;
            e.KinderFBAbzug = 1;
        }
        // Comes last because class VI is without the box even if the test above has just shown it.
        if (kl == 6) Kindgeldwahl.setVisible(false);
    }
}

// A tick means child benefit, so the allowances are not deducted from the wage for the tax.
// Without it they are, and the child benefit entered as a deduction has to go, as both together
// would count the children twice.
void Lohn::Kindgeldwahl_Click() {
    auto& e = engine::lohneingaben();
    if (Kindgeldwahl.value() != 0) {
        e.KinderFBAbzug = 0;
    } else {
        e.KinderFBAbzug = 1;
        e.KindergeldAlsAbzug = 0;
        // Slot 2 is the third of the free net deductions, which Kinder_Click and MehrKind_Change
        // fill with the child benefit.
        e.NettoBeAbzuege[2] = {};
        const int kl = rules::steuerwerte().LStKlasse;
        if (e.Kinderzahl > 0 && jahr() >= rules::jahr1996 && kl <= 4 && e.OhneWarnungen == 0)
            platform::MsgBox(
                QStringLiteral("Die gleich angezeigte Steuer wird mit Kinderfreibeträgen berechnet.\n"
                               "Es ist dies NICHT die Lohnsteuer, sondern die Maßstabsteuer\n"
                               "für die Berechnung des Solizuschlags und der Kirchensteuer\n"
                               "und wird zur Information mitgeteilt!\n\n"
                               "Für korrekte Berechnungen muß das Kästchen IMMER angekreuzt sein!\n"
                               "Sollte beim Familienleistungsausgleich die Berücksichtigung von\n"
                               "Kinderfreibeträgen günstiger als die Zahlung von Kindergeld sein,\n"
                               "dann wird dies von Amts wegen im Rahmen der Einkommensteuererklärung\n"
                               "festgestellt und angewendet!"),
                platform::vbExclamation,
                QStringLiteral("Achtung: Anzeige der Maßstabsteuer für Soli u. Kirchensteuer"));
    }
    e.NettoAbzug3Text = QStringLiteral("Netto-Be-/Abzug 3:");
    Lohnrechnen();
}

// Changes nothing and just informs. In contrast to the message in Kindgeldwahl_Click, this one
// looks at the stored KinderFBAbzug and can therefore be shown without a click on the box.
void Lohn::Massstabsteuerhinweis() {
    const auto& e = engine::lohneingaben();
    if (e.Kinderzahl > 0 && jahr() >= rules::jahr1996 && rules::steuerwerte().LStKlasse < 5 &&
        e.KinderFBAbzug == 1 && e.OhneWarnungen == 0)
        platform::MsgBox(
            QStringLiteral("Die Lohnsteuer wird gerade unter Berücksichtigung der Kinderfreibeträge "
                           "berechnet.\nDas Ergebnis ist die Maßstabsteuer für den Solizuschlag und die "
                           "Kirchensteuer und soll\nIhnen deren Berechnung nachvollziehbar darstellen.\n"),
            platform::vbExclamation, QStringLiteral("Bitte beachten!"));
}

void Lohn::Steuerklasse_Click(int index) {
    auto& e = engine::lohneingaben();
    rules::steuerwerte().LStKlasse = std::int16_t(index);
    if (index <= 4) {
        Kinderfreibetraegewahl.setEnabled(true);
        Kinder.forEach([](int, platform::OptionButton& o) { o.setEnabled(true); });
        Faktorverf.setEnabled(index == 4);
    } else {
        Kinderfreibetraegewahl.setEnabled(false);
        if (Kinder.exists(0)) {
            // "keine" is enabled and selected before the other options are disabled, so that the
            // selection does not rest on an option that can no longer be chosen.
            Kinder[0].setEnabled(true);
            Kinder[0].setValue(true);
        }
        e.Kinderzahl = 0;
        Kinder.forEach([](int i, platform::OptionButton& o) {
            if (i > 0) o.setEnabled(false);
        });
        Faktorverf.setEnabled(false);
    }
    Lohnrechnen();
    // Has to come before the children's allowance: the new class changes KinderFBFaktor, with
    // which the next call multiplies.
    Klassenfreibetraegesetzen();
    Kinderfreibetraegewahl_Click();
}

// --- children ------------------------------------------------------------------------------

void Lohn::Kinder_Click(int index) {
    if (mehrKindSperre_) return;
    auto& e = engine::lohneingaben();
    // Failing statements are passed over, the next one runs.
    using platform::skipOnError;
    // Option 9 is "mehr": it sets no number itself but opens the text box with the present count,
    // for MehrKind_Change to read.
    if (index == 9) {
        skipOnError([&] {
            MehrKind.setVisible(true);
            MehrKind.setText(platform::formatFixed(e.Kinderzahl, 1, false));
            MehrKind.setFocus();
        });
    } else if (Kinder.exists(index) && Kinder[index].value()) {
        // The options go up in halves: index 3 is 1.5 children, index 8 is 4.
        e.Kinderzahl = float(index) / 2.0f;
        MehrKind.setVisible(false);
    }
    skipOnError([&] {
        // The deduction is renewed if child benefit is switched on as one (-1) and the class is
        // not V. Otherwise an amount entered by hand stays in the slot.
        if (rules::steuerwerte().LStKlasse != 5 && e.KindergeldAlsAbzug == -1)
            e.NettoBeAbzuege[2] = platform::CCur(
                rules::KindergeldBetrag(e.Kinderzahl, e.KindergeldAlsAbzug, std::int16_t(jahr())));
    });
    skipOnError([&] {
        // Whoever has child allowances is a parent, so the childless tick is removed and locked.
        // Going back to no children unlocks the box but does not set the tick: children may exist
        // without an allowance.
        if (e.Kinderzahl > 0) {
            pvKinderSetzen(false, lohnfensterwerte().PVKinderzahl);
            PVP.setValue(0);
            PVP.setEnabled(false);
        } else {
            PVP.setEnabled(true);
        }
    });
    skipOnError([&] { Kinderfreibetraegewahl_Click(); });
}

// Reads a typed number of children and makes "mehr" the selected option. Number, child benefit and
// allowance are handled one after another as in Kinder_Click, each protected against errors of the
// one before.
void Lohn::MehrKind_Change() {
    if (mehrKindSperre_) return;
    auto& e = engine::lohneingaben();
    using platform::skipOnError;
    MehrKind.setVisible(true);
    skipOnError([&] { Kinder[9].setValue(true); });
    if (MehrKind.text().isEmpty()) {
        // The 0 is selected so that the next digit typed replaces it instead of standing behind
        // it.
        MehrKind.setText(QStringLiteral("0"));
        MehrKind.setSelStart(0);
        MehrKind.setSelLength(1);
    }
    skipOnError([&] {
        const double n = platform::toDouble(MehrKind.text());
        // A negative count of allowances means nothing: it is passed over.
        if (n < 0) platform::raiseError(platform::ErrTypeMismatch);
        // Rounds down to halves: 4.7 gives 9.4, cut to 9, and so 4.5.
        e.Kinderzahl = float(platform::Int(2.0 * n) / 2.0);
    });
    skipOnError([&] {
        e.NettoBeAbzuege[2] =
            platform::CCur(rules::KindergeldBetrag(e.Kinderzahl, e.KindergeldAlsAbzug, std::int16_t(jahr())));
    });
    skipOnError([&] { Kinderfreibetraegewahl_Click(); });
}

// Shows the number in use in place of the text typed, for instance 4.5 after an entry of 4.7. The
// lock stops this from being taken for a new entry, and it has to be released afterwards or both
// children inputs would stay dead.
void Lohn::MehrKind_LostFocus() {
    mehrKindSperre_ = true;
    MehrKind.setText(platform::formatFixed(engine::lohneingaben().Kinderzahl, 1, false));
    mehrKindSperre_ = false;
}

// --- wage-tax table and contributions switched off ---------------------------------------------

void Lohn::VorPausch_Click(int index) {
    auto& e = engine::lohneingaben();
    // The state of option 1 decides and not the index passed in, so the flag is also right when
    // option 0 raised the event.
    e.BesondereLStTabelle = (VorPausch.exists(1) && VorPausch[1].value()) ? 1 : 0;
    Lohnrechnen();
    e.ProfilGeaendert = 1;
}

// The mouse button decides about the contributions: the right one sets them all to zero, any other
// restores the default rates. What is needed for the way back is stored before anything is
// cleared.
void Lohn::VorPausch_MouseDown(int index, int button) {
    auto& e = engine::lohneingaben();
    auto& bw = rules::beitragswerte();
    auto& jp = rules::jahresparameter();
    auto& je = rules::jahreseingaben();
    auto& st = rules::steuerwerte();
    auto& w = lohnfensterwerte();
    const int y = jahr();
    rules::Rechenjahrsetzen(std::int16_t(y));
    // Saved only while above 0: a second right click finds zeros, and these must not replace the
    // rates remembered. The health rate in the next line is treated the same way.
    if (jp.PVSatz > 0) jp.PVSatzMonat = jp.PVSatz;
    if (bw.KVSatz > 0) e.KVSatzGemerkt = bw.KVSatz;
    if (button == platform::RightButton) {
        e.SVFreiModus = 2;
        // A right click does not select an option button by itself, so the option is set here.
        VorPausch[index].setValue(true);
        je.SVPflicht = 0;
        // The zero is also a sign for later: kvSatzFestlegen keeps a rate of 0 from 2009 on
        // instead of putting the fixed one in its place.
        bw.KVSatz = 0;
        jp.PVSatz = 0;
        jp.AVSatz = 0;
        jp.RVSatz = 0;
        jp.KnappZuschlag = 0;
        je.KnappFaktor = 0;
        st.PrivatKV = 1;
        w.AltKVSatzGemerkt = e.AltKVSatz;
        e.AltKVSatz = 0;
        KVPLUSCmb.setVisible(false);
        if (y >= rules::jahr2010) PVP.setVisible(false);
        if (rules::PVKinderAbschlag(y, monat())) PflegeKinderCmb.setVisible(false);
    } else {
        if (y >= rules::jahr2010) PVP.setVisible(true);
        if (rules::KVZusatzbeitragEinzeln(y)) KVPLUSCmb.setVisible(true);
        // The children box returns only for a parent; for a childless employee it stays hidden, as
        // in PVP_Click.
        if (rules::PVKinderAbschlag(y, monat()) && st.PVKinderlos == 0) PflegeKinderCmb.setVisible(true);
        e.SVFreiModus = 0;
        st.PrivatKV = 0;
        e.KVArt = 3;
        je.SVPflicht = 1;
        je.PVFaktor = 1.0f;
        // An employed pensioner gets factor 0 for the three contributions below, everyone else 1.
        const float faktor = rentnerBeschaeftigt() ? 0.0f : 1.0f;
        je.AVFaktor = faktor;
        je.RVFaktor = faktor;
        je.KnappFaktor = faktor;
        // Runs again now that duty and factors are set. The care and health rates are assigned
        // after it, so the values of the month prevail over any that the call sets.
        rules::Rechenjahrsetzen(std::int16_t(y));
        // In 1996 the rate depends on the month and was stored by Monatsgeber_Change. Other years
        // take it from the table, 2008 for example from row 108 - 91 = 17.
        jp.PVSatz = y == rules::jahr1996 ? je.PVSatz1996 : rules::jahrestabellen().PVSatzTabelle(y - 91);
        // Before 2009 the rate was the user's choice and comes back from KVSatzGemerkt; from 2009
        // it follows from year and month.
        bw.KVSatz = !rules::KVSatzGesetzlich(y) ? e.KVSatzGemerkt : festerKVSatz();
        HBildlauf1.setValue(platform::CInt(double(bw.KVSatz * 10.0f)));
        e.AltKVSatz = w.AltKVSatzGemerkt;
    }
    // From 2009 the bar follows the rate after a right click too and goes to 0. In earlier years
    // it keeps its position in that case.
    if (rules::KVSatzGesetzlich(y)) HBildlauf1.setValue(platform::CInt(double(bw.KVSatz * 10.0f)));
    Lohnrechnen();
    e.ProfilGeaendert = 1;
}

// --- allowance from the tax card and the gross as a number -------------------------------------

void Lohn::SonstFreiBetrag_Click() {
    auto& e = engine::lohneingaben();
    if (e.EuroInfoAn != 0) return;
    const int y = jahr();
    QString prompt;
    QString titel;
    if (y < rules::jahr2000) {
        prompt = QStringLiteral(
            "Bitte geben Sie den zusätzlichen und auf Ihrer Lohnsteuerkarte eingetragenen und auf den "
            "Monat bezogenen Freibetrag in DM ein.");
        titel = QStringLiteral("Eingabe Monats-Freibetrag");
    } else {
        const QString waehrung =
            !rules::Eurojahr(y)
                ? QStringLiteral("DM")
                : (rules::grundwerte().EuroAlsText != 0 ? QStringLiteral("EUR") : QStringLiteral("€"));
        prompt =
            QStringLiteral(
                "Bitte geben Sie den zusätzlichen und auf Ihrer Lohnsteuerkarte eingetragenen und auf den "
                "Monat bezogenen (+)Frei/(-)Hinzurechnungs- Betrag in ") +
            waehrung + QStringLiteral(" ein.");
        titel = QStringLiteral("Monats-Frei/Hinzurechnungsbetrag");
    }
    for (;;) {
        const QString antwort =
            platform::InputBox(prompt, titel, platform::str(float(e.Jahresfreibetrag.toDouble() / 12)));
        // An empty answer leaves everything as it was, without a recalculation. A text that is no
        // number brings the question up again.
        if (antwort.isEmpty()) return;
        const auto betrag = zahl(antwort);
        if (!betrag) continue;
        e.Jahresfreibetrag = rules::Centbetrag(*betrag) * 12;
        break;
    }
    SonstFreiBetrag.setCaption(rules::BetragGanzFormat(platform::Int(double(e.Jahresfreibetrag))));
    e.ProfilGeaendert = 1;
    Lohnrechnen();
}

QString Lohn::hoechstEingabeText() {
    return QStringLiteral("Maximal ist Eingabe von ") + rules::BetragFormat(hoechstEingabe) +
           QStringLiteral(" möglich!!");
}

// Asks for the gross as a number. `modus` is the mouse button from the click on the gross caption:
// 1 asks in the currency of the year, 2 asks for euros in a DM year and converts them. In a euro
// year 2 asks nothing, and the present gross runs through the rest.
void Lohn::Bruttoabfrage(int modus) {
    auto& e = engine::lohneingaben();
    if (e.EuroInfoAn != 0) return;
    const int y = jahr();
    // The gross according to the bars. It is offered as the default and applies again after an
    // empty answer, even if a larger typed gross was in force.
    const double reglerBrutto = double(GeldEingabe.value()) + double(PfgEingabe.value()) / 100.0;
    const QString titel = QStringLiteral("Brutto-Einkommen");
    // Asks until the answer is a number within the limits; empty takes `leer`.
    auto fragen = [&](const QString& prompt, const QString& kopf, const QString& vorgabe,
                      const QString& grenzText, double faktor) -> std::optional<double> {
        for (;;) {
            const QString antwort = platform::InputBox(prompt, kopf, vorgabe);
            if (antwort.isEmpty()) return std::nullopt;
            const auto n = zahl(antwort);
            if (!n) continue;
            // A converted amount is rounded to hundredths by formatting and reading it back: 100
            // euros at the official 1.95583 give 195.58. With factor 1 the number stays as typed.
            const double betrag =
                faktor == 1.0 ? *n : zahl(platform::formatFixed(*n * faktor, 2, false)).value_or(0);
            // Compared after the conversion, so the limit holds for DM even when euros were
            // entered.
            if (betrag > hoechstEingabe) {
                platform::MsgBox(grenzText, platform::vbCritical, titel);
                continue;
            }
            // The scroll bars cannot take a negative gross.
            if (betrag < 0) {
                platform::MsgBox(QStringLiteral("Das Brutto-Einkommen kann nicht negativ sein!"),
                                 platform::vbCritical, titel);
                continue;
            }
            return betrag;
        }
    };
    const QString beispielEnde = QStringLiteral("\n(OHNE Sonderzahlungen!)\n\n");
    if (modus == 1) {
        const bool dm = !rules::Eurojahr(y);
        const QString prompt =
            QStringLiteral("Bitte geben Sie Ihr Brutto-Monatseinkommen\n") +
            (dm ? QStringLiteral("in DM und Pfg ein.") : QStringLiteral("in EUR und Cent ein.")) +
            beispielEnde +
            (dm ? QStringLiteral("Beispiel: MMMM,PP\n(maximal 99.999,99 DM!)")
                : QStringLiteral("Beispiel: EEEE,CC\n(maximal 99.999,99 EUR!)"));
        const QString vorgabe = platform::formatFixed(reglerBrutto, 2, false);
        const auto betrag =
            fragen(prompt, dm ? QStringLiteral("Eingabe in DM") : QStringLiteral("Eingabe in Euro"), vorgabe,
                   hoechstEingabeText(), 1.0);
        e.Bruttowert = betrag ? *betrag : reglerBrutto;
    } else if (modus == 2 && !rules::Eurojahr(y)) {
        const QString prompt = QStringLiteral("Bitte geben Sie Ihr Brutto-Monatseinkommen\nin Euro ein.") +
                               beispielEnde + QStringLiteral("Beispiel: EEEE,CC\n(maximal 51.129,18 EUR!)");
        const auto betrag =
            fragen(prompt, QStringLiteral("Euro-Eingabe!!!"),
                   platform::formatFixed(reglerBrutto / rules::DMKurs, 2, false),
                   QStringLiteral("Maximal ist Eingabe von 51.129,18 EUR möglich!!"), rules::DMKurs);
        e.Bruttowert = betrag ? *betrag : reglerBrutto;
    }
    BruttoEinkommen.setCaption(rules::BetragFormat(e.Bruttowert));
    // The bars are not moved to such an amount, and the message says what follows: the next
    // movement of a bar drops it, by way of GeldEingabe_Change.
    if (e.Bruttowert > 30000.99) {
        platform::MsgBox(QStringLiteral("Bei Betätigung des Reglers springt der eingegebene Wert zurück!"),
                         platform::vbExclamation, titel);
    } else {
        // The copy is needed: moving the first bar can raise its change event, and
        // GeldEingabe_Scroll then rewrites Bruttowert with the old hundredths.
        const double betrag = e.Bruttowert;
        GeldEingabe.setValue(int(platform::Int(betrag)));
        // The bar for whole units must be set first, as its value is subtracted here: 2500.75 -
        // 2500 gives 75 hundredths.
        PfgEingabe.setValue(platform::CInt((betrag - GeldEingabe.value()) * 100.0));
    }
    e.EinmalKlammerAnsicht = 0;
    e.ProfilGeaendert = 1;
    Lohnrechnen();
}

// --- wiring -------------------------------------------------------------------------------

void Lohn::eingabenVerbinden() {
    // Hundredths 0 ... 100: 100 adds one whole unit.
    PfgEingabe.setMax(100);
    GeldEingabe.onChange = [this] { GeldEingabe_Change(); };
    GeldEingabe.onScroll = [this] { GeldEingabe_Scroll(); };
    PfgEingabe.onChange = [this] { PfgEingabe_Change(); };
    PfgEingabe.onScroll = [this] { PfgEingabe_Scroll(); };
    HBildlauf1.onChange = [this] { HBildlauf1_Change(); };
    // Dragging and the final position use the same handler, so the rate is recalculated during the
    // movement already. The month input does the same.
    HBildlauf1.onScroll = [this] { HBildlauf1_Change(); };
    Monatsgeber.onChange = [this] { Monatsgeber_Change(); };
    Monatsgeber.onScroll = [this] { Monatsgeber_Change(); };
    Monat.onChange = [this] { Monat_Change(); };
    // The caption takes the place of Monatsanzeige, which is hidden below and serves from then on
    // as a measure of position.
    Monat.move(Monatsanzeige.left(), Monatsanzeige.top() + 30, Monatsanzeige.width(),
               Monatsanzeige.height() - 30);
    Monat.setAlignment(platform::AlignRight);
    Monatsanzeige.setVisible(false);
    Dez24.setForeColor(platform::ColorRed);
    Dez24.setFontBold(true);
    Dez24.move(Monatsanzeige.left() - 1300, Monatsanzeige.top() + 30, 1280, Monatsanzeige.height() - 30);
    // Hidden at first; Monatsgeber_Change shows it for December 2024.
    Dez24.setVisible(false);

    // The children combo takes a typed count; the load lists 0 ... 5.
    PflegeKinderCmb.onChange = [this] { PflegeKinderCmb_Change(); };
    // Choosing from the list and typing are separate events and need the same treatment, here and
    // for the additional rate.
    PflegeKinderCmb.onClick = [this] { PflegeKinderCmb_Change(); };
    PVP.onClick = [this] { PVP_Click(); };
    PVP.onMouseMove = [this](int, int, float, float) { lblStatus.setCaption(PVStatustext()); };
    KVPLUSCmb.onChange = [this] { KVPLUSCmb_Change(); };
    KVPLUSCmb.onClick = [this] { KVPLUSCmb_Change(); };
    Faktorverf.onChange = [this] { Faktorverf_Change(); };
    // Selects the whole text on entry, so that typing replaces the factor instead of adding digits
    // to it.
    Faktorverf.onGotFocus = [this] {
        Faktorverf.setSelStart(0);
        Faktorverf.setSelLength(int(Faktorverf.text().size()));
    };
    Faktorverf.onKeyPress = [this](int& k) { Faktorverf_KeyPress(k); };
    Faktorverf.onLostFocus = [this] { Faktorverf_LostFocus(); };
    Faktorverf.setHint(QStringLiteral(
        "Faktor in Steuerklasse 4 auf der Lohnsteuerkarte. Ist immer kleiner als 1, falls kein Eintrag = 1"));

    // Tax class, children, table type, allowances.
    auto status = [this](platform::Control& c, std::function<QString()> text) {
        c.onMouseMove = [this, text](int, int, float, float) { lblStatus.setCaption(text()); };
    };
    Steuerklasse.onClick = [this](int i) { Steuerklasse_Click(i); };
    Steuerklasse.onMouseMove = [this](int i, int, int, float, float) {
        // Entry i - 1 belongs to class i. The second is empty because the text for class II
        // depends on the year and is chosen below.
        static const char* texte[] = {
            "z. B. Ledige oder Verheiratete mit nur einem Einkommen, wenn Ehegatte nicht "
            "einkommensteuerpflichtig",
            "",
            "z.B. bei Doppelverdienern für den >60% verdienenden; oder wenn Ehegatte steuerpfltg. ohne "
            "Einkommen",
            "z. B. doppelverdienende Verheiratete mit etwa gleich hohem Einkommen",
            "z. B. bei verheirateten Doppelverdienern für den weniger verdienenden (< 40% des "
            "Gesamteinkommens)",
            "z. B. bei zweitem oder weiterem Arbeitsverhältnis mit Lohnsteuerkarte"};
        // Keeps the array access within its six entries.
        if (i < 1 || i > 6) return;
        if (i == 2)
            lblStatus.setCaption(jahr() < rules::jahr2004
                                     ? QStringLiteral("Alleinerziehende mit Kindern")
                                     : QStringLiteral("echte Alleinerziehende mit Kindern (nur ein "
                                                      "Erwachsener im Haushalt)"));
        else
            lblStatus.setCaption(QString::fromUtf8(texte[i - 1]));
    };
    Steuerklassenwahl.onClick = [this] { Klassenfreibetraegesetzen(); };
    Steuerklassenwahl.onDblClick = [this] { Steuersatzmoduswechsel(); };
    status(Steuerklassenwahl, [] {
        return konstanterSatz()
                   ? QStringLiteral("Doppelklick zum Einschalten der Lohnsteuerklassen")
                   : QStringLiteral(
                         "Siehe Lohnsteuerkarte - Doppelklick für konstanten Steuersatz, auch Null.");
    });
    OhnSol.onClick = [this] { OhnSol_Click(); };
    Anfangsfeld.setForeColor(platform::ColorRed);
    Anfangsfeld.setFontBold(true);
    Anfangsfeld.setVisible(false);

    // The position in this list is the option's index, and Kinder_Click takes half of it as the
    // number of children. The order must therefore not change, and "mehr" has to stay at 9.
    static const char* kinderTexte[] = {"keine", "0,5", "1", "1,5", "2", "2,5", "3", "3,5", "4", "mehr"};
    Kinderfreibetraegewahl.move(60, 6120, 3060, 1200);
    // Three rows of four, each column as wide as its longest caption
    // ("keine", "mehr"); the typed count goes beside "mehr".
    static const int spalteLinks[] = {60, 900, 1680, 2280};
    static const int spalteBreite[] = {800, 720, 560, 600};
    for (int i = 0; i <= 9; ++i) {
        auto& o = Kinder.add(i, Kinderfreibetraegewahl, QString::fromUtf8(kinderTexte[i]));
        // Column is i % 4, row is i / 4: option 6 lands in column 2 and row 1, at left 1680 and
        // top 540 within the frame.
        o.move(spalteLinks[i % 4], 240 + (i / 4) * 300, spalteBreite[i % 4], 270);
    }
    Kinder[0].setValue(true);
    Kinder.onClick = [this](int i) { Kinder_Click(i); };
    Kinderfreibetraegewahl.onClick = [this] { Kinderfreibetraegewahl_Click(); };
    // The box lies outside the frame's coordinates, so the frame's origin (60, 6120) is added:
    // third column, third row, right of "mehr".
    MehrKind.move(60 + spalteLinks[2], 6120 + 240 + 600, 900, 285);
    MehrKind.setVisible(false);
    MehrKind.onChange = [this] { MehrKind_Change(); };
    MehrKind.onGotFocus = [this] {
        MehrKind.setSelStart(0);
        MehrKind.setSelLength(int(MehrKind.text().size()));
    };
    MehrKind.onLostFocus = [this] { MehrKind_LostFocus(); };
    Kindgeldwahl.move(120, 7380, 1300, 270);
    Kindgeldwahl.setValue(1);
    Kindgeldwahl.onClick = [this] { Kindgeldwahl_Click(); };
    ZTAB.move(1440, 7380, 1200, 270);
    ZTAB.setVisible(false);
    ZTAB.onClick = [this] {
        // The field says the opposite of the box: a tick stores 0, no tick stores 1.
        rules::steuerwerte().OhneZusatztabelle = ZTAB.value() != 0 ? 0 : 1;
        Lohnrechnen();
    };

    Sorge.move(3180, 6960, 3180, 540);
    VorPausch.add(0, Sorge, QStringLiteral("allgemeine")).move(120, 210, 1400, 270);
    VorPausch.add(1, Sorge, QStringLiteral("besondere")).move(1620, 210, 1400, 270);
    VorPausch[0].setValue(true);
    VorPausch.onClick = [this](int i) { VorPausch_Click(i); };
    // The click event does not tell which button was used, so the right button is recognised here
    // and the table choice in VorPausch_Click.
    VorPausch.onMouseDown = [this](int i, int button, int, float, float) { VorPausch_MouseDown(i, button); };
    VorPausch.onMouseMove = [this](int i, int, int, float, float) {
        if (konstanterSatz())
            lblStatus.setCaption(
                QStringLiteral("Klick rechts für SV-Werte NULL --- Klick links für Vorgabe-Beitragssätze!"));
        else if (i == 0)
            lblStatus.setCaption(QStringLiteral("Arbeitnehmer mit gesetzlicher Rentenversicherungspflicht  - "
                                                " Klick rechts für SV-Werte NULL"));
        else
            lblStatus.setCaption(QStringLiteral("Arbeitnehmer ohne Rentenversicherungspflicht: z. B. Beamte, "
                                                "GS/GF  -  Klick rechts für SV-Werte NULL"));
    };
    // Captions of two lines, as in the allowance frame above.
    Bezeichnung9.move(6600, 6090, 1800, 390);
    Sonderausgaben.move(8460, 6142, 960, 285);
    Bezeichnung34.move(6600, 6510, 1800, 390);
    SonstFreiBetrag.move(8460, 6562, 960, 285);
    for (platform::Label* l : {&Bezeichnung9, &Bezeichnung34}) {
        l->setWordWrap(true);
        // The cast is unchecked and relies on platform::Label being built on a QLabel; if that
        // changes, this line has to change too.
        static_cast<QLabel*>(l->widget())->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (platform::Panel3D* p : {&Sonderausgaben, &SonstFreiBetrag}) {
        p->setBevelOuter(platform::Panel3D::BevelInset);
        p->setAlignment(platform::Panel3D::RightMiddle);
    }
    SonstFreiBetrag.onClick = [this] { SonstFreiBetrag_Click(); };
    status(SonstFreiBetrag, [] {
        return jahr() < rules::jahr2000
                   ? QStringLiteral("Klicken für Eingabe des Freibetrages!")
                   : QStringLiteral(
                         "Klicken für Eingabe des Freibetrages(+) oder Hinzurechnungsbetrages(-)!");
    });
    status(SummeFreibetraege, [] {
        return jahr() < rules::jahr1996
                   ? QStringLiteral("Dies Einkommen ist steuerfrei!")
                   : QStringLiteral(
                         "Dies Einkommen ist steuerfrei! Bei Kindern das Brutto so einstellen, daß "
                         "Steuern dem Kindergeld entsprechen!");
    });
    // The button number is handed over as `modus`, so left asks in the currency of the year and
    // right asks for euros.
    BruttoEinkommen.onMouseDown = [this](int button, int, float, float) { Bruttoabfrage(button); };
    ID.setVisible(false);
    // The field stays invisible and carries the profile's ID: setting its text is enough to store
    // it in the window state and mark the profile as changed.
    ID.onChange = [this] {
        engine::lohneingaben().ProfilGeaendert = 1;
        lohnfensterwerte().ProfilID = ID.text();
    };
    Kommentar.setMultiLine(true);
    Kommentar.setVisible(false);
    Kommentar.onChange = [this] {
        engine::lohneingaben().ProfilGeaendert = 1;
        lohnfensterwerte().Kommentartext = Kommentar.text();
    };
    Kommentar.onKeyPress = [](int& k) {
        // A typed double quote (34) becomes an apostrophe (39), so that typing puts no double
        // quotes into the comment text.
        if (k == 34) k = 39;
    };
}

} // namespace netpay_window
