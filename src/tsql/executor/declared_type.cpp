// Resolving type names written in statements, raising 2715 for an unknown one.
#include "tsql/executor/declared_type.h"

#include "tsql/runtime/errors.h"

namespace tsql::executor {

namespace {

// The date and time types SQL Server 2008 brought.
bool unknownToVersion(const SqlType &type, int serverVersion)
{
    return serverVersion < 10 && type.isTemporal() && !type.isDateTime();
}

SqlType resolvedType(const ast::TypeSpec &typeSpec, LengthDefault lengthDefault, int ordinal, int line,
                     int serverVersion)
{
    const auto type = parseType(typeSpec.name, {{typeSpec.arguments.begin(), typeSpec.arguments.end()}, typeSpec.max},
                                lengthDefault, ordinal, line);
    if (!type || unknownToVersion(*type, serverVersion))
        throw errors::unknownType(ordinal, typeSpec.name);
    return *type;
}

} // namespace

SqlType declaredType(const ast::TypeSpec &typeSpec, int ordinal, int line, int serverVersion)
{
    return resolvedType(typeSpec, LengthDefault::Declaration, ordinal, line, serverVersion);
}

SqlType castType(const ast::TypeSpec &typeSpec, int line, int serverVersion)
{
    const auto type = parseType(typeSpec.name, {{typeSpec.arguments.begin(), typeSpec.arguments.end()}, typeSpec.max},
                                LengthDefault::Cast, 1, line);
    if (type && unknownToVersion(*type, serverVersion))
        throw errors::undefinedSystemType(typeSpec.name);
    return resolvedType(typeSpec, LengthDefault::Cast, 1, line, serverVersion);
}

} // namespace tsql::executor
