// CreateCompanyDatabase: the creation sequence of a new company, step by step.
#include "firmadmin/company/company_creation.h"

#include "dataaccess/connection.h"
#include "dataaccess/data_access_error.h"
#include "dataaccess/sql_quoting.h"
#include "dataaccess/statement.h"
#include "dataaccess/stored_procedure.h"
#include "dataaccess/table.h"
#include "firmadmin/chart/chart_settings.h"
#include "firmadmin/company/company_record.h"
#include "firmadmin/company/company_scripts.h"
#include "firmadmin/company/company_update_host.h"
#include "firmadmin/company/muhac.h"
#include "firmadmin/company/rights_admin_password.h"
#include "foundation/app_context.h"
#include "foundation/edition.h"
#include "foundation/prompter.h"
#include "schemaupdate/creation_marker.h"
#include "schemaupdate/update_engine.h"

#include <QDebug>
#include <QStringList>

namespace navirko {

using dataaccess::SqlIdentifier;

namespace {

void SetCompanyAlias(CompanyRecord &record)
{
    record.edit();
    record.setValue(QStringLiteral("ALIASADI"), record.value(QStringLiteral("DATABASE_NAME")).toString() + QStringLiteral("MS"));
    record.post();
}

void logIgnored(const char *step, const std::exception &e)
{
    qWarning().noquote() << step << "ignored:" << QString::fromStdString(e.what());
}

class Creation {
public:
    Creation(CompanyRecord &record, const CompanyCreationInput &input, CompanyUpdateHost &update, Prompter &prompter)
        : m_record(record), m_input(input), m_update(update), m_prompter(prompter),
          m_name(record.value(QStringLiteral("DATABASE_NAME")).toString())
    {
    }

    void run()
    {
        advance();
        setAlias();
        advance();
        if (openMaster()) {
            createDatabase();
            setOptions();
            advance();
            dbNew.open(settingsFor(m_name));
            if (dbNew.isOpen()) {
                openMaster();
                createObjects();
                advance();
            }
        }
        dbNew.close();
        dbMaster.close();
        advance();
        setPosition(100);

        dbCompany.open(settingsFor(m_name));
        runScript(dbCompany, QStringLiteral("QInitialize"));
        runScript(dbCompany, QStringLiteral("QAnsi"));
        writeIdentity(QStringLiteral("FIRKIM"), QStringLiteral("EADI"));
        advance();
        writeIdentity(QStringLiteral("EKIM"), QStringLiteral("FIRMA_ADI"));
        advance();
        runVersionSteps();
        muhac(dbCompany, ChartSettingsOf(m_record), MuhacMode::Create, m_prompter, [this] { advance(); });
        for (const char *script : {"QDolu1", "QDolu2", "QDolu3", "QDolu4", "QDolu5"})
            runScript(dbCompany, QLatin1String(script));
        m_update.parsescript(CompanyScript(QStringLiteral("QDolu6")));
        MarkCompanyCreation(dbCompany, true);
        advance();
        dbCompany.close();
    }

private:
    void advance() { setPosition(m_position + 1); }
    void setPosition(int position)
    {
        m_position = position;
        m_prompter.progress(m_position, CreationProgressMaximum);
    }

    dataaccess::ConnectionSettings settingsFor(const QString &database) const
    {
        return SuiteLoginSettings(m_input.server, database);
    }

    void setAlias() { SetCompanyAlias(m_record); }

    // False, after the warning, when the connection did not come up.
    bool openMaster()
    {
        dbMaster.open(settingsFor(QStringLiteral("master")));
        if (dbMaster.isOpen())
            return true;
        m_prompter.warning(QStringLiteral("Lütfen Server Bağlantılarının Doğru Olduğuna Emin Olun.(Not: SysAdmin "
                                          "passwordunun boş olduğuna da emin olun.Sadece Firma Açma işleminde "
                                          "\"sa\" loginin passwordunun boş bırkılması istenir. )"));
        return false;
    }

    void createDatabase()
    {
        dataaccess::Statement QDBVar(dbMaster);
        QDBVar.setText(QStringLiteral("SELECT name\nFROM sysdatabases\nWHERE name=:DBNe"));
        QDBVar.parameter(QStringLiteral("DBNe")).value = m_name;
        QDBVar.open();
        const bool exists = QDBVar.next();
        QDBVar.close();
        if (exists)
            return;
        dataaccess::Statement QCreateDB(dbMaster);
        QCreateDB.setText(QStringLiteral("CREATE DATABASE ") + SqlIdentifier(m_name) + QStringLiteral(" COLLATE Turkish_CI_AS"));
        QCreateDB.execute();
        openMaster();
    }

