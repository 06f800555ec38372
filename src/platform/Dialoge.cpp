/*
 * Runs the program's modal message, input, file, colour and printer dialogs, and sets German as
 * the language of Qt's own texts. Each dialog first looks in the shared responder slot: if one is
 * set, the call is packed into a DialogRequest and its answer is used without opening a window.
 * Otherwise a Qt dialog runs, and both paths give the caller the same kind of result. Declining
 * yields an empty string, nullopt, false or the button set's cancel answer, depending on the
 * dialog.
 */
#include "platform/Dialoge.h"

#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/Printer.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QTreeView>

namespace platform {

namespace {

// Returns a reference so that setDialogResponder can assign through it. The slot does not own the
// responder: whoever sets one must keep it alive until it is replaced.
DialogResponder*& responderSlot() {
    static DialogResponder* r = nullptr;
    return r;
}

QString shownTitle(const QString& title) {
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

// Without an owner the dialog belongs to the active window; if there is none either, it opens
// without a parent.
QWidget* activeOwner(QWidget* owner) {
    return owner ? owner : QApplication::activeWindow();
}

struct ButtonSpec {
    int answer;
    const char* text;
    QMessageBox::ButtonRole role;
};

// The order counts, because the default button is given as a position in this list. An unknown set
// falls back to a single OK, so the list is not empty and the callers may subtract one from its
// size.
std::vector<ButtonSpec> buttonsOf(int buttonSet) {
    switch (buttonSet) {
    case vbOKCancel:
        return {{vbOK, "OK", QMessageBox::AcceptRole}, {vbCancel, "Abbrechen", QMessageBox::RejectRole}};
    case vbAbortRetryIgnore:
        return {{vbAbort, "Abbrechen", QMessageBox::RejectRole},
                {vbRetry, "Wiederholen", QMessageBox::AcceptRole},
                {vbIgnore, "Ignorieren", QMessageBox::AcceptRole}};
    case vbYesNoCancel:
        return {{vbYes, "Ja", QMessageBox::YesRole},
                {vbNo, "Nein", QMessageBox::NoRole},
                {vbCancel, "Abbrechen", QMessageBox::RejectRole}};
    case vbYesNo:
        return {{vbYes, "Ja", QMessageBox::YesRole}, {vbNo, "Nein", QMessageBox::NoRole}};
    case vbRetryCancel:
        return {{vbRetry, "Wiederholen", QMessageBox::AcceptRole},
                {vbCancel, "Abbrechen", QMessageBox::RejectRole}};
    default:
        return {{vbOK, "OK", QMessageBox::AcceptRole}};
    }
}

// Bits 8 and 9 hold the zero-based position of the default button: 0x100 gives 1, 0x200 gives 2.
// It can exceed the number of buttons, so callers clamp it.
int defaultIndex(int buttons) {
    return (buttons & 0x300) >> 8;
}

// "Text|*.a|Text 2|*.b;*.c|" as Qt's "Text (*.a);;Text 2 (*.b *.c)".
QString qtFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Parts are taken in pairs. A closing bar leaves an empty fifth part after two pairs; at i = 4
    // the test 5 < 5 fails and it is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString name = parts[i].trimmed();
        QString pattern = parts[i + 1].trimmed();
        if (name.isEmpty() && pattern.isEmpty()) continue;
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        static const QRegularExpression hasPattern(QStringLiteral("\\([^)]*\\)\\s*$"));
        // A name that already ends with its pattern in brackets is kept, so "Text (*.a)|*.a" does
        // not become "Text (*.a) (*.a)".
        out << (name.contains(hasPattern) && name.contains(pattern)
                    ? name
                    : name + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    return out.join(QStringLiteral(";;"));
}

// Qt's file list writes dates and sizes in the system's locale, which may be
// English ("Dec"): in the dialogs they read German like the dialog's texts.
class GermanFileList : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        // Just the displayed text is replaced; icons, edit values and other roles pass through, as
        // does everything when the source is not a file system model.
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files) return QIdentityProxyModel::data(index, role);
        // The file model accepts its own indexes, not the proxy's, so the index is mapped before
        // asking for size or date.
        const QModelIndex s = mapToSource(index);
        const QLocale german(QLocale::German, QLocale::Germany);
        // Column 1 is the size and column 3 the time of last change. A folder has no size to
        // format and falls through to the model's own text.
        if (s.column() == 1 && !files->isDir(s)) return german.formattedDataSize(files->size(s));
        if (s.column() == 3)
            return german.toString(files->lastModified(s), QStringLiteral("dd.MM.yyyy HH:mm"));
        return QIdentityProxyModel::data(index, role);
    }
};

