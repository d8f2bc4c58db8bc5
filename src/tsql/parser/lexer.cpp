// Table-driven T-SQL lexer: character classes pick the scanner for each token.
#include "tsql/parser/lexer.h"

#include "tsql/parser/keywords.h"
#include "tsql/runtime/errors.h"

#include <array>

namespace tsql::parser {
namespace {

enum class CharClass : unsigned char {
    Other,      // unexpected character
    Space,
    Newline,
    Letter,     // identifier start (also _ and #)
    Digit,
    Dot,
    Quote,      // '
    DoubleQuote,
    Bracket,    // [
    At,         // @
    Colon,
    Minus,      // - or -- comment
    Slash,      // / or /* comment
    Operator,   // other operator characters, may pair with a following one
    Punct,      // ( ) , ; always single
};

constexpr std::array<CharClass, 128> makeClasses()
{
    std::array<CharClass, 128> classes{};
    for (auto &c : classes)
        c = CharClass::Other;
    for (char c : {' ', '\t', '\r', '\f', '\v'})
        classes[static_cast<unsigned char>(c)] = CharClass::Space;
    classes['\n'] = CharClass::Newline;
    for (int c = 'a'; c <= 'z'; ++c)
        classes[c] = CharClass::Letter;
    for (int c = 'A'; c <= 'Z'; ++c)
        classes[c] = CharClass::Letter;
    classes['_'] = CharClass::Letter;
    classes['#'] = CharClass::Letter;
    for (int c = '0'; c <= '9'; ++c)
        classes[c] = CharClass::Digit;
    classes['.'] = CharClass::Dot;
    classes['\''] = CharClass::Quote;
    classes['"'] = CharClass::DoubleQuote;
    classes['['] = CharClass::Bracket;
    classes['@'] = CharClass::At;
    classes[':'] = CharClass::Colon;
    classes['-'] = CharClass::Minus;
    classes['/'] = CharClass::Slash;
    for (char c : {'=', '<', '>', '!', '+', '*', '%', '&', '|', '^', '~'})
        classes[static_cast<unsigned char>(c)] = CharClass::Operator;
    for (char c : {'(', ')', ',', ';', '{', '}'})
        classes[static_cast<unsigned char>(c)] = CharClass::Punct;
    return classes;
}

constexpr std::array<CharClass, 128> kClasses = makeClasses();

CharClass classOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128)
        return kClasses[u];
    if (c.isLetter())
        return CharClass::Letter;
    if (c.isSpace())
        return CharClass::Space;
    return CharClass::Other;
}

bool isNameChar(QChar c)
{
    const CharClass k = classOf(c);
    return k == CharClass::Letter || k == CharClass::Digit || c == QLatin1Char('@')
        || c == QLatin1Char('$') || c.isLetterOrNumber();
}

class Lexer {
public:
    explicit Lexer(const QString &text) : m_text(text) {}

    std::vector<Token> run()
    {
        std::vector<Token> tokens;
        while (true) {
            skipBlanks();
            Token token;
            token.line = m_line;
            token.begin = m_pos;
            if (m_pos >= m_text.size()) {
                token.type = TokenType::End;
                token.end = m_pos;
                tokens.push_back(token);
                return tokens;
            }
            scan(token);
            token.end = m_pos;
            token.text = m_text.mid(token.begin, m_pos - token.begin);
            tokens.push_back(std::move(token));
        }
    }

private:
    QChar at(int pos) const { return pos < m_text.size() ? m_text.at(pos) : QChar(); }
    QChar cur() const { return at(m_pos); }

    void advance()
    {
        if (m_text.at(m_pos) == QLatin1Char('\n'))
            ++m_line;
        ++m_pos;
    }

    void skipBlanks()
    {
        while (m_pos < m_text.size()) {
            const QChar c = cur();
            const CharClass k = classOf(c);
            if (k == CharClass::Space || k == CharClass::Newline) {
                advance();
            } else if (c == QLatin1Char('-') && at(m_pos + 1) == QLatin1Char('-')) {
                while (m_pos < m_text.size() && cur() != QLatin1Char('\n'))
                    advance();
            } else if (c == QLatin1Char('/') && at(m_pos + 1) == QLatin1Char('*')) {
                skipBlockComment();
            } else {
                return;
            }
        }
    }

    void skipBlockComment()
    {
        int depth = 0;
        while (m_pos < m_text.size()) {
            if (cur() == QLatin1Char('/') && at(m_pos + 1) == QLatin1Char('*')) {
                ++depth;
                advance();
                advance();
            } else if (cur() == QLatin1Char('*') && at(m_pos + 1) == QLatin1Char('/')) {
                advance();
                advance();
                if (--depth == 0)
                    return;
            } else {
                advance();
            }
        }
        Error error = errors::missingEndComment();
        error.message().line = m_line;
        throw error;
    }

