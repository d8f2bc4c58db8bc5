#pragma once
// The update window's scripts and data files, compiled in from scripts/schemaupdate.
#include <QString>

namespace navirko {

// The text of ":/schemaupdate/<name>.sql" (UTF-8). Throws std::runtime_error
// naming the script when it is missing.
QString UpdateScript(const QString &name);

// The text of ":/schemaupdate/<path>" (UTF-8), e.g. "data/tefe.txt". Throws
// std::runtime_error naming the file when it is missing.
QString UpdateDataFile(const QString &path);

} // namespace navirko
