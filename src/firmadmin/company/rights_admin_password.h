// The password of the "ADMIN" user that a new company database starts with.
#pragma once

#include <QString>

namespace navirko {

// NAVIRKO_ADMIN_PASSWORD from the environment when set, otherwise the value
// the program was built with (CMake cache NAVIRKO_ADMIN_PASSWORD).
QString RightsAdminPassword();

} // namespace navirko
