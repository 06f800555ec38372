// The result table on the clipboard: 30 tab-separated lines in the view and
// the column form the window shows.
#include "scenarios/ErgebnisForm.h"

#include "platform/Clipboard.h"
#include "scenarios/Szenarioergebnisse.h"

namespace scenarios {

using namespace platform;

void ErgebnisForm::TabKopBAV() {
    const QString T = QStringLiteral("\t");
    const QString CRLF = QStringLiteral("\r\n");
    const int wahl = ergebniswerte().ErgebnisGrafikWahl;
    const bool mitGrafik = wahl == 1 || wahl == 2;
    QStringList z;
    z << KundenName.caption();
    QString zeile = StKlasse.caption() + T + GKVsatz.caption();
    if (StFrLbl.visible()) zeile += T + StFrLbl.caption();
    z << zeile + T + MonatStaff.caption();
    zeile = Kirchsatz.caption() + T + Bundland.caption();
    if (StFreibetrVV.visible()) zeile += T + StFreibetrVV.caption();
    if (GeldWLbl.visible()) zeile += T + GeldWLbl.caption();
    z << zeile;
    z << (AltLbl[0].visible() ? AltLbl[0].caption() + QStringLiteral("  ") + AltLbl[1].caption() +
                                    QStringLiteral(",  ") + AltLbl[2].caption()
                              : QStringLiteral(" ")) +
             CRLF;
    z << SichtText.caption() + CRLF;
    if (mitGrafik)
        z << T + KopfLbl.caption() + T + NettoKopfLbl.caption() + QStringLiteral(" ") + Label7.caption() +
                 CRLF;
    else
        z << T + KopfLbl.caption() + T + Label6a.caption() + QStringLiteral(" ") + Label23.caption() + T +
                 Label8.caption() + QStringLiteral(" ") + Label22.caption() + T + NettoKopfLbl.caption() +
                 QStringLiteral(" ") + Label7.caption() + QStringLiteral(" + ") + Label10.caption() + CRLF;
    for (int i = 0; i < 20; ++i)
        z << (mitGrafik ? Label1[i].caption() + T + Label2[i].caption() + T + Label5[i].caption()
                        : Label1[i].caption() + T + Label2[i].caption() + T + Label3[i].caption() + T +
                              Label4[i].caption() + T + Label5[i].caption());
    z << LabelVerz.caption() + T.repeated(mitGrafik ? 2 : 4) + NettVerzi.caption() + CRLF;
    z << Label15.caption() + QStringLiteral(" ") + Label16.caption() + QStringLiteral(":") + T +
             Label2[20].caption();
    z << Label18.caption() + T + Label3[20].caption();
    z << Label19.caption() + T + Label4[20].caption();
    // Built whole before the clipboard is touched.
    const QString text = z.join(CRLF) + CRLF;
    clearClipboard();
    setClipboardText(text);
}

} // namespace scenarios
