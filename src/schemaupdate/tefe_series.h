#pragma once
// The monthly wholesale price index (TEFE) of the inflation tables.
namespace navirko {

class UpdateEngine;

// Inserts every value of the shipped series into FYTENDA (TIP 1) whose
// year and month are missing there; errors propagate.
void InsertTefeSeries(UpdateEngine &engine);

} // namespace navirko
