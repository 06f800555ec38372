/*
 * Turns a case's text into a name made of ASCII letters, digits and single underscores, as gtest
 * accepts.
 */
#include "support/Testnamen.h"

#include <QString>

namespace xvktest {

std::string testname(std::string_view text) {
    QString t = QString::fromUtf8(text.data(), qsizetype(text.size()));
    // Must come before the loop, which would turn umlauts into '_': "Größe (2 MB)" becomes
    // "Groesse_2_MB".
    t.replace(QStringLiteral("ä"), QStringLiteral("ae"))
        .replace(QStringLiteral("ö"), QStringLiteral("oe"))
        .replace(QStringLiteral("ü"), QStringLiteral("ue"))
        .replace(QStringLiteral("Ä"), QStringLiteral("Ae"))
        .replace(QStringLiteral("Ö"), QStringLiteral("Oe"))
        .replace(QStringLiteral("Ü"), QStringLiteral("Ue"))
        .replace(QStringLiteral("ß"), QStringLiteral("ss"));
    std::string name;
    for (QChar c : t) {
        // Characters outside Latin-1 give 0 here and so count as separators.
        const char a = c.toLatin1();
        if ((a >= 'A' && a <= 'Z') || (a >= 'a' && a <= 'z') || (a >= '0' && a <= '9'))
            name += a;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    // gtest refuses empty names, so a text of signs alone becomes "Fall".
    return name.empty() ? std::string("Fall") : name;
}

} // namespace xvktest
