#include "rules/Drucken.h"

#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/Printer.h"

#include <cmath>

namespace rules {

namespace {

bool istUmbruchzeichen(QChar c) {
    for (char16_t u : Umbruchzeichen)
        if (u != 0 && c == QChar(u)) return true;
    return false;
}

QString ohneFuehrendeLeerzeichen(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    return s.mid(i);
}

// While lines are cut, the break characters inside an amount stand in the
// private-use area, so no cut falls there; printing puts them back.
constexpr char16_t Festhalten = 0xE000;

bool istZiffer(const QString& s, qsizetype i) {
    return i >= 0 && i < s.size() && s[i].isDigit();
}

// An amount and its unit stay on one line: the thousands point between
// digits, the sign before the first digit and the blanks between a figure and
// its "€", "EUR", "DM" or "%".
QString zusammenhalten(const QString& absatz) {
    QString s = absatz;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'.' && istZiffer(s, i - 1) && istZiffer(s, i + 1)) {
            s[i] = QChar(char16_t(Festhalten + c.unicode()));
        } else if ((c == u'-' || c == u'+') && istZiffer(s, i + 1) &&
                   (i == 0 || !s[i - 1].isLetterOrNumber())) {
            s[i] = QChar(char16_t(Festhalten + c.unicode()));
        } else if (c == u' ' && istZiffer(s, i - 1)) {
            qsizetype j = i;
            while (j < s.size() && s[j] == u' ')
                ++j;
            const QStringView danach = QStringView(s).mid(j);
            if (danach.startsWith(u'\u20AC') || danach.startsWith(u'%') || danach.startsWith(u"EUR") ||
                danach.startsWith(u"DM"))
                for (qsizetype k = i; k < j; ++k)
                    s[k] = QChar(char16_t(Festhalten + u' '));
            i = j - 1;
        }
    }
    return s;
}

QString klartext(QString s) {
    for (QChar& c : s)
        if (c.unicode() >= Festhalten && c.unicode() < Festhalten + 0x80)
            c = QChar(char16_t(c.unicode() - Festhalten));
    return s;
}

} // namespace

bool SeitenumbruchPruefen(const QString& zeile, double& y, double& rest, int hoehenModus,
                          bool seitenumbruch) {
    auto& p = platform::printer();
    const double h = p.textHeight(zeile);
    if (h > rest) {
        if (hoehenModus > 0 || !seitenumbruch) return false;
        p.newPage();
        y = p.currentY();
        rest = p.scaleHeight() - y - std::abs(static_cast<double>(hoehenModus));
    }
    rest -= h;
    return true;
}

void ZeilenumbruchTeilen(QString& rest, QString& zeile) {
    if (rest.isEmpty() || istUmbruchzeichen(rest.front())) return;
    while (!zeile.isEmpty() && !istUmbruchzeichen(zeile.back())) {
        rest.prepend(zeile.back());
        zeile.chop(1);
        zeile = ohneFuehrendeLeerzeichen(zeile);
    }
}

void TextblockDrucken(const QString& text, int x, int y, int breite, int hoehe, bool seitenumbruch,
                      int ausrichtung) {
    auto& p = platform::printer();
    const double links = x == 0 ? p.currentX() : x;
    if (y != 0) p.setCurrentY(y);
    double yPos = p.currentY();
    const double w = breite > 0 ? breite : p.scaleWidth() - links - std::abs(static_cast<double>(breite));
    double rest = hoehe > 0 ? hoehe : p.scaleHeight() - yPos - std::abs(static_cast<double>(hoehe));

    auto breiteVon = [&p](const QString& zeile) { return p.textWidth(klartext(zeile)); };
    auto drucke = [&](const QString& zeile) {
        const double frei = w - breiteVon(zeile);
        double xPos = links;
        if (ausrichtung == AusrichtungRechts)
            xPos += frei;
        else if (ausrichtung == AusrichtungZentriert)
            xPos += frei / 2;
        p.setCurrentX(xPos);
        p.print(klartext(zeile));
    };

    for (const QString& absatz : text.split(QStringLiteral("\r\n"))) {
        QString zeile = zusammenhalten(absatz);
        if (breiteVon(zeile) <= w) {
            if (!SeitenumbruchPruefen(klartext(zeile), yPos, rest, hoehe, seitenumbruch)) return;
            drucke(zeile);
            continue;
        }
        for (;;) {
            QString uebrig;
            while (!zeile.isEmpty() && breiteVon(zeile) > w) {
                uebrig.prepend(zeile.back());
                zeile.chop(1);
            }
            const QString passend = zeile;
            const QString passendRest = uebrig;
            ZeilenumbruchTeilen(uebrig, zeile);
            if (ohneFuehrendeLeerzeichen(zeile).isEmpty()) {
                // A word wider than the whole line: cut it at the width, and
                // print at least one character so the block always ends.
                zeile = passend;
                uebrig = passendRest;
                if (zeile.isEmpty() && !uebrig.isEmpty()) {
                    zeile = uebrig.left(1);
                    uebrig.remove(0, 1);
                }
            }
            zeile = ohneFuehrendeLeerzeichen(zeile);
            if (!SeitenumbruchPruefen(klartext(zeile), yPos, rest, hoehe, seitenumbruch)) return;
            drucke(zeile);
            if (uebrig.trimmed().isEmpty()) break;
            zeile = uebrig;
        }
    }
}

void DruckfehlerMelden(int fehlernummer, const QString& beschreibung, const QString& schlusszeile) {
    const QString lf = QStringLiteral("\n");
    // A PDF file that cannot be written has a known cause: no guessing at
    // fonts or printer ports.
    if (fehlernummer == platform::ErrPathFileAccess) {
        platform::MsgBox(beschreibung + lf + lf + QStringLiteral("Eine vorhandene Datei bleibt unverändert."),
                         platform::vbOKOnly + platform::vbExclamation, QStringLiteral("Druckerproblem"));
        return;
    }
    const QString text =
        QStringLiteral("Druck kann nicht korrekt ausgeführt werden, Fehlernummer: ") +
        QString::number(fehlernummer) + lf + beschreibung + QStringLiteral(",") + lf +
        QStringLiteral("weil eine Schriftart (Courier New, Arial) nicht installiert oder defekt ist,") + lf +
        QStringLiteral("weil Drucken auf einen Netzwerkdrucker nicht möglich ist,") + lf +
        QStringLiteral("weil Drucken auf einen Drucker am USB-Port nicht möglich ist") + lf +
        QStringLiteral("oder wegen anderer Probleme!") + lf + lf +
        QStringLiteral("Eventuell können Sie das Problem dadurch lösen, dass Sie den") + lf +
        QStringLiteral("Druckertreiber aktualisieren (Homepage des Herstellers)!") + lf + lf + schlusszeile;
    platform::MsgBox(text, platform::vbOKOnly + platform::vbExclamation, QStringLiteral("Druckerproblem"));
}

void DruckfehlerMelden(const platform::RuntimeError& fehler) {
    DruckfehlerMelden(fehler.number(), fehler.description());
}

bool DruckerWaehlen(const QString& geraetename) {
    const QStringList drucker = platform::PrinterCanvas::installedPrinters();
    for (const QString& name : drucker)
        if (name == geraetename) return platform::printer().selectPrinter(name);
    return false;
}

} // namespace rules
