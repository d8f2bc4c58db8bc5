// SaveCompany and the two chart actions of the company record.
#include "firmadmin/company/company_save.h"

#include "dataaccess/connection.h"
#include "firmadmin/chart/chart_settings.h"
#include "firmadmin/company/company_record.h"
#include "firmadmin/company/database_name.h"
#include "firmadmin/company/muhac.h"
#include "firmadmin/company/new_company_check.h"
#include "foundation/prompter.h"

namespace navirko {

namespace {

void store(CompanyRecord &record, const RegistryValues &values)
{
    for (const auto &[field, value] : values)
        record.setValue(field, value);
}

// Refuses, with a message, a level digit count longer than its column.
bool digitCountsTooLong(const RegistryValues &values, Prompter &prompter)
{
    for (const auto &[field, value] : values) {
        if (field.endsWith(QLatin1String("_HANE")) && value.toInt() > MaxLevelDigits) {
            prompter.warning(QString::fromUtf8(LevelDigitsTooLong));
            return true;
        }
    }
    return false;
}

} // namespace

SaveResult SaveCompany(CompanyRecord &record, const RegistryValues &values, const CompanyCreationInput &input,
                       CompanyUpdateHost &update, Prompter &prompter, QString &storedName)
{
    if (input.nameText.isEmpty() || input.yearText.isEmpty()) {
        prompter.information(QStringLiteral("Firma ve Yılı Bilgisini Vermeden Kayıt Saklanamaz."));
        return SaveResult::Refused;
    }
    if (digitCountsTooLong(values, prompter))
        return SaveResult::Refused;
    if (!record.isChanging())
        return SaveResult::NotChanging;
    const auto storeAll = [&] {
        store(record, values);
        storedName = RemoveBlanks(input.nameText);
        record.setValue(QStringLiteral("FIRMA_ADI"), storedName);
    };
    storeAll();
    if (!record.isNew()) {
        record.post();
        return SaveResult::Saved;
    }
    const NewDatabase database = CheckNewCompanyDatabase(record, input, prompter);
    if (database == NewDatabase::Refused)
        return SaveResult::Refused;
    if (database == NewDatabase::CreateAnew) {
        record.cancel();
        record.openNew();
        storeAll();
    }
    record.post();
    try {
        if (database == NewDatabase::Reregister)
            RegisterCompanyDatabase(record, prompter);
        else
            CreateCompanyDatabase(record, input, update, prompter);
    } catch (...) {
        record.edit();
        throw;
    }
    return SaveResult::Saved;
}

bool RebuildChartOfAccounts(CompanyRecord &record, const RegistryValues &values, Prompter &prompter)
{
    if (digitCountsTooLong(values, prompter))
        return false;
    dataaccess::Connection company;
    company.open(record.companySettings());
    if (prompter.message(Prompter::Kind::Warning,
                         QStringLiteral("Hesap Planını Yeniden tanımlamak istiyor musunuz (Tüm hesap planı yeniden "
                                        "oluşturulacaktır)?"),
                         Prompter::Buttons::YesNoCancel)
        != Prompter::Answer::Yes)
        return false;
    store(record, values);
    if (!muhac(company, ChartSettingsOf(record), MuhacMode::Rebuild, prompter, [] {}))
        return false;
    record.post();
    return true;
}

void ChangeAccountLevels(CompanyRecord &record, const std::function<void(dataaccess::Connection &)> &work)
{
    dataaccess::Connection company;
    company.open(record.companySettings());
    work(company);
}

} // namespace navirko
