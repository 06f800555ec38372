/*
 * Shows the program's information window, with one text label shared by four tabs. Tabtext
 * supplies the text for a tab index, and SSTab1_Click puts it into the label after converting the
 * line breaks. formLoad collects what depends on the running program, such as icon, title and
 * calculation year, and selects the first tab. Form2Zeigen is the entry point and handles both
 * showing and unloading.
 */
#include "netpay_window/Form2.h"

#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Zoom.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

namespace netpay_window {

namespace {

// Used in the first tab and in the heading label, so both change together; the date beside it in
// Tabtext is separate text.
const QString Version = QStringLiteral("34.00");
// Marks line breaks inside the tab texts; it is turned into a newline just before display.
const QString CR = QStringLiteral("\r");

} // namespace

// The case numbers must match the order of the tab titles in the constructor. An unknown index
// returns an empty string, which leaves the label blank.
QString Form2::Tabtext(int tab) {
    switch (tab) {
    case 0:
        return CR + QStringLiteral("Version ") + Version + QStringLiteral(" vom 1.12.2025") + CR + CR;
    case 1:
        // The files of this build: the program, its settings file, read-me
        // and example, and the Qt 6 libraries it runs on.
        return QStringLiteral("BRUVANTA.EXE") + CR + CR + QStringLiteral("BRUVANTA.INI, LIESMICH.TXT, BEISPIEL.EIN") +
               CR + QStringLiteral("BRUVAINI.EXE, BRUVANTA.PDF") + CR + CR +
               QStringLiteral("Laufzeitumgebung Qt 6 und C++-Standardbibliothek:") + CR +
               QStringLiteral("libQt6Core.so.6, libQt6Gui.so.6, libQt6Widgets.so.6") + CR +
               QStringLiteral("libQt6Charts.so.6, libQt6PrintSupport.so.6, libstdc++.so.6") + CR + CR +
               QStringLiteral("Zusatzsteuerelementedateien:") + CR +
               QStringLiteral("Qt-Plattform-Module (platforms/libqxcb.so)") + CR +
               QStringLiteral("Qt-Bildformate und Übersetzungen (qtbase_de.qm)");
    case 2:
        return QStringLiteral(
            "Für Folgen aus der Programmnutzung übernimmt der Autor keinerlei Haftung! Dies betrifft die "
            "verwendete Hardware wie auch den Umgang mit vom Programm berechneten Daten. Für die Richtigkeit "
            "dieser Daten für den vom Nutzer des Programms beabsichtigten Zweck schließt der Autor jegliche "
            "Haftung aus. "
            "Sollten trotz größter Sorgfalt bei der Programmierung Abweichungen zu veröffent- lichten "
            "amtlichen Tabellen auftreten, haftet der Autor nicht für Folgen dieser Abweichungen. "
            "ACHTUNG: Alle Werte für 2026 ergeben sich aus dem Stand vom 1.12.2025, auf nachfolgende "
            "Änderungen der Gesetzgebung wird ausdrücklich hingewiesen!");
    case 3:
        return QStringLiteral("Das Ziel des Programms ist die bessere Übersicht eines Arbeitnehmers über die Abgaben "
                              "auf sein persönliches Einkommen. Abweichungen von den amtlichen Tabellen treten "
                              "nicht auf (Siehe Haftungsausschluß!). ") +
               CR + CR +
               QStringLiteral("Das Programm ersetzt *keine* Lohnbuchhaltung! Es kann und will nicht alle "
                              "Sonderfälle und Sonderregelungen des Lohnsteuerrechts berücksichtigen und ersetzt "
                              "für sich keine vollwertige Lohnbuchhaltung (z. B. kein Lohnjournal, keine vom "
                              "Monat abweichenden Lohnzahlungszeiträume!).");
    default:
        return {};
    }
}

Form2::Form2(QWidget* parent) : platform::Form(parent) {
    setCaption(QStringLiteral("Info"));
    setBorderStyle(3);
    move(0, 0, 6420, 5160);
    // 480 twips are 32 pixels at 15 twips per pixel, the size of the picture that formLoad
    // requests.
    Anzeige1.move(60, 60, 480, 480);
    Anzeige1.setBorderStyle(0);
    Bezeichnung6.move(840, 60, 5325, 315);
    Bezeichnung6.setFontName(QStringLiteral("Arial"));
    Bezeichnung6.setFontSize(12);
    Bezeichnung6.setFontBold(true);
    Bezeichnung6.setForeColor(platform::OleColor(0xFF0000)); // blue (&HBBGGRR)
    Bezeichnung6.setBackStyle(0);
    Label2.move(840, 390, 3495, 195);
    Label2.setFontName(QStringLiteral("Arial"));
    Label2.setFontSize(8.25);
    Label2.setFontBold(true);
    Label2.setForeColor(platform::ColorRed);
    Label2.setBackStyle(0);
    Label1.move(4440, 390, 1725, 195);
    Label1.setFontName(QStringLiteral("Arial"));
    Label1.setAlignment(platform::AlignRight);
    Frame3D1.move(30, 600, 6225, 3255);
    Bezeichnung4.move(60, 180, 6105, 2925);
    Bezeichnung4.setFontName(QStringLiteral("Arial"));
    Bezeichnung4.setFontSize(9.75);
    Bezeichnung4.setWordWrap(true);
    Bezeichnung4.setBackStyle(0);
    SSTab1.move(30, 3840, 6225, 375);
    SSTab1.setTabHeight(375);
    // A further tab needs a title here, a higher loop limit and a case in Tabtext.
    const char* titel[] = {"Version", "Dateien", "Haftung", "Abweichungen"};
    for (int i = 0; i < 4; ++i)
        SSTab1.setTabCaption(i, QString::fromUtf8(titel[i]));
    Befehl1.move(1560, 4320, 3195, 420);
    // One button serves both Enter and Escape; a click on the picture closes the window as well.
    Befehl1.setDefault(true);
    Befehl1.setCancel(true);
    SSTab1.onClick = [this] { SSTab1_Click(); };
    Befehl1.onClick = [this] { unload(); };
    Anzeige1.onClick = [this] { unload(); };
    // Moving the mouse over this window clears the status text of the net-pay window. The test
    // comes first because this window can also be open while that one is not loaded.
    onMouseMove = [](int, int, float, float) {
        if (platform::windows().isLoaded<Lohn>()) platform::form<Lohn>().lblStatus.setCaption(QString());
    };
}

// Placed in the source file because the unique_ptr member needs the complete scaler type when it
// is destroyed.
Form2::~Form2() = default;

void Form2::formLoad() {
    rules::LohnNichtOben();
    // Remembers whether the net-pay window is there, so its icon is requested only when it is
    // loaded.
    const bool lohnDa = platform::windows().isLoaded<Lohn>();
    // The net-pay window's icon; the style's information sign while it has none.
    QIcon icon = lohnDa ? platform::form<Lohn>().windowIcon() : QIcon();
    // Covers both cases, no net-pay window and one without an icon, since each leaves a null icon.
    if (icon.isNull()) icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
    setWindowIcon(icon);
    Anzeige1.setPicture(icon.pixmap(32, 32));
    Label1.setCaption(QStringLiteral("Version ") + Version);
    Bezeichnung6.setCaption(lohnstartwerte().Titelzusatz);
    // The stored year counts from 1900, so 126 is shown as 2026.
    Label2.setCaption(QStringLiteral("Als Berechnungsjahr ist gewählt: ") +
                      QString::number(rules::grundwerte().Rechenjahr + 1900));
    // Scaling comes before centring, which needs the final size; the member keeps the scaler alive
    // with the window.
    ActiveResize1 = mitLohnVergroessern(*this);
    rules::FormZentrieren(*this);
    SSTab1.setTab(0);
    // Called directly so that the first text appears even if selecting tab 0 raises no click.
    SSTab1_Click();
}

void Form2::SSTab1_Click() {
    // The replacement works on the returned temporary string, so the texts in Tabtext keep their
    // own separator.
    Bezeichnung4.setCaption(Tabtext(SSTab1.tab()).replace(CR, QStringLiteral("\n")));
}

// Execution waits in showModal until the window is closed. Unloading afterwards also covers
// closing by the window's own close box, and the next call loads the form again with the year and
// title valid then.
void Form2Zeigen() {
    platform::form<Form2>().showModal();
    platform::windows().unload<Form2>();
}

} // namespace netpay_window
