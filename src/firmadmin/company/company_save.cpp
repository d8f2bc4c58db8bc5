// SaveCompany and the two chart actions of the company record.
#include "firmadmin/company/company_save.h"

#include "dataaccess/connection.h"
#include "firmadmin/company/company_record.h"
#include "firmadmin/company/company_update_host.h"
#include "firmadmin/company/database_name.h"
#include "firmadmin/company/muhac.h"
#include "foundation/prompter.h"

namespace navirko {

namespace {

void store(CompanyRecord &record, const RegistryValues &values)
{
    for (const auto &[field, value] : values)
        record.setValue(field, value);
}

} // namespace

SaveResult SaveCompany(CompanyRecord &record, const RegistryValues &values, const CompanyCreationInput &input,
                       Prompter &prompter, QString &storedName)
{
    if (input.nameText.isEmpty() || input.yearText.isEmpty()) {
        prompter.information(QStringLiteral("Firma ve Yılı Bilgisini Vermeden Kayıt Saklanamaz."));
        return SaveResult::Refused;
    }
    if (!record.isChanging())
        return SaveResult::NotChanging;
    store(record, values);
    storedName = RemoveBlanks(input.nameText);
    record.setValue(QStringLiteral("FIRMA_ADI"), storedName);
    const bool isNew = record.isNew();
    record.post();
    if (isNew) {
        try {
            CreateCompanyDatabase(record, input, TheCompanyUpdateHost(), prompter);
        } catch (...) {
            record.edit();
            throw;
        }
    }
    return SaveResult::Saved;
}

void RebuildChartOfAccounts(CompanyRecord &record, const RegistryValues &values, Prompter &prompter)
{
    dataaccess::Connection company;
    company.open(record.companySettings());
    if (prompter.message(Prompter::Kind::Warning,
                         QStringLiteral("Hesap Planını Yeniden tanımlamak istiyor musunuz (Tüm hesap planı yeniden "
                                        "oluşturulacaktır)?"),
                         Prompter::Buttons::YesNoCancel)
        != Prompter::Answer::Yes)
        return;
    store(record, values);
    muhac(company, record, MuhacMode::Rebuild, [] {});
    record.post();
}

void ChangeAccountLevels(CompanyRecord &record)
{
    dataaccess::Connection company;
    company.open(record.companySettings());
}

} // namespace navirko
