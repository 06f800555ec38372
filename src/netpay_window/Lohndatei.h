#pragma once
// What the net-pay window's data files, its file commands and its new-file
// reset keep program-wide besides the engine's and the rules' values: the
// current file, the carried values of the income profile that only the file
// and the reset touch, and the report texts that travel with the file.
#include "platform/Currency.h"
#include "platform/RecordFile.h"

#include <QString>
#include <array>
#include <cstdint>

namespace storage {
struct Einkommensprofil;
}

namespace netpay_window {

struct Lohndateiwerte {
    QString Dateipfad;                     // full path of the current income profile
    std::int16_t SpeichernAbgebrochen = 0; // 1 = the last save prompt was cancelled
    std::int16_t Druckziel = 0;            // 9 preview, 1 printer
    std::int16_t EinmalUebersichtAn = 0;   // -1 while the one-off overview is shown
    std::array<float, 5> Zwischenwerte{};  // amounts kept between recalculations
    std::array<QString, 60> Druckzeilen{}; // rows of the report: body 0 ... 53, footer 53 ... 58
    std::array<QString, 60> Schiebezeilen{};
    std::int16_t DruckenAusVorschau = 0; // 1: "&Drucken" was pressed in the preview
    std::int16_t Lohnvorgabe1 = 0;       // start setting "Tooltips"

    // report texts and comparison heading that travel with the file
    QString Kopfzeile1;
    QString Kopfzeile2;
    std::int16_t Druckvariante = 1;
    QString Zeile43Zusatz;
    QString VergleichName;
    std::int16_t VergleichKopfMerken = 0;
    QString VergleichKopftext;

    // carried values: kept for the net-pay product, meaningless here
    float ProfilReserve6 = 1;
    std::int16_t ProfilReserve8 = 0;
    std::int16_t ProfilReserve12 = 0;
    std::int16_t ProfilReserve18 = 0;
    QString ProfilReserve24;
    std::int16_t ProfilReserve27 = 2;
    std::int16_t ProfilReserveB12 = 0;
    QString ProfilReserveB21;
    std::array<platform::Currency, 4> ProfilBetraegeA{};
    std::array<platform::Currency, 4> ProfilBetraegeB{};
    std::array<platform::RecordField, 31> ProfilZusatzwerte{};
};

Lohndateiwerte& lohndateiwerte();

// The window's program-wide values as an income profile (what a save
// writes), and back (what an open takes over before the window is filled).
// The second leaves alone what no reader takes over: the gross (field 1), the
// two ceilings, the month text and the chamber levy of record 2.
storage::Einkommensprofil profilAusWerten();
void profilInWerte(const storage::Einkommensprofil& p);

// Position (1-based) of ".ein" within the first 125 positions of `name`, any
// case; 0 when absent.
int EinEndungSuchen(const QString& name);

// The long form of a path whose parts may be short 8.3 names; the path
// itself when a part cannot be listed.
QString GetLongName(const QString& pfad);

} // namespace netpay_window
