// Metadata functions answered by one catalogue lookup each (COL_LENGTH,
// TYPE_NAME, SCHEMA_NAME ...).
#pragma once

#include "tsql/executor/translator.h"

namespace tsql::executor {

// The call translated when name is one of them (handled set), else nothing.
Fragment metadataFunction(Translator &translator, ExecContext &context, const QString &name,
                          const ast::FunctionCall &call, const Scope *scope, bool &handled);

} // namespace tsql::executor
