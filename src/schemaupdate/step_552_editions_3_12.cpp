// DatabaseGuncelle552 for editions 3 and 12: order types, stock code width,
// claims, the dealer network's objects, the model reset and stock origin.
#include "schemaupdate/index_rowset.h"
#include "schemaupdate/ok_query.h"
#include "schemaupdate/statement_values.h"
#include "schemaupdate/step_552_parts.h"
#include "schemaupdate/step_support.h"
#include "schemaupdate/update_engine.h"

namespace navirko {

namespace {

// PEROKU.SIRANO becomes an identity column.
void AttendanceNumbers(UpdateEngine &engine)
{
    const int identity = getScalar(engine.Database1,
                                   QStringLiteral("SELECT COLUMNPROPERTY(OBJECT_ID('PEROKU'),'SIRANO','IsIdentity')"),
                                   QVariant(), -1)
                             .toInt();
    if (identity != 0)
        return;
    ExecPlain(engine, QStringLiteral("ALTER TABLE PEROKU DROP COLUMN SIRANO"));
    ExecPlain(engine, QStringLiteral("ALTER TABLE PEROKU ADD SIRANO INT IDENTITY(1,1)"));
}

// Marker 7: every stock item comes from the distributor.
void StockOrigin(UpdateEngine &engine)
{
    Tolerant([&] {
        if (engine.getguncel(7) == 1)
            return;
        ExecPlain(engine, QStringLiteral("UPDATE STOK SET KAYNAK='D' WHERE KAYNAK IS NULL OR KAYNAK<>'D'"));
        engine.setguncel(7, 1);
    });
}

} // namespace

void Step552Editions3And12(UpdateEngine &engine)
{
    const QString step = QStringLiteral("552");
    const QString year = CompanyYear(engine);
    CreateTableWhenMissing(engine, QStringLiteral("SIPTIP"), QStringLiteral("steps/SIPTIP"));
    engine.ColumnRun(step, 15);
    RunBatchScript(engine, QStringLiteral("QStokKodSizeDegis"));
    engine.ColumnRun(step, 16);
    engine.TableAlanBoyutDegis(QStringLiteral("CLAIMM"), QStringLiteral("CL_DONUSNOT"), QStringLiteral("VARCHAR"), 255,
                               QStringLiteral("NULL"));
    engine.ColumnRun(step, 17);
    RunRunnerScript(engine, QStringLiteral("QProcKarmo"));
    CreateOrderAndFeatureTables(engine);
    engine.ColumnRun(step, 18);
    // The vehicle order table comes from a tolerant script and may be missing.
    ExecPlain(engine, QStringLiteral("IF OBJECT_ID('ARCVRSIP') IS NOT NULL AND NOT EXISTS (SELECT * FROM sysindexes "
                                     "WHERE id=OBJECT_ID('ARCVRSIP') AND name='IX_ARCVRSIP') "
                                     "CREATE INDEX IX_ARCVRSIP ON ARCVRSIP (SIP_GRUP)"));
    if (IndexRows(engine, QStringLiteral("CLAIMM"), QStringLiteral("IX_CLAIMM")).unique)
        ExecPlain(engine, QStringLiteral("CREATE INDEX IX_CLAIMM ON CLAIMM (CL_ISEMRI) WITH DROP_EXISTING"));
    if (year != QLatin1String("2005"))
        ModelScript(engine, QStringLiteral("QModelClear"));
    engine.ColumnRun(step, 19);
    for (const char *column : {"PM_MESLEK", "PM_SEKTOR"})
        engine.TableAlanBoyutDegis(QStringLiteral("POTANMUS"), QLatin1String(column), QStringLiteral("VARCHAR"), 30,
                                   QStringLiteral("NULL"));
    RunBatchScript(engine, QStringLiteral("QSektorUpdate"));
    RunBatchScript(engine, QStringLiteral("QSipDurumUpdate"));
    RunBatchScript(engine, QStringLiteral("steps/LOG_ASATIS_FILL"));
    engine.ColumnRun(step, 20);
    AttendanceNumbers(engine);
    engine.ColumnRun(step, 21);
    RunBatchScript(engine, QStringLiteral("steps/PM_ORG_TIP"));
    if (year != QLatin1String("2006"))
        StockOrigin(engine);
    engine.ColumnRun(step, 22);
}

} // namespace navirko
