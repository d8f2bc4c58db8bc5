// DatabaseGuncelleOtv and DatabaseGuncelleIkiEel: the buttons' own steps.
#include "schemaupdate/step_support.h"
#include "schemaupdate/update_engine.h"

#include <exception>

namespace navirko {

void UpdateEngine::DatabaseGuncelleOtv()
{
    RunBatchScript(*this, QStringLiteral("QAnsi"));
    // The stored declaration form template is deleted; a RESIMLER without
    // the template's KOD and TIP columns holds none.
    try {
        RunBatchScript(*this, QStringLiteral("QDelOtv"));
    } catch (const std::exception &) {
        // The template's removal is tolerant.
    }
}

void UpdateEngine::DatabaseGuncelleIkiEel()
{
    // The second-hand vehicle module is installed once, on a database that
    // has none of its tables.
    const bool installed = isUserTable(QStringLiteral("IKI_ARAC")) || isUserTable(QStringLiteral("IKI_AALIS"))
                           || isUserTable(QStringLiteral("IKI_SATIS"));
    if (installed)
        return;
    RunRunnerScript(*this, QStringLiteral("QIkiEl"));
    RunRunnerScript(*this, QStringLiteral("QIkiElSP"));
}

} // namespace navirko
