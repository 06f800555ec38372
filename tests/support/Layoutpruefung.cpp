/*
 * Walks the child widgets of a window, works out from font and style how much room each caption
 * needs, and returns one line of text for each misfit or overlap. The same walk collects the
 * widgets without children, and a second pass compares these in pairs. A widget the walk skips
 * takes part in neither check, and an empty list means that nothing was found.
 */
#include "support/Layoutpruefung.h"

#include "platform/Controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

namespace testsupport {

namespace {
// Gives the control's name, or the Qt class name if it has none, followed by the caption in
// quotes: an unnamed label showing Netto reads QLabel "Netto". A widget with no known caption gets
// empty quotes.
QString name(const QWidget* w) {
    const platform::Control* c = platform::Control::of(w);
    const QString n = c ? c->name() : QString();
    return (n.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : n) + QStringLiteral(" \"") +
           (dynamic_cast<const platform::Panel3D*>(c) ? dynamic_cast<const platform::Panel3D*>(c)->caption()
            : qobject_cast<const QLabel*>(w)          ? qobject_cast<const QLabel*>(w)->text()
            : qobject_cast<const QAbstractButton*>(w) ? qobject_cast<const QAbstractButton*>(w)->text()
            : qobject_cast<const QGroupBox*>(w)       ? qobject_cast<const QGroupBox*>(w)->title()
                                                      : QString()) +
           QStringLiteral("\"");
}

} // namespace

// Captions that do not fit their control, and visible controls of one
// container that cover each other (frames and pictures hold others).
QStringList layoutFehler(const QWidget& fenster, const QList<const QWidget*>& dahinter) {
    QStringList fehler;
    QList<const QWidget*> blaetter;
    for (const QWidget* w : fenster.findChildren<QWidget*>()) {
        // isVisibleTo leaves out what would stay hidden with the window shown. Child windows have
        // a place on the screen of their own, so they are no part of this layout.
        if (!w->isVisibleTo(&fenster) || w->isWindow()) continue;
        // The clock's hands meet at its centre.
        if (!platform::Control::of(w) || dahinter.contains(w) ||
            dynamic_cast<platform::Line*>(platform::Control::of(w)))
            continue;
        // Stays 0 where there is no caption to measure, such as on push buttons, so the width test
        // below cannot report those widgets.
        int noetig = 0;
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            // A wrapped label can run out of height only, so it is reported here and keeps noetig
            // at 0. One without wrapping is measured by its width.
            if (l->wordWrap() && l->heightForWidth(l->width()) > l->height())
                fehler << QStringLiteral("clipped %1: needs %2 px high, has %3")
                              .arg(name(w))
                              .arg(l->heightForWidth(l->width()))
                              .arg(l->height());
            else if (!l->text().isEmpty() && !l->wordWrap())
                noetig = l->fontMetrics().horizontalAdvance(l->text()) + 2;
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            const bool option = qobject_cast<const QRadioButton*>(w) != nullptr;
            if (option || qobject_cast<const QCheckBox*>(w)) {
                // The text starts after the indicator and a gap, both set by the style: 13 + 6 +
                // 80 px of text need 99 px.
                const QStyle* st = b->style();
                noetig =
                    st->pixelMetric(option ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                    nullptr, b) +
                    st->pixelMetric(option ? QStyle::PM_RadioButtonLabelSpacing
                                           : QStyle::PM_CheckBoxLabelSpacing,
                                    nullptr, b) +
                    b->fontMetrics().horizontalAdvance(b->text());
            }
        } else if (const auto* p = dynamic_cast<const platform::Panel3D*>(platform::Control::of(w))) {
            if (!p->caption().isEmpty()) noetig = w->fontMetrics().horizontalAdvance(p->caption()) + 6;
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            noetig = g->fontMetrics().horizontalAdvance(g->title()) + 8;
        }
        // A caption that fits exactly passes: 99 px needed in 99 px is fine, in 98 it is reported.
        if (noetig > w->width())
            fehler
                << QStringLiteral("clipped %1: needs %2 px, has %3").arg(name(w)).arg(noetig).arg(w->width());
        // A widget with children covers them by design, so only those without any are compared; a
        // group box stays out even when it is empty.
        if (!qobject_cast<const QGroupBox*>(w) && w->findChildren<QWidget*>().isEmpty()) blaetter << w;
    }
    for (int i = 0; i < blaetter.size(); ++i)
        for (int k = i + 1; k < blaetter.size(); ++k) {
            const QWidget* a = blaetter[i];
            const QWidget* b = blaetter[k];
            // geometry() counts from the parent's corner, so only rectangles under the same parent
            // can be compared. Neighbours may touch: x 0 with width 50 ends at pixel 49 and does
            // not meet one starting at 50.
            if (a->parentWidget() != b->parentWidget()) continue;
            if (a->geometry().intersects(b->geometry()))
                fehler << QStringLiteral("overlap %1 %3,%4 / %2 %5,%6")
                              .arg(name(a), name(b))
                              .arg(a->x())
                              .arg(a->y())
                              .arg(b->x())
                              .arg(b->y());
        }
    return fehler;
}

} // namespace testsupport
