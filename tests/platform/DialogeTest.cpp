#include "platform/Dialoge.h"
#include "platform/Folders.h"
#include "platform/Printer.h"

#include "support/ModalerDialog.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(Dialoge, AnswerCodes) {
    struct Case {
        int buttons;
        int cancel;
        int preselected;
    } cases[] = {
        {vbOKOnly, vbOK, vbOK},
        {vbOKCancel, vbCancel, vbOK},
        {vbOKCancel + vbDefaultButton2, vbCancel, vbCancel},
        {vbAbortRetryIgnore + vbDefaultButton3, vbAbort, vbIgnore},
        {vbYesNoCancel + vbDefaultButton2, vbCancel, vbNo},
        {vbYesNo, vbNo, vbYes},
        {vbYesNo + vbDefaultButton2 + vbQuestion, vbNo, vbNo},
        {vbYesNo + vbDefaultButton3, vbNo, vbNo}, // no third button: the last one
        {vbRetryCancel, vbCancel, vbRetry},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cancelAnswer(c.buttons & 7), c.cancel) << c.buttons;
        EXPECT_EQ(defaultAnswer(c.buttons), c.preselected) << c.buttons;
    }
}

TEST(Dialoge, ScriptedMessageBoxesAreRecordedAndAnswered) {
    xvktest::ScriptedDialogs dialogs;
    dialogs.answer(vbYes).cancel().accept();
    EXPECT_EQ(MsgBox(QStringLiteral("Möchten Sie das Programm beenden?"),
                     vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("Achtung!")),
              vbYes);
    EXPECT_EQ(MsgBox(QStringLiteral("Abbrechen?"), vbYesNoCancel), vbCancel);
    EXPECT_EQ(MsgBox(QStringLiteral("Nur OK")), vbOK);
    const auto m = dialogs.messages();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].title, QStringLiteral("Achtung!"));
    EXPECT_EQ(m[0].text, QStringLiteral("Möchten Sie das Programm beenden?"));
    EXPECT_EQ(m[0].buttonSet, vbYesNo);
    EXPECT_EQ(m[0].icon, vbQuestion);
    EXPECT_EQ(m[0].defaultButton, vbDefaultButton2);
    // Without a title the application title shows.
    EXPECT_EQ(m[2].title, QGuiApplication::applicationDisplayName());
}

TEST(Dialoge, ScriptedInputFileAndColourDialogs) {
    xvktest::ScriptedDialogs dialogs;
    dialogs.answerText(QStringLiteral("12,5")).cancel();
    dialogs.answerText(QStringLiteral("/daten/fall.xvk")).cancel();
    dialogs.answerText(QStringLiteral("/daten/neu.ein"));
    dialogs.answerColour(0x808000).cancel();
    EXPECT_EQ(InputBox(QStringLiteral("Steuersatz:"), QStringLiteral("Eingabe"), QStringLiteral("0")),
              QStringLiteral("12,5"));
    EXPECT_EQ(InputBox(QStringLiteral("Steuersatz:")), QString());
    EXPECT_EQ(openFileDialog(nullptr, QStringLiteral("Laden"), QStringLiteral("/daten"), QString(),
                             QStringLiteral("Berechnungsfälle (*.xvk)|*.xvk|"), QStringLiteral("xvk")),
              QStringLiteral("/daten/fall.xvk"));
    EXPECT_EQ(openFileDialog(nullptr, QStringLiteral("Laden"), QStringLiteral("/daten"), QString(),
                             QStringLiteral("Berechnungsfälle (*.xvk)|*.xvk|"), QStringLiteral("xvk")),
              QString());
    EXPECT_EQ(saveFileDialog(nullptr, QStringLiteral("Speichern"), QStringLiteral("/daten"),
                             QStringLiteral("neu.ein"), QStringLiteral("Einkommen-Dateien (*.ein)|*.ein|"),
                             QStringLiteral("ein"), true),
              QStringLiteral("/daten/neu.ein"));
    EXPECT_EQ(chooseColour(nullptr, 0xFF), std::optional<OleColor>(0x808000));
    EXPECT_EQ(chooseColour(nullptr, 0xFF), std::nullopt);

    const auto& r = dialogs.requests();
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0].kind, DialogKind::Input);
    EXPECT_EQ(r[0].defaultText, QStringLiteral("0"));
    EXPECT_EQ(r[2].kind, DialogKind::OpenFile);
    EXPECT_EQ(r[2].folder, QStringLiteral("/daten"));
    EXPECT_EQ(r[4].kind, DialogKind::SaveFile);
    EXPECT_TRUE(r[4].overwritePrompt);
    EXPECT_EQ(r[4].defaultText, QStringLiteral("neu.ein"));
    EXPECT_EQ(r[5].colour, 0xFF);
}

