// Built-in functions SQL Server added after 2000: the version each came
// with (195 on an older emulated server), IIF (three arguments, the parser
// sees to it) and CHOOSE as CASE, CONCAT
// and CONCAT_WS over their arguments converted to text.
#include "tsql/executor/context.h"
#include "tsql/executor/translator.h"

#include "tsql/runtime/errors.h"

namespace tsql::executor {

namespace {

struct Introduced {
    const char *name;
    int version;
};

constexpr Introduced kIntroduced[] = {
    {"IIF", 11}, {"CHOOSE", 11}, {"CONCAT", 11}, {"CONCAT_WS", 14}, {"TRIM", 14},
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

} // namespace tsql::executor
