// The end of the program from the input window: the quit question of the
// close box and of "&Beenden", the windows unloaded with it (by name, in
// order, never created for that), and the topmost setting on activation.
#include "VerdienstFall.h"

#include "analysis/Analysewerte.h"
#include "analysis/Calculator.h"
#include "analysis/Hintergrund.h"
#include "platform/Dialoge.h"
#include "platform/Programmzustand.h"
#include "platform/Windows.h"

#include <QStringList>

namespace eingabetest {

// Stand-in for a window of a higher folder, known to the input window only
// by its name.
QStringList& entladen() {
    // The list is made on the first call and then shared by the whole test program, so it outlives
    // a single test. SetUp of the fixture below has to empty it.
    static QStringList namen;
    return namen;
}

// Q_OBJECT in a .cpp file needs the moc include at the end of this file; without it the class has
// no meta-object to link with.
class cafe : public platform::Form {
    Q_OBJECT
public:
    cafe() {
        // The handler notes the name and leaves its cancel argument untouched, so this window does
        // not hold up the end of the program.
        onUnload = [](int&) { entladen() << QStringLiteral("cafe"); };
    }
};

// Notes the unload of a frame window of this folder before its own handler.
void unloadMerken(platform::Form& fenster, const QString& name) {
    // The window's own handler is copied before the next line overwrites it. Calling
    // fenster.onUnload from inside the new handler would make it call itself without end.
    auto eigenes = fenster.onUnload;
    fenster.onUnload = [eigenes, name](int& cancel) {
        entladen() << name;
        if (eigenes) eigenes(cancel);
    };
}

namespace {

using platform::vbNo;
using platform::vbYes;

class VerdienstBeenden : public VerdienstGeladen {
protected:
    void SetUp() override {
        VerdienstGeladen::SetUp();
        // Emptied after the base set-up, so a test starts with an empty list whatever ran before
        // it.
        entladen().clear();
    }
};

TEST_F(VerdienstBeenden, CloseBoxAnsweredNoChangesNothing) {
    // Opened so that a second window exists whose survival can be checked after the "no".
    platform::form<analysis::Calculator>();
    // The answer has to be queued before the unload, because the question comes up while unload is
    // still running.
    dialoge->answer(vbNo);
    EXPECT_FALSE(v->unload(platform::UnloadFormControlMenu));
    ASSERT_EQ(dialoge->messages().size(), 1u);
    const auto m = dialoge->messages()[0];
    EXPECT_EQ(m.text, QStringLiteral("Möchten Sie das Programm beenden?"));
    EXPECT_EQ(m.title, QStringLiteral("Achtung!"));
    EXPECT_EQ(m.buttonSet, platform::vbYesNo);
    EXPECT_EQ(m.icon, platform::vbQuestion);
    EXPECT_EQ(m.defaultButton, platform::vbDefaultButton2);
    EXPECT_TRUE(platform::windows().isLoaded<analysis::Verdienst>());
    EXPECT_TRUE(platform::windows().isLoaded<analysis::Calculator>());
    EXPECT_EQ(programmEnden, 0);
}

TEST_F(VerdienstBeenden, CloseBoxAnsweredYesUnloadsTheOthersAndEndsOnce) {
    // The calculator is opened before cafe but expected after it in the list, so a plain unloading
    // in the order of opening would not pass.
    unloadMerken(platform::form<analysis::Calculator>(), QStringLiteral("Calculator"));
    platform::form<cafe>();
    unloadMerken(platform::form<analysis::Hintergrund>(), QStringLiteral("Hintergrund"));
    dialoge->answer(vbYes);
    EXPECT_TRUE(v->unload(platform::UnloadFormControlMenu));
    // One message in total: unloading the other windows along with this one must not bring the
    // question up again.
    EXPECT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(entladen(), (QStringList{QStringLiteral("Hintergrund"), QStringLiteral("cafe"),
                                       QStringLiteral("Calculator")}));
    EXPECT_TRUE(platform::windows().forms().empty());
    EXPECT_EQ(programmEnden, 1);
}

// The button is answered with no and the menu item with yes, so both ways run in one test. Two
// messages at the end mean one question for each of them.
TEST_F(VerdienstBeenden, ExitItemAndButtonAskOnceAndCreateNoWindow) {
    dialoge->answer(vbNo);
    v->Command1[0].click();
    EXPECT_TRUE(platform::windows().isLoaded<analysis::Verdienst>());
    dialoge->answer(vbYes);
    v->mnuende.trigger();
    EXPECT_EQ(dialoge->messages().size(), 2u);
    // No unloadMerken is used here, so cafe alone could write to the list. Empty means it was not
    // created just to be unloaded.
    EXPECT_TRUE(entladen().isEmpty());
    EXPECT_TRUE(platform::windows().forms().empty());
    EXPECT_EQ(programmEnden, 1);
}

TEST_F(VerdienstBeenden, UnloadByCodeAsksNothing) {
    // The reason passed to unload decides about the question: from code there is none, but the end
    // of the program is still counted.
    EXPECT_TRUE(v->unload(platform::UnloadFromCode));
    EXPECT_TRUE(dialoge->messages().empty());
    EXPECT_EQ(programmEnden, 1);
}

TEST_F(VerdienstBeenden, TopmostOnlyWhenASettingAsksForIt) {
    v->Form_Activate();
    EXPECT_FALSE(v->topmost());
    // Set while the window is open: Form_Activate reads the setting afresh, so no restart is
    // needed for it to take effect.
    analysis::xvkEinstellungen().VordergrundAn = 1;
    v->Form_Activate();
    EXPECT_TRUE(v->topmost());
}

TEST_F(VerdienstBeenden, BareWindowAreaClearsTheStatusLine) {
    v->lblStatus.setCaption(QStringLiteral("Hinweis"));
    v->Label6.setForeColor(platform::ColorBlue);
    v->Form_MouseMove();
    EXPECT_EQ(v->lblStatus.caption(), QString());
    EXPECT_EQ(v->Label6.foreColor(), platform::SysButtonText);
}

// Every struct of the analysis is registered and goes back to its defaults.
TEST(AnalyseZustand, EveryStructIsResetBeforeEachTest) {
    // Each value set here differs from the default checked below, so a struct left out of the
    // reset shows up.
    analysis::falleingaben().FallStKlasse = 3;
    analysis::programmwerte().Uebergabedatei = QStringLiteral("x.xml");
    analysis::xvkEinstellungen().HintergrundAn = 1;
    analysis::modulwerte().VWLModulAktiv = 1;
    analysis::ausgleichswerte().RenteSchaetzen = 1;
    analysis::uebergabe().XMLName = QStringLiteral("N");
    analysis::startumgebung().Heute = [] { return QDate(2020, 1, 1); };
    // The argument is the prefix that the registered names checked below begin with.
    platform::programmzustandZuruecksetzen("analysis::");
    EXPECT_EQ(analysis::falleingaben().FallStKlasse, 0);
    EXPECT_TRUE(analysis::programmwerte().Uebergabedatei.isEmpty());
    EXPECT_EQ(analysis::xvkEinstellungen().HintergrundAn, 0);
    EXPECT_EQ(analysis::modulwerte().VWLModulAktiv, 0);
    EXPECT_EQ(analysis::ausgleichswerte().RenteSchaetzen, 0);
    EXPECT_TRUE(analysis::uebergabe().XMLName.isEmpty());
    // Heute holds a function; after the reset it is empty and therefore converts to false.
    EXPECT_FALSE(analysis::startumgebung().Heute);
    const QStringList namen = platform::registrierteZustaende();
    for (const char* n : {"analysis::falleingaben", "analysis::programmwerte", "analysis::xvkEinstellungen",
                          "analysis::modulwerte", "analysis::ausgleichswerte", "analysis::uebergabe",
                          "analysis::startumgebung"})
        EXPECT_EQ(namen.count(QString::fromLatin1(n)), 1) << n;
}

} // namespace
} // namespace eingabetest

#include "VerdienstBeendenTest.moc"
