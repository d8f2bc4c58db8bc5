#pragma once
// SQL scripts and data files compiled in as Qt resources (scripts/<folder>/...).
#include <QString>

namespace navirko {

// The text (UTF-8) of the resource file path (":/<folder>/<name>"). The
// library that holds the resource must have initialised it. Throws
// std::runtime_error naming the file when it is missing.
QString ResourceText(const QString &path);

// The text of ":/<folder>/<name>.sql", as ResourceText.
QString ResourceScript(const QString &folder, const QString &name);

} // namespace navirko
