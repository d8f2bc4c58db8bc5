// What the creation of a company needs from the schema update window: its
// company connection, the version steps and the GO-separated script runner.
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

// The update window the company record uses; throws std::runtime_error
// when the program has installed none.
CompanyUpdateHost &TheCompanyUpdateHost();
// Installs host (not owned); nullptr removes it.
void SetCompanyUpdateHost(CompanyUpdateHost *host);

} // namespace navirko
