// What the creation of a company needs from the schema update engine (and
// its window, when there is one): its company connection, the version steps
// and the GO-separated script runner. The program passes its host to the
// record window or the command that saves the company.
#pragma once

#include "dataaccess/connection.h"

#include <QString>

namespace navirko {

class CompanyUpdateHost {
public:
    virtual ~CompanyUpdateHost() = default;

    // Closes the window's company connection and opens it with settings.
    virtual void connectCompany(const dataaccess::ConnectionSettings &settings) = 0;
    // Shows the window (its show handling runs).
    virtual void showWindow() = 0;
    // DatabaseGuncelle43 on the company connection.
    virtual void DatabaseGuncelle43() = 0;
    // Reopens FirmalarTab on the row of databaseName, then runs
    // DatabaseGuncelle552, DatabaseGuncelle700 and DatabaseGuncelle701(false).
    virtual void runVersionSteps(const QString &databaseName) = 0;
    // Minimises the window and closes its company connection.
    virtual void minimiseAndDisconnect() = 0;
    // Runs script batch by batch on the company connection (opened again
    // when it was closed); a failing batch is listed in the window's log and
    // the next one runs.
    virtual void parsescript(const QString &script) = 0;
};

} // namespace navirko
