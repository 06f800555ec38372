// The settings window in a real X display, where a message box takes the
// focus from the box the user types into: every refused entry brings one
// message, the box keeps the refused text while the message is up, and the
// text from before comes back.
#include "SzenarioFall.h"

#include "analysis/Analysewerte.h"
#include "analysis/Rahmenfenster.h"
#include "analysis/Verdienst.h"
#include "analysis/XVKEinst.h"
#include "platform/Dialoge.h"
#include "platform/Programmzustand.h"
#include "platform/Windows.h"
#include "rules/Grundwerte.h"
#include "support/Warten.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <vector>

namespace {

using analysis::XVKEinst;
using xvktest::warten;

// Real message boxes for its lifetime: each one is answered with its first
// button once the window system has made it the active window, so the box
// it came from has lost the focus first. What `beobachten` returns at that
// moment is kept with the message's text.
class EchteMeldungen {
public:
    struct Meldung {
        QString text;
        QString beobachtet;
        bool aktiv = false;
    };

    explicit EchteMeldungen(std::function<QString()> beobachten) : beobachten_(std::move(beobachten)) {
        vorher_ = platform::setDialogResponder(nullptr);
        QObject::connect(&uhr_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed()) {
                seit_.invalidate();
                return;
            }
            if (!seit_.isValid()) seit_.start();
            const bool aktiv = QApplication::activeWindow() == box && QApplication::focusWidget() &&
                               QApplication::focusWidget()->window() == box;
            // A box the window system never activates is answered all the
            // same, so the test cannot hang; it is reported below.
            if (!aktiv && seit_.elapsed() < 5000) return;
            meldungen_.push_back({box->text(), beobachten_(), aktiv});
            seit_.invalidate();
            box->buttons().value(0)->click();
        });
        uhr_.start(30);
    }
    ~EchteMeldungen() { platform::setDialogResponder(vorher_); }
    const std::vector<Meldung>& meldungen() const { return meldungen_; }

private:
    std::function<QString()> beobachten_;
    platform::DialogResponder* vorher_ = nullptr;
    QTimer uhr_;
    QElapsedTimer seit_;
    std::vector<Meldung> meldungen_;
};

// A key as the window system delivers it to the widget with the focus.
void taste(int key, const QString& text) {
    QWidget* ziel = QApplication::focusWidget();
    ASSERT_NE(ziel, nullptr);
    QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(ziel, &druck);
    QKeyEvent los(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(ziel, &los);
}

// "\b" is Backspace, "\t" the Tab key that leaves the box.
void tippen(const QString& tasten) {
    for (const QChar c : tasten) {
        if (c == u'\b')
            taste(Qt::Key_Backspace, QStringLiteral("\b"));
        else if (c == u'\t')
            taste(Qt::Key_Tab, QStringLiteral("\t"));
        else
            taste(c.unicode(), QString(c));
    }
}

// One entry into `box` of the active window `fenster`: the box gets `vorher`
// from code and the focus, its text selected, then the keys. Exactly one real
// message must come, `meldung`, while the box shows `waehrenddessen` (not
// checked when nullptr); afterwards the box shows `vorher` again.
void eingabeAbgelehnt(QWidget& fenster, platform::TextBox& box, const char* vorher, const char* tasten,
                      const QString& meldung, const char* waehrenddessen) {
    SCOPED_TRACE(box.name().toStdString() + " " + QString::fromUtf8(tasten).toStdString());
    box.setText(QString::fromUtf8(vorher));
    // Without a window manager nobody gives the window back its activation
    // when the message before has gone.
    fenster.activateWindow();
    box.setFocus();
    ASSERT_TRUE(warten([&] { return QApplication::activeWindow() == &fenster && box.widget()->hasFocus(); }));
    qobject_cast<QLineEdit*>(box.widget())->selectAll();
    {
        EchteMeldungen echte([&] { return box.text(); });
        tippen(QString::fromUtf8(tasten));
        // Late focus events of the window system, and a message they might bring.
        warten([] { return false; }, 300);
        ASSERT_EQ(echte.meldungen().size(), 1u);
        const auto& m = echte.meldungen()[0];
        EXPECT_TRUE(m.aktiv) << "the message never took the focus";
        EXPECT_EQ(m.text, meldung);
        if (waehrenddessen) {
            EXPECT_EQ(m.beobachtet, QString::fromUtf8(waehrenddessen));
        }
    }
    EXPECT_EQ(box.text(), QString::fromUtf8(vorher));
}

class EinstellungenUnterX : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_TRUE(ordner.isValid());
        platform::programmzustandZuruecksetzen();
        auto& g = rules::grundwerte();
        g.IniDatei = ordner.filePath(QStringLiteral("bruvanta.ini"));
        g.Datenordner = ordner.filePath(QStringLiteral("Daten"));
        g.Rechenjahr = 125;
        auto& x = analysis::xvkEinstellungen();
        x.StandardKapitalzins = 3;
        x.StandardRentenzins = 2.25f;
        x.LogoMaximum = 36;
        x.UnisexAn = 1;
        x.UnisexMannProzent = 50;
        analysis::rahmenanbindung().Ansicht = [] { return analysis::Fensteransicht{}; };
        aufrufer.setCaption(QStringLiteral("Aufrufer"));
    }
    void TearDown() override {
        platform::setModalHook(nullptr);
        platform::windows().unloadAll();
        platform::windows().flushUnloaded();
        aufrufer.hide();
    }

    // Opens the window, shown and active; `schritte` drives it, "&Abbrechen" closes it.
    void oeffnen(std::function<void(XVKEinst&)> schritte) {
        platform::setModalHook([schritte](platform::Form& f) {
            auto* w = dynamic_cast<XVKEinst*>(&f);
            ASSERT_NE(w, nullptr);
            w->showForm();
            w->activateWindow();
            ASSERT_TRUE(warten([w] {
                return w->windowHandle() && w->windowHandle()->isExposed() &&
                       QApplication::activeWindow() == w;
            }));
            schritte(*w);
            if (platform::windows().isLoaded<XVKEinst>()) w->Command1[1].click();
        });
        analysis::XVKEinstZeigen(aufrufer, 1);
    }

    QTemporaryDir ordner;
    platform::Form aufrufer;
};

