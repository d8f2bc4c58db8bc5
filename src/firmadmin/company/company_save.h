// Saving the company record, creating the database of a new company, and
// the record's actions on the company database.
#pragma once

#include "firmadmin/company/company_creation.h"

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace navirko {

class CompanyRecord;
class Prompter;

// Registry columns and the values the window's controls hold for them.
using RegistryValues = std::vector<std::pair<QString, QVariant>>;

enum class SaveResult { Refused, NotChanging, Saved };

// "&Kaydet": refuses an empty name or year with "Firma ve Yılı Bilgisini
// Vermeden Kayıt Saklanamaz.", does nothing when the row is not in insert or
// edit, else stores values and FIRMA_ADI = the name without blanks (also
// into storedName), posts and, for a new company, creates its database with
// TheCompanyUpdateHost().
// A refused post and a failed creation throw; after a failed creation the
// row is back in editing.
SaveResult SaveCompany(CompanyRecord &record, const RegistryValues &values, const CompanyCreationInput &input,
                       Prompter &prompter, QString &storedName);

// "Hesap Planını Yeniden Aç": on the company connection, after the warning
// question, muhac in rebuild mode and a post of the registry row.
void RebuildChartOfAccounts(CompanyRecord &record, const RegistryValues &values, Prompter &prompter);

// "Hesap Sev. Değiştir": opens the company connection (the code-length
// window is not here yet) and closes it.
void ChangeAccountLevels(CompanyRecord &record);

} // namespace navirko
