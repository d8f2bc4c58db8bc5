// Built-in functions SQL Server added after 2000: the version each came
// with (195 on an older emulated server), IIF (three arguments, the parser
// sees to it) and CHOOSE as CASE, CONCAT
// and CONCAT_WS over their arguments converted to text, STRING_AGG and
// STRING_SPLIT.
#include "tsql/executor/context.h"
#include "tsql/executor/translator.h"

#include "tsql/runtime/errors.h"
#include "tsql/runtime/query_errors.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

namespace {

struct Introduced {
    const char *name;
    int version;
};

constexpr Introduced kIntroduced[] = {
    {"IIF", 11}, {"CHOOSE", 11}, {"CONCAT", 11}, {"CONCAT_WS", 14}, {"TRIM", 14}, {"STRING_AGG", 14},
    {"SYSDATETIME", 10}, {"SYSUTCDATETIME", 10}, {"SYSDATETIMEOFFSET", 10}, {"EOMONTH", 11},
    {"DATEFROMPARTS", 11}, {"DATETIMEFROMPARTS", 11}, {"SMALLDATETIMEFROMPARTS", 11}, {"DATETIME2FROMPARTS", 11},
    {"TIMEFROMPARTS", 11}, {"DATETIMEOFFSETFROMPARTS", 11},
};

// CHOOSE and CONCAT take at most 254 arguments.
constexpr int kMaxArguments = 254;

std::shared_ptr<ast::Literal> integerLiteral(int value)
{
    auto literal = std::make_shared<ast::Literal>();
    literal->type = ast::Literal::Type::Integer;
    literal->text = QString::number(value);
    return literal;
}

} // namespace

Fragment Translator::newerFunction(const QString &name, const ast::FunctionCall &call, const Scope *scope,
                                   bool &handled)
{
    handled = false;
    for (const Introduced &entry : kIntroduced)
        if (name == QLatin1String(entry.name) && m_context.session.settings.serverVersion < entry.version)
            throw errors::notBuiltinFunction(call.name.name);
    const auto &args = call.arguments;
    const int count = int(args.size());
    if (name == QLatin1String("IIF")) {
        ast::Case choice;
        choice.whens.push_back({args[0], args[1]});
        choice.elseResult = args[2];
        handled = true;
        return expression(choice, scope);
    }
    if (name == QLatin1String("CHOOSE")) {
        if (count < 2 || count > kMaxArguments)
            throw errors::functionArgRange(call.name.name.toLower(), 2, kMaxArguments);
        ast::Case choice;
        choice.operand = args[0];
        for (int i = 1; i < count; ++i)
            choice.whens.push_back({integerLiteral(i), args[size_t(i)]});
        handled = true;
        return expression(choice, scope);
    }
    if (name == QLatin1String("STRING_AGG")) {
        if (count != 2)
            throw errors::functionArgCount(call.name.name.toLower(), 2);
        const Fragment value = expression(*args[0], scope);
        const Fragment separator = expression(*args[1], scope);
        // varchar stays varchar, anything else is joined as nvarchar
        const bool narrow = value.type.isCharacter() && !value.type.isUnicode();
        const int length = value.type.isMax() ? -1 : narrow ? 8000 : 4000;
        const SqlType type = SqlType::character(narrow ? TypeId::VarChar : TypeId::NVarChar, length);
        const QString text = value.type.isCharacter() ? value.sql
                                                      : QStringLiteral("t_cast(%1, '%2', '%3')")
                                                            .arg(value.sql, type.typeSpec(), value.type.typeSpec());
        handled = true;
        return {QStringLiteral("group_concat(%1, %2)").arg(text, separator.sql), type, true, {}};
    }
    const bool separated = name == QLatin1String("CONCAT_WS");
    if (!separated && name != QLatin1String("CONCAT"))
        return {};
    const int least = separated ? 3 : 2;
    if (count < least || count > kMaxArguments)
        throw errors::functionArgRange(call.name.name.toLower(), least, kMaxArguments);
    std::vector<Fragment> values;
    bool unicode = false;
    for (const auto &arg : args) {
        values.push_back(expression(*arg, scope));
        unicode = unicode || values.back().type.isUnicode();
    }
    const SqlType type = SqlType::character(unicode ? TypeId::NVarChar : TypeId::VarChar, unicode ? 4000 : 8000);
    QStringList texts;
    for (const Fragment &value : values)
        texts << (value.type.isCharacter() ? value.sql
                                           : QStringLiteral("t_cast(%1, '%2', '%3')")
                                                 .arg(value.sql, type.typeSpec(), value.type.typeSpec()));
    handled = true;
    return {QStringLiteral("t_%1(%2)").arg(name.toLower(), texts.join(QStringLiteral(", "))), type, false, {}};
}

// STRING_SPLIT(text, separator): a row per piece between one-character
// separators, empty pieces included, in a column named value.
QString Translator::builtinTableSource(const ast::TableSource &source, Scope &scope)
{
    if (!source.name.schema.isEmpty() || !source.name.database.isEmpty()
        || source.name.name.compare(QLatin1String("STRING_SPLIT"), Qt::CaseInsensitive) != 0
        || m_context.session.settings.serverVersion < 13)
        return {};
    if (source.arguments.size() < 2)
        throw errors::tooFewFunctionArguments(source.name.name);
    if (source.arguments.size() > 2)
        throw errors::functionArgCount(source.name.name, 2);
    const Fragment text = expression(*source.arguments[0], scope.outer);
    const Fragment separator = expression(*source.arguments[1], scope.outer);
    const auto *literal = source.arguments[1]->as<ast::Literal>();
    if (literal && literal->text.size() != 1)
        throw errors::parameterType(QStringLiteral("separator"), QStringLiteral("nchar(1)/nvarchar(1)"), 1);
    const bool unicode = text.type.isUnicode() || separator.type.isUnicode();
    catalog::ColumnInfo value;
    value.colid = 1;
    value.name = QStringLiteral("value");
    value.type = SqlType::character(unicode ? TypeId::NVarChar : TypeId::VarChar,
                                    text.type.isCharacter() ? text.type.maxChars() : 4000);
    Source entry{source.alias.isEmpty() ? source.name.name : source.alias, newAlias(), {value}, nullptr};
    scope.sources.push_back(entry);
    const QString pieces = storage::quoteName(entry.sqlAlias + QStringLiteral("_s"));
    return QStringLiteral("(WITH RECURSIVE %1(value, rest, sep) AS (SELECT NULL, %2 || %3, %3 UNION ALL SELECT "
                          "substr(rest, 1, instr(rest, sep) - 1), substr(rest, instr(rest, sep) + 1), sep FROM %1 "
                          "WHERE rest <> '') SELECT value FROM %1 WHERE value IS NOT NULL) AS %4")
        .arg(pieces, text.sql, separator.sql, storage::quoteName(entry.sqlAlias));
}

} // namespace tsql::executor
