#pragma once
// The five explanation windows of the compensation window's "?" buttons:
// unemployment benefit, sick pay, parental benefit (before and after the
// conversion, from the benefit-loss record), capital formation and the BAV
// pension. Each is shown modally, centred over `ueber`, and changes nothing.
namespace platform {
class Form;
}

namespace compensation {

void ALGZeigfensterZeigen(platform::Form& ueber);
void KrankenFensterZeigen(platform::Form& ueber);
void ElternFstZeigen(platform::Form& ueber);
void KapitalfensterZeigen(platform::Form& ueber);
void RentenFensterZeigen(platform::Form& ueber);

} // namespace compensation
