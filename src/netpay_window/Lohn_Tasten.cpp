// The keys the net-pay window catches before the focused control sees them,
// and the files dropped onto its main picture area.
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohndatei.h"
#include "netpay_window/Lohnstart.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace netpay_window {

namespace {

constexpr int Umsch = 1, Strg = 2, Alt = 4;

bool mit(int shift, int bits) {
    return (shift & bits) == bits;
}

// Accepts local files dropped on Bild1 while the drop is switched on.
class Dateiablage : public QObject {
public:
    explicit Dateiablage(Lohn& lohn) : QObject(&lohn), lohn_(lohn) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override {
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            auto* d = static_cast<QDropEvent*>(e);
            if (lohn_.DateiablageAn != 0 && !dateien(d).isEmpty()) {
                d->acceptProposedAction();
                return true;
            }
        } else if (e->type() == QEvent::Drop) {
            auto* d = static_cast<QDropEvent*>(e);
            const QStringList liste = dateien(d);
            if (lohn_.DateiablageAn != 0 && !liste.isEmpty()) {
                d->acceptProposedAction();
                lohn_.DateienAblegen(liste);
                return true;
            }
        }
        return QObject::eventFilter(objekt, e);
    }

private:
    static QStringList dateien(const QDropEvent* d) {
        QStringList liste;
        if (!d->mimeData()) return liste;
        for (const QUrl& url : d->mimeData()->urls())
            if (url.isLocalFile()) liste << url.toLocalFile();
        return liste;
    }
    Lohn& lohn_;
};

} // namespace

void Lohn::tastenVerbinden() {
    setKeyPreview(true);
    onKeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    Bild1.onMouseDown = [this](int button, int shift, float, float) { Bild1_MouseDown(button, shift); };
    HG.onClick = [this] { HG_Click(); };
    DigZeit.onClick = [this] { HG_Click(); };
    Bild1.widget()->installEventFilter(new Dateiablage(*this));
    // The window takes dropped files whenever it is shown.
    std::int16_t an = -1;
    DateiablageSchalten(an);
}

// Each test requires its modifiers and does not look at the others; the
// focused control still receives the key.
void Lohn::Form_KeyDown(int keyCode, int shift) {
    if (keyCode == platform::KeyF1 + 1 && mit(shift, Strg | Alt | Umsch)) mnuLAZweg.setVisible(true);
    // Ctrl+Q (the FAQ window) and Ctrl+3 (the scaled-contribution
    // calculation) start windows this program does not have.
    if (keyCode == Qt::Key_H && mit(shift, Strg)) mnuuhr_Click();
    const int umwid[] = {Qt::Key_U, Qt::Key_K, Qt::Key_F, Qt::Key_D};
    for (int i = 0; i < 4; ++i)
        if (keyCode == umwid[i] && mit(shift, Strg | Umsch)) mnuUmwid_Click(i);
}

void Lohn::DateiablageSchalten(std::int16_t& an) {
    if (an == DateiablageAn) return;
    DateiablageAn = an;
    Bild1.widget()->setAcceptDrops(an != 0);
}

// Unsaved changes are asked about first; then each file loads in turn, the
// last one stays.
void Lohn::DateienAblegen(const QStringList& dateien) {
    // "Abbrechen" or a save that failed keeps the unsaved case, as "Öffnen" does.
    ProfilSpeichernFragen();
    if (lohndateiwerte().SpeichernAbgebrochen == 1) return;
    for (const QString& datei : dateien) {
        // The whole path: a shortened one would name another file.
        lohnstartwerte().Startdatei = datei;
        ProfilLaden();
    }
}

} // namespace netpay_window
