// The colour schemes of the net-pay window's result panels.
#include "netpay_window/Lohn.h"

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/ProfileFile.h"
#include "rules/Grundwerte.h"

#include <QDir>
#include <cstdint>

namespace netpay_window {

namespace {

using platform::OleColor;

// Standard, Frühling, Sommer, Herbst, Winter: elements 0 ... 11.
constexpr OleColor Schemata[5][12] = {
    {0x80FFFF, 0xFF, 0xFF0000, 0x8000, 0xFFFFC0, 0xFF, 0, 0xFFFF, 0xFF0000, 0xFF00, 0xFF, 0xFF},
    {0xC0FFC0, 0x40C0, 0x8000, 0xC000, 0xD6E9DF, 0x8080, 0x8000, 0xC0FFC0, 0x8000, 0x80FF80, 0xC000, 0x8000},
    {0xC5EFFC, 0xFF, 0x4000, 0x8000, 0xC0FFFF, 0x40C0, 0x404080, 0xC5EFFC, 0x4000, 0xC0C000, 0x80FF, 0x8000},
    {0xCAFFFF, 0xC0, 0x800080, 0x8000, 0xC2E1E2, 0x80, 0x800080, 0xCAFFFF, 0x800080, 0xC000, 0x40C0, 0x40C0},
    {0xFFFFFF, 0, 0, 0, 0xE0E0E0, 0x808080, 0, 0xFFFFFF, 0, 0xE0E0E0, 0x808080, 0x80},
};

// The user's own scheme starts from these where the settings file has no key.
constexpr OleColor EigeneVorgabe[12] = {0x80FFFF, 0xFF,   0xFF0000, 0x8000, 0xE0E0E0, 0x808080,
                                        0,        0xFFFF, 0xFF0000, 0xFF00, 0xFF,     0xFF};

// A colour of the settings file: a whole number, also written "&H..." in hex.
// Anything else keeps the default, so the table never holds a broken value.
OleColor farbeLesen(const QString& text, OleColor vorgabe) {
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        bool ok = false;
        const qulonglong v = t.mid(2).toULongLong(&ok, 16);
        return ok && v <= 0xFFFFFFFFull ? OleColor(std::uint32_t(v)) : vorgabe;
    }
    OleColor farbe = vorgabe;
    if (platform::parseNumber(t)) platform::skipOnError([&] { farbe = platform::CLng(t); });
    return farbe;
}

} // namespace

void Lohn::Farben_zuweisen(int index) {
    if (index >= 0 && index <= 4) {
        for (int k = 0; k < 12; ++k)
            Farbtabelle[k] = Schemata[index][k];
    } else if (index == 5) {
        auto& g = rules::grundwerte();
        g.IniDatei = QDir(g.Einstellungsordner).filePath(QStringLiteral("bruvanta.ini"));
        for (int k = 0; k < 12; ++k) {
            const QString text =
                platform::readProfileString(g.IniDatei, QStringLiteral("Farben"), QString::number(k),
                                            QString::number(EigeneVorgabe[k]), 16);
            Farbtabelle[k] = farbeLesen(text, EigeneVorgabe[k]);
        }
    }

    const auto& f = Farbtabelle;
    for (platform::Panel3D* p : {&BruttoEinkommen,
                                 &VorteilsGeld,
                                 &Steuern,
                                 &SoliBei,
                                 &KirchSteuer,
                                 &PauschAnz,
                                 &KrankBei,
                                 &RentBei,
                                 &ArbeitslosBei,
                                 &PflegeBei,
                                 &VermLeistu,
                                 &SonstigZuegli,
                                 &NettoE,
                                 &VL,
                                 &Kinderfreibetraege,
                                 &Vorsorgepauschale,
                                 &Sonderausgaben,
                                 &Werbungskosten,
                                 &Haushaltsfreibetrag,
                                 &AlterWert,
                                 &Grundfreibetrag,
                                 &SonstFreiBetrag,
                                 &SummeFreibetraege,
                                 &Prozent})
        p->setBackColor(f[0]);
    Einmal.forEach([&](int i, platform::Panel3D& p) {
        p.setBackColor(f[0]);
        p.setForeColor(i == 0 ? f[2] : f[1]);
    });
    for (platform::Panel3D* p :
         {&Steuern, &SoliBei, &KirchSteuer, &PauschAnz, &KrankBei, &RentBei, &ArbeitslosBei, &PflegeBei})
        p->setForeColor(f[1]);
    for (platform::Panel3D* p : {&BruttoEinkommen, &VorteilsGeld, &VL})
        p->setForeColor(f[2]);
    VermLeistu.setForeColor(f[3]);
    SonstigZuegli.setForeColor(f[3]);
    Gleitshape.setBackColor(f[4]);
    PVP.setBackColor(Gleitshape.visible() ? f[4] : backColor());
    Gleittext.setForeColor(f[5]);
    NettoP.setBackColor(f[6]);
    NettoP.setForeColor(f[7]);
    NettoE.setForeColor(f[8]);
    niftometer11.setBackColor(f[9]);
    niftometer22.setFloodColor(f[9]);
    niftometer11.setFloodColor(f[10]);
    niftometer22.setBackColor(f[10]);
    Grenzfarbe = f[11];
}

} // namespace netpay_window
