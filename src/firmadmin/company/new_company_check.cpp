// CheckNewCompanyDatabase: what a new company may do with its database.
#include "firmadmin/company/new_company_check.h"

#include "dataaccess/connection.h"
#include "dataaccess/sql_quoting.h"
#include "dataaccess/statement.h"
#include "firmadmin/company/company_creation.h"
#include "firmadmin/company/company_record.h"
#include "foundation/edition.h"
#include "foundation/prompter.h"
#include "schemaupdate/creation_marker.h"
#include "schemaupdate/update_engine.h"

#include <QRegularExpression>

namespace navirko {

namespace {

enum class Existing { None, Complete, Incomplete };

bool isReservedName(const QString &database)
{
    const QString reserved[] = {QStringLiteral("master"), QStringLiteral("model"), QStringLiteral("msdb"),
                                QStringLiteral("tempdb"), QStringLiteral("mssqlsystemresource"),
                                ActiveEdition().RegistryDatabase};
    for (const QString &name : reserved)
        if (database.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

class Check {
public:
    Check(CompanyRecord &record, const CompanyCreationInput &input, Prompter &prompter)
        : m_record(record), m_server(input.server), m_yearText(input.yearText), m_prompter(prompter),
          m_name(record.value(QStringLiteral("FIRMA_ADI")).toString()),
          m_year(record.value(QStringLiteral("YILI")).toString()),
          m_database(record.value(QStringLiteral("DATABASE_NAME")).toString())
    {
    }

    NewDatabase run()
    {
        if (!QRegularExpression(QStringLiteral("^[0-9]{4}$")).match(m_yearText).hasMatch())
            return refuse(QStringLiteral("Yılı dört rakam olmalıdır: ") + m_yearText);
        if (m_database.trimmed().isEmpty())
            return refuse(QStringLiteral("Firma adından veritabanı adı çıkarılamadı."));
        if (isReservedName(m_database))
            return refuse(m_database + QStringLiteral(" bir sistem veritabanıdır; firma veritabanı olamaz."));
        if (const QString owner = otherOwner(); !owner.isEmpty())
            return refuse(m_database + QStringLiteral(" veritabanı (ya da alias adı) ") + owner
                          + QStringLiteral(" firmasına ait; yeni firma kaydedilmedi."));
        const Existing existing = existingDatabase();
        const bool ownRow = hasOwnRow();
        if (existing == Existing::Complete)
            return ownRow ? NewDatabase::Create /* the post meets the duplicate key */ : NewDatabase::Reregister;
        if (existing == Existing::None && !ownRow)
            return NewDatabase::Create;
        if (m_prompter.confirm(m_database + QStringLiteral(" veritabanının oluşturulması yarım kalmış. "
                                                           "Veritabanı silinip firma yeniden oluşturulsun mu?"))
            != Prompter::Answer::Yes)
            return refuse(m_database + QStringLiteral(" veritabanı yarım kalmış; yeni firma kaydedilmedi."));
        if (existing == Existing::Incomplete)
            dropDatabase();
        if (!ownRow)
            return NewDatabase::Create;
        deleteOwnRow();
        return NewDatabase::CreateAnew;
    }

private:
    NewDatabase refuse(const QString &text)
    {
        m_prompter.error(text);
        return NewDatabase::Refused;
    }

    dataaccess::ConnectionSettings settingsFor(const QString &database) const
    {
        return SuiteLoginSettings(m_server, database);
    }

    // "NAME YEAR" of another registry row holding the database or the alias.
    QString otherOwner()
    {
        dataaccess::Statement owners(m_record.registryConnection());
        owners.setText(QStringLiteral("SELECT FIRMA_ADI, YILI FROM FIRMALAR\n"
                                      "WHERE (DATABASE_NAME=:db OR ALIASADI=:alias)\n"
                                      "  AND NOT (FIRMA_ADI=:name AND YILI=:year)\n"
                                      "ORDER BY FIRMA_ADI, YILI"));
        owners.parameter(QStringLiteral("db")).value = m_database;
        owners.parameter(QStringLiteral("alias")).value = (m_database + QStringLiteral("MS")).left(22);
        owners.parameter(QStringLiteral("name")).value = m_name;
        owners.parameter(QStringLiteral("year")).value = m_year;
        owners.open();
        return owners.next() ? owners.value(0).toString().trimmed() + u' ' + owners.value(1).toString().trimmed()
                             : QString();
    }

    // A row of this name and year for this database: one a stopped creation left.
    bool hasOwnRow()
    {
        dataaccess::Statement own(m_record.registryConnection());
        own.setText(QStringLiteral("SELECT COUNT(*) FROM FIRMALAR WHERE FIRMA_ADI=:name AND YILI=:year AND DATABASE_NAME=:db"));
        own.parameter(QStringLiteral("db")).value = m_database;
        own.parameter(QStringLiteral("name")).value = m_name;
        own.parameter(QStringLiteral("year")).value = m_year;
        own.open();
        return own.next() && own.value(0).toInt() > 0;
    }

    Existing existingDatabase()
    {
        dataaccess::Connection master;
        master.open(settingsFor(QStringLiteral("master")));
        dataaccess::Statement found(master);
        found.setText(QStringLiteral("SELECT name FROM sysdatabases WHERE name=:DBNe"));
        found.parameter(QStringLiteral("DBNe")).value = m_database;
        found.open();
        if (!found.next())
            return Existing::None;
        dataaccess::Connection company;
        company.open(settingsFor(m_database));
        return CreationStateOf(company) == CompanyCreationState::Finished ? Existing::Complete : Existing::Incomplete;
    }

    void dropDatabase()
    {
        dataaccess::Connection master;
        master.open(settingsFor(QStringLiteral("master")));
        dataaccess::Statement drop(master);
        drop.setText(QStringLiteral("DROP DATABASE ") + dataaccess::SqlIdentifier(m_database));
        drop.execute();
    }

    void deleteOwnRow()
    {
        dataaccess::Statement remove(m_record.registryConnection());
        remove.setText(QStringLiteral("DELETE FROM FIRMALAR WHERE FIRMA_ADI=:name AND YILI=:year"));
        remove.parameter(QStringLiteral("name")).value = m_name;
        remove.parameter(QStringLiteral("year")).value = m_year;
        remove.execute();
    }

    CompanyRecord &m_record;
    const QString m_server, m_yearText;
    Prompter &m_prompter;
    const QString m_name, m_year, m_database;
};

} // namespace

NewDatabase CheckNewCompanyDatabase(CompanyRecord &record, const CompanyCreationInput &input, Prompter &prompter)
{
    return Check(record, input, prompter).run();
}

} // namespace navirko
