#pragma once
// A table of entries into number boxes, each typed, pasted or dropped as a
// user does, with the message it must bring and the text the box shows after.
#include "platform/Controls.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "platform/UserInput.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <vector>

namespace xvktest {

// The editor the user types into: a combo's text line, else the box itself.
inline QWidget* editor(platform::TextEntry& feld) {
    if (auto* combo = qobject_cast<QComboBox*>(feld.widget()))
        if (combo->lineEdit()) return combo->lineEdit();
    return feld.widget();
}

struct Feldeingabe {
    platform::TextEntry* feld; // a text box or an editable combo
    const char* vorher;        // set from code before the entry
    Entry weg;
    const char* eingabe;
    QString meldung; // empty: the entry is taken without a message
    const char* danach;
};

// Runs the table: `vorbereiten` first (the focus elsewhere, a mode), then the
// box gets `vorher` and the entry. Afterwards the box shows `danach` and its
// handler has stored that value (`wert`).
inline void feldeingabenPruefen(const std::vector<Feldeingabe>& faelle, ScriptedDialogs& dialoge,
                                const std::function<double(platform::TextEntry*)>& wert,
                                const std::function<void(const Feldeingabe&)>& vorbereiten = {}) {
    for (const Feldeingabe& f : faelle) {
        SCOPED_TRACE(f.feld->name().toStdString() + " " + entryName(f.weg) + " " + f.eingabe);
        if (vorbereiten) vorbereiten(f);
        f.feld->setText(QString::fromUtf8(f.vorher));
        // The whole text selected, as entering the box with the mouse and Ctrl+A leaves it.
        f.feld->setSelStart(0);
        f.feld->setSelLength(int(f.feld->text().size()));
        const std::size_t meldungen = dialoge.messages().size();
        if (!f.meldung.isEmpty()) dialoge.answer(platform::vbOK);
        enterText(editor(*f.feld), f.weg, QString::fromUtf8(f.eingabe),
                  [&] { return dialoge.messages().size() > meldungen; });
        ASSERT_EQ(dialoge.messages().size(), meldungen + (f.meldung.isEmpty() ? 0 : 1));
        if (!f.meldung.isEmpty()) {
            EXPECT_EQ(dialoge.messages().back().text, f.meldung);
        }
        EXPECT_EQ(f.feld->text(), QString::fromUtf8(f.danach));
        EXPECT_FLOAT_EQ(float(wert(f.feld)),
                        float(platform::parseNumber(QString::fromUtf8(f.danach)).value()));
    }
}

} // namespace xvktest
