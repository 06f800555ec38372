// The pocket calculator: key sequences and their display, division by zero,
// the clipboard, and its place across closing and reopening.
#include "RahmenFall.h"
#include "platform/UserInput.h"

#include "analysis/Calculator.h"
#include "platform/Clipboard.h"
#include "platform/Geometry.h"
#include "support/Bildschirmflaeche.h"

#include <algorithm>

using analysis::Calculator;
using namespace xvktest;

namespace {

class CalculatorFall : public RahmenFall {
protected:
    // Presses the keys named by blank-separated captions ("1 2 , 5 + CE").
    static void tasten(Calculator& r, const QString& folge) {
        for (const QString& t : folge.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (t.size() == 1 && t[0].isDigit())
                r.Number[t.toInt()].click();
            else if (t == QStringLiteral(","))
                r.Decimal.click();
            else if (t == QStringLiteral("%"))
                r.Percent.click();
            else if (t == QStringLiteral("C"))
                r.Cancel.click();
            else if (t == QStringLiteral("CE"))
                r.CancelEntry.click();
            else {
                bool gefunden = false;
                r.Operator.forEach([&](int, platform::CommandButton& b) {
                    if (b.caption() == t) {
                        b.click();
                        gefunden = true;
                    }
                });
                ASSERT_TRUE(gefunden) << "keine Taste " << t.toStdString();
            }
        }
    }
    static Calculator& oeffnen() {
        analysis::CalculatorZeigen();
        return platform::form<Calculator>();
    }
    static void schliessen(Calculator& r) {
        r.Command1[1].click();
        platform::windows().flushUnloaded();
    }
};

TEST_F(CalculatorFall, KeySequencesAndTheirDisplay) {
    struct Fall {
        const char* tasten;
        const char* anzeige;
    };
    const Fall faelle[] = {
        {"", "0,"},
        {"1 2 3", "123,"},
        {"1 2 3 , 4", "123,4"},
        {", 5", "0,5"},
        {"2 0 0 + 1 0 =", "210"},
        {"2 0 0 + 1 0 = + 5 =", "215"},
        {"2 0 0 + 1 0 % =", "20"}, // percent replaces the pending operator: a × b / 100
        {"2 0 0 - 1 0 % =", "20"},
        {"- 5 + 3 =", "-2"}, // a minus first starts a negative number
        {"- , 5 X 4 =", "-2"},
        {"5 + - 3 =", "2"},          // a minus right after an operator, too
        {"5 = - 2 =", "3"},          // after = the minus subtracts
        {"5 + 3 CE 4 =", "9"},       // CE keeps the first operand and the operator
        {"2 0 0 + 1 0 % 5 +", "5,"}, // a third operand computes nothing
        {"7 / 2 =", "3,5"},
        {"6 X 7 - 2 =", "40"}, // an operator completes the pending one
        {"1 / 3 X 3 =", "1"},  // the running result keeps its full precision
        {", 1 + , 2 =", "0,3"},
        {"5 %", "0,05"},
        {"1 2 C", "0,"},
        {"9 C 4 + 4 =", "8"},
        {"5 + - = 3 =", "-3"}, // a lone minus taken as operand counts as 0
        {"1 0 0 0 0 0 0 0 0 X 1 0 0 0 0 0 0 0 0 =", "1E+16"},
        {"1 0 0 0 0 0 0 0 0 X 1 0 0 0 0 0 0 0 0 = / 4 =", "2,5E+15"},
        {", 0 0 0 1 / 1 0 0 =", "1E-06"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.tasten);
        Calculator& r = oeffnen();
        tasten(r, QString::fromUtf8(c.tasten));
        EXPECT_EQ(r.Readout.text(), QString::fromUtf8(c.anzeige));
        schliessen(r);
    }
}

// The keys are wired to the user's clicks, not only to code.
TEST_F(CalculatorFall, MouseClicksOnTheKeys) {
    Calculator& r = oeffnen();
    for (platform::CommandButton* b :
         {&r.Number[4], &r.Decimal, &r.Number[5], &r.Operator[2], &r.Number[2], &r.Operator[4]})
        mouseClick(b->widget());
    EXPECT_EQ(r.Readout.text(), QStringLiteral("9"));
}

TEST_F(CalculatorFall, DivisionByZeroKeepsTheFirstOperand) {
    Calculator& r = oeffnen();
    ScriptedDialogs dialoge;
    dialoge.answer(platform::vbOK);
    tasten(r, QStringLiteral("7 / 0 ="));
    ASSERT_EQ(dialoge.messages().size(), 1u);
    const platform::DialogRequest m = dialoge.messages()[0];
    EXPECT_EQ(m.text, QStringLiteral("Division durch Null ist nicht möglich"));
    EXPECT_EQ(m.title, QStringLiteral("Rechner"));
    EXPECT_EQ(m.icon, platform::vbExclamation);
    EXPECT_EQ(r.Readout.text(), QStringLiteral("7,"));
    tasten(r, QStringLiteral("+ 1 ="));
    EXPECT_EQ(r.Readout.text(), QStringLiteral("8"));
}

// A result beyond the range of the numbers is refused like a division by zero.
TEST_F(CalculatorFall, OverflowKeepsTheFirstOperand) {
    Calculator& r = oeffnen();
    ScriptedDialogs dialoge;
    dialoge.answer(platform::vbOK);
    const QString gross = QStringLiteral("1") + QStringLiteral(" 0").repeated(200);
    tasten(r, gross + QStringLiteral(" X ") + gross + QStringLiteral(" ="));
    ASSERT_EQ(dialoge.messages().size(), 1u);
    EXPECT_EQ(dialoge.messages()[0].title, QStringLiteral("Rechner"));
    EXPECT_EQ(r.Readout.text(),
              QStringLiteral("1") + QStringLiteral("0").repeated(200) + QStringLiteral(","));
    tasten(r, QStringLiteral("/ 1 0 ="));
    EXPECT_EQ(r.Readout.text(), QStringLiteral("1E+199"));
}

TEST_F(CalculatorFall, CopyPutsExactlyTheDisplayOnTheClipboard) {
    Calculator& r = oeffnen();
    EXPECT_EQ(r.mnuKopieren.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    platform::setClipboardText(QStringLiteral("vorher"));
    tasten(r, QStringLiteral("1 2"));
    r.mnuKopieren.trigger();
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("12,"));
    tasten(r, QStringLiteral("/ 8 ="));
    r.mnuKopieren.trigger();
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("1,5"));
}

