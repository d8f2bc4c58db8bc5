#pragma once
// A site whose embedded server holds the registry database with FIRMALAR,
// Navirko.ini pointing at it with sa, and a fake update window.
#include "dataaccess/connection.h"
#include "firmadmin/company/company_update_host.h"
#include "firmadmin/company/update_engine_host.h"
#include "schemaupdate/update_engine.h"
#include "support/fake_prompter.h"
#include "support/qt_print.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace navirko::test {

// Records what the creation asks of the update window. The company
// connection and parsescript go through the real host on an update engine
// whose report lines are the log; the version steps are only recorded.
class FakeUpdateHost : public CompanyUpdateHost {
public:
    void connectCompany(const dataaccess::ConnectionSettings &settings) override;
    void showWindow() override { calls << QStringLiteral("show"); }
    void DatabaseGuncelle43() override { calls << QStringLiteral("43"); }
    void runVersionSteps(const QString &databaseName) override { calls << QStringLiteral("steps ") + databaseName; }
    void minimiseAndDisconnect() override;
    void parsescript(const QString &script) override;

    // Report lines of parsescript: "Hata : " and the server's text per failed batch.
    const QStringList &log() const { return m_report.reportLines; }

    QStringList calls;

private:
    FakePrompter m_report;
    UpdateEngine m_engine{m_report};
    UpdateEngineHost m_host{m_engine};
};

class CompanyFixture : public ::testing::Test {
protected:
    // serverVersion: the SQL Server version the embedded server emulates.
    void SetUpSite(int serverVersion = 16);
    void SetUp() override { SetUpSite(); }
    void TearDown() override;

    // Rows of a query run as sa on database.
    std::vector<QVariantList> rows(const QString &sql, const QString &database = QStringLiteral("master")) const;
    QStringList column(const QString &sql, const QString &database = QStringLiteral("master")) const;
    void run(const QString &sql, const QString &database = QStringLiteral("master")) const;
    // Adds a FIRMALAR row (FIRMA_NO null when firmaNo is empty).
    void addCompany(const QString &name, const QString &year, const QString &firmaNo = QString(),
                    const QString &firmaId = QString()) const;

    QString registry() const;
    QTemporaryDir site;
    FakePrompter prompter;
    FakeUpdateHost update;
};

} // namespace navirko::test

