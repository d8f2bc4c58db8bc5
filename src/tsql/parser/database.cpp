// CREATE DATABASE, DROP DATABASE and ALTER DATABASE ... SET | COLLATE.
#include "tsql/parser/parser_core.h"

namespace tsql::parser {
namespace {

// Options of ALTER DATABASE ... SET; others are refused as syntax errors.
bool isDatabaseOption(const QString &upper)
{
    static const char *const names[] = {
        "ANSI_NULL_DEFAULT", "ANSI_NULLS", "ANSI_PADDING", "ANSI_WARNINGS", "ARITHABORT",
        "AUTO_CLOSE", "AUTO_CREATE_STATISTICS", "AUTO_SHRINK", "AUTO_UPDATE_STATISTICS",
        "AUTO_UPDATE_STATISTICS_ASYNC", "CONCAT_NULL_YIELDS_NULL", "CURSOR_CLOSE_ON_COMMIT",
        "CURSOR_DEFAULT", "NUMERIC_ROUNDABORT", "QUOTED_IDENTIFIER", "RECURSIVE_TRIGGERS",
        "RECOVERY", "PAGE_VERIFY", "TORN_PAGE_DETECTION", "DB_CHAINING", "TRUSTWORTHY",
        "ALLOW_SNAPSHOT_ISOLATION", "READ_COMMITTED_SNAPSHOT", "PARAMETERIZATION",
        "DATE_CORRELATION_OPTIMIZATION", "COMPATIBILITY_LEVEL", "TARGET_RECOVERY_TIME",
        "DELAYED_DURABILITY", "SINGLE_USER", "MULTI_USER", "RESTRICTED_USER", "READ_ONLY",
        "READ_WRITE", "ONLINE", "OFFLINE", "EMERGENCY", "ENABLE_BROKER", "DISABLE_BROKER",
        "NEW_BROKER", "ERROR_BROKER_CONVERSATIONS", "CHANGE_TRACKING", "CONTAINMENT",
    };
    for (const char *name : names) {
        if (upper == QLatin1String(name))
            return true;
    }
    return false;
}

// Options that stand alone (SET SINGLE_USER) rather than taking a value.
bool isBareDatabaseOption(const QString &upper)
{
    static const char *const names[] = {
        "SINGLE_USER", "MULTI_USER", "RESTRICTED_USER", "READ_ONLY", "READ_WRITE", "ONLINE", "OFFLINE",
        "EMERGENCY", "ENABLE_BROKER", "DISABLE_BROKER", "NEW_BROKER", "ERROR_BROKER_CONVERSATIONS",
    };
    for (const char *name : names) {
        if (upper == QLatin1String(name))
            return true;
    }
    return false;
}

} // namespace

StatementPtr Parser::parseCreateDatabase()
{
    auto statement = make<CreateDatabaseStatement>(next());
    statement->name = parseIdentifier();
    if (atWord("ON") || atWord("LOG")) {
        // File specifications are kept as text: ON [PRIMARY] (...), ... [LOG ON (...), ...]
        const int begin = peek().begin;
        while (true) {
            if (atWord("LOG") && atWord("ON", 1))
                next();
            if (!acceptWord("ON"))
                break;
            acceptWord("PRIMARY");
            do {
                expectSymbol("(");
                int depth = 1;
                while (depth > 0) {
                    if (atEnd())
                        fail();
                    const Token &token = next();
                    if (token.isSymbol("("))
                        ++depth;
                    else if (token.isSymbol(")"))
                        --depth;
                }
            } while (acceptSymbol(","));
        }
        statement->fileSpecs = sourceText(begin, previous().end);
    }
    if (acceptWord("COLLATE"))
        statement->collation = parseCollationName();
    return statement;
}

StatementPtr Parser::parseDropDatabase()
{
    auto statement = make<DropDatabaseStatement>(next());
    statement->ifExists = acceptWords("IF", "EXISTS");
    do
        statement->names << parseIdentifier();
    while (acceptSymbol(","));
    return statement;
}

StatementPtr Parser::parseAlterDatabase()
{
    auto statement = make<AlterDatabaseStatement>(next());
    if (acceptWord("CURRENT")) {
        statement->current = true;
        statement->name = QStringLiteral("CURRENT");
    } else {
        statement->name = parseIdentifier();
    }
    if (acceptWord("COLLATE")) {
        statement->collation = parseCollationName();
        return statement;
    }
    expectWord("SET");
    do {
        const Token &name = peek();
        if (name.type != TokenType::Identifier || !isDatabaseOption(name.upper))
            fail();
        next();
        OptionSetting option;
        option.name = name.upper;
        if (!isBareDatabaseOption(name.upper)) {
            acceptSymbol("=");
            option.value = parseOptionValue(false);
            if (option.name == QLatin1String("TARGET_RECOVERY_TIME") && (atWord("SECONDS") || atWord("MINUTES")))
                option.value += QLatin1Char(' ') + next().upper;
        }
        statement->options.push_back(std::move(option));
    } while (acceptSymbol(","));
    if (acceptWord("WITH")) {
        if (acceptWord("NO_WAIT")) {
            statement->termination = QStringLiteral("NO_WAIT");
        } else {
            expectWord("ROLLBACK");
            if (acceptWord("IMMEDIATE")) {
                statement->termination = QStringLiteral("ROLLBACK IMMEDIATE");
            } else {
                expectWord("AFTER");
                const Token &seconds = next();
                if (seconds.type != TokenType::Integer)
                    failAt(seconds);
                statement->termination = QLatin1String("ROLLBACK AFTER ") + seconds.value;
                if (acceptWord("SECONDS"))
                    statement->termination += QLatin1String(" SECONDS");
            }
        }
    }
    return statement;
}

} // namespace tsql::parser
