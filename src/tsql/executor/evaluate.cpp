// Scalar expressions outside queries, evaluated by SQLite.
#include "tsql/executor/evaluate.h"

#include "tsql/executor/context.h"
#include "tsql/executor/translator.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

Value evaluate(ExecContext &context, const ast::Expr &expr)
{
    Translator translator(context);
    const Fragment fragment = translator.expression(expr, nullptr);
    if (translator.usesProcesses())
        context.session.refreshProcesses();
    auto &select = context.session.connection().cached(QStringLiteral("SELECT ") + fragment.sql);
    context.bind(select);
    select.step();
    Value result{select.value(0), fragment.type};
    select.reset();
    return result;
}

} // namespace tsql::executor
