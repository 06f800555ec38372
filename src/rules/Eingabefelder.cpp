#include "rules/Eingabefelder.h"

#include "platform/Controls.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "rules/Hilfsroutinen.h"

namespace rules {

bool LeerNull(platform::TextBox& box) {
    if (!box.text().isEmpty()) return false;
    box.setText(QStringLiteral("0"));
    TextMarkieren(box);
    return true;
}

std::optional<double> Feldzahl(const QString& text, double hoechstens, QChar einheit) {
    QString t = text.trimmed();
    if (!einheit.isNull() && t.endsWith(einheit)) t.chop(1);
    const auto wert = platform::parseNumber(t);
    if (!wert || !(*wert >= 0 && *wert <= hoechstens)) return std::nullopt;
    return wert;
}

QString BetragsfeldMeldung(const QString& was) {
    return QStringLiteral("Bitte für %1 einen Betrag von 0 bis %2 € eingeben!")
        .arg(was, platform::formatStandard(Hoechstbetrag));
}

QString ProzentfeldMeldung(const QString& was, double hoechstens) {
    return QStringLiteral("Bitte für %1 einen Prozentsatz von 0 bis %2 eingeben!")
        .arg(was, platform::str(hoechstens));
}

void EingabeAblehnen(platform::TextBox& box, const QString& meldung, const QString& titel, double zuletzt,
                     double hoechstens) {
    platform::MsgBox(meldung, platform::vbOKOnly, titel);
    box.setText(zuletzt >= 0 && zuletzt <= hoechstens ? platform::str(zuletzt) : QStringLiteral("0"));
    TextMarkieren(box);
}

} // namespace rules
