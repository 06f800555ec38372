// The additional health rate follows the case's year: a change of year and
// the year of a hand-over file bring that year's average rate, unless the
// consultant typed or chose a rate for this case or it came with a case file.
#include "VerdienstFall.h"

#include "../platform/UserInput.h"
#include "analysis/Analysewerte.h"
#include "analysis/Dateibefehle.h"
#include "analysis/Modulanbindung.h"
#include "analysis/Uebergabedatei.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "storage/Analyseprofil.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

namespace eingabetest {
namespace {

using analysis::falleingaben;

class Zusatzbeitrag : public VerdienstGeladen {
protected:
    void SetUp() override {
        VerdienstGeladen::SetUp();
        v->showForm();
        QApplication::setActiveWindow(v);
    }
    void jahr(int j) { v->JahrCombo.setListIndex(j - 2006); }
    void tippen(const QString& text) {
        auto* e = static_cast<QComboBox*>(v->ZusKVCmb.widget())->lineEdit();
        v->ZusKVCmb.setFocus();
        e->selectAll();
        xvktest::typeText(e, text);
    }
    void satzIst(float satz) {
        EXPECT_FLOAT_EQ(falleingaben().FallKVZusatz, satz);
        EXPECT_EQ(v->ZusKVCmb.text(), platform::str(satz));
    }
};

// The averages announced for 2015 to 2026.
TEST_F(Zusatzbeitrag, JahreswechselBringtDenDurchschnittDesJahres) {
    satzIst(2.5f); // a new case of 2025
    const std::pair<int, float> jahre[] = {{2019, 0.9f}, {2024, 1.7f}, {2015, 0.9f},
                                           {2021, 1.3f}, {2026, 2.9f}, {2018, 1.0f}};
    for (auto [j, satz] : jahre) {
        SCOPED_TRACE(j);
        jahr(j);
        satzIst(satz);
    }
}

TEST_F(Zusatzbeitrag, GetippterOderGewaehlterSatzBleibt) {
    tippen(QStringLiteral("1,3"));
    satzIst(1.3f);
    jahr(2019);
    satzIst(1.3f);
    jahr(2024);
    satzIst(1.3f);

    // "Einträge löschen": a new case takes the average again
    dialoge->answer(platform::vbYes);
    dialoge->allowUnqueued();
    v->Command1[2].click();
    jahr(2019);
    satzIst(0.9f);

    // a rate chosen from the list stays as well
    auto* box = static_cast<QComboBox*>(v->ZusKVCmb.widget());
    const int i = box->findText(QStringLiteral("2,1"));
    ASSERT_GE(i, 0);
    box->setCurrentIndex(i);
    emit box->activated(i);
    satzIst(2.1f);
    jahr(2024);
    satzIst(2.1f);
}

// A case file's rate is the case's own, though the year it sets afterwards
// has another average.
TEST_F(Zusatzbeitrag, SatzDesGeladenenFallsBleibt) {
    const QString akten = ordner.path() + QStringLiteral("/Akten/");
    QDir().mkpath(akten);
    storage::Analyseprofil p;
    p.JahrIndex = 2019 - 2006;
    p.BruVer = QStringLiteral("3000");
    p.FallKVZusatz = 1.3f;
    // the module window's parts of the profile go nowhere here
    auto& a = analysis::modulanbindung();
    a.ProfilVWLSetzen = [](const storage::Analyseprofil&) {};
    a.ProfilBAVSetzen = [](const storage::Analyseprofil&) {};
    ASSERT_EQ(storage::analyseprofilSchreiben(akten + QStringLiteral("z.xvk"), p), QString());
    dialoge->allowUnqueued();
    analysis::BerechnungsfallLaden(*v, akten, QStringLiteral("z.xvk"));
    ASSERT_EQ(falleingaben().Falljahr, 119);
    satzIst(1.3f);
    jahr(2024);
    satzIst(1.3f);
}

// A hand-over file names no additional rate: the person pays the average of
// the file's year, whatever was typed for the case before.
TEST_F(Zusatzbeitrag, UebergabeOhneSatzBringtDenDurchschnittIhresJahres) {
    tippen(QStringLiteral("1,3"));
    const std::pair<const char*, float> jahre[] = {{"2019", 0.9f}, {"2024", 1.7f}, {"2024", 1.7f}};
    for (auto [j, satz] : jahre) {
        SCOPED_TRACE(j);
        ASSERT_FALSE(analysis::uebergabedateiLesen(xvktest::fixture(QStringLiteral("uebergabe.xml"))));
        analysis::uebergabe().XMLWerte[27] = QString::fromLatin1(j);
        dialoge->allowUnqueued();
        v->XMLNehmen();
        ASSERT_EQ(falleingaben().Falljahr + 1900, QString::fromLatin1(j).toInt());
        satzIst(satz);
        // the same year again after a typed rate: still the file's person
        tippen(QStringLiteral("1,3"));
    }
}

} // namespace
} // namespace eingabetest
