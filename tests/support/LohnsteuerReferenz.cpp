#include "support/LohnsteuerReferenz.h"

#include "support/TestEnvironment.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <map>

namespace xvktest {

std::vector<LohnsteuerReferenz> lohnsteuerReferenz() {
    std::vector<LohnsteuerReferenz> faelle;
    QFile datei(reference(QStringLiteral("lohnsteuer-pap.csv")));
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) return faelle;
    QTextStream in(&datei);
    const QStringList kopf = in.readLine().split(QLatin1Char(','));
    std::map<QString, int> spalte;
    for (int i = 0; i < kopf.size(); ++i)
        spalte[kopf[i].trimmed()] = i;
    for (const char* name :
         {"jahr", "monat", "stkl", "brutto", "kinderfreibetraege", "kinderlos", "kv_zusatz", "kirche",
          "lohnsteuer", "soli", "kist_bemessung", "kirchensteuer_9"})
        if (!spalte.count(QString::fromLatin1(name))) return faelle;
    int zeile = 1;
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(QLatin1Char(','));
        ++zeile;
        if (f.size() < kopf.size()) continue;
        auto zahl = [&](const char* name) { return f[spalte.at(QString::fromLatin1(name))].toDouble(); };
        LohnsteuerReferenz r;
        r.zeile = zeile;
        r.jahr = int(zahl("jahr"));
        r.monat = int(zahl("monat"));
        r.klasse = int(zahl("stkl"));
        r.brutto = zahl("brutto");
        r.kinderfreibetraege = zahl("kinderfreibetraege");
        r.kinderlos = zahl("kinderlos") != 0;
        r.kvZusatz = zahl("kv_zusatz");
        r.kirche = zahl("kirche") != 0;
        r.lohnsteuer = zahl("lohnsteuer");
        r.soli = zahl("soli");
        r.kistBemessung = zahl("kist_bemessung");
        r.kirchensteuer9 = zahl("kirchensteuer_9");
        faelle.push_back(r);
    }
    return faelle;
}

} // namespace xvktest
