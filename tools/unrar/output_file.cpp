// Temporary-name writing and the final rename of one extracted file.
#include "output_file.h"

#include "path_text.h"

#include <chrono>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace unrar {
namespace {

// A new file of our own: a leftover or a link at the place is removed (not
// followed) first, and the file is created exclusively, never through a link.
std::FILE *openForWriting(const std::filesystem::path &path)
{
    std::error_code ignored;  // nothing there is the usual case
    std::filesystem::remove(path, ignored);
#ifdef _WIN32
    return _wfopen(path.c_str(), L"wbx");
#else
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    std::FILE *file = ::fdopen(fd, "wb");
    if (!file)
        ::close(fd);
    return file;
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
    // Mode and time are set through the open file, so no link is followed.
    bool done = std::fflush(m_file) == 0;
#ifndef _WIN32
    const int fd = ::fileno(m_file);
    const struct timespec times[2] = {{mtime, 0}, {mtime, 0}};
    done = done && ::fchmod(fd, static_cast<mode_t>(permissions & 0777 & ~processUmask())) == 0 &&
           ::futimens(fd, times) == 0;
#else
    (void)permissions;
#endif
    done = std::fclose(m_file) == 0 && done;
    m_file = nullptr;
    if (!done) {
        error = "dosyaya yazılamadı: " + pathText(m_finalPath);
        return false;
    }
    std::error_code ec;
#ifdef _WIN32
    const auto sys = std::chrono::system_clock::from_time_t(mtime);
    std::filesystem::last_write_time(m_tempPath, std::chrono::file_clock::from_sys(sys), ec);
#endif
    if (!ec)
        std::filesystem::rename(m_tempPath, m_finalPath, ec);  // replaces a link, never writes through it
    if (ec) {
        error = pathText(m_finalPath) + ": " + ec.message();
        return false;
    }
    m_committed = true;
    return true;
}

} // namespace unrar
