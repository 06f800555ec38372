// The settings the analysis settings window writes, as the start reads them:
// a stored value the window could not have stored (out of its box's range,
// no number, a list entry or check-box state it does not have) takes the
// key's default and is named to the user once; what the window can store is
// taken as it is, without a word.
#include "VerdienstFall.h"

#include "analysis/Analysewerte.h"
#include "analysis/Einstellungsbereiche.h"
#include "analysis/Rahmenfenster.h"
#include "analysis/XVKEinst.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "platform/Windows.h"
#include "storage/Einstellungsdatei.h"

#include <QDir>

#include <cmath>
#include <functional>
#include <vector>

namespace eingabetest {
namespace {

using analysis::xvkEinstellungen;

struct Pruefschluessel {
    const char* abschnitt;
    const char* name;
    std::vector<const char*> falsch;  // values the window never stores
    std::vector<const char*> richtig; // values it does store, the edges first
    double vorgabe;
    // The variable the start fills (and, where two are filled, both agree).
    std::function<double()> wert;
    const char* fenstermeldung; // the window's own message, part of the start's
};

const char* const Schaltermeldung =
    "kennt das Einstellungsfenster nur 1 (angekreuzt) und 0 (nicht angekreuzt)!";

double einer(std::int16_t a, std::int16_t b) {
    return a == b ? a : std::nan("");
}

std::vector<Pruefschluessel> schluessel() {
    const auto& x = xvkEinstellungen();
    const auto& a = analysis::ausgleichswerte();
    return {
        {"XVK",
         "BAVprozente",
         // "1.0" and "0.5" are no number (a point only between groups of
         // three digits); "10,001" is above 10 by its last digit, past the
         // few characters the key's reader keeps.
         {"abc",      "1e308",    "-1",
          "10,01",    "",         "1.0",
          "0.5",      "10,001",   "99999999999999999999",
          "1.000",    "3.800",    "120.50",
          "1.2345",   ".5",       "1..000",
          "3.800,00", "1.234,56", "12.345.678",
          "4, 5",     "4,5x",     "4,5,0",
          "+-1",      "0x5",      "1.234.5"},
         {"0", "10", "4,5", "2,123456", "0000000000010", "\"4,5\"", "+4,5", "0,5", ",5"},
         3,
         [&] { return x.StandardKapitalzins == a.KapitalZins ? x.StandardKapitalzins : std::nan(""); },
         "Bitte für den Zinssatz der Kapitalbildung einen Prozentsatz von 0 bis 10 eingeben!"},
        {"XVK",
         "BAVRenteProz",
         {"abc", "1,99", "5,51", "-3", "1e308", "0.5", "2.5", "5,500001", "2,25.0"},
         {"2", "5,5", "3,25", "2,2500001"},
         2.25,
         [&] { return x.StandardRentenzins == a.RentenZins ? x.StandardRentenzins : std::nan(""); },
         "Zinssatz muss zwischen 2% und 5,5% liegen!"},
        {"Check",
         "UniSexMann",
         {"abc", "-1", "101", "99999", "1.0", "5.0", "50,5", "100.000", "99999999999999999999", "0.5", ".5",
          "1..000", "1.2345", "12.345.678", "5 0"},
         {"0", "100", "70", "0000000000000050"},
         50,
         [&] {
             return x.UnisexMannProzent + x.UnisexFrauProzent == 100 ? x.UnisexMannProzent : std::nan("");
         },
         "Bitte für den Anteil der Männer einen Prozentsatz von 0 bis 100 eingeben!"},
        {"XVK",
         "Logomax",
         {"0", "-5", "abc", "", "1.0", "1e308", "20,5", "99999999999999999999", ".5", "1..000", "0,5",
          "12.345.678"},
         {"1", "60", "20", "000000020"},
         36,
         [&] { return x.LogoMaximum; },
         "Bitte für die Breite oder Höhe des Logos einen Wert von 1 bis 60 mm eingeben!"},
        {"XVK",
         "Logomax",
         {"61", "999", "1.000", "6000", "3.800"},
         {},
         36,
         [&] { return x.LogoMaximum; },
         "Die Darstellung des Logos könnte zu groß werden, bitte verkleinern Sie die größte Höhe/Breite!"},
        {"XVK",
         "Klein",
         {"1", "5", "9", "99", "-3", "abc"},
         {"6", "8", "7"},
         6,
         [&] { return x.Kleinschriftgrad; },
         "nur 6, 7 und 8 an!"},
        {"XVK",
         "VorgabeMin",
         {"-1", "13", "abc"},
         {"0", "12", "8"},
         4,
         [&] {
             return std::abs(a.RentMinAbschlag - a.RentMinIndex * 0.0025f) < 1e-6f
                        ? einer(x.RentMinVorgabe, a.RentMinIndex)
                        : std::nan("");
         },
         "nur die Stufen 0 (0 %) bis 12 (-3 %) an!"},
        {"XVK",
         "Hintfarbe",
         {"abc", "-1", "16777216"},
         {"0", "16777215", "255"},
         8421376,
         [&] { return x.Hintergrundfarbe; },
         "nur Farbwerte von 0 bis 16.777.215!"},
        {"XVK",
         "Hintergrund",
         {"2", "-1", "abc"},
         {"0", "1"},
         0,
         [&] { return x.HintergrundAn; },
         Schaltermeldung},
        {"XVK",
         "Vordergrund",
         {"2", "-1", "abc"},
         {"0", "1"},
         0,
         [&] { return x.VordergrundAn; },
         Schaltermeldung},
        {"XVK",
         "FarbZeigen",
         {"2", "-1", "abc"},
         {"0", "1"},
         1,
         [&] { return x.FarbZeigenAn; },
         Schaltermeldung},
        {"XVK",
         "Kleinspezial",
         {"2", "-1", "abc"},
         {"0", "1"},
         1,
         [&] { return x.KleinStandardAn; },
         Schaltermeldung},
        {"XVK", "GSGF", {"2", "-1", "abc"}, {"0", "1"}, 1, [&] { return x.GSGFTabelle; }, Schaltermeldung},
        {"XVK",
         "Ordnerspeichern",
         {"2", "-1", "abc"},
         {"0", "1"},
         0,
         [&] { return x.OrdnerSpeichernAn; },
         Schaltermeldung},
        {"XVK",
         "Logodruck",
         {"2", "-1", "abc"},
         {"0", "1"},
         1,
         [&] { return x.LogoDruckAn; },
         Schaltermeldung},
        {"XVK", "Logozeig", {"2", "-1", "abc"}, {"0", "1"}, 0, [&] { return x.LogoZeigAn; }, Schaltermeldung},
        {"XVK",
         "Ausgleich",
         {"2", "-1", "abc"},
         {"0", "1"},
         1,
         [&] { return x.AusgleichAn; },
         Schaltermeldung},
        // The module window's box for the employer's share of the gross.
        {"XVK",
         "AGanteilfix",
         {"500", "-5", "abc", "", "100,5", "1.0", "1e308", "0.5", "120.50", "1.2345", ".5", "1..000", "3.800",
          "3.800,00", "1.234,56", "12.345.678"},
         {"0", "100", "12,5", "33,3333"},
         1,
         [&] { return analysis::modulwerte().AGAnteilProzent; },
         "Bitte für den AG-Zuschuss vom Brutto einen Prozentsatz von 0 bis 100 eingeben!"},
        // The settings window's boxes for the insurers' rates; the key's
        // reader turns the first "." into the decimal comma ("1.5" is 1,5).
        {"Krankenkassenbeiträge",
         "Beitrag1",
         {"abc", "9", "-1", "6,01", "1.2.3", "1e308", "1,0000000000000000000000000000000000000001.5"},
         {"0", "6", "2,5", "1.5", "1,00000000000000000000000000000000000000015"},
         -1,
         [] {
             const QString satz =
                 analysis::einstellungstextGeprueft(storage::Einstellungsdatei(), storage::ini::Beitrag[0]);
             return satz.isEmpty() ? -1 : platform::parseNumber(satz).value_or(std::nan(""));
         },
         "Bitte für den Zusatzbeitrag einen Prozentsatz von 0 bis 6 eingeben!"},
        {"Krankenkassenbeiträge",
         "Beitrag8",
         {"abc", "6,5"},
         {"3,9"},
         -1,
         [] {
             const QString satz =
                 analysis::einstellungstextGeprueft(storage::Einstellungsdatei(), storage::ini::Beitrag[7]);
             return satz.isEmpty() ? -1 : platform::parseNumber(satz).value_or(std::nan(""));
         },
         "Bitte für den Zusatzbeitrag einen Prozentsatz von 0 bis 6 eingeben!"},
        {"Check",
         "UniSexModell",
         {"2", "-1", "abc"},
         {"0", "1"},
         0,
         [&] { return x.UnisexAn; },
         Schaltermeldung},
    };
}

class Einstellungspruefung : public VerdienstFall {
protected:
    // The program starts anew on a settings file holding the one value; the
    // user answers `meldungen` messages.
    void starten(const Pruefschluessel& k, const char* wert, int meldungen = 0) {
        einstellungen(
            QStringLiteral("[%1]\n%2=%3\n")
                .arg(QString::fromUtf8(k.abschnitt), QString::fromUtf8(k.name), QString::fromUtf8(wert)));
        beenden();
        for (int i = 0; i < meldungen; ++i)
            dialoge->answer(platform::vbOK);
        v = &laden();
    }
};

TEST_F(Einstellungspruefung, WasDasFensterNichtSpeichertGiltAlsVorgabeMitEinerMeldung) {
    for (const Pruefschluessel& k : schluessel()) {
        for (const char* wert : k.falsch) {
            SCOPED_TRACE(std::string(k.name) + "=" + wert);
            starten(k, wert, 1);
            EXPECT_EQ(k.wert(), k.vorgabe);
            const auto meldungen = dialoge->messages();
            ASSERT_EQ(meldungen.size(), 1u);
            const QString text = meldungen[0].text;
            EXPECT_TRUE(text.contains(QString::fromUtf8(k.fenstermeldung))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("„%1“").arg(QString::fromUtf8(k.name))))
                << text.toStdString();
            const QString gelesen = *wert ? QStringLiteral("„%1“").arg(QString::fromUtf8(wert))
                                          : QStringLiteral("einen leeren Wert");
            EXPECT_TRUE(text.contains(gelesen)) << text.toStdString();
            EXPECT_TRUE(text.contains(QDir::toNativeSeparators(einstellungsordner()))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("[%1]").arg(QString::fromUtf8(k.abschnitt))))
                << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("Es gilt der Vorgabewert"))) << text.toStdString();
        }
    }
}

