// What every statement runner gets: the session, the batch's parameters and
// the output being collected, plus the line of the statement being run.
#pragma once

#include "tsql/engine/batch_output.h"
#include "tsql/engine/session.h"
#include "tsql/engine/session_state.h"

#include <map>

namespace tsql::storage {
class Statement;
}

namespace tsql::executor {

struct ExecContext {
    SessionState &session;
    const Parameters &parameters;
    BatchOutput &output;
    int line = 1;

    // Records a statement's row count in @@ROWCOUNT and, unless NOCOUNT is
    // on, sends "(n rows affected)".
    void rowsAffected(qint64 count);
    // Sends an informational message (PRINT, "The statement has been terminated.").
    void info(int number, const QString &text);
    void result(ResultSet rows);

    // Binds every :name of a prepared statement from the batch's parameters,
    // and the engine's own :nv_* values from internal; throws 137 for a name
    // the client did not bind.
    void bind(storage::Statement &statement, const std::map<QString, QVariant> &internal = {}) const;
};

} // namespace tsql::executor
