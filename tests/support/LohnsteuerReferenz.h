#pragma once
// The outside reference figures of the official wage-tax program flow
// (2015-2026, "lohnsteuer-pap.csv"): one row a month's case.
#include <vector>

namespace xvktest {

struct LohnsteuerReferenz {
    int zeile = 0; // line in the file; the header is line 1
    int jahr = 0, monat = 0, klasse = 0;
    double brutto = 0;
    double kinderfreibetraege = 0;
    bool kinderlos = false;
    double kvZusatz = 0; // per cent
    bool kirche = false;
    double lohnsteuer = 0, soli = 0, kistBemessung = 0, kirchensteuer9 = 0;
};

// The rows, columns taken by their header names. Empty when the file is
// missing or lacks a column; a row with fewer fields than the header is left out.
std::vector<LohnsteuerReferenz> lohnsteuerReferenz();

} // namespace xvktest
