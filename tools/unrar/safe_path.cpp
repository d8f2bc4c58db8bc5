// Lexical checks of entry names; the file system is not asked.
#include "safe_path.h"

namespace unrar {
namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

bool isAbsolute(std::string_view name)
{
    const bool drive = name.size() >= 2 && name[1] == ':' &&
                       ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    return drive || (!name.empty() && isSeparator(name[0]));
}

std::vector<std::string_view> split(std::string_view name)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || isSeparator(name[i])) {
            const auto part = name.substr(start, i - start);
            if (!part.empty() && part != ".")
                parts.push_back(part);
            start = i + 1;
        }
    }
    return parts;
}

} // namespace

std::optional<PathParts> safeEntryParts(std::string_view name)
{
    if (isAbsolute(name))
        return std::nullopt;
    PathParts parts;
    for (const auto part : split(name)) {
        if (part == "..")
            return std::nullopt;
#ifdef _WIN32
        if (part.find(':') != std::string_view::npos)  // alternate data streams
            return std::nullopt;
#endif
        parts.emplace_back(part);
    }
    if (parts.empty())
        return std::nullopt;
    return parts;
}

} // namespace unrar
