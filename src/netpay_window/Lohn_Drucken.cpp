// The net-pay window's print command: the print target, the preview and the
// printed report. Both draw the same page through Berichtsseite, the preview
// on a picture of the page, the printout on the program's printer.
#include "engine/Lohnwerte.h"
#include "netpay_window/Druckzielwahl.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnbericht.h"
#include "netpay_window/Lohndatei.h"
#include "netpay_window/Lohnstart.h"
#include "netpay_window/vorform.h"
#include "platform/Cursor.h"
#include "platform/Dialoge.h"
#include "platform/Errors.h"
#include "platform/EventLoop.h"
#include "platform/Printer.h"
#include "rules/Drucken.h"

#include <QPixmap>

namespace netpay_window {

namespace {

void ereignisse() {
    platform::doEvents();
}

// Prints rows `von` to `bis` of the buffer one below the other from the left margin.
void zeilenDrucken(platform::PrinterCanvas& seite, int von, int bis, const Berichtsschritt& schritt,
                   bool fettAus) {
    const auto& z = lohndateiwerte().Druckzeilen;
    const auto& st = lohnstartwerte();
    for (int i = von; i <= bis; ++i) {
        schritt([&] {
            if (fettAus) seite.setFontBold(false);
            seite.setCurrentX(st.Randlinks);
            seite.print(z[i]);
        });
        ereignisse();
    }
}

// Font and place of what is printed next, in millimetres.
void schriftUndOrt(platform::PrinterCanvas& seite, const QString& schrift, double groesse, bool fett,
                   double x, double y) {
    seite.setFontName(schrift);
    seite.setFontSize(groesse);
    seite.setFontBold(fett);
    seite.setCurrentX(x);
    seite.setCurrentY(y);
}

} // namespace

void Berichtsseite(platform::PrinterCanvas& seite, Lohn& f, Berichtsziel ziel,
                   const Berichtsschritt& schritt) {
    const auto& st = lohnstartwerte();
    const auto& dw = lohndateiwerte();
    const bool drucker = ziel == Berichtsziel::Drucker;
    schritt([] { Berichtszeilenleeren(); });
    ereignisse();
    schritt([&] { seite.setScaleMode(platform::ScaleMode::Millimeters); });

    // A first empty line opens the printer's job and page.
    if (drucker)
        schritt([&] {
            schriftUndOrt(seite, QStringLiteral("Arial"), 4, true, st.Randlinks, st.Randoben);
            seite.print();
        });

    schritt([&] {
        schriftUndOrt(seite, QStringLiteral("Arial"), 12, true, st.Randlinks, st.Randoben);
        seite.print(dw.Kopfzeile1);
        seite.setCurrentX(st.Randlinks);
        seite.print(dw.Kopfzeile2);
    });

    // The footer first, in small type: on paper 15 mm higher than on screen.
    schritt([&] {
        seite.setFontSize(6);
        seite.setFontBold(false);
        seite.setCurrentX(st.Randlinks);
        seite.setCurrentY(drucker ? 260 : 275);
    });
    Fusszeilenbilden(f, schritt);
    zeilenDrucken(seite, 53, 58, schritt, true);

    // The body in a fixed-width font, so the columns of the rows line up.
    schritt([&] {
        schriftUndOrt(seite, QStringLiteral("Courier New"), st.Druckschriftgroesse, false, st.Randlinks, 10);
    });
    ereignisse();
    Berichtszeilenbilden(f, ziel, schritt);
    schritt([&] { seite.setCurrentY(std::int16_t(st.Randoben + 10)); });
    ereignisse();
    zeilenDrucken(seite, 0, 53, schritt, false);
}

void Lohn::voransicht() {
    auto& e = engine::lohneingaben();
    const std::int16_t geaendert = e.ProfilGeaendert;
    auto& fenster = platform::form<vorform>();
    QImage blatt = fenster.leeresBlatt();
    {
        platform::PrinterCanvas seite;
        seite.setImageOutput(&blatt);
        const platform::BusyCursor sanduhr;
        // A failing step says so and the preview goes on with the next one.
        const Berichtsschritt schritt = [](const std::function<void()>& s) {
            try {
                s();
            } catch (const platform::RuntimeError&) {
                platform::MsgBox(
                    QStringLiteral("Bei der Erstellung der Ansicht ist ein Fehler aufgetreten.\n"
                                   "Sind die Schriften Arial und Courier New korrekt installiert?\n"
                                   "Möglicherweise ist die Anzeige nicht korrekt!"),
                    platform::vbOKOnly);
            }
        };
        Berichtsseite(seite, *this, Berichtsziel::Vorschau, schritt);
        seite.endDoc();
    }
    fenster.printervor.setPicture(QPixmap::fromImage(blatt));
    ereignisse();
    e.ProfilGeaendert = geaendert;
    fenster.showModal();
}

void Lohn::LohnDrucken() {
    const platform::Printout ausdruck(this, QStringLiteral("Nettolohn"));
    if (!ausdruck.confirmed()) return;
    platform::PrinterCanvas& drucker = platform::printer();
    try {
        {
            const platform::BusyCursor sanduhr;
            Berichtsseite(drucker, *this, Berichtsziel::Drucker, [](const std::function<void()>& s) { s(); });
        }
        drucker.endDoc();
        ereignisse();
    } catch (const platform::RuntimeError& fehler) {
        rules::DruckfehlerMelden(fehler.number(), fehler.description(),
                                 QStringLiteral("Druck wird möglicherweise abgebrochen oder ist defekt!"));
        drucker.killDoc();
    }
}

void Lohn::Drucken() {
    auto& dw = lohndateiwerte();
    Massstabsteuerhinweis();
    platform::form<Druckzielwahl>().showModal();
    if (dw.Druckziel == 9) {
        voransicht();
        if (dw.DruckenAusVorschau == 1) {
            LohnDrucken();
            dw.DruckenAusVorschau = 0;
        }
        platform::windows().unload<Druckzielwahl>();
        platform::windows().unload<vorform>();
    } else if (dw.Druckziel == 1) {
        LohnDrucken();
        platform::windows().unload<Druckzielwahl>();
    } else {
        platform::windows().unload<Druckzielwahl>();
    }
}

} // namespace netpay_window
