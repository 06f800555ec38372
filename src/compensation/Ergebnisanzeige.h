#pragma once
// What the benefit losses and the compensation window read from, and do to,
// the results window. The results window's adapter implements it; tests use
// a plain stand-in with typed captions.
#include <QImage>
#include <QString>

namespace compensation {

class Ergebnisanzeige {
public:
    virtual ~Ergebnisanzeige() = default;

    // Captions of the result table's column "bisherige Abrechnung" (S0) and
    // of the final column (S3), row 0 ... 20 (20: total monthly BAV payment
    // in the bottom block, S0 column only). Amounts in the money format.
    virtual QString spalteBisher(int zeile) const = 0;
    virtual QString spalteNeu(int zeile) const = 0;
    // "Nettoauswirkung:" of the conversion (negative when the net falls).
    virtual QString nettoauswirkung() const = 0;

    // Header lines copied by the compensation window.
    enum class Kopf { KundenName, GKVsatz, Kirchsatz, StFrLbl, StFreibetrVV, GeldWLbl };
    virtual QString kopfzeile(Kopf k) const = 0;
    // False when the header line is hidden in the results window.
    virtual bool kopfzeileSichtbar(Kopf k) const = 0;

    // The logo picture (null when there is none) and its height / width.
    virtual QImage logo() const = 0;
    virtual float logoVerhaeltnis() const = 0;

    // Shows or hides the birth-date field and its label "Geburtstag:".
    virtual void geburtsdatumZeigen(bool sichtbar) = 0;

    // Place of the results window (twips) and its visibility.
    virtual int links() const = 0;
    virtual int oben() const = 0;
    virtual void verbergen() = 0;
    virtual void zeigenBei(int left, int top) = 0;
};

} // namespace compensation
