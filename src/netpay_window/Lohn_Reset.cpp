// The new-file reset of the net-pay window: every input back to its default,
// the start settings applied, year and month from the clock. The order
// matters: each control assignment runs that control's handler. Every step
// stands on its own, so a start setting that does not convert leaves its
// target as it was and the reset goes on.
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohndatei.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Programmzustand.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Kammerbeitrag.h"
#include "rules/Kirchensteuer.h"
#include "rules/Lohnsteuer.h"
#include "storage/Einstellungsdatei.h"

#include <QDate>
#include <cmath>

namespace netpay_window {

Lohndateiwerte& lohndateiwerte() {
    static Lohndateiwerte w;
    return w;
}
[[maybe_unused]] const bool lohndateiwerteRegistriert =
    platform::zustandBeimStart("netpay_window::lohndateiwerte", lohndateiwerte);

namespace {

template <class F> void schritt(F&& f) {
    platform::skipOnError(std::forward<F>(f));
}

float einzel(const QString& text) {
    return static_cast<float>(platform::toDouble(text));
}

// A stored amount, in cents.
platform::Currency betrag(const QString& text) {
    return rules::Centbetrag(platform::toDouble(text));
}

// Compulsory-insurance limit per month that the reset puts in before the
// year routine runs; 126 keeps what is there.
void jaegSetzen(std::int16_t jahr) {
    static const float ab103[] = {3825,   3862.5, 3900,   3937.5, 3975, 4012.5, 4050, 4162.5,
                                  4125,   4237.5, 4350,   4462.5, 4575, 4687.5, 4800, 4950,
                                  5062.5, 5212.5, 5362.5, 5362.5, 5550, 5775,   6150};
    auto& jp = rules::jahresparameter();
    if (jahr < 103)
        jp.JAEGMonat = jp.BBGKranken;
    else if (jahr <= 125)
        jp.JAEGMonat = ab103[jahr - 103];
}

// Flat church tax of a western Land; Land 0 follows the year.
float pauschKiStWest(std::int16_t land, std::int16_t jahr) {
    switch (land) {
    case 4:
        return 4.5f;
    case 2:
        return 5;
    case 6:
        return 6;
    case 0:
        return jahr <= 104 ? 7.0f : (jahr <= 110 ? 6.5f : (jahr <= 117 ? 6.0f : 5.5f));
    default:
        return 7;
    }
}

} // namespace

// The steps in their order; each group is a function of its own below.
void Lohn::WerteZuruecksetzen() {
    const QDate heute = QDate::currentDate();
    ruecksetzenEingaben();
    ruecksetzenVergleicheFreigeben();
    ruecksetzenPflegeUndBAV();
    ruecksetzenProfilwerte();
    ruecksetzenSozialversicherung(heute);
    ruecksetzenErgebnisanzeige();
    ruecksetzenJahr(heute);
    ruecksetzenDruckUndMonat(heute);
    ruecksetzenNeueDatei();
    ruecksetzenRegionUndKirche();
    ruecksetzenSteuerkarte();
    ruecksetzenAnzeigenUndTitel();
    ruecksetzenTexteUndPflege();
    ruecksetzenSondertabelle();
    ruecksetzenAbschluss();
}

void Lohn::ruecksetzenMonatZeigen() {
    const auto& g = rules::grundwerte();
    Monat.setCaption(QString::number(g.Rechenmonat) + QStringLiteral("-") +
                     QString::number(g.Rechenjahr + 1900));
}

// 1, 2: pension payments, private insurance, gross, factor and the BAV route.
void Lohn::ruecksetzenEingaben() {
    auto& dw = lohndateiwerte();
    auto& e = engine::lohneingaben();
    auto& sw = rules::steuerwerte();
    e.AltersrentenBezieher = 0;
    e.SVFreiModus = 0;
    sw.PrivatKV = 0;
    sw.PrivatKVPVBeitrag = 0;
    e.Bruttowert = 0;
    sw.FaktorKlasse4 = 1.0;
    schritt([&] { Faktorverf.setText(platform::formatFixed(1, 3, false)); });
    e.PKPauschalteil = {};
    e.Einmalzahlung = {};
    e.MiniJobSteuerArt = 0;
    e.MiniJobSVArt = 0;
    e.GleitzoneAlt = 0;
    e.RVAufstocken = 0;
    e.ImmerDaAn = 0;
    dw.Zeile43Zusatz.clear();
    e.BAVWeg = 0;
}

// 3: the pension comparisons, which the year switch may have disabled.
void Lohn::ruecksetzenVergleicheFreigeben() {
    mnualterver.setEnabled(true);
    if (Button.exists(22)) Button[22].setEnabled(true);
    mnuukasse[0].setEnabled(true);
    mnuukasse[1].setEnabled(true);
    mnugenion.setEnabled(true);
    if (Button.exists(23)) Button[23].setEnabled(true);
    mnuLebensAZ.setEnabled(true);
}

// 4 - 6: care insurance, BAV switches, tax-free amounts, pension dates.
void Lohn::ruecksetzenPflegeUndBAV() {
    auto& dw = lohndateiwerte();
    const auto& g = rules::grundwerte();
    auto& e = engine::lohneingaben();
    auto& b = rules::beitragswerte();
    auto& je = rules::jahreseingaben();
    auto& sw = rules::steuerwerte();
    auto& lw = lohnfensterwerte();

    e.DVBegrenzt = 1;
    b.Ab2005 = 1;
    sw.PVKinderlos = 0;
    lw.PVKinderzahl = 0;
    schritt([&] { PflegeKinderCmb.setText(QStringLiteral("0")); });
    b.PVKinderCode = 0;
    lw.PVElternflag = 1;
    je.DV363 = 1;
    e.PKPFNurSteuerfrei = 0;
    e.BAVNurSteuerfrei = 1;
    dw.VergleichName.clear();
    dw.VergleichKopfMerken = 0;

    if (g.Rechenjahr > 109) PVP.setVisible(true);
    b.VorJahr2015 = g.Rechenjahr < 115 ? 1 : 0;
    schritt([&] { PVP.setValue(0); });

    e.ZusageNach2004 = 1;
    e.SteuerfreiBetrag = {};
    e.SteuerfreiBAV = e.SteuerfreiDV = e.BAVSVFrei = e.SVFreiBetrag3 = {};
    e.VersorgungsbeginnIndex = 0;
    e.GeburtsjahrIndex = 0;
    e.SonderVersorgung = {};
    e.JanuarVersorgung = {};
    e.KammerMax = rules::folgezeitraum().KammerMaxVorgabe;
    b.KVZusatzsatz = 0;
    schritt([&] { KVPLUSCmb.setText(QStringLiteral("0")); });
}

// 7 - 9: carried amounts of the file, the one-off panels, kept amounts.
void Lohn::ruecksetzenProfilwerte() {
    auto& dw = lohndateiwerte();
    for (int i = 0; i <= 2; ++i) {
        dw.ProfilBetraegeA[i] = {};
        dw.ProfilBetraegeB[i] = {};
    }
    dw.ProfilReserveB12 = 0;
    lohnstartwerte().Profilformat = 5;
    Einmal.forEach([](int, platform::Panel3D& p) { p.setCaption(QStringLiteral("0")); });
    dw.EinmalUebersichtAn = 0;
    dw.Zwischenwerte = {};
    engine::lohneingaben().Ueber64 = 0;
}

// 10 - 17: Knappschaft, month, health insurance from the start settings,
// amounts so far and the employer levies.
void Lohn::ruecksetzenSozialversicherung(const QDate& heute) {
    auto& st = lohnstartwerte();
    auto& g = rules::grundwerte();
    auto& e = engine::lohneingaben();
    auto& b = rules::beitragswerte();
    auto& je = rules::jahreseingaben();
    const auto& fz = rules::folgezeitraum();
    const auto& iw = st.IniWerte;

    schritt([&] { je.Knappschaft = static_cast<std::int16_t>(std::abs(platform::CInt(iw[10]))); });
    rules::steuerpauschalen().MiniKirWert = 0;
    g.Rechenmonat = static_cast<std::int16_t>(heute.addDays(-heute.day()).month());
    b.KVSonderbeitrag = (g.Rechenjahr == 105 && g.Rechenmonat > 6) || g.Rechenjahr > 105 ? 1 : 0;
    e.EZVariante = 0;
    schritt([&] { e.KVArt = platform::CInt(iw[8]); });
    schritt([&] { b.KVSatz = einzel(fz.FolgeKVSatz); });

    // 14: a start setting that is no number counts as 0.
    const auto sonder = platform::parseNumber(iw[9]);
    if (!sonder || *sonder == 0) {
        je.SVPflicht = 1;
        je.RVFaktor = 1.0f;
    } else {
        je.SVPflicht = 0;
        e.KVSatzGemerkt = b.KVSatz;
        b.KVSatz = 0;
        je.KnappFaktor = 0;
    }

    schritt([&] { HBildlauf1.setValue(platform::CInt(b.KVSatz * 10.0)); });
    e.SVTage = 0;
    e.SVBruttoBisher = e.AVBruttoBisher = e.RVBruttoBisher = {};
    e.AltKVSatz = b.KVSatz;
    e.KinderFBAbzug = 0;
    e.SteuerBruttoBisher = {};
    e.EinmalBisher = {};
    e.KonstSteuersatzAn = 0;
    e.Maerzklausel = 0;
    schritt([&] { e.BGSatz = platform::toDouble(st.BGSatz); });
    schritt([&] { e.U1Satz = platform::toDouble(st.U1Satz); });
    schritt([&] { e.U2Satz = platform::toDouble(st.U2Satz); });
}

// 18, 19: the employee's view of the result panels.
void Lohn::ruecksetzenErgebnisanzeige() {
    schritt([&] { SteuersatzmodusSetzen(); });
    Command1.setCaption(QStringLiteral("Arbeitgeber"));
    Bezeichnung16.setCaption(QStringLiteral("Auszahlung:"));
    NettoP.setVisible(false);
    NettoE.setVisible(true);
    auto& e = engine::lohneingaben();
    schritt([&] { e.KVArt = platform::CInt(lohnstartwerte().IniWerte[8]); });
}

// 20 - 26: the year of the clock, its health rate, the year switch and the
// following-period values of the voluntary insurance.
void Lohn::ruecksetzenJahr(const QDate& heute) {
    auto& g = rules::grundwerte();
    auto& b = rules::beitragswerte();
    auto& je = rules::jahreseingaben();
    const auto& fz = rules::folgezeitraum();
    {
        const int j = heute.year() - 1900;
        g.Rechenjahr = static_cast<std::int16_t>(j > 126 ? 126 : j);
    }
    const auto y = g.Rechenjahr;
    jaegSetzen(y);
    if (y == 109 || y > 110) {
        b.KVSatz = y == 109 && g.Rechenmonat >= 7 ? 14.0f : 14.6f;
        schritt([&] {
            HBildlauf1.setValue(platform::CInt(b.KVSatz * 10.0));
            HBildlauf1.setEnabled(false);
            SatzKrankK.setCaption(platform::formatFixed(b.KVSatz, 1, false) + QStringLiteral("%+0,9%"));
        });
    }

    ruecksetzenMonatZeigen();
    schritt([&] { Option3D1[y - 92].setValue(true); });
    schritt([&] { b.FreiKVBeitrag = betrag(fz.FolgeFreiwKVBeitrag); });
    schritt([&] { b.KVErstattung = betrag(fz.FolgeAGErstattungKV); });
    schritt([&] { b.FreiPVBeitrag = betrag(fz.FolgeFreiwPVBeitrag); });
    schritt([&] { b.PVErstattung = betrag(fz.FolgeAGErstattungPV); });
    je.AVFaktor = 1.0f;
    je.PVFaktor = 1.0f;
    schritt([&] { rules::Rechenjahrsetzen(g.Rechenjahr); });
    schritt([&] { Kindgeldwahlsetzen(); });
}

// 27 - 30: report rows, the month of the clock, zero panels.
void Lohn::ruecksetzenDruckUndMonat(const QDate& heute) {
    auto& st = lohnstartwerte();
    auto& dw = lohndateiwerte();
    for (auto& z : dw.Druckzeilen)
        z.clear();
    for (auto& z : dw.Schiebezeilen)
        z.clear();
    schritt([&] { ID.setText(QStringLiteral("1")); });
    st.Druckschriftgroesse = st.Druckschriftgroesse0;
    schritt([&] { Monatsgeber.setValue(heute.month()); });
    rules::grundwerte().Rechenmonat = static_cast<std::int16_t>(heute.month());
    for (platform::Panel3D* p : {&SonstigZuegli, &VorteilsGeld, &PauschAnz})
        p->setCaption(rules::BetragFormat(0.0));
}

// 31, 32: direct insurance, net additions, and the new file's name and texts.
void Lohn::ruecksetzenNeueDatei() {
    auto& st = lohnstartwerte();
    auto& dw = lohndateiwerte();
    auto& e = engine::lohneingaben();
    auto& r = engine::lohnergebnisse();
    e.DVZahlart = 1;
    e.PauschsteuerAN = 1; // the employer does not take over the flat taxes
    r.BAVBetrag = {};
    r.PauschalBasis = {};
    e.DirektVersBetrag = {};
    e.SVBruttoAbweichend = {};
    e.SVBruttoAbweichendAn = 0;
    e.NettoBeAbzuege = {};
    e.GeldvorteilWert = {};
    r.SteuerfreiSumme = {};
    st.Dateiname = QStringLiteral("Neue Datei");
    dw.Kopfzeile1.clear();
    dw.Kopfzeile2.clear();
    dw.Zeile43Zusatz.clear();
    rules::steuerwerte().Versorgungsbezug = 0;
    st.Profilmarke = 1;
    dw.Druckvariante = 1;
    e.VWLEnthalten = 0;
    dw.ProfilReserve27 = 2;
}

// 33, 34: region and church tax from the start settings.
void Lohn::ruecksetzenRegionUndKirche() {
    const auto& iw = lohnstartwerte().IniWerte;
    auto& e = engine::lohneingaben();
    auto& je = rules::jahreseingaben();
    const auto y = rules::grundwerte().Rechenjahr;
    schritt([&] { e.Kirchensteuersatz = einzel(iw[2]); });
    schritt([&] { je.Rechtskreis = platform::CInt(iw[3]); });
    schritt([&] { je.Landnummer = platform::CInt(iw[4]); });
    je.RechtskreisKV = je.Rechtskreis;
    je.RechtskreisRV = je.Rechtskreis;
    const auto land = je.Landnummer;
    if (je.Rechtskreis == 1) {
        e.KappungSatz = 0;
        if (e.Kirchensteuersatz == 1) e.Kirchensteuersatz = 9;
        e.PauschKiStSatz = 5;
        e.KammerProzent = e.KammerAb = e.KammerMax = 0;
    } else if (je.Rechtskreis == 0) {
        e.KappungSatz = 0;
        if (e.Kirchensteuersatz == 1) e.Kirchensteuersatz = (land <= 1 || land == 3 || land == 4) ? 8 : 9;
        e.PauschKiStSatz = pauschKiStWest(land, y);
        const auto kammer = rules::KammersaetzeFuerLand(je.Rechtskreis, land);
        e.KammerProzent = kammer.Prozent;
        e.KammerAb = kammer.Ab;
        e.KammerMax = kammer.Max;
    }
    schritt([] { rules::Kirchenminipassung(); });
    if (je.Rechtskreis == 0 && e.Kirchensteuersatz > 0 && (land == 3 || land == 4))
        e.Kirchensteuersatz = y > 100 ? 9 : 8;
}

// 35 - 38: table, tax class, children and the gross from the start settings.
void Lohn::ruecksetzenSteuerkarte() {
    const auto& iw = lohnstartwerte().IniWerte;
    auto& e = engine::lohneingaben();
    auto& sw = rules::steuerwerte();
    e.PauschKiStPflicht = 1;
    engine::lohnergebnisse().SteuerbruttoMonat = {};
    e.BesondereLStTabelle = 0;
    schritt([&] { VorPausch[0].setValue(true); });
    schritt([&] {
        sw.LStKlasse = platform::CInt(iw[1]);
        Steuerklasse[sw.LStKlasse].setValue(true);
    });
    schritt([&] {
        e.Kinderzahl = einzel(iw[0]);
        if (e.Kinderzahl < 4.5f) {
            Kinder[platform::CInt(e.Kinderzahl * 2.0)].setValue(true);
        } else {
            Kinder[9].setValue(true);
            MehrKind.setText(platform::str(e.Kinderzahl));
        }
    });
    BruttoEinkommen.setCaption(rules::BetragFormat(0.0));
    schritt([&] { PfgEingabe.setValue(0); });
    schritt([&] { GeldEingabe.setValue(0); });
}

// 39 - 43: zero panels, the caption, the comment and the allowance.
void Lohn::ruecksetzenAnzeigenUndTitel() {
    auto& e = engine::lohneingaben();
    lohndateiwerte().ProfilReserve6 = 1.0f;
    rules::beitragswerte().PVAufteilung = 1;
    for (platform::Panel3D* p : {&KrankBei, &RentBei, &KirchSteuer, &PflegeBei, &ArbeitslosBei, &SoliBei})
        p->setCaption(rules::BetragFormat(0.0));
    e.VLUeberweisung = {};
    e.VLArbeitgeberanteil = {};
    dateiTitelSetzen();
    schritt([&] { Kommentar.setText(QString()); });
    lohnfensterwerte().Kommentartext.clear();
    e.Jahresfreibetrag = {};
    SonstFreiBetrag.setCaption(rules::BetragGanzFormat(0.0));
    VermLeistu.setCaption(rules::BetragFormat(0.0));
    VL.setVisible(false);
    VL.setCaption(QString());
}

// 44 - 46: hint setting, labels of the net additions, care contribution.
void Lohn::ruecksetzenTexteUndPflege() {
    auto& e = engine::lohneingaben();
    schritt([&] { lohndateiwerte().Lohnvorgabe1 = platform::CInt(lohnstartwerte().IniWerte[7]); });
    e.SteuerfreiText = QStringLiteral("davon steuerfrei im Monat:");
    e.NettoAbzug1Text = QStringLiteral("Netto-Be-/Abzug 1:");
    e.NettoAbzug2Text = QStringLiteral("Netto-Be-/Abzug 2:");
    e.NettoAbzug3Text = QStringLiteral("Netto-Be-/Abzug 3:");
    e.AltKVSatz = rules::beitragswerte().KVSatz;
    schritt([&] { rules::PflegeBeitragRechnen(e.KVArt); });
}

// 47: the special table has no statutory insurance.
void Lohn::ruecksetzenSondertabelle() {
    auto& e = engine::lohneingaben();
    schritt([&] {
        e.BesondereLStTabelle = platform::CInt(lohnstartwerte().IniWerte[9]);
        VorPausch[e.BesondereLStTabelle].setValue(true);
    });
    if (e.BesondereLStTabelle == 1) {
        auto& jp = rules::jahresparameter();
        auto& je = rules::jahreseingaben();
        rules::beitragswerte().KVSatz = 0;
        je.SVPflicht = 0;
        jp.PVSatz = jp.AVSatz = jp.RVSatz = jp.KnappZuschlag = 0;
        je.KnappFaktor = 0;
        lohnfensterwerte().AltKVSatzGemerkt = e.AltKVSatz;
        e.AltKVSatz = 0;
        rules::steuerwerte().PrivatKV = 1;
    }
}

// 48 - 51: allowances, month caption, transition rules, the additional
// health rate of the start settings and the month handler.
void Lohn::ruecksetzenAbschluss() {
    auto& e = engine::lohneingaben();
    auto& b = rules::beitragswerte();
    schritt([&] { Klassenfreibetraegesetzen(); });
    ruecksetzenMonatZeigen();
    e.MiniJobRegel = -1;
    e.GleitzoneRegel = -1;
    e.SteuerfreiBetrag = {};
    e.SteuerfreiBAV = e.SteuerfreiDV = e.BAVSVFrei = e.SVFreiBetrag3 = {};
    schritt([&] {
        b.KVZusatzsatz = storage::Einstellungsdatei().dezimal(storage::ini::KVZusatzB);
        KVPLUSCmb.setText(platform::str(b.KVZusatzsatz));
    });
    schritt([&] { Monatsgeber_Change(); });
}

} // namespace netpay_window
