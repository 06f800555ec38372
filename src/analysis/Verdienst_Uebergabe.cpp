// The take-over of externally supplied values into the input window. Every
// value goes through its control, whose handler stores it, as if typed; a
// value that is missing is replaced by its default in the record itself, one
// without a default that the take-over needs ends it as missing, and a text
// where a number belongs ends it as no number.
#include "analysis/Verdienst.h"

#include "analysis/Analysewerte.h"
#include "analysis/Uebergabedatei.h"
#include "platform/EventLoop.h"
#include "platform/Numbers.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrescodes.h"

namespace analysis {

using namespace platform;

namespace {

enum class Fehlt { Nie, Leer, LeerOderKleiner, Pflicht };

} // namespace

void Verdienst::XMLNehmen() {
    auto& u = uebergabe();
    auto& f = falleingaben();
    auto& g = rules::grundwerte();
    if (u.XMLAuslassen == 1) {
        u.XMLAuslassen = 0;
        return;
    }
    // Value k, its default put into the record when it is missing; a value
    // without default that must be there ends the take-over when it is not.
    auto wert = [&](int k, Fehlt fehlt = Fehlt::Nie, const QString& vorgabe = {}) -> QString {
        xmlKnoten_ = QString::fromLatin1(XMLPfade[std::size_t(k)]);
        QString& w = u.XMLWerte[std::size_t(k)];
        if (fehlt == Fehlt::Pflicht && w.isEmpty()) throw UebergabewertFehlt{xmlKnoten_};
        const bool fehltWert = (fehlt != Fehlt::Nie && w.isEmpty()) ||
                               (fehlt == Fehlt::LeerOderKleiner && w.startsWith(QLatin1Char('<')));
        if (fehltWert) w = vorgabe;
        return w;
    };
    // A value the take-over reads as a number: one that is none ends it
    // here, named with its element. Left empty, it goes into an amount box,
    // which shows it as 0.
    const auto zahlPruefen = [&](const QString& w) {
        if (!uebergabeZahl(w)) throw UebergabewertKeineZahl{xmlKnoten_, w};
    };
    auto zahl = [&](int k, Fehlt fehlt = Fehlt::Nie, const QString& vorgabe = {}) -> QString {
        const QString w = wert(k, fehlt, vorgabe);
        if (!w.isEmpty() || fehlt != Fehlt::Nie) zahlPruefen(w);
        return w;
    };
    const QDate tag = heute();
    // A number its control cannot take stops the take-over before anything changes.
    if (auto ausserhalb = uebergabeWertAusserhalb(*this)) {
        xmlKnoten_ = ausserhalb->knoten;
        throw *ausserhalb;
    }

    // 2 - 4
    KundenName.setText(u.XMLName);
    doEvents();
    BruVer.setText(str(CCur(toDouble(zahl(4, Fehlt::LeerOderKleiner, QStringLiteral("0")))).toDouble()));
    doEvents();
    StatusCash.setListIndex(CInt(zahl(0, Fehlt::Leer, QStringLiteral("0"))));
    // 5 - 8
    doEvents();
    FrZuschl.setText(zahl(5));
    GeldWerterV.setText(zahl(6));
    doEvents();
    f.FallStKlasse = CInt(zahl(7, Fehlt::LeerOderKleiner, QStringLiteral("1")));
    Combo1.setText(QString::number(f.FallStKlasse));
    doEvents();
    Text3.setText(zahl(8, Fehlt::LeerOderKleiner, QStringLiteral("0")));
    doEvents();
    Combo2.setListIndex(CInt(toDouble(zahl(9, Fehlt::LeerOderKleiner, QStringLiteral("0"))) * 2));
    // 9 - 11: region and Land, church tax, childless tick
    doEvents();
    auto& je = rules::jahreseingaben();
    je.Rechtskreis = CInt(zahl(10, Fehlt::Pflicht));
    Landgruppe[je.Rechtskreis].setValue(true);
    doEvents();
    Kombi1.setListIndex(CInt(zahl(11, Fehlt::Pflicht)));
    je.Landnummer = std::int16_t(Kombi1.listIndex());
    doEvents();
    f.Kirchensteuerpflicht = CInt(zahl(12, Fehlt::Pflicht));
    Check1.setValue(f.Kirchensteuerpflicht);
    doEvents();
    f.FallKinderlos = CInt(zahl(13, Fehlt::Pflicht));
    if (f.FallKinderFB != 0) f.FallKinderlos = 0;
    PVP.setValue(f.FallKinderlos);
    doEvents();
    PKVZuschussRechnen(f.ZuschussAuto);

    // 12: the existing company pension
    const QString art = zahl(14);
    Combo3.setListIndex(art.isEmpty() ? -1 : CInt(art));
    f.AltBAVArt = std::int16_t(Combo3.listIndex());
    doEvents();
    BAValtges.setText(zahl(15, Fehlt::Leer, QStringLiteral("0")));
    f.AltBAVBetrag = CCur(toDouble(BAValtges.text()));
    doEvents();
    BAValtAG.setText(zahl(16, Fehlt::Leer, QStringLiteral("0")));
    f.AltBAVZuschuss = CCur(toDouble(BAValtAG.text()));
    doEvents();
    if (f.AltBAVArt == 0) {
        Check2.setValue(CInt(zahl(17, Fehlt::Pflicht)));
        f.AltBAVPauschAN = Check2.value() == 1 ? 0 : 1;
    } else {
        Check2.setValue(1);
        f.AltBAVPauschAN = 0;
    }

    // 13, 14: voluntary or private insurance
    doEvents();
    const QString privatFreiwillig = zahl(18, Fehlt::Leer, QStringLiteral("0"));
    // The SV-free director stays privately insured, as the status box set him.
    const bool svFrei = f.Berufsstatus == 2;
    Check4.setValue(svFrei ? 1 : CInt(privatFreiwillig));
    doEvents();
    if (toDouble(privatFreiwillig) == 1) {
        Check5.setValue(CInt(zahl(19, Fehlt::Pflicht)));
        f.IndividuellImmer = std::int16_t(Check5.value());
    }
    const std::pair<TextBox*, int> betraege[] = {
        {&FreiBeitrag, 20}, {&Erstatt, 21}, {&FreiPflege, 22}, {&ErstPflege, 23}};
    for (auto [feld, k] : betraege) {
        doEvents();
        feld->setText(zahl(k));
    }

    // 15: VWL of the module window
    auto& m = modulwerte();
    doEvents();
    m.VWLGesamt = CCur(toDouble(zahl(24, Fehlt::Pflicht)));
    doEvents();
    m.VWLAGZuschuss = CCur(toDouble(zahl(25, Fehlt::Pflicht)));

    // 16: month and year, the clock's when missing
    doEvents();
    g.Rechenmonat = CInt(zahl(26, Fehlt::LeerOderKleiner, QString::number(tag.month())));
    MonatCombo.setListIndex(g.Rechenmonat - 1);
    doEvents();
    const int heuteJahr = std::min(tag.year(), 1900 + int(rules::jahr2026));
    f.Falljahr = CInt(toDouble(zahl(27, Fehlt::LeerOderKleiner, QString::number(heuteJahr))) - 1900);
    JahrCombo.setListIndex(f.Falljahr - ErstesListenjahr);
    g.Rechenjahr = f.Falljahr;
    // The file names no additional rate: the person pays the average of the
    // year, also when the year was already in force.
    zusatzsatzDesFalls_ = false;
    durchschnittlichenZusatzsatzSetzen(f.Falljahr);

    // 17: the health rate of a year before 2009
    doEvents();
    const QString satz = wert(29, Fehlt::LeerOderKleiner, QStringLiteral("0"));
    if (g.Rechenjahr < rules::jahr2009) {
        zahlPruefen(satz);
        const QString s = satz == QStringLiteral("0") ? QStringLiteral("13,8") : satz;
        HBildlauf1.setValue(CInt(toDouble(s) * 10));
        SatzKrankK.setCaption(s);
    }
    // 18, 19
    doEvents();
    GKVName.setText(wert(28, Fehlt::LeerOderKleiner, QString()));
    doEvents();
    u.XMLLogodatei = wert(30);
    f.FallFaktor = toDouble(zahl(31, Fehlt::Pflicht));
    FaktorTxt.setText(str(f.FallFaktor));
    f.FallPrivatKV = svFrei ? std::int16_t(1) : CInt(zahl(32, Fehlt::Pflicht));
    privatchk.setValue(f.FallPrivatKV);
    f.FallPKPVBeitrag = toDouble(zahl(33, Fehlt::Pflicht));
    GesamtPKPV.setText(str(f.FallPKPVBeitrag));
    xmlKnoten_.clear();
}

} // namespace analysis
