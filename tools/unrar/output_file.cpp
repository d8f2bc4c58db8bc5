// Temporary-name writing and the final rename of one extracted file.
#include "output_file.h"

#include "path_text.h"

#include <chrono>
#include <system_error>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace unrar {
namespace {

std::FILE *openForWriting(const std::filesystem::path &path)
{
#ifdef _WIN32
    return _wfopen(path.c_str(), L"wb");
#else
    return std::fopen(path.c_str(), "wb");
#endif
}

#ifndef _WIN32
unsigned processUmask()
{
    static const unsigned mask = [] {
        const mode_t m = ::umask(0);
        ::umask(m);
        return static_cast<unsigned>(m);
    }();
    return mask;
}
#endif

} // namespace

OutputFile::OutputFile(const std::filesystem::path &finalPath, std::string &error)
    : m_finalPath(finalPath)
{
    std::filesystem::path tempName(".");
    tempName += finalPath.filename().native();
    tempName += ".unrar-part";
    m_tempPath = finalPath.parent_path() / tempName;
    m_file = openForWriting(m_tempPath);
    if (!m_file)
        error = "dosya oluşturulamadı: " + pathText(m_tempPath);
}

OutputFile::~OutputFile()
{
    if (m_file)
        std::fclose(m_file);
    if (!m_committed) {
        std::error_code ignored;  // the temporary may not exist; nothing else to do
        std::filesystem::remove(m_tempPath, ignored);
    }
}

bool OutputFile::write(const void *data, std::size_t size)
{
    return size == 0 || std::fwrite(data, 1, size, m_file) == size;
}

bool OutputFile::commit(unsigned permissions, std::time_t mtime, std::string &error)
{
    const bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    if (!closed) {
        error = "dosyaya yazılamadı: " + pathText(m_finalPath);
        return false;
    }
    std::error_code ec;
#ifndef _WIN32
    std::filesystem::permissions(m_tempPath,
                                 std::filesystem::perms(permissions & 0777 & ~processUmask()), ec);
#else
    (void)permissions;
#endif
    if (!ec) {
        const auto sys = std::chrono::system_clock::from_time_t(mtime);
        std::filesystem::last_write_time(m_tempPath, std::chrono::file_clock::from_sys(sys), ec);
    }
    if (!ec)
        std::filesystem::rename(m_tempPath, m_finalPath, ec);
    if (ec) {
        error = pathText(m_finalPath) + ": " + ec.message();
        return false;
    }
    m_committed = true;
    return true;
}

} // namespace unrar
