// Header walk over RAR 4.x and RAR 5 archives: block sizes, file flags and the
// stored CRC-32 of each file header; data areas are skipped, never read.
#include "rar_headers.h"

#include <array>
#include <cstring>
#include <fstream>

namespace unrar {
namespace {

constexpr std::array<char, 7> kRar4Signature{'R', 'a', 'r', '!', '\x1a', '\x07', '\x00'};
constexpr std::array<char, 8> kRar5Signature{'R', 'a', 'r', '!', '\x1a', '\x07', '\x01', '\x00'};

std::uint32_t le(const unsigned char *p, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

bool readAt(std::ifstream &in, std::uint64_t offset, void *buffer, std::size_t size)
{
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(static_cast<char *>(buffer), static_cast<std::streamsize>(size));
    return static_cast<std::size_t>(in.gcount()) == size;
}

// RAR 4.x: 7-byte block heads (CRC16, type, flags, size), plus a 32-bit data
// size when flag 0x8000 is set; file headers (0x74) always carry it.
void walkRar4(std::ifstream &in, RarHeaders &out)
{
    constexpr std::uint16_t kLongBlock = 0x8000;
    std::uint64_t pos = kRar4Signature.size();
    for (;;) {
        unsigned char head[32];
        if (!readAt(in, pos, head, 7))
            return;
        const unsigned type = head[2];
        const std::uint32_t flags = le(head + 3, 2);
        const std::uint32_t headSize = le(head + 5, 2);
        if (headSize < 7)
            return;
        std::uint64_t dataSize = 0;
        if (type == 0x73) {
            out.headersEncrypted = flags & 0x0080;
            out.multiVolume = flags & 0x0001;
            if (out.headersEncrypted)
                return;
        } else if (type == 0x74) {
            if (headSize < 32 || !readAt(in, pos, head, 32))
                return;
            RarFileHeader file;
            std::uint64_t packHigh = 0, unpHigh = 0;
            if (flags & 0x0100) {
                unsigned char high[8];
                if (!readAt(in, pos + 32, high, 8))
                    return;
                packHigh = le(high, 4);
                unpHigh = le(high + 4, 4);
            }
            dataSize = (packHigh << 32) | le(head + 7, 4);
            file.unpackedSize = (unpHigh << 32) | le(head + 11, 4);
            file.isDirectory = (flags & 0x00E0) == 0x00E0;
            file.encrypted = flags & 0x0004;
            file.split = flags & 0x0003;
            file.stored = head[25] == 0x30;
            if (!file.isDirectory)
                file.crc32 = le(head + 16, 4);
            out.files.push_back(file);
        } else if (type == 0x7B) {
            return;
        } else if (flags & kLongBlock) {
            unsigned char add[4];
            if (!readAt(in, pos + 7, add, 4))
                return;
            dataSize = le(add, 4);
        }
        pos += headSize + dataSize;
    }
}

// RAR 5 variable-length integer: 7 bits per byte, low group first.
class Cursor {
public:
    Cursor(const unsigned char *data, std::size_t size) : m_data(data), m_size(size) {}
    bool vint(std::uint64_t &v)
    {
        v = 0;
        for (int shift = 0; shift < 70 && m_pos < m_size; shift += 7) {
            const unsigned char b = m_data[m_pos++];
            v |= std::uint64_t(b & 0x7F) << shift;
            if (!(b & 0x80))
                return true;
        }
        return false;
    }
    bool u32(std::uint32_t &v)
    {
        if (m_pos + 4 > m_size)
            return false;
        v = le(m_data + m_pos, 4);
        m_pos += 4;
        return true;
    }
    bool skip(std::uint64_t n)
    {
        if (n > m_size - m_pos)
            return false;
        m_pos += n;
        return true;
    }
    std::size_t pos() const { return m_pos; }

private:
    const unsigned char *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

bool hasEncryptionRecord(const unsigned char *extra, std::size_t size)
{
    Cursor c(extra, size);
    while (c.pos() < size) {
        std::uint64_t recordSize = 0, recordType = 0;
        if (!c.vint(recordSize))
            return false;
        const std::size_t start = c.pos();
        if (!c.vint(recordType))
            return false;
        if (recordType == 0x01)
            return true;
        if (!c.skip(recordSize - (c.pos() - start)))
            return false;
    }
    return false;
}

// RAR 5: CRC32, header size (vint), then type, flags, optional extra and data
// sizes; file headers (type 2) describe entries, service headers (3) do not.
void walkRar5(std::ifstream &in, RarHeaders &out)
{
    constexpr std::uint64_t kMaxHeader = 2 * 1024 * 1024;
    std::uint64_t pos = kRar5Signature.size();
    std::vector<unsigned char> header;
    for (;;) {
        unsigned char lead[4 + 3];
        if (!readAt(in, pos, lead, 4))
            return;
        std::size_t got = 4;
        while (got < sizeof lead && readAt(in, pos + got, lead + got, 1) && (lead[got++] & 0x80)) {
        }
        Cursor sizeCursor(lead + 4, got - 4);
        std::uint64_t headerSize = 0;
        if (!sizeCursor.vint(headerSize) || headerSize == 0 || headerSize > kMaxHeader)
            return;
        const std::uint64_t headerStart = pos + 4 + sizeCursor.pos();
        header.resize(headerSize);
        if (!readAt(in, headerStart, header.data(), header.size()))
            return;
        Cursor c(header.data(), header.size());
        std::uint64_t type = 0, flags = 0, extraSize = 0, dataSize = 0;
        if (!c.vint(type) || !c.vint(flags))
            return;
        if ((flags & 0x0001) && !c.vint(extraSize))
            return;
        if ((flags & 0x0002) && !c.vint(dataSize))
            return;
        if (type == 1) {
            std::uint64_t archiveFlags = 0;
            if (!c.vint(archiveFlags))
                return;
            out.multiVolume = archiveFlags & 0x0001;
        } else if (type == 4) {
            out.headersEncrypted = true;
            return;
        } else if (type == 5) {
            return;
        } else if (type == 2) {
            RarFileHeader file;
            std::uint64_t fileFlags = 0, attributes = 0, compression = 0, hostOs = 0, nameLength = 0;
            std::uint32_t value = 0;
            if (!c.vint(fileFlags) || !c.vint(file.unpackedSize) || !c.vint(attributes))
                return;
            if ((fileFlags & 0x0002) && !c.u32(value))
                return;
            if (fileFlags & 0x0004) {
                if (!c.u32(value))
                    return;
                file.crc32 = value;
            }
            if (!c.vint(compression) || !c.vint(hostOs) || !c.vint(nameLength) || !c.skip(nameLength))
                return;
            file.isDirectory = fileFlags & 0x0001;
            file.split = flags & 0x0018;
            file.stored = ((compression >> 7) & 0x07) == 0;
            if (extraSize > 0 && extraSize <= headerSize)
                file.encrypted = hasEncryptionRecord(header.data() + headerSize - extraSize, extraSize);
            out.files.push_back(file);
        }
        pos = headerStart + headerSize + dataSize;
    }
}

} // namespace

std::optional<RarHeaders> readRarHeaders(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::array<char, 8> signature{};
    if (!in || !readAt(in, 0, signature.data(), signature.size()))
        return std::nullopt;
    RarHeaders headers;
    if (std::memcmp(signature.data(), kRar5Signature.data(), kRar5Signature.size()) == 0)
        walkRar5(in, headers);
    else if (std::memcmp(signature.data(), kRar4Signature.data(), kRar4Signature.size()) == 0)
        walkRar4(in, headers);
    else
        return std::nullopt;
    return headers;
}

} // namespace unrar
