// Every program-wide struct of the program goes back to its defaults before
// each test. One test leaves all of them changed; another, run after it in the
// same program (in a shuffled run only sometimes), must find them clean.
#include "LohnLoadFall.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include "engine/EinmalAnzeigen.h"
#include "engine/Lohnwerte.h"
#include "engine/Sozialversicherung.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohndatei.h"
#include "netpay_window/Lohnstart.h"
#include "netpay_window/Vergleichsergebnisse.h"
#include "platform/Printer.h"
#include "platform/Programmzustand.h"
#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Jahrestabellen.h"
#include "rules/Kirchensteuer.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"
#include "storage/Einstellungsdatei.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// One field of each struct, changed and checked against its default.
struct Zustand {
    const char* name;
    std::function<void()> aendern;
    std::function<bool()> frisch;
};

int obenGerufen = 0; // calls of the topmost setter a test registers

// A write of the settings file that fails; the number of messages it shows
// (the first failure is told, later ones are not until a write succeeds).
std::size_t meldungenBeimSchreibfehler() {
    xvktest::ScriptedDialogs dialoge;
    dialoge.allowUnqueued();
    const storage::Schluessel s{"Probe", "Wert", "", 10};
    storage::Einstellungsdatei(QStringLiteral("/proc/kein/ordner/bruvanta.ini"))
        .schreibenText(s, QStringLiteral("1"));
    return dialoge.messages().size();
}

const std::vector<Zustand>& zustaende() {
    static const std::vector<Zustand> z = {
        {"rules::grundwerte", [] { rules::grundwerte().Rechenjahr = 99; },
         [] { return rules::grundwerte().Rechenjahr == 126; }},
        {"rules::jahrestabellen", [] { rules::jahrestabellen().RVSatzTabelle(5) = 18.7f; },
         [] { return rules::jahrestabellen().RVSatzTabelle(5) == 0; }},
        {"rules::jahreseingaben", [] { rules::jahreseingaben().Rechtskreis = 1; },
         [] { return rules::jahreseingaben().Rechtskreis == 0; }},
        {"rules::jahresparameter", [] { rules::jahresparameter().GrundfreibetragWert = 12096; },
         [] { return rules::jahresparameter().GrundfreibetragWert == 0; }},
        {"rules::folgezeitraum", [] { rules::folgezeitraum().FolgeKVSatz = QStringLiteral("14,6"); },
         [] { return rules::folgezeitraum().FolgeKVSatz.isEmpty(); }},
        {"rules::beitragswerte", [] { rules::beitragswerte().KVSatz = 14.6f; },
         [] { return rules::beitragswerte().KVSatz == 0; }},
        {"rules::steuerwerte", [] { rules::steuerwerte().LStKlasse = 5; },
         [] { return rules::steuerwerte().LStKlasse == 1; }},
        {"rules::steuerpauschalen", [] { rules::steuerpauschalen().WKPauschbetrag = 1230; },
         [] { return rules::steuerpauschalen().WKPauschbetrag == 0; }},
        {"rules::hilfswerte", [] { rules::hilfswerte().LohnImVordergrund = -1; },
         [] { return rules::hilfswerte().LohnImVordergrund == 0; }},
        {"rules::lohnObenSetzer", [] { rules::LohnObenSetzerRegistrieren([](bool) { ++obenGerufen; }); },
         [] {
             const int vorher = obenGerufen;
             rules::LohnNichtOben();
             return obenGerufen == vorher;
         }},
        {"engine::lohneingaben", [] { engine::lohneingaben().Serienlauf = 1; },
         [] { return engine::lohneingaben().Serienlauf == 0; }},
        {"engine::lohnergebnisse", [] { engine::lohnergebnisse().Massstabsteuer = 4711; },
         [] { return engine::lohnergebnisse().Massstabsteuer == 0; }},
        {"engine::svAnzeige", [] { engine::svAnzeige().GleittextSichtbar = true; },
         [] { return !engine::svAnzeige().GleittextSichtbar; }},
        {"engine::einmalPanels", [] { engine::einmalPanels().Sichtbar[2] = true; },
         [] { return !engine::einmalPanels().Sichtbar[2]; }},
        {"netpay_window::lohnfensterwerte", [] { netpay_window::lohnfensterwerte().Startfertig = 1; },
         [] { return netpay_window::lohnfensterwerte().Startfertig == 0; }},
        {"netpay_window::lohnstartwerte",
         [] { netpay_window::lohnstartwerte().Titelzusatz = QStringLiteral("TQ"); },
         [] { return netpay_window::lohnstartwerte().Titelzusatz.isEmpty(); }},
        {"netpay_window::lohnanbindung", [] { netpay_window::lohnanbindung().ProgrammBeenden = [] {}; },
         [] { return !netpay_window::lohnanbindung().ProgrammBeenden; }},
        {"netpay_window::lohndateiwerte", [] { netpay_window::lohndateiwerte().SpeichernAbgebrochen = 1; },
         [] { return netpay_window::lohndateiwerte().SpeichernAbgebrochen == 0; }},
        {"storage::schreibfehlerstand", [] { meldungenBeimSchreibfehler(); },
         [] { return meldungenBeimSchreibfehler() == 1; }},
        {"netpay_window::vergleichswerte", [] { netpay_window::vergleichswerte().Vergleichsbetrag = 100; },
         [] { return netpay_window::vergleichswerte().Vergleichsbetrag == 0; }},
        {"platform::druckerliste",
         [] { platform::setInstalledPrinters([] { return QStringList{QStringLiteral("Testdrucker")}; }); },
         [] {
             // Asks for no system printers: only whether a stand-in list is left.
             const platform::PrinterList liste = platform::setInstalledPrinters(nullptr);
             return !liste;
         }},
    };
    return z;
}

