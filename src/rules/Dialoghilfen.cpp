#include "rules/Dialoghilfen.h"

#include "platform/Dialoge.h"
#include "rules/Betragstexte.h"

#include <algorithm>

namespace rules {

QString DateiDialog(QWidget* owner, const QString& titel, QString& ordner, const QString& dateiname,
                    const QString& filter, const QString& standardEndung, int modus) {
    const QString pfad = NullAbschneiden(
        modus == DateiOeffnen
            ? platform::openFileDialog(owner, titel, ordner, dateiname, filter, standardEndung)
            : platform::saveFileDialog(owner, titel, ordner, dateiname, filter, standardEndung,
                                       modus == DateiSpeichernMitFrage));
    if (pfad.isEmpty()) return {};
    const qsizetype trenner = std::max(pfad.lastIndexOf(u'/'), pfad.lastIndexOf(u'\\'));
    ordner = pfad.left(trenner + 1);
    return pfad.mid(trenner + 1);
}

QString DateiOeffnenDialog(QWidget* owner, const QString& titel, QString& ordner, const QString& dateiname,
                           const QString& filter, const QString& standardEndung) {
    return DateiDialog(owner, titel, ordner, dateiname, filter, standardEndung, DateiOeffnen);
}

QString DateiSpeichernDialog(QWidget* owner, const QString& titel, QString& ordner, const QString& dateiname,
                             const QString& filter, const QString& standardEndung) {
    return DateiDialog(owner, titel, ordner, dateiname, filter, standardEndung, DateiSpeichernMitFrage);
}

bool FarbeWaehlen(QWidget* owner, std::int32_t& farbe) {
    const auto gewaehlt = platform::chooseColour(owner, farbe);
    if (!gewaehlt) return false;
    farbe = *gewaehlt;
    return true;
}

} // namespace rules
