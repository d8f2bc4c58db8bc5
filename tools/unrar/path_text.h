// Paths as UTF-8 text for console lines, on every system.
#pragma once

#include <filesystem>
#include <string>

namespace unrar {

inline std::string pathText(const std::filesystem::path &path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace unrar