TEST(Dialoge, CancelledPrinterDialogKeepsThePrinter) {
    const QString before = printer().deviceName();
    xvktest::ScriptedDialogs dialogs;
    dialogs.cancel().answerText(QStringLiteral("Gibt es nicht"));
    EXPECT_FALSE(printerDialog(nullptr));
    EXPECT_TRUE(printerDialog(nullptr)); // OK with a printer that is not installed: nothing changes
    EXPECT_EQ(printer().deviceName(), before);
    EXPECT_EQ(dialogs.requests().at(0).kind, DialogKind::Printer);
}

// Answers with the unqueued answer instead of failing: for window tests that
// meet many notices.
TEST(Dialoge, UnqueuedDialogsCanBeAllowed) {
    xvktest::ScriptedDialogs dialogs;
    dialogs.allowUnqueued();
    EXPECT_EQ(MsgBox(QStringLiteral("?"), vbYesNo + vbDefaultButton2), vbNo);
    EXPECT_EQ(InputBox(QStringLiteral("?")), QString());
    EXPECT_EQ(dialogs.requests().size(), 2u);
}

// The real message box: German buttons, the preselected one, the answer of
// the button pressed.
TEST(Dialoge, RealMessageBoxShowsGermanButtons) {
    DialogResponder* saved = setDialogResponder(nullptr);
    QStringList texts;
    QString preselected;
    const xvktest::ModalerDialog<QMessageBox> bedienung([&](QMessageBox& box) {
        for (auto* b : box.buttons())
            texts << b->text();
        preselected = box.defaultButton() ? box.defaultButton()->text() : QString();
        for (auto* b : box.buttons())
            if (b->text() == QStringLiteral("Nein")) static_cast<QPushButton*>(b)->click();
        if (box.isVisible()) box.reject();
    });
    const int answer = MsgBox(QStringLiteral("Beenden?"), vbYesNoCancel + vbDefaultButton2 + vbQuestion,
                              QStringLiteral("Achtung!"));
    setDialogResponder(saved);
    EXPECT_EQ(answer, vbNo);
    texts.sort();
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("Ja"), QStringLiteral("Nein")}));
    EXPECT_EQ(preselected, QStringLiteral("Nein"));
}

} // namespace

namespace {

// The safety net itself: a dialog nobody expected fails the test, and so does
// an answer that was queued but never asked for.
TEST(Dialoge, UnexpectedDialogsFailTheTest) {
    EXPECT_NONFATAL_FAILURE(MsgBox(QStringLiteral("Unerwartet")), "unexpected dialog");
    EXPECT_NONFATAL_FAILURE(
        {
            xvktest::ScriptedDialogs dialogs;
            EXPECT_EQ(MsgBox(QStringLiteral("Frage"), vbYesNo), vbNo);
        },
        "unexpected dialog");
    EXPECT_NONFATAL_FAILURE(
        {
            xvktest::ScriptedDialogs dialogs;
            dialogs.answer(vbOK);
        },
        "never asked for");
    EXPECT_NONFATAL_FAILURE(
        {
            xvktest::ScriptedDialogs dialogs;
            dialogs.answerColour(0);
            MsgBox(QStringLiteral("Farbe?"));
        },
        "does not fit");
}

TEST(Dialoge, GermanTextsOfTheStandardDialogs) {
    ASSERT_TRUE(installGermanDialogTexts());
    EXPECT_TRUE(installGermanDialogTexts());
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Öffnen"));
}

} // namespace

namespace {

// The real file dialog: the old filter list becomes Qt's, the folder is
// preselected, and the chosen file comes back with its full path.
TEST(Dialoge, RealOpenDialogTakesTheOldFilterForm) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fall.xvk"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    DialogResponder* saved = setDialogResponder(nullptr);
    QStringList filters;
    QString folder, suffix;
    const xvktest::ModalerDialog<QFileDialog> bedienung([&](QFileDialog& dlg) {
        filters = dlg.nameFilters();
        folder = dlg.directory().absolutePath();
        suffix = dlg.defaultSuffix();
        dlg.selectFile(file);
        static_cast<QDialog&>(dlg).accept();
    });
    const QString chosen = openFileDialog(nullptr, QStringLiteral("Berechnungsfall laden"),
                                          dir.path().replace(QLatin1Char('/'), QLatin1Char('\\')), QString(),
                                          QStringLiteral("Berechnungsfälle|*.xvk|Alle Dateien (*.*)|*.*|"),
                                          QStringLiteral("xvk"));
    setDialogResponder(saved);
    EXPECT_EQ(filters, (QStringList{QStringLiteral("Berechnungsfälle (*.xvk)"),
                                    QStringLiteral("Alle Dateien (*.*)")}));
    EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(suffix, QStringLiteral("xvk"));
    EXPECT_EQ(chosen, file);
}

} // namespace

