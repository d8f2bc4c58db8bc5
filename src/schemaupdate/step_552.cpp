// DatabaseGuncelle552: the 6.5 schema, ending with DatabaseGuncelle552_1.
#include "schemaupdate/index_rowset.h"
#include "schemaupdate/ok_query.h"
#include "schemaupdate/statement_values.h"
#include "schemaupdate/step_552_parts.h"
#include "schemaupdate/step_objects.h"
#include "schemaupdate/step_support.h"
#include "schemaupdate/tefe_series.h"
#include "schemaupdate/update_engine.h"

namespace navirko {

namespace {

// Departments, appointment plan, label order.
void Departments(UpdateEngine &engine)
{
    for (int i = 1; i <= 5; ++i)
        engine.TableAlanEkle(QStringLiteral("HSPLAN"), QStringLiteral("DEP") + QString::number(i),
                             QStringLiteral("FLOAT NULL"));
    CreateTableWhenMissing(engine, QStringLiteral("MUHDEP"), QStringLiteral("steps/MUHDEP"));
    engine.ColumnRun(QStringLiteral("552"), 2);
    Tolerant([&] { CreateTableWhenMissing(engine, QStringLiteral("RANPLAN"), QStringLiteral("steps/RANPLAN")); });
    Tolerant([&] { CreateTableWhenMissing(engine, QStringLiteral("ETIKETSIRA"), QStringLiteral("steps/ETIKETSIRA")); });
    engine.ColumnRun(QStringLiteral("552"), 3);
}

// The part/labour and document type tables get their standard rows again.
void TypeTables(UpdateEngine &engine)
{
    engine.TableAlanEkle(QStringLiteral("PI"), QStringLiteral("P"), QStringLiteral("SMALLINT NULL"));
    engine.TableAlanEkle(QStringLiteral("PI"), QStringLiteral("I"), QStringLiteral("SMALLINT NULL"));
    RunBatchScript(engine, QStringLiteral("steps/PI_ROWS"));
    CreateTableWhenMissing(engine, QStringLiteral("GT"), QStringLiteral("steps/GT"));
    RunBatchScript(engine, QStringLiteral("steps/GT_ROWS"));
}

// Inflation accounting: tables, index kinds and the TEFE series.
void Inflation(UpdateEngine &engine)
{
    for (const char *table : {"FYTEND", "FYTENDA", "ENFHES", "ENFISM", "ENFISD"})
        CreateTableWhenMissing(engine, QLatin1String(table), QStringLiteral("steps/") + QLatin1String(table));
    RunBatchScript(engine, QStringLiteral("steps/FYTEND_ROWS"));
    InsertTefeSeries(engine);
}

// A 32-bit integer key of the second-hand tables becomes FLOAT.
void FloatKey(UpdateEngine &engine, const QString &table, const QString &column)
{
    Tolerant([&] {
        if (ColumnLength(engine, table, column) != 4)
            return;
        ExecPlain(engine, QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT PK_%1").arg(table));
        ExecPlain(engine, QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 FLOAT NOT NULL").arg(table, column));
        ExecPlain(engine, QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT PK_%1 PRIMARY KEY CLUSTERED (%2)").arg(table, column));
    });
}

// Labour prices: one row per labour group.
void LabourGroups(UpdateEngine &engine)
{
    Tolerant([&] {
        ExecPlain(engine, QStringLiteral("IF NOT EXISTS (SELECT * FROM sysobjects WHERE name='PK_MARKALAR' AND xtype='PK') "
                                         "ALTER TABLE MARKALAR ADD CONSTRAINT PK_MARKALAR PRIMARY KEY CLUSTERED (MARKA_KOD)"));
    });
    // Only a price table that keeps labour groups can hold a group twice.
    if (ColumnLength(engine, QStringLiteral("FRTFYT"), QStringLiteral("GRUP_KOD")) != 0
        && getScalar(engine.Database1,
                     QStringLiteral("SELECT COUNT(*) FROM (SELECT GRUP_KOD FROM FRTFYT GROUP BY GRUP_KOD "
                                    "HAVING COUNT(*) > 1) D"),
                     QVariant(), 0)
                   .toInt()
               > 0)
        RunBatchScript(engine, QStringLiteral("steps/FRTFYT_GRUP"));
    engine.ColumnRun(QStringLiteral("552"), 23);
    Tolerant([&] {
        ExecPlain(engine, QStringLiteral("IF NOT EXISTS (SELECT * FROM sysindexes WHERE id=OBJECT_ID('FRTFYT') AND "
                                         "name='IX_FRTFYT') CREATE UNIQUE INDEX IX_FRTFYT ON FRTFYT (GRUP_KOD)"));
    });
}

void CreateIndexWhenMissing(UpdateEngine &engine, const QString &table, const QString &index, const QString &columns)
{
    ExecPlain(engine, QStringLiteral("IF NOT EXISTS (SELECT * FROM sysindexes WHERE id=OBJECT_ID('%1') AND name='%2') "
                                     "CREATE INDEX %2 ON %1 (%3)")
                          .arg(table, index, columns));
}

// FIRKIM's address, telephone and city columns take their new types.
void CompanyAddress(UpdateEngine &engine)
{
    engine.ColumnRun(QStringLiteral("552"), 37);
    Tolerant([&] {
        ExecPlain(engine, QStringLiteral("ALTER TABLE FIRKIM ALTER COLUMN ADR1 VARCHAR(45)"));
        ExecPlain(engine, QStringLiteral("ALTER TABLE FIRKIM ALTER COLUMN ADR2 VARCHAR(45)"));
    });
    if (!EditionIn({3, 12})) {
        engine.ColumnRun(QStringLiteral("552"), 38);
        Tolerant([&] {
            ExecPlain(engine, QStringLiteral("ALTER TABLE FIRKIM ALTER COLUMN ADR3 VARCHAR(45)"));
            ExecPlain(engine, QStringLiteral("ALTER TABLE FIRKIM ALTER COLUMN TLF VARCHAR(25)"));
            ExecPlain(engine, QStringLiteral("ALTER TABLE FIRKIM ALTER COLUMN IL_KOD VARCHAR(3)"));
        });
    }
    engine.ColumnRun(QStringLiteral("552"), 39);
}

} // namespace

void CreateOrderAndFeatureTables(UpdateEngine &engine)
{
    for (const char *table : {"ARCALSIPO", "MODELOZ", "OZELLIK"})
        CreateTableWhenMissing(engine, QLatin1String(table), QStringLiteral("steps/") + QLatin1String(table));
}

void UpdateEngine::DatabaseGuncelle552()
{
    const QString step = QStringLiteral("552");
    RunBatchScript(*this, QStringLiteral("QAnsi"));
    ColumnRun(step, 1);

    Departments(*this);

    if (EditionIn({3, 12, 18, 19})) {
        ColumnRun(step, 4);
        TableAlanEkle(QStringLiteral("CLAIMM"), QStringLiteral("CL_AKOD"), QStringLiteral("VARCHAR(10) NULL"));
        CreateTableWhenMissing(*this, QStringLiteral("CLAIMI"), QStringLiteral("steps/CLAIMI"));
    }

    ColumnRun(step, 5);
    CreateTableWhenMissing(*this, QStringLiteral("LOG_SERFAT"), QStringLiteral("steps/LOG_SERFAT"));
    ExecPlain(*this, QStringLiteral("IF OBJECT_ID('TRG_SERFAT_DELETE') IS NOT NULL DROP TRIGGER TRG_SERFAT_DELETE"));
    RunBatchScript(*this, QStringLiteral("steps/TRG_SERFAT_DELETE"));

    TypeTables(*this);

    for (int run : {6, 7, 8, 9})
        ColumnRun(step, run);
    CreateTableWhenMissing(*this, QStringLiteral("POTANARA"), QStringLiteral("steps/POTANARA"));
    ColumnRun(step, 10);
    Inflation(*this);

    ColumnRun(step, 11);
    CreateTableWhenMissing(*this, QStringLiteral("ENFISR"), QStringLiteral("steps/ENFISR"));
    ColumnRun(step, 12);
    TableAlanBoyutDegis(QStringLiteral("POTANARA"), QStringLiteral("ACIKLAMA"), QStringLiteral("VARCHAR"), 255,
                        QStringLiteral("NULL"));
    ColumnRun(step, 13);

    FloatKey(*this, QStringLiteral("IKI_MASRAF"), QStringLiteral("MASRAF_ID"));
    FloatKey(*this, QStringLiteral("IKI_RESIM"), QStringLiteral("RESIM_ID"));

    ColumnRun(step, 14);
    if (IndexRows(*this, QStringLiteral("ASATIS"), QStringLiteral("IX_ASATIS")).unique) {
        ExecPlain(*this, QStringLiteral("DROP INDEX ASATIS.IX_ASATIS"));
        ExecPlain(*this, QStringLiteral("CREATE INDEX IX_ASATIS ON ASATIS (SASE_NO)"));
    }

    if (EditionIn({3, 12}))
        Step552Editions3And12(*this);

    Step552IseayrinKey(*this);

    RunBatchScript(*this, QStringLiteral("steps/YTL"));

    LabourGroups(*this);

    if (EditionIn({6}))
        Step552Edition6(*this);

    for (int run : {25, 26, 27})
        ColumnRun(step, run);
    CreateTableWhenMissing(*this, QStringLiteral("LOG_SATIS"), QStringLiteral("steps/LOG_SATIS"));
    ColumnRun(step, 28);

    if (EditionIn({2, 18, 19, 20})) {
        RunRunnerScript(*this, QStringLiteral("QProcBreko"));
        ColumnRun(step, 29);
        if (CompanyYear(*this) != QLatin1String("2008"))
            ModelScript(*this, QStringLiteral("QModelUpdate"));
    }

    if (EditionIn({2, 4, 7, 9, 10, 13, 14, 15, 18, 19, 20})) {
        RunRunnerScript(*this, QStringLiteral("QProcOEM"));
        ColumnRun(step, 30);
        RunBatchScript(*this, QStringLiteral("QSektorUpdate"));
        CreateOrderAndFeatureTables(*this);
        ColumnRun(step, 31);
        ExecPlain(*this, QStringLiteral("ALTER TABLE ASATIS ALTER COLUMN SAT_TIP CHAR(1)"));
        ColumnRun(step, 32);
    }

    if (EditionIn({4, 9, 10, 11})) {
        ColumnRun(step, 33);
        if (IndexRows(*this, QStringLiteral("CLAIMM"), QStringLiteral("IX_CLAIMM")).unique)
            ExecPlain(*this, QStringLiteral("CREATE INDEX IX_CLAIMM ON CLAIMM (CL_ISEMRI) WITH DROP_EXISTING"));
        RunBatchScript(*this, QStringLiteral("steps/CARIHRK_FATURA"));
    }

    ColumnRun(step, 34);
    TableAlanBoyutDegis(QStringLiteral("ISCIUSTA"), QStringLiteral("ESKI_KURSLAR"), QStringLiteral("VARCHAR"), 255,
                        QStringLiteral("NULL"));
    ColumnRun(step, 35);
    CreateIndexWhenMissing(*this, QStringLiteral("HSPLAN"), QStringLiteral("IX_HSPLAN_EHKOD"), QStringLiteral("EHKOD"));
    CreateIndexWhenMissing(*this, QStringLiteral("FISAYR"), QStringLiteral("IX_FISAYR"), QStringLiteral("HSPKODU, AY"));
    ColumnRun(step, 36);
    RunBatchScript(*this, QStringLiteral("QUpdateEuro"));

    CompanyAddress(*this);

    if (EditionIn({7})) {
        RunRunnerScript(*this, QStringLiteral("QProcOEM1"));
        ColumnRun(step, 40);
        CreateTableWhenMissing(*this, QStringLiteral("AKOD"), QStringLiteral("steps/AKOD"));
        CreateTableWhenMissing(*this, QStringLiteral("BKOD"), QStringLiteral("steps/BKOD"));
    }
    if (EditionIn({4}))
        ColumnRun(step, 41);

    CreateTableWhenMissing(*this, QStringLiteral("FNSTNM"), QStringLiteral("steps/FNSTNM"));
    if (EditionIn({2, 3, 18, 19, 20}))
        Tolerant([this] { RunBatchScript(*this, QStringLiteral("steps/FNSTNM_ROWS")); });
    CreateTableWhenMissing(*this, QStringLiteral("FNSTNMAYR"), QStringLiteral("steps/FNSTNMAYR"));

    DatabaseGuncelle552_1();
}

} // namespace navirko
