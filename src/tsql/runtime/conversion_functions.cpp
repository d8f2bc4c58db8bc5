// t_cast, t_convert and t_store: conversions emitted for CAST, CONVERT and
// values written into columns.
#include "tsql/runtime/functions.h"

#include "tsql/runtime/conversion.h"
#include "tsql/runtime/errors.h"

#include <QHash>

namespace tsql::runtime {

namespace {

// Typespecs repeat for every row: parsed once per thread.
SqlType typeOf(const QString &spec)
{
    thread_local QHash<QString, SqlType> cache;
    const auto found = cache.constFind(spec);
    if (found != cache.constEnd())
        return *found;
    const auto type = parseTypeSpec(spec);
    if (!type)
        throw errors::undefinedSystemType(spec);
    cache.insert(spec, *type);
    return *type;
}

void convertArgument(Call &call, int valueIndex, const QString &spec, Conversion how)
{
    if (call.isNull(valueIndex))
        return call.resultNull();
    call.result(convert(call.value(valueIndex), typeOf(spec), call.settings(), how));
}

} // namespace

// t_cast(value, 'typespec' [, 'source typespec'])
void fnCast(Call &call)
{
    Conversion how;
    if (call.count() > 2 && !call.isNull(2))
        how.source = typeOf(call.text(2));
    convertArgument(call, 0, call.text(1), how);
}

// t_convert('typespec', value [, style [, 'source typespec']])
void fnConvert(Call &call)
{
    Conversion how;
    if (call.count() > 2 && !call.isNull(2))
        how.style = static_cast<int>(call.integer(2));
    if (call.count() > 3 && !call.isNull(3))
        how.source = typeOf(call.text(3));
    convertArgument(call, 1, call.text(0), how);
}

// t_store(value, 'typespec' [, 'source typespec'])
void fnStore(Call &call)
{
    Conversion how;
    how.kind = ConversionKind::Store;
    if (call.count() > 2 && !call.isNull(2))
        how.source = typeOf(call.text(2));
    convertArgument(call, 0, call.text(1), how);
}

} // namespace tsql::runtime
