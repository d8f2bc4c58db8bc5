// A file being extracted: written under a temporary name beside its final
// place and renamed over it only once its data proved right, so a failed entry
// never leaves a damaged or half-written file behind.
#pragma once

#include <cstddef>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

namespace unrar {

class OutputFile {
public:
    // Opens the temporary file; `error` tells why it could not be created.
    OutputFile(const std::filesystem::path &finalPath, std::string &error);
    ~OutputFile();  // removes the temporary file unless committed
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    bool isOpen() const { return m_file != nullptr; }
    bool write(const void *data, std::size_t size);
    // Closes, applies permissions (POSIX) and time, and renames over the final path.
    bool commit(unsigned permissions, std::time_t mtime, std::string &error);

private:
    std::filesystem::path m_finalPath;
    std::filesystem::path m_tempPath;
    std::FILE *m_file = nullptr;
    bool m_committed = false;
};

} // namespace unrar