namespace {

// The real save dialog given a folder that is gone: it opens the documents
// folder and proposes no name (not the working folder with the gone folder's
// last name as the file's).
TEST(Dialoge, RealSaveDialogInAGoneFolderOpensTheDocumentsFolderWithoutAName) {
    QTemporaryDir dir;
    const QString dokumente = dir.filePath(QStringLiteral("Dokumente"));
    ASSERT_TRUE(QDir().mkpath(dokumente));
    QFile ordnerliste(dir.filePath(QStringLiteral("user-dirs.dirs")));
    ASSERT_TRUE(ordnerliste.open(QIODevice::WriteOnly));
    ordnerliste.write("XDG_DOCUMENTS_DIR=\"" + dokumente.toUtf8() + "\"\n");
    ordnerliste.close();
    // The folder list is read from here for the test's length only.
    struct Konfigurationsordner {
        QByteArray vorher = qgetenv("XDG_CONFIG_HOME");
        ~Konfigurationsordner() {
            if (vorher.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", vorher);
        }
    } konfiguration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    ASSERT_EQ(documentsFolder(), dokumente);
    DialogResponder* saved = setDialogResponder(nullptr);
    QString folder, name = QStringLiteral("(kein Dialog)");
    const xvktest::ModalerDialog<QFileDialog> bedienung([&](QFileDialog& dlg) {
        folder = dlg.directory().absolutePath();
        const auto* feld = dlg.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name = feld ? feld->text() : QStringLiteral("(kein Namensfeld)");
        dlg.reject();
    });
    saveFileDialog(nullptr, QStringLiteral("Analyseprofil speichern"), dir.filePath(QStringLiteral("Faelle")),
                   QString(), QStringLiteral("Analyseprofile (*.xvk)|*.xvk|"), QStringLiteral("xvk"), true);
    setDialogResponder(saved);
    EXPECT_EQ(folder.toStdString(), dokumente.toStdString());
    EXPECT_EQ(name.toStdString(), "");
}

// The real dialog's file list: the date and size in German whatever the
// system's locale, German headings, and no column narrower than its contents.
TEST(Dialoge, RealFileListInGermanWithWholeColumns) {
    ASSERT_TRUE(installGermanDialogTexts());
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("fall.xvk")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1500, 'x'));
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(
        f.setFileTime(QDateTime(QDate(2025, 12, 17), QTime(9, 30)), QFileDevice::FileModificationTime));
    f.close();
    DialogResponder* saved = setDialogResponder(nullptr);
    QString datum, groesse;
    QStringList koepfe, zuSchmal;
    const xvktest::ModalerDialog<QFileDialog> bedienung([&](QFileDialog& dlg) {
        if (auto* view = dlg.findChild<QTreeView*>(QStringLiteral("treeView"))) {
            QElapsedTimer uhr;
            uhr.start();
            QModelIndex zeile;
            while (!zeile.isValid() && uhr.elapsed() < 10000) {
                QApplication::processEvents(QEventLoop::AllEvents, 50);
                const QAbstractItemModel* m = view->model();
                for (int r = 0; r < m->rowCount(view->rootIndex()); ++r)
                    if (m->index(r, 0, view->rootIndex()).data().toString() == QStringLiteral("fall.xvk"))
                        zeile = m->index(r, 0, view->rootIndex());
            }
            QApplication::processEvents();
            if (zeile.isValid()) {
                groesse = zeile.siblingAtColumn(1).data().toString();
                datum = zeile.siblingAtColumn(3).data().toString();
            }
            const QHeaderView* kopf = view->header();
            for (int c = 0; c < 4; ++c) {
                const QString text = view->model()->headerData(c, Qt::Horizontal).toString();
                koepfe << text;
                const auto* liste = static_cast<const QAbstractItemView*>(view);
                if (kopf->sectionSize(c) < std::max(liste->sizeHintForColumn(c), kopf->sectionSizeHint(c)))
                    zuSchmal << text;
            }
        }
        dlg.reject();
    });
    openFileDialog(nullptr, QStringLiteral("Berechnungsfall laden"), dir.path(), QString(),
                   QStringLiteral("Berechnungsfälle|*.xvk|"), QStringLiteral("xvk"));
    setDialogResponder(saved);
    EXPECT_EQ(datum, QStringLiteral("17.12.2025 09:30"));
    EXPECT_EQ(groesse, QLocale(QLocale::German, QLocale::Germany).formattedDataSize(1500));
    EXPECT_TRUE(groesse.contains(u',')) << groesse.toStdString();
    EXPECT_EQ(koepfe.size(), 4);
    for (const char* englisch : {"Size", "Type", "Date Modified", "Kind"})
        EXPECT_FALSE(koepfe.contains(QString::fromLatin1(englisch))) << koepfe.join(u'|').toStdString();
    EXPECT_EQ(zuSchmal, QStringList());
}

} // namespace
