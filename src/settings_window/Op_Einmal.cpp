// Page 1: the one-off payment of the month, its method and the amounts of
// the year so far.
#include "settings_window/Op.h"

#include "netpay_window/Lohn.h"
#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "rules/Betragstexte.h"
#include "rules/Hilfsroutinen.h"
#include "settings_window/OpHilfen.h"

#include <QDate>

namespace settings_window {

using namespace platform;

// Nine boxes share the key filter, the clean-up on leaving and the marking on entry. The second
// loop leaves out EinMalZahl and Monat, because an onChange set there would replace their own
// handlers.
void Op::verdrahtenEinmal() {
    EinMalZahl.onChange = [this] { EinMalZahl_Change(); };
    Monat.onChange = [this] { Monat_Change(); };
    variante.onClick = [this](int i) { variante_Click(i, variante[i].value()); };
    variante.onDblClick = [this](int i) { variante_DblClick(i); };
    Bezeichnung25.onClick = [this] { Bezeichnung25_Click(wert3D(Bezeichnung25)); };
    for (TextBox* t : {&EinMalZahl, &Monat, &EZbisher, &SteuBisher, &SVtage, &SVBisher, &SVbisherAV,
                       &SVbisherRV, &AltKV}) {
        t->onKeyPress = [](int& k) { nurZahltasten(k); };
        t->onLostFocus = [t] { zahlBeimVerlassen(*t); };
        t->onGotFocus = [t] { rules::TextMarkieren(*t); };
    }
    // These keep their text numeric; the store takes them over.
    for (TextBox* t : {&EZbisher, &SteuBisher, &SVtage, &SVBisher, &SVbisherAV, &SVbisherRV, &AltKV})
        t->onChange = [t] { rules::LeerNull(*t); };
}

void Op::EinMalZahl_Change() {
    if (regelA(EinMalZahl)) return;
    auto& e = engine::lohneingaben();
    const auto& g = rules::grundwerte();
    const auto& jp = rules::jahresparameter();
    const int Y = g.Rechenjahr;
    const float G = gleitzoneObergrenze();
    engine::lohnergebnisse().GleitzoneObergrenze = G;

    const double E = zahl(EinMalZahl.text());
    const double B = e.Bruttowert;
    // Both cases need a gross pay and a one-off payment above 0, so an amount of 0 is never
    // refused. The first covers a gross below the Geringfuegigkeitsgrenze, the second a gross
    // below G in April to December 2003, as Rechenjahr counts from 1900. A rule flag of 0 switches
    // its case off.
    const bool abgelehnt =
        (B > 0 && B < jp.Geringfuegigkeitsgrenze && E > 0 && e.MiniJobRegel != 0) ||
        (Y == 103 && g.Rechenmonat > 3 && B > 0 && B < G && E > 0 && e.GleitzoneRegel != 0);
    if (!abgelehnt) {
        e.Einmalzahlung = platform::CCur(E);
        return;
    }
    const bool abApril2003 = Y > 103 || (Y == 103 && g.Rechenmonat > 3);
    QStringList z;
    z << QStringLiteral("Eine Berechnung mit Einmalzahlungen ist für geringfügige Beschäftigung");
    z << QStringLiteral("(pauschale Abgaben des AG, Regelung bis ") +
             rules::BetragGanzFormat(double(jp.Geringfuegigkeitsgrenze)) + QStringLiteral(")");
    if (abApril2003)
        z << QStringLiteral("oder in der Gleitzone zwischen ") +
                 rules::BetragGanzFormat(double(jp.Geringfuegigkeitsgrenze)) + QStringLiteral(" und ") +
                 rules::BetragGanzFormat(double(G));
    z << QStringLiteral("leider nicht möglich!") << QString()
      << QStringLiteral("Ggf. müssen Sie in den Geringfügigkeitsoptionen deren Anwendung");
    if (abApril2003) z << QStringLiteral("und die Anwendung der Gleitzonenregelung");
    z << QStringLiteral("ausschalten!");
    MsgBox(z.join(QLatin1Char('\n')), vbExclamation | vbOKOnly, QStringLiteral("Bitte beachten!"));
    // Runs this handler again with E = 0, which neither refusal case matches; once past regelA,
    // that run stores the 0.
    EinMalZahl.setText(QStringLiteral("0"));
}

// Each correction is made by writing Monat and returning. The assignment runs the handler again,
// and that run, now with a month from 1 to 12, stores it and updates the display. Code below the
// checks can count on a valid n.
void Op::Monat_Change() {
    const QString m0 = QString::number(QDate::currentDate().month());
    if (Monat.text().isEmpty()) {
        Monat.setText(m0);
        return;
    }
    const auto n = parseNumber(Monat.text());
    if (!n || *n < 1 || *n > 12) {
        // Ask until a month 1 ... 12 is given; an empty answer counts as this month.
        double antwort = 0;
        for (;;) {
            QString a =
                InputBox(QStringLiteral("Bitte geben Sie die Zahl für den Monat ein, für den die Berechnung "
                                        "durchgeführt werden soll!"),
                         QStringLiteral("Eingabe"), m0);
            if (a.isEmpty()) a = m0;
            const auto v = parseNumber(a);
            if (v && Int(*v) >= 1 && Int(*v) <= 12) {
                antwort = Int(*v);
                break;
            }
        }
        Monat.setText(zahlText(antwort));
        return;
    }
    auto& g = rules::grundwerte();
    skipOnError([&] { g.Rechenmonat = CInt(*n); });
    const int Y = g.Rechenjahr;
    KVP.setVisible((Y == 105 && g.Rechenmonat > 6) || Y > 105);
    MaerzklauselAnzeigen();
}

// A call with value false stores nothing, so an option losing its selection cannot overwrite the
// chosen index; it only refreshes the March-clause controls.
void Op::variante_Click(int index, bool value) {
    if (value) {
        engine::lohneingaben().EZVariante = std::int16_t(index);
        const bool genau = index == 1;
        for (Control* c : std::initializer_list<Control*>{
                 &Label3, &Label4, &Label5, &Label6, &Label12, &Label15, &Label16, &Label17, &SteuBisher,
                 &SVBisher, &SVbisherAV, &SVbisherRV, &SVtage, &EZbisher, &svpflichtigKV, &svpflichtigAV,
                 &svpflichtigRV})
            c->setVisible(genau);
        B36.setVisible(!genau);
    }
    MaerzklauselAnzeigen();
}

void Op::variante_DblClick(int) {
    if (variante[1].value()) AutomatikWerteEinsetzen();
}

// Estimates the year so far as if each earlier month had been paid like the current one. In May a
// SteuerbruttoMonat of 3000 gives 4 * 3000 = 12000.00, in January it gives 0.
void Op::AutomatikWerteEinsetzen() {
    const auto& g = rules::grundwerte();
    const auto& r = engine::lohnergebnisse();
    const auto& t = rules::jahrestabellen();
    const auto& je = rules::jahreseingaben();
    const int m = g.Rechenmonat;
    // Table row of the year: row 0 is 1991, so 2003 (103) reads row 12.
    const int j = g.Rechenjahr - 91;
    auto fixed = [](double v) { return formatFixed(v, 2, false); };
    SteuBisher.setText(fixed((m - 1) * r.SteuerbruttoMonat.toDouble()));
    const double lohn = r.StpflMonatslohn.toDouble();
    // With the March clause the amounts stand for the whole previous year: twelve months of pay
    // without a ceiling, 360 days and the current KVSatz as the old rate. The return keeps the
    // month-based values below from replacing them.
    if (m < 4 && Bezeichnung25.value() != 0) {
        for (TextBox* b : {&SVBisher, &SVbisherAV, &SVbisherRV})
            b->setText(fixed(12 * lohn));
        SVtage.setText(QStringLiteral("360"));
        AltKV.setText(zahlText(rules::beitragswerte().KVSatz));
        return;
    }
    // The ceiling is applied to one month before multiplying: pay of 5000 under a ceiling of 4000
    // gives 16000 in May.
    const double kv = std::min(lohn, double(t.BBGKrankenTabelle(j, je.Rechtskreis)));
    const double rv = std::min(lohn, double(t.BBGRentenTabelle(j, je.Rechtskreis, je.Knappschaft)));
    SVBisher.setText(fixed((m - 1) * kv));
    SVbisherAV.setText(fixed((m - 1) * rv));
    SVbisherRV.setText(fixed((m - 1) * rv));
    // Counts the current month too, unlike the amounts above: May gives 150 days.
    SVtage.setText(QString::number(m * 30));
}

// The value is stored first, because MaerzklauselAnzeigen sets e.Maerzklausel back to 0 when the
// month or the variant does not allow the clause.
void Op::Bezeichnung25_Click(int value) {
    engine::lohneingaben().Maerzklausel = std::int16_t(value);
    if (value != 0 && rules::grundwerte().Rechenjahr == 102) Label19.setVisible(true);
    MaerzklauselAnzeigen();
}

// Only one path leaves e.Maerzklausel as it is: January to March, variant 1 and the box ticked.
// Every other path reaches the reset at the end, which brings the store and the captions back
// together.
void Op::MaerzklauselAnzeigen() {
    const auto& g = rules::grundwerte();
    auto& e = engine::lohneingaben();
    const int Y = g.Rechenjahr;
    const QString P = QString::number(Y + 1899);
    if (g.Rechenmonat < 4 && e.EZVariante == 1) {
        Bezeichnung25.setVisible(true);
        if (Bezeichnung25.value() != 0) {
            QString kv = QStringLiteral("KV% Dez ") + P;
            if (Y > 106 && Y <= 114) kv += QStringLiteral(" +0,9%");
            Bezeichnung11.setCaption(kv);
            Label6.setCaption(QStringLiteral("SV-Tage ") + P);
            Bezeichnung11.setVisible(true);
            AltKV.setVisible(true);
            Label5.setCaption(QStringLiteral("SV-pflichtig ") + P);
            return;
        }
    } else {
        Bezeichnung25.setVisible(false);
    }
    e.Maerzklausel = 0;
    Bezeichnung11.setVisible(false);
    AltKV.setVisible(false);
    Label5.setCaption(QStringLiteral("SV-pflichtig bisher (INCL. alter EZ)"));
    Label6.setCaption(QStringLiteral("SV-Tage gesamt:"));
}

} // namespace settings_window
