#pragma once
// The file of externally supplied values that another program names on the
// command line: an XML document whose elements under "XML/Data/" carry one
// person's pay, tax, insurance and existing-BAV data. Reading it fills the
// hand-over record (analysis::uebergabe()); the input window then takes the
// record over into its controls (Verdienst::XMLNehmen).
#include <QString>

#include <array>
#include <optional>

namespace analysis {

class Verdienst;

// The element path of each value of the record, in its order.
extern const std::array<const char*, 34> XMLPfade;

// Reads the file into the hand-over record: XMLName from first name,
// surname and firm, each value the text of its element (an absent element,
// or one that holds further elements, gives an empty value). Returns the
// German message that reports a file that cannot be read or parsed; the
// record is then left as it was.
std::optional<QString> uebergabedateiLesen(const QString& pfad);

// Raised by the take-over (Verdienst::XMLNehmen) at a value it cannot do
// without that the file leaves out or empty.
struct UebergabewertFehlt {
    QString knoten; // the element's path
};

// Raised by the take-over at a value it reads as a number that is none.
struct UebergabewertKeineZahl {
    QString knoten;
    QString wert; // as the file gives it
};

// A number outside what its control takes; the take-over raises it before
// it takes anything.
struct UebergabewertAusserhalb {
    QString knoten;
    QString wert;
    QString bereich; // what the control takes: "1 bis 6"
};

// A number as the file writes it: German text, decimal comma, a sign, and
// thousands points only between groups of three digits ("1.234,56"), so that
// a decimal point ("3456.78") is no number rather than a hundred times the
// amount. Empty optional for any other text.
std::optional<double> uebergabeZahl(const QString& text);

// The first value of the record that is a number outside what its control
// of the window takes, as the take-over converts it (whole numbers and half
// steps rounded, halves to even). Empty values and texts that are no number
// are left to the take-over, which gives them their defaults or stops at them.
std::optional<UebergabewertAusserhalb> uebergabeWertAusserhalb(const Verdienst& fenster);

// The start's hand-over: the file read, then taken over by the window. A file
// that cannot be read or nests deeper than the format, a value the take-over
// needs that is missing, or one that is no number, is reported in one message
// naming the file, the element and the value; the values taken over until
// then stay. A number out of range is reported so before anything is taken
// over.
void uebergabeUebernehmen(Verdienst& fenster, const QString& pfad);

} // namespace analysis
