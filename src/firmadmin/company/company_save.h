// Saving the company record, creating the database of a new company, and
// the record's actions on the company database.
#pragma once

#include "firmadmin/company/company_creation.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

namespace dataaccess {
class Connection;
}

namespace navirko {

class CompanyRecord;
class CompanyUpdateHost;
class Prompter;

// Registry columns and the values the window's controls hold for them.
using RegistryValues = std::vector<std::pair<QString, QVariant>>;

enum class SaveResult { Refused, NotChanging, Saved };

// "&Kaydet": refuses an empty name or year with "Firma ve Yılı Bilgisini
// Vermeden Kayıt Saklanamaz." and a level digit count above 8, does nothing
// when the row is not in insert or edit, else stores values and FIRMA_ADI = the name without blanks (also
// into storedName), posts and, for a new company, creates its database with
// update. A new company first passes CheckNewCompanyDatabase
// (Refused when it refuses, nothing posted); a complete database left
// without its registry row is registered again instead of created.
// A refused post and a failed creation throw; after a failed creation the
// row is back in editing.
SaveResult SaveCompany(CompanyRecord &record, const RegistryValues &values, const CompanyCreationInput &input,
                       CompanyUpdateHost &update, Prompter &prompter, QString &storedName);

// "Hesap Planını Yeniden Aç": on the company connection, after the warning
// question, muhac in rebuild mode with the values and, when the chart was
// rebuilt, a post of the registry row. A digit count above 8 is refused
// with a message first (also by SaveCompany). True when the chart was rebuilt.
bool RebuildChartOfAccounts(CompanyRecord &record, const RegistryValues &values, Prompter &prompter);

// "Hesap Sev. Değiştir": opens the company connection, runs work on it (the
// authorisation dialog and the code-length window), closes it.
void ChangeAccountLevels(CompanyRecord &record, const std::function<void(dataaccess::Connection &)> &work);

} // namespace navirko
