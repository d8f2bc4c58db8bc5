#pragma once
// A site on the embedded engine: Navirko.ini with login sa, the registry
// database FIRMANAV with the module tables KELVAMO and NAVIRKO.
#include "updater_fixture.h"

#include "dataaccess/connection.h"
#include "dataaccess/statement.h"
#include "support/embedded_sa.h"
#include "updater/module_set.h"
#include "updater/sql_module_tables.h"

namespace navirko::updater {

class EmbeddedSiteFixture : public UpdaterFixture {
protected:
    void SetUp() override
    {
        UpdaterFixture::SetUp();
        writeIni({"ServerAdi=embedded", "DBUSER=sa"});
        dataaccess::Connection master;
        master.open(settings(QStringLiteral("master")));
        run(master, "CREATE DATABASE FIRMANAV");
        dataaccess::Connection registry;
        registry.open(settings(QStringLiteral("FIRMANAV")));
        for (const char *module : {"KELVAMO", "NAVIRKO"})
            run(registry, QStringLiteral("CREATE TABLE %1 (VERSION varchar(10) NOT NULL PRIMARY KEY, "
                                         "TARIH datetime NULL, DATA image NULL)")
                              .arg(QLatin1String(module)));
    }

    dataaccess::ConnectionSettings settings(const QString &database) const
    {
        return test::EmbeddedSa(folder.path(), database);
    }

    void insert(const QString &module, const QString &version, const QDateTime &date, const QByteArray &data)
    {
        dataaccess::Connection registry;
        registry.open(settings(QStringLiteral("FIRMANAV")));
        dataaccess::Statement statement(registry);
        statement.setText("INSERT INTO " + module + " (VERSION, TARIH, DATA) VALUES (:V, :T, :D)");
        statement.parameter("V").value = version;
        statement.parameter("T").value = date;
        statement.parameter("D").value = data;
        statement.execute();
    }

    static void run(dataaccess::Connection &connection, const QString &text)
    {
        dataaccess::Statement statement(connection);
        statement.setText(text);
        statement.execute();
    }

    std::unique_ptr<ModuleTables> open()
    {
        ModuleSet().SqlUser = QStringLiteral("sa");
        return YerelModulTablolari(QStringLiteral("embedded"), prompter);
    }
};

} // namespace navirko::updater
