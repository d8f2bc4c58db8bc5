// OdbcDataSourceNames: the driver manager loaded at run time and asked for
// its data sources with SQLDataSources.
#include "firmadmin/company/odbc_data_sources.h"

#include <QLibrary>

#include <sql.h>
#include <sqlext.h>

#include <stdexcept>

namespace navirko {

namespace {

using AllocHandle = SQLRETURN (*)(SQLSMALLINT, SQLHANDLE, SQLHANDLE *);
using SetEnvAttr = SQLRETURN (*)(SQLHENV, SQLINTEGER, SQLPOINTER, SQLINTEGER);
using DataSources = SQLRETURN (*)(SQLHENV, SQLUSMALLINT, SQLCHAR *, SQLSMALLINT, SQLSMALLINT *, SQLCHAR *,
                                  SQLSMALLINT, SQLSMALLINT *);
using FreeHandle = SQLRETURN (*)(SQLSMALLINT, SQLHANDLE);

#ifdef Q_OS_WIN
const char *const DriverManagers[] = {"odbc32"};
#else
const char *const DriverManagers[] = {"odbc", "libodbc.so.2", "libodbc.so.1", "iodbc"};
#endif

template <typename F>
F resolve(QLibrary &library, const char *name)
{
    auto f = reinterpret_cast<F>(library.resolve(name));
    if (!f)
        throw std::runtime_error("ODBC driver manager lacks " + std::string(name));
    return f;
}

} // namespace

QStringList OdbcDataSourceNames()
{
    QLibrary library;
    for (const char *name : DriverManagers) {
        library.setFileName(QLatin1String(name));
        if (library.load())
            break;
    }
    if (!library.isLoaded())
        throw std::runtime_error("ODBC driver manager not found: " + library.errorString().toStdString());

    const auto allocHandle = resolve<AllocHandle>(library, "SQLAllocHandle");
    const auto setEnvAttr = resolve<SetEnvAttr>(library, "SQLSetEnvAttr");
    const auto dataSources = resolve<DataSources>(library, "SQLDataSources");
    const auto freeHandle = resolve<FreeHandle>(library, "SQLFreeHandle");

    SQLHENV env = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(allocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
        throw std::runtime_error("ODBC driver manager: cannot open its list of data sources");
    setEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);

    QStringList names;
    SQLCHAR name[SQL_MAX_DSN_LENGTH + 1];
    SQLCHAR description[256];
    SQLSMALLINT nameLength = 0, descriptionLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    // A fetch that does not succeed ends the list.
    while (SQL_SUCCEEDED(dataSources(env, direction, name, sizeof name, &nameLength, description, sizeof description,
                                     &descriptionLength))) {
        names << QString::fromLocal8Bit(reinterpret_cast<const char *>(name));
        direction = SQL_FETCH_NEXT;
    }
    freeHandle(SQL_HANDLE_ENV, env);
    return names;
}

} // namespace navirko
