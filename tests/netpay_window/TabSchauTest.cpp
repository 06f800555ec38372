// The wage-tax table window on the loaded net-pay window: opening by year,
// periods, paging, the special and the children table, what it puts back,
// print and copy, and every figure against the net-pay window's own result.
#include "LohnLoadFall.h"
#include "support/Layoutpruefung.h"
#include "support/PdfPrinter.h"

#include "../platform/UserInput.h"
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohnstart.h"
#include "netpay_window/TabSchau.h"
#include "platform/Clipboard.h"
#include "platform/Fonts.h"
#include "platform/Hints.h"
#include "platform/MousePointer.h"
#include "platform/Numbers.h"
#include "platform/Printer.h"
#include "rules/Beitraege.h"
#include "rules/Kirchensteuer.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

#include <QDir>
#include <QTableWidget>

#include <sstream>

using netpay_window::LohnFeld;
using netpay_window::TabSchau;

namespace lohntest {
namespace {

class TabSchauFall : public LohnGesteuert {
protected:
    void SetUp() override {
        LohnGesteuert::SetUp();
        steuerung->serieBeginnen();
    }
    void TearDown() override {
        platform::windows().unload<TabSchau>();
        platform::windows().flushUnloaded();
        LohnGesteuert::TearDown();
    }
    // The case of the year in the net-pay window, then the table window.
    TabSchau& oeffnen(int jahr, int monat = 1) {
        steuerung->fallUebergeben({.kvSatz = 14.6f,
                                   .jahr = jahr,
                                   .monat = monat,
                                   .kinderlos = false,
                                   .pflegeKinder = 1,
                                   .kvZusatz = 2.5f});
        return platform::form<TabSchau>();
    }
    static QString zelle(TabSchau& t, int r, int c) { return t.Gitter1.textMatrix(r, c); }
    // The net-pay window computing by the special table (privately insured,
    // no premium), as the table window's option does, or back.
    void besondereTabelle(bool an) {
        auto& st = rules::steuerwerte();
        lohn->VorPausch[an ? 1 : 0].setValue(true);
        st.PrivatKV = an ? 1 : 0;
        if (!an) return;
        st.PrivatKVPVBeitrag = 0;
        rules::beitragswerte().PVErstattung = platform::CCur(0);
    }
    static void schliessen(TabSchau& t) {
        t.Befehl3.click();
        platform::windows().flushUnloaded();
    }
};

// The calculation menu opens the window modally; closing it unloads it.
TEST_F(TabSchauFall, OpenedModallyFromTheMenu) {
    steuerung->fallUebergeben({.kvSatz = 14.6f, .jahr = 2024, .monat = 1, .kvZusatz = 2.5f});
    QString titel;
    platform::setModalHook([&](platform::Form& f) {
        auto* t = dynamic_cast<TabSchau*>(&f);
        ASSERT_NE(t, nullptr);
        titel = t->caption();
        t->Befehl3.click();
    });
    lohn->mnuTabelle.trigger();
    platform::setModalHook(nullptr);
    platform::windows().flushUnloaded();
    EXPECT_EQ(titel, QStringLiteral("Monats-Lohnsteuertabelle 2024"));
    EXPECT_FALSE(platform::windows().isLoaded<TabSchau>());
    EXPECT_EQ(lohn->mnuTabelle.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
}

struct Eroeffnung {
    int jahr;
    const char *start, *sprung;
    bool sprungFrei;
    int amtlich;
    const char *ecke, *zeile1, *zeile2, *zeile51, *endwert;
    bool tipp;
};

void PrintTo(const Eroeffnung& e, std::ostream* os) {
    *os << e.jahr;
}

class TabSchauEroeffnung : public TabSchauFall, public ::testing::WithParamInterface<Eroeffnung> {};

TEST_P(TabSchauEroeffnung, MonthlyTableOfTheYear) {
    const Eroeffnung& e = GetParam();
    TabSchau& t = oeffnen(e.jahr);
    EXPECT_EQ(t.caption(), QStringLiteral("Monats-Lohnsteuertabelle %1").arg(e.jahr));
    EXPECT_EQ(t.StartWert.text(), QString::fromLatin1(e.start));
    EXPECT_EQ(t.Sprung.text(), QString::fromLatin1(e.sprung));
    EXPECT_EQ(t.Sprung.enabled(), e.sprungFrei);
    EXPECT_EQ(t.Check3D1.value(), e.amtlich);
    EXPECT_EQ(t.Check3D1.enabled(), e.amtlich == 1);
    EXPECT_EQ(zelle(t, 0, 0), QString::fromLatin1(e.ecke));
    EXPECT_EQ(zelle(t, 1, 0), QString::fromLatin1(e.zeile1));
    EXPECT_EQ(zelle(t, 2, 0), QString::fromLatin1(e.zeile2));
    EXPECT_EQ(zelle(t, 51, 0), QString::fromLatin1(e.zeile51));
    EXPECT_EQ(t.EndWert.text(), QString::fromLatin1(e.endwert));
    EXPECT_EQ(t.Tipp2010.enabled(), e.tipp);
    EXPECT_EQ(t.Tipp2010.caption(), QStringLiteral("! %1 !").arg(e.jahr));
    EXPECT_EQ(t.Gitter1.cols(), 6);
    EXPECT_EQ(t.Gitter1.rows(), 52);
    EXPECT_EQ(zelle(t, 0, 1), QStringLiteral("Stkl. 1+4"));
    EXPECT_EQ(zelle(t, 0, 5), QStringLiteral("Stkl. 6"));
    EXPECT_EQ(t.Tabtitel.text(), QStringLiteral("Lohnsteuer (alle Steuerklassen)"));
    EXPECT_EQ(t.TabTitel2.text(), QStringLiteral("allgemeine Tabelle"));
    // The window's year allowances are in force while it is open.
    const auto f = rules::TabellenfreibetraegeDesJahres(std::int16_t(e.jahr - 1900), 1);
    EXPECT_EQ(rules::steuerpauschalen().WKPauschbetrag, f.WKPauschbetrag);
    EXPECT_EQ(rules::steuerwerte().LStKlasse, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Jahre, TabSchauEroeffnung,
    ::testing::Values(Eroeffnung{2025, "3", "3", true, 0, "bei", "3,00", "6,00", "153,00", "153,00", true},
                      Eroeffnung{1998, "4,65", "4,5", false, 1, "bis", "4,65", "9,15", "229,65", "229,65",
                                 false},
                      Eroeffnung{2002, "3", "3", false, 1, "bis", "2,99", "5,99", "152,99", "153,00", false},
                      Eroeffnung{2003, "3", "3", false, 1, "bis", "2,99", "5,99", "152,99", "153,00", false}),
    [](const auto& info) { return std::to_string(info.param.jahr); });

TEST_F(TabSchauFall, YearlyTableIn2003HasWholeUnits) {
    TabSchau& t = oeffnen(2003);
    t.Zeitraum[1].setValue(true);
    EXPECT_EQ(t.caption(), QStringLiteral("Jahres-Lohnsteuertabelle 2003"));
    EXPECT_EQ(t.StartWert.text(), QStringLiteral("36"));
    EXPECT_EQ(t.Sprung.text(), QStringLiteral("36"));
    EXPECT_EQ(zelle(t, 1, 0), QStringLiteral("35,99"));
    EXPECT_EQ(zelle(t, 51, 0), QStringLiteral("1835,99"));
    for (int r = 1; r <= 51; ++r)
        for (int c = 1; c <= 5; ++c)
            EXPECT_FALSE(zelle(t, r, c).contains(QLatin1Char(','))) << r << "/" << c;
    // The monthly table of the same rows, back at "Monats".
    t.Zeitraum[0].setValue(true);
    EXPECT_EQ(t.caption(), QStringLiteral("Monats-Lohnsteuertabelle 2003"));
    EXPECT_TRUE(zelle(t, 51, 1).contains(QLatin1Char(',')));
}

TEST_F(TabSchauFall, PagingByFiftyRows) {
    TabSchau& t = oeffnen(2025);
    const QString letzte = zelle(t, 51, 1);
    t.Befehl4.click();
    EXPECT_EQ(t.StartWert.text(), QStringLiteral("153,00"));
    EXPECT_EQ(zelle(t, 1, 0), QStringLiteral("153,00"));
    EXPECT_EQ(zelle(t, 1, 1), letzte);
    EXPECT_EQ(t.EndWert.text(), QStringLiteral("303,00"));
    t.Befehl5.click();
    EXPECT_EQ(t.StartWert.text(), QStringLiteral("3,00"));
    // on the first page: 0 without the official steps ...
    t.Befehl5.click();
    EXPECT_EQ(t.StartWert.text(), QStringLiteral("0"));
    EXPECT_EQ(zelle(t, 1, 0), QStringLiteral("0,00"));
    schliessen(t);

    // ... the first official step with them
    TabSchau& alt = oeffnen(1998);
    alt.Befehl5.click();
    EXPECT_EQ(alt.StartWert.text(), QStringLiteral("4,65"));
}

// Typing: only number keys pass, Enter puts the start on the step grid
// (1998: 4.65 + n * 4.5), an emptied box reads 0, a step of 0 gives equal rows.
TEST_F(TabSchauFall, TypedStartAndStep) {
    TabSchau& t = oeffnen(1998);
    t.showForm();
    QWidget* start = t.StartWert.widget();
    t.StartWert.setText(QString());
    EXPECT_EQ(t.StartWert.text(), QStringLiteral("0"));
    t.StartWert.setSelStart(0);
    t.StartWert.setSelLength(1);
    xvktest::typeText(start, QStringLiteral("1x0"));
    EXPECT_EQ(t.StartWert.text(), QStringLiteral("10"));
    xvktest::pressKey(start, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(t.StartWert.text(), QStringLiteral("9,15"));
    EXPECT_EQ(zelle(t, 1, 0), QStringLiteral("9,15"));

    TabSchau& n = t;
    n.Check3D1.setValue(0);
    n.Sprung.setText(QStringLiteral("0"));
    n.StartWert.setText(QStringLiteral("1000"));
    xvktest::pressKey(start, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(n.StartWert.text(), QStringLiteral("1000"));
    EXPECT_EQ(zelle(n, 1, 0), QStringLiteral("1000,00"));
    EXPECT_EQ(zelle(n, 51, 0), QStringLiteral("1000,00"));
    EXPECT_EQ(zelle(n, 51, 1), zelle(n, 1, 1));
    t.hideForm();
}

// A start typed with a thousands point: its beginning stays while typed, a
// key after which no number can follow goes again, and "1.0" is never ten.
TEST_F(TabSchauFall, TypedStartTakesPointsOnlyBetweenGroupsOfThree) {
    TabSchau& t = oeffnen(2025);
    t.showForm();
    QWidget* start = t.StartWert.widget();
    struct Fall {
        const char* getippt;
        const char* danach;
    } faelle[] = {
        {"1.500", "1.500"},
        {"1.0", "1.0"},
        {"1.2345", "1.234"},
        {"12.34.", "12.34"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        t.StartWert.setText(QString());
        t.StartWert.setSelStart(0);
        t.StartWert.setSelLength(1);
        xvktest::typeText(start, QString::fromUtf8(f.getippt));
        EXPECT_EQ(t.StartWert.text(), QString::fromUtf8(f.danach));
    }
    // A start left at "20.0" counts as the 20 typed before the point.
    t.Check3D1.setValue(0);
    t.Sprung.setText(QStringLiteral("10"));
    t.StartWert.setText(QStringLiteral("20.0"));
    xvktest::pressKey(start, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(zelle(t, 1, 0), QStringLiteral("20,00"));
    // Computed from the grouped start: 1.500 and the step of the year.
    t.Check3D1.setValue(0);
    t.Sprung.setText(QStringLiteral("10"));
    t.StartWert.setText(QStringLiteral("1.500"));
    xvktest::pressKey(start, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(zelle(t, 1, 0), QStringLiteral("1500,00"));
    EXPECT_EQ(zelle(t, 2, 0), QStringLiteral("1510,00"));
    t.hideForm();
}

TEST_F(TabSchauFall, ChildrenTableHeadAndTitles) {
    TabSchau& t = oeffnen(2025);
    t.Wahl[1].setValue(true);
    EXPECT_TRUE(t.WahlKlasse.visible());
    EXPECT_EQ(t.Gitter1.cols(), 7);
    EXPECT_EQ(zelle(t, 0, 1), QStringLiteral("0,5"));
    EXPECT_EQ(zelle(t, 0, 6), QStringLiteral("3,0"));
    EXPECT_EQ(zelle(t, 0, 0), QStringLiteral("bei"));
    EXPECT_EQ(t.ZeigSoli[0].caption(), QStringLiteral("BemSt."));
    EXPECT_EQ(t.Tabtitel.text(), QStringLiteral("Solizuschlag und KirchenSt bei Kindern in Klasse: 3"));
    t.KlasseN[0].setValue(true);
    EXPECT_EQ(zelle(t, 0, 0), QStringLiteral("Stkl. 1"));
    EXPECT_EQ(t.Tabtitel.text(), QStringLiteral("Solizuschlag und KirchenSt bei Kindern in Klasse: 1"));
    t.ZeigSoli[1].setValue(true);
    EXPECT_EQ(t.TabTitel2.text(), QStringLiteral("Solidaritätszuschlag für allgemeine Tabelle"));
    t.Wahl[0].setValue(true);
    EXPECT_EQ(t.Gitter1.cols(), 6);
    EXPECT_EQ(t.ZeigSoli[0].caption(), QStringLiteral("Steuer"));
    EXPECT_EQ(zelle(t, 0, 0), QStringLiteral("bei"));
}

// The special table sets the private insurance for the table and takes the
// case's values back when it is switched off; closing puts back every value
// the window changed, the year allowances too, also when the net-pay window
// unloads it.
TEST_F(TabSchauFall, SharedValuesComeBack) {
    for (bool durchLohn : {false, true}) {
        SCOPED_TRACE(testing::Message() << "durchLohn " << durchLohn);
        auto& st = rules::steuerwerte();
        auto& bw = rules::beitragswerte();
        auto& jp = rules::jahresparameter();
        auto& sp = rules::steuerpauschalen();
        TabSchau* t = nullptr;
        steuerung->fallUebergeben({.kvSatz = 14.6f, .jahr = 2025, .monat = 1, .kvZusatz = 2.5f});
        st.PrivatKV = 0;
        st.PrivatKVPVBeitrag = 321;
        bw.PVErstattung = platform::CCur(12);
        st.PVKinderlos = 1;
        st.LStKlasse = 3;
        st.FaktorKlasse4 = 0.9;
        st.EntlastungsbetragKl2 = 11;
        jp.SonderausgabenPausch = 22;
        sp.WKPauschbetrag = 33;
        t = &platform::form<TabSchau>();
        EXPECT_EQ(st.FaktorKlasse4, 1.0);
        EXPECT_EQ(sp.WKPauschbetrag, 1230);
        t->StartWert.setText(QStringLiteral("4000"));
        t->Befehl1.click();
        const QString allgemein = zelle(*t, 51, 1);
        t->BesTab.setValue(1);
        EXPECT_EQ(st.PrivatKV, 1);
        EXPECT_EQ(st.PrivatKVPVBeitrag, 0);
        EXPECT_EQ(bw.PVErstattung, platform::CCur(0));
        EXPECT_EQ(t->TabTitel2.text(), QStringLiteral("bes.Tab."));
        EXPECT_NE(zelle(*t, 51, 1), allgemein);
        t->BesTab.setValue(0);
        EXPECT_EQ(st.PrivatKV, 0);
        EXPECT_EQ(st.PrivatKVPVBeitrag, 321);
        EXPECT_EQ(bw.PVErstattung, platform::CCur(12));
        EXPECT_EQ(zelle(*t, 51, 1), allgemein);
        t->BesTab.setValue(1);
        if (durchLohn) {
            int abbrechen = 0;
            lohn->Form_Unload(abbrechen);
            platform::windows().flushUnloaded();
        } else {
            schliessen(*t);
        }
        EXPECT_FALSE(platform::windows().isLoaded<TabSchau>()) << durchLohn;
        EXPECT_EQ(st.PrivatKV, 0) << durchLohn;
        EXPECT_EQ(st.PrivatKVPVBeitrag, 321) << durchLohn;
        EXPECT_EQ(bw.PVErstattung, platform::CCur(12)) << durchLohn;
        EXPECT_EQ(st.PVKinderlos, 1) << durchLohn;
        EXPECT_EQ(st.LStKlasse, 3) << durchLohn;
        EXPECT_EQ(st.FaktorKlasse4, 0.9) << durchLohn;
        EXPECT_EQ(st.EntlastungsbetragKl2, 11) << durchLohn;
        EXPECT_EQ(jp.SonderausgabenPausch, 22) << durchLohn;
        EXPECT_EQ(sp.WKPauschbetrag, 33) << durchLohn;
        lohn->setVisible(false);
    }
}

// Every figure of the monthly all-classes table is the wage tax the net-pay
// window computes for that gross and class (class IV is class I), for the
// general table and for the special table set in the window.
TEST_F(TabSchauFall, EveryFigureAsTheNetPayWindowComputesIt) {
    for (int jahr : {2025, 2005}) {
        SCOPED_TRACE(testing::Message() << "jahr " << jahr);
        for (bool besondere : {false, true}) {
            SCOPED_TRACE(testing::Message() << "besondere " << besondere);
            TabSchau& t = oeffnen(jahr);
            t.StartWert.setText(QStringLiteral("700"));
            t.Sprung.setText(QStringLiteral("97"));
            if (besondere) t.BesTab.setValue(1);
            t.Befehl1.click();
            std::vector<std::array<QString, 6>> tabelle;
            for (int r = 1; r <= 51; ++r)
                tabelle.push_back({zelle(t, r, 0), zelle(t, r, 1), zelle(t, r, 2), zelle(t, r, 3),
                                   zelle(t, r, 4), zelle(t, r, 5)});
            schliessen(t);

            if (besondere) besondereTabelle(true);
            static const int klassen[] = {1, 2, 3, 5, 6};
            for (int k = 0; k < 5; ++k) {
                steuerung->steuerklasseWaehlen(klassen[k]);
                for (const auto& zeile : tabelle) {
                    steuerung->bruttoSetzen(platform::CCur(platform::toDouble(zeile[0])),
                                            netpay_window::Bruttolauf::Weiterer);
                    EXPECT_EQ(platform::formatFixed(steuerung->betrag(LohnFeld::Steuern), 2, false),
                              zeile[std::size_t(k + 1)])
                        << jahr << (besondere ? " besondere" : " allgemeine") << " Klasse " << klassen[k]
                        << " " << zeile[0].toStdString();
                }
            }
            steuerung->steuerklasseWaehlen(4);
            steuerung->bruttoSetzen(platform::CCur(platform::toDouble(tabelle[40][0])),
                                    netpay_window::Bruttolauf::Weiterer);
            EXPECT_EQ(platform::formatFixed(steuerung->betrag(LohnFeld::Steuern), 2, false), tabelle[40][1]);
            steuerung->steuerklasseWaehlen(1);
            if (besondere) besondereTabelle(false);
        }
    }
}

// Every cell of the monthly tables of 2024 to 2026, general and special,
// classes I to VI and the children tables of classes 1 to 4, gross 0 to
// 8000 in steps of 50: wage tax (with children: the church-tax base),
// surcharge and church tax at 8 % and 9 % are what the net-pay window
// computes for that case. Mini jobs, which the window computes by their own
// rules, are left out. One case per year, kind and table, so the shards of
// the program share them.
struct Monatstabelle {
    int jahr;
    bool besondere;
    int klasse; // window class (children table) or 0 for all classes
};

void PrintTo(const Monatstabelle& m, std::ostream* os) {
    *os << m.jahr << (m.besondere ? "_besondere" : "_allgemeine") << "_Tabelle" << m.klasse;
}

std::vector<Monatstabelle> alleMonatstabellen() {
    std::vector<Monatstabelle> r;
    for (int jahr : {2024, 2025, 2026})
        for (bool besondere : {false, true})
            for (int klasse = 0; klasse <= 4; ++klasse)
                r.push_back({jahr, besondere, klasse});
    return r;
}

class TabSchauZellen : public TabSchauFall, public ::testing::WithParamInterface<Monatstabelle> {};

TEST_P(TabSchauZellen, EveryCellOfTheMonthlyTablesAsTheEngine) {
    constexpr int bisBrutto = 8000, schritt = 50, zeilenJeSeite = 51;
    const Monatstabelle& m = GetParam();
    const int spalten = m.klasse == 0 ? 5 : 6;             // value columns
    std::array<std::vector<std::vector<QString>>, 4> wahl; // by Tabellenwahl: rows of cells
    auto& e = engine::lohneingaben();
    auto& sp = rules::steuerpauschalen();
    int verglichen = 0;
    TabSchau& t = oeffnen(m.jahr);
    if (m.besondere) t.BesTab.setValue(1);
    t.Wahl[m.klasse == 0 ? 0 : 1].setValue(true);
    if (m.klasse > 0) t.KlasseN[m.klasse - 1].setValue(true);
    for (int w = 0; w < 4; ++w) {
        t.ZeigSoli[w].setValue(true);
        for (int start = 0; start <= bisBrutto; start += schritt * zeilenJeSeite) {
            t.StartWert.setText(QString::number(start));
            t.Sprung.setText(QString::number(schritt));
            t.Befehl1.click();
            for (int r = 1; r <= zeilenJeSeite && start + (r - 1) * schritt <= bisBrutto; ++r) {
                std::vector<QString> zeile;
                for (int c = 0; c <= spalten; ++c)
                    zeile.push_back(zelle(t, r, c));
                wahl[std::size_t(w)].push_back(std::move(zeile));
            }
        }
    }
    schliessen(t);

    if (m.besondere) besondereTabelle(true);
    e.KappungSatz = 0;
    sp.MindestKirchensteuer = 0;
    auto cent = [](double wert) { return std::llround(wert * 100); };
    static const int klassen[] = {1, 2, 3, 5, 6};
    for (int j = 1; j <= spalten; ++j) {
        steuerung->steuerklasseWaehlen(m.klasse == 0 ? klassen[j - 1] : m.klasse);
        steuerung->kinderfreibetraegeWaehlen(m.klasse == 0 ? 0 : j * 0.5);
        for (std::size_t r = 0; r < wahl[0].size(); ++r) {
            const QString& brutto = wahl[0][r][0];
            const double g = platform::toDouble(brutto);
            if (g <= double(rules::jahresparameter().Geringfuegigkeitsgrenze)) continue;
            std::array<double, 4> motor{};
            e.Kirchensteuersatz = 8;
            steuerung->bruttoSetzen(platform::CCur(g), netpay_window::Bruttolauf::ErsterNeuRechnen);
            motor[0] = m.klasse == 0 ? steuerung->betrag(LohnFeld::Steuern)
                                     : engine::lohnergebnisse().Massstabsteuer;
            motor[1] = steuerung->betrag(LohnFeld::SoliBei);
            motor[2] = steuerung->betrag(LohnFeld::KirchSteuer);
            e.Kirchensteuersatz = 9;
            steuerung->rechnen();
            motor[3] = steuerung->betrag(LohnFeld::KirchSteuer);
            for (std::size_t w = 0; w < 4; ++w) {
                const QString& z = wahl[w][r][std::size_t(j)];
                EXPECT_EQ(cent(platform::toDouble(z)), cent(motor[w]))
                    << " Spalte " << j << " Wahl " << w << " Brutto " << brutto.toStdString() << ": "
                    << z.toStdString() << " / " << motor[w];
                ++verglichen;
            }
        }
    }
    // Rows above the mini-job limit, in every column and choice.
    EXPECT_GT(verglichen, 4 * spalten * 140);
}

INSTANTIATE_TEST_SUITE_P(JahrArtTabelle, TabSchauZellen, ::testing::ValuesIn(alleMonatstabellen()),
                         [](const auto& info) {
                             std::ostringstream os;
                             PrintTo(info.param, &os);
                             return os.str();
                         });

// The printout: window caption and the two titles, then the header and the
// 51 rows in fields of ten characters (60 a line, 70 for the children
// table), cells with two decimals; the footer only when switched on.
TEST_F(TabSchauFall, PrintedLines) {
    auto& s = netpay_window::lohnstartwerte();
    for (bool kinder : {false, true}) {
        SCOPED_TRACE(testing::Message() << "kinder " << kinder);
        xvktest::PdfPrinter pdf;
        s.Fusszeilenschalter = kinder ? QStringLiteral("1") : QStringLiteral("0");
        s.Fusszeilentext = QStringLiteral("Kanzlei Muster");
        TabSchau& t = oeffnen(2003);
        t.Zeitraum[1].setValue(true);
        if (kinder) t.Wahl[1].setValue(true);
        dialoge->answer(platform::vbOK);
        t.Befehl2.click();
        const int breite = kinder ? 70 : 60;
        for (int i = 0; i <= 51; ++i)
            EXPECT_EQ(t.Tabellendruckzeilen[std::size_t(i)].size(), breite) << i;
        EXPECT_TRUE(t.Tabellendruckzeilen[1].startsWith(QStringLiteral("     35,99")))
            << t.Tabellendruckzeilen[1].toStdString();
        const QStringList seiten = pdf.pages();
        ASSERT_EQ(seiten.size(), 1);
        auto normal = [](const QString& z) { return z.simplified(); };
        QStringList gedruckt;
        for (const QString& z : seiten[0].split(QLatin1Char('\n')))
            if (!z.trimmed().isEmpty()) gedruckt << normal(z);
        ASSERT_GE(gedruckt.size(), 55);
        EXPECT_EQ(gedruckt[0], QStringLiteral("Jahres-Lohnsteuertabelle 2003"));
        EXPECT_EQ(gedruckt[1], normal(t.Tabtitel.text()));
        EXPECT_EQ(gedruckt[2], QStringLiteral("allgemeine Tabelle"));
        for (int i = 0; i <= 51; ++i)
            EXPECT_EQ(gedruckt[3 + i], normal(t.Tabellendruckzeilen[std::size_t(i)])) << i;
        // whole units of the yearly table printed with two decimals
        EXPECT_TRUE(gedruckt[53].endsWith(QStringLiteral(",00")));
        if (kinder) {
            ASSERT_EQ(gedruckt.size(), 57);
            EXPECT_EQ(gedruckt[55], QStringLiteral("Kanzlei Muster"));
            EXPECT_EQ(gedruckt[56],
                      QStringLiteral("gedruckt am ") + lohn->Bezeichnung23.caption().simplified());
        } else {
            EXPECT_EQ(gedruckt.size(), 55);
        }
        ASSERT_EQ(dialoge->messages().size(), kinder ? 2u : 1u);
        EXPECT_EQ(dialoge->messages().back().title, QStringLiteral("Drucken?"));
        schliessen(t);
    }
}

TEST_F(TabSchauFall, PrintCancelledOrFailing) {
    TabSchau& t = oeffnen(2025);
    {
        xvktest::PdfPrinter pdf;
        dialoge->answer(platform::vbCancel);
        t.Befehl2.click();
        EXPECT_TRUE(pdf.text().isEmpty());
    }
    xvktest::PdfPrinter pdf;
    platform::printer().setPdfOutput(QStringLiteral("/proc/kein/ordner/tabelle.pdf"));
    dialoge->answer(platform::vbOK).answer(platform::vbOK);
    t.Befehl2.click();
    const auto m = dialoge->messages();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m.back().title, QStringLiteral("Druckerproblem"));
    EXPECT_FALSE(platform::printer().jobOpen());
    EXPECT_FALSE(platform::hourglass());
}

// The copy: caption, titles, an empty line, then the selected cells; a
// selection from the first table row and column takes the header row and
// the gross column; the top-left corner selects the whole table.
TEST_F(TabSchauFall, CopyOfTheSelection) {
    TabSchau& t = oeffnen(2025);
    t.Gitter1.setSelection(1, 1, 3, 2);
    t.CopyGrid.click();
    QStringList zeilen = platform::clipboardText().split(QStringLiteral("\r\n"));
    ASSERT_EQ(zeilen.size(), 4 + 4 + 1);
    EXPECT_EQ(zeilen[0], QStringLiteral("Monats-Lohnsteuertabelle 2025"));
    EXPECT_EQ(zeilen[3], QString());
    EXPECT_EQ(zeilen[4], QStringLiteral("bei\tStkl. 1+4\tStkl. 2"));
    EXPECT_EQ(zeilen[7],
              zelle(t, 3, 0) + QLatin1Char('\t') + zelle(t, 3, 1) + QLatin1Char('\t') + zelle(t, 3, 2));
    EXPECT_EQ(zeilen[8], QString());

    // A block inside the table takes only its cells.
    t.Gitter1.setSelection(5, 3, 6, 4);
    t.CopyGrid.click();
    zeilen = platform::clipboardText().split(QStringLiteral("\r\n"));
    EXPECT_EQ(zeilen[4], zelle(t, 5, 3) + QLatin1Char('\t') + zelle(t, 5, 4));

    t.showForm();
    auto* tabelle = static_cast<QTableWidget*>(t.Gitter1.widget());
    xvktest::mouseClick(tabelle->viewport(), tabelle->visualItemRect(tabelle->item(0, 0)).center());
    t.CopyGrid.click();
    zeilen = platform::clipboardText().split(QStringLiteral("\r\n"));
    ASSERT_EQ(zeilen.size(), 4 + 52 + 1);
    EXPECT_EQ(zeilen[4].split(QLatin1Char('\t')).size(), 6);
    EXPECT_EQ(zeilen[55].split(QLatin1Char('\t')).value(0), QStringLiteral("153,00"));
    t.hideForm();
}

// The hints go to the net-pay window's status line.
TEST_F(TabSchauFall, HintsInTheNetPayWindowsStatusLine) {
    TabSchau& t = oeffnen(2025);
    ASSERT_TRUE(platform::showHint(t.Befehl4));
    EXPECT_EQ(lohn->lblStatus.caption(),
              QStringLiteral("In der Tabelle um 50 Zeilen weiter (letzte Zeile wird erste)."));
    ASSERT_TRUE(platform::showHint(t.Tipp2010));
    EXPECT_EQ(lohn->lblStatus.caption(),
              QStringLiteral("Wichtiger Hinweis zur Berechnung der Tabelle für das Steuerjahr 2025!"));
    EXPECT_EQ(t.BesTab.toolTipText(), QStringLiteral("Ankreuzen für besondere Lohnsteuertabelle!"));
    dialoge->answer(platform::vbOK);
    t.Tipp2010.click();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].title, QStringLiteral("Wichtiger Hinweis zur Lohnsteuertabelle"));
    EXPECT_EQ(dialoge->messages()[0].icon, platform::vbInformation);
}

// Shown at normal size and enlarged with the net-pay window: every page and
// both kinds of table laid out without clipped or covered captions.
TEST_F(TabSchauFall, LaidOutAtBothSizes) {
    platform::installFontSubstitutes();
    const QString bilder = qEnvironmentVariable("XVK_BILDER");
    for (bool gross : {false, true}) {
        SCOPED_TRACE(testing::Message() << "gross " << gross);
        if (gross) {
            lohn->showForm();
            lohn->mnuFenstergross_Click();
            ASSERT_TRUE(lohn->mnuFenstergross.isChecked());
        }
        TabSchau& t = oeffnen(1995);
        t.showForm();
        if (gross) {
            EXPECT_NEAR(t.scaleHeight(), 6765 * 1.5, 60);
            EXPECT_GT(t.Gitter1.colWidth(1), 1000);
        }
        for (int art : {0, 1}) {
            t.Wahl[art].setValue(true);
            for (int seite = 0; seite < 3; ++seite) {
                t.SSTab1.setTab(seite);
                const QStringList fehler = testsupport::layoutFehler(t);
                EXPECT_TRUE(fehler.isEmpty()) << gross << "/" << art << "/" << seite << ": "
                                              << fehler.join(QStringLiteral("; ")).toStdString();
                if (!bilder.isEmpty())
                    t.grabToPng(QDir(bilder).filePath(
                        QStringLiteral("tabschau-%1-%2-%3.png").arg(gross).arg(art).arg(seite)));
            }
        }
        schliessen(t);
        if (gross) {
            lohn->mnuFenstergross_Click();
            lohn->hideForm();
        }
    }
}

} // namespace
} // namespace lohntest
