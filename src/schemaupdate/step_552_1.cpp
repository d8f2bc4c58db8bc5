// DatabaseGuncelle552_1: edition blocks and the multi-warehouse stock.
#include "schemaupdate/statement_values.h"
#include "schemaupdate/step_objects.h"
#include "schemaupdate/step_support.h"
#include "schemaupdate/update_engine.h"
#include "schemaupdate/update_scripts.h"

namespace navirko {

namespace {

constexpr int LogCleanupMarker = 8;

bool MultiWarehouseEdition()
{
    return EditionIn({2, 4, 9, 10, 18, 19, 20});
}

bool DealerNetworkEdition()
{
    return EditionIn({2, 18, 19, 20});
}

void Edition3Tables(UpdateEngine &engine)
{
    // Created when missing; an existing table makes the statement fail.
    ExecTolerant(engine, UpdateScript(QStringLiteral("steps/STOKMOBILE")));
    engine.ColumnRun(QStringLiteral("552_1"), 1);
    for (const char *table : {"ISLEMLER", "YENIISLEMLER", "DURUM"})
        CreateWhenMissing(engine, QString::fromLatin1(table));
    RunBatchScript(engine, QStringLiteral("steps/DURUM_RESET"));
    RunBatchScript(engine, QStringLiteral("steps/YENIISLEMLER_STOK_KOD"));
    RunBatchScript(engine, QStringLiteral("steps/YENIISLEMLER_PK"));
    RunOnce(engine, LogCleanupMarker, QStringLiteral("MARKER8"));
    engine.ColumnRun(QStringLiteral("552_1"), 2);
}

void Edition12Tables(UpdateEngine &engine)
{
    engine.ColumnRun(QStringLiteral("552_1"), 3);
    RunRunnerScript(engine, QStringLiteral("QProcTarven"));
    for (const char *table : {"ISEMRTES", "ISEMTESAYR", "ISEMTESTIP", "NEWIENO"})
        CreateWhenMissing(engine, QString::fromLatin1(table));
    engine.ColumnRun(QStringLiteral("552_1"), 4);
    RunBatchScript(engine, QStringLiteral("steps/TARVEN_WIDEN"));
}

void OrderTables(UpdateEngine &engine)
{
    engine.ColumnRun(QStringLiteral("552_1"), 5);
    if (CreateWhenMissing(engine, QStringLiteral("SIPTIP")))
        RunBatchScript(engine, QStringLiteral("steps/SIPTIP_ROWS"));
    CreateWhenMissing(engine, QStringLiteral("SIPODE"));
    RunBatchScript(engine, QStringLiteral("steps/SEMT_WIDEN"));
    engine.ColumnRun(QStringLiteral("552_1"), 6);
}

void StockSlipLog(UpdateEngine &engine)
{
    CreateWhenMissing(engine, QStringLiteral("LOG_FISTKAYR"));
    RunRunnerScript(engine, QStringLiteral("QFISTKAYR"));
    for (const char *trigger :
         {"TRG_FISTKAYR_UPDATE", "TRG_FISTKAYR_DELETE", "TRG_SATIS_DELETE", "TRG_ALIS_DELETE", "TRG_ALIS_UPDATE"})
        RecreateObject(engine, QStringLiteral("TRIGGER"), QString::fromLatin1(trigger));
    RunBatchScript(engine, QStringLiteral("steps/LOG_SATIS_CLEAN"));
    RunOnce(engine, LogCleanupMarker, QStringLiteral("MARKER8"));
}

// The warehouses 1 to 10. Our company tables name the code column DEPO_KOD
// and have no type column; both get the names the stock tables use.
void Warehouses(UpdateEngine &engine)
{
    engine.TableAlanAdiDegistir(QStringLiteral("DEPO"), QStringLiteral("DEPO_KOD"), QStringLiteral("DEPO_KODU"));
    engine.TableAlanEkle(QStringLiteral("DEPO"), QStringLiteral("DEPO_TIP"), QStringLiteral("VARCHAR(10) NULL"));
    try {
        const bool standard =
            getScalar(engine.Database1, QStringLiteral("SELECT COUNT(*) FROM DEPO"), QVariant(), 0).toInt() == 10;
        if (!standard) {
            try {
                ExecPlain(engine, QStringLiteral("IF OBJECT_ID('SP_STOKMIK_UPDATE') IS NOT NULL "
                                                 "DROP PROCEDURE SP_STOKMIK_UPDATE"));
            } catch (const std::exception &error) {
                engine.report().line(QStringLiteral("Hata:Depolar Silinirken Hata Oluştu.\n") + ErrorText(error));
            }
        }
        RunBatchScript(engine, QStringLiteral("steps/DEPO_WAREHOUSES"));
        if (!standard)
            RunBatchScript(engine, QStringLiteral("steps/DEPO_COMPLETE"));
    } catch (const std::exception &error) {
        engine.report().line(QStringLiteral("Depolar Oluşturulurken Hata Oluştu.") + ErrorText(error));
    }
}

void StockPerWarehouse(UpdateEngine &engine)
{
    RecreateObject(engine, QStringLiteral("PROCEDURE"), QStringLiteral("SP_STOKMIK_UPDATE"));
    CreateWhenMissing(engine, QStringLiteral("STOKMIK"));
    ExecPlain(engine, QStringLiteral("EXEC SP_STOKMIK_UPDATE"));
    if (!engine.isExists(QStringLiteral("V_DEPO")))
        RunBatchScript(engine, QStringLiteral("steps/V_DEPO"));
    for (const char *trigger : {"TRG_DEPOHRK_DELETE", "TRG_DEPOHRK_INSERT", "TRG_STOK_DELETE", "TRG_STOK_INSERT",
                                "TRG_DEPO_DELETED", "TRG_DEPO_INSERT"})
        RecreateObject(engine, QStringLiteral("TRIGGER"), QString::fromLatin1(trigger));
}

void StockTables(UpdateEngine &engine)
{
    if (!HasIndex(engine, QStringLiteral("ALIS"), QStringLiteral("IX_ALIS_MBEL_NO")))
        ExecPlain(engine, QStringLiteral("CREATE INDEX IX_ALIS_MBEL_NO ON ALIS (MBEL_NO)"));
    engine.ColumnRun(QStringLiteral("552_1"), 8);
    CreateWhenMissing(engine, QStringLiteral("KDVRAP"));
    engine.ColumnRun(QStringLiteral("552_1"), 9);
    CreateWhenMissing(engine, QStringLiteral("IEMTRX"));
    engine.ColumnRun(QStringLiteral("552_1"), 10);
    if (!engine.isExists(QStringLiteral("PK_STKAYMAL"))
        && !ExecTolerant(engine, QStringLiteral("ALTER TABLE STKAYMAL ADD CONSTRAINT PK_STKAYMAL "
                                                "PRIMARY KEY CLUSTERED (STOK_KOD, AY, DEPO_KODU)")))
        engine.report().line(QStringLiteral("CONSTRAINT [PK_STKAYMAL] PRIMARY KEY CLUSTERED oluşturulamadı."));
    RunBatchScript(engine, QStringLiteral("steps/STOK_MOVED_DEFAULTS"));
    engine.ColumnRun(QStringLiteral("552_1"), 11);
    CreateWhenMissing(engine, QStringLiteral("CHFIFO"));
    engine.ColumnRun(QStringLiteral("552_1"), 12);
    ExecPlain(engine, QStringLiteral("UPDATE ISEMRI SET KAPANDI='E' WHERE IE_TIP='P' AND (KAPANDI IS NULL OR KAPANDI<>'E')"));
}

void MultiWarehouseStock(UpdateEngine &engine)
{
    OrderTables(engine);
    if (DealerNetworkEdition())
        StockSlipLog(engine);
    engine.ColumnRun(QStringLiteral("552_1"), 7);
    RunBatchScript(engine, QStringLiteral("steps/IX_DEPO"));
    Warehouses(engine);
    StockPerWarehouse(engine);
    StockTables(engine);
}

void VatAccounts(UpdateEngine &engine)
{
    for (const char *table : {"MUHKDV", "MUHKDVAYR", "MAKBUZTMP"})
        CreateWhenMissing(engine, QString::fromLatin1(table));
}

bool TextColumn(UpdateEngine &engine, const QString &table, const QString &column)
{
    return getScalar(engine.Database1,
                     QStringLiteral("SELECT COUNT(*) FROM syscolumns WHERE id=OBJECT_ID('%1') AND name='%2' AND xtype=35")
                         .arg(table, column),
                     QVariant(), 0)
               .toInt() > 0;
}

} // namespace

void UpdateEngine::DatabaseGuncelle552_1()
{
    UpdateEngine &engine = *this;
    if (EditionIn({3}))
        Edition3Tables(engine);
    if (EditionIn({12}))
        Edition12Tables(engine);
    if (MultiWarehouseEdition())
        MultiWarehouseStock(engine);

    ColumnRun(QStringLiteral("552_1"), 13);
    RunBatchScript(engine, QStringLiteral("steps/ARCALSIP_TESLIM"));
    CreateWhenMissing(engine, QStringLiteral("MODELICRENK"));
    ColumnRun(QStringLiteral("552_1"), 14);
    VatAccounts(engine);

    ColumnRun(QStringLiteral("552_1"), 15);
    CreateWhenMissing(engine, QStringLiteral("AKIRA"));
    ColumnRun(QStringLiteral("552_1"), 16);

    RunRunnerScript(engine, QStringLiteral("QMuhscript"));
    ColumnRun(QStringLiteral("552_1"), 17);

    if (!EditionIn({2}))
        ExecPlain(engine, QStringLiteral("UPDATE STOK SET MERKEZ=NULL WHERE MERKEZ IS NOT NULL"));
    if (CompanyYear(engine) > QStringLiteral("2008"))
        RunBatchScript(engine, QStringLiteral("steps/YTL_TL"));

    if (CreateWhenMissing(engine, QStringLiteral("ULKE")))
        RunBatchScript(engine, QStringLiteral("QUlke"));
    RunRunnerScript(engine, QStringLiteral("QProcOEM2"));
    RunBatchScript(engine, QStringLiteral("QArcsAks"));

    if (DealerNetworkEdition())
        RunBatchScript(engine, QStringLiteral("steps/ISEMRI_PLAN_TESLIM"));
    ColumnRun(QStringLiteral("552_1"), 18);
    if (EditionIn({2}) && !isExists(QStringLiteral("VTAKSIT")))
        RunBatchScript(engine, QStringLiteral("VTaksit"));
    ColumnRun(QStringLiteral("552_1"), 19);

    if (TextColumn(engine, QStringLiteral("POTANMUS"), QStringLiteral("PM_NOT"))) {
        TableAlanEkle(QStringLiteral("POTANMUS"), QStringLiteral("PM_NOT2"), QStringLiteral("VARCHAR(500) NULL"));
        RunBatchScript(engine, QStringLiteral("steps/PM_NOT2"));
    }
    ColumnRun(QStringLiteral("552_1"), 20);

    RunRunnerScript(engine, QStringLiteral("QProcZZ"));
    if (!EditionIn({18}))
        RunRunnerScript(engine, QStringLiteral("QTercihlr"));
    ColumnRun(QStringLiteral("552_1"), 21);
    ColumnRun(QStringLiteral("552_1"), 22);
    ColumnRun(QStringLiteral("552_1"), 23);

    CreateWhenMissing(engine, QStringLiteral("STOKRAPOR"));
    CreateWhenMissing(engine, QStringLiteral("ALTGRUP"));
}

} // namespace navirko
