// Token cursor of the parser and the syntax errors it raises.
#include "tsql/parser/parser_core.h"

#include "tsql/parser/lexer.h"
#include "tsql/runtime/errors.h"

namespace tsql::parser {

Parser::Parser(const QString &text, const ParseOptions &parseOptions)
    : options(parseOptions), m_tokens(tokenize(text)), m_text(text)
{
}

const Token &Parser::peek(int ahead) const
{
    const size_t index = m_pos + static_cast<size_t>(ahead);
    return index < m_tokens.size() ? m_tokens[index] : m_tokens.back();
}

const Token &Parser::next()
{
    const Token &token = m_tokens[m_pos];
    // [] and "" name nothing (a "" string is fine when QUOTED_IDENTIFIER is off).
    if (token.type == TokenType::QuotedIdentifier && token.value.isEmpty() && !isStringToken(token)) {
        Error error = errors::emptyName(1);
        error.message().line = token.line;
        throw error;
    }
    if (token.type != TokenType::End)
        ++m_pos;
    return token;
}

const Token &Parser::previous() const
{
    return m_tokens[m_pos > 0 ? m_pos - 1 : 0];
}

bool Parser::acceptWord(const char *word)
{
    if (!atWord(word))
        return false;
    next();
    return true;
}

bool Parser::acceptWords(const char *first, const char *second)
{
    if (!atWord(first) || !atWord(second, 1))
        return false;
    next();
    next();
    return true;
}

bool Parser::acceptSymbol(const char *symbol)
{
    if (!atSymbol(symbol))
        return false;
    next();
    return true;
}

void Parser::expectWord(const char *word)
{
    if (!acceptWord(word))
        fail();
}

void Parser::expectSymbol(const char *symbol)
{
    if (!acceptSymbol(symbol))
        fail();
}

void Parser::failAt(const Token &token) const
{
    const Token *near = &token;
    if (token.type == TokenType::End) {
        // At the end of the batch SQL Server names the last token it read.
        const auto index = static_cast<size_t>(&token - m_tokens.data());
        if (index > 0 && index < m_tokens.size())
            near = &m_tokens[index - 1];
        else if (m_pos > 0)
            near = &m_tokens[m_pos - 1];
    }
    Error error = [&] {
        switch (near->type) {
        case TokenType::Identifier:
            return near->reserved ? errors::syntaxNearKeyword(near->text) : errors::syntaxNear(near->text);
        case TokenType::QuotedIdentifier:
        case TokenType::String:
        case TokenType::NString:
            return errors::syntaxNear(near->value);
        default:
            return errors::syntaxNear(near->text);
        }
    }();
    error.message().line = near->line;
    throw error;
}

QString Parser::sourceText(int begin, int end) const
{
    return m_text.mid(begin, end - begin);
}

} // namespace tsql::parser