TEST_F(CalculatorFall, ReopensWhereItWasClosed) {
    // Two wide screens side by side.
    auto bildschirm = std::make_unique<testsupport::Bildschirmflaeche>(QRect(0, 0, 5120, 2880));
    Calculator& r = oeffnen();
    // The first opening of a run: up and to the left of the screen's centre
    // (placed before the window system framed it: a frame's width apart),
    // though never beyond the screen's top left edge (the test platform's
    // screen is small).
    const int rahmen = 120;
    EXPECT_NEAR(r.left(), std::max(0, (platform::screenWidthTwips() - r.width()) / 2 - 5000), rahmen);
    EXPECT_NEAR(r.top(), std::max(0, (platform::screenHeightTwips() - r.height()) / 2 - 3000), rahmen);
    EXPECT_NEAR(r.height(), 4125, rahmen);
    // Wide screens: places beyond a 16-bit number are kept.
    for (const QPoint ort : {QPoint(1200, 900), QPoint(40005, 33000)}) {
        SCOPED_TRACE(ort.x());
        Calculator& offen = oeffnen();
        offen.move(ort.x(), ort.y());
        schliessen(offen);
        EXPECT_EQ(analysis::rahmenwerte().RechnerLeft, ort.x());
        EXPECT_EQ(analysis::rahmenwerte().RechnerTop, ort.y());
        Calculator& wieder = oeffnen();
        EXPECT_EQ(wieder.left(), ort.x());
        EXPECT_EQ(wieder.top(), ort.y());
        EXPECT_EQ(wieder.Readout.text(), QStringLiteral("0,"));
        schliessen(wieder);
    }
    // The wide screen is gone: the place beyond it is brought back onto the screen.
    bildschirm.reset();
    bildschirm = std::make_unique<testsupport::Bildschirmflaeche>(QRect(0, 0, 1600, 1000));
    const QRect platz = oeffnen().frameGeometry();
    EXPECT_TRUE(QRect(0, 0, 1600, 1000).contains(platz))
        << platz.x() << "," << platz.y() << " " << platz.width() << "x" << platz.height();
}

// C clears and stays where the window is; a second opening only brings the
// open calculator forward.
TEST_F(CalculatorFall, ClearKeepsThePlaceAndASecondOpeningKeepsTheState) {
    Calculator& r = oeffnen();
    r.move(2100, 1500);
    tasten(r, QStringLiteral("4 +"));
    Calculator& nochmal = oeffnen();
    EXPECT_EQ(&nochmal, &r);
    tasten(r, QStringLiteral("3 ="));
    EXPECT_EQ(r.Readout.text(), QStringLiteral("7"));
    tasten(r, QStringLiteral("C"));
    EXPECT_EQ(r.Readout.text(), QStringLiteral("0,"));
    EXPECT_EQ(r.left(), 2100);
    EXPECT_EQ(r.top(), 1500);
    tasten(r, QStringLiteral("3 X 3 ="));
    EXPECT_EQ(r.Readout.text(), QStringLiteral("9"));
}

TEST_F(CalculatorFall, TopmostOnActivationOnlyWithTheSetting) {
    for (int vordergrund : {0, 1}) {
        SCOPED_TRACE(vordergrund);
        ansicht.VordergrundAn = std::int16_t(vordergrund);
        Calculator& r = oeffnen();
        r.Form_Activate();
        EXPECT_EQ(r.topmost(), vordergrund == 1);
        schliessen(r);
    }
}

TEST_F(CalculatorFall, LooksRight) {
    Calculator& r = oeffnen();
    EXPECT_EQ(r.caption(), QStringLiteral(" TQ Mini-Rechner"));
    ansehen(r, QStringLiteral("rechner"));
}

} // namespace