// Every box of the window that refuses an entry, typed keys and the key
// that leaves the box alike.
TEST_F(EinstellungenUnterX, EachRefusedEntryBringsOneMessage) {
    const QString kapital =
        QStringLiteral("Bitte für den Zinssatz der Kapitalbildung einen Prozentsatz von 0 bis 10 eingeben!");
    const QString rente = QStringLiteral("Zinssatz muss zwischen 2% und 5,5% liegen!");
    const QString mann =
        QStringLiteral("Bitte für den Anteil der Männer einen Prozentsatz von 0 bis 100 eingeben!");
    const QString kasse =
        QStringLiteral("Bitte für den Zusatzbeitrag einen Prozentsatz von 0 bis 6 eingeben!");
    const QString logo =
        QStringLiteral("Bitte für die Breite oder Höhe des Logos einen Wert von 1 bis 60 mm eingeben!");
    const QString logoGross = QStringLiteral(
        "Die Darstellung des Logos könnte zu groß werden, bitte verkleinern Sie die größte Höhe/Breite!");
    oeffnen([&](XVKEinst& w) {
        struct Fall {
            platform::TextBox* box;
            int tab;
            const char* vorher;
            const char* tasten;
            QString meldung;
            const char* waehrenddessen; // what the box shows while the message is up
        } faelle[] = {
            {&w.BAVproTxt, 3, "3,00 %", "12", kapital, "12"},
            {&w.BAVproTxt, 3, "3,00 %", "1x", kapital, "1"},
            {&w.BAVRenProz, 3, "2,25 %", "6", rente, "6"},
            {&w.BAVRenProz, 3, "2,25 %", "\b", rente, "0"},
            {&w.UniSexMannTxT, 3, "50", "101", mann, "101"},
            {&w.GKVBei[0], 1, "1,3", "7", kasse, "7"},
            {&w.GKVBei[0], 1, "1,3", "x", kasse, "1,3"},
            {&w.LogomaxTxt, 4, "36", "0x", logo, "0"},
            {&w.LogomaxTxt, 4, "36", "0\t", logo, "0"},
            {&w.LogomaxTxt, 4, "36", "61\t", logoGross, "61"},
        };
        for (const Fall& f : faelle) {
            w.Kleintex.setTab(f.tab);
            eingabeAbgelehnt(w, *f.box, f.vorher, f.tasten, f.meldung, f.waehrenddessen);
        }
    });
}

// The input window's factor box puts its factor back on leaving and refuses
// a text that is no number there too: the message refusing it as it is
// typed takes the focus, and no second one follows.
class EingabenUnterX : public szenariotest::SzenarioFall {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        platform::programmzustandZuruecksetzen();
        SzenarioFall::SetUp();
    }
};

TEST_F(EingabenUnterX, FactorRefusedOnceThoughTheBoxLosesTheFocus) {
    auto& v = platform::form<analysis::Verdienst>();
    v.showForm();
    v.activateWindow();
    ASSERT_TRUE(warten([&] { return QApplication::activeWindow() == &v; }));
    v.Combo1.setListIndex(3);
    ASSERT_TRUE(v.FaktorTxt.enabled());
    const QString keineZahl = QStringLiteral(
        "Der Faktor muss eine Zahl größer als 0 und höchstens 1 sein! Bitte korrekt eingeben!");
    const QString zuGross = QStringLiteral("Faktor kann nicht größer als 1 sein! Bitte korrekt eingeben!");
    eingabeAbgelehnt(v, v.FaktorTxt, "0,900", ",", keineZahl, ",");
    eingabeAbgelehnt(v, v.FaktorTxt, "0,900", "0,5,", keineZahl, "0,5,");
    eingabeAbgelehnt(v, v.FaktorTxt, "0,900", "2", zuGross, "2");
    EXPECT_DOUBLE_EQ(analysis::falleingaben().FallFaktor, 0.9);
}

} // namespace
