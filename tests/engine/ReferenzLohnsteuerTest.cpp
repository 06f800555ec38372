// The 240 reference cases of the official wage-tax program flow (2015-2026),
// run through the whole recalculation on the hidden net-pay window.
#include "LohnrechnenFall.h"
#include "support/TestEnvironment.h"

#include "engine/Lohnrechnen.h"
#include "engine/Lohnwerte.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cmath>
#include <map>
#include <vector>

namespace enginetest {
namespace {

struct Referenzfall {
    int zeile = 0;
    Fall fall;
    bool kirche = false;
    double lohnsteuer = 0, soli = 0, kistBemessung = 0, kirchensteuer9 = 0;
};

std::vector<Referenzfall> referenzLaden() {
    std::vector<Referenzfall> faelle;
    QFile datei(xvktest::reference(QStringLiteral("lohnsteuer-pap.csv")));
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) return faelle;
    QTextStream in(&datei);
    const QStringList kopf = in.readLine().split(QLatin1Char(','));
    std::map<QString, int> spalte;
    for (int i = 0; i < kopf.size(); ++i)
        spalte[kopf[i].trimmed()] = i;
    int zeile = 1;
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(QLatin1Char(','));
        ++zeile;
        if (f.size() < int(kopf.size())) continue;
        auto zahl = [&](const char* name) { return f[spalte.at(QString::fromLatin1(name))].toDouble(); };
        Referenzfall r;
        r.zeile = zeile;
        r.fall.jahr = int(zahl("jahr"));
        r.fall.monat = int(zahl("monat"));
        r.fall.klasse = int(zahl("stkl"));
        r.fall.brutto = zahl("brutto");
        r.fall.kinder = float(zahl("kinderfreibetraege"));
        r.fall.kinderlos = zahl("kinderlos") != 0;
        r.fall.kvZusatz = float(zahl("kv_zusatz"));
        r.kirche = zahl("kirche") != 0;
        r.fall.kirche = r.kirche ? 9.0f : 0.0f;
        r.lohnsteuer = zahl("lohnsteuer");
        r.soli = zahl("soli");
        r.kistBemessung = zahl("kist_bemessung");
        r.kirchensteuer9 = zahl("kirchensteuer_9");
        faelle.push_back(r);
    }
    return faelle;
}

QString beschreibung(const Referenzfall& r) {
    return QStringLiteral("Zeile %1: %2/%3 Klasse %4 Brutto %5 Kinder %6 kinderlos %7 KV+ %8 Kirche %9")
        .arg(r.zeile)
        .arg(r.fall.monat)
        .arg(r.fall.jahr)
        .arg(r.fall.klasse)
        .arg(r.fall.brutto, 0, 'f', 2)
        .arg(r.fall.kinder)
        .arg(r.fall.kinderlos)
        .arg(r.fall.kvZusatz)
        .arg(r.kirche);
}

class ReferenzLohnsteuer : public LohnFixture {};

TEST_F(ReferenzLohnsteuer, AlleFaelleCentgenau) {
    const auto faelle = referenzLaden();
    ASSERT_EQ(faelle.size(), 240u) << "reference file missing or incomplete";
    int abweichungen = 0;
    for (const auto& r : faelle) {
        alleWerteZuruecksetzen();
        rechne(r.fall);
        const double lst = betrag(lohn->Steuern.caption());
        const double soli = betrag(lohn->SoliBei.caption());
        const double kist = betrag(lohn->KirchSteuer.caption());
        const double bemessung = engine::lohnergebnisse().Massstabsteuer;
        const bool gleich = std::abs(lst - r.lohnsteuer) < 0.005 && std::abs(soli - r.soli) < 0.005 &&
                            std::abs(kist - r.kirchensteuer9) < 0.005 &&
                            (!r.kirche || std::abs(bemessung - r.kistBemessung) < 0.005);
        if (!gleich) ++abweichungen;
        EXPECT_TRUE(gleich) << beschreibung(r).toStdString() << "\n  LSt " << lst << " / " << r.lohnsteuer
                            << ", Soli " << soli << " / " << r.soli << ", KiSt " << kist << " / "
                            << r.kirchensteuer9 << ", Bemessung " << bemessung << " / " << r.kistBemessung;
    }
    EXPECT_EQ(abweichungen, 0);
}

} // namespace
} // namespace enginetest
