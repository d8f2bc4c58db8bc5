// Entry names checked against the extraction folder: nothing an archive holds
// may name a place outside it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace unrar {

using PathParts = std::vector<std::string>;

// Splits an entry name at '/' and '\\', dropping empty and "." parts. Returns
// nullopt for absolute names, drive prefixes ("C:"), ".." parts, and names
// that leave nothing to create.
std::optional<PathParts> safeEntryParts(std::string_view name);


} // namespace unrar
