#include "rules/Kennwort.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QLocale>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

namespace rules {

namespace {

const QString Verfahren = QStringLiteral("pbkdf2-sha256");
constexpr int SaltLaenge = 16;
constexpr int HashLaenge = 32;
// A stored value may name its own count; a huge one must not hang the start.
constexpr int HoechsteIterationen = KennwortHoechstIterationen;

QByteArray ableiten(const QString& kennwort, const QByteArray& salt, int iterationen) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, kennwort.toUtf8(), salt,
                                              iterationen, HashLaenge);
}

// Compares without stopping at the first difference, so the time taken
// says nothing about how much of the entry was right.
bool gleichKonstanteZeit(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]);
    return diff == 0;
}

bool istHex(const QString& s) {
    for (QChar c : s)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))) return false;
    return !s.isEmpty() && s.size() % 2 == 0;
}

} // namespace

QString KennwortCodieren(const QString& kennwort, int iterationen) {
    iterationen = std::clamp(iterationen, 1, HoechsteIterationen);
    QByteArray salt(SaltLaenge, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const QByteArray hash = ableiten(kennwort, salt, iterationen);
    return Verfahren + u'$' + QString::number(iterationen) + u'$' + QString::fromLatin1(salt.toHex()) + u'$' +
           QString::fromLatin1(hash.toHex());
}

QString KennwortwertFehler(const QString& gespeichert) {
    const QStringList teile = gespeichert.trimmed().split(u'$');
    if (teile.size() != 4 || teile[0] != Verfahren) return {};
    bool ok = false;
    const qlonglong iterationen = teile[1].toLongLong(&ok);
    const bool zuViele = ok ? iterationen > HoechsteIterationen
                            : !teile[1].isEmpty() && std::all_of(teile[1].begin(), teile[1].end(),
                                                                 [](QChar c) { return c.isDigit(); });
    if (!zuViele) return {};
    return QStringLiteral("Der gespeicherte Wert des Startpassworts (Abschnitt [Passwort], Schlüssel "
                          "„Pass“ der Einstellungsdatei) ist ungültig: Er verlangt %1 Iterationen, "
                          "erlaubt sind höchstens %2.\nBitte erzeugen Sie den Wert neu.")
        .arg(teile[1], QLocale(QLocale::German).toString(HoechsteIterationen));
}

bool KennwortPruefen(const QString& eingabe, const QString& gespeichert) {
    const QStringList teile = gespeichert.trimmed().split(u'$');
    if (teile.size() != 4 || teile[0] != Verfahren) return false;
    bool ok = false;
    const int iterationen = teile[1].toInt(&ok);
    if (!ok || iterationen < 1 || iterationen > HoechsteIterationen) return false;
    if (!istHex(teile[2]) || !istHex(teile[3]) || teile[3].size() != 2 * HashLaenge) return false;
    const QByteArray salt = QByteArray::fromHex(teile[2].toLatin1());
    const QByteArray erwartet = QByteArray::fromHex(teile[3].toLatin1());
    return gleichKonstanteZeit(ableiten(eingabe, salt, iterationen), erwartet);
}

} // namespace rules