void allesAendern() {
    for (const Zustand& z : zustaende())
        z.aendern();
}

void allesFrischPruefen() {
    for (const Zustand& z : zustaende())
        EXPECT_TRUE(z.frisch()) << z.name;
}

// Every struct registered from the start, and changed.
TEST(ProgrammzustandGesamt, A_JederZustandGeaendert) {
    allesAendern();
    const QStringList namen = platform::registrierteZustaende();
    // None registers itself only on first use, where a reset before an
    // earlier test would have missed it.
    EXPECT_EQ(namen, xvktest::zustaendeBeimStart());
    for (const Zustand& z : zustaende()) {
        EXPECT_EQ(namen.count(QString::fromLatin1(z.name)), 1) << z.name;
        EXPECT_FALSE(z.frisch()) << z.name;
    }
    // Nothing is registered that this test does not know.
    EXPECT_EQ(namen.size(), qsizetype(zustaende().size())) << namen.join(QLatin1Char(' ')).toStdString();
}

// After the one above, when the whole program runs in that order.
TEST(ProgrammzustandGesamt, B_StartetFrisch) {
    allesFrischPruefen();
}

// What runs before every test resets all of it.
TEST(ProgrammzustandGesamt, VorJedemTestAllesFrisch) {
    allesAendern();
    xvktest::FrischerZustand().OnTestStart(*::testing::UnitTest::GetInstance()->current_test_info());
    allesFrischPruefen();
}

} // namespace

namespace lohntest {
namespace {

// The load of the net-pay window needs the hidden load of Op; a test (or a
// program) that did not register it hears so, by name.
TEST_F(LohnLaden, LoadWithoutOpRegistrationIsReportedByName) {
    std::vector<std::string> gemeldet;
    auto vorher = platform::setFehlendeAnbindungMelder([&](const char* n) { gemeldet.emplace_back(n); });
    netpay_window::lohnanbindung().OpVerstecktLaden = nullptr;
    laden();
    platform::setFehlendeAnbindungMelder(vorher);
    // Once for every hidden load of Op the window's load asks for.
    ASSERT_FALSE(gemeldet.empty());
    for (const std::string& n : gemeldet)
        EXPECT_EQ(n, "Lohnanbindung.OpVerstecktLaden");
    EXPECT_EQ(opLadungen, 0);
}

} // namespace
} // namespace lohntest
