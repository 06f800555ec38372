// The results window's load step: the table, header lines, right-hand column
// and bottom block, the chart values, the settings, the low-pay refusal, the
// logo, the size and the place.
#include "scenarios/ErgebnisForm.h"

#include "analysis/Analysewerte.h"
#include "analysis/Verdienst.h"
#include "engine/Lohnwerte.h"
#include "platform/Errors.h"
#include "platform/EventLoop.h"
#include "platform/Geometry.h"
#include "platform/Numbers.h"
#include "platform/TextCodec.h"
#include "platform/Zoom.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Rechenjahr.h"
#include "rules/Versicherungsregeln.h"
#include "scenarios/Fallkopf.h"
#include "scenarios/Szenarioergebnisse.h"
#include "scenarios/cafe.h"
#include "storage/Einstellungsdatei.h"

#include <QImageReader>

namespace scenarios {

using namespace platform;
using rules::BetragFormat;

namespace {

// The number of an amount text (suffix cut); raises an error on a text that
// is no amount, so the statement using it is passed over.
double Z(const QString& t) {
    return rules::BetragLesen(t);
}

template <class F> void schritt(F&& f) {
    skipOnError(std::forward<F>(f));
}

analysis::Verdienst* verdienst() {
    return windows().isLoaded<analysis::Verdienst>() ? &form<analysis::Verdienst>() : nullptr;
}

} // namespace

void ErgebnisForm::formLoad() {
    auto& r = szenarioergebnisse();
    auto& w = ergebniswerte();
    auto& pw = analysis::programmwerte();
    const auto& x = analysis::xvkEinstellungen();
    const auto& m = analysis::modulwerte();
    // 1 to 3
    schritt([&] { doEvents(); });
    schritt([&] {
        if (auto* v = verdienst()) setWindowIcon(v->windowIcon());
    });
    pw.Tabzeichen = QStringLiteral("\t");
    mnuEnde.setText(QStringLiteral("&Beenden") + pw.Tabzeichen + QStringLiteral("Alt+F4"));
    // 4 to 7
    Image4.setVisible(false);
    Command2.setVisible(x.AusgleichAn != 0);
    Image4.setVisible(x.LogoZeigAn == 1);
    schritt([&] { ladenLogo(); });
    // 8
    schritt([&] {
        const float gv = float(engine::lohneingaben().GeldvorteilWert.toDouble());
        if (gv > 0) {
            GeldWLbl.setVisible(true);
            GeldWLbl.setCaption(GeldWLbl.caption() + QStringLiteral(" ") + BetragFormat(double(gv)));
        }
    });
    // 9 to 14
    if (m.VWLGesamt > Currency{}) Command1[4].setEnabled(true);
    setHeight(11625);
    setCaption(pw.Programmtitel + QStringLiteral(" - Ergebnis ") + pw.Titeldatei);
    w.ErgebnisOffen = 1;
    Label6.setVisible(r.KuerzungErfolgt != 0);
    Command1[3].setTag(QStringLiteral("1"));
    // 15, 16
    Verzichtsart =
        m.UmwandlungBrutto != 0 ? QStringLiteral("Bruttoverzicht") : QStringLiteral("Nettoverzicht");
    schritt([&] {
        const QString anfang =
            QStringLiteral("Da durch die eingegebenen Werte die maximal geförderte Summe von ") +
            BetragFormat(r.MaxFoerderSumme) + QStringLiteral(" überschritten werden würde, wurde der ");
        Label6.setCaption(r.KuerzungAG == 1
                              ? anfang + QStringLiteral("AG-Zuschuss auf ") +
                                    BetragFormat(r.AGZuschussBetrag) + QStringLiteral(" gekürzt!")
                              : anfang + Verzichtsart + QStringLiteral(" des AN auf ") +
                                    BetragFormat(r.KuerzungAN) + QStringLiteral(" gekürzt!"));
    });
    r.KuerzungAG = 0;
    // 17 to 21
    ladenTabelle();
    // 22 to 25
    ladenGrafikwerte();
    // 26 to 36
    ladenKopfzeilen();
    // 37 to 40
    ladenEinstellungen();
    // 41
    schritt([&] { ladenNiedriglohn(); });
    // 42 to 44
    ladenGroesse();
    platzieren();
    showForm();
    // 45
    GrafikLinks = RMChartX1.left();
}

void ErgebnisForm::ladenLogo() {
    auto& w = ergebniswerte();
    const QString datei = analysis::xvkEinstellungen().Logodatei;
    if (datei.isEmpty() || !rules::DateiVorhanden(datei)) return;
    // Only a regular file goes to the image reader: a FIFO would block it.
    if (!platform::fileUnreadableReason(datei, platform::PictureFileLimit).isEmpty()) return;
    QImageReader leser(datei);
    QImage bild = leser.read();
    if (bild.isNull() || bild.width() <= 0) return;
    Logobild = bild;
    const float r = float(bild.height()) / float(bild.width());
    w.LogoVerhaeltnis = r;
    const int rechts = Image4.left() + Image4.width();
    if (r <= 0.5f) {
        Image4.setWidth(1875);
        Image4.setHeight(CInt(1875 * double(r)));
    } else {
        Image4.setHeight(645);
        Image4.setWidth(CInt(645 / double(r)));
    }
    // The logo keeps to the window's right edge.
    Image4.setLeft(rechts - Image4.width());
    Image4.setPicture(QPixmap::fromImage(bild.scaled(toPixels(Image4.width()), toPixels(Image4.height()),
                                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void ErgebnisForm::ladenTabelle() {
    auto& r = szenarioergebnisse();
    auto& w = ergebniswerte();
    const Textspalte* texte[4] = {&r.TexteBisher, &r.TexteVWLAG, &r.TexteVWLKomplett, &r.TexteNeu};
    const Betragsspalte* betraege[4] = {&r.BetraegeBisher, &r.BetraegeVWLAG, &r.BetraegeVWLKomplett,
                                        &r.BetraegeNeu};
    ControlArray<Label>* spalten[4] = {&Label2, &Label3, &Label4, &Label5};
    // 17, 18
    for (int i = 0; i < 20; ++i)
        for (int s = 0; s < 4; ++s)
            (*spalten[s])[i].setCaption((*texte[s])[std::size_t(i)]);
    for (int i = 9; i <= 19; ++i)
        for (int s = 0; s < 4; ++s)
            w.AGSichtTexte[std::size_t(s)][std::size_t(i)] = BetragFormat((*betraege[s])[std::size_t(i)]);
    // 19
    BeiVWLAG.setCaption(r.TexteVWLAG[2]);
    BeiVWLAN.setCaption(r.TexteVWLKomplett[3]);
    BeiVerzicht.setCaption(r.TexteNeu[4]);
    BeiAGZusch.setCaption(BetragFormat(r.AGZuschussBetrag));
    AllesVVL.setCaption(BetragFormat(r.BAVGesamtbeitrag));
    // 20
    Label2[20].setCaption(BetragFormat(r.BAVGesamtbeitrag));
    Label3[20].setCaption(BetragFormat(r.BAVausVWLAG + r.AGZuschussBetrag));
    Label4[20].setCaption(BetragFormat(r.BAVGesamtbeitrag - r.BAVausVWLAG - r.AGZuschussBetrag));
    // 21
    // The payouts of "neu" and "bisher" as their columns show them, to the
    // cent: a percentage subsidy leaves parts of a cent in the payment.
    const auto gezeigt = [](Currency x) { return CCur(rules::Runden(x, 2)); };
    w.NettoWirkungText = BetragFormat(gezeigt(r.NettoNachher - r.BAVGesamtbeitrag) - gezeigt(r.NettoVorher));
    NettVerzi.setCaption(w.NettoWirkungText);
}

void ErgebnisForm::ladenGrafikwerte() {
    auto& r = szenarioergebnisse();
    auto& w = ergebniswerte();
    // 22
    schritt([&] { GrafikWerte[0] = Z(w.NettoWirkungText); });
    schritt([&] { GrafikWerte[1] = Z(r.TexteVWLAG[2]); });
    schritt([&] { GrafikWerte[2] = Z(r.TexteVWLKomplett[3]); });
    schritt([&] { GrafikWerte[3] = Z(r.TexteNeu[4]); });
    GrafikWerte[4] = r.AGZuschussBetrag.toDouble();
    // 23: wage tax, surcharge, church tax; then the four contributions
    schritt([&] {
        double v = 0;
        for (int z : {9, 11, 12})
            v += Z(r.TexteBisher[std::size_t(z)]) - Z(r.TexteNeu[std::size_t(z)]);
        GrafikWerte2[1] = v;
    });
    schritt([&] {
        double v = 0;
        for (int z = 13; z <= 16; ++z)
            v += Z(r.TexteBisher[std::size_t(z)]) - Z(r.TexteNeu[std::size_t(z)]);
        GrafikWerte2[2] = v;
    });
    // 24: a net gain split between the two savings
    const double W0 = GrafikWerte[0], V1 = GrafikWerte2[1], V2 = GrafikWerte2[2];
    if (W0 > 0 && W0 - V1 - V2 < 0.001 && V1 + V2 != 0) {
        w.PlusAusSV = CCur(W0 * V2 / (V1 + V2));
        w.SVRest = CCur(V2) - w.PlusAusSV;
        if (w.SVRest < CCur(0.01)) w.SVRest = {};
        w.PlusAusSteuer = CCur(W0) - w.PlusAusSV;
        w.SteuerRest = CCur(V1) - w.PlusAusSteuer;
        if (w.SteuerRest < CCur(0.01)) w.SteuerRest = {};
    }
    // 25
    GrafikWerte2[0] = W0 < 0 ? -W0 : 0;
    schritt([&] { GrafikWerte2[3] = Z(r.TexteBisher[18]) - Z(r.TexteNeu[18]); });
    GrafikWerte2[4] = r.AGZuschussBetrag.toDouble();
}

void ErgebnisForm::ladenKopfzeilen() {
    const auto& f = analysis::falleingaben();
    const auto& x = analysis::xvkEinstellungen();
    analysis::Verdienst* v = verdienst();
    // 26
    schritt([&] {
        if (f.AltBAVArt < 0) return;
        for (int i = 0; i < 3; ++i)
            AltLbl[i].setVisible(true);
        if (v) AltLbl[1].setCaption(v->Combo3.text());
        AltLbl[2].setCaption(AltBAVBetragstext());
    });
    // 27, 28
    KleinLbl.setText(x.Kleingedrucktes);
    Bundland.setCaption(Bundeslandname(Bundland.caption()));
    // 29
    StKlasse.setCaption(Steuerklassentext());
    // 30
    GKVsatz.setCaption(GKVsatzText(f, GKVsatz.caption()));
    // 31 to 33
    Kirchsatz.setCaption(f.Kirchensteuerpflicht == 1
                             ? Kirchsatz.caption() + formatFixed(double(f.KiStSatz), 0, false) +
                                   QStringLiteral("%")
                             : QStringLiteral("nicht kirchensteuerpflichtig"));
    if (f.SteuerfreieBezuege > Currency{}) {
        StFrLbl.setCaption(StFrLbl.caption() + BetragFormat(f.SteuerfreieBezuege));
        StFrLbl.setVisible(true);
    }
    if (f.MonatsFreibetrag > Currency{}) {
        StFreibetrVV.setCaption(StFreibetrVV.caption() + BetragFormat(f.MonatsFreibetrag));
        StFreibetrVV.setVisible(true);
    }
    // 34 to 36
    MonatStaff.setCaption(Monatstext());
    if (v) KundenName.setCaption(Kundenzeile(*v));
    if (windows().isLoaded<cafe>()) Label16.setCaption(form<cafe>().Combo3.text());
    Label7.setCaption(Verzichtsart);
    Label1[4].setCaption(QStringLiteral("Beitrag aus ") + Verzichtsart + QStringLiteral(":"));
}

// The health-insurance line of the header, after the designed caption.
QString GKVsatzText(const analysis::Falleingaben& f, const QString& entwurf) {
    if (f.Berufsstatus > 1)
        return f.Falljahr < 110
                   ? QStringLiteral("nicht SV-pflichtig")
                   : QStringLiteral("nicht SV-pfl., priv. KV (GS): ") + BetragFormat(f.FallPKPVBeitrag);
    if (f.FallPrivatKV != 0)
        return f.Falljahr < 110 ? QStringLiteral("priv. KV")
                                : QStringLiteral("priv. KV (GS): ") + BetragFormat(f.FallPKPVBeitrag);
    return GKVSatzzeile(f, entwurf);
}

// The statutory rate with the additional rate and the care surcharge or
// discount this employee bears, after the given caption (header and printout).
QString GKVSatzzeile(const analysis::Falleingaben& f, const QString& vorsatz) {
    const QString satz = vorsatz + formatFixed(double(f.FallKVSatz), 1, false);
    if (f.Falljahr <= 114) return satz + QStringLiteral("%+0,9%");
    QString t = satz + QStringLiteral("%+") + str(f.FallKVZusatz) + QStringLiteral("%");
    if (f.Falljahr > 122) {
        // Only a surcharge or discount this employee bears.
        const float z = rules::PVZuschlagDesArbeitnehmers(f.Falljahr, rules::grundwerte().Rechenmonat,
                                                          f.FallKinderlos == 1, f.FallPVKinderCode);
        if (z > 0)
            t += QStringLiteral("   PV-AN +") + str(z) + QStringLiteral("%");
        else if (z < 0)
            t += QStringLiteral("   PV-AN ") + str(z) + QStringLiteral("%");
    }
    return t;
}

void ErgebnisForm::ladenEinstellungen() {
    auto& w = ergebniswerte();
    const storage::Einstellungsdatei ini;
    // 37: a value that is no whole number keeps the setting as it was
    schritt([&] { w.ErgebnisGrafikWahl = ini.ganzzahl(storage::ini::Grafik); });
    schritt([&] { w.ErgebnisGrafikFormat = ini.ganzzahl(storage::ini::Grafikformat); });
    mnuBMP[1].setChecked(w.ErgebnisGrafikFormat != 0);
    mnuBMP[0].setChecked(w.ErgebnisGrafikFormat == 0);
    schritt([&] { w.ErgebnisGrafikStil = ini.ganzzahl(storage::ini::Grafiktyp); });
    // 38, 39: the handlers run when the value changes
    schritt([&] { FuellerGF.setValue(w.Fuellmuster); });
    schritt([&] {
        if (SSOption1.exists(w.ErgebnisGrafikWahl)) SSOption1[w.ErgebnisGrafikWahl].setValue(true);
    });
    // 40
    schritt([&] {
        if (w.ErgebnisGrafikWahl == 1 || w.ErgebnisGrafikWahl == 2) {
            if (w.ErgebnisGrafikWahl == 1)
                GrafikRWzeigen();
            else
                GrafikRW2zeigen();
            RMChartX1.setVisible(true);
            kopfzeilenAnzeigen(true);
        } else if (w.ErgebnisGrafikWahl == 0) {
            RMChartX1.setVisible(false);
            kopfzeilenAnzeigen(false);
        }
    });
}

void ErgebnisForm::kopfzeilenAnzeigen(bool mitGrafik) {
    NettoKopfLbl.setCaption(mitGrafik ? QStringLiteral("neue") : QStringLiteral("AN-Anteil als"));
    Label7.setCaption(mitGrafik ? QStringLiteral("Abrechnung") : Verzichtsart);
    Label10.setCaption(mitGrafik ? QStringLiteral("Summe") : QStringLiteral("AG-Zuschuss"));
    Label12[0].setVisible(!mitGrafik);
    Label13[0].setVisible(!mitGrafik);
    FuellerGF.setVisible(mitGrafik);
    // The chart lies over columns 2 and 3.
    if (mitGrafik) RMChartX1.zOrder(0);
    Command1[6].setEnabled(mitGrafik);
}

void ErgebnisForm::ladenNiedriglohn() {
    const auto& f = analysis::falleingaben();
    const double B = Z(szenarioergebnisse().TexteNeu[8]);
    const QString schluss =
        QStringLiteral("Mit Ihren Einstellungen liegt es bei ") + BetragFormat(B) +
        QStringLiteral(".\n\nBitte ändern Sie die Einstellungen für eine neue Berechnung!");
    QString text;
    // The mini-job limit of the calculation year.
    const double G = double(rules::jahresparameter().Geringfuegigkeitsgrenze);
    if (f.Berufsstatus != 1 && float(B) <= float(G))
        text = QStringLiteral("Das Programm ist für Berechnungen im Niedriglohnbereich nicht vorgesehen!\n"
                              "Das Sozialversicherungsbrutto muß über der MiniJob-Grenze von ") +
               rules::BetragGanzFormat(G) + QStringLiteral(" liegen!\n") + schluss;
    else if (f.Berufsstatus == 1 && B <= rules::GeringverdienerEntgeltgrenze)
        text = QStringLiteral(
                   "Das Programm ist für Berechnungen im Geringverdienerbereich nicht vorgesehen!\n"
                   "Das Sozialversicherungsbrutto muß über der Geringverdienerentgeltgrenze von 325 € "
                   "liegen!\n") +
               schluss;
    if (text.isEmpty()) return;
    Gehtnichtframe.move(Gehtnichtframe.left(), Gehtnichtframe.top(), 10400, 7755);
    Gehtnichtframe.setVisible(true);
    Gehtnichtframe.zOrder(0);
    Command1[2].setVisible(false);
    Command1[3].setVisible(false);
    Label17.setCaption(text);
}

void ErgebnisForm::ladenGroesse() {
    move(left(), top(), 10590, 11610);
    ZoomstufeErgebnis = Vergroessern(*this, ActiveResize1, 11610);
    // The status line across the bottom of the inner area.
    lblStatus.move(0, scaleHeight() - lblStatus.height(), scaleWidth(), lblStatus.height());
    doEvents();
}

// Where the window was last closed, else centred over the module window.
void ErgebnisForm::platzieren() {
    const auto& pw = analysis::programmwerte();
    if (pw.ErgebnisTop != -1) {
        moveOnScreen(pw.ErgebnisLeft, pw.ErgebnisTop);
        return;
    }
    if (windows().isLoaded<cafe>())
        rules::FormUeberFormZentrieren(*this, form<cafe>());
    else
        rules::FormZentrieren(*this);
}

} // namespace scenarios
