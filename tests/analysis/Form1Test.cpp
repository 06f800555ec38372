// The health-insurer list: what a real settings file gives it, what a double
// click on a row takes over into the input window, and how it looks.
#include "RahmenFall.h"
#include "platform/UserInput.h"

#include "analysis/Form1.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <optional>

using analysis::Form1;
using namespace xvktest;

namespace {

// What the input window received from the list.
struct Uebernahme {
    float satz;
    QString name;
};

class Form1Fall : public RahmenFall {
protected:
    void SetUp() override {
        RahmenFall::SetUp();
        eingabe.setCaption(QStringLiteral("Eingabe"));
    }

    // The settings file as the settings window and a user's editor leave it:
    // Windows-1252, CR LF, a rate written with a point and one with a comma.
    void einstellungenSchreiben(const QString& text) {
        QFile f(rules::grundwerte().IniDatei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(platform::encodeWindows1252(text));
    }

    // Opens the list, double-clicks the label, returns what was taken over.
    // The first click alone takes nothing and leaves the list open, so the
    // second one cannot reach the window below.
    std::optional<Uebernahme> klicken(std::function<platform::Label&(Form1&)> label) {
        std::optional<Uebernahme> erhalten;
        naechstesFenster<Form1>([&](Form1& f) {
            QWidget* w = label(f).widget();
            mouseClick(w);
            EXPECT_TRUE(platform::windows().isLoaded<Form1>());
            EXPECT_FALSE(erhalten);
            mouseDoubleClick(w);
        });
        analysis::Form1Zeigen(eingabe, [&](float satz, const QString& name) {
            EXPECT_FALSE(erhalten) << "zweimal übernommen";
            erhalten = Uebernahme{satz, name};
        });
        EXPECT_FALSE(platform::windows().isLoaded<Form1>());
        return erhalten;
    }

    platform::Form eingabe;
};

const QString Kassendatei = QStringLiteral("[Krankenkassenbeiträge]\r\n"
                                           "Kasse1=Erste Ersatzkasse\r\n"
                                           "Beitrag1=1.3\r\n"
                                           "Kasse2=\"Betriebskrankenkasse Nord\"\r\n"
                                           "Beitrag2=1,7\r\n"
                                           "Kasse3=Ortskrankenkasse Süd\r\n"
                                           "Beitrag3=\r\n"
                                           "Kasse4=Zu teure Kasse\r\n"
                                           "Beitrag4=6,5\r\n"
                                           "Kasse5=Kasse mit Tippfehler\r\n"
                                           "Beitrag5=zwei\r\n"
                                           "Kasse6=Kasse ohne Zusatzbeitrag\r\n"
                                           "Beitrag6=0\r\n"
                                           "Kasse7=Kasse an der Grenze\r\n"
                                           "Beitrag7=6\r\n"
                                           "Kasse8=Eine Krankenkasse mit einem sehr langen Namen\r\n"
                                           "Beitrag8=2,45\r\n");

TEST_F(Form1Fall, ListShowsTheSettingsFileWithTheUsersDecimalComma) {
    einstellungenSchreiben(Kassendatei);
    Form1& f = platform::form<Form1>();
    EXPECT_EQ(f.caption(), QStringLiteral("Gesetzliche Krankenversicherungen ab 2015"));
    const char* namen[8] = {"Erste Ersatzkasse", "Betriebskrankenkasse Nord", "Ortskrankenkasse Süd",
                            "Zu teure Kasse", "Kasse mit Tippfehler", "Kasse ohne Zusatzbeitrag",
                            "Kasse an der Grenze",
                            // 39 characters of the read buffer of 40
                            "Eine Krankenkasse mit einem sehr langen"};
    const char* saetze[8] = {"1,3", "1,7", "", "6,5", "zwei", "0", "6", "2,45"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(f.Kass[i].caption(), QString::fromUtf8(namen[i])) << i;
        EXPECT_EQ(f.Bei[i].caption(), QString::fromUtf8(saetze[i])) << i;
    }
    EXPECT_TRUE(f.Bezeichnung1.caption().startsWith(QStringLiteral("Zusatzbeiträge nur für AN ab 2015!")));
}

TEST_F(Form1Fall, DoubleClickOnNameOrRateTakesTheRowOverAndCloses) {
    einstellungenSchreiben(Kassendatei);
    struct Fall {
        int zeile;
        bool aufName;
        std::optional<float> satz; // nothing taken over when empty
        const char* meldung;       // the refusal's start
    };
    const Fall faelle[] = {
        {0, false, 1.3f, nullptr}, // written with a point
        {0, true, 1.3f, nullptr},  // the name takes the same rate
        {1, false, 1.7f, nullptr}, // written with a comma
        {7, true, 2.45f, nullptr}, // the row's full name, as shown
        {6, false, 6.0f, nullptr}, // the limit itself is allowed
        {2, false, {}, nullptr},   // empty rate
        {5, true, {}, nullptr},    // rate 0
        // not a number, or negative (an edited file): refused with a word
        {4, false, {}, "Der Zusatzbeitrag „zwei“ ist kein Prozentsatz von 0 bis 6!"},
        {3, false, {}, "Zusatzbeitrag über 6% wird nicht akzeptiert!"}, // neither rate nor name
        {3, true, {}, "Zusatzbeitrag über 6% wird nicht akzeptiert!"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(testing::Message() << "Zeile " << c.zeile << (c.aufName ? " Name" : " Satz"));
        ScriptedDialogs dialoge;
        if (c.meldung) dialoge.answer(platform::vbOK);
        QString name;
        const auto erhalten = klicken([&](Form1& f) -> platform::Label& {
            name = f.Kass[c.zeile].caption();
            return c.aufName ? f.Kass[c.zeile] : f.Bei[c.zeile];
        });
        ASSERT_EQ(erhalten.has_value(), c.satz.has_value());
        if (erhalten) {
            EXPECT_FLOAT_EQ(erhalten->satz, *c.satz);
            EXPECT_EQ(erhalten->name, name);
        }
        ASSERT_EQ(dialoge.messages().size(), c.meldung ? 1u : 0u);
        if (c.meldung) {
            EXPECT_TRUE(dialoge.messages()[0].text.startsWith(QString::fromUtf8(c.meldung)));
        }
        EXPECT_EQ(gesehen, 1);
        gesehen = 0;
    }
}

// A negative rate from an edited file is no rate either.
TEST_F(Form1Fall, NegativeRateIsRefusedWithAWord) {
    einstellungenSchreiben(QStringLiteral("[Krankenkassenbeiträge]\r\nKasse1=Kasse\r\nBeitrag1=-2\r\n"));
    ScriptedDialogs dialoge;
    dialoge.answer(platform::vbOK);
    EXPECT_FALSE(klicken([](Form1& f) -> platform::Label& { return f.Bei[0]; }));
    ASSERT_EQ(dialoge.messages().size(), 1u);
    EXPECT_TRUE(dialoge.messages()[0].text.startsWith(QStringLiteral("Der Zusatzbeitrag „-2“")));
}

TEST_F(Form1Fall, WithoutTheSectionAllRowsAreEmptyAndAClickOnlyCloses) {
    einstellungenSchreiben(QStringLiteral("[XVK]\r\nHintergrund=0\r\n"));
    for (int zeile : {0, 7}) {
        SCOPED_TRACE(testing::Message() << "zeile " << zeile);
        const auto erhalten = klicken([zeile](Form1& f) -> platform::Label& {
            for (int i = 0; i < 8; ++i) {
                SCOPED_TRACE(testing::Message() << "i " << i);
                EXPECT_TRUE(f.Kass[i].caption().isEmpty());
                EXPECT_TRUE(f.Bei[i].caption().isEmpty());
            }
            return f.Bei[zeile];
        });
        EXPECT_FALSE(erhalten);
    }
}

TEST_F(Form1Fall, SchliessenTakesNothingAndShowsTheInputWindowAgain) {
    einstellungenSchreiben(Kassendatei);
    bool uebernommen = false;
    naechstesFenster<Form1>([](Form1& f) { f.S.click(); });
    ASSERT_FALSE(eingabe.isVisible());
    analysis::Form1Zeigen(eingabe, [&](float, const QString&) { uebernommen = true; });
    EXPECT_EQ(gesehen, 1);
    EXPECT_FALSE(uebernommen);
    EXPECT_FALSE(platform::windows().isLoaded<Form1>());
    EXPECT_TRUE(eingabe.isVisible());
    eingabe.hide();
}

TEST_F(Form1Fall, LooksRightAtNormalSizeAndEnlarged) {
    einstellungenSchreiben(Kassendatei);
    for (int stufe : {-1, 0, 1, 2}) {
        SCOPED_TRACE(stufe);
        ansicht.Fenstergross = stufe < 0 ? 0 : -1;
        ansicht.Zoomstufe = std::int16_t(std::max(stufe, 0));
        Form1& f = platform::form<Form1>();
        const double faktor = stufe < 0 ? 1.0 : (stufe + 5) / 4.0;
        EXPECT_NEAR(f.scaleWidth(), 4410 * faktor, 30);
        EXPECT_NEAR(f.scaleHeight(), 4200 * faktor, 30);
        EXPECT_NEAR(f.Bei[7].left(), f.Kass[7].left() + f.Kass[7].width(), 30);
        ansehen(
            f, QStringLiteral("form1-%1").arg(stufe < 0 ? QStringLiteral("normal") : QString::number(stufe)));
        f.unload();
        platform::windows().flushUnloaded();
    }
}

} // namespace
