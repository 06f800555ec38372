#pragma once
// The file commands of the analysis that the menus call: the import of a
// net-pay data file into the input window and the analysis settings window.
#include <QString>

class QWidget;

namespace analysis {

class Verdienst;

// "&Import Bruvanta-Datei": asks for a data file (".ein", every layout),
// checks it whole and puts the pay situation into the input window. A file
// that cannot be read or is refused changes nothing.
void DateiImportieren(Verdienst& fenster);
// The import of a chosen file, without the dialog; `ordner` ends in "/".
void DateiImportieren(Verdienst& fenster, const QString& ordner, const QString& dateiname);

// "Berechnungsfall &speichern" of the input window: asks for the file, writes
// the case and shows the file name in the caption. A file that cannot be
// written is reported; caption and Dateipfad then stay.
void BerechnungsfallSpeichernEingabe(Verdienst& fenster);
// The same command of the module, results and compensation windows: asks
// for the file (owner `fenster`) and writes it through
// BerechnungsfallSpeichernUnter.
void BerechnungsfallSpeichernDialog(QWidget& fenster);
// Writes the case held by the windows to Dateipfad (programmwerte());
// ProfilSpeicherOrdner is the folder remembered with "Ordnerspeichern". True
// when written, else the failure was reported.
bool BerechnungsfallSpeichern();
// Writes the case to `pfad`, remembering `ordner` (ending in "/") as the
// profile folder, and names the file in the captions; Dateipfad keeps its
// old value when the write fails.
bool BerechnungsfallSpeichernUnter(const QString& pfad, const QString& ordner);

// When the case changed since the start, "Einträge Löschen", load or save
// (FallGeaendert): says that the changes are not saved and offers to save
// them first; `wann` completes the question ("vor dem Beenden"). "Ja" saves
// through the save dialog, as "Berechnungsfall &speichern" does. True when
// the caller may go on (nothing changed, "Nein", or saved); false on
// "Abbrechen" or a save that was cancelled or failed.
bool FallAenderungenSichern(QWidget* fenster, const QString& wann);

// "Berechnungs&fall laden": offers to save a changed case first, asks for a
// profile, checks it whole and sets the controls of the input and module
// windows from it. A file that cannot be read changes nothing.
void BerechnungsfallLaden(Verdienst& fenster);
void BerechnungsfallLaden(Verdienst& fenster, const QString& ordner, const QString& dateiname);

// With "Ordnerspeichern" on, the folder of a file just saved, opened or
// imported becomes the start folder of later dialogs and is stored.
void OrdnerMerken(const QString& ordner);

} // namespace analysis
