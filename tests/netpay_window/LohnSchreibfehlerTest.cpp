// The net-pay window's writers on a full disk, through its commands: "Speichern
// unter" over an older income-data file, "Fensterbild speichern" over an
// older picture and the printout into a PDF file over an older one. Each
// write fails past a few bytes (a file-size limit while the command runs): the
// old file stays byte for byte, no temporary file is left, the message says
// why, and caption, changed flag, recent list and status line stay as they
// were.
#include "LohnInputsFall.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohndatei.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Printer.h"
#include "rules/Grundwerte.h"
#include "storage/Einkommensdatei.h"
#include "support/VollerDatentraeger.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <optional>

namespace {

using netpay_window::lohndateiwerte;
using netpay_window::lohnstartwerte;

class LohnSchreibfehler : public lohntest::LohnImOrdner {
public:
    using LohnImOrdner::dialoge;
    using LohnImOrdner::lohn;
    using LohnImOrdner::ordner;

    // What must not change when a save fails.
    QStringList zustand() const {
        const auto& st = lohnstartwerte();
        return {QStringLiteral("Titel: ") + lohn->caption(),
                QStringLiteral("Datei: ") + lohndateiwerte().Dateipfad,
                QStringLiteral("Name: ") + st.Dateiname,
                QStringLiteral("geändert: %1").arg(engine::lohneingaben().ProfilGeaendert),
                QStringLiteral("zuletzt: ") + st.Dateiliste[1],
                QStringLiteral("Speichern an: %1").arg(lohn->mnuDat[2].isEnabled()),
                QStringLiteral("Status: ") + lohn->lblStatus.caption()};
    }

protected:
    void SetUp() override {
        LohnImOrdner::SetUp();
        if (HasFatalFailure()) return;
        auto& st = lohnstartwerte();
        st.Einfilter = QString::fromUtf8(storage::Einfilter);
        st.Dateiordner = ordner.path() + QLatin1Char('/');
        lohn->mnuDat_Click(0);
        lohn->GeldEingabe.setValue(3456);
        engine::lohneingaben().ProfilGeaendert = 1;
    }
    void TearDown() override {
        if (pdfVorher) platform::printer().setPdfOutput(*pdfVorher);
        LohnImOrdner::TearDown();
    }

public:
    // The printer of the test program back after the test.
    void ohneDrucker() {
        pdfVorher = platform::printer().pdfOutput();
        platform::printer().setPdfOutput({});
    }

private:
    std::optional<QString> pdfVorher;
};

struct LohnSchreibfall {
    const char* name;
    const char* datei;
    std::function<void(LohnSchreibfehler&, const QString& pfad)> befehl; // on the full disk
    const char* meldung;
};

void PrintTo(const LohnSchreibfall& fall, std::ostream* os) {
    *os << fall.name;
}

class LohnSchreibfehlerTabelle : public LohnSchreibfehler,
                                 public ::testing::WithParamInterface<LohnSchreibfall> {};

TEST_P(LohnSchreibfehlerTabelle, OldFileStaysAndNothingCountsAsSaved) {
    const LohnSchreibfall& fall = GetParam();
    const QString pfad = ordner.filePath(QString::fromUtf8(fall.datei));
    const QByteArray alt = xvktest::alteDateiAnlegen(pfad);
    ASSERT_FALSE(alt.isEmpty());
    const QStringList vorher = zustand();

    const QStringList zeilen = xvktest::aufVollemDatentraeger(256, [&] {
        dialoge->allowUnqueued();
        fall.befehl(*this, pfad);
        QStringList zeilen = zustand();
        for (const auto& m : dialoge->messages())
            zeilen << QStringLiteral("Meldung: ") + m.text;
        return zeilen;
    });

    EXPECT_EQ(xvktest::dateiinhalt(pfad), alt);
    EXPECT_EQ(xvktest::temporaereDateienNeben(pfad).join(QLatin1Char(' ')).toStdString(), "");
    ASSERT_GE(zeilen.size(), vorher.size());
    EXPECT_EQ(zeilen.mid(0, vorher.size()).join(QLatin1Char('\n')).toStdString(),
              vorher.join(QLatin1Char('\n')).toStdString());
    const QStringList meldungen = zeilen.mid(vorher.size());
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8(fall.meldung))) << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8(fall.datei))) << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("Datenträger voll"))) << meldungen[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Befehl, LohnSchreibfehlerTabelle,
                         ::testing::Values(LohnSchreibfall{"SpeichernUnter", "neu.ein",
                                                           [](LohnSchreibfehler& t, const QString& pfad) {
                                                               t.dialoge->answerText(pfad);
                                                               t.lohn->mnuDat[3].trigger();
                                                           },
                                                           "kann nicht gespeichert werden!"},
                                           LohnSchreibfall{"Fensterbild", "fenster.bmp",
                                                           [](LohnSchreibfehler& t, const QString& pfad) {
                                                               t.dialoge->answerText(pfad);
                                                               t.lohn->mnugrafspei.trigger();
                                                           },
                                                           "konnte nicht unter"},
                                           // No printer: the printout asks for its PDF file.
                                           LohnSchreibfall{"Ausdruck", "ausdruck.pdf",
                                                           [](LohnSchreibfehler& t, const QString& pfad) {
                                                               t.ohneDrucker();
                                                               t.dialoge->answerText(pfad);
                                                               t.lohn->LohnDrucken();
                                                           },
                                                           "kann nicht gespeichert werden!"}),
                         [](const ::testing::TestParamInfo<LohnSchreibfall>& i) {
                             return std::string(i.param.name);
                         });

// A save into a folder that is gone: the message comes, and neither the
// caption nor the recent list nor the settings file name the file.
TEST_F(LohnSchreibfehler, SaveAsIntoAMissingFolderNamesNothing) {
    const QStringList vorher = zustand();
    const QByteArray ini = xvktest::dateiinhalt(rules::grundwerte().IniDatei);
    dialoge->answerText(ordner.filePath(QStringLiteral("fehlt/neu.ein"))).answer(platform::vbOK);
    lohn->mnuDat[3].trigger();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_TRUE(dialoge->messages()[0].text.contains(QStringLiteral("neu.ein")));
    EXPECT_TRUE(dialoge->messages()[0].text.contains(QStringLiteral("Ordner nicht gefunden")));
    EXPECT_EQ(zustand().join(QLatin1Char('\n')).toStdString(), vorher.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(xvktest::dateiinhalt(rules::grundwerte().IniDatei), ini);

    // The same file name in a folder that exists: now it counts.
    dialoge->answerText(ordner.filePath(QStringLiteral("neu.ein")));
    lohn->mnuDat[3].trigger();
    EXPECT_TRUE(lohn->caption().endsWith(QStringLiteral("[neu.ein]")));
    EXPECT_EQ(lohnstartwerte().Dateiliste[1], ordner.filePath(QStringLiteral("neu.ein")));
    EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 0);
}

} // namespace
