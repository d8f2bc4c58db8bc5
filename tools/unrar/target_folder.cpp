// Folder creation below the extraction folder.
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

} // namespace unrar
