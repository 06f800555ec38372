// The settings loader of the net-pay window: its own sections of the
// settings file, then a reset with them in force.
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/EventLoop.h"
#include "platform/Numbers.h"
#include "platform/Programmzustand.h"
#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Kirchensteuer.h"
#include "storage/Einstellungsdatei.h"

namespace netpay_window {

namespace {

namespace ini = storage::ini;
using storage::Schluessel;
using storage::Umwandlung;

constexpr Schluessel Feldtrenner{"Feldtrenner", "Zeichen", "0", 2, Umwandlung::Ganzzahl};

std::int16_t hoechstens100(std::int16_t wert) {
    return wert > 100 ? 100 : wert;
}

} // namespace

bool Lohn::Voreinstellungenladen() {
    auto& s = lohnstartwerte();
    auto& e = engine::lohneingaben();
    auto& g = rules::grundwerte();
    auto& je = rules::jahreseingaben();
    auto& fz = rules::folgezeitraum();

    s.Fremdtrenner = s.Dezimalzeichen != QStringLiteral(",") ? QStringLiteral(",") : QStringLiteral(".");
    e.ProfilGeaendert = 0;
    e.MiniJobSteuerArt = 0;
    e.MiniJobSVArt = 0;
    e.RVAufstocken = 0;
    e.MiniJobRegel = 0;
    s.UmwidmungLaeuft = 0;
    je.RechtskreisKV = je.Rechtskreis;
    je.RechtskreisRV = je.Rechtskreis;

    // The file command "&Neu": nothing is changed yet, so nothing is asked.
    mnuDat_Click(0);

    s.Fortschrittstext.clear();
    try {
        e.VersorgungsbeginnIndex = 0;
        e.GeburtsjahrIndex = 0;
        e.SonderVersorgung = {};
        e.JanuarVersorgung = {};
        s.Profilformat = 5;
        g.IniDatei = storage::iniPfadIn(g.Einstellungsordner);
        const storage::Einstellungsdatei datei;

        e.Farbschema = datei.ganzzahl(ini::Auswahl);
        for (int i = 0; i < int(mnuFarben.size()); ++i)
            mnuFarben[i].setChecked(i == e.Farbschema);

        s.Fortschrittstext = QStringLiteral(" Laden der Fixwerte 1 ");
        QString folge[ini::FolgeAnzahl];
        for (int i = 0; i < ini::FolgeAnzahl; ++i)
            folge[i] = datei.text(ini::FolgenderZeitraumLohn[i]);
        QString* ziele[] = {&fz.FolgeKinderFBHalb,   &fz.FolgeKVSatz,         &fz.FolgeFreiwKVBeitrag,
                            &fz.FolgeAGErstattungKV, &fz.FolgeFreiwPVBeitrag, &fz.FolgeAGErstattungPV,
                            &fz.FolgeSoliSatz};
        const int quellen[] = {ini::HKFB, ini::KVB, ini::FB, ini::AGE, ini::FBP, ini::AGEP, ini::SOL};
        for (int i = 0; i < 7; ++i) {
            *ziele[i] = folge[quellen[i]];
            s.Fortschrittstext = QStringLiteral(" Zuweisen der Werte %1 ").arg(17 + i);
        }

        s.Fortschrittstext = QStringLiteral(" Laden der Fixwerte 2 ");
        fz.IniSchluessel.clear();
        fz.IniVorgaben.clear();
        for (int i = 0; i < 11; ++i) {
            fz.IniSchluessel << QString::fromUtf8(ini::IniLeseliste[i].name);
            fz.IniVorgaben << QString::fromUtf8(ini::IniLeseliste[i].vorgabe);
            s.IniWerte[i] = datei.text(ini::IniLeseliste[i]);
        }

        s.Fortschrittstext = QStringLiteral(" Lesen der Fixwerte 3 ");
        QString kammer[3];
        for (int i = 0; i < 3; ++i) {
            kammer[i] = datei.text(ini::KammerbeitragLohn[i]);
            fz.IniSchluessel[i] = QString::fromUtf8(ini::KammerbeitragLohn[i].name);
            fz.IniVorgaben[i] = QString::fromUtf8(ini::KammerbeitragLohn[i].vorgabe);
        }
        float* kammerZiele[] = {&fz.KammerProzentVorgabe, &fz.KammerAbVorgabe, &fz.KammerMaxVorgabe};
        for (int i = 0; i < 3; ++i) {
            s.Fortschrittstext = QStringLiteral(" Zuweisen der Werte %1 ").arg(26 + i);
            *kammerZiele[i] = static_cast<float>(platform::toDouble(kammer[i]));
        }

        s.Fortschrittstext = QStringLiteral(" Lesen der Fixwerte 4 ");
        s.Randoben = hoechstens100(datei.ganzzahl(ini::RandOben));
        s.Fortschrittstext = QStringLiteral(" Lesen der Fixwerte 5 ");
        s.Randlinks = hoechstens100(datei.ganzzahl(ini::RandLinks));
        s.Fortschrittstext = QStringLiteral(" Lesen der Fixwerte 6 ");
        s.Druckschriftgroesse0 = datei.ganzzahl(ini::Fontsize);
        s.Druckschriftgroesse = s.Druckschriftgroesse0;
        s.Fortschrittstext = QStringLiteral(" Lesen der Fixwerte 7 ");
        s.Fusszeilenschalter = datei.text(ini::Fusszeile);
        s.Fusszeilentext = datei.text(ini::Anfangstext);
        if (s.Fusszeilentext.isEmpty()) {
            // The title as the reset has just set it, without the file name.
            const QString titel = caption().section(QStringLiteral(" ["), 0, 0);
            s.Fusszeilentext = QStringLiteral("\"") + titel + QStringLiteral(" V ") +
                               Bezeichnung26.caption() + QStringLiteral("\"");
        }
        for (int i = 0; i < 4; ++i)
            s.Fusszeilen[i] = datei.text(ini::Zeile[i]);
        s.Fortschrittstext = QStringLiteral(" Lesen der Fixwerte 8 ");
        s.EuroInfoDruck = datei.ganzzahl(ini::RandEuro);

        s.Fortschrittstext = QStringLiteral(" Lesen der Fixwerte 9 ");
        s.U1Satz = datei.text(ini::U1);
        s.Fortschrittstext = QStringLiteral(" Lesen der Fixwerte 10 ");
        s.U2Satz = datei.text(ini::U2);
        s.Fortschrittstext = QStringLiteral(" Lesen der Fixwerte 11 ");
        s.BGSatz = datei.text(ini::BGG);
        s.Fortschrittstext = QStringLiteral(" Lesen der Fixwerte 12 ");
        s.BGGrenzeEinstellung = datei.dezimal(ini::BGGrenze);
        e.BGGrenze = s.BGGrenzeEinstellung;

        s.Fortschrittstext = QStringLiteral(" Lesen der Fixwerte 13 ");
        s.Passwortwert = datei.text(ini::PassGanz);
        g.Eurokurs = 195583.0f / 100000.0f;
        s.Fortschrittstext = QStringLiteral(" Lesen der Fixwerte 14 ");
        (void)datei.ganzzahl(Feldtrenner);

        s.Fortschrittstext = QStringLiteral(" Lesen der Fixwerte 15 ");
        for (int i = 1; i <= 5; ++i)
            s.Dateiliste[i] = datei.text(ini::Datei[i - 1]);
        dateilisteZeigen();
        s.Fortschrittstext = QStringLiteral(" Lesen der Fixwerte 16 ");
        s.Dateiordner = datei.text(ini::OrdnerDaten, storage::datenordnerIn(g.Einstellungsordner));
        s.Grafikordner = datei.text(ini::OrdnerGrafiken, g.Einstellungsordner + QStringLiteral("/Grafiken"));

        s.Fortschrittstext = QStringLiteral(" Schreiben von Voreinstellungen 1 ");
        WerteZuruecksetzen();
        s.Fortschrittstext = QStringLiteral(" Schreiben von Voreinstellungen 2 ");
        Leistensetzen();

        s.Fortschrittstext = QStringLiteral(" Schreiben von Voreinstellungen 3 ");
        auto& b = rules::beitragswerte();
        if (b.KVSatz > 30) {
            platform::MsgBox(
                QStringLiteral("Ihr voreingestellter Beitragssatz der Krankenversicherung ist mit ") +
                    platform::str(b.KVSatz) +
                    QStringLiteral("% zu groß!\nBitte stellen Sie ihn im Menü "
                                   "Einstellungen/Starteinstellungen neu ein.\n"
                                   "Er wird jetzt auf Null gesetzt!"),
                platform::vbInformation + platform::vbOKOnly, QStringLiteral("GKV-Beitragssatz"));
            b.KVSatz = 0;
        }
        HBildlauf1.setValue(platform::CInt(b.KVSatz * 10.0));

        e.ProfilGeaendert = 0;
        // Loading Op puts the contribution settings in force; it unloads at once.
        s.Fortschrittstext = QStringLiteral(" Schreiben von Voreinstellungen 4 ");
        platform::aufrufen(lohnanbindung().OpVerstecktLaden, "Lohnanbindung.OpVerstecktLaden");
        rules::Kirchenminipassung();
    } catch (const platform::RuntimeError& fehler) {
        platform::MsgBox(
            QStringLiteral("Beim Laden der Voreinstellungen ist ein Fehler aufgetreten!\n\n"
                           "Wenn Sie sich an den Autor wenden, geben Sie bitte an: Fehler %1\n"
                           "wurde ausgelöst beim: %2,\n"
                           "wegen: %3\n"
                           "Bitte wenden Sie sich an den Autor, falls eine korrekte Neuinstallation "
                           "den Fehler nicht beseitigt!\n\n"
                           "Das Programm wird abgebrochen!")
                .arg(fehler.number())
                .arg(s.Fortschrittstext, fehler.description()),
            platform::vbCritical + platform::vbOKOnly, QStringLiteral("Fehler"));
        platform::doEvents();
        e.ProfilGeaendert = 0;
        unload();
        platform::aufrufen(lohnanbindung().ProgrammBeenden, "Lohnanbindung.ProgrammBeenden");
        return false;
    }
    return true;
}

} // namespace netpay_window
