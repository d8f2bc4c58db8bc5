// Loading the company scripts from the program's resources.
#include "firmadmin/company/company_scripts.h"

#include "foundation/resource_script.h"

// Outside the namespace, as the resource macro requires.
static void initCompanyResources()
{
    Q_INIT_RESOURCE(company);
}

namespace navirko {

QString CompanyScript(const QString &name)
{
    initCompanyResources();
    return ResourceScript(QStringLiteral("company"), name);
}

} // namespace navirko