    void scan(Token &token)
    {
        const QChar c = cur();
        switch (classOf(c)) {
        case CharClass::Letter:
            if ((c == QLatin1Char('N') || c == QLatin1Char('n')) && at(m_pos + 1) == QLatin1Char('\'')) {
                advance();
                scanQuoted(token, QLatin1Char('\''), QLatin1Char('\''), TokenType::NString);
                return;
            }
            scanName(token, TokenType::Identifier);
            token.upper = token.value.toUpper();
            token.reserved = isReservedKeyword(token.upper);
            return;
        case CharClass::Digit:
            if (c == QLatin1Char('0') && (at(m_pos + 1) == QLatin1Char('x') || at(m_pos + 1) == QLatin1Char('X'))) {
                scanBinary(token);
                return;
            }
            scanNumber(token);
            return;
        case CharClass::Dot:
            if (classOf(at(m_pos + 1)) == CharClass::Digit) {
                scanNumber(token);
                return;
            }
            symbol(token, 1);
            return;
        case CharClass::Quote:
            scanQuoted(token, QLatin1Char('\''), QLatin1Char('\''), TokenType::String);
            return;
        case CharClass::DoubleQuote:
            scanQuoted(token, QLatin1Char('"'), QLatin1Char('"'), TokenType::QuotedIdentifier);
            token.doubleQuoted = true;
            return;
        case CharClass::Bracket:
            scanQuoted(token, QLatin1Char('['), QLatin1Char(']'), TokenType::QuotedIdentifier);
            return;
        case CharClass::At:
            if (at(m_pos + 1) == QLatin1Char('@')) {
                advance();
                advance();
                scanName(token, TokenType::GlobalVariable);
                token.value.prepend(QLatin1String("@@"));
            } else {
                advance();
                scanName(token, TokenType::Variable);
                token.value.prepend(QLatin1Char('@'));
            }
            return;
        case CharClass::Colon:
            if (classOf(at(m_pos + 1)) == CharClass::Letter || classOf(at(m_pos + 1)) == CharClass::Digit) {
                advance();
                scanName(token, TokenType::Parameter);
                return;
            }
            symbol(token, at(m_pos + 1) == QLatin1Char(':') ? 2 : 1);
            return;
        case CharClass::Minus:
        case CharClass::Slash:
        case CharClass::Operator:
            symbol(token, operatorLength());
            return;
        case CharClass::Punct:
            symbol(token, 1);
            return;
        case CharClass::Other:
        case CharClass::Space:
        case CharClass::Newline:
            break;
        }
        // An unknown character is a token of its own; the parser rejects it.
        symbol(token, 1);
    }

    int operatorLength() const
    {
        static const char *const pairs[] = {
            "<>", "!=", "<=", ">=", "!<", "!>", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=",
        };
        const QStringView two = QStringView(m_text).mid(m_pos, 2);
        for (const char *pair : pairs) {
            if (two == QLatin1String(pair))
                return 2;
        }
        return 1;
    }

    void symbol(Token &token, int length)
    {
        token.type = TokenType::Symbol;
        for (int i = 0; i < length; ++i)
            advance();
    }

    // Name characters from the current position; value is what was scanned.
    void scanName(Token &token, TokenType type)
    {
        token.type = type;
        const int start = m_pos;
        while (m_pos < m_text.size() && isNameChar(cur()))
            advance();
        token.value = m_text.mid(start, m_pos - start);
    }

    void scanQuoted(Token &token, QChar open, QChar close, TokenType type)
    {
        token.type = type;
        Q_ASSERT(cur() == open);
        advance();
        const int start = m_pos;
        QString value;
        while (true) {
            if (m_pos >= m_text.size()) {
                Error error = errors::unclosedQuote(m_text.mid(start));
                error.message().line = m_line;
                throw error;
            }
            const QChar c = cur();
            advance();
            if (c == close) {
                if (cur() == close) {
                    value += c;
                    advance();
                    continue;
                }
                break;
            }
            value += c;
        }
        token.value = value;
    }

    void scanBinary(Token &token)
    {
        token.type = TokenType::Binary;
        advance();
        advance();
        const int start = m_pos;
        while (m_pos < m_text.size() && isxdigit(cur().toLatin1()) && cur().unicode() < 128)
            advance();
        token.value = m_text.mid(start, m_pos - start);
    }

    void scanNumber(Token &token)
    {
        token.type = TokenType::Integer;
        while (classOf(cur()) == CharClass::Digit)
            advance();
        if (cur() == QLatin1Char('.')) {
            token.type = TokenType::Decimal;
            advance();
            while (classOf(cur()) == CharClass::Digit)
                advance();
        }
        if (cur() == QLatin1Char('e') || cur() == QLatin1Char('E')) {
            int p = m_pos + 1;
            if (at(p) == QLatin1Char('+') || at(p) == QLatin1Char('-'))
                ++p;
            token.type = TokenType::Float;
            advance();
            while (m_pos < p)
                advance();
            while (classOf(cur()) == CharClass::Digit)
                advance();
        }
        token.value = m_text.mid(token.begin, m_pos - token.begin);
    }

    const QString &m_text;
    int m_pos = 0;
    int m_line = 1;
};

} // namespace

std::vector<Token> tokenize(const QString &text)
{
    return Lexer(text).run();
}

} // namespace tsql::parser
