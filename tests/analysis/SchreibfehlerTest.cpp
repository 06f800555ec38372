// Saving on a full disk, through the commands the user gives: the case file,
// the settings file at the start, on a zoom switch and from the settings
// window, and the fine print. Each write fails past a few bytes (a file-size
// limit while the command runs); the old file must stay byte for byte, no
// temporary file may be left, the user hears once why, and nothing may
// count as saved.
#include "VerdienstFall.h"
#include "support/VollerDatentraeger.h"

#include "analysis/Analysewerte.h"
#include "analysis/Modulanbindung.h"
#include "analysis/Rahmenfenster.h"
#include "analysis/XVKEinst.h"
#include "platform/Dialoge.h"
#include "platform/Windows.h"
#include "storage/Einstellungsdatei.h"

#include <QApplication>
#include <QDir>

#include <functional>

namespace eingabetest {
namespace {

using analysis::programmwerte;

// A valid settings file, padded with comments to the size of a used one.
const QString AlteEinstellungen =
    QStringLiteral("[Warnungen]\nWechsel=-1\nWarnen=0\n[XVK]\nKleinspezial=0\n");

class Schreibfehler : public VerdienstFall {
public:
    // The table's commands drive the window through these.
    using VerdienstFall::dialoge;
    using VerdienstFall::einstellungsordner;
    using VerdienstFall::ordner;
    using VerdienstFall::v;

protected:
    void SetUp() override {
        VerdienstFall::SetUp();
        QString text = AlteEinstellungen;
        while (text.size() < 5000)
            text += QStringLiteral("; Anmerkung des Beraters zu seinen Einstellungen\n");
        einstellungen(text);
        auto& a = analysis::modulanbindung();
        a.ProfilAusModul = [](storage::Analyseprofil&) {};
        analysis::rahmenanbindung().Ansicht = [] {
            const auto& pw = programmwerte();
            const auto& x = analysis::xvkEinstellungen();
            return analysis::Fensteransicht{pw.Fenstergross, pw.Zoomstufe, x.VordergrundAn, x.HintergrundAn};
        };
    }

public:
    // The settings window, opened from the input window; `schritte` drives it.
    void einstellungsfenster(const std::function<void(analysis::XVKEinst&)>& schritte) {
        platform::setModalHook([schritte](platform::Form& f) {
            auto* w = dynamic_cast<analysis::XVKEinst*>(&f);
            if (!w) return;
            w->showForm();
            QApplication::setActiveWindow(w);
            schritte(*w);
        });
        analysis::XVKEinstZeigen(*v, 1);
        platform::setModalHook(nullptr);
    }
};

struct Schreibfall {
    const char* name;
    // The files that must stay as they were (made before, when missing).
    std::function<QStringList(Schreibfehler&)> ziele;
    bool startVoll; // the program starts on the full disk
    // The user's command on the full disk; returns what went wrong besides.
    std::function<QStringList(Schreibfehler&)> befehl;
    const char* meldung; // part of the one message the user gets
};

void PrintTo(const Schreibfall& fall, std::ostream* os) {
    *os << fall.name;
}

class SchreibfehlerTabelle : public Schreibfehler, public ::testing::WithParamInterface<Schreibfall> {};

TEST_P(SchreibfehlerTabelle, OldFileStaysAndTheUserIsToldOnceWhy) {
    const Schreibfall& fall = GetParam();
    if (!fall.startVoll) v = &laden();
    std::vector<std::pair<QString, QByteArray>> vorher;
    for (const QString& ziel : fall.ziele(*this)) {
        if (!QFile::exists(ziel)) xvktest::alteDateiAnlegen(ziel);
        vorher.emplace_back(ziel, xvktest::dateiinhalt(ziel));
        ASSERT_GT(vorher.back().second.size(), 1000) << ziel.toStdString();
    }

    const QStringList zeilen = xvktest::aufVollemDatentraeger(256, [&] {
        dialoge->allowUnqueued();
        if (fall.startVoll) v = &laden();
        QStringList zeilen = fall.befehl(*this);
        for (const auto& m : dialoge->messages())
            zeilen << QStringLiteral("Meldung: ") + m.text;
        return zeilen;
    });

    for (const auto& [ziel, inhalt] : vorher) {
        EXPECT_EQ(xvktest::dateiinhalt(ziel), inhalt) << ziel.toStdString();
        EXPECT_EQ(xvktest::temporaereDateienNeben(ziel).join(QLatin1Char(' ')).toStdString(), "")
            << ziel.toStdString();
    }
    QStringList meldungen, befunde;
    for (const QString& z : zeilen)
        (z.startsWith(QStringLiteral("Meldung: ")) ? meldungen : befunde) << z;
    EXPECT_TRUE(befunde.isEmpty()) << befunde.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8(fall.meldung))) << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("Datenträger voll"))) << meldungen[0].toStdString();
}

