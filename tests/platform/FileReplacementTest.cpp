// Replacing files: what stands behind a name that is not a regular file is
// left alone, files the user keeps beside a case survive every write, only
// the program's own stale temporaries go, and every name the file system
// holds can be written.
#include "platform/FileReplacement.h"
#include "platform/Errors.h"
#include "platform/Printer.h"
#include "platform/TextCodec.h"
#include "support/PdfPrinter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool anlegen(const QString& pfad, const QByteArray& inhalt = "liegengeblieben") {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool fifo(const QString& pfad) {
    return ::mkfifo(QFile::encodeName(pfad).constData(), 0600) == 0;
}

bool istGewoehnlich(const QString& pfad) {
    struct stat st;
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// Sets the file's modification time `sekunden` into the past.
bool altern(const QString& pfad, int sekunden) {
    QFile f(pfad);
    return f.open(QIODevice::ReadWrite) &&
           f.setFileTime(QDateTime::currentDateTime().addSecs(-sekunden), QFileDevice::FileModificationTime);
}

// Every name in the folder, sorted, as one text (readable when a test fails).
std::string alleNamen(const QTemporaryDir& dir) {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
        .join(QLatin1Char(' '))
        .toStdString();
}

TEST(FileReplacement, FilesBesideTheCaseAndYoungTemporariesStayStaleOnesOfOursGo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ziel = dir.filePath(QStringLiteral("Meier.xvk"));
    ASSERT_TRUE(anlegen(ziel, "alt"));
    // The user's own files, and a temporary another instance may be writing.
    const QStringList bleiben = {
        QStringLiteral("Meier.xvk.Kopie1"),       QStringLiteral("Meier.xvk.Stand1"),
        QStringLiteral("Meier.xvk.Bak001"),       QStringLiteral("Meier.xvk.backup"),
        QStringLiteral("Meier.xvk.Ab3xYz"),       QStringLiteral(".bruvanta-Ab3xY.tmp"),
        QStringLiteral(".bruvanta-Ab3xYz7.tmp"),  QStringLiteral(".bruvanta-Ab-xYz.tmp"),
        QStringLiteral(".bruvanta-Ab3xYz.tmp.1"), QStringLiteral("bruvanta-Ab3xYz.tmp"),
        QStringLiteral(".bruvanta-Jung42.tmp")};
    for (const QString& n : bleiben) {
        SCOPED_TRACE(n.toStdString());
        ASSERT_TRUE(anlegen(dir.filePath(n)));
        if (n != QStringLiteral(".bruvanta-Jung42.tmp")) {
            ASSERT_TRUE(altern(dir.filePath(n), 3600));
        }
    }
    ASSERT_TRUE(altern(dir.filePath(QStringLiteral(".bruvanta-Jung42.tmp")), 5 * 60));
    // Left by killed writers: old and held by nobody.
    const QStringList verwaist = {QStringLiteral(".bruvanta-Q9w8e7.tmp"),
                                  QStringLiteral(".bruvanta-zzzzzz.tmp")};
    for (const QString& n : verwaist)
        ASSERT_TRUE(anlegen(dir.filePath(n)) && altern(dir.filePath(n), 11 * 60)) << n.toStdString();
    // Old but still held by a live writer.
    const QString gehalten = dir.filePath(QStringLiteral(".bruvanta-Hq7Lm2.tmp"));
    ASSERT_TRUE(anlegen(gehalten) && altern(gehalten, 3600));
    QFile halter(gehalten);
    ASSERT_TRUE(halter.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(halter.handle(), LOCK_EX | LOCK_NB), 0);

    ASSERT_TRUE(platform::writeFileBytes(ziel, "neu"));

    QStringList erwartet = bleiben;
    erwartet << QStringLiteral("Meier.xvk") << QStringLiteral(".bruvanta-Hq7Lm2.tmp");
    erwartet.sort();
    EXPECT_EQ(alleNamen(dir), erwartet.join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(inhalt(ziel), QByteArray("neu"));
    for (const QString& n : bleiben)
        EXPECT_EQ(inhalt(dir.filePath(n)), QByteArray("liegengeblieben")) << n.toStdString();
    halter.close();
    ASSERT_TRUE(platform::writeFileBytes(ziel, "neuer"));
    EXPECT_FALSE(QFile::exists(gehalten));
}

// A name the program must not replace, made in the folder; `name` is what
// the user saves to.
struct Sonderziel {
    const char* fall;
    std::function<bool(const QTemporaryDir&)> anlegen;
    const char* grund;
};

const Sonderziel Sonderziele[] = {
    {"FIFO", [](const QTemporaryDir& d) { return fifo(d.filePath(QStringLiteral("kunde.xvk"))); },
     "keine gewöhnliche Datei"},
    {"link to a FIFO",
     [](const QTemporaryDir& d) {
         return fifo(d.filePath(QStringLiteral("rohr"))) &&
                QFile::link(QStringLiteral("rohr"), d.filePath(QStringLiteral("kunde.xvk")));
     },
     "keine gewöhnliche Datei"},
    {"link to a link to a FIFO",
     [](const QTemporaryDir& d) {
         return QDir(d.path()).mkdir(QStringLiteral("unter")) &&
                fifo(d.filePath(QStringLiteral("unter/rohr"))) &&
                QFile::link(d.filePath(QStringLiteral("unter/rohr")),
                            d.filePath(QStringLiteral("zwischen"))) &&
                QFile::link(QStringLiteral("zwischen"), d.filePath(QStringLiteral("kunde.xvk")));
     },
     "keine gewöhnliche Datei"},
    {"folder", [](const QTemporaryDir& d) { return QDir(d.path()).mkdir(QStringLiteral("kunde.xvk")); },
     "ist ein Ordner"},
    {"link in a circle",
     [](const QTemporaryDir& d) {
         return QFile::link(QStringLiteral("kunde.xvk"), d.filePath(QStringLiteral("kunde.xvk")));
     },
     "zu viele verschachtelte Verknüpfungen"},
};

struct Schreiber {
    const char* name;
    // Writes to the path; the German reason when it fails, empty when not.
    std::function<QString(const QString&)> schreiben;
};

const Schreiber Schreibers[] = {
    {"text file",
     [](const QString& p) {
         QString grund;
         return platform::writeFileBytes(p, "Fall", &grund) ? QString() : grund;
     }},
    {"picture",
     [](const QString& p) {
         QImage bild(4, 4, QImage::Format_RGB32);
         bild.fill(Qt::white);
         QString grund;
         return platform::saveImageFile(bild, p, "PNG", &grund) ? QString() : grund;
     }},
    {"PDF printout",
     [](const QString& p) {
         xvktest::PdfPrinter pdf;
         platform::printer().setPdfOutput(p);
         try {
             platform::printer().print(QStringLiteral("Seite"));
             platform::printer().endDoc();
         } catch (const platform::RuntimeError& e) {
             platform::printer().killDoc();
             return e.description();
         }
         return QString();
     }},
};

TEST(FileReplacement, NoWriterReplacesWhatIsNoRegularFile) {
    for (const Schreiber& w : Schreibers) {
        for (const Sonderziel& z : Sonderziele) {
            SCOPED_TRACE(std::string(w.name) + ", " + z.fall);
            QTemporaryDir dir;
            ASSERT_TRUE(z.anlegen(dir));
            const std::string vorher = alleNamen(dir);
            const QString ziel = dir.filePath(QStringLiteral("kunde.xvk"));
            const QString link = QFile::symLinkTarget(ziel);

            const QString grund = w.schreiben(ziel);

            EXPECT_TRUE(grund.contains(QString::fromUtf8(z.grund))) << grund.toStdString();
            EXPECT_EQ(alleNamen(dir), vorher);
            EXPECT_EQ(QFile::symLinkTarget(ziel), link);
            // Every FIFO is still one: none became a regular file.
            for (const QString& n : {QStringLiteral("kunde.xvk"), QStringLiteral("rohr"),
                                     QStringLiteral("unter/rohr"), QStringLiteral("zwischen")})
                EXPECT_FALSE(istGewoehnlich(dir.filePath(n))) << n.toStdString();
        }
    }
}

TEST(FileReplacement, ALinkKeepsPointingAtItsFileWhichGetsTheContent) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("akten")));
    const QString datei = dir.filePath(QStringLiteral("akten/fall.xvk"));
    const QString link = dir.filePath(QStringLiteral("kunde.xvk"));
    ASSERT_TRUE(anlegen(datei, "alt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("akten/fall.xvk"), link));
    // A link to nothing makes the file it names.
    const QString neu = dir.filePath(QStringLiteral("akten/neu.xvk"));
    ASSERT_TRUE(QFile::link(neu, dir.filePath(QStringLiteral("neu.xvk"))));

    ASSERT_TRUE(platform::writeFileBytes(link, "neu"));
    ASSERT_TRUE(platform::writeFileBytes(dir.filePath(QStringLiteral("neu.xvk")), "angelegt"));

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(inhalt(datei), QByteArray("neu"));
    EXPECT_EQ(inhalt(neu), QByteArray("angelegt"));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("neu.xvk"))).isSymLink());
    EXPECT_EQ(alleNamen(dir), "akten kunde.xvk neu.xvk");
}

