// The SqlType a type name in a statement stands for.
#pragma once

#include "tsql/ast/names.h"
#include "tsql/runtime/types.h"

namespace tsql::executor {

// Type of a column, variable, parameter or return value as declared
// (char/varchar without a length are 1 long); 2715 for an unknown type name,
// ordinal numbering the column or parameter in its messages. The date and
// time types of version 10 are unknown to an older serverVersion.
SqlType declaredType(const ast::TypeSpec &typeSpec, int ordinal = 1, int line = 1, int serverVersion = 16);

// Target type of CAST/CONVERT (char/varchar without a length are 30 long); 2715 when unknown,
// 243 for a date and time type the emulated version does not have.
SqlType castType(const ast::TypeSpec &typeSpec, int line, int serverVersion);

} // namespace tsql::executor
