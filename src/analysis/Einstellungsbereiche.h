#pragma once
// What the analysis settings window can store under each key it writes, and
// how it refuses anything else: the ranges and messages of its number boxes,
// the entries of its lists, its check boxes and its colour. The window checks
// what the user enters with it, the start checks the stored values with it,
// so a value edited into the file goes no further than the window would let
// it.
#include "storage/Einstellungsdatei.h"

#include <QString>

namespace analysis {

// A refusal as the window shows it.
struct Einstellungsmeldung {
    QString text;
    QString titel;
    int symbol = 0;
};

struct Einstellungsbereich {
    const storage::Schluessel* schluessel;
    double von;
    double bis;
    // The window's message for the value `wert` outside von ... bis.
    Einstellungsmeldung (*meldung)(double wert);
    // An empty value or 0 means the default, without a word (the size of
    // the fine print).
    bool nullIstVorgabe = false;
    // An empty value means the default, without a word (an insurer's rate
    // not given).
    bool leerIstVorgabe = false;
};

// The range of a key the window writes; nullptr for a key it does not check
// (texts, folders, the keys of other windows).
const Einstellungsbereich* einstellungsbereich(const storage::Schluessel& s);

// The value of a checked key as the start takes it, converted as the key's
// row says. The stored value is checked whole, however long: one outside
// the key's range, or no number, gives the key's default, and the window's
// message naming the stored value as the file holds it is shown - once per
// run and value, however often the key is read. Keys without a range are
// converted only (a value that is no number raises the conversion error).
double einstellungGeprueft(const storage::Einstellungsdatei& datei, const storage::Schluessel& s);
// The same for a key kept as text (an insurer's rate): the stored text when
// it passes, else the key's default.
QString einstellungstextGeprueft(const storage::Einstellungsdatei& datei, const storage::Schluessel& s);

} // namespace analysis
