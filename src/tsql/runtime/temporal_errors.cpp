#include "tsql/runtime/temporal_errors.h"

#include "tsql/runtime/errors.h"

namespace tsql::errors {

Error invalidScale(int line, int scale)
{
    return make(1002, 15, QStringLiteral("Line %1: Specified scale %2 is invalid.").arg(line).arg(scale));
}

Error cannotConstruct(const QString &type)
{
    return make(289, 16,
                QStringLiteral("Cannot construct data type %1, some of the arguments have values which are not valid.")
                    .arg(type));
}

} // namespace tsql::errors
