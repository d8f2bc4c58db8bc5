// The SQL scripts of the company database, compiled in as resources.
#pragma once

#include <QString>

namespace navirko {

// Text of the script name (":/company/<name>.sql"). Throws
// std::runtime_error when there is no such script.
QString CompanyScript(const QString &name);

} // namespace navirko
