#pragma once
// SQL scripts compiled in as Qt resources (scripts/<folder>/<name>.sql).
#include <QString>

namespace navirko {

// The text (UTF-8) of ":/<folder>/<name>.sql". The library that holds the
// resource must have initialised it. Throws std::runtime_error naming the
// script when it is missing.
QString ResourceScript(const QString &folder, const QString &name);

} // namespace navirko
