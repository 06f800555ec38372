// The load recalculates once, after its last input: the window it leaves is
// the one a load that recalculates at every input leaves.
#include "LohnLoadFall.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Windows.h"
#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QPieSeries>
#include <QPieSlice>
#include <QRegularExpression>
#include <QStringList>

using netpay_window::Lohn;

namespace lohntest {
namespace {

// 17 significant digits tell any two different doubles apart, so comparing the texts compares the
// values exactly and not just to display precision. 0.1 becomes 0.10000000000000001.
QString zahl(double x) {
    return QString::number(x, 'g', 17);
}

// Every control of the window with its text, value and state, the chart, and
// the values the recalculation and the handlers leave behind.
QStringList zustand(Lohn& lohn) {
    // The entries have no key of their own beyond their place in the list, so two states can only
    // be compared if both were built in this same order.
    QStringList z;
    z << lohn.caption();
    // Matches a label that holds nothing but a time such as 12:34:56. Other labels with digits in
    // them are still compared.
    const QRegularExpression uhrzeit(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    int i = 0;
    for (QWidget* w : lohn.findChildren<QWidget*>()) {
        // the clock's hands move on between the two loads
        if (w->parentWidget() == lohn.HG.widget()) continue;
        // The running number and the class name identify the widget in a failure. Skipped widgets
        // do not use up a number.
        QString t =
            QString::number(i++) + QLatin1Char(' ') + QString::fromLatin1(w->metaObject()->className());
        // isHidden() reports the control's own state. isVisible() would be false for every control
        // here, because the window itself is not shown.
        t += w->isHidden() ? QStringLiteral(" hidden") : QStringLiteral(" shown");
        t += w->isEnabled() ? QStringLiteral(" enabled") : QStringLiteral(" disabled");
        t += QStringLiteral(" %1,%2,%3,%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // the clock runs on between the two loads
            if (!uhrzeit.match(l->text()).hasMatch()) t += QStringLiteral(" text=") + l->text();
            t += QStringLiteral(" farbe=") + l->palette().color(QPalette::WindowText).name();
        }
        // qobject_cast gives null for a widget of another class, so each widget adds only the
        // details that fit it.
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            t += QStringLiteral(" text=%1 checked=%2").arg(b->text()).arg(b->isChecked());
        if (auto* s = qobject_cast<QAbstractSlider*>(w)) t += QStringLiteral(" value=%1").arg(s->value());
        if (auto* c = qobject_cast<QComboBox*>(w)) t += QStringLiteral(" text=") + c->currentText();
        if (auto* e = qobject_cast<QLineEdit*>(w)) t += QStringLiteral(" text=") + e->text();
        t += QStringLiteral(" bg=") + w->palette().color(QPalette::Window).name();
        z << t;
    }
    // Only pie series are read. Values, labels and legend all count, because the chart could be
    // drawn from older numbers than the panels show.
    for (QAbstractSeries* a : lohn.RMChartX1->chart()->series())
        if (auto* s = qobject_cast<QPieSeries*>(a)) {
            for (QPieSlice* p : s->slices())
                z << QStringLiteral("Stück %1 %2 %3")
                         .arg(zahl(p->value()), p->label())
                         .arg(p->isLabelVisible());
            for (QLegendMarker* m : lohn.RMChartX1->chart()->legend()->markers(s))
                z << QStringLiteral("Legende ") + m->label();
        }

    // References to the shared values; they are turned into text below, so the list keeps them
    // after the next load has overwritten them.
    const auto& e = engine::lohneingaben();
    const auto& r = engine::lohnergebnisse();
    const auto& b = rules::beitragswerte();
    const auto& jp = rules::jahresparameter();
    const auto& st = rules::steuerwerte();
    const auto& g = rules::grundwerte();
    z << QStringLiteral("Jahr %1 Monat %2").arg(g.Rechenjahr).arg(g.Rechenmonat);
    // The casts give the braced list one common element type, which the loop needs. A value
    // missing from this list is not compared, so a new result of the recalculation has to be added
    // here to be covered.
    for (double x : {e.Bruttowert,
                     double(e.Aufstockung63Jahr),
                     double(e.Aufstockung63Monat),
                     double(e.Jahresfreibetrag),
                     double(e.KlassenGrundfreibetrag),
                     double(e.Kinderzahl),
                     double(e.Pauschal40bGrenze),
                     double(e.ProfilGeaendert),
                     double(e.InsolvenzFrei),
                     double(e.AlteMinijobRegeln),
                     double(e.PauschKiStSatz),
                     double(e.Kirchensteuersatz),
                     double(e.BGGrenze),
                     double(e.OhneWarnungen),
                     double(e.KVSatzGemerkt),
                     double(e.SteuerfreiDV),
                     double(e.SVFreiBetrag3),
                     double(e.KinderFBAbzug),
                     double(r.NettoWert),
                     double(r.LohnsteuerWert),
                     double(r.SoliMonat),
                     double(r.Kirchensteuer),
                     double(r.KVBeitragAN),
                     double(r.RVBeitragAN),
                     double(r.AVBeitragAN),
                     double(r.PVBeitragAN),
                     r.SteuerbruttoMonat.toDouble(),
                     double(r.InsolvenzUmlagesatz),
                     double(r.KinderFBFaktor),
                     double(r.SonderausgabenFaktor),
                     double(b.KVSatz),
                     double(b.KVZusatzsatz),
                     double(b.PVKinderCode),
                     double(b.PVZuschlag),
                     double(b.PVZuschlagAn),
                     double(b.Ab2005),
                     double(b.VorJahr2015),
                     double(b.KVSonderbeitrag),
                     double(jp.RVSatz),
                     double(jp.AVSatz),
                     double(jp.PVSatz),
                     double(jp.Geringfuegigkeitsgrenze),
                     double(jp.SoliSatz),
                     double(jp.BBGRente),
                     double(jp.JAEGMonat),
                     double(st.PVKinderlos),
                     double(st.LStKlasse),
                     st.FaktorKlasse4,
                     double(st.EntlastungsbetragKl2)})
        z << zahl(x);
    for (const QString& t : r.Tortenwerte)
        z << t;
    const auto& w = netpay_window::lohnfensterwerte();
    z << QStringLiteral("Fenster %1 %2 %3 %4")
             .arg(w.PVElternflag)
             .arg(w.PVKinderzahl)
             .arg(w.Startfertig)
             .arg(w.Dez2015Hinweis);
    return z;
}

// Loads the window several times within one test. geladen() takes the fixture down and sets it up
// again, writes the settings, chooses the way of recalculating and returns the state as text,
// which outlives the window it describes.
class LohnLadezustand : public LohnLaden {
protected:
    void TearDown() override {
        // The switch is static and would outlast the window, so it goes back to true for whatever
        // test runs next.
        Lohn::LadenAufschieben = true;
        LohnLaden::TearDown();
    }
    // The window loaded afresh from `datei`, recalculating at every input or
    // once at the end.
    QStringList geladen(const QString& datei, bool aufschieben, int* laeufe = nullptr,
                        int* torten = nullptr) {
        // The framework has already run SetUp() before the test body, so that setup is undone
        // first. The last SetUp() made here is then matched by the framework's own TearDown().
        // Naming the base class bypasses the override above.
        LohnLaden::TearDown();
        LohnLaden::SetUp();
        // Default, settings and switch all have to be in place before laden(), since the load is
        // what reads them.
        netpay_window::lohnstartwerte().OhneWarnungenVorgabe = -1;
        einstellungen(datei);
        Lohn::LadenAufschieben = aufschieben;
        Lohn& lohn = laden();
        // The counters are read right after the load, before zustand() looks at the window.
        if (laeufe) *laeufe = lohn.Rechenlaeufe;
        if (torten) *torten = lohn.Chartzeichnungen;
        return zustand(lohn);
    }
};

TEST_F(LohnLadezustand, RecalculatingOnceAtTheEndLeavesTheSameWindow) {
    // Each entry is the text of a settings file; the empty one loads without any setting. The
    // others change what the load has to set up, so that different inputs run through it.
    const char* dateien[] = {
        "",
        // chart hidden, clock shown, another colour scheme, no insolvency levy
        "[Warnungen]\nWarnen=0\nAG=1\nLAZ=1\n[Starteinstellungen]\nTorte=0\nFreibetr=0\nForm=2\n"
        "Insolvenzumlage=0\n[Farben]\nAuswahl=2\n",
        // enlarged window, percentages off
        "[Warnungen]\nWarnen=1\nWechsel=0\n[Programm]\ngross=0\n[Starteinstellungen]\nForm=1\n",
    };
    for (const char* datei : dateien) {
        SCOPED_TRACE(datei);
        // The load that recalculates at every input is the reference, and the one that
        // recalculates at the end has to match it line by line.
        const QStringList einzeln = geladen(QString::fromUtf8(datei), false);
        int laeufe = 0, torten = 0;
        const QStringList einmal = geladen(QString::fromUtf8(datei), true, &laeufe, &torten);
        // Asserted, because the loop below uses the index of one list for both.
        ASSERT_EQ(einzeln.size(), einmal.size());
        for (int i = 0; i < einzeln.size(); ++i)
            EXPECT_EQ(einzeln[i].toStdString(), einmal[i].toStdString()) << i;
        // From the window's creation to the end of its load.
        EXPECT_LE(laeufe, 2);
        // There is no lower limit for the chart, because one of the settings hides it.
        EXPECT_LE(torten, 1);
        // Without this a load that never recalculated would pass the upper limit.
        EXPECT_GE(laeufe, 1);
    }
}

// Shows that the switch has an effect. The returned state is not needed, only the two counters,
// which have to exceed the upper limits the other test sets for the load that puts off.
TEST_F(LohnLadezustand, WithoutPuttingOffEveryInputRecalculates) {
    int laeufe = 0, torten = 0;
    geladen(QString(), false, &laeufe, &torten);
    // the comparison above compares two different ways, not one way twice
    EXPECT_GT(laeufe, 2);
    EXPECT_GT(torten, 1);
}

} // namespace
} // namespace lohntest