TEST_F(Einstellungspruefung, WasDasFensterSpeichertGiltOhneMeldung) {
    for (const Pruefschluessel& k : schluessel()) {
        for (const char* wert : k.richtig) {
            SCOPED_TRACE(std::string(k.name) + "=" + wert);
            starten(k, wert);
            EXPECT_FLOAT_EQ(float(k.wert()),
                            float(QString::fromUtf8(wert).remove(u'"').replace(u',', u'.').toDouble()));
            EXPECT_TRUE(dialoge->messages().empty());
        }
    }
}

// A value of a thousand characters is checked whole and named by its first
// two hundred.
TEST_F(Einstellungspruefung, EinSehrLangerWertWirdGanzGeprueft) {
    const QString lang = QStringLiteral("1") + QString(999, u'0');
    einstellungen(QStringLiteral("[XVK]\nBAVRenteProz=%1\n").arg(lang));
    dialoge->answer(platform::vbOK);
    v = &laden();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    const QString text = dialoge->messages()[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("„") + lang.left(200) + QStringLiteral("…“")))
        << text.toStdString();
    EXPECT_FLOAT_EQ(xvkEinstellungen().StandardRentenzins, 2.25f);
}

// The box's own title and icon come with its message.
TEST_F(Einstellungspruefung, ZuGrossesLogoWarntWieDasFenster) {
    einstellungen(QStringLiteral("[XVK]\nLogomax=999\nLogodruck=1\n"));
    dialoge->answer(platform::vbOK);
    v = &laden();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].title, QStringLiteral("Achtung!"));
    EXPECT_EQ(dialoge->messages()[0].icon, platform::vbCritical);
    EXPECT_EQ(xvkEinstellungen().LogoMaximum, 36);
}

