// The tool's console: one line per entry, then a closing line that is "Tamam"
// only when every entry passed. Nothing else the tool prints contains that word.
#pragma once

#include <string>

namespace unrar {

class Console {
public:
    void line(const std::string &text);
    void entry(const std::string &action, const std::string &name, const std::string &result);
    void entryError(const std::string &name, const std::string &reason);
    void fatal(const std::string &reason);
    int errors() const { return m_errors; }
    // Prints the closing line; returns the exit code (0 success, 1 failure).
    int finish();

private:
    int m_errors = 0;
};

} // namespace unrar
