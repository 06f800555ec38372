#pragma once
// The standard open, save and colour dialogs as the windows call them.
#include <QString>
#include <cstdint>

class QWidget;

namespace rules {

enum DateiDialogModus : int {
    DateiOeffnen = 0,            // the file must exist
    DateiSpeichernMitFrage = 1,  // asks before replacing a file
    DateiSpeichernOhneFrage = 2, // replaces without asking
};

// Returns the chosen file name without folder and puts the folder (with its
// final separator) into `ordner`; cancelled: the empty text, `ordner` as it
// was. The filter is pairs of display text and pattern, each followed by "|";
// the first pair is preselected. A mode other than 0, 1, 2 gives a save
// dialog without checks.
QString DateiDialog(QWidget* owner, const QString& titel, QString& ordner, const QString& dateiname,
                    const QString& filter, const QString& standardEndung, int modus);
QString DateiOeffnenDialog(QWidget* owner, const QString& titel, QString& ordner, const QString& dateiname,
                           const QString& filter, const QString& standardEndung);
QString DateiSpeichernDialog(QWidget* owner, const QString& titel, QString& ordner, const QString& dateiname,
                             const QString& filter, const QString& standardEndung);

// The colour dialog, opened fully with `farbe` (&HBBGGRR) preselected. True and
// the new colour on OK; false and `farbe` unchanged on cancel.
bool FarbeWaehlen(QWidget* owner, std::int32_t& farbe);

} // namespace rules
