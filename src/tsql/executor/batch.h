// Running one batch: parse, then each statement in order under SQL Server's
// rules for which errors end the statement and which end the batch.
#pragma once

#include "tsql/engine/batch_output.h"
#include "tsql/engine/session.h"

namespace tsql {
class SessionState;
}

namespace tsql::executor {

BatchOutput runBatch(SessionState &session, const QString &text, const Parameters &parameters);

} // namespace tsql::executor
