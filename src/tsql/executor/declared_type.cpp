// Resolving type names written in statements, raising 2715 for an unknown one.
#include "tsql/executor/declared_type.h"

#include "tsql/runtime/errors.h"

namespace tsql::executor {

namespace {

SqlType resolvedType(const ast::TypeSpec &typeSpec, LengthDefault lengthDefault, int ordinal, int line)
{
    const auto type = parseType(typeSpec.name, {{typeSpec.arguments.begin(), typeSpec.arguments.end()}, typeSpec.max},
                                lengthDefault, ordinal, line);
    if (!type)
        throw errors::unknownType(ordinal, typeSpec.name);
    return *type;
}

} // namespace

SqlType declaredType(const ast::TypeSpec &typeSpec, int ordinal, int line)
{
    return resolvedType(typeSpec, LengthDefault::Declaration, ordinal, line);
}

SqlType castType(const ast::TypeSpec &typeSpec, int line)
{
    return resolvedType(typeSpec, LengthDefault::Cast, 1, line);
}

} // namespace tsql::executor
