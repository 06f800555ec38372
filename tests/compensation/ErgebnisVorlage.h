#pragma once
// A results window for the compensation tests: typed captions instead of a
// scenario run, and a record of what the compensation step did to it.
#include "compensation/Ergebnisanzeige.h"

#include <array>
#include <map>

namespace testsupport {

class ErgebnisVorlage : public compensation::Ergebnisanzeige {
public:
    std::array<QString, 21> bisher{}; // column S0, rows 0 ... 20
    std::array<QString, 21> neu{};    // column S3
    QString netto = QStringLiteral("0,00 EUR");
    std::map<Kopf, QString> kopf;
    std::map<Kopf, bool> kopfSichtbar;
    QImage bild;
    float verhaeltnis = 0;
    bool geburtsdatumSichtbar = false;
    bool sichtbar = true;
    int left = 1200, top = 900;

    QString spalteBisher(int zeile) const override { return bisher.at(zeile); }
    QString spalteNeu(int zeile) const override { return neu.at(zeile); }
    QString nettoauswirkung() const override { return netto; }
    QString kopfzeile(Kopf k) const override {
        auto it = kopf.find(k);
        return it == kopf.end() ? QString() : it->second;
    }
    bool kopfzeileSichtbar(Kopf k) const override {
        auto it = kopfSichtbar.find(k);
        return it == kopfSichtbar.end() || it->second;
    }
    QImage logo() const override { return bild; }
    float logoVerhaeltnis() const override { return verhaeltnis; }
    void geburtsdatumZeigen(bool s) override { geburtsdatumSichtbar = s; }
    int links() const override { return left; }
    int oben() const override { return top; }
    void verbergen() override { sichtbar = false; }
    void zeigenBei(int l, int t) override {
        left = l;
        top = t;
        sichtbar = true;
    }
};

} // namespace testsupport
