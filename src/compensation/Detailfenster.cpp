#include "compensation/Detailfenster.h"

#include "compensation/ALGZeigfenster.h"
#include "compensation/ElternFst.h"
#include "compensation/Kapitalfenster.h"
#include "compensation/KrankenFenster.h"
#include "compensation/RentenFenster.h"
#include "rules/Hilfsroutinen.h"

namespace compensation {

namespace {
// Created and filled with the record as it is now, placed over the opener,
// shown modally; closing unloads it, so the next showing starts afresh.
template <class W> void zeigenUeber(platform::Form& ueber) {
    W& w = platform::form<W>();
    rules::FormUeberFormZentrieren(w, ueber);
    w.showModal();
}
} // namespace

void ALGZeigfensterZeigen(platform::Form& ueber) {
    zeigenUeber<ALGZeigfenster>(ueber);
}

// The sick-pay window is centred on the screen instead.
void KrankenFensterZeigen(platform::Form&) {
    auto& w = platform::form<KrankenFenster>();
    rules::FormZentrieren(w);
    w.showModal();
}

void ElternFstZeigen(platform::Form& ueber) {
    zeigenUeber<ElternFst>(ueber);
}

void KapitalfensterZeigen(platform::Form& ueber) {
    zeigenUeber<Kapitalfenster>(ueber);
}

void RentenFensterZeigen(platform::Form& ueber) {
    zeigenUeber<RentenFenster>(ueber);
}

} // namespace compensation
