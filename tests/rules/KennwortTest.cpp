#include "rules/Kennwort.h"

#include <gtest/gtest.h>

using namespace rules;

namespace {

// Made with the documented recipe (python3 hashlib.pbkdf2_hmac, fixed salt).
const QString AusRezept = QStringLiteral("pbkdf2-sha256$1000$000102030405060708090a0b0c0d0e0f$"
                                         "35a484571420ee140384de7015b6cd562ba567189d91f8da8c6b432ca0f2317c");

TEST(Kennwort, ValueMadeByTheRecipeIsAccepted) {
    EXPECT_TRUE(KennwortPruefen(QStringLiteral("Geheimnis-Ä"), AusRezept));
    EXPECT_TRUE(KennwortPruefen(QStringLiteral("Geheimnis-Ä"), QStringLiteral("  ") + AusRezept + u' '));
    EXPECT_FALSE(KennwortPruefen(QStringLiteral("Geheimnis-A"), AusRezept));
    EXPECT_FALSE(KennwortPruefen(QStringLiteral("geheimnis-Ä"), AusRezept));
    EXPECT_FALSE(KennwortPruefen(QString(), AusRezept));
}

TEST(Kennwort, StoredValueIsSaltedAndKeepsNoPassword) {
    const QString a = KennwortCodieren(QStringLiteral("wxyz"), 1000);
    const QString b = KennwortCodieren(QStringLiteral("wxyz"), 1000);
    EXPECT_NE(a, b); // fresh salt each time
    EXPECT_GT(a.size(), 24);
    // no hex digits, so the check cannot hit the salt or the hash by chance
    EXPECT_FALSE(a.contains(QStringLiteral("wxyz")));
    EXPECT_TRUE(a.startsWith(QStringLiteral("pbkdf2-sha256$1000$")));
    EXPECT_TRUE(KennwortPruefen(QStringLiteral("wxyz"), a));
    EXPECT_TRUE(KennwortPruefen(QStringLiteral("wxyz"), b));
    EXPECT_FALSE(KennwortPruefen(QStringLiteral("wxyy"), a));
    EXPECT_FALSE(KennwortPruefen(QStringLiteral("wxyz "), a));
}

TEST(Kennwort, DefaultIterationCountRoundTrips) {
    const QString v = KennwortCodieren(QStringLiteral("Start2024"));
    EXPECT_TRUE(v.startsWith(QStringLiteral("pbkdf2-sha256$100000$")));
    EXPECT_TRUE(KennwortPruefen(QStringLiteral("Start2024"), v));
}

TEST(Kennwort, MalformedStoredValuesNeverMatch) {
    // The empty password must not slip through a broken or empty entry.
    const QString kaputt[] = {
        QString(),
        QStringLiteral("abc"),
        QStringLiteral("pbkdf2-sha256$1000$0001$"),
        QStringLiteral("pbkdf2-sha1$1000$000102030405060708090a0b0c0d0e0f$"
                       "35a484571420ee140384de7015b6cd562ba567189d91f8da8c6b432ca0f2317c"),
        QStringLiteral("pbkdf2-sha256$0$000102030405060708090a0b0c0d0e0f$"
                       "35a484571420ee140384de7015b6cd562ba567189d91f8da8c6b432ca0f2317c"),
        QStringLiteral("pbkdf2-sha256$99999999999$000102030405060708090a0b0c0d0e0f$"
                       "35a484571420ee140384de7015b6cd562ba567189d91f8da8c6b432ca0f2317c"),
        QStringLiteral("pbkdf2-sha256$1000$zz0102030405060708090a0b0c0d0e0f$"
                       "35a484571420ee140384de7015b6cd562ba567189d91f8da8c6b432ca0f2317c"),
        QStringLiteral("pbkdf2-sha256$1000$000102030405060708090a0b0c0d0e0f$"
                       "35a484571420ee140384de7015b6cd562ba567189d91f8da8c6b432ca0f23"),
        AusRezept + QStringLiteral("$x"),
    };
    for (const QString& s : kaputt) {
        EXPECT_FALSE(KennwortPruefen(QString(), s)) << s.toStdString();
        EXPECT_FALSE(KennwortPruefen(QStringLiteral("Geheimnis-Ä"), s)) << s.toStdString();
    }
}

} // namespace
