// muhac: the chart of accounts step of company creation and rebuild.
#include "firmadmin/company/muhac.h"

namespace navirko {

void muhac(dataaccess::Connection &, const CompanyRecord &, MuhacMode, const std::function<void()> &advance)
{
    for (int i = 0; i < 3; ++i)
        advance();
}

} // namespace navirko
