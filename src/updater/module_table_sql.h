#pragma once
// Statement texts on a module table (the table is named like the module).
#include <QString>

namespace navirko::updater {

QString SorguOlusturSql(const QString &module);      // the module's version
QString VersiyonBulSQLText(const QString &module);   // version and date
QString ModulTabloSilSql(const QString &module);     // before a new archive is stored
QString ModulTemizleSql(const QString &module);      // settings window's cleanup

} // namespace navirko::updater
