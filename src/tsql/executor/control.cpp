// Conditions of IF and the PRINT statement, each evaluated by one SQLite query.
#include "tsql/executor/statements.h"

#include "tsql/executor/translator.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

bool evaluateCondition(ExecContext &context, const ast::Expr &condition)
{
    Translator translator(context);
    const QString sql = QStringLiteral("SELECT CASE WHEN %1 THEN 1 ELSE 0 END").arg(translator.condition(condition, nullptr));
    if (translator.usesProcesses())
        context.session.refreshProcesses();
    auto &select = context.session.connection().cached(sql);
    context.bind(select);
    select.step();
    const bool result = select.integer(0) != 0;
    select.reset();
    return result;
}

void runPrint(ExecContext &context, const ast::PrintStatement &statement)
{
    Translator translator(context);
    const Fragment value = translator.expression(*statement.value, nullptr);
    auto &select = context.session.connection().cached(
        QStringLiteral("SELECT t_cast(%1, 'nvarchar(4000)', '%2')").arg(value.sql, value.type.typeSpec()));
    context.bind(select);
    select.step();
    const QString text = select.text(0);
    select.reset();
    context.info(0, text);
}

} // namespace tsql::executor
