// The two result charts: the split of the new BAV payment and its financing,
// each a two-column stacked bar chart; the axis, the data texts of the five
// series, and the chart copied to the clipboard.
#include "scenarios/ErgebnisForm.h"

#include "analysis/Analysewerte.h"
#include "platform/Clipboard.h"
#include "platform/Geometry.h"
#include "platform/Numbers.h"
#include "scenarios/Szenarioergebnisse.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLegend>
#include <QLinearGradient>
#include <QPainter>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <cmath>

namespace scenarios {

using namespace platform;

Grafikachse GrafikachseBerechnen(const std::array<double, 5>& werte) {
    Grafikachse a;
    a.summe = werte[1] + werte[2] + werte[3] + werte[4];
    if (werte[0] < 0) a.summe += -werte[0];
    // The last threshold the sum exceeds gives the step.
    constexpr double schwellen[12] = {10, 20, 50, 100, 200, 300, 450, 800, 1500, 3000, 6000, 10000};
    constexpr double schritte[12] = {2, 5, 10, 20, 40, 50, 100, 200, 400, 1000, 2000, 4000};
    a.schritt = 1;
    for (int i = 0; i < 12; ++i)
        if (a.summe > schwellen[i]) a.schritt = schritte[i];
    const double q = std::floor(1.7 * a.summe / a.schritt);
    a.teilstriche = int(q) + 3;
    a.spanne = (q + 2) * a.schritt;
    a.minimum = werte[0] < 0 ? -a.schritt * (std::floor(-werte[0] / a.schritt) + 1) : 0;
    a.maximum = a.minimum + a.spanne;
    a.schriftDaten = a.spanne < 1000 ? 8 : 7;
    a.schriftLabels = a.spanne < 10000 ? 8 : 7;
    a.titel = werte[0] < 0   ? QStringLiteral("Lohnverzicht")
              : werte[0] > 0 ? QStringLiteral("Lohnplus")
                             : QStringLiteral("Lohnerhalt!");
    return a;
}

QString Grafikzahl(double wert) {
    return str(wert).replace(u',', u'.');
}

int Balkenstil(int stil, int bisher) {
    constexpr int codes[6] = {6, 7, 9, 5, 4, 1};
    return stil >= 0 && stil <= 5 ? codes[stil] : bisher;
}

std::array<Grafikreihe, 5> GrafikreihenRW(const Grafikeingaben& e) {
    std::array<QString, 5> t;
    for (int i = 0; i < 5; ++i)
        t[std::size_t(i)] = Grafikzahl(e.werte[std::size_t(i)]);
    const QString null = QStringLiteral("0*");
    return {{{QStringLiteral("AN-Effekt"), 0xFF00008Bu, t[0] + QStringLiteral("*0")},
             {QStringLiteral("AG-VWL"), 0x0000FF00u, null + t[1]},
             {QStringLiteral("AN-VWL"), 0x00FFFF00u, null + t[2]},
             {QStringLiteral("AN-Zahlung"), 0x000080FFu, null + t[3]},
             {QStringLiteral("AG-Zuschuss"), 0x008080FFu, null + t[4]}}};
}

std::array<Grafikreihe, 5> GrafikreihenRW2(const Grafikeingaben& e) {
    std::array<QString, 5> t;
    for (int i = 0; i < 5; ++i)
        t[std::size_t(i)] = Grafikzahl(e.werte2[std::size_t(i)]);
    const double N = e.werte[0];
    const bool gedeckt = N - e.werte2[1] - e.werte2[2] < 0.001;
    const QString null = QStringLiteral("0*");
    std::array<Grafikreihe, 5> r{{{QStringLiteral("Lohnverzicht"), 0xFF00008Bu, {}},
                                  {QStringLiteral("Steuerersparnis"), 0xFFFFFF00u, {}},
                                  {QStringLiteral("SV-Ersparnis"), 0xFFADFF2Fu, {}},
                                  {QStringLiteral("ehem. VWL"), 0xFFEE82EEu, null + t[3]},
                                  {QStringLiteral("AG-Zuschuss"), 0xFFFF4500u, null + t[4]}}};
    if (N <= 0) {
        r[0].daten = QStringLiteral("-") + t[0] + QStringLiteral("*") + t[0];
        r[1].daten = null + t[1];
        r[2].daten = null + t[2];
    } else if (gedeckt) {
        r[0].daten = QStringLiteral("0*0");
        r[1].daten = Grafikzahl(e.plusAusSteuer) + QStringLiteral("*") + Grafikzahl(e.steuerRest);
        r[2].daten = Grafikzahl(e.plusAusSV) + QStringLiteral("*") + Grafikzahl(e.svRest);
    } else {
        r[0].daten = QStringLiteral("0*0");
        r[1].daten = t[1] + QStringLiteral("*0");
        r[2].daten = t[2] + QStringLiteral("*0");
    }
    return r;
}

namespace {

QColor farbe(unsigned c) {
    // Top byte FF: ARGB; top byte 0: a colour reference, blue green red.
    if ((c >> 24) == 0xFF) return QColor::fromRgba(c);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

constexpr Qt::BrushStyle Muster[5] = {Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern,
                                      Qt::DiagCrossPattern, Qt::HorPattern};

Grafikeingaben eingaben(const ErgebnisForm& f) {
    const auto& w = ergebniswerte();
    Grafikeingaben e;
    for (int i = 0; i < 5; ++i) {
        e.werte[std::size_t(i)] = f.GrafikWerte[std::size_t(i)];
        e.werte2[std::size_t(i)] = f.GrafikWerte2[std::size_t(i)];
    }
    e.plusAusSV = w.PlusAusSV.toDouble();
    e.svRest = w.SVRest.toDouble();
    e.plusAusSteuer = w.PlusAusSteuer.toDouble();
    e.steuerRest = w.SteuerRest.toDouble();
    return e;
}

} // namespace

void ErgebnisForm::GrafikRWzeigen() {
    const Grafikeingaben e = eingaben(*this);
    for (int i = 0; i < 5; ++i)
        GrafikTexte[std::size_t(i)] = Grafikzahl(e.werte[std::size_t(i)]);
    grafikZeichnen(GrafikreihenRW(e), QStringLiteral("AN-Effekt*AG-VWL*AN-VWL*AN-Zahlung*AG-Zuschuss"));
}

void ErgebnisForm::GrafikRW2zeigen() {
    const Grafikeingaben e = eingaben(*this);
    for (int i = 0; i < 5; ++i)
        GrafikTexte[std::size_t(i)] = Grafikzahl(e.werte2[std::size_t(i)]);
    grafikZeichnen(GrafikreihenRW2(e),
                   QStringLiteral("Lohnverzicht*Steuerersparnis*SV-Ersparnis*ehem. VWL*AG-Zuschuss"));
}

void ErgebnisForm::grafikZeichnen(const std::array<Grafikreihe, 5>& reihen, const QString& legende) {
    const auto& w = ergebniswerte();
    std::array<double, 5> werte{};
    for (int i = 0; i < 5; ++i)
        werte[std::size_t(i)] = GrafikWerte[std::size_t(i)];
    GrafikAchse = GrafikachseBerechnen(werte);
    GrafikReihen = reihen;
    GrafikBalkenstil = Balkenstil(w.ErgebnisGrafikStil, GrafikBalkenstil);
    analysis::programmwerte().Grafikfaktor = 1.0f;
    RMChartX1.setLeft(GrafikLinks);

    // Cleared first: the chart shows only the last drawing.
    auto* chart = new QChart();
    chart->setBackgroundBrush(QColor(Qt::white));
    chart->setPlotAreaBackgroundBrush(QColor::fromRgba(0xFFFFF8DC));
    chart->setPlotAreaBackgroundVisible(true);
    QFont schrift(QStringLiteral("Tahoma"));
    chart->setFont(schrift);
    auto* reihe = new QStackedBarSeries(chart);
    const QStringList namen = legende.split(u'*');
    for (int k = 0; k < 5; ++k) {
        const QStringList teile = reihen[std::size_t(k)].daten.split(u'*');
        auto* satz = new QBarSet(namen.value(k), reihe);
        for (int s = 0; s < 2; ++s)
            *satz << teile.value(s).toDouble();
        const QColor c = farbe(reihen[std::size_t(k)].farbe);
        QBrush pinsel(c);
        switch (GrafikBalkenstil) {
        case 6:
        case 7: {
            // Shaded bars.
            QLinearGradient verlauf(0, 0, 1, 0);
            verlauf.setCoordinateMode(QGradient::ObjectMode);
            verlauf.setColorAt(0, c.lighter(GrafikBalkenstil == 6 ? 150 : 180));
            verlauf.setColorAt(1, c.darker(GrafikBalkenstil == 6 ? 120 : 150));
            pinsel = QBrush(verlauf);
            break;
        }
        default:
            break;
        }
        if (w.Fuellmuster != 0) pinsel = QBrush(c.darker(130), Muster[k]);
        satz->setBrush(pinsel);
        satz->setPen(GrafikBalkenstil == 1 ? QPen(Qt::NoPen) : QPen(QColor(40, 40, 40), 1));
        reihe->append(satz);
    }
    // The bar style: wide, narrow or flat bars.
    reihe->setBarWidth(GrafikBalkenstil == 4 ? 0.45 : GrafikBalkenstil == 9 ? 0.85 : 0.65);
    chart->addSeries(reihe);

    auto* x = new QBarCategoryAxis(chart);
    x->append({GrafikAchse.titel, QStringLiteral("Aufteilung")});
    QFont labelSchrift(schrift);
    labelSchrift.setPointSize(GrafikAchse.schriftLabels);
    x->setLabelsFont(labelSchrift);
    x->setTruncateLabels(false);
    chart->addAxis(x, Qt::AlignBottom);
    reihe->attachAxis(x);
    auto* y = new QValueAxis(chart);
    y->setRange(GrafikAchse.minimum, GrafikAchse.maximum);
    y->setTickCount(GrafikAchse.teilstriche);
    y->setLabelFormat(QStringLiteral("%.0f"));
    QFont datenSchrift(schrift);
    datenSchrift.setPointSize(GrafikAchse.schriftDaten);
    y->setLabelsFont(datenSchrift);
    y->setTruncateLabels(false);
    y->setLabelsColor(Qt::black);
    y->setLinePenColor(Qt::black);
    chart->addAxis(y, Qt::AlignLeft);
    reihe->attachAxis(y);

    // The legend lists the five parts one below the other under the plot:
    // side by side they would not fit the narrow chart.
    const QSizeF flaeche = Diagramm->size().isEmpty()
                               ? QSizeF(toPixels(RMChartX1.width()), toPixels(RMChartX1.height()))
                               : QSizeF(Diagramm->size());
    const double legendenhoehe = 5 * (QFontMetricsF(labelSchrift).height() + 3) + 12;
    chart->setMargins(QMargins(5, 10, 5, int(legendenhoehe) + 6));
    QLegend* l = chart->legend();
    l->setFont(labelSchrift);
    l->setBackgroundVisible(true);
    l->setBrush(QColor::fromRgba(0xFFFFFFE0));
    l->setPen(QPen(Qt::black));
    l->detachFromChart();
    l->setAlignment(Qt::AlignLeft);
    // A detached legend keeps its place: it follows the chart's bottom edge
    // when the chart takes another size after this drawing (the enlarged
    // window lays the view out anew).
    const auto legendeSetzen = [l, legendenhoehe](QSizeF groesse) {
        l->setGeometry(QRectF(4, groesse.height() - legendenhoehe - 4, groesse.width() - 8, legendenhoehe));
    };
    legendeSetzen(flaeche);
    QObject::connect(chart, &QGraphicsWidget::geometryChanged, chart, [chart, legendeSetzen] {
        if (!chart->size().isEmpty()) legendeSetzen(chart->size());
    });

    QChart* alt = Diagramm->chart();
    Diagramm->setChart(chart);
    delete alt;
    QCoreApplication::sendPostedEvents(chart, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(chart->legend(), QEvent::LayoutRequest);
}

bool ErgebnisForm::grafikSichtbar() const {
    return RMChartX1.visible();
}

QImage ErgebnisForm::Grafikbild(QSize pixel) const {
    const QSize eigen = Diagramm->size().isEmpty()
                            ? QSize(toPixels(RMChartX1.width()), toPixels(RMChartX1.height()))
                            : Diagramm->size();
    if (pixel.isEmpty()) pixel = eigen;
    if (Diagramm->size() != eigen) Diagramm->resize(eigen);
    QImage bild(pixel, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    Diagramm->render(&p, QRectF(QPointF(0, 0), QSizeF(pixel)), Diagramm->viewport()->rect());
    return bild;
}

void ErgebnisForm::grafikKopieren() {
    const int format = ergebniswerte().ErgebnisGrafikFormat;
    clearClipboard();
    if (format == 0)
        setClipboardImage(Grafikbild());
    else if (format == 1)
        setClipboardSvg(renderWidgetSvg(Diagramm));
}

} // namespace scenarios
