// The process-wide update window of company creation.
#include "firmadmin/company/company_update_host.h"

#include <stdexcept>

namespace navirko {

namespace {
CompanyUpdateHost *installedHost = nullptr;
}

CompanyUpdateHost &TheCompanyUpdateHost()
{
    if (!installedHost)
        throw std::runtime_error("the schema update window is not available");
    return *installedHost;
}

void SetCompanyUpdateHost(CompanyUpdateHost *host)
{
    installedHost = host;
}

} // namespace navirko
