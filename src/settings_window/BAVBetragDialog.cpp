#include "settings_window/BAVBetragDialog.h"

#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "rules/BAVGrenzen.h"
#include "rules/Betragstexte.h"
#include "rules/Hilfsroutinen.h"
#include "settings_window/Op.h"
#include "settings_window/OpHilfen.h"

#include <cmath>

namespace settings_window {

using namespace platform;

namespace {

constexpr OleColor Dunkelrot = rgb(128, 0, 0);
constexpr int Breite = 6510;
constexpr int Hoehe = 3090;

} // namespace

BAV::BAV(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Arbeitnehmerfinanzierte Unterstützungskasse"));
    setBorderStyle(3);
    // A fixed border keeps the size fixed, so the size is set as a fixed one.
    setFixedSize(Breite / 15, Hoehe / 15);

    Label& l0 = Bezeichnung1.add(
        0, Parent(this),
        QStringLiteral(
            "Mit dem Gesetz zur Verbesserung der betrieblichen Altersversorgung (BetrAVG) ist seit 1.1.1999 "
            "eine steuer- und sozialabgabenfreie arbeitnehmerfinanzierte betriebliche Altersversorgung "
            "ermöglicht worden."));
    l0.move(120, 120, Breite - 240, 855);
    l0.setAlignment(AlignCenter);
    Label& l1 = Bezeichnung1.add(
        1, Parent(this),
        QStringLiteral(
            "Das Programm setzt diesen Beitrag als steuerfreien Bestandteil des Bruttolohnes an und zieht "
            "ihn als Nettoabzug 2 ab. Bitte beachten Sie dies und wandeln Sie die Werte und Texte ggf. "
            "entsprechend ab."));
    l1.move(120, 1020, Breite - 240, 660);
    Label& l2 = Bezeichnung1.add(2, Parent(this), QStringLiteral("Monatliche Zahlung in DM:"));
    l2.move(120, 1830, 3000, 255);
    BAVwert.move(3240, 1800, 1200, 285);
    BAVwert.setAlignment(AlignRight);
    Label2.move(120, 2130, Breite - 240, 255);
    Label2.setForeColor(Dunkelrot);
    Label1.move(120, 2400, Breite - 240, 255);
    Label1.setVisible(false);
    Befehl1.add(1, Parent(this), QStringLiteral("&Übernehmen")).move(1680, 2700, 1440, 360);
    Befehl1.add(0, Parent(this), QStringLiteral("&Abbrechen")).move(3360, 2700, 1440, 360);
    Befehl1[1].setDefault(true);
    Befehl1[0].setCancel(true);

    Label& l3 =
        Bezeichnung1.add(3, Parent(this),
                         QStringLiteral("Ab 2002 Begrenzung der SV-Freiheit auf 4% der West- "
                                        "Beitragsbemessungsgrenze der Rentenversicherung, dies entspricht "));
    l3.move(120, 3120, Breite - 240, 480);
    Label& l4 = Bezeichnung1.add(4, Parent(this), QStringLiteral("Im Jahr"));
    l4.move(120, 3630, Breite - 240, 255);
    l4.setAlignment(AlignCenter);
    l4.setForeColor(Dunkelrot);
    Label& l5 = Bezeichnung1.add(5, Parent(this));
    l5.move(120, 3900, Breite - 240, 255);
    l5.setForeColor(Dunkelrot);
    for (int i : {0, 1, 3})
        Bezeichnung1[i].setWordWrap(true);

    BAVwert.onKeyPress = [](int& k) { nurZahltasten(k); };
    BAVwert.onLostFocus = [this] { zahlBeimVerlassen(BAVwert); };
    Befehl1.onClick = [this](int i) { Befehl1_Click(i); };
}

BAV::~BAV() = default;

void BAV::formLoad() {
    rules::FormZentrieren(*this);
    Bezeichnung1[2].setCaption(QStringLiteral("Monatliche Zahlung in ") + waehrungswort());
    const bool ab2005 = rules::grundwerte().Rechenjahr > 104;
    if (ab2005)
        Bezeichnung1[0].setCaption(Bezeichnung1[0].caption() +
                                   QStringLiteral(" (ab 2005 angepaßt durch Alterseinkünftegesetz)"));
    Label1.setVisible(ab2005);
}

void BAV::Befehl1_Click(int index) {
    if (index == 1) uebernehmen();
    unload();
}

void BAV::uebernehmen() {
    Op& op = platform::form<Op>();
    auto& e = engine::lohneingaben();
    const int Y = rules::grundwerte().Rechenjahr;
    if (BAVwert.text().isEmpty()) BAVwert.setText(QStringLiteral("0"));
    const double x = zahl(BAVwert.text());
    const double C = vierProzentGanz();
    const double ax = std::fabs(x);

    if (x <= 0) {
        op.SonstAbzug[1].setText(QStringLiteral("0"));
        op.BenennungAbzug[1].setText(QStringLiteral("Netto-Be-/Abzug 2:"));
        op.SteuFreiBen.setText(QStringLiteral("davon steuerfrei im Monat:"));
        op.SteuerFrei2.setText(QStringLiteral("0"));
        op.SVFrei2.setText(QStringLiteral("0"));
        op.Combo1.setListIndex(0);
        e.BAVWeg = 0;
    } else {
        static const char* namen[4] = {"Beitrag U-Kasse:", "Auf Lebensarbeitszeit-Konto:",
                                       "Beitrag Pensionskasse:", "Beitrag Pensionsfonds:"};
        const int route = Tag.toInt();
        op.SonstAbzug[1].setText(zahlText(-ax));
        if (route >= 0 && route <= 3) op.BenennungAbzug[1].setText(QString::fromUtf8(namen[route]));
        if (route == 0) {
            op.SteuerFrei2.setText(zahlText(ax));
            op.SVFrei2.setText(zahlText(ax));
            e.BAVWeg = 1;
            e.PKPauschalteil = {};
            op.SVFrei2.setText(zahlText(C >= ax ? ax : C));
        } else if (route == 1) {
            op.SteuerFrei2.setText(zahlText(ax));
            op.SVFrei2.setText(zahlText(ax));
            e.BAVWeg = 2;
            e.PKPauschalteil = {};
        } else if (route == 2) {
            double E = 0;
            if (Y > 104)
                E = double(aufstockung63());
            else
                e.PKPFNurSteuerfrei = 0;
            double K;
            if (e.PKPFNurSteuerfrei != 0)
                K = ax > E ? E : x;
            else
                K = C + E >= ax ? x : C + E;
            op.SteuerFrei2.setText(zahlText(Y > 104 ? std::fabs(K) : ax));
            e.BAVWeg = 3;
            e.PKPauschalteil = Y > 104 ? platform::Currency{} : platform::CCur(x - K);
            op.SVFrei2.setText(e.PKPFNurSteuerfrei != 0 ? QStringLiteral("0") : zahlText(C >= ax ? ax : C));
        } else if (route == 3) {
            const double K = C >= ax ? x : C;
            op.SteuerFrei2.setText(zahlText(std::fabs(K)));
            e.BAVWeg = 4;
            e.PKPauschalteil = {};
        }
        if (route == 0) {
            const double brutto = e.Bruttowert;
            const double jaeg = double(rules::jahresparameter().JAEGMonat);
            if (Int(brutto) > jaeg && Int(brutto - x) < jaeg)
                MsgBox(QStringLiteral(
                           "Bitte beachten Sie einen möglichen Übergang in die Krankenversicherungspflicht "
                           "bei Unterschreitung der Pflichtversicherungsgrenze der gesetzlichen "
                           "Krankenversicherung!"),
                       vbExclamation | vbOKOnly, QStringLiteral("Bitte beachten!"));
            if (e.OhneWarnungen == 0 && Y < 105 && Int(x) > Int(0.1 * brutto))
                MsgBox(QStringLiteral(
                           "Anlage in BAV mehr als 10% des Bruttoeinkommens!\r(Nur ein Hinweis, weil ggf. "
                           "Gestaltungsmißbrauch ausgeschlossen werden muß!)"),
                       vbExclamation | vbOKOnly, QStringLiteral("Bitte beachten!"));
        }
    }
    op.Combo1.setListIndex(e.BAVWeg);
}

void BAVBetragOeffnen(Op& op, int index) {
    (void)op;
    BAV& d = platform::form<BAV>();
    const auto Y = rules::grundwerte().Rechenjahr;
    bool teilA = false;
    if (index == 0) {
        teilA = Y > 101;
    } else if (index == 1) {
        d.setCaption(QStringLiteral("Zahlung auf ein Lebensarbeitszeit-Konto"));
        d.Bezeichnung1[0].setCaption(QStringLiteral(
            "Mit dem Altersteilzeitgesetz (AtG) und dem Gesetz zur sozialrechtlichen Absicherung "
            "flexibler Arbeitszeitregelungen kann seit dem 1.4.1998 auf ein Lebensarbeitszeit-Konto "
            "eingezahlt werden:"));
    } else if (Y > 101) {
        const QString ohne = QStringLiteral(
            "Das Programm setzt diesen Beitrag bis 4% der BBG als steuerfreien Bestandteil des Bruttolohnes "
            "an und "
            "zieht ihn als Nettoabzug 2 ab. Bitte beachten und Werte und Texte ggf. abwandeln.");
        if (index == 2) {
            d.Bezeichnung1[1].setCaption(
                Y > 104 ? QStringLiteral("Das Programm setzt diesen Beitrag bis 4% der BBG (+") +
                              rules::BetragGanzFormat(double(rules::Aufstockung63Jahr(Y))) +
                              QStringLiteral(
                                  ") als steuerfreien Bestandteil des Bruttolohnes an und zieht ihn als "
                                  "Nettoabzug 2 ab. Bitte beachten und Werte und Texte ggf. abwandeln.")
                        : ohne);
            d.setCaption(QStringLiteral("Pensionskasse"));
        } else {
            d.Bezeichnung1[1].setCaption(ohne);
            d.setCaption(QStringLiteral("Pensionsfonds"));
        }
        teilA = true;
    }
    if (teilA) {
        d.Bezeichnung1[3].setVisible(true);
        d.Bezeichnung1[4].setVisible(true);
        d.Bezeichnung1[4].setCaption(d.Bezeichnung1[4].caption() + QStringLiteral("  ") +
                                     QString::number(Y + 1900) + QStringLiteral(":  ") +
                                     rules::BetragGanzFormat(vierProzent()) + QStringLiteral("  pro Monat"));
        const int innen = d.Bezeichnung1[5].top() + d.Bezeichnung1[5].height() + 290;
        d.setFixedSize(d.geometry().width(), innen / 15);
    }
    d.Tag = QString::number(index);
    d.showModal();
}

} // namespace settings_window
