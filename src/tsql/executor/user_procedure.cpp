// User procedures: none are stored yet, so EXEC finds only system procedures.
#include "tsql/executor/execute.h"

namespace tsql::executor {

std::optional<int> runUserProcedure(ExecContext &, const ast::ExecuteStatement &)
{
    return std::nullopt;
}

} // namespace tsql::executor
