#pragma once
// The file commands of the analysis that the menus call: the import of a
// net-pay data file into the input window and the analysis settings window.
#include <QString>

namespace analysis {

class Verdienst;

// "&Import Bruvanta-Datei": asks for a data file (".ein", every layout),
// checks it whole and puts the pay situation into the input window. A file
// that cannot be read or is refused changes nothing.
void DateiImportieren(Verdienst& fenster);
// The import of a chosen file, without the dialog; `ordner` ends in "/".
void DateiImportieren(Verdienst& fenster, const QString& ordner, const QString& dateiname);

// With "Ordnerspeichern" on, the folder of a file just saved, opened or
// imported becomes the start folder of later dialogs and is stored.
void OrdnerMerken(const QString& ordner);

} // namespace analysis
