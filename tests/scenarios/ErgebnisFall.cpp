/*
 * Drives the windows to a results window and reads or keeps what it shows. anzeigen loads the
 * windows, types the case and hands over to nochmal, which only clicks, so a test calling nochmal
 * directly must have done both steps before. The two save helpers do nothing while XVK_BILDER is
 * unset or empty.
 */
#include "ErgebnisFall.h"

#include "platform/Windows.h"

#include <QDir>
#include <QFile>

namespace szenariotest {

void ErgebnisFall::SetUp() {
    SzenarioFall::SetUp();
    scenarios::ErgebnisAnbinden();
}

scenarios::ErgebnisForm* ErgebnisFall::anzeigen(const Fall& f) {
    laden();
    eingeben(f);
    return nochmal();
}

scenarios::ErgebnisForm* ErgebnisFall::nochmal() {
    c->Command1[2].click();
    if (!platform::windows().isLoaded<scenarios::ErgebnisForm>()) return nullptr;
    return &platform::form<scenarios::ErgebnisForm>();
}

QStringList ErgebnisFall::tabelle(const scenarios::ErgebnisForm& e) {
    QStringList t;
    for (auto* spalte : {&e.Label1, &e.Label2, &e.Label3, &e.Label4, &e.Label5})
        spalte->forEach([&](int, const platform::Label& l) { t << l.caption(); });
    for (auto* l : {&e.BeiVWLAG, &e.BeiVWLAN, &e.BeiVerzicht, &e.BeiAGZusch, &e.AllesVVL, &e.NettVerzi,
                    &e.LabelVerz, &e.SichtText, &e.NettoKopfLbl, &e.Label7, &e.Label10})
        t << l->caption();
    // The button's caption and tag change with the view, so two lists match only when the toggle
    // is back as well.
    t << e.Command1[3].caption() << e.Command1[3].tag();
    return t;
}

void ErgebnisFall::bildSpeichern(QWidget& w, const QString& name) {
    const QString ordner = qEnvironmentVariable("XVK_BILDER");
    if (ordner.isEmpty()) return;
    QDir().mkpath(ordner);
    w.grab().save(ordner + QStringLiteral("/") + name + QStringLiteral(".png"));
}

void ErgebnisFall::pdfSpeichern(const QString& pdf, const QString& name) {
    const QString ordner = qEnvironmentVariable("XVK_BILDER");
    if (ordner.isEmpty()) return;
    QDir().mkpath(ordner);
    const QString ziel = ordner + QStringLiteral("/") + name + QStringLiteral(".pdf");
    // QFile::copy does not overwrite, so an earlier run's PDF would otherwise stay in place.
    QFile::remove(ziel);
    QFile::copy(pdf, ziel);
}

} // namespace szenariotest
