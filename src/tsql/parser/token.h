// Tokens of T-SQL text as the lexer hands them to the parser.
#pragma once

#include <QString>

namespace tsql::parser {

enum class TokenType {
    Identifier,       // plain name or keyword; #temp and ##temp too
    QuotedIdentifier, // [name] or "name"
    Variable,         // @name
    GlobalVariable,   // @@name
    Parameter,        // :name
    Integer,
    Decimal,          // 1.5, .5, 1.
    Float,            // 1e5, 1.5E-3
    String,           // '...'
    NString,          // N'...'
    Binary,           // 0x...
    Symbol,           // operators and punctuation
    End,
};

struct Token {
    TokenType type = TokenType::End;
    QString text;   // the source text of the token
    QString value;  // identifier without quotes, string with '' undone, hex digits of 0x, name of :p
    QString upper;  // Identifier: value in upper case (keyword matching)
    int line = 1;
    int begin = 0;  // offsets into the batch text
    int end = 0;
    bool reserved = false; // a reserved keyword of T-SQL
    bool doubleQuoted = false; // QuotedIdentifier written "..." (a string when QUOTED_IDENTIFIER is off)

    bool isSymbol(const char *symbol) const { return type == TokenType::Symbol && text == QLatin1String(symbol); }
    bool isWord(const char *word) const { return type == TokenType::Identifier && upper == QLatin1String(word); }
};

} // namespace tsql::parser
