// The company list's registry connection: settings from Navirko.ini, the
// connection to the registry database, the rows of FIRMALAR and their
// deletion. No widgets; speaks through a Prompter.
#pragma once

#include "dataaccess/connection.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace navirko {

class Prompter;

// One row of FIRMALAR as the company list shows it.
struct CompanyRow {
    QString FIRMA_ADI, YILI, ALIASADI, UNVANI;
    QVariant FIRMA_NO; // null when not set
};

// The list's client-side row filter "FIRMA_NO<>'X' OR FIRMA_NO IS NULL".
bool PassesRowFilter(const CompanyRow &row);

class CompanyRegistry {
public:
    explicit CompanyRegistry(Prompter &prompter);

    // Clears ServerName and reads Navirko.ini (which also sets SqlUser and
    // SqlPassword of ActiveEdition). Without a server name: warns
    // "Güncelleme yapılmamış yada server tanıtılmamış!", ends the program at
    // once through the process control and returns false. Otherwise opens
    // the registry connection and returns true; a refused connection throws
    // dataaccess::DataAccessError.
    bool connect();

    const QString &serverName() const { return ServerName; }
    dataaccess::Connection &connection() { return dbFirma; }

    // "SELECT * FROM FIRMALAR ORDER BY FIRMA_ADI, YILI", every row.
    // Throws dataaccess::DataAccessError.
    std::vector<CompanyRow> readRows();

    // Deletes the registry row of name and year (the company's database is
    // not touched); false when there was no such row. Throws
    // dataaccess::DataAccessError.
    bool deleteCompany(const QString &name, const QString &year);

private:
    Prompter &m_prompter;
    dataaccess::Connection dbFirma;
    QString ServerName;
};

} // namespace navirko
