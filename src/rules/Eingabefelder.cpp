#include "rules/Eingabefelder.h"

#include "platform/Controls.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "rules/Hilfsroutinen.h"

#include <algorithm>
#include <vector>

namespace rules {

bool LeerNull(platform::TextBox& box) {
    if (!box.text().isEmpty()) return false;
    box.setText(QStringLiteral("0"));
    TextMarkieren(box);
    return true;
}

std::optional<double> Feldzahl(const QString& text, double hoechstens, QChar einheit, double mindestens) {
    QString t = text.trimmed();
    if (!einheit.isNull() && t.endsWith(einheit)) t.chop(1);
    const auto wert = platform::parseNumber(t);
    if (!wert || !(*wert >= mindestens && *wert <= hoechstens)) return std::nullopt;
    return wert;
}

QString BetragsfeldMeldung(const QString& was, double hoechstens, double mindestens) {
    return QStringLiteral("Bitte für %1 einen Betrag von %2 bis %3 € eingeben!")
        .arg(was, mindestens == 0 ? QStringLiteral("0") : platform::formatStandard(mindestens),
             platform::formatStandard(hoechstens));
}

QString ProzentfeldMeldung(const QString& was, double hoechstens) {
    return QStringLiteral("Bitte für %1 einen Prozentsatz von 0 bis %2 eingeben!")
        .arg(was, platform::str(hoechstens));
}

namespace {
// The boxes whose refusal is under way, innermost last: from the message to
// the text from before being back in place.
std::vector<const platform::TextEntry*>& abgelehnt() {
    static std::vector<const platform::TextEntry*> boxen;
    return boxen;
}
} // namespace

bool WirdAbgelehnt(const platform::TextEntry& box) {
    const auto& boxen = abgelehnt();
    return std::find(boxen.begin(), boxen.end(), &box) != boxen.end();
}

void EingabeAblehnen(platform::TextEntry& box, const QString& meldung, const QString& titel, int symbol) {
    // The message takes the focus from the box, so a check on leaving it
    // judges the same entry again; and the text from before, in force until
    // now, may still fail its handler (it came from elsewhere). Neither
    // brings a second message.
    if (WirdAbgelehnt(box)) return;
    const QString vorher = box.textBeforeEdit();
    abgelehnt().push_back(&box);
    struct Ende {
        ~Ende() { abgelehnt().pop_back(); }
    } ende;
    platform::MsgBox(meldung, symbol, titel);
    box.setText(vorher);
    TextMarkieren(box);
}

std::optional<QString> EingefuegteZahl(const QString& text, const QString& zeichen, QChar einheit) {
    QString t = text.trimmed();
    if (!einheit.isNull() && t.endsWith(einheit)) t = t.chopped(1).trimmed();
    // "1.234,56": the thousands separators of a number written by the one
    // rule every number is read by; any other point stays and is refused.
    if (t.contains(platform::groupSeparator()) && platform::parseNumber(t))
        t.remove(platform::groupSeparator());
    for (const QChar c : std::as_const(t))
        if (!(c >= u'0' && c <= u'9') && !zeichen.contains(c)) return std::nullopt;
    return t;
}

void Zahlfeld(platform::TextEntry& box, const QString& zeichen, std::function<void()> ablehnen,
              QChar einheit) {
    box.onKeyPress = [zeichen, ablehnen](int& k) {
        if (k == platform::KeyBack || (k >= '0' && k <= '9') || (k > 0 && zeichen.contains(QChar(k)))) return;
        // Enter, Escape and the like are no entry.
        const bool zeichenTaste = k >= 32;
        k = 0;
        if (zeichenTaste) ablehnen();
    };
    box.onPaste = [zeichen, ablehnen, einheit](QString& text, int& cancel) {
        if (const auto zahl = EingefuegteZahl(text, zeichen, einheit)) {
            text = *zahl;
            return;
        }
        cancel = 1;
        ablehnen();
    };
}

} // namespace rules
