// CompanyRegistry: the registry connection and the statements of the list.
#include "firmadmin/company/company_registry.h"

#include "dataaccess/statement.h"
#include "foundation/app_context.h"
#include "foundation/edition.h"
#include "foundation/process_control.h"
#include "foundation/prompter.h"
#include "foundation/server_settings.h"

namespace navirko {

namespace {

const QString QFirmaText = QStringLiteral("SELECT *\nFROM FIRMALAR\nORDER BY FIRMA_ADI, YILI");
const QString QSilText = QStringLiteral("DELETE FROM FIRMALAR\nWHERE FIRMA_ADI=:FIRMA_ADI AND YILI=:YILI");

QString text(const dataaccess::Statement &statement, const char *field)
{
    return statement.value(QLatin1String(field)).toString();
}

} // namespace

bool PassesRowFilter(const CompanyRow &row)
{
    return row.FIRMA_NO.isNull() || row.FIRMA_NO.toString() != QLatin1String("X");
}

CompanyRegistry::CompanyRegistry(Prompter &prompter) : m_prompter(prompter) {}

bool CompanyRegistry::connect()
{
    ServerName.clear();
    ReadServerSettings(ServerName);
    if (ServerName.isEmpty()) {
        m_prompter.warning(QStringLiteral("Güncelleme yapılmamış yada server tanıtılmamış!"));
        TheProcessControl().endNow(0);
        return false;
    }
    dataaccess::ConnectionSettings settings;
    settings.server = ServerName;
    settings.database = ActiveEdition().RegistryDatabase;
    settings.user = ActiveEdition().SqlUser;
    settings.password = ActiveEdition().SqlPassword;
    settings.programFolder = ProgramFolder();
    dbFirma.open(settings);
    return true;
}

std::vector<CompanyRow> CompanyRegistry::readRows()
{
    dataaccess::Statement QFirma(dbFirma);
    QFirma.setText(QFirmaText);
    QFirma.open();
    std::vector<CompanyRow> rows;
    while (QFirma.next())
        rows.push_back({text(QFirma, "FIRMA_ADI"), text(QFirma, "YILI"), text(QFirma, "ALIASADI"),
                        text(QFirma, "UNVANI"), QFirma.value(QStringLiteral("FIRMA_NO"))});
    return rows;
}

bool CompanyRegistry::deleteCompany(const QString &name, const QString &year)
{
    dataaccess::Statement QSil(dbFirma);
    QSil.setText(QSilText);
    QSil.parameter(QStringLiteral("FIRMA_ADI")).value = name;
    QSil.parameter(QStringLiteral("YILI")).value = year;
    QSil.execute();
    return QSil.rowsAffected() > 0;
}

} // namespace navirko
