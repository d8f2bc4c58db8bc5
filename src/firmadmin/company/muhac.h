// Chart of accounts and accounting parameters of a company database.
#pragma once

#include <functional>

namespace dataaccess {
class Connection;
}

namespace navirko {

class CompanyRecord;

enum class MuhacMode { Create, Rebuild };

// Builds the chart of accounts on the company connection from the record's
// accounting settings; advance moves the creation's progress bar (three
// steps). The chart itself is not built yet: only the three steps are taken.
void muhac(dataaccess::Connection &company, const CompanyRecord &record, MuhacMode mode,
           const std::function<void()> &advance);

} // namespace navirko
