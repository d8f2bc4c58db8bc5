// Reads the file headers of a RAR 4.x or RAR 5 archive directly, for the facts
// libarchive does not hand out: the stored CRC-32 of each entry and its flags.
#pragma once

#include <cstdint>
#include <optional>
#include <filesystem>
#include <vector>

namespace unrar {

struct RarFileHeader {
    std::uint64_t unpackedSize = 0;
    std::optional<std::uint32_t> crc32;  // absent when the header carries none
    bool isDirectory = false;
    bool encrypted = false;
    bool split = false;  // continues from or into another volume
    bool stored = false; // data kept as is, not compressed
};

struct RarHeaders {
    std::vector<RarFileHeader> files;  // in archive order, one per entry libarchive reports
    bool headersEncrypted = false;     // nothing after the main header is readable
    bool multiVolume = false;
};

// Walks the archive at `path`. Returns nullopt when the file does not start
// with a RAR 4.x or RAR 5 signature. A file cut short yields the headers read
// up to the cut (the data reader reports the truncation).
std::optional<RarHeaders> readRarHeaders(const std::filesystem::path &path);

} // namespace unrar
