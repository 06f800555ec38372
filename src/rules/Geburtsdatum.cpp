#include "rules/Geburtsdatum.h"

#include "rules/Hilfsroutinen.h"
#include "rules/Rentenregeln.h"

#include <QRegularExpression>

namespace rules {

namespace {
const QString Korrigieren = QStringLiteral("\rBitte korrigieren!");

QString nurTeile(const QString& text, int jahresstellen) {
    static const QRegularExpression vier(QStringLiteral("^\\d{1,2}\\.\\d{1,2}\\.\\d{4}$"));
    static const QRegularExpression zwei(QStringLiteral("^\\d{1,2}\\.\\d{1,2}\\.\\d{2}$"));
    const QString t = text.trimmed();
    return (jahresstellen == 4 ? vier : zwei).match(t).hasMatch() ? t : QString();
}
} // namespace

QDate GeburtsdatumLesen(const QString& text) {
    const QString t = nurTeile(text, 4);
    if (t.isEmpty()) return {};
    return QDate::fromString(t, QStringLiteral("d.M.yyyy"));
}

int GeburtsjahrLesen(const QString& text) {
    const QDate d = GeburtsdatumLesen(text);
    return d.isValid() ? d.year() : 0;
}

QString GeburtsdatumFehler(const QString& text, int jahr, int monat) {
    if (text.trimmed().isEmpty()) return QStringLiteral("Kein Geburtsdatum angegeben!");
    if (!nurTeile(text, 2).isEmpty())
        return QStringLiteral("Bitte das Geburtsjahr vierstellig eingeben (z. B. 15.03.1984)!");
    const QDate d = GeburtsdatumLesen(text);
    if (!d.isValid()) return QStringLiteral("Kein gültiges Datum eingegeben!") + Korrigieren;
    // A month not set yet counts as the year's end.
    if (monat < 1 || monat > 12) monat = 12;
    const QDate monatsende = QDate(jahr, monat, 1).addMonths(1).addDays(-1);
    if (d > monatsende)
        return QStringLiteral("Das Geburtsdatum liegt nach dem Analysemonat %1 %2!")
                   .arg(Monatsname(monat))
                   .arg(jahr) +
               Korrigieren;
    const int alter = jahr - d.year();
    if (alter < GeburtsdatumMindestalter)
        return QStringLiteral("Im Analysejahr %1 wird die Person erst %2 Jahre alt; eine Entgeltumwandlung "
                              "wird ab einem Alter von %3 Jahren gerechnet.")
                   .arg(jahr)
                   .arg(alter)
                   .arg(GeburtsdatumMindestalter) +
               Korrigieren;
    const int rentenalter = RenteneintrittNachJahrgang(d.year()).alter;
    if (alter >= rentenalter)
        return QStringLiteral("Im Analysejahr %1 wird die Person %2 Jahre alt und erreicht damit die "
                              "gesetzliche Regelaltersgrenze von %3 Jahren; eine Entgeltumwandlung ist "
                              "dann nicht mehr sinnvoll.")
                   .arg(jahr)
                   .arg(alter)
                   .arg(rentenalter) +
               Korrigieren;
    return {};
}

} // namespace rules
