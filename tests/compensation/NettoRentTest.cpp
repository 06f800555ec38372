// The pension-gap and net-pension windows opened from the compensation
// window's "?" buttons.
#include "AusgleichFall.h"

#include "../platform/UserInput.h"

#include "analysis/Analysewerte.h"
#include "compensation/AusgleichRechnen.h"
#include "compensation/LeistungsVergleich.h"
#include "compensation/NettoRent.h"
#include "compensation/RentLuecke.h"
#include "platform/Numbers.h"
#include "platform/Windows.h"
#include "rules/Betragstexte.h"
#include "rules/Rechenjahr.h"

#include <QComboBox>

#include <functional>
#include <vector>

namespace ausgleichtest {
namespace {

using compensation::ausgleichsergebnis;
using compensation::NettoRent;
using compensation::RentLuecke;
using platform::CCur;

// The windows behind the buttons are driven from inside the click that opens them: zeigen installs
// a hook, clicks, and the hook hands the shown form to the test. The expected net figures come
// from the calculation rule, not from fixed amounts.
class DetailTest : public AusgleichFall {
protected:
    // Opens the window behind the button; `tun` drives it while it is shown.
    template <class W> void zeigen(platform::CommandButton& knopf, std::function<void(W&)> tun) {
        // Counts the showings: if the button opened nothing, the expectations inside `tun` would
        // not run and the test would pass unnoticed.
        int gezeigt = 0;
        // The hook has to be in place before the click, because the window is shown and driven
        // while click() is still running.
        platform::setModalHook([&](platform::Form& f) {
            ++gezeigt;
            // A form of another type gives null here. The ASSERT then leaves just the lambda, so
            // `tun` is skipped, while the clean-up below still runs.
            W* w = dynamic_cast<W*>(&f);
            ASSERT_NE(w, nullptr);
            tun(*w);
        });
        knopf.click();
        // The hook refers to `gezeigt` and `tun`, which end with this call; left installed, it
        // would reach dead variables at the next modal window.
        platform::setModalHook(nullptr);
        EXPECT_EQ(gezeigt, 1);
    }
    // Chooses a rate from the list as the user does.
    static void waehlen(platform::ComboBox& c, int index) {
        // In Qt, setCurrentIndex does not emit activated(), which is kept for a choice by the
        // user. The signal is therefore emitted by hand, also when the index stays the same.
        auto* qt = static_cast<QComboBox*>(c.widget());
        qt->setCurrentIndex(index);
        emit qt->activated(index);
    }
    // Takes the rate as an argument and computes from the case as it stands at the call, so it
    // must be called after a change of the inputs to give the new figure.
    QString netto(int index) {
        return rules::BetragFormat(compensation::MehrrenteDesFalls(std::int16_t(index)).NettoMehrrente);
    }
};

TEST_F(DetailTest, NetPensionAtTheRatePicked) {
    oeffnen();
    // Read before the click, so that the gross figure in the net-pension window is compared with
    // what the user saw when opening it.
    const QString brutto = a->MehrRenteTxt.text();
    zeigen<NettoRent>(a->Command7, [&](NettoRent& n) {
        EXPECT_EQ(n.caption(), QStringLiteral("Nettorente"));
        EXPECT_EQ(n.Label3[0].caption(), brutto);
        // The list runs in steps of 5 %, so the index times 5 is the rate: 11 is 55 %, 5 is 25 %,
        // 6 is 30 %.
        EXPECT_EQ(n.GrenzSt.listCount(), 12);
        EXPECT_EQ(n.GrenzSt.list(11), QStringLiteral("55 %"));
        EXPECT_EQ(n.GrenzSt.listIndex(), 5);
        // The expectations that follow run while the window is still open: a pick takes effect at
        // once in the stored index, the stored result and both windows, not on closing.
        n.GrenzSt.setListIndex(6);
        EXPECT_EQ(analysis::ausgleichswerte().GrenzsteuerIndex, 6);
        const auto m = compensation::MehrrenteDesFalls(6);
        EXPECT_EQ(ausgleichsergebnis().NettoMehrrente, m.NettoMehrrente);
        EXPECT_EQ(n.Label3[1].caption(), rules::BetragFormat(m.NettoMehrrente));
        EXPECT_EQ(n.Label5[1].caption(), m.Saetze) << "the rates the figure rests on";
        // The compensation window shows the same figure.
        EXPECT_EQ(a->MehrRentNetto.text(), n.Label3[1].caption());
        // Krankenzeiger closes the window and keeps the pick; Command2 is the button that cancels.
        n.Krankenzeiger.click();
    });
    EXPECT_FALSE(platform::windows().isLoaded<NettoRent>());
    EXPECT_EQ(analysis::ausgleichswerte().GrenzsteuerIndex, 6);
    EXPECT_EQ(a->MehrRentNetto.text(), netto(6));
    // A later change of an interest rate recomputes at the rate picked.
    a->KapitZinsTxt.setText(QStringLiteral("3"));
    // The expected text is computed after the interest rate changed, so both sides rest on 3 %. A
    // recomputation that fell back to the opening index 5 would deduct 25 % instead of 30 %.
    EXPECT_EQ(a->MehrRentNetto.text(), netto(6));
}

// "&Abbrechen", Escape and the close box bring back the rate and the changed
// mark the window opened with, however many rates were picked; the
// compensation window shows the figure of that rate again.
TEST_F(DetailTest, CancelBringsBackTheRateTheWindowOpenedWith) {
    enum class Weg { Abbrechen, Escape, Schliessfeld };
    struct Fall {
        const char* name;
        Weg weg;
        // The list {6, 0} ends on the opening rate: the index alone could not tell whether the
        // cancel worked, but the changed mark can, as the picks have set it.
        std::vector<int> wahl; // the rates picked, by index
    } faelle[] = {
        {"Abbrechen nach 30 und 40 %", Weg::Abbrechen, {6, 8}},
        {"Abbrechen nach einer Wahl", Weg::Abbrechen, {6}},
        {"Abbrechen nach drei Wahlen", Weg::Abbrechen, {11, 3, 6}},
        {"Abbrechen ohne Wahl", Weg::Abbrechen, {}},
        {"Abbrechen nach Rückkehr zum Satz", Weg::Abbrechen, {6, 0}},
        {"Escape nach 30 und 40 %", Weg::Escape, {6, 8}},
        {"Schließfeld nach 30 und 40 %", Weg::Schliessfeld, {6, 8}},
    };
    for (const Fall& f : faelle) {
        // With both opening states of the mark, a cancel that simply cleared it would fail on a
        // case already changed before.
        for (bool geaendert : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << f.name << (geaendert ? ", Fall geändert" : ", Fall gespeichert"));
            // Set before opening, so that the compensation window computes its first figure at 0
            // %, the state that the cancel has to restore.
            analysis::ausgleichswerte().GrenzsteuerIndex = 0;
            oeffnen();
            const QString vorher = a->MehrRentNetto.text();
            // The stored amount is kept beside the displayed text, because one could be restored
            // without the other.
            const auto nettoVorher = ausgleichsergebnis().NettoMehrrente;
            // Stops here if the start is not the 0 % figure, since the comparisons with `vorher`
            // below would then prove nothing about the rate.
            ASSERT_EQ(vorher, netto(0));
            auto& pw = analysis::programmwerte();
            // Set after oeffnen, so that nothing done while opening can alter it, and before the
            // click, because the net-pension window takes the mark it finds as the one to restore.
            pw.FallGeaendert = geaendert;
            zeigen<NettoRent>(a->Command7, [&](NettoRent& n) {
                n.showForm();
                for (int i : f.wahl) {
                    SCOPED_TRACE(testing::Message() << "wahl " << i);
                    waehlen(n.GrenzSt, i);
                    EXPECT_EQ(analysis::ausgleichswerte().GrenzsteuerIndex, i);
                    EXPECT_TRUE(pw.FallGeaendert);
                    // The window behind has already followed the pick, so a cancel must recompute
                    // it as well as put the index back.
                    EXPECT_EQ(a->MehrRentNetto.text(), netto(i));
                }
                switch (f.weg) {
                case Weg::Abbrechen:
                    n.Command2.click();
                    break;
                case Weg::Escape:
                    // The key goes to the list, where the user has just picked, and must still
                    // close the window.
                    xvktest::pressKey(n.GrenzSt.widget(), Qt::Key_Escape);
                    break;
                case Weg::Schliessfeld:
                    n.close();
                    break;
                }
                EXPECT_TRUE(n.unloaded());
            });
            EXPECT_FALSE(platform::windows().isLoaded<NettoRent>());
            EXPECT_EQ(analysis::ausgleichswerte().GrenzsteuerIndex, 0);
            EXPECT_EQ(pw.FallGeaendert, geaendert);
            EXPECT_EQ(a->MehrRentNetto.text(), vorher);
            EXPECT_EQ(ausgleichsergebnis().NettoMehrrente, nettoVorher);
            // Opened again, the window shows the rate of before.
            zeigen<NettoRent>(a->Command7, [](NettoRent& n) {
                // The list must start from the restored index, not from the last pick of the
                // cancelled showing.
                EXPECT_EQ(n.GrenzSt.listIndex(), 0);
                EXPECT_EQ(n.GrenzSt.text(), QStringLiteral("0 %"));
                n.Krankenzeiger.click();
            });
            // Closes the compensation window and clears the unloaded forms, so that the next round
            // opens it anew with its own index and mark.
            a->Command1[0].click();
            platform::windows().flushUnloaded();
        }
    }
}

// "&Schließen" keeps the last pick and marks the case changed; without a
// pick it changes nothing.
TEST_F(DetailTest, CloseKeepsTheLastPick) {
    oeffnen();
    auto& pw = analysis::programmwerte();
    // Cleared after opening, so that a mark found set later can come only from the picks.
    pw.FallGeaendert = false;
    const QString vorher = a->MehrRentNetto.text();
    const auto nettoVorher = ausgleichsergebnis().NettoMehrrente;
    zeigen<NettoRent>(a->Command7, [](NettoRent& n) { n.Krankenzeiger.click(); });
    EXPECT_EQ(a->MehrRentNetto.text(), vorher);
    EXPECT_EQ(ausgleichsergebnis().NettoMehrrente, nettoVorher);
    EXPECT_EQ(analysis::ausgleichswerte().GrenzsteuerIndex, 5);
    EXPECT_FALSE(pw.FallGeaendert);
    zeigen<NettoRent>(a->Command7, [](NettoRent& n) {
        // Two picks in a row: the second, index 8 or 40 %, has to win over the first.
        waehlen(n.GrenzSt, 6);
        waehlen(n.GrenzSt, 8);
        n.Krankenzeiger.click();
    });
    EXPECT_EQ(analysis::ausgleichswerte().GrenzsteuerIndex, 8);
    EXPECT_TRUE(pw.FallGeaendert);
    EXPECT_EQ(a->MehrRentNetto.text(), netto(8));
    // A cancel in the next showing goes back to that pick, not further.
    zeigen<NettoRent>(a->Command7, [](NettoRent& n) {
        // The state to return to is taken at each opening: it is now 8, not the 5 the case began
        // with.
        EXPECT_EQ(n.GrenzSt.listIndex(), 8);
        waehlen(n.GrenzSt, 0);
        n.Command2.click();
    });
    EXPECT_EQ(analysis::ausgleichswerte().GrenzsteuerIndex, 8);
    EXPECT_EQ(a->MehrRentNetto.text(), netto(8));
}

// Escape leaves both windows; in the net-pension window it cancels the pick.
TEST_F(DetailTest, EscapeClosesBothWindows) {
    oeffnen();
    const int vorher = analysis::ausgleichswerte().GrenzsteuerIndex;
    // This local text hides the fixture's method netto(int) for the rest of the test.
    const QString netto = a->MehrRentNetto.text();
    zeigen<NettoRent>(a->Command7, [&](NettoRent& n) {
        n.showForm();
        // The pick must differ from the opening rate, or the cancel would have nothing to undo: an
        // opening index of 5 gives 8, and 8 gives 9.
        n.GrenzSt.setListIndex(vorher == 8 ? 9 : 8);
        xvktest::pressKey(n.GrenzSt.widget(), Qt::Key_Escape);
        EXPECT_TRUE(n.unloaded());
    });
    EXPECT_FALSE(platform::windows().isLoaded<NettoRent>());
    EXPECT_EQ(analysis::ausgleichswerte().GrenzsteuerIndex, vorher);
    EXPECT_EQ(a->MehrRentNetto.text(), netto);
    zeigen<RentLuecke>(a->ReLue, [&](RentLuecke& r) {
        r.showForm();
        xvktest::pressKey(r.Command1.widget(), Qt::Key_Escape);
        EXPECT_TRUE(r.unloaded());
    });
    EXPECT_FALSE(platform::windows().isLoaded<RentLuecke>());
}

// Taxable share of the statutory pension by the year it starts (§ 22 EStG,
// half a point a year from 2023): statutory pension at 67, the half points
// written with their comma.
TEST_F(DetailTest, TaxableShareByTheYearOfThePensionStart) {
    // The pension starts in the year of birth plus 67, and the share is 100 less half a point for
    // each year before 2058: 2041 gives 100 - 17 / 2 = 91,5. The 2059 row checks that the share
    // stops at 100 instead of reaching 100,5.
    struct Fall {
        const char* geburt;
        int jahr;
        const char* anteil;
    } faelle[] = {{"01.02.1973", 2040, "91"},   {"01.02.1974", 2041, "91,5"}, {"01.02.1983", 2050, "96"},
                  {"01.02.1984", 2051, "96,5"}, {"01.02.1990", 2057, "99,5"}, {"01.02.1991", 2058, "100"},
                  {"01.02.1992", 2059, "100"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.geburt);
        analysis::falleingaben().Geburtsdatumtext = QString::fromLatin1(f.geburt);
        oeffnen();
        EXPECT_EQ(a->GesetzRenteTxT.text(), QString::number(f.jahr));
        zeigen<NettoRent>(a->Command7, [&](NettoRent& n) {
            // The first arg() fills %1 with the year and the second fills %2 with the share; the
            // other percent signs are followed by a space and stay as text.
            EXPECT_EQ(n.Label5[0].caption(),
                      QStringLiteral(
                          "Im eingestellten Renteneintrittsalter der gesetzlichen Rente, also ab dem Jahr "
                          "%1 wird Ihre gesetzliche Rente zu %2 % steuerpflichtig. Ihre BAV-Rente ist "
                          "wegen der vollständig nachgelagerten Besteuerung zu 100 % steuerpflichtig.")
                          .arg(f.jahr)
                          .arg(QString::fromLatin1(f.anteil)));
            n.Krankenzeiger.click();
        });
        a->Command1[0].click();
        platform::windows().flushUnloaded();
    }
}

TEST_F(DetailTest, DirectorFreeOfSocialInsuranceGetsThePrivateInsuranceSentence) {
    analysis::falleingaben().Berufsstatus = 2;
    oeffnen();
    zeigen<NettoRent>(a->Command7, [](NettoRent& n) {
        EXPECT_TRUE(n.Label5[1].caption().startsWith(
            QStringLiteral("Da der nicht rentenversicherungspflichtige GS/GF als privat krankenversichert")));
        // A pick writes the sentence anew, so it is checked again at index 2, 10 %: the director's
        // wording must not give way to the contribution rates.
        n.GrenzSt.setListIndex(2);
        EXPECT_TRUE(n.Label5[1].caption().startsWith(QStringLiteral("Da der nicht")));
        n.Krankenzeiger.click();
    });
}

TEST_F(DetailTest, PensionGapWindowExplainsTheGap) {
    struct Fall {
        double vorher, nachher;
        int rechtskreis;
        const char* punkte;
        const char* region;
    } faelle[] = {
        // 12 x -200 / 51944 (the average pay the caption names)
        {4200, 4000, 0, "-0,04620", " (west)"},
        {4100, 4000, 0, "-0,02310", " (west)"},
        {3000, 3000, 1, "0,00000", " (ost)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.punkte);
        // The pay figures are put straight into the shared comparison, without a scenario run, so
        // the three values must agree with one another and be set before the window opens.
        auto& lv = compensation::leistungsvergleich();
        lv.SVEntgeltVorher = CCur(f.vorher);
        lv.SVEntgeltNachher = CCur(f.nachher);
        // The reduction is positive, before less after, while the window shows the yearly change,
        // after less before: 4200 and 4000 give 200 here and 12 x -200 = -2400 there.
        lv.SVEntgeltMinderung = CCur(f.vorher - f.nachher);
        rules::jahreseingaben().Rechtskreis = std::int16_t(f.rechtskreis);
        oeffnen();
        zeigen<RentLuecke>(a->ReLue, [&](RentLuecke& r) {
            EXPECT_EQ(r.caption(), QStringLiteral("Rentenlücke"));
            EXPECT_EQ(r.Vorreihe.caption(), rules::BetragFormat(CCur(f.vorher)));
            EXPECT_EQ(r.Nachreihe.caption(), rules::BetragFormat(CCur(f.nachher)));
            EXPECT_EQ(r.ReDiff.caption(), rules::BetragFormat(CCur(12 * (f.nachher - f.vorher))));
            // Five decimals with a comma: -1200 / 51944 = -0,02310. Equal pay must give a plain
            // zero without a minus sign.
            EXPECT_EQ(r.RePu.caption(), QString::fromLatin1(f.punkte));
            EXPECT_EQ(r.Label2[3].caption(), QStringLiteral("Bis zur Rente mit 67 noch"));
            EXPECT_EQ(r.WartJahre.caption(), a->GesetzJahre.text());
            // The point value, the factor 1 and the average pay are the same for west and east;
            // the region changes just the captions.
            EXPECT_EQ(r.ReWe.caption(), rules::BetragFormat(40.79f));
            EXPECT_EQ(r.ReFak.caption(), QStringLiteral("1"));
            EXPECT_EQ(r.Label2[6].caption(),
                      QStringLiteral("Wert eines Rentenpunktes") + QString::fromLatin1(f.region));
            EXPECT_EQ(r.Label2[7].caption(), QStringLiteral("Rentenfaktor") + QString::fromLatin1(f.region));
            EXPECT_EQ(r.Label2[5].caption(), QStringLiteral("Durchschnittsentgelt (2026): 51.944 €"));
            r.Command1.click();
        });
        EXPECT_FALSE(platform::windows().isLoaded<RentLuecke>());
        a->Command1[0].click();
        platform::windows().flushUnloaded();
    }
}

TEST_F(DetailTest, LookOfBothWindows) {
    auto& pw = analysis::programmwerte();
    // The flag counts as set when it is not zero; -1 is the large display.
    for (int gross : {0, -1}) {
        SCOPED_TRACE(testing::Message() << "gross " << gross);
        pw.Fenstergross = std::int16_t(gross);
        pw.Zoomstufe = 1;
        oeffnen();
        // Keeps the names of the two sizes apart, so the large pass does not use the name of the
        // normal one.
        const QString zusatz = gross ? QStringLiteral("-gross") : QString();
        zeigen<RentLuecke>(a->ReLue, [&](RentLuecke& r) {
            r.showForm();
            if (gross) {
                // One and a half times the normal width, 9630, with 400 of play either way; the
                // normal size has no width check.
                EXPECT_NEAR(r.width(), 1.5 * 6420, 400);
            }
            ansehen(r, QStringLiteral("rentenluecke") + zusatz);
            r.Command1.click();
        });
        zeigen<NettoRent>(a->Command7, [&](NettoRent& n) {
            n.showForm();
            if (gross) {
                EXPECT_NEAR(n.width(), 1.5 * 6870, 400);
            }
            ansehen(n, QStringLiteral("nettorente") + zusatz);
            n.Krankenzeiger.click();
        });
        a->Command1[0].click();
        platform::windows().flushUnloaded();
    }
}

} // namespace
} // namespace ausgleichtest
