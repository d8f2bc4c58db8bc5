#pragma once
// The creation marker of a company database: GUNCEL row 200 holds 0 while
// the database is being created and 1 once its creation has finished.
#include "dataaccess/connection.h"

namespace navirko {

inline constexpr int CreationMarkerId = 200;

// Writes the marker: complete false right after GUNCEL is made, true at the
// end of the creation. Errors propagate.
void MarkCompanyCreation(dataaccess::Connection &company, bool complete);

enum class CompanyCreationState {
    NoGuncel,   // not even GUNCEL: a creation stopped in its first table scripts, or no company database
    Unfinished, // the marker still holds 0
    Finished,   // GUNCEL without a 0 marker (also a database made before the marker existed)
};

// Errors propagate.
CompanyCreationState CreationStateOf(dataaccess::Connection &company);

} // namespace navirko
