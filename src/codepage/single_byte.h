// A single-byte Windows code page as a table of 256 characters, and the two
// look-ups every user of such a table needs.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace codepage {

using SingleByteTable = std::array<char16_t, 256>;

// A byte the code page leaves unassigned holds the C1 control of the same
// value, so that every byte survives a round trip.
constexpr bool isUnassigned(const SingleByteTable &table, unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 && table[byte] == byte;
}

// The byte that holds c (an unassigned byte for its C1 control), or nothing
// when the code page lacks c.
constexpr std::optional<unsigned char> byteOf(const SingleByteTable &table, char16_t c)
{
    if (c < 0x80)
        return static_cast<unsigned char>(c);
    for (int byte = 0x80; byte < 0x100; ++byte) {
        if (table[byte] == c)
            return static_cast<unsigned char>(byte);
    }
    return std::nullopt;
}

// UTF-16 text in the code page: a character it lacks, a surrogate pair or a
// lone surrogate becomes '?'.
inline std::string encode(const SingleByteTable &table, std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool surrogate = c >= 0xD800 && c < 0xE000;
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            ++i;
        const auto byte = surrogate ? std::nullopt : byteOf(table, c);
        bytes.push_back(static_cast<char>(byte.value_or('?')));
    }
    return bytes;
}

} // namespace codepage