    void setOptions()
    {
        for (const char *option : {" SET ANSI_NULL_DEFAULT ON", " SET ANSI_PADDING OFF"}) {
            try {
                dataaccess::Statement QAlter(dbMaster);
                QAlter.setText(QStringLiteral("ALTER DATABASE ") + SqlIdentifier(m_name) + QLatin1String(option));
                QAlter.execute();
            } catch (const dataaccess::DataAccessError &e) {
                logIgnored("ALTER DATABASE", e);
            }
        }
        const char *const options[][2] = {{"select into/bulkcopy", "true"},
                                          {"ANSI null default", "true"},
                                          {"autoclose", "true"},
                                          {"autoshrink", "TRUE"},
                                          {"concat null yields null", "FALSE"}};
        for (const auto &option : options) {
            try {
                dataaccess::StoredProcedure sp_dboption(
                    dbMaster, QStringLiteral("{:RETURN_VALUE = CALL sp_dboption;1 (:dbname, :optname, :optvalue)}"));
                sp_dboption.parameter(QStringLiteral("dbname")).value = m_name;
                sp_dboption.parameter(QStringLiteral("optname")).value = QLatin1String(option[0]);
                sp_dboption.parameter(QStringLiteral("optvalue")).value = QLatin1String(option[1]);
                sp_dboption.execute();
            } catch (const dataaccess::DataAccessError &e) {
                logIgnored("sp_dboption", e);
            }
            openMaster();
        }
    }

    void createObjects()
    {
        runScript(dbNew, QStringLiteral("QAnsi"));
        for (const char *script :
             {"QMuhDosya", "QOtoDosya1", "QOtoDosya2", "QOtoDosya3", "QOtoDosya4", "Query19", "Query21", "QCrView"}) {
            runScript(dbNew, QLatin1String(script));
            if (QLatin1String(script) == QLatin1String("QOtoDosya3")) // the script that makes GUNCEL
                MarkCompanyCreation(dbNew, false);
        }
        try {
            grantAll();
        } catch (const dataaccess::DataAccessError &e) {
            logIgnored("GRANT", e);
        }
    }

    void grantAll()
    {
        dataaccess::Statement QTables(dbNew);
        QTables.setText(QStringLiteral("SELECT \nname\nFROM \nsysobjects\nWHERE xtype='U' OR xtype='S'\nORDER BY name"));
        QTables.open();
        QStringList grants;
        while (QTables.next())
            grants << QStringLiteral("GRANT ALL PRIVILEGES ON ") + SqlIdentifier(QTables.value(0).toString())
                          + QStringLiteral(" TO ") + SqlIdentifier(ActiveEdition().SqlUser);
        QTables.close();
        dataaccess::Statement QGrant(dbNew);
        QGrant.setText(grants.join(u'\n'));
        QGrant.execute();
    }

    // A script runs as one batch; QDolu3 takes the ADMIN user's password.
    static void runScript(dataaccess::Connection &connection, const QString &name)
    {
        dataaccess::Statement script(connection);
        script.setText(CompanyScript(name));
        for (int i = 0; i < script.parameterCount(); ++i)
            if (script.parameter(i).name == QLatin1String("ADMIN_PASS"))
                script.parameter(i).value = RightsAdminPassword();
        script.execute();
    }

    static QVariant textOrNull(const QString &text) { return text.isEmpty() ? QVariant() : QVariant(text); }

    void writeIdentity(const QString &table, const QString &nameField)
    {
        const auto row = [this](const char *field) { return m_record.value(QLatin1String(field)).toString(); };
        dataaccess::Table identity(dbCompany, table);
        identity.open(dataaccess::Table::Lock::Pessimistic);
        if (identity.rowCount() == 0)
            identity.append();
        else
            identity.edit(0);
        const QString title = row("UNVANI");
        identity.setValue(nameField, title.isEmpty() ? m_input.nameText + u' ' + m_input.yearText : title);
        identity.setValue(QStringLiteral("ADR1"), textOrNull(row("ADRES1")));
        identity.setValue(QStringLiteral("ADR2"), textOrNull(row("ADRES2")));
        identity.setValue(QStringLiteral("ADR3"), row("SEMT") + u'/' + row("ILI"));
        identity.setValue(QStringLiteral("TLF"), textOrNull(row("TEL_NO1")));
        identity.post();
    }

    void runVersionSteps()
    {
        m_update.connectCompany(settingsFor(m_name));
        m_update.showWindow();
        try {
            m_update.DatabaseGuncelle43();
        } catch (const std::exception &e) {
            logIgnored("DatabaseGuncelle43", e);
        }
        try {
            m_update.runVersionSteps(m_name);
        } catch (const std::exception &e) {
            logIgnored("version steps", e);
        }
        m_update.minimiseAndDisconnect();
    }

    CompanyRecord &m_record;
    const CompanyCreationInput &m_input;
    CompanyUpdateHost &m_update;
    Prompter &m_prompter;
    const QString m_name;
    dataaccess::Connection dbMaster, dbNew, dbCompany;
    int m_position = 0;
};

} // namespace

void CreateCompanyDatabase(CompanyRecord &record, const CompanyCreationInput &input, CompanyUpdateHost &update,
                           Prompter &prompter)
{
    Creation(record, input, update, prompter).run();
}

void RegisterCompanyDatabase(CompanyRecord &record, Prompter &prompter)
{
    SetCompanyAlias(record);
    prompter.information(record.value(QStringLiteral("DATABASE_NAME")).toString()
                         + QStringLiteral(" veritabanı mevcut ve tamamlanmış; firma bu veritabanıyla yeniden kaydedildi."));
}

} // namespace navirko
