// t_variable reads a variable of the running frame at each evaluation,
// t_assign sets one;
// t_udf runs a scalar user function; t_error_* answer the error of the
// innermost CATCH block, NULL outside one.
#include "tsql/executor/module_functions.h"

#include "tsql/engine/session_state.h"
#include "tsql/executor/context.h"
#include "tsql/executor/function_call.h"
#include "tsql/executor/sqlite_errors.h"
#include "tsql/executor/variables.h"
#include "tsql/runtime/errors.h"
#include "tsql/runtime/function_call.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

namespace {

SessionState &sessionOf(sqlite3_context *ctx)
{
    return *static_cast<SessionState *>(sqlite3_user_data(ctx));
}

void variableFunction(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    runtime::Call call(ctx, argc, argv);
    const QString name = call.text(0);
    VariableFrame *frame = sessionOf(ctx).modules.frame;
    Variable *variable = frame ? frame->find(name) : nullptr;
    if (!variable) {
        runtime::raise(ctx, errors::undeclaredVariable(name));
        return;
    }
    call.result(variable->value);
}

// t_assign(name, value, type): SET @v = value of an UPDATE, once per row,
// value (of the T-SQL type) converted as any assignment; gives value back.
void assignFunction(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    runtime::Call call(ctx, argc, argv);
    SessionState &session = sessionOf(ctx);
    static const Parameters none;
    BatchOutput output;
    ExecContext context{session, none, output};
    context.frame = session.modules.frame;
    try {
        assignVariable(context, call.text(0), call.value(1), parseTypeSpec(call.text(2)));
    } catch (const Error &error) {
        runtime::raise(ctx, error);
        return;
    }
    call.resultArgument(1);
}

// t_udf(dbid, id, args...): a scalar user function. Nothing may unwind
// through SQLite: every failure becomes the function's error.
void userFunction(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    runtime::Call call(ctx, argc, argv);
    SessionState &session = sessionOf(ctx);
    static const Parameters none;
    BatchOutput output;
    ExecContext caller{session, none, output};
    caller.frame = session.modules.frame;
    std::vector<QVariant> arguments;
    for (int i = 2; i < argc; ++i)
        arguments.push_back(call.value(i));
    try {
        call.result(callScalarFunction(caller, int(call.integer(0)), int(call.integer(1)), arguments));
    } catch (const Error &error) {
        runtime::raise(ctx, error);
    } catch (const storage::SqliteError &error) {
        runtime::raise(ctx, fromSqlite(error, session.spid));
    } catch (...) {
        // The only other way out of a function body is a cancelled batch.
        runtime::raise(ctx, errors::queryCancelled());
    }
}

template <typename Read>
void errorFunction(sqlite3_context *ctx, Read read)
{
    const auto &handled = sessionOf(ctx).modules.handledErrors;
    runtime::Call call(ctx, 0, nullptr);
    if (handled.empty())
        call.resultNull();
    else
        call.result(read(handled.back()));
}

void registerFunction(sqlite3 *db, const char *name, int args, SessionState *session,
                      void (*function)(sqlite3_context *, int, sqlite3_value **))
{
    const int rc = sqlite3_create_function_v2(db, name, args, SQLITE_UTF8, session, function, nullptr, nullptr,
                                              nullptr);
    if (rc != SQLITE_OK)
        throw storage::SqliteError(rc, QStringLiteral("cannot register %1").arg(QLatin1String(name)));
}

} // namespace

void registerModuleFunctions(sqlite3 *db, SessionState *session)
{
    registerFunction(db, "t_variable", 1, session, variableFunction);
    registerFunction(db, "t_udf", -1, session, userFunction);
    registerFunction(db, "t_assign", 3, session, assignFunction);
    // t_last(a, ..., z): z, after every argument was evaluated in order (t_assign hosts).
    registerFunction(db, "t_last", -1, session, [](sqlite3_context *ctx, int argc, sqlite3_value **argv) {
        runtime::Call(ctx, argc, argv).resultArgument(argc - 1);
    });
    registerFunction(db, "t_error_number", 0, session, [](sqlite3_context *ctx, int, sqlite3_value **) {
        errorFunction(ctx, [](const ServerMessage &m) { return QVariant(qint64(m.number)); });
    });
    registerFunction(db, "t_error_severity", 0, session, [](sqlite3_context *ctx, int, sqlite3_value **) {
        errorFunction(ctx, [](const ServerMessage &m) { return QVariant(qint64(m.severity)); });
    });
    registerFunction(db, "t_error_state", 0, session, [](sqlite3_context *ctx, int, sqlite3_value **) {
        errorFunction(ctx, [](const ServerMessage &m) { return QVariant(qint64(m.state)); });
    });
    registerFunction(db, "t_error_line", 0, session, [](sqlite3_context *ctx, int, sqlite3_value **) {
        errorFunction(ctx, [](const ServerMessage &m) { return QVariant(qint64(m.line)); });
    });
    registerFunction(db, "t_error_message", 0, session, [](sqlite3_context *ctx, int, sqlite3_value **) {
        errorFunction(ctx, [](const ServerMessage &m) { return QVariant(m.text); });
    });
    registerFunction(db, "t_error_procedure", 0, session, [](sqlite3_context *ctx, int, sqlite3_value **) {
        errorFunction(ctx, [](const ServerMessage &m) {
            return m.procedure.isEmpty() ? QVariant() : QVariant(m.procedure);
        });
    });
}

} // namespace tsql::executor
