#pragma once
// A site for update tests: a temporary program folder whose Navirko.ini
// names the embedded server (login sa), edition 10, the registry database
// with FIRMALAR as the installer creates it, and company databases made on
// demand. The current folder
// is the site, so the trace file stays inside it.
#include "dataaccess/connection.h"
#include "dataaccess/data_access_error.h"
#include "dataaccess/statement.h"
#include "foundation/app_context.h"
#include "foundation/edition.h"
#include "foundation/server_settings.h"
#include "schemaupdate/update_engine.h"
#include "schemaupdate/update_run.h"
#include "schemaupdate/update_scripts.h"
#include "support/embedded_sa.h"
#include "support/fake_process_control.h"
#include "support/fake_prompter.h"
#include "support/qt_print.h"
#include "support/site/test_site.h"

#include <QDir>
#include <QTemporaryDir>
#include <QVariantList>

#include <gtest/gtest.h>

#include <vector>

namespace navirko::test {

class UpdateSite : public ::testing::Test {
protected:
    void SetUp() override
    {
        enterSite();
        WriteServerSettings(QStringLiteral("embedded"), QStringLiteral("sa"), QString());
        CreateRegistry(site.path());
    }

    // The site as `navirko install` and `navirko company create --name FIRMA
    // --year 2024` leave it (kCompany, alias FIRMA2024MS): made at build time
    // by the real programs, copied for each test; serverVersion as CreatedSiteTemplate.
    void SetUpCreatedSite(int serverVersion = 16)
    {
        ASSERT_TRUE(CopyFolder(CreatedSiteTemplate(serverVersion), site.path()));
        enterSite();
    }

    void enterSite()
    {
        ASSERT_TRUE(site.isValid());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(site.path());
        SetProgramFolder(site.path());
        SelectEdition(10);
    }

    void TearDown() override
    {
        QDir::setCurrent(previousFolder);
        ResetAppContext();
    }

    dataaccess::ConnectionSettings settingsFor(const QString &database) const
    {
        return EmbeddedSa(site.path(), database);
    }

    // Runs sql as sa in database.
    void run(const QString &database, const QString &sql) const
    {
        RunSql(settingsFor(database), sql);
    }

    // Rows of a query run as sa in database.
    std::vector<QVariantList> rows(const QString &database, const QString &sql) const
    {
        return QueryRows(settingsFor(database), sql);
    }

    // The first column of the first row as text, empty without a row.
    QString scalar(const QString &database, const QString &sql) const
    {
        const auto result = rows(database, sql);
        return result.empty() ? QString() : result.front().value(0).toString();
    }

    // Column names of table in database, in column order.
    QStringList columns(const QString &database, const QString &table) const
    {
        return FirstColumn(
            rows(database, QStringLiteral("SELECT name FROM syscolumns WHERE id=OBJECT_ID('%1') ORDER BY colid").arg(table)));
    }

    // A company database with the given tables' CREATE statements run in it.
    void makeCompany(const QString &database, const QStringList &creates = {}) const
    {
        run(QStringLiteral("master"), QStringLiteral("CREATE DATABASE ") + database);
        for (const QString &create : creates)
            run(database, create);
    }

    // kCompany made with creates, registered as FIRMA 2024 (alias FIRMA24).
    void makeRegisteredCompany(const QStringList &creates) const
    {
        registerCompany(QStringLiteral("FIRMA"), QStringLiteral("2024"), QStringLiteral("FIRMA24"), kCompany);
        makeCompany(kCompany, creates);
    }

    // kCompany made with creates and opened by engine with the site's settings.
    void openCompany(UpdateEngine &engine, const QStringList &creates = {}) const
    {
        makeCompany(kCompany, creates);
        ReadServerSettings(engine.ServerName);
        engine.openCompany(kCompany);
    }

    // A row of FIRMALAR.
    void registerCompany(const QString &name, const QString &year, const QString &alias, const QString &database) const
    {
        run(QStringLiteral("FIRMANAV"),
            QStringLiteral("INSERT INTO FIRMALAR (FIRMA_ADI, YILI, ALIASADI, DATABASE_NAME) VALUES ('%1','%2','%3',%4)")
                .arg(name, year, alias, database.isEmpty() ? QStringLiteral("NULL") : u'\'' + database + u'\''));
    }

    // ALFA 2023 (ALFA2023) and BETA 2024 (BETA2024), registered in the
    // opposite order of the one the update lists them in.
    void registerTwoCompanies() const
    {
        registerCompany(QStringLiteral("BETA"), QStringLiteral("2024"), QStringLiteral("BETA24"),
                        QStringLiteral("BETA2024"));
        registerCompany(QStringLiteral("ALFA"), QStringLiteral("2023"), QStringLiteral("ALFA23"),
                        QStringLiteral("ALFA2023"));
    }

    // MODULOG and its procedures as the update script QProcZZ makes them
    // (run once per database), and an entry for module written by
    // SP_SET_MODULOGEX.
    void logModule(const QString &database, const QString &module, const QString &version) const
    {
        if (scalar(database, QStringLiteral("SELECT COUNT(*) FROM sysobjects WHERE name = 'SP_SET_MODULOGEX'")) == u'0') {
            FakePrompter quiet;
            UpdateEngine engine(quiet);
            ReadServerSettings(engine.ServerName);
            engine.openCompany(database);
            // A bare test database lacks the invoice tables of the script's view.
            engine.parsescript(UpdateScript(QStringLiteral("QProcZZ")));
        }
        run(database, QStringLiteral("EXEC SP_SET_MODULOGEX 0, '%1', '%2', '', ''").arg(module, version));
    }

    // The company database of the tests that update one company.
    static inline const QString kCompany = QStringLiteral("FIRMA2024");

    QTemporaryDir site;
    QString previousFolder;
    FakePrompter prompter;
    FakeProcessControl processControl;
};

// The created site with an update engine connected to the registry, on the
// company's FIRMALAR row, and the company database open.
class CreatedCompany : public UpdateSite {
protected:
    void SetUp() override
    {
        SetUpCreatedSite();
        ASSERT_TRUE(run.connectRegistry());
        ASSERT_TRUE(engine.FirmalarTab.locate(QStringLiteral("DATABASE_NAME"), kCompany));
        engine.openCompany(kCompany);
    }

    // Runs sql as sa in the company database.
    void sql(const QString &text) const { UpdateSite::run(kCompany, text); }

    UpdateEngine engine{prompter};
    UpdateRun run{engine};
};

} // namespace navirko::test
