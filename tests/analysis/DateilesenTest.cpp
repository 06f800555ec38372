// Files the input window reads that are no case files: a FIFO, a link to a
// device, a huge file, a folder. "Berechnungs&fall laden", the import of a
// net-pay data file and the hand-over file named at start each refuse them at
// once with one German message naming the file and the reason, and the case
// stays as it was. Each run goes in a child with a time limit, so a reader
// that waits on a FIFO or reads without end fails instead of hanging.
#include "VerdienstFall.h"

#include "analysis/Analysewerte.h"
#include "analysis/Main.h"
#include "analysis/Uebergabedatei.h"
#include "platform/Dialoge.h"
#include "platform/Windows.h"
#include "support/Sonderdateien.h"
#include "support/Zeitgrenze.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <sys/stat.h>

namespace eingabetest {
namespace {

using analysis::falleingaben;

constexpr int Grenze = 20000; // ms; a refusal takes a few

// Runs the command with a time limit: 0 when it ended with exactly one
// message that names the file and the reason and the case kept its gross and
// caption.
int befehlPruefen(const std::function<void()>& befehl, xvktest::ScriptedDialogs& dialoge, const QString& pfad,
                  const QString& grund, const QString& caption, analysis::Verdienst* v) {
    return xvktest::mitZeitgrenze(
        [&] {
            const auto brutto = falleingaben().FallBrutto;
            const auto vorher = dialoge.messages().size();
            befehl();
            const auto m = dialoge.messages();
            if (m.size() != vorher + 1) return 10 + int(m.size() - vorher);
            const QString& text = m.back().text;
            if (!text.contains(QDir::toNativeSeparators(pfad)) && !text.contains(pfad)) return 3;
            if (!text.contains(grund)) return 4;
            if (v && (v->caption() != caption || falleingaben().FallBrutto != brutto)) return 5;
            return 0;
        },
        Grenze);
}

class Dateilesen : public VerdienstGeladen {
protected:
    QString anlegen(const xvktest::Sonderdatei& a, const QString& endung) {
        const QString pfad = ordner.filePath(QStringLiteral("odd/%1.%2").arg(++nr).arg(endung));
        QDir().mkpath(ordner.filePath(QStringLiteral("odd")));
        EXPECT_TRUE(a.anlegen(pfad)) << a.name;
        return pfad;
    }
    int nr = 0;
};

TEST_F(Dateilesen, CaseFileAndImportRefuseOddFilesAtOnce) {
    v->BruVer.setText(QStringLiteral("2500"));
    // counted as saved, so loading another case asks nothing first
    analysis::programmwerte().FallGeaendert = false;
    const QString caption = v->caption();
    for (const auto& a : xvktest::sonderdateien()) {
        SCOPED_TRACE(a.name);
        const QString grund = QString::fromUtf8(a.grund);
        const QString xvk = anlegen(a, QStringLiteral("xvk"));
        const auto oeffnen = [this](QAction& befehl, const QString& pfad) {
            return [this, &befehl, pfad] {
                dialoge->answerText(pfad).answer(platform::vbOK);
                befehl.trigger();
            };
        };
        EXPECT_EQ(befehlPruefen(oeffnen(v->mnuLaden, xvk), *dialoge, xvk, grund, caption, v), 0)
            << "Berechnungsfall laden";
        const QString ein = anlegen(a, QStringLiteral("ein"));
        EXPECT_EQ(befehlPruefen(oeffnen(v->mnuImpNet, ein), *dialoge, ein, grund, caption, v), 0) << "Import";
    }
}

TEST_F(Dateilesen, HandOverFileRefusesOddFilesAtOnce) {
    for (const auto& a : xvktest::sonderdateien()) {
        SCOPED_TRACE(a.name);
        const QString xml = anlegen(a, QStringLiteral("xml"));
        const QString grund = QString::fromUtf8(a.grund);
        const int r = xvktest::imKindMitZeitgrenze(
            [&] {
                const auto fehler = analysis::uebergabedateiLesen(xml);
                if (!fehler) return 1;
                if (!fehler->startsWith(QStringLiteral("Beim Einlesen der XML Datei ist Fehler „") + grund +
                                        QStringLiteral("“ aufgetreten!")))
                    return 2;
                return fehler->contains(xml) ? 0 : 3;
            },
            Grenze);
        EXPECT_EQ(r, 0);
    }
}

// Started with a FIFO as the hand-over file, the program shows its window
// after one message instead of waiting for a writer.
class DateilesenStart : public VerdienstFall {};

TEST_F(DateilesenStart, ProgramStartsDespiteAFifoAsStartFile) {
    const QString fifo = ordner.filePath(QStringLiteral("f.xml"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int r = xvktest::mitZeitgrenze(
        [&] {
            dialoge->answer(platform::vbOK);
            if (!analysis::Main({QStringLiteral("xvk"), fifo})) return 1;
            const auto m = dialoge->messages();
            if (m.size() != 1 || !m[0].text.contains(QStringLiteral("keine gewöhnliche Datei"))) return 2;
            return platform::windows().isLoaded<analysis::Verdienst>() ? 0 : 3;
        },
        Grenze);
    EXPECT_EQ(r, 0);
}

// A settings file that is a link to a FIFO: the start leaves link and FIFO
// as they are, says why the settings cannot be read, and opens no window.
TEST_F(DateilesenStart, SettingsFileLinkedToAFifoStaysAndTheUserIsTold) {
    ASSERT_TRUE(QDir().mkpath(einstellungsordner()));
    const QString ini = einstellungsordner() + QStringLiteral("/bruvanta.ini");
    const QString rohr = ordner.filePath(QStringLiteral("rohr"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(rohr, ini));
    dialoge->answer(platform::vbOK);
    EXPECT_FALSE(analysis::Main({QStringLiteral("xvk")}));
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(rohr).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(QFileInfo(ini).symLinkTarget(), rohr);
    EXPECT_FALSE(platform::windows().isLoaded<analysis::Verdienst>());
    const auto m = dialoge->messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(m[0].text.startsWith(
        QStringLiteral("Die Einstellungsdatei „%1“ kann nicht gelesen werden!").arg(ini)))
        << m[0].text.toStdString();
    EXPECT_TRUE(m[0].text.contains(QStringLiteral("keine gewöhnliche Datei"))) << m[0].text.toStdString();
}

} // namespace
} // namespace eingabetest
