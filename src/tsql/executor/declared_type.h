// The SqlType a type name in a statement stands for.
#pragma once

#include "tsql/ast/names.h"
#include "tsql/runtime/types.h"

namespace tsql::executor {

// Type of a column, variable, parameter or return value as declared
// (char/varchar without a length are 1 long); 2715 for an unknown type name,
// ordinal numbering the column or parameter in its messages.
SqlType declaredType(const ast::TypeSpec &typeSpec, int ordinal = 1, int line = 1);

// Target type of CAST/CONVERT (char/varchar without a length are 30 long); 2715 when unknown.
SqlType castType(const ast::TypeSpec &typeSpec, int line);

} // namespace tsql::executor
