#pragma once
// The update window's scripts, compiled in from scripts/schemaupdate.
#include <QString>

namespace navirko {

// The text of ":/schemaupdate/<name>.sql" (UTF-8). Throws std::runtime_error
// naming the script when it is missing.
QString UpdateScript(const QString &name);

} // namespace navirko
