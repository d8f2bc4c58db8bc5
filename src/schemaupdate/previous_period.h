#pragma once
// The previous-period view DEPOHRK_V of the 7.0 step.
namespace navirko {

class UpdateEngine;

// Unless FIRKIM.ONCEKI_DONEM is set: points DEPOHRK_V at the DEPOHRK of the
// previous year's database (the company's database name with the year
// before its own) when that database exists and records it in
// ONCEKI_DONEM, else at the company's own DEPOHRK. Does nothing without a
// database name; an error is reported as "Hata:" and the step goes on.
void PreviousPeriodView(UpdateEngine &engine);

} // namespace navirko
