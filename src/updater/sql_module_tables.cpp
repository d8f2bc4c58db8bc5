// Module tables through the data access layer, and the local connection.
#include "updater/sql_module_tables.h"

#include "dataaccess/connection.h"
#include "dataaccess/data_access_error.h"
#include "dataaccess/statement.h"
#include "dataaccess/table.h"
#include "foundation/app_context.h"
#include "foundation/process_control.h"
#include "foundation/prompter.h"
#include "updater/module_set.h"
#include "updater/module_table_sql.h"

#include <exception>

namespace navirko::updater {

SqlModuleTables::SqlModuleTables(dataaccess::Connection &connection)
    : m_connection(connection)
{
}

QString SqlModuleTables::sqlVerModul(const QString &module)
{
    dataaccess::Statement query(m_connection);
    query.setText(SorguOlusturSql(module));
    query.open();
    return query.next() ? query.value(0).toString().trimmed() : QString();
}

TVersionTarih SqlModuleTables::VersiyonBulSQL(const QString &module, const QDateTime &tarih)
{
    TVersionTarih result{QString(), tarih};
    try {
        dataaccess::Statement query(m_connection);
        query.setText(VersiyonBulSQLText(module));
        query.open();
        if (query.next()) {
            result.Version = query.value(QStringLiteral("VERSION")).toString();
            const QVariant date = query.value(QStringLiteral("TARIH"));
            if (!date.toString().isEmpty())
                result.Tarih = date.toDateTime();
        }
    } catch (const std::exception &) {
        result.Version.clear(); // a missing table or a lost connection reads as "0"
    }
    if (result.Version.isEmpty())
        result.Version = QStringLiteral("0");
    return result;
}

bool SqlModuleTables::saveArchive(const QString &module, const QString &file)
{
    dataaccess::Table table(m_connection, module);
    table.open();
    if (table.rowCount() == 0)
        return false;
    table.saveBlobToFile(QStringLiteral("DATA"), file);
    return true;
}

void SqlModuleTables::storeArchive(const QString &module, const QString &version, const QDateTime &tarih,
                                   const QString &file)
{
    m_connection.beginTransaction();
    try {
        dataaccess::Statement remove(m_connection);
        remove.setText(ModulTabloSilSql(module));
        remove.execute();
        dataaccess::Table table(m_connection, module);
        table.open();
        const dataaccess::FieldInfo *versionField = table.field(QStringLiteral("VERSION"));
        if (versionField && versionField->size > 0 && version.size() > versionField->size)
            throw dataaccess::DataAccessError(QStringLiteral("String or binary data would be truncated."), 8152);
        table.append();
        table.setValue(QStringLiteral("VERSION"), version);
        table.setValue(QStringLiteral("TARIH"), tarih);
        table.loadBlobFromFile(QStringLiteral("DATA"), file);
        table.post();
        m_connection.commit();
    } catch (...) {
        m_connection.rollback();
        throw;
    }
}

void SqlModuleTables::clear(const QString &module)
{
    dataaccess::Statement remove(m_connection);
    remove.setText(ModulTemizleSql(module));
    remove.execute();
}

namespace {

struct ConnectionHolder {
    dataaccess::Connection connection;
};

// Module tables together with the connection they use.
class LocalModuleTables : private ConnectionHolder, public SqlModuleTables {
public:
    LocalModuleTables()
        : SqlModuleTables(connection)
    {
    }
    dataaccess::Connection &localConnection() { return connection; }
};

} // namespace

std::unique_ptr<ModuleTables> YerelModulTablolari(const QString &serverName, Prompter &prompter)
{
    auto tables = std::make_unique<LocalModuleTables>();
    if (!YerelSQLParametreBaglan(tables->localConnection(), serverName, prompter))
        return nullptr;
    return tables;
}

bool YerelSQLParametreBaglan(dataaccess::Connection &connection, const QString &serverName, Prompter &prompter)
{
    const ModuleSetData &set = ModuleSet();
    connection.close();
    dataaccess::ConnectionSettings settings;
    settings.server = serverName;
    settings.database = set.RegistryDatabase;
    settings.user = set.SqlUser;
    settings.password = set.SqlPassword;
    settings.programFolder = ProgramFolder();
    try {
        connection.open(settings);
    } catch (const dataaccess::DataAccessError &error) {
        prompter.warning(QStringLiteral("        Yerel Veritabanına Bağlanılamıyor.\r\r"
                                        "Lütfen Ana Bilgisayar Bağlantınızı Kontrol Ediniz...")
                         + error.text());
        TheProcessControl().endNow(0);
        return false;
    }
    return true;
}

} // namespace navirko::updater
