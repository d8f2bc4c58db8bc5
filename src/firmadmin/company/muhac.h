// Chart of accounts and accounting parameters of a company database.
#pragma once

#include <functional>

namespace dataaccess {
class Connection;
}

namespace navirko {

struct ChartSettings;
class Prompter;

enum class MuhacMode { Create, Rebuild };

// Builds the chart of accounts on the company connection from settings:
// PARAMETRE, the NEWFIS numbering (a set YENINO is kept), the standard chart,
// for a new company the income and expense statement lines, then the
// sub-account levels. advance moves the caller's progress bar three times.
// Rebuild mode first empties HSPLAN; it is refused with a message, and
// false returned, while FIS holds vouchers. Throws DataAccessError on any
// access error (what was done stays done) and std::runtime_error for a
// digit count above MaxLevelDigits.
bool muhac(dataaccess::Connection &company, const ChartSettings &settings, MuhacMode mode, Prompter &prompter,
           const std::function<void()> &advance);

} // namespace navirko