QStringList nurEinstellungen(Schreibfehler& t) {
    return {t.einstellungsordner() + QStringLiteral("/bruvanta.ini")};
}

INSTANTIATE_TEST_SUITE_P(
    Befehl, SchreibfehlerTabelle,
    ::testing::Values(
        // "Berechnungsfall speichern" over an existing case file: the caption
        // and the current file stay the old ones.
        Schreibfall{
            "Fall",
            [](Schreibfehler& t) { return QStringList{t.ordner.path() + QStringLiteral("/Akten/fall.xvk")}; },
            false,
            [](Schreibfehler& t) {
                QStringList befunde;
                const QString titel = t.v->caption(), pfad = programmwerte().Dateipfad;
                t.v->KundenName.setText(QStringLiteral("Frau Neumann"));
                t.v->BruVer.setText(QStringLiteral("4100"));
                t.dialoge->answerText(t.ordner.path() + QStringLiteral("/Akten/fall.xvk"));
                t.v->mnuSpeichern.trigger();
                if (t.v->caption() != titel) befunde << QStringLiteral("Titel: ") + t.v->caption();
                if (programmwerte().Dateipfad != pfad)
                    befunde << QStringLiteral("Dateipfad: ") + programmwerte().Dateipfad;
                return befunde;
            },
            "fall.xvk\" kann nicht gespeichert werden!"},
        // The start writes the view settings; a full disk must not cost the file.
        Schreibfall{"Start", nurEinstellungen, true, [](Schreibfehler&) { return QStringList(); },
                    "Die Einstellungsdatei"},
        Schreibfall{"Zoomstufe", nurEinstellungen, false,
                    [](Schreibfehler& t) {
                        t.v->mnuvergr[1].trigger();
                        t.v->mnuvergr[2].trigger();
                        return QStringList();
                    },
                    "Die Einstellungsdatei"},
        // "Übernehmen" of the insurers stays available when nothing was stored.
        Schreibfall{"Uebernehmen", nurEinstellungen, false,
                    [](Schreibfehler& t) {
                        QStringList befunde;
                        t.einstellungsfenster([&](analysis::XVKEinst& w) {
                            w.GKVKass[0].setText(QStringLiteral("Neue Kasse"));
                            w.Command3.click();
                            if (!w.Command3.enabled()) befunde << QStringLiteral("Übernehmen ausgegraut");
                            w.Command1[1].click();
                        });
                        return befunde;
                    },
                    "Die Einstellungsdatei"},
        // "Schließen" stores the settings and the own fine print.
        Schreibfall{"Schliessen",
                    [](Schreibfehler& t) {
                        return QStringList{t.einstellungsordner() + QStringLiteral("/bruvanta.ini"),
                                           t.einstellungsordner() + QStringLiteral("/Daten/klein.txt")};
                    },
                    false,
                    [](Schreibfehler& t) {
                        t.einstellungsfenster([](analysis::XVKEinst& w) {
                            w.StandTextChk.setValue(0);
                            w.Kleintext1.setText(QString(600, QLatin1Char('k')));
                            w.Command1[0].click();
                        });
                        return QStringList();
                    },
                    "klein.txt"}),
    [](const ::testing::TestParamInfo<Schreibfall>& i) { return std::string(i.param.name); });

} // namespace
} // namespace eingabetest
