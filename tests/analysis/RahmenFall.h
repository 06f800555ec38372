#pragma once
// What the tests of the frame windows share: the view settings the input
// window would register, a settings file of the test's own, the next modal
// window driven by a script, and a look at a shown window.
#include "support/Layoutpruefung.h"
#include "support/ScriptedDialogs.h"
#include "support/Testordner.h"

#include "analysis/Rahmenfenster.h"
#include "platform/Controls.h"
#include "platform/Windows.h"
#include "rules/Grundwerte.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace xvktest {

class RahmenFall : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        rules::grundwerte().IniDatei = ordner.filePath(QStringLiteral("bruvanta.ini"));
        analysis::rahmenanbindung().Ansicht = [this] { return ansicht; };
    }
    void TearDown() override {
        platform::setModalHook(nullptr);
        platform::windows().unloadAll();
        platform::windows().flushUnloaded();
    }

    // The next modal window must be a W; `schritte` drives it. Counts in `gesehen`.
    template <class W> void naechstesFenster(std::function<void(W&)> schritte) {
        platform::setModalHook([this, schritte](platform::Form& f) {
            auto* w = dynamic_cast<W*>(&f);
            ASSERT_NE(w, nullptr) << "unerwartetes Fenster " << f.caption().toStdString();
            ++gesehen;
            schritte(*w);
        });
    }

    // The window shown, grabbed to a picture in the temporary folder and put
    // through the layout check; every control lies inside the inner area.
    static void ansehen(platform::Form& fenster, const QString& bildname,
                        const QList<const QWidget*>& dahinter = {}) {
        fenster.showForm();
        const QString bild = xvktest::testdatei(bildname + QStringLiteral(".png"));
        ASSERT_TRUE(fenster.grabToPng(bild)) << bild.toStdString();
        const QStringList fehler = testsupport::layoutFehler(fenster, dahinter);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
        const QRect innen(QPoint(0, 0), fenster.clientSize());
        for (platform::Control* c : fenster.controls()) {
            if (!c->visible()) continue;
            const QRect r(c->widget()->mapTo(&fenster, QPoint(0, 0)) - QPoint(0, fenster.menuBarHeight()),
                          c->widget()->size());
            EXPECT_TRUE(innen.contains(r)) << c->name().toStdString() << " " << r.x() << "," << r.y() << " "
                                           << r.width() << "x" << r.height();
        }
    }

    QTemporaryDir ordner;
    analysis::Fensteransicht ansicht;
    int gesehen = 0;
};

} // namespace xvktest
