#pragma once
// Employer levies fixed by law for a calculation year.
#include <cstdint>

namespace rules {

// The insolvency levy rate (U3, § 360 SGB III and the yearly ordinances) of a
// calculation year in per cent, before an employer's exemption; 0 up to 2008.
float InsolvenzgeldumlageDesJahres(std::int16_t jahr);

} // namespace rules
