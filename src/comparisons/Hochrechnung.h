#pragma once
// Two commands of the net-pay window that drive it through many runs: the
// route comparison for the contribution that costs a given net waiver, and
// the statistics of one pay situation over the years 1992 to 2007. Both
// show their result in the second comparison window.
namespace comparisons {

void Hochrech_nackig();
void Historiensicht();

} // namespace comparisons
