// Identifiers, multipart object names, data types and file group names.
#include "tsql/parser/parser_core.h"

namespace tsql::parser {

bool Parser::atIdentifier(int ahead) const
{
    const Token &token = peek(ahead);
    // name: is a label, never a name of the statement before it
    if (token.type == TokenType::Identifier)
        return !token.reserved && !peek(ahead + 1).isSymbol(":");
    return token.type == TokenType::QuotedIdentifier && (!token.doubleQuoted || options.quotedIdentifier);
}

QString Parser::parseIdentifier()
{
    if (!atIdentifier())
        fail();
    return next().value;
}

QStringList Parser::parseMultipartName()
{
    QStringList parts;
    parts << parseIdentifier();
    while (atSymbol(".")) {
        next();
        while (atSymbol(".")) { // db..t
            parts << QString();
            next();
        }
        parts << parseIdentifier();
    }
    return parts;
}

ObjectName Parser::toObjectName(const QStringList &parts) const
{
    if (parts.size() > 4)
        failAt(previous());
    ObjectName name;
    QString *fields[] = {&name.server, &name.database, &name.schema, &name.name};
    const int offset = 4 - static_cast<int>(parts.size());
    for (int i = 0; i < parts.size(); ++i)
        *fields[offset + i] = parts[i];
    return name;
}

ObjectName Parser::parseObjectName()
{
    return toObjectName(parseMultipartName());
}

TypeSpec Parser::parseType()
{
    TypeSpec type;
    const QStringList parts = parseMultipartName();
    if (parts.size() > 2)
        failAt(previous());
    type.name = parts.last();
    if (parts.size() == 2)
        type.schema = parts.first();
    if (type.name.compare(QLatin1String("double"), Qt::CaseInsensitive) == 0 && atWord("PRECISION")) {
        next();
        type.name += QLatin1String(" precision");
    }
    if (acceptSymbol("(")) {
        if (atWord("MAX")) {
            next();
            type.max = true;
        } else {
            do {
                const Token &number = next();
                if (number.type != TokenType::Integer)
                    failAt(number);
                bool ok = false;
                const int value = number.value.toInt(&ok);
                if (!ok)
                    failAt(number);
                type.arguments << value;
            } while (acceptSymbol(","));
        }
        expectSymbol(")");
    }
    return type;
}

QString Parser::parseCollationName()
{
    return parseIdentifier();
}

QString Parser::parseFileGroup()
{
    const Token &token = peek();
    if (token.type == TokenType::Identifier || token.type == TokenType::QuotedIdentifier) {
        next(); // PRIMARY is a reserved word but names the default file group
        return token.value;
    }
    if (isStringToken(token)) {
        next();
        return token.value;
    }
    fail();
}

} // namespace tsql::parser