TEST(FileReplacement, EveryNameTheFileSystemHoldsCanBeWrittenAndReplaced) {
    QTemporaryDir dir;
    const long grenze = ::pathconf(QFile::encodeName(dir.path()).constData(), _PC_NAME_MAX);
    ASSERT_GE(grenze, 255);
    for (int laenge : {248, 249, 254, 255}) {
        SCOPED_TRACE(laenge);
        // Umlauts take two bytes: the limit counts bytes.
        const QString name = QString(laenge / 2 - 2, QChar(u'ä')) + QString(laenge % 2, QLatin1Char('a')) +
                             QStringLiteral(".xvk");
        ASSERT_EQ(QFile::encodeName(name).size(), laenge);
        const QString pfad = dir.filePath(name);
        QString grund;
        EXPECT_TRUE(platform::writeFileBytes(pfad, "erst", &grund)) << grund.toStdString();
        EXPECT_TRUE(platform::writeFileBytes(pfad, "dann", &grund)) << grund.toStdString();
        EXPECT_EQ(inhalt(pfad), QByteArray("dann"));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 4);
    // One byte more than the file system takes.
    QString grund;
    EXPECT_FALSE(platform::writeFileBytes(
        dir.filePath(QString(252, QLatin1Char('a')) + QStringLiteral(".xvk")), "zu lang", &grund));
    EXPECT_EQ(grund, QStringLiteral("Dateiname zu lang"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 4);
}

// What happens to the target's name between opening a replacement and
// committing it (a printout holds its replacement open while the pages are
// painted). Only a name that still stands for what it did - the same file,
// or still nothing - is replaced; otherwise both what stands there now and
// what a link there leads to stay as they are.
TEST(FileReplacement, TheNameMustStillStandForWhatItDidWhenTheReplacementOpened) {
    const struct {
        const char* fall;
        bool vorhanden; // the target exists when the replacement opens
        std::function<bool(const QString& ziel, const QString& anderes)> aendern;
        bool ersetzt;
    } faelle[] = {
        {"file replaced by a link", true,
         [](const QString& z, const QString& a) { return QFile::remove(z) && QFile::link(a, z); }, false},
        {"file replaced by another file", true,
         [](const QString& z, const QString& a) {
             return anlegen(z + QStringLiteral(".neu"), "fremd") &&
                    ::rename(QFile::encodeName(z + QStringLiteral(".neu")).constData(),
                             QFile::encodeName(z).constData()) == 0;
         },
         false},
        {"file removed", true, [](const QString& z, const QString&) { return QFile::remove(z); }, false},
        {"link made where there was nothing", false,
         [](const QString& z, const QString& a) { return QFile::link(a, z); }, false},
        {"file made where there was nothing", false,
         [](const QString& z, const QString&) { return anlegen(z, "fremd"); }, false},
        {"file rewritten in place", true,
         [](const QString& z, const QString&) { return anlegen(z, "anders"); }, true},
        {"nothing stays nothing", false, [](const QString&, const QString&) { return true; }, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QTemporaryDir dir;
        const QString ziel = dir.filePath(QStringLiteral("kunde.pdf"));
        const QString anderes = dir.filePath(QStringLiteral("anderes.pdf"));
        ASSERT_TRUE(anlegen(anderes, "anderes"));
        if (f.vorhanden) {
            ASSERT_TRUE(anlegen(ziel, "alt"));
        }
        platform::FileReplacement r(ziel);
        ASSERT_EQ(r.open(), 0);
        ASSERT_TRUE(f.aendern(ziel, anderes));
        const QString link = QFile::symLinkTarget(ziel);
        const QByteArray dort = inhalt(ziel);

        const int err = r.commit("neu");

        if (f.ersetzt) {
            EXPECT_EQ(err, 0);
            EXPECT_EQ(inhalt(ziel), QByteArray("neu"));
        } else {
            EXPECT_EQ(err, platform::ErrTargetChanged);
            EXPECT_EQ(QFile::symLinkTarget(ziel), link);
            EXPECT_EQ(inhalt(ziel), dort);
        }
        EXPECT_EQ(inhalt(anderes), QByteArray("anderes"));
        // No temporary file is left either way.
        EXPECT_EQ(alleNamen(dir), QFileInfo::exists(ziel) || QFileInfo(ziel).isSymLink()
                                      ? "anderes.pdf kunde.pdf"
                                      : "anderes.pdf");
    }
}

// The same through a printout: a link put in place of the PDF file while the
// page is painted ends the job with the reason; link and its file stay.
TEST(FileReplacement, PrintoutGivesUpWhenALinkTookThePlaceOfItsFile) {
    QTemporaryDir dir;
    const QString ziel = dir.filePath(QStringLiteral("kunde.pdf"));
    const QString anderes = dir.filePath(QStringLiteral("anderes.pdf"));
    ASSERT_TRUE(anlegen(ziel, "alt"));
    ASSERT_TRUE(anlegen(anderes, "anderes"));
    xvktest::PdfPrinter pdf;
    platform::printer().setPdfOutput(ziel);
    platform::printer().print(QStringLiteral("Seite"));
    ASSERT_TRUE(QFile::remove(ziel) && QFile::link(anderes, ziel));
    QString grund;
    try {
        platform::printer().endDoc();
    } catch (const platform::RuntimeError& e) {
        grund = e.description();
    }
    EXPECT_TRUE(grund.contains(platform::fileErrorReason(platform::ErrTargetChanged))) << grund.toStdString();
    EXPECT_EQ(QFile::symLinkTarget(ziel), anderes);
    EXPECT_EQ(inhalt(anderes), QByteArray("anderes"));
    EXPECT_EQ(alleNamen(dir), "anderes.pdf kunde.pdf");
}

} // namespace
