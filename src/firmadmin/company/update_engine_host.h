// The update engine as the company creation uses it, without a window (the
// command line); the update window's host adds showing and minimising it.
#pragma once

#include "firmadmin/company/company_update_host.h"

namespace navirko {

class UpdateEngine;

class UpdateEngineHost : public CompanyUpdateHost {
public:
    explicit UpdateEngineHost(UpdateEngine &engine);

    void connectCompany(const dataaccess::ConnectionSettings &settings) override;
    void showWindow() override;
    void DatabaseGuncelle43() override;
    void runVersionSteps(const QString &databaseName) override;
    void minimiseAndDisconnect() override;
    void parsescript(const QString &script) override;

private:
    UpdateEngine &m_engine;
};

} // namespace navirko
