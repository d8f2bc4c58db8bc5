#pragma once
// Module tables on a database connection (SQL Server or the embedded engine).
#include "updater/module_tables.h"

#include <memory>

namespace dataaccess {
class Connection;
}

namespace navirko {
class Prompter;
}

namespace navirko::updater {

class SqlModuleTables : public ModuleTables {
public:
    explicit SqlModuleTables(dataaccess::Connection &connection);

    QString sqlVerModul(const QString &module) override;
    TVersionTarih VersiyonBulSQL(const QString &module, const QDateTime &tarih = {}) override;
    bool saveArchive(const QString &module, const QString &file) override;
    void storeArchive(const QString &module, const QString &version, const QDateTime &tarih,
                      const QString &file) override;
    void clear(const QString &module) override;

private:
    dataaccess::Connection &m_connection;
};

// Connects to serverName's registry database (YerelSQLParametreBaglan) and
// returns its module tables, owning the connection; nullptr when the
// connection failed and the program ends.
std::unique_ptr<ModuleTables> YerelModulTablolari(const QString &serverName, Prompter &prompter);

// Opens connection on serverName's registry database with the module set's
// login. On failure warns with the server's text and ends the program; the
// result is then false.
bool YerelSQLParametreBaglan(dataaccess::Connection &connection, const QString &serverName, Prompter &prompter);

} // namespace navirko::updater
