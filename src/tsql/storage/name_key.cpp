// Folding of object names for case-insensitive catalogue lookups.
#include "tsql/storage/name_key.h"

namespace tsql::storage {

QString nameKey(const QString &name)
{
    QString key = name.toUpper();
    key.replace(QChar(0x0130), QLatin1Char('I')); // İ
    return key;
}

} // namespace tsql::storage
