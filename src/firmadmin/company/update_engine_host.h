// The update engine as the company creation uses it: with the update window
// (shown, then minimised) or, on the command line, without one.
#pragma once

#include "firmadmin/company/company_update_host.h"

class QWidget;

namespace navirko {

class UpdateEngine;

class UpdateEngineHost : public CompanyUpdateHost {
public:
    // window: the update window hosting engine, or nullptr.
    explicit UpdateEngineHost(UpdateEngine &engine, QWidget *window = nullptr);

    void connectCompany(const dataaccess::ConnectionSettings &settings) override;
    void showWindow() override;
    void DatabaseGuncelle43() override;
    void runVersionSteps(const QString &databaseName) override;
    void minimiseAndDisconnect() override;
    void parsescript(const QString &script) override;

private:
    UpdateEngine &m_engine;
    QWidget *m_window;
};

} // namespace navirko
