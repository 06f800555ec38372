#include "analysis/Form7.h"

#include "analysis/Rahmenfenster.h"
#include "platform/Dialoge.h"
#include "platform/Printer.h"
#include "rules/Drucken.h"

namespace analysis {

using namespace platform;

namespace {
constexpr int Breite = 5160;
constexpr int Hoehe = 1500;
constexpr int Rand = 240;
constexpr int Knopfbreite = 1200;

bool oeffnerBekannt(int aufrufFenster) {
    return (aufrufFenster >= 1 && aufrufFenster <= 4) || aufrufFenster == 6;
}
// The windows that step back for the choice and come again after it.
bool oeffnerWiederZeigen(int aufrufFenster) {
    return aufrufFenster == 3 || aufrufFenster == 4 || aufrufFenster == 6;
}

// The printouts go on as PDF files; the note says where.
void keinDruckerMelden() {
    MsgBox(QStringLiteral("Auf diesem Rechner ist kein Drucker eingerichtet.\n") +
               (printer().pdfOutput().isEmpty()
                    ? QStringLiteral("Die Ausdrucke werden weiterhin als PDF-Dateien gespeichert;\n"
                                     "jeder Ausdruck fragt nach dem Namen seiner Datei.")
                    : QStringLiteral("Die Ausdrucke werden weiterhin als PDF-Datei gespeichert:\n") +
                          printer().pdfOutput()),
           vbOKOnly + vbInformation, QStringLiteral("Druckerauswahl"));
}

} // namespace

Form7::Form7(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Druckerauswahl"));
    setBorderStyle(3);
    move(left(), top(), Breite, Hoehe);
    cmbPrinters.move(Rand, Rand, Breite - 2 * Rand, 315);
    Command2.move(Breite - Rand - Knopfbreite, 780, Knopfbreite, 375);
    Command1.move(Breite - Rand - 2 * Knopfbreite - 120, 780, Knopfbreite, 375);

    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    onActivate = [this] { Form_Activate(); };
    onUnload = [this](int& cancel) { Form_Unload(cancel); };
}

Form7::~Form7() = default;

void Form7::formLoad() {
    const auto& w = rahmenwerte();
    ueberAufruferZentrieren(*this, oeffnerBekannt(w.AufrufFenster) ? w.Aufrufer.data() : nullptr);
    // The system's order, so an entry's index is its place in the system's
    // list; of two printers of one name the later stays selected.
    const QString aktuell = printer().deviceName();
    for (const QString& name : PrinterCanvas::installedPrinters()) {
        cmbPrinters.addItem(name);
        if (name == aktuell) cmbPrinters.setListIndex(cmbPrinters.newIndex());
    }
}

void Form7::Form_Activate() {
    obenHalten(*this);
}

void Form7::Form_Unload(int&) {
    const auto& w = rahmenwerte();
    if (oeffnerWiederZeigen(w.AufrufFenster)) {
        hideForm();
        if (w.Aufrufer) w.Aufrufer->setVisible(true);
    }
}

// Without an entry chosen the printer stays.
void Form7::Command1_Click() {
    const int index = cmbPrinters.listIndex();
    if (index >= 0) rules::DruckerWaehlen(cmbPrinters.list(index));
    unload();
}

void Form7::Command2_Click() {
    unload();
}

void Form7Zeigen(int aufrufFenster, platform::Form* aufrufer) {
    auto& w = rahmenwerte();
    w.AufrufFenster = std::int16_t(aufrufFenster);
    w.Aufrufer = aufrufer;
    // Without a printer there is nothing to choose: the note alone, no empty list.
    if (PrinterCanvas::installedPrinters().isEmpty()) {
        keinDruckerMelden();
        return;
    }
    platform::form<Form7>().showModal();
}

} // namespace analysis
