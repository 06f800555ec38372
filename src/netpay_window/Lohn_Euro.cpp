// The euro information display of the DM years, the chart style switch and
// the wiring of the print commands.
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "storage/Einstellungsdatei.h"

#include <QAction>
#include <QChartView>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include <functional>

namespace netpay_window {

namespace {

// The 23 captions the euro display converts and puts back, in their order.
std::array<platform::Panel3D*, 23> euroFelder(Lohn& f) {
    return {&f.BruttoEinkommen, &f.VorteilsGeld,  &f.Steuern,   &f.SoliBei,       &f.KirchSteuer,
            &f.PauschAnz,       &f.KrankBei,      &f.RentBei,   &f.ArbeitslosBei, &f.PflegeBei,
            &f.VermLeistu,      &f.SonstigZuegli, &f.NettoE,    &f.NettoP,        &f.Einmal[0],
            &f.Einmal[1],       &f.Einmal[2],     &f.Einmal[3], &f.Einmal[4],     &f.Einmal[5],
            &f.Einmal[6],       &f.Einmal[7],     &f.VL};
}

double inEuro(double dm) {
    return dm / double(rules::grundwerte().Eurokurs);
}

// Double click and mouse-over of the chart, which is no control of ours.
class Chartereignisse : public QObject {
public:
    explicit Chartereignisse(Lohn& f) : QObject(f.RMChartX1), f_(f) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonDblClick) {
            f_.RMChartX1_DblClick();
            return true;
        }
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter)
            f_.lblStatus.setCaption(QStringLiteral("Doppelklick zum Variieren der Grafik."));
        return false;
    }

private:
    Lohn& f_;
};

} // namespace

// Every menu of the bar, whatever menus the window has, and their items, so
// that no shortcut runs a command meanwhile; afterwards the items that were
// on before come on again.
void Lohn::menuesSperren(bool sperren) {
    if (sperren) {
        euroGesperrt_.clear();
        std::function<void(QAction*)> aus = [&](QAction* a) {
            if (a->menu())
                for (QAction* b : a->menu()->actions())
                    aus(b);
            if (!a->isEnabled()) return;
            a->setEnabled(false);
            euroGesperrt_ << a;
        };
        for (QAction* menue : menuBar()->actions())
            aus(menue);
    } else {
        for (const QPointer<QAction>& a : euroGesperrt_)
            if (a) a->setEnabled(true);
        euroGesperrt_.clear();
    }
}

void Lohn::druckUndAnzeigeVerbinden() {
    mnuDat[5].setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    EURO_Knopf.setToggle(true);
    EURO_Knopf.onClick = [this] { EURO_Knopf_Click(EURO_Knopf.value() ? -1 : 0); };
    RMChartX1->viewport()->installEventFilter(new Chartereignisse(*this));
    RMChartX1->viewport()->setMouseTracking(true);
}

// --- euro display ------------------------------------------------------------------

void Lohn::EURO_Knopf_Click(int wert) {
    auto& e = engine::lohneingaben();
    e.EuroInfoAn = std::int16_t(wert);
    const bool frei = wert != -1;
    for (platform::Control* c :
         std::initializer_list<platform::Control*>{&Kinderfreibetraegewahl, &Steuerklassenwahl, &GeldEingabe,
                                                   &PfgEingabe, &Kindgeldwahl, &picToolbar, &HBildlauf1})
        c->setEnabled(frei);
    for (int i = 0; i <= 34; ++i)
        if (Option3D1.exists(i)) Option3D1[i].setEnabled(frei);
    menuesSperren(!frei);
    for (platform::Control* c : std::initializer_list<platform::Control*>{&Sorge, &ZTAB, &Monatsgeber})
        c->setEnabled(frei);
    // The other inputs that recalculate: a recalculation in between would
    // leave captions to put back that no longer match the case.
    for (platform::Control* c : std::initializer_list<platform::Control*>{&KVPLUSCmb, &PflegeKinderCmb, &PVP,
                                                                          &Faktorverf, &OhnSol, &MehrKind})
        c->setEnabled(frei);

    if (e.EuroInfoAn != 0) {
        AnzeigeMerken();
        EuroAnzeigeUmrechnen();
    } else {
        AnzeigeZurueckholen();
    }
}

void Lohn::AnzeigeMerken() {
    const auto felder = euroFelder(*this);
    for (std::size_t i = 0; i < felder.size(); ++i)
        EuroMerker[i] = felder[i]->caption();
}

void Lohn::EuroAnzeigeUmrechnen() {
    const auto felder = euroFelder(*this);
    // A caption that is no number (a one-off panel without a payment) stays as it is.
    for (int i = 0; i <= 13; ++i)
        platform::skipOnError([&] { felder[i]->setCaption(rules::DMinEuroFormat(felder[i]->caption())); });
    platform::skipOnError([&] {
        const QString t = Einmal[0].caption();
        Einmal[0].setCaption(platform::formatStandard(inEuro(platform::toDouble(t.left(t.size() - 2)))) +
                             QStringLiteral(" +"));
    });
    for (int i = 1; i <= 7; ++i)
        platform::skipOnError([&] {
            Einmal[i].setCaption(platform::formatStandard(inEuro(platform::toDouble(Einmal[i].caption()))));
        });
    platform::skipOnError([&] {
        const QString t = VL.caption();
        if (t.endsWith(QLatin1Char('+')))
            VL.setCaption(platform::formatStandard(inEuro(platform::toDouble(t.left(t.size() - 1)))) +
                          QStringLiteral("+"));
        else
            VL.setCaption(
                QStringLiteral("(") +
                platform::formatStandard(inEuro(double(engine::lohneingaben().VLArbeitgeberanteil))) +
                QStringLiteral(")"));
    });
}

void Lohn::AnzeigeZurueckholen() {
    const auto felder = euroFelder(*this);
    for (std::size_t i = 0; i < felder.size(); ++i)
        felder[i]->setCaption(EuroMerker[i]);
}

// --- chart style ---------------------------------------------------------------------

void Lohn::RMChartX1_DblClick() {
    auto& w = lohnfensterwerte();
    w.Grafikstil = std::int16_t(w.Grafikstil + 1);
    if (w.Grafikstil == 4) w.Grafikstil = 0;
    // A settings file that cannot be written changes only the next start.
    storage::Einstellungsdatei().schreibenZahl(storage::ini::Form, w.Grafikstil);
    Chart_Zeigen();
}

} // namespace netpay_window
