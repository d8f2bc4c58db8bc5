// RightsAdminPassword: environment first, then the built-in setting.
#include "firmadmin/company/rights_admin_password.h"

namespace navirko {

QString RightsAdminPassword()
{
    if (qEnvironmentVariableIsSet("NAVIRKO_ADMIN_PASSWORD"))
        return qEnvironmentVariable("NAVIRKO_ADMIN_PASSWORD");
    return QStringLiteral(NAVIRKO_ADMIN_PASSWORD);
}

} // namespace navirko
