// What every statement runner gets: the session, the batch's parameters and
// the output being collected, plus the line of the statement being run.
#pragma once

#include "tsql/engine/batch_output.h"
#include "tsql/engine/session.h"
#include "tsql/engine/session_state.h"

#include <map>
#include <vector>

namespace tsql::storage {
class Statement;
}

namespace tsql::executor {

class VariableFrame;
struct Value;
class LocalTables;
class CursorSet;
struct TriggerFiring;

struct ExecContext {
    SessionState &session;
    const Parameters &parameters;
    BatchOutput &output;
    int line = 1;
    VariableFrame *frame = nullptr; // variables of the running batch or module call
    QString procedure = {};         // module being run, for messages; empty in a batch
    int tryDepth = 0;               // > 0 inside BEGIN TRY: errors go to the CATCH block
    int callerTryDepth = 0;         // tryDepth of the callers when this frame began
    int returnCode = 0;             // RETURN n of a procedure
    Value *returnValue = nullptr;   // RETURN expr of a scalar function lands here
    bool raiseErrors = false;       // function bodies: an error fails the calling statement, no row counts
    LocalTables *localTables = nullptr;     // table variables, a trigger's inserted/deleted
    CursorSet *localCursors = nullptr;      // LOCAL cursors of the batch or module call
    const TriggerFiring *trigger = nullptr; // inside a trigger body
    QString gotoLabel = {};         // the label of a GOTO on its way (Flow::Goto)

    // Records a statement's row count in @@ROWCOUNT and, unless NOCOUNT is
    // on, sends "(n rows affected)".
    void rowsAffected(qint64 count);
    // Sends an informational message (PRINT, "The statement has been terminated.").
    void info(int number, const QString &text);
    void result(ResultSet rows);

    // Binds every :name of a prepared statement from the batch's parameters,
    // the engine's own :nv_* values from internal, the literals :nv_vN from
    // literals[N] and every @variable from the frame; throws 137 for a name
    // that is neither bound nor declared.
    void bind(storage::Statement &statement, const std::map<QString, QVariant> &internal = {},
              const std::vector<QVariant> &literals = {}) const;
};

} // namespace tsql::executor