// Every wrong value is named once at the start; reading the file again in
// the same run says nothing more.
TEST_F(Einstellungspruefung, JederFalscheWertEinmal) {
    einstellungen(QStringLiteral("[XVK]\nKlein=99\nBAVprozente=abc\nLogomax=-5\n[Check]\nUniSexMann=abc\n"
                                 "UniSexModell=1\n"));
    for (int i = 0; i < 4; ++i)
        dialoge->answer(platform::vbOK);
    v = &laden();
    ASSERT_EQ(dialoge->messages().size(), 4u);
    const auto& x = xvkEinstellungen();
    EXPECT_EQ(x.Kleinschriftgrad, 6);
    EXPECT_FLOAT_EQ(x.StandardKapitalzins, 3);
    EXPECT_EQ(x.LogoMaximum, 36);
    EXPECT_EQ(x.UnisexMannProzent, 50);
    EXPECT_EQ(x.UnisexFrauProzent, 50);
    EXPECT_EQ(x.UnisexAn, 1);

    platform::windows().unloadAll();
    platform::windows().flushUnloaded();
    v = &laden();
    EXPECT_EQ(dialoge->messages().size(), 4u);
    EXPECT_EQ(xvkEinstellungen().Kleinschriftgrad, 6);
}

// The settings window opens on the defaults the start took, so that
// "&Schließen" stores values it accepts.
TEST_F(Einstellungspruefung, EinstellungsfensterZeigtDieVorgaben) {
    einstellungen(QStringLiteral("[XVK]\nKlein=99\nBAVRenteProz=9\nLogomax=999\n"));
    for (int i = 0; i < 3; ++i)
        dialoge->answer(platform::vbOK);
    v = &laden();
    analysis::rahmenanbindung().Ansicht = [] {
        const auto& pw = analysis::programmwerte();
        const auto& x = xvkEinstellungen();
        return analysis::Fensteransicht{pw.Fenstergross, pw.Zoomstufe, x.VordergrundAn, x.HintergrundAn};
    };
    bool geoeffnet = false;
    platform::setModalHook([&](platform::Form& f) {
        auto* w = dynamic_cast<analysis::XVKEinst*>(&f);
        ASSERT_NE(w, nullptr);
        geoeffnet = true;
        EXPECT_EQ(w->kleingross.text(), QStringLiteral("6"));
        EXPECT_EQ(w->BAVRenProz.text(), QStringLiteral("2,25 %"));
        EXPECT_EQ(w->LogomaxTxt.text(), QStringLiteral("36"));
        w->Command1[0].click();
    });
    analysis::XVKEinstZeigen(*v, 1);
    platform::setModalHook(nullptr);
    EXPECT_TRUE(geoeffnet);
    EXPECT_FALSE(platform::windows().isLoaded<analysis::XVKEinst>());
    EXPECT_EQ(dialoge->messages().size(), 3u);
    const QString datei = einstellungsdatei();
    EXPECT_TRUE(datei.contains(QStringLiteral("Klein=6"))) << datei.toStdString();
    EXPECT_TRUE(datei.contains(QStringLiteral("BAVRenteProz=2,25"))) << datei.toStdString();
    EXPECT_TRUE(datei.contains(QStringLiteral("Logomax=36"))) << datei.toStdString();
}

} // namespace
} // namespace eingabetest
