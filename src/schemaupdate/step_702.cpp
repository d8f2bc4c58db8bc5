// DatabaseGuncelle701 and DatabaseGuncelle702: the 7.x schema and its level.
#include "schemaupdate/statement_values.h"
#include "schemaupdate/step_702_parts.h"
#include "schemaupdate/step_objects.h"
#include "schemaupdate/step_support.h"
#include "schemaupdate/update_engine.h"

namespace navirko {

namespace {

constexpr int SchemaLevelId = 100;
constexpr int SchemaLevel7 = 50;

const QString Step = QStringLiteral("702");

// The catalogue query's count is 1.
bool CountIsOne(UpdateEngine &engine, const QString &query)
{
    return getScalar(engine.Database1, query, QVariant(), 0).toInt() == 1;
}

// Menus, purchase order types and work order sub types.
void MenusAndTypes(UpdateEngine &engine)
{
    engine.ColumnRun(Step, 2);
    CreateWhenMissing(engine, QStringLiteral("MENULIST"));
    CreateWhenMissing(engine, QStringLiteral("KIMKULMENU"));
    if (EditionIn({10}))
        ExecPlain(engine, QStringLiteral("ALTER TABLE FIRKIM ALTER COLUMN IL_KOD VARCHAR(3) NULL"));
    engine.ColumnRun(Step, 3);

    if (!HasIndex(engine, QStringLiteral("ALISAYR"), QStringLiteral("IX_ALISAYR_SIPNO")))
        RunBatchScript(engine, QStringLiteral("steps/IX_ALISAYR_SIPNO"));
    engine.ColumnRun(Step, 4);
    CreateWhenMissing(engine, QStringLiteral("ALSIPTIP"));
    RunBatchScript(engine, QStringLiteral("steps/ALSIPTIP_ROWS"));
    engine.ColumnRun(Step, 5);

    engine.TableAlanBoyutDegis(QStringLiteral("ISEAYRIN"), QStringLiteral("STOK_KOD_NO"), QStringLiteral("VARCHAR"), 25,
                               QStringLiteral("NULL"));
    CreateWhenMissing(engine, QStringLiteral("IEALTTIP"));
    engine.ColumnRun(Step, 6);
}

// Users' customer groups, the call key and the second-hand vehicle counter.
void CustomerGroups(UpdateEngine &engine)
{
    for (int run : {8, 9, 10})
        engine.ColumnRun(Step, run);
    CreateWhenMissing(engine, QStringLiteral("USERCARI"));
    if (CreateWhenMissing(engine, QStringLiteral("CARIYETKIGRUP")))
        RunBatchScript(engine, QStringLiteral("QCariGrupekle"));
    engine.ColumnRun(Step, 11);

    CallKey(engine);
    engine.ColumnRun(Step, 12);
    RunBatchScript(engine, QStringLiteral("steps/YENINO_ARACHRK"));
}

// Reminders, financing headings, damage assessment and the work order
// types of the one company that has them.
void ServiceTables(UpdateEngine &engine)
{
    CreateWhenMissing(engine, QStringLiteral("LOG_HATIRLA"));
    engine.ColumnRun(Step, 13);
    CreateWhenMissing(engine, QStringLiteral("FNSBASLIK"));
    engine.ColumnRun(Step, 14);
    RunBatchScript(engine, QStringLiteral("QExpert"));
    engine.ColumnRun(Step, 15);

    if (engine.FirmalarTab.text(QStringLiteral("FIRMA_ID")) == QLatin1String("DUR3534"))
        RunBatchScript(engine, QStringLiteral("QIsemriTipEkle"));
    engine.ColumnRun(Step, 16);
}

// The model engine power becomes a number and colours are kept per model,
// each while the old shape is there.
void ModelScripts(UpdateEngine &engine)
{
    if (CountIsOne(engine, QStringLiteral("select COUNT(*) AS VARMI from syscolumns where name = 'MOTOR_GUC' and "
                                          "id=OBJECT_ID('MODEL') and xusertype in(167,175)")))
        RunRunnerScript(engine, QStringLiteral("QMervinModel"));
    if (CountIsOne(engine, QStringLiteral("select COUNT(*) AS VARMI from syscolumns where name = 'MODEL_KOD' and "
                                          "id=OBJECT_ID('RENK')")))
        RunRunnerScript(engine, QStringLiteral("QMervinRenk"));
}

// E-invoice, accounting period and message tables with their procedures.
void LaterScripts(UpdateEngine &engine)
{
    for (const char *script : {"QEFatura_Tables", "QEFatura_VP", "QTavSip", "QClogAlter", "Query2014"})
        RunRunnerScript(engine, QLatin1String(script));
    engine.ColumnRun(Step, 24);
    RunRunnerScript(engine, QStringLiteral("Query2016"));
    engine.ColumnRun(Step, 25);
}

} // namespace

void UpdateEngine::DatabaseGuncelle701(bool verkont)
{
    const int level = getguncel(SchemaLevelId);
    if (level >= SchemaLevel7 && verkont)
        return;
    DatabaseGuncelle702();
    if (level < SchemaLevel7)
        setguncel(SchemaLevelId, SchemaLevel7);
}

void UpdateEngine::DatabaseGuncelle702()
{
    UpdateEngine &engine = *this;
    ColumnRun(Step, 1);
    RunBatchScript(engine, QStringLiteral("steps/IX_ARACID"));
    if (Options.cbKayitGecmis)
        RunRunnerScript(engine, QStringLiteral("QCLog"));

    MenusAndTypes(engine);
    ExpertPartsKey(engine);
    CustomerGroups(engine);

    OrderProposal(engine);
    if (!Options.cbKayitGecmis)
        RunBatchScript(engine, QStringLiteral("QInsertUpdateDate"));
    SecondHandPlateKey(engine);

    ServiceTables(engine);
    OfferPartsKey(engine);

    ColumnRun(Step, 17);
    if (EditionIn({2, 18, 19, 20}))
        RunRunnerScript(engine, QStringLiteral("QSaseDesen2"));
    RunBatchScript(engine, QStringLiteral("steps/IEMTRX_F"));
    ColumnRun(Step, 18);

    RunRunnerScript(engine, QStringLiteral("QProc2012"));
    if (!Options.cbKayitGecmis)
        RunRunnerScript(engine, QStringLiteral("QLogUserDate"));
    ColumnRun(Step, 19);

    AttendanceReader(engine);
    ModelScripts(engine);

    ColumnRun(Step, 20);
    if (!HasIndex(engine, QStringLiteral("PEROKUM"), QStringLiteral("IX_PEROKUM_SIRANO")))
        RunBatchScript(engine, QStringLiteral("steps/IX_PEROKUM_SIRANO"));
    ColumnRun(Step, 21);
    PackagePartsKey(engine);

    ColumnRun(Step, 23);
    LaterScripts(engine);
}

} // namespace navirko
