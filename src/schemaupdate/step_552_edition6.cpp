// DatabaseGuncelle552 for edition 6: stock kept per warehouse in STOK.DEPO1
// to DEPO10, moved by the warehouse movement triggers.
#include "schemaupdate/step_552_parts.h"
#include "schemaupdate/step_support.h"
#include "schemaupdate/update_engine.h"

namespace navirko {

void Step552Edition6(UpdateEngine &engine)
{
    engine.ColumnRun(QStringLiteral("552"), 24);
    RunBatchScript(engine, QStringLiteral("steps/WAREHOUSE_DEFAULTS"));
    for (const char *trigger : {"TRG_DEPOHRK_INSERT", "TRG_DEPOHRK_DELETE"}) {
        ExecPlain(engine, QStringLiteral("IF OBJECT_ID('%1') IS NOT NULL DROP TRIGGER %1").arg(QLatin1String(trigger)));
        RunBatchScript(engine, QStringLiteral("steps/") + QLatin1String(trigger) + QStringLiteral("_STOKDEPO"));
    }
}

} // namespace navirko
