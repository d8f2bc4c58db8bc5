// Tags every character of a T-SQL text as code, string, quoted name or comment,
// so that scanners working on the text can skip what the server would not read as code.
#pragma once

#include <QString>

#include <vector>

namespace dataaccess {

enum class SqlCharClass : unsigned char {
    Code,
    String,            // '...' and N'...', '' inside
    QuotedIdentifier,  // "..." with "" inside
    BracketIdentifier, // [...] with ]] inside
    LineComment,       // -- up to the end of the line
    BlockComment,      // /* ... */, nested as the server nests them
};

// One class per UTF-16 unit of text; quote and comment delimiters carry the
// class of what they open or close. An unclosed string or comment runs to the end.
std::vector<SqlCharClass> classifySql(const QString &text);

} // namespace dataaccess