// German dates and sizes, and columns as wide as their contents, so no
// heading or date is cut.
void showGermanFileList(QFileDialog& dlg) {
    // Has to be Qt's own dialog: a native one has neither the proxy model nor the tree view
    // changed below.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setProxyModel(new GermanFileList(&dlg));
    // The view is found by the object name Qt gives it; if that lookup fails, the columns keep
    // their usual widths.
    if (auto* view = dlg.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = view->header();
        // The name column takes the spare width, so the last column must not stretch as well.
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int c = 1; c < header->count(); ++c)
            header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
    dlg.resize(dlg.sizeHint().expandedTo(QSize(760, 460)));
}

// Builds the dialog's starting selection. No folder leaves the bare file name, no file name leaves
// the folder, and "/a" with "b.txt" gives "/a/b.txt".
QString initialPath(const QString& folder, const QString& fileName) {
    QString dir = fileSystemPath(folder);
    // Given a folder that is gone, the dialog would open the working folder
    // and offer the folder's last name as the file's.
    if (!dir.isEmpty() && !QFileInfo(dir).isDir()) dir = documentsFolder();
    if (dir.isEmpty()) return fileName;
    if (fileName.isEmpty()) return dir;
    return QDir(dir).filePath(fileName);
}

// Shared by opening and saving; returns the chosen path, or an empty string on cancel. A responder
// sees folder and filter as the caller wrote them, before initialPath and qtFilter convert them
// for Qt.
QString fileDialog(QWidget* owner, DialogKind kind, const QString& title, const QString& folder,
                   const QString& fileName, const QString& filter, const QString& defaultExtension,
                   bool overwritePrompt) {
    if (DialogResponder* r = responderSlot()) {
        DialogRequest req;
        req.kind = kind;
        req.title = title;
        req.defaultText = fileName;
        req.folder = folder;
        req.filter = filter;
        req.defaultExtension = defaultExtension;
        req.overwritePrompt = overwritePrompt;
        const DialogAnswer a = r->respond(req);
        return a.accepted ? a.text : QString();
    }
    QFileDialog dlg(activeOwner(owner), title, initialPath(folder, fileName), qtFilter(filter));
    showGermanFileList(dlg);
    if (kind == DialogKind::OpenFile) {
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(QFileDialog::ExistingFile);
    } else {
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        if (!overwritePrompt) dlg.setOption(QFileDialog::DontConfirmOverwrite);
    }
    QString ext = defaultExtension;
    // Callers may write "txt" or ".txt". If nothing but dots was given, ext ends up empty and no
    // suffix is set.
    while (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    if (!ext.isEmpty()) dlg.setDefaultSuffix(ext);
    if (dlg.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dlg.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

} // namespace

// The returned pointer lets a caller restore the earlier responder; null brings the real dialogs
// back.
DialogResponder* setDialogResponder(DialogResponder* responder) {
    DialogResponder* previous = responderSlot();
    responderSlot() = responder;
    return previous;
}

DialogResponder* dialogResponder() {
    return responderSlot();
}

// The answer for a dialog that was dismissed. It must be one that buttonsOf lists for the same
// set, as MsgBox finds the escape button by it; without a cancel button that is No, Abort or the
// lone OK.
int cancelAnswer(int buttonSet) {
    switch (buttonSet) {
    case vbOKCancel:
    case vbYesNoCancel:
    case vbRetryCancel:
        return vbCancel;
    case vbAbortRetryIgnore:
        return vbAbort;
    case vbYesNo:
        return vbNo;
    default:
        return vbOK;
    }
}

// Position 2 with vbOKCancel is clamped to index 1, the last button, so the answer is vbCancel.
int defaultAnswer(int buttons) {
    const auto specs = buttonsOf(buttons & 7);
    const int i = std::min<int>(defaultIndex(buttons), int(specs.size()) - 1);
    return specs[std::size_t(i)].answer;
}

// One number packs three choices: the low three bits select the button set, 0x70 masks the icon
// and 0x300 the default button. The result is the answer code of the button pressed.
int MsgBox(const QString& text, int buttons, const QString& title) {
    const int set = buttons & 7;
    const int icon = buttons & 0x70;
    if (DialogResponder* r = responderSlot()) {
        DialogRequest req;
        req.kind = DialogKind::Message;
        req.title = shownTitle(title);
        req.text = text;
        req.buttonSet = set;
        req.icon = icon;
        req.defaultButton = buttons & 0x300;
        const DialogAnswer a = r->respond(req);
        if (!a.accepted) return cancelAnswer(set);
        // A responder that accepts but leaves the button at 0 gets the default button, as if Enter
        // had been pressed.
        return a.button != 0 ? a.button : defaultAnswer(buttons);
    }

    QMessageBox box(activeOwner(nullptr));
    box.setWindowTitle(shownTitle(title));
    box.setTextFormat(Qt::PlainText); // a "<" in a message is no markup
    box.setText(text);
    switch (icon) {
    case vbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case vbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    const auto specs = buttonsOf(set);
    // Runs parallel to specs: the same index gives a button and its answer, which the default,
    // escape and result lookups below rely on.
    std::vector<QPushButton*> pushed;
    for (const auto& s : specs)
        pushed.push_back(box.addButton(QString::fromUtf8(s.text), s.role));
    const std::size_t def = std::min<std::size_t>(std::size_t(defaultIndex(buttons)), pushed.size() - 1);
    box.setDefaultButton(pushed[def]);
    // Escape and closing the window count as pressing this button, which matches what a declining
    // responder gets.
    for (std::size_t i = 0; i < specs.size(); ++i)
        if (specs[i].answer == cancelAnswer(set)) box.setEscapeButton(pushed[i]);
    box.exec();
    for (std::size_t i = 0; i < pushed.size(); ++i)
        if (box.clickedButton() == pushed[i]) return specs[i].answer;
    return cancelAnswer(set);
}

// Cancelling gives an empty string, so callers cannot tell it from an empty text that was
// confirmed.
QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    if (DialogResponder* r = responderSlot()) {
        DialogRequest req;
        req.kind = DialogKind::Input;
        req.title = shownTitle(title);
        req.text = prompt;
        req.defaultText = defaultText;
        const DialogAnswer a = r->respond(req);
        return a.accepted ? a.text : QString();
    }
    QInputDialog dlg(activeOwner(nullptr));
    dlg.setWindowTitle(shownTitle(title));
    dlg.setLabelText(prompt);
    dlg.setTextValue(defaultText);
    dlg.setOkButtonText(QStringLiteral("OK"));
    dlg.setCancelButtonText(QStringLiteral("Abbrechen"));
    if (dlg.exec() != QDialog::Accepted) return {};
    return dlg.textValue();
}

QString openFileDialog(QWidget* owner, const QString& title, const QString& folder, const QString& fileName,
                       const QString& filter, const QString& defaultExtension) {
    return fileDialog(owner, DialogKind::OpenFile, title, folder, fileName, filter, defaultExtension, false);
}

QString saveFileDialog(QWidget* owner, const QString& title, const QString& folder, const QString& fileName,
                       const QString& filter, const QString& defaultExtension, bool overwritePrompt) {
    return fileDialog(owner, DialogKind::SaveFile, title, folder, fileName, filter, defaultExtension,
                      overwritePrompt);
}

// Cancelling needs its own result, as black is a valid choice too. Qt reports it as an invalid
// QColor.
std::optional<OleColor> chooseColour(QWidget* owner, OleColor colour) {
    if (DialogResponder* r = responderSlot()) {
        DialogRequest req;
        req.kind = DialogKind::Colour;
        req.colour = colour;
        const DialogAnswer a = r->respond(req);
        if (!a.accepted) return std::nullopt;
        return a.colour;
    }
    const QColor c =
        QColorDialog::getColor(colorFromBgr(colour), activeOwner(owner), QStringLiteral("Farbe"));
    if (!c.isValid()) return std::nullopt;
    return bgrFromColor(c);
}

// Goes through MsgBox, so a set responder receives error reports as well. Number and description
// are filled in by one arg call, so a "%1" inside the description stays as it is.
void reportRuntimeError(const RuntimeError& error) {
    MsgBox(
        QStringLiteral("Laufzeitfehler %1:\n%2\n\nDer Vorgang wurde abgebrochen; das Programm läuft weiter.")
            .arg(QString::number(error.number()), error.description()),
        vbOKOnly + vbCritical, QStringLiteral("Fehler"));
}

// Needs the application object to exist, as the translator is attached to it. The default locale
// is set even when loading the texts fails.
bool installGermanDialogTexts() {
    // Qt's own dialogs and controls speak German whatever the system's locale;
    // the program's number texts keep their own locale (Numbers.h).
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Set only after a successful load: later calls then return early instead of installing a
    // second translator, while a failed load can be tried again.
    static QTranslator* translator = nullptr;
    if (translator) return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    translator = t;
    return true;
}

bool printerDialog(QWidget* owner) {
    PrinterCanvas& canvas = printer();
    if (DialogResponder* r = responderSlot()) {
        DialogRequest req;
        req.kind = DialogKind::Printer;
        req.defaultText = canvas.deviceName();
        const DialogAnswer a = r->respond(req);
        if (!a.accepted) return false;
        // An accepted answer without a name keeps the current printer.
        if (!a.text.isEmpty()) canvas.selectPrinter(a.text);
        return true;
    }
    // A scratch printer takes the dialog's settings, so cancelling leaves the canvas untouched.
    QPrinter choice;
    if (!canvas.deviceName().isEmpty()) choice.setPrinterName(canvas.deviceName());
    QPrintDialog dlg(&choice, activeOwner(owner));
    if (dlg.exec() != QDialog::Accepted) return false;
    // Printing to a PDF file is carried over by its file name; any other choice by the printer's
    // name.
    if (choice.outputFormat() == QPrinter::PdfFormat && !choice.outputFileName().isEmpty())
        canvas.setPdfOutput(choice.outputFileName());
    else
        canvas.selectPrinter(choice.printerName());
    return true;
}

} // namespace platform
