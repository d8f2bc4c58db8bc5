// Runs one archive through libarchive: tests every entry's data, or extracts
// the archive with its folders into a target folder, refusing unsafe entries.
#pragma once

#include "console.h"

#include <filesystem>

namespace unrar {

enum class Mode { Test, Extract };

// Reports each entry on `console`; problems are counted there. `target` is
// used only by Mode::Extract and is created when missing.
void runArchive(Mode mode, const std::filesystem::path &archive, const std::filesystem::path &target,
                Console &console);

} // namespace unrar
