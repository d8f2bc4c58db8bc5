// Windows folders share by their inherited access lists.
#include "platform/site_sharing.h"

namespace navirko {

void ShareNewFilesWithSiteGroup(const QString &)
{
}

} // namespace navirko
