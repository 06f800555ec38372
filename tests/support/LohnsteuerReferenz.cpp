/*
 * Reads the reference cases from a comma-separated file and checks a recalculated month against
 * one of them. Each case carries its line number in the file, and that number alone decides in
 * referenzPruefen whether the result must agree or must show a known difference. Inserting or
 * removing lines in the file therefore means adapting bekannteAbweichung.
 */
#include "support/LohnsteuerReferenz.h"

#include "support/TestEnvironment.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace xvktest {

// A loop over an empty list checks nothing, so a caller should first make sure that rows came
// back.
std::vector<LohnsteuerReferenz> lohnsteuerReferenz() {
    std::vector<LohnsteuerReferenz> faelle;
    QFile datei(reference(QStringLiteral("lohnsteuer-pap.csv")));
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) return faelle;
    QTextStream in(&datei);
    // Splits at every comma, so fields must not contain one, not even in quotes.
    const QStringList kopf = in.readLine().split(QLatin1Char(','));
    std::map<QString, int> spalte;
    for (int i = 0; i < kopf.size(); ++i)
        spalte[kopf[i].trimmed()] = i;
    // The lookup with at() further down throws for an unknown column, so each name read there has
    // to be listed here too.
    for (const char* name :
         {"jahr", "monat", "stkl", "brutto", "kinderfreibetraege", "kinderlos", "kv_zusatz", "kirche",
          "lohnsteuer", "soli", "kist_bemessung", "kirchensteuer_9"})
        if (!spalte.count(QString::fromLatin1(name))) return faelle;
    int zeile = 1;
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(QLatin1Char(','));
        // Counted before the length test, so that short and blank lines keep the numbering equal
        // to the file's; the first row after the header is 2.
        ++zeile;
        if (f.size() < kopf.size()) continue;
        // Text that is no number, and an empty field, read as 0; the yes/no columns must therefore
        // hold numbers, as a word like true would count as no.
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

// The numbers are file lines as counted by lohnsteuerReferenz, header included.
Abweichung bekannteAbweichung(int zeile) {
    switch (zeile) {
    case 14:
    case 20:
    case 25:
    case 35:
    case 172:
    case 188:
    case 207:
        return Abweichung::Jahr2022VorJuni;
    default:
        return Abweichung::Keine;
    }
}

bool centgenau(const LohnsteuerErgebnis& e, const LohnsteuerReferenz& r) {
    return std::abs(e.lohnsteuer - r.lohnsteuer) < 0.005 && std::abs(e.soli - r.soli) < 0.005 &&
           std::abs(e.kirchensteuer - r.kirchensteuer9) < 0.005 &&
           (!r.kirche || std::abs(e.bemessung - r.kistBemessung) < 0.005);
}

// In each pair the recalculated figure stands first and the reference second.
std::string beschreibung(const LohnsteuerReferenz& r, const LohnsteuerErgebnis& e) {
    return QStringLiteral("Zeile %1: %2/%3 Klasse %4 Brutto %5 Kinder %6 kinderlos %7 KV+ %8 Kirche %9")
               .arg(r.zeile)
               .arg(r.monat)
               .arg(r.jahr)
               .arg(r.klasse)
               .arg(r.brutto, 0, 'f', 2)
               .arg(r.kinderfreibetraege)
               .arg(r.kinderlos)
               .arg(r.kvZusatz)
               .arg(r.kirche)
               .toStdString() +
           "\n  LSt " + std::to_string(e.lohnsteuer) + " / " + std::to_string(r.lohnsteuer) + ", Soli " +
           std::to_string(e.soli) + " / " + std::to_string(r.soli) + ", KiSt " +
           std::to_string(e.kirchensteuer) + " / " + std::to_string(r.kirchensteuer9) + ", Basis " +
           std::to_string(e.bemessung) + " / " + std::to_string(r.kistBemessung);
}

void referenzPruefen(const LohnsteuerReferenz& r, const LohnsteuerErgebnis& e,
                     const std::function<LohnsteuerErgebnis(int monat)>& imMonat) {
    const std::string text = beschreibung(r, e);
    // A known difference must really show, so an entry that no longer applies fails the test.
    // imMonat runs for those rows only, and its June result is held against the figures of the
    // same row.
    switch (bekannteAbweichung(r.zeile)) {
    case Abweichung::Keine:
        EXPECT_TRUE(centgenau(e, r)) << text;
        break;
    case Abweichung::Jahr2022VorJuni:
        // The same case in June, with the raised values, agrees to the cent.
        EXPECT_FALSE(centgenau(e, r)) << "no longer differs: " << text;
        EXPECT_TRUE(centgenau(imMonat(6), r)) << "June 2022: " << text;
        break;
    }
}

} // namespace xvktest
