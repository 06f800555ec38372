#pragma once
// A real analysis up to the results window: the case typed into the input
// and module windows, "Ergebnis&darstellung -->" pressed, the results window
// registered as main.cpp does.
#include "SzenarioFall.h"

#include "scenarios/ErgebnisForm.h"

#include <QStringList>

namespace szenariotest {

class ErgebnisFall : public SzenarioFall {
protected:
    void SetUp() override;
    // Loads the windows, types the case and presses the module window's
    // button; the results window, or nullptr when none opened.
    scenarios::ErgebnisForm* anzeigen(const Fall& f);
    // The results window after another click on the module window's button.
    scenarios::ErgebnisForm* nochmal();
    // Every caption of the table, right-hand column and bottom block.
    static QStringList tabelle(const scenarios::ErgebnisForm& e);
    // Saves the window's picture when XVK_BILDER names a folder.
    static void bildSpeichern(QWidget& w, const QString& name);
    // Keeps a printed PDF file there too.
    static void pdfSpeichern(const QString& pdf, const QString& name);
};

} // namespace szenariotest
