// The module window's buttons: back to the input window, the end of the
// program, and the scenario run with the way to the results; the
// registration with the input window.
#include "scenarios/cafe.h"

#include "analysis/Analysewerte.h"
#include "analysis/Dateibefehle.h"
#include "analysis/Modulanbindung.h"
#include "analysis/Rahmenfenster.h"
#include "analysis/Verdienst.h"
#include "analysis/XVKEinst.h"
#include "engine/Lohnwerte.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "platform/Programmzustand.h"
#include "rules/Dialoghilfen.h"
#include "scenarios/Szenarioergebnisse.h"
#include "scenarios/Szenariolauf.h"

#include <QCoreApplication>

namespace scenarios {

using namespace platform;

namespace {

// The windows the module window closes with itself, in this order. The
// calculator and the background belong to the analysis folder, the net-pay
// window below it: they are named.
constexpr const char* Mitentladen[] = {"Hintergrund", "Lohn", "Calculator", "Verdienst"};

} // namespace

void cafe::WerteNehmen(std::int16_t i) {
    scenarios::WerteNehmen(i);
}

void cafe::Form_QueryUnload(int& cancel, int unloadMode) {
    // No end in the middle of a run.
    if (laeuft_) {
        cancel = 1;
        return;
    }
    if (unloadMode != UnloadFormControlMenu) return;
    if (analysis::ProgrammBeendenBestaetigt())
        programmEnde_ = true;
    else
        cancel = 1;
}

void cafe::Form_Unload(int& cancel) {
    // The input window's unload closes this window too: the unload already
    // under way finishes it.
    if (entlaedt_) {
        cancel = 1;
        return;
    }
    entlaedt_ = true;
    // The input window ends the program; when it is the one closing this
    // window, it is already on its way.
    for (const char* name : Mitentladen)
        if (programmEnde_ || QLatin1String(name) != QLatin1String("Verdienst"))
            windows().unloadNamed(QString::fromLatin1(name));
}

// Every click first takes the conversion and the subsidy as the boxes show them.
void cafe::moduleingabenLesen() {
    auto& m = analysis::modulwerte();
    m.UmwandlungAktiv = std::int16_t(WandlungChk.value());
    m.UmwandlungBetrag = CCur(parseNumber(Text3.text()).value_or(0));
    if (m.UmwandlungBetrag == Currency{} && m.UmwandlungAktiv == 1) m.UmwandlungAktiv = 0;
    if (m.AGZuschussAktiv == 1) {
        m.AGZuschussFix = CCur(parseNumber(Text5.text()).value_or(0));
        m.AGZuschussProzent = parseNumber(Text6.text()).value_or(0);
    } else {
        m.AGZuschussFix = {};
        m.AGZuschussProzent = 0;
    }
}

void cafe::Command1_Click(int index) {
    // A click while a run yields to the event queue is not taken.
    if (laeuft_) return;
    moduleingabenLesen();
    KlickergebnisseZuruecksetzen();
    switch (index) {
    case 0: {
        auto& v = form<analysis::Verdienst>();
        v.setLeft(left());
        v.setTop(top());
        hideForm();
        v.showForm();
        break;
    }
    case 1:
        if (analysis::ProgrammBeendenBestaetigt()) {
            programmEnde_ = true;
            unload(UnloadFromCode);
        }
        break;
    case 2:
        ergebnisDarstellen();
        break;
    default:
        break;
    }
}

void cafe::ergebnisDarstellen() {
    auto& pw = analysis::programmwerte();
    const QString dateiordner = pw.Dateiordner;
    Fensterangaben a;
    if (windows().isLoaded<analysis::Verdienst>()) {
        const auto& v = form<analysis::Verdienst>();
        a.kvIndividuell = v.Check4.value() == 1;
        a.erstatt = v.Erstatt.text();
        a.freiBeitrag = v.FreiBeitrag.text();
        a.freiPflege = v.FreiPflege.text();
        a.erstPflege = v.ErstPflege.text();
        a.altBAVIndex = v.Combo3.listIndex();
        a.agPauschal = v.Check2.value() == 1;
        a.altBAVGesamt = v.BAValtges.text();
    }
    a.wegIndex = Combo3.listIndex();
    a.vwlANAnteil = Text4.text();
    laeuft_ = true;
    const bool fertig = Szenarienrechnen(a);
    laeuft_ = false;
    if (!fertig) return;
    pw.Dateiordner = dateiordner;
    analysis::xvkEinstellungen().Werteordnerpfad = dateiordner;
    engine::lohneingaben().ProfilGeaendert = 0;
    // Until the results window is registered the module window stays in view.
    const bool ergebnisfenster = bool(szenarioanbindung().ErgebnisZeigen);
    aufrufen(szenarioanbindung().ErgebnisZeigen, "Szenarioanbindung.ErgebnisZeigen", left(), top());
    if (ergebnisfenster) hideForm();
}

void cafe::mnuDatenspeichern_Click() {
    QString ordner = analysis::Falldialogordner(analysis::xvkEinstellungen().Werteordnerpfad);
    const QString datei =
        rules::DateiSpeichernDialog(this, QStringLiteral("Analyseprofil speichern"), ordner, QString(),
                                    QStringLiteral("Analyseprofile (*.xvk)|*.xvk|"), QStringLiteral("xvk"));
    if (datei.isEmpty()) return;
    if (!ordner.endsWith(u'/') && !ordner.endsWith(u'\\')) ordner += u'/';
    aufrufen(szenarioanbindung().BerechnungsfallSpeichern, "Szenarioanbindung.BerechnungsfallSpeichern",
             ordner + datei, ordner);
}

void ModulAnAnalyseAnbinden() {
    auto& a = analysis::modulanbindung();
    a.Zeigen = [](int left, int top) {
        cafe& c = form<cafe>();
        c.fensterGroesseSetzen();
        c.move(left, top, c.width(), c.height());
        c.showForm();
    };
    a.VWLLeeren = [] {
        cafe& c = form<cafe>();
        c.Text1.setText(QStringLiteral("0"));
        c.Text2.setText(QStringLiteral("0"));
        c.Text3.setText(QStringLiteral("0"));
        c.VWLChk.setValue(0);
    };
    // In the reset's order: the conversion tick first, then the VWL amount a
    // second time, the waiver option, the subsidy and the route. The boxes
    // and options a tick greys out go back to what a new case shows, so
    // that a new case saved after the reset holds none of the old one.
    a.NeueBAVLeeren = [] {
        cafe& c = form<cafe>();
        c.WandlungChk.setValue(0);
        c.Text1.setText(QStringLiteral("0"));
        c.VerzichtOpt[0].setValue(true);
        c.VWLArt[0].setValue(true);
        c.AGZuschChk.setValue(0);
        c.Text5.setText(QStringLiteral("0"));
        c.Text6.setText(QStringLiteral("0"));
        c.ZuArt[0].setValue(true);
        c.Combo3.setListIndex(-1);
        c.Combo3.setText(QStringLiteral("neue BAV auswählen"));
    };
    a.ProfilAusModul = [](storage::Analyseprofil& p) {
        cafe& c = form<cafe>();
        auto& m = analysis::modulwerte();
        m.VWLModulAktiv = std::int16_t(c.VWLChk.value() == 1 ? 1 : 0);
        m.UmwandlungAktiv = std::int16_t(c.WandlungChk.value() == 1 ? 1 : 0);
        m.AGZuschussAktiv = std::int16_t(c.AGZuschChk.value() == 1 ? 1 : 0);
        p.VWLGesamtText = c.Text1.text();
        p.VWLAGText = c.Text2.text();
        p.UmwandlungText = c.Text3.text();
        p.AGZuschussFixText = c.Text5.text();
        p.VWLModulAktiv = m.VWLModulAktiv;
        p.UmwandlungAktiv = m.UmwandlungAktiv;
        p.AGZuschussAktiv = m.AGZuschussAktiv;
    };
    a.ProfilVWLSetzen = [](const storage::Analyseprofil& p) {
        cafe& c = form<cafe>();
        c.Text1.setText(p.VWLGesamtText);
        c.Text2.setText(p.VWLAGText);
        c.VWLChk.setValue(analysis::modulwerte().VWLModulAktiv != 0 ? 1 : 0);
        c.Combo3.setListIndex(analysis::modulwerte().BAVWegNeu);
    };
    // The boxes' handlers read the boxes back into the module values, so the
    // values the profile brought are taken first. Options a profile names
    // outside their group keep the one chosen.
    a.ProfilBAVSetzen = [](const storage::Analyseprofil&) {
        cafe& c = form<cafe>();
        const analysis::Modulwerte m = analysis::modulwerte();
        auto waehlen = [](platform::ControlArray<platform::OptionButton>& gruppe, int index) {
            if (gruppe.exists(index)) gruppe[index].setValue(true);
        };
        c.WandlungChk.setValue(m.UmwandlungAktiv != 0 ? 1 : 0);
        c.Text3.setText(platform::str(m.UmwandlungBetrag.toDouble()));
        waehlen(c.VerzichtOpt, m.UmwandlungBrutto);
        c.AGZuschChk.setValue(m.AGZuschussAktiv != 0 ? 1 : 0);
        waehlen(c.ZuArt, m.AGZuschussBasis);
        waehlen(c.VWLArt, m.VWLUebertragArt);
        c.Text5.setText(platform::str(m.AGZuschussFix.toDouble()));
        c.Text6.setText(platform::str(m.AGZuschussProzent));
    };

    // The settings window and the profile writer of the analysis.
    auto& s = szenarioanbindung();
    s.Einstellungen = [] { analysis::XVKEinstZeigen(form<cafe>(), 2); };
    s.BerechnungsfallSpeichern = [](const QString& pfad, const QString& ordner) {
        analysis::BerechnungsfallSpeichernUnter(pfad, ordner);
    };
}

} // namespace scenarios
