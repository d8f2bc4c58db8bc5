// Folder and link creation below the extraction folder.
#include "target_folder.h"

#include "path_text.h"

#include <system_error>

namespace unrar {
namespace fs = std::filesystem;

namespace {

fs::path fromUtf8(const std::string &text)
{
    return fs::path(std::u8string(text.begin(), text.end()));
}

const char kOutside[] = "bağlantı hedef klasörün dışına gösteriyor, reddedildi";

} // namespace

fs::path TargetFolder::placeOf(const PathParts &parts) const
{
    fs::path p = m_root;
    for (const auto &part : parts)
        p /= fromUtf8(part);
    return p;
}

bool TargetFolder::makeFolders(const PathParts &parts, std::size_t count, std::string &error) const
{
    fs::path p = m_root;
    for (std::size_t i = 0; i < count; ++i) {
        p /= fromUtf8(parts[i]);
        std::error_code ec;
        const auto status = fs::symlink_status(p, ec);
        if (fs::is_symlink(status)) {
            error = "bağlantı üzerinden yazma reddedildi";
            return false;
        }
        if (fs::is_directory(status))
            continue;
        if (fs::exists(status) || !fs::create_directory(p, ec)) {
            error = "klasör oluşturulamadı: " + pathText(p) + (ec ? " (" + ec.message() + ")" : "");
            return false;
        }
    }
    return true;
}

bool TargetFolder::prepareLinkPlace(const PathParts &parts, std::string &error) const
{
    if (!makeFolders(parts, parts.size() - 1, error))
        return false;
    std::error_code ec;
    const fs::path place = placeOf(parts);
    if (fs::is_directory(fs::symlink_status(place, ec))) {
        error = "aynı adlı bir klasör var";
        return false;
    }
    fs::remove(place, ec);
    if (ec) {
        error = "eski dosya silinemedi (" + ec.message() + ")";
        return false;
    }
    return true;
}

bool TargetFolder::makeSymlink(const PathParts &parts, const std::string &text, std::string &error) const
{
    if (!linkStaysInside(parts, text)) {
        error = kOutside;
        return false;
    }
    if (!prepareLinkPlace(parts, error))
        return false;
    std::error_code ec;
    fs::create_symlink(fromUtf8(text), placeOf(parts), ec);
    if (ec)
        error = "bağlantı oluşturulamadı (" + ec.message() + ")";
    return !ec;
}

bool TargetFolder::makeHardLink(const PathParts &parts, const std::string &sourceName, std::string &error) const
{
    // The source must be a file already extracted, reached without any link.
    const auto source = safeEntryParts(sourceName);
    std::string sourceError;
    std::error_code ec;
    if (!source || !makeFolders(*source, source->size() - 1, sourceError) ||
        !fs::is_regular_file(fs::symlink_status(placeOf(*source), ec))) {
        error = kOutside;
        return false;
    }
    if (!prepareLinkPlace(parts, error))
        return false;
    fs::create_hard_link(placeOf(*source), placeOf(parts), ec);
    if (ec)
        error = "bağlantı oluşturulamadı (" + ec.message() + ")";
    return !ec;
}

} // namespace unrar
