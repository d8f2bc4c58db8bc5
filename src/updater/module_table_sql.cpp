// Statement texts on module tables. Module names come from the fixed module
// set only, so they are joined into the text as they are.
#include "updater/module_table_sql.h"

namespace navirko::updater {

QString SorguOlusturSql(const QString &module)
{
    return QStringLiteral("Select VERSION from  ") + module;
}

QString VersiyonBulSQLText(const QString &module)
{
    return QStringLiteral("Select VERSION,TARIH from ") + module;
}

QString ModulTabloSilSql(const QString &module)
{
    return QStringLiteral("Delete From ") + module;
}

QString ModulTemizleSql(const QString &module)
{
    return QStringLiteral("DELETE FROM ") + module;
}

} // namespace navirko::updater
