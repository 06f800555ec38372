// The input window shown offscreen at its normal size and enlarged, for a
// year before and after the additional health rate: every caption fits its
// control and no two visible controls cover each other.
#include "VerdienstFall.h"

#include "analysis/Analysewerte.h"
#include "support/Layoutpruefung.h"
#include "support/Testordner.h"

#include <QApplication>
#include <QDir>

namespace eingabetest {
namespace {

struct Ansicht {
    int jahr;
    bool gross;
};

void PrintTo(const Ansicht& x, std::ostream* os) {
    *os << x.jahr << (x.gross ? " vergroessert" : " normal");
}

class VerdienstAnsicht : public VerdienstFall, public ::testing::WithParamInterface<Ansicht> {};

TEST_P(VerdienstAnsicht, ShownWindowHasNoClippedOrOverlappingControls) {
    const Ansicht a = GetParam();
    heute = QDate(a.jahr, 3, 10);
    einstellungen(a.gross ? QStringLiteral("[Check1]\ngross=-1\nMass=1\n") : QString());
    auto& fenster = laden();
    fenster.showForm();
    QApplication::processEvents();
    EXPECT_EQ(analysis::programmwerte().Fenstergross, a.gross ? -1 : 0);
    const QStringList fehler = testsupport::layoutFehler(fenster);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
    // The birth-date box has its label just left of it, on its line.
    const QRect beschriftung = fenster.GeburtsdatumLbl.widget()->geometry();
    const QRect feld = fenster.Geburtsdatum.widget()->geometry();
    EXPECT_TRUE(fenster.GeburtsdatumLbl.widget()->isVisible());
    EXPECT_EQ(fenster.GeburtsdatumLbl.caption(), QStringLiteral("Geburtsdatum:"));
    EXPECT_LT(beschriftung.right(), feld.left());
    EXPECT_GT(beschriftung.right(), feld.left() - 15);
    EXPECT_TRUE(feld.contains(feld.left() + 1, beschriftung.center().y()));
    const QString bild =
        xvktest::testdatei(QStringLiteral("Verdienst-%1%2.png").arg(a.jahr).arg(a.gross ? "-gross" : ""));
    EXPECT_TRUE(fenster.grabToPng(bild));
}

INSTANTIATE_TEST_SUITE_P(Jahre, VerdienstAnsicht,
                         ::testing::Values(Ansicht{2014, false}, Ansicht{2025, false}, Ansicht{2014, true},
                                           Ansicht{2025, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.jahr) +
                                    (info.param.gross ? "Vergroessert" : "Normal");
                         });

} // namespace
} // namespace eingabetest
