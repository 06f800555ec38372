// The new-file reset of the net-pay window: the state it leaves, and how the
// start settings of the settings file steer it.
#include "LohnInputsFall.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohndatei.h"
#include "netpay_window/Lohnstart.h"
#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"
#include "support/ScriptedDialogs.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using netpay_window::lohndateiwerte;
using netpay_window::lohnstartwerte;

// Fixture for WerteZuruecksetzen: it fills the start settings in memory, so a test changes single
// entries and then runs the reset. The settings are program-wide, which is why SetUp writes them
// anew before each test.
class LohnReset : public lohntest::LohnImOrdner {
protected:
    void SetUp() override {
        LohnImOrdner::SetUp();
        // A fatal assertion in the base SetUp only leaves that function. Without this check the
        // rest would run on a fixture that is not ready.
        if (HasFatalFailure()) return;
        auto& iw = lohnstartwerte().IniWerte;
        // "Kinderfreibeträge", "Steuerklasse", "Kirchensteuerpflicht", "Neuland", "Land", ... "SV-Automatik",
        // "Sonder", "Knappschaft"
        iw[0] = QStringLiteral("1");
        // Class 3 lies away from the 5 that fallEingeben selects, so the reset has to bring it in
        // from here.
        iw[1] = QStringLiteral("3");
        iw[2] = QStringLiteral("1");
        iw[3] = QStringLiteral("0");
        // Together with "0" in entry 3 this means Bayern, which explains the 8 % church tax, the 7
        // % flat rate and the missing chamber levy in the first test.
        iw[4] = QStringLiteral("1");
        iw[7] = QStringLiteral("1");
        iw[8] = QStringLiteral("0");
        iw[9] = QStringLiteral("0");
        iw[10] = QStringLiteral("0");
        // These defaults reach the inputs only for regions with a chamber levy; elsewhere the
        // reset has to leave 0 there.
        rules::folgezeitraum().KammerProzentVorgabe = 0.15f;
        rules::folgezeitraum().KammerAbVorgabe = 100;
        rules::folgezeitraum().KammerMaxVorgabe = 500;
    }
    // Writes the bytes unchanged, so the caller supplies the CR LF line ends and the encoding. It
    // must run before the reset that is to read the file.
    void iniSchreiben(const QByteArray& text) {
        QFile f(rules::grundwerte().IniDatei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // A case that differs from a new file in many places.
    void fallEingeben() {
        // The values differ from those the new-file test expects, for example class 5 against 3 or
        // ID 77 against 1. A field the reset forgets therefore keeps a visible trace.
        auto& e = engine::lohneingaben();
        lohn->GeldEingabe.setValue(4321);
        lohn->Steuerklasse[5].setValue(true);
        e.BAVWeg = 3;
        e.DirektVersBetrag = platform::CCur(100);
        e.Einmalzahlung = platform::CCur(500);
        e.SVFreiModus = 2;
        // The last of the three amounts, 30 at index 2, is the one the new-file test looks at.
        e.NettoBeAbzuege = {platform::CCur(10), platform::CCur(20), platform::CCur(30)};
        rules::steuerwerte().FaktorKlasse4 = 0.9;
        rules::steuerwerte().PrivatKV = 1;
        lohndateiwerte().Kopfzeile1 = QStringLiteral("Kopf");
        lohndateiwerte().ProfilBetraegeA[1] = platform::CCur(12.5);
        lohndateiwerte().Druckzeilen[7] = QStringLiteral("Zeile");
        lohnstartwerte().Dateiname = QStringLiteral("alt.ein");
        lohn->Kommentar.setText(QStringLiteral("Kommentar"));
        lohn->ID.setText(QStringLiteral("77"));
    }
};

TEST_F(LohnReset, LeavesTheStateOfANewFile) {
    fallEingeben();
    lohn->WerteZuruecksetzen();

    const QDate heute = QDate::currentDate();
    // The year is held at 126, so a clock beyond 2026 still expects the calculation year 2026.
    const int jahr = std::min(heute.year() - 1900, 126);
    const auto& e = engine::lohneingaben();
    const auto& g = rules::grundwerte();
    const auto& sw = rules::steuerwerte();
    const auto& je = rules::jahreseingaben();
    const auto& b = rules::beitragswerte();
    const auto& st = lohnstartwerte();
    const auto& dw = lohndateiwerte();

    // One value to compare: ist is what the reset left, soll what a new file must have, and name
    // identifies the entry in a failure message.
    struct Wert {
        const char* name;
        double ist;
        double soll;
    };
    const Wert werte[] = {
        {"Rechenjahr", double(g.Rechenjahr), double(jahr)},
        {"Rechenmonat (clock, step 29 after step 11)", double(g.Rechenmonat), double(heute.month())},
        {"Bruttowert", e.Bruttowert, 0},
        {"FaktorKlasse4", sw.FaktorKlasse4, 1},
        {"PrivatKV", double(sw.PrivatKV), 0},
        {"SVFreiModus", double(e.SVFreiModus), 0},
        {"Einmalzahlung", e.Einmalzahlung.toDouble(), 0},
        {"BAVWeg", double(e.BAVWeg), 0},
        {"DirektVersBetrag", e.DirektVersBetrag.toDouble(), 0},
        {"NettoBeAbzuege(2)", e.NettoBeAbzuege[2].toDouble(), 0},
        {"DVBegrenzt", double(e.DVBegrenzt), 1},
        {"DV363", double(je.DV363), 1},
        {"BAVNurSteuerfrei", double(e.BAVNurSteuerfrei), 1},
        {"ZusageNach2004", double(e.ZusageNach2004), 1},
        {"DVZahlart", double(e.DVZahlart), 1},
        {"AGUebernahmeAus", double(e.PauschsteuerAN), 1},
        {"PauschKiStPflicht", double(e.PauschKiStPflicht), 1},
        {"PVAufteilung", double(b.PVAufteilung), 1},
        {"MiniJobRegel", double(e.MiniJobRegel), -1},
        {"GleitzoneRegel", double(e.GleitzoneRegel), -1},
        {"SVPflicht", double(je.SVPflicht), 1},
        {"LStKlasse (start setting)", double(sw.LStKlasse), 3},
        {"Kinderzahl (start setting)", e.Kinderzahl, 1},
        {"Kirchensteuersatz (Bayern)", e.Kirchensteuersatz, 8},
        {"PauschKiStSatz (Bayern)", e.PauschKiStSatz, 7},
        {"KammerProzent (Bayern)", e.KammerProzent, 0},
        {"Profilformat", double(st.Profilformat), 5},
        {"Profilmarke", double(st.Profilmarke), 1},
        {"Druckvariante", double(dw.Druckvariante), 1},
        {"ProfilReserve6", dw.ProfilReserve6, 1},
        {"ProfilReserve27", double(dw.ProfilReserve27), 2},
        {"ProfilBetraegeA(1)", dw.ProfilBetraegeA[1].toDouble(), 0},
        {"Lohnvorgabe1", double(dw.Lohnvorgabe1), 1},
        {"KVZusatzsatz (no key: 0)", b.KVZusatzsatz, 0},
    };
    // The exact comparison also suits the float fields, because the expected numbers are whole and
    // float holds them without rounding. A value such as 0.15 would need a float comparison.
    for (const auto& w : werte)
        EXPECT_DOUBLE_EQ(w.ist, w.soll) << w.name;

    EXPECT_EQ(st.Dateiname, QStringLiteral("Neue Datei"));
    EXPECT_TRUE(lohn->caption().endsWith(QStringLiteral(" [Neue Datei]"))) << lohn->caption().toStdString();
    EXPECT_TRUE(lohn->caption().startsWith(QStringLiteral("TQ  Bruvanta %1").arg(jahr + 1900)));
    EXPECT_TRUE(dw.Kopfzeile1.isEmpty());
    EXPECT_TRUE(dw.Druckzeilen[7].isEmpty());
    EXPECT_EQ(lohn->Faktorverf.text(), QStringLiteral("1,000"));
    EXPECT_EQ(lohn->ID.text(), QStringLiteral("1"));
    EXPECT_TRUE(lohn->Kommentar.text().isEmpty());
    EXPECT_TRUE(lohn->Steuerklasse[3].value());
    // The allowance options advance in halves, so the start setting 1 selects index 2.
    EXPECT_TRUE(lohn->Kinder[2].value());
    EXPECT_TRUE(lohn->VorPausch[0].value());
    EXPECT_TRUE(lohn->Option3D1[jahr - 92].value());
    EXPECT_EQ(lohn->GeldEingabe.value(), 0);
    EXPECT_EQ(lohn->Monat.caption(), QStringLiteral("%1-%2").arg(heute.month()).arg(jahr + 1900));
    EXPECT_FALSE(lohn->VL.visible());
    EXPECT_TRUE(lohn->mnualterver.isEnabled());
    EXPECT_TRUE(lohn->mnugenion.isEnabled());
    // From 2011 the health rate is fixed and its scroll bar locked.
    if (jahr > 110) {
        // The scroll bar counts tenths of a percent, which makes 146 the position for 14.6.
        EXPECT_FLOAT_EQ(b.KVSatz, 14.6f);
        EXPECT_EQ(lohn->HBildlauf1.value(), 146);
        EXPECT_FALSE(lohn->HBildlauf1.enabled());
    }
}

// Region, church tax and the chamber levy follow the start settings.
TEST_F(LohnReset, RegionAndChurchTaxFromTheStartSettings) {
    const int jahr = std::min(QDate::currentDate().year() - 1900, 126);
    // The flat rate for western Berlin falls in steps: 7 % up to 2004, 6.5 % up to 2010, 6 % up to
    // 2017 and 5.5 % from 2018. A clock in 2025 gives 125 and so 5.5.
    const float pauschBerlinWest = jahr <= 104 ? 7.0f : (jahr <= 110 ? 6.5f : (jahr <= 117 ? 6.0f : 5.5f));
    // The same land number means another region once neuland is "1": "3" is Bremen with the levy
    // in the west, but carries none in the east. The field kammer tells whether the levy defaults
    // are expected.
    struct Fall {
        const char* neuland;
        const char* land;
        const char* kirche;
        float kirchensteuer;
        float pauschKiSt;
        bool kammer;
    };
    const Fall faelle[] = {
        {"0", "1", "1", 8, 7, false},                // Bayern
        {"0", "3", "1", 9, 7, true},                 // Bremen: 9 % from 2001, chamber levy
        {"0", "9", "1", 9, 7, true},                 // Saarland
        {"0", "2", "1", 9, 5, false},                // second western Land: 9 %, 5 % flat
        {"0", "4", "1", 9, 4.5f, false},             // fourth: 9 % from 2001, 4.5 % flat
        {"0", "0", "1", 8, pauschBerlinWest, false}, // western Berlin follows the year
        {"0", "3", "0", 0, 7, true},                 // no church member stays at 0
        {"1", "3", "1", 9, 5, false},                // east: 9 %, 5 %, no chamber levy
    };
    // The cases share one window, so their order tests something too. Saarland leaves a levy of
    // 0.15, and the reset for Land 2 right after it has to take it back to 0.
    for (const auto& f : faelle) {
        auto& iw = lohnstartwerte().IniWerte;
        iw[3] = QString::fromUtf8(f.neuland);
        iw[4] = QString::fromUtf8(f.land);
        iw[2] = QString::fromUtf8(f.kirche);
        lohn->WerteZuruecksetzen();
        const auto& e = engine::lohneingaben();
        const std::string was =
            std::string("Neuland ") + f.neuland + " Land " + f.land + " Kirche " + f.kirche;
        EXPECT_FLOAT_EQ(e.Kirchensteuersatz, f.kirchensteuer) << was;
        EXPECT_FLOAT_EQ(e.PauschKiStSatz, f.pauschKiSt) << was;
        EXPECT_FLOAT_EQ(e.KammerProzent, f.kammer ? 0.15f : 0.f) << was;
        EXPECT_FLOAT_EQ(e.KammerMax, f.kammer ? 500.f : 0.f) << was;
        // The region for health insurance must follow the general one, also after the switch from
        // west to east in the last case.
        EXPECT_EQ(rules::jahreseingaben().RechtskreisKV, rules::jahreseingaben().Rechtskreis) << was;
    }
}

TEST_F(LohnReset, ChildAllowancesAboveFourGoToTheLastOption) {
    // Up to 4 the option index is twice the number, so "2,5" gives 5 and "4" gives 8. Anything
    // higher selects index 9, and the number itself goes into the MehrKind field; a null mehrKind
    // leaves that field unchecked.
    struct Fall {
        const char* wert;
        int option;
        const char* mehrKind;
    };
    const Fall faelle[] = {
        {"0", 0, nullptr}, {"2,5", 5, nullptr}, {"4", 8, nullptr}, {"4,5", 9, "4,5"}, {"6", 9, "6"}};
    for (const auto& f : faelle) {
        lohnstartwerte().IniWerte[0] = QString::fromUtf8(f.wert);
        lohn->WerteZuruecksetzen();
        EXPECT_TRUE(lohn->Kinder[f.option].value()) << f.wert;
        if (f.mehrKind) {
            EXPECT_EQ(lohn->MehrKind.text(), QString::fromUtf8(f.mehrKind)) << f.wert;
        }
    }
}

TEST_F(LohnReset, SpecialTableSwitchesTheSocialInsuranceOff) {
    // Entry 9 chooses the special wage-tax table. The reset then treats the person as privately
    // insured and sets the contribution rates to 0, in place of the 14.6 health rate that a normal
    // reset gives from 2011 on.
    lohnstartwerte().IniWerte[9] = QStringLiteral("1");
    lohn->WerteZuruecksetzen();
    const auto& jp = rules::jahresparameter();
    EXPECT_EQ(rules::jahreseingaben().SVPflicht, 0);
    EXPECT_EQ(rules::steuerwerte().PrivatKV, 1);
    EXPECT_FLOAT_EQ(rules::beitragswerte().KVSatz, 0.f);
    EXPECT_FLOAT_EQ(jp.RVSatz, 0.f);
    EXPECT_FLOAT_EQ(jp.AVSatz, 0.f);
    EXPECT_FLOAT_EQ(jp.PVSatz, 0.f);
    EXPECT_FLOAT_EQ(engine::lohneingaben().AltKVSatz, 0.f);
    // The general table selects index 0 here, as the new-file test shows; the special table moves
    // the choice to index 1.
    EXPECT_TRUE(lohn->VorPausch[1].value());
    EXPECT_EQ(engine::lohneingaben().BesondereLStTabelle, 1);
}

// A start setting that does not convert leaves its target as it was.
TEST_F(LohnReset, UnreadableStartSettingsArePassedOver) {
    // The 4 differs from the "3" of SetUp, so finding it after the reset proves that the target
    // was left alone and not filled from a setting.
    rules::steuerwerte().LStKlasse = 4;
    lohnstartwerte().IniWerte[1] = QString();
    lohnstartwerte().IniWerte[9] = QString(); // counts as the general table
    lohn->WerteZuruecksetzen();
    EXPECT_EQ(rules::steuerwerte().LStKlasse, 4);
    EXPECT_EQ(rules::jahreseingaben().SVPflicht, 1);
    // The title is still set, so the unreadable entries did not stop the reset.
    EXPECT_EQ(lohnstartwerte().Dateiname, QStringLiteral("Neue Datei"));
}

// The additional health rate of the settings file comes last and wins over
// the 0 of the earlier step.
TEST_F(LohnReset, AdditionalRateFromTheSettingsFile) {
    // The rate is written with a decimal comma and must be read as 1.7. The file has to exist
    // before the reset, which reads the key as it runs.
    iniSchreiben("[Starteinstellungen]\r\nKVZusatzB=1,7\r\n");
    lohn->WerteZuruecksetzen();
    EXPECT_FLOAT_EQ(rules::beitragswerte().KVZusatzsatz, 1.7f);
    // The field shows the rate with the comma, matching the number the calculation uses.
    EXPECT_EQ(lohn->KVPLUSCmb.text(), QStringLiteral("1,7"));
}

} // namespace
