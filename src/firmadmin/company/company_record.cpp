// CompanyRecord: the registry row of the company record window.
#include "firmadmin/company/company_record.h"

#include "dataaccess/data_access_error.h"
#include "dataaccess/statement.h"
#include "firmadmin/company/company_registry.h"
#include "foundation/app_context.h"
#include "foundation/edition.h"

namespace navirko {

namespace {

const QString QMaxIdText = QStringLiteral("SELECT MAX(FIRMA_ID) AS FIRMA_ID FROM FIRMALAR");

} // namespace

CompanyRecord::CompanyRecord(CompanyRegistry &registry)
    : m_registry(registry), FIRMALAR(registry.connection(), QStringLiteral("FIRMALAR"))
{
}

dataaccess::Connection &CompanyRecord::registryConnection()
{
    return m_registry.connection();
}

const QString &CompanyRecord::serverName() const
{
    return m_registry.serverName();
}

dataaccess::ConnectionSettings CompanyRecord::companySettings() const
{
    dataaccess::ConnectionSettings settings;
    settings.server = m_registry.serverName();
    settings.database = FIRMALAR.value(QStringLiteral("DATABASE_NAME")).toString();
    settings.user = ActiveEdition().SqlUser;
    settings.password = ActiveEdition().SqlPassword;
    settings.programFolder = ProgramFolder();
    return settings;
}

void CompanyRecord::openNew()
{
    FIRMALAR.open();
    FIRMALAR.append();
    m_new = true;
    m_changing = true;

    dataaccess::Statement QMaxId(m_registry.connection());
    QMaxId.setText(QMaxIdText);
    QMaxId.open();
    const QVariant id = QMaxId.next() ? QMaxId.value(0) : QVariant();
    FIRMALAR.setValue(QStringLiteral("FIRMA_ID"), id.isNull() ? QVariant() : QVariant(id.toString()));

    FIRMALAR.setValue(QStringLiteral("SEVIYE"), QStringLiteral("M"));
    for (const char *digits : {"MUAVIN_HANE", "TALI_HANE", "DETAY_HANE"})
        FIRMALAR.setValue(QLatin1String(digits), 3);
    FIRMALAR.setValue(QStringLiteral("AB7"), QStringLiteral("A"));
    FIRMALAR.setValue(QStringLiteral("AYRAC"), QStringLiteral("."));
    FIRMALAR.setValue(QStringLiteral("ALFADURUM"), QStringLiteral("S"));
}

bool CompanyRecord::openExisting(const QString &name, const QString &year)
{
    FIRMALAR.open();
    m_new = false;
    for (int row = 0; row < FIRMALAR.rowCount(); ++row) {
        if (FIRMALAR.value(row, QStringLiteral("FIRMA_ADI")).toString() == name
            && FIRMALAR.value(row, QStringLiteral("YILI")).toString() == year) {
            FIRMALAR.edit(row);
            m_changing = true;
            return true;
        }
    }
    return false;
}

void CompanyRecord::post()
{
    // As the data set posts it: an empty text is no value for a required column.
    for (const dataaccess::FieldInfo &field : FIRMALAR.fields()) {
        const QVariant v = FIRMALAR.value(field.name);
        if (!field.nullable && !field.identity && (v.isNull() || (field.isCharacter() && v.toString().isEmpty())))
            throw dataaccess::DataAccessError(QStringLiteral("Field '%1' must have a value.").arg(field.name));
    }
    FIRMALAR.post();
    m_changing = false;
    m_new = false;
}

void CompanyRecord::edit()
{
    // After a post the written row is the table's current row.
    for (int row = 0; row < FIRMALAR.rowCount(); ++row) {
        if (FIRMALAR.value(row, QStringLiteral("FIRMA_ADI")) == FIRMALAR.value(QStringLiteral("FIRMA_ADI"))
            && FIRMALAR.value(row, QStringLiteral("YILI")) == FIRMALAR.value(QStringLiteral("YILI"))) {
            FIRMALAR.edit(row);
            m_changing = true;
            return;
        }
    }
    throw dataaccess::DataAccessError(QStringLiteral("Row of table 'FIRMALAR' not found for update."));
}

void CompanyRecord::cancel()
{
    FIRMALAR.cancel();
    m_changing = false;
}

} // namespace navirko
