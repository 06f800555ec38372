// The pie chart of the net-pay window and the life-working-time items.
#include "netpay_window/Lohn.h"

#include "engine/LohnFenster.h"
#include "engine/Lohnwerte.h"
#include "platform/Geometry.h"
#include "platform/Numbers.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFont>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QStringList>

#include <algorithm>

namespace netpay_window {

namespace {

// Slice colours (ARGB) of wage tax, surcharge, church tax, flat tax, KV, RV,
// AV, PV, VWL, other deductions and the payout.
constexpr QRgb Tortenfarben[11] = {0xFFFF0000, 0xFFFFCC00, 0xFF000000, 0xFFD2691E, 0xFFFF00FF, 0xFF0000FF,
                                   0xFF6699FF, 0xFFC71585, 0xFFFDF5E6, 0xFFFFFF00, 0xFF32CD32};
constexpr QRgb Tortenhintergrund = 0xFFFFF8DC;
constexpr auto Tortenbeschriftung = "LSt*Soli*KiSt*pSt*KV*RV*AV*PV*VWL*sonst.*Auszahlung";

} // namespace

void Lohn::Chart_Zeigen() {
    auto& w = lohnfensterwerte();
    int breite = 308;
    int hoehe = 250;
    int schrift = 7;
    if (mnuFenstergross.isChecked()) {
        breite = platform::CInt(Picture2.width() * 1.1 / platform::TwipsPerPixel);
        hoehe = platform::CInt(Picture2.height() * 1.05 / platform::TwipsPerPixel);
        schrift = 13;
    } else if (w.Grafikfaktor != 1.0f) {
        breite = platform::CInt(Picture2.width() * 1.1 / platform::TwipsPerPixel);
        hoehe = platform::CInt(Picture2.height() * 1.1 / platform::TwipsPerPixel);
    }
    w.Diagrammgroesse = {breite, hoehe};
    // A series of recalculations would redraw it for nothing.
    if (engine::lohneingaben().Serienlauf == 1) return;
    // The load draws it once, when its last input is set.
    if (aufschub_ > 0) {
        chartAusstehend_ = true;
        return;
    }

    QChart* chart = RMChartX1->chart();
    // The enlarged size asks for a tenth more than the picture box holds: the
    // chart is shown no larger than its box, so the legend stays in view.
    const QSize groesse(std::min(breite, Picture2.widget()->width()),
                        std::min(hoehe, Picture2.widget()->height()));
    if (RMChartX1->size() != groesse || RMChartX1->minimumSize() != groesse) RMChartX1->setFixedSize(groesse);
    const QBrush hintergrund(QColor::fromRgba(Tortenhintergrund));
    if (chart->backgroundBrush() != hintergrund) chart->setBackgroundBrush(hintergrund);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(schrift);
    // Fonts, texts and values are set only when they change: each change lays
    // the legend out anew.
    if (chart->font() != font) chart->setFont(font);
    if (chart->legend()->font() != font) chart->legend()->setFont(font);
    if (chart->legend()->alignment() != Qt::AlignRight) chart->legend()->setAlignment(Qt::AlignRight);
    if (chart->margins() != QMargins(2, 2, 2, 2)) chart->setMargins(QMargins(2, 2, 2, 2));

    // The values beside the slices grow with the window only: in the legend's
    // larger size they would be cut short.
    QFont wertschrift(font);
    wertschrift.setPointSizeF(mnuFenstergross.isChecked() ? 7 * 1.5 : 7);
    if (ProzentAnzeige == 0 || ProzentAnzeige == 1) {
        torteFuellen(wertschrift);
    } else if (torte_ && chart->series().contains(torte_)) {
        chart->removeSeries(torte_);
        torte_->setParent(chart);
    }
    if (!chart->legend()->isVisible()) chart->legend()->setVisible(true);
    // Lay the chart out now: a change of size would otherwise show the legend
    // only after the event queue has run, and a picture taken before lacks it.
    for (QObject* o : {static_cast<QObject*>(chart), static_cast<QObject*>(chart->legend())})
        QCoreApplication::sendPostedEvents(o, QEvent::LayoutRequest);
    ++Chartzeichnungen;
}

// The one pie series of the chart, built once; later calls bring its values,
// texts and style up to date.
void Lohn::torteFuellen(const QFont& wertschrift) {
    QChart* chart = RMChartX1->chart();
    const QStringList namen = QString::fromLatin1(Tortenbeschriftung).split(QLatin1Char('*'));
    bool neu = false;
    if (!torte_) {
        torte_ = new QPieSeries(chart);
        for (int i = 0; i < 11; ++i) {
            auto* stueck = torte_->append(namen.value(i), 0.0);
            stueck->setColor(QColor::fromRgba(Tortenfarben[i]));
            stueck->setBorderColor(Qt::white);
            stueck->setLabelVisible(false);
        }
        torte_->setPieSize(0.55); // room for the value labels beside the slices
    }
    if (!chart->series().contains(torte_)) {
        chart->addSeries(torte_);
        neu = true;
    }

    const auto& werte = engine::lohnergebnisse().Tortenwerte;
    const QString daten = QStringList(werte.begin(), werte.end()).join(QStringLiteral(" * "));
    const QStringList teile = daten.split(QStringLiteral(" * "));
    double summe = 0;
    for (const QString& t : teile)
        summe += platform::val(t);
    bool texteGeaendert = false;
    const auto stuecke = torte_->slices();
    for (int i = 0; i < 11 && i < stuecke.size(); ++i) {
        QPieSlice* stueck = stuecke[i];
        const double wert = i < teile.size() ? platform::val(teile[i]) : 0.0;
        if (stueck->value() != wert) stueck->setValue(wert);
        if (stueck->labelFont() != wertschrift) stueck->setLabelFont(wertschrift);
        const QString text = ProzentAnzeige == 1 && summe > 0
                                 ? platform::formatFixed(wert * 100.0 / summe, 1, false) + QStringLiteral("%")
                                 : platform::formatFixed(wert, 2, true);
        if (stueck->label() != text) {
            stueck->setLabel(text);
            texteGeaendert = true;
        }
        if (stueck->isLabelVisible() != (wert > 0)) stueck->setLabelVisible(wert > 0);
    }
    // Four styles: pie, ring, and both with the slices drawn apart.
    const int stil = lohnfensterwerte().Grafikstil;
    const double loch = stil == 1 || stil == 3 ? 0.35 : 0.0;
    if (torte_->holeSize() != loch) torte_->setHoleSize(loch);
    for (QPieSlice* s : stuecke)
        if (s->isExploded() != (stil >= 2)) s->setExploded(stil >= 2);
    // The legend names the parts, not the values the slices show.
    if (neu || texteGeaendert) {
        const auto marker = chart->legend()->markers(torte_);
        for (int i = 0; i < marker.size() && i < namen.size(); ++i)
            if (marker[i]->label() != namen[i]) marker[i]->setLabel(namen[i]);
    }
}

void Lohn::LAZausblendentun() {
    const int anzeige = lohnfensterwerte().LAZAnzeige;
    const bool aus = anzeige == 1 || anzeige == 9;
    const int knopf[4] = {15, 18, 23, 22};
    const int ausLinks[4] = {5655, 6015, 6370, 6730};
    const int anLinks[4] = {5490, 5850, 6210, 6570};
    for (int i = 0; i < 4; ++i)
        if (Button.exists(knopf[i])) Button[knopf[i]].setLeft(aus ? ausLinks[i] : anLinks[i]);
    if (Button.exists(25)) Button[25].setVisible(!aus);
    mnuukasse[1].setVisible(!aus);
    mnuLebensAZ.setVisible(!aus);
    mnuLAZnetto.setVisible(!aus);
}

void Lohn::anzeigenAufbauen() {
    // Chart and clock below the inputs; the percentage box beside the chart.
    setHeight(12000);
    // A band below the three columns: chart on the left, clock on the right.
    Picture2.move(60, 7680, 4620, 3750);
    Picture2.setBorderStyle(0);
    RMChartX1 = new QChartView(Picture2.widget());
    RMChartX1->setRenderHint(QPainter::Antialiasing);
    RMChartX1->chart()->legend()->setVisible(true);
    RMChartX1->setFixedSize(308, 250);
    Check1.move(4740, 7680, 700, 285);
    Check1.onClick = [this] {
        ProzentAnzeige = std::int16_t(Check1.value() != 0 ? 1 : 0);
        Chart_Zeigen();
    };
    mnuFenstergross.setCheckable(true);

    HG.move(8240, 7680, 1300, 1300);
    HG.setAutoRedraw(true);
    HG.setBorderStyle(0);
    for (int i = 0; i <= 2; ++i) {
        auto& l = LINIE.add(i, HG);
        l.setBorderWidth(i == 0 ? 5 : (i == 1 ? 2 : 1));
        l.setBorderColor(i == 2 ? platform::ColorRed : platform::ColorBlack);
    }
    DigZeit.move(8240, 9060, 1300, 255);
    DigZeit.setAlignment(platform::AlignCenter);
    Zeit.onTimer = [this] { Zeit_Timer(); };
    lblStatus.move(60, 11640, 9480, 300);

    fenster().ChartSichtbar = [this] { return RMChartX1 && !RMChartX1->isHidden(); };
    fenster().Chart_Zeigen = [this] { Chart_Zeigen(); };
    fenster().Farben_zuweisen = [this](int index) { Farben_zuweisen(index); };
    fenster().Grenzfarbe = [this] { return Grenzfarbe; };
}

} // namespace netpay_window
