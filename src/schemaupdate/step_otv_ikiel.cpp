// DatabaseGuncelleOtv and DatabaseGuncelleIkiEel: the buttons' own steps.
#include "schemaupdate/update_engine.h"

namespace navirko {

void UpdateEngine::DatabaseGuncelleOtv() {}

void UpdateEngine::DatabaseGuncelleIkiEel()
{
    // The second-hand vehicle module is installed once, on a database that
    // has none of its tables.
    const bool installed = isUserTable(QStringLiteral("IKI_ARAC")) || isUserTable(QStringLiteral("IKI_AALIS"))
                           || isUserTable(QStringLiteral("IKI_SATIS"));
    if (installed)
        return;
}

} // namespace navirko
