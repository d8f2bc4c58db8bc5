// Turkish console lines of the extractor.
#include "console.h"

#include <algorithm>
#include <cstdio>

namespace unrar {

void Console::line(const std::string &text)
{
    std::fputs(text.c_str(), stdout);
    std::fputc('\n', stdout);
}

void Console::entry(const std::string &action, const std::string &name, const std::string &result)
{
    // Pads the action to a column of 16 characters (UTF-8 lead bytes counted).
    const auto width = std::count_if(action.begin(), action.end(), [](char c) { return (c & 0xC0) != 0x80; });
    line("  " + action + std::string(std::max<long>(1, 16 - width), ' ') + name + "  " + result);
}

void Console::entryError(const std::string &name, const std::string &reason)
{
    ++m_errors;
    line("  " + name + ": " + reason);
}

void Console::fatal(const std::string &reason)
{
    ++m_errors;
    line("HATA: " + reason);
}

int Console::finish()
{
    if (m_errors == 0) {
        line("Tamam");
    } else {
        line("HATA: " + std::to_string(m_errors) + " hata bulundu, işlem başarısız.");
    }
    std::fflush(stdout);
    return m_errors == 0 ? 0 : 1;
}

} // namespace unrar
