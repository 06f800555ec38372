/*
 * Takes the result texts of the net-pay window after a recalculation and files them as one column
 * of a comparison, in the shared store, in the comparison window or in both. Every collector first
 * takes a snapshot through lohnSteuerung(), so the recalculation for its variant must be finished
 * before the call. In the route comparison vergl_vollmachen has to run before Datensammlung,
 * because the differences are measured against the reference it leaves in column 7.
 * Vergleichsbetrag and Vergleichsmodus must also be set beforehand, as they decide the amounts and
 * the layout of the lower rows.
 */
#include "netpay_window/Vergleichsergebnisse.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/LohnSteuerung.h"
#include "netpay_window/Vergleichsfenster.h"
#include "platform/Programmzustand.h"
#include "platform/Windows.h"
#include "rules/Betragstexte.h"

namespace netpay_window {

using platform::Panel3D;

// The one store of the program, constructed at the first call. Callers get a reference, so what a
// collector writes is what the comparison window later reads.
Vergleichswerte& vergleichswerte() {
    static Vergleichswerte v;
    return v;
}
[[maybe_unused]] const bool vergleichswerteRegistriert =
    platform::zustandBeimStart("netpay_window::vergleichswerte", vergleichswerte);

double Betragswert(const QString& geldtext) {
    return rules::BetragLesen(geldtext);
}

// Zero and negative differences get no added sign; a minus is left to BetragFormat.
QString Differenztext(double differenz) {
    return differenz > 0 ? QStringLiteral("+") + rules::BetragFormat(differenz)
                         : rules::BetragFormat(differenz);
}

namespace {

// The eight tax and contribution panels of the net-pay window, in the order
// of the store.
struct Abzugstexte {
    QString Steuern, SoliBei, KirchSteuer, PauschAnz, KrankBei, RentBei, ArbeitslosBei, PflegeBei;
};

// The initialiser is positional: its order must match the field order of Abzugstexte, or texts end
// up under the wrong tax or contribution.
Abzugstexte abzugstexte(const LohnSteuerung& s) {
    return {s.text(LohnFeld::Steuern),       s.text(LohnFeld::SoliBei),  s.text(LohnFeld::KirchSteuer),
            s.text(LohnFeld::PauschAnz),     s.text(LohnFeld::KrankBei), s.text(LohnFeld::RentBei),
            s.text(LohnFeld::ArbeitslosBei), s.text(LohnFeld::PflegeBei)};
}

// at() throws std::out_of_range for a column above 16 instead of writing past the arrays.
void inSpalteSchreiben(Ergebnisspalten& e, std::size_t i, const Abzugstexte& t) {
    e.Steuern.at(i) = t.Steuern;
    e.SoliBei.at(i) = t.SoliBei;
    e.KirchSteuer.at(i) = t.KirchSteuer;
    e.PauschAnz.at(i) = t.PauschAnz;
    e.KrankBei.at(i) = t.KrankBei;
    e.RentBei.at(i) = t.RentBei;
    e.ArbeitslosBei.at(i) = t.ArbeitslosBei;
    e.PflegeBei.at(i) = t.PflegeBei;
}

void insFensterSchreiben(Vergleichsfenster& f, int i, const Abzugstexte& t) {
    f.Steuern[i].setCaption(t.Steuern);
    f.SoliBei[i].setCaption(t.SoliBei);
    f.KirchSteuer[i].setCaption(t.KirchSteuer);
    f.PauschAnz[i].setCaption(t.PauschAnz);
    f.KrankBei[i].setCaption(t.KrankBei);
    f.RentBei[i].setCaption(t.RentBei);
    f.PflegeBei[i].setCaption(t.PflegeBei);
    f.ArbeitslosBei[i].setCaption(t.ArbeitslosBei);
}

// The extra row and the tail of a window column (steps 2 to 4 of
// VergleichsspalteFuellen).
void spaltenrestFuellen(Vergleichsfenster& f, int i, const LohnSteuerung& s) {
    const auto& v = vergleichswerte();
    const double betrag = v.Vergleichsbetrag;
    switch (v.Vergleichsmodus) {
    case VergleichsmodusWege:
    case VergleichsmodusLAZ:
        // The contribution is stored as a positive amount and shown as a deduction, so 100 appears
        // as -100.
        f.SonstigZuegli[i].setCaption(rules::BetragFormat(-betrag));
        break;
    case VergleichsmodusLohnerhoehung:
        // Column k shows the gross raised by k steps.
        f.SonstigZuegli[0].setCaption(rules::BetragFormat(0.0));
        // All four captions depend on the amount alone, not on i, so each call writes the same
        // texts again. A step of 50 gives +50, +100 and +150.
        for (int k = 1; k <= 3; ++k)
            f.SonstigZuegli[k].setCaption(QStringLiteral("+") + rules::BetragFormat(k * betrag));
        break;
    default:
        break;
    }
    f.NettoE[i].setCaption(s.text(LohnFeld::NettoE));
    const QString brutto = s.text(LohnFeld::BruttoEinkommen);
    switch (v.Vergleichsmodus) {
    case VergleichsmodusWege:
        // The gross has a single panel for the whole window, so it is taken from the run for
        // column 0 and later columns leave it alone.
        if (i == 0) {
            f.BruttoEinkommen.setCaption(brutto);
            f.Effektiv[0].setCaption(QStringLiteral("-") + rules::BetragFormat(betrag));
        }
        f.NettoP[i].setCaption(s.text(LohnFeld::NettoP));
        break;
    case VergleichsmodusLohnerhoehung:
        if (i == 0) f.BruttoEinkommen.setCaption(brutto);
        // In this layout the Effektiv row carries the gross of the column, not a net cost.
        f.Effektiv[i].setCaption(brutto);
        f.NettoP[i].setCaption(s.text(LohnFeld::NettoP));
        break;
    case VergleichsmodusLAZ:
        if (i == 0) {
            f.BruttoEinkommen.setCaption(brutto);
            f.Effektiv[0].setCaption(QStringLiteral("-") + rules::BetragFormat(betrag));
        }
        // In this layout the NettoP row shows the amount paid in. Column 2 adds LAZKosten: with an
        // amount of 100 and LAZKosten of 20 it shows 120, the other columns 100.
        f.NettoP[i].setCaption(
            rules::BetragFormat(i == 2 ? engine::lohnergebnisse().LAZKosten + betrag : betrag));
        break;
    default:
        break;
    }
}

} // namespace

void Datensammlung(int i) {
    const LohnSteuerung s = lohnSteuerung();
    auto& v = vergleichswerte();
    auto& e = v.Vergleichsergebnisse;
    const auto k = std::size_t(i);
    inSpalteSchreiben(e, k, abzugstexte(s));
    // Beitrag and the difference arrays have eight entries, so an i above 7 throws here, after the
    // wider tax columns have already been written.
    e.Beitrag.at(k) = rules::BetragFormat(v.Vergleichsbetrag * -1);
    e.NettoE.at(k) = s.text(LohnFeld::NettoE);
    e.NettoP.at(k) = s.text(LohnFeld::NettoP);
    // The differences are computed from the stored texts, so they agree with the amounts on
    // display.
    e.NettoMehr.at(k) = Differenztext(Betragswert(e.NettoE.at(k)) - Betragswert(e.NettoE.at(7)));
    e.NettoPMehr.at(k) = Differenztext(Betragswert(e.NettoP.at(k)) - Betragswert(e.NettoP.at(7)));
    // Net cost is the contribution less the net advantage. With a contribution of 100, a reference
    // payout of 1500 and 1560 in this column, the advantage is +60 and the net cost 40.
    e.Effektiv.at(k) = rules::BetragFormat(v.Vergleichsbetrag - Betragswert(e.NettoMehr.at(k)));
    platform::form<Vergleichsfenster>().Effektiv[0].setCaption(QStringLiteral("-") +
                                                               rules::BetragFormat(v.Vergleichsbetrag));
}

// Leaves the contribution and difference columns alone: they have eight entries, while the history
// uses sixteen.
void Datensammlung2(int i) {
    const LohnSteuerung s = lohnSteuerung();
    auto& e = vergleichswerte().Vergleichsergebnisse;
    const auto k = std::size_t(i);
    e.Brutto.at(k) = s.text(LohnFeld::BruttoEinkommen);
    inSpalteSchreiben(e, k, abzugstexte(s));
    e.NettoE.at(k) = s.text(LohnFeld::NettoE);
    e.NettoP.at(k) = s.text(LohnFeld::NettoP);
}

// Puts the reference into two places: payout and personnel costs into store column 7 for the later
// differences, and the complete column into window column 0. The taxes and contributions of the
// reference are not stored, so the window is their only holder.
void vergl_vollmachen() {
    const LohnSteuerung s = lohnSteuerung();
    Vergleichsfenster& f = platform::form<Vergleichsfenster>();
    insFensterSchreiben(f, 0, abzugstexte(s));
    auto& e = vergleichswerte().Vergleichsergebnisse;
    e.NettoE.at(7) = s.text(LohnFeld::NettoE);
    e.NettoP.at(7) = s.text(LohnFeld::NettoP);
    spaltenrestFuellen(f, 0, s);
}

void VergleichsspalteFuellen(int i) {
    const LohnSteuerung s = lohnSteuerung();
    Vergleichsfenster& f = platform::form<Vergleichsfenster>();
    insFensterSchreiben(f, i, abzugstexte(s));
    spaltenrestFuellen(f, i, s);
}

} // namespace netpay_window
