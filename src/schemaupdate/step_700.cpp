// DatabaseGuncelle700: the 7.0 schema.
#include "schemaupdate/previous_period.h"
#include "schemaupdate/step_objects.h"
#include "schemaupdate/step_support.h"
#include "schemaupdate/update_engine.h"

namespace navirko {

namespace {

// Work order lines of the database's own year (its name's last four
// characters), from 2008 on, take warehouse 1 where they have none.
void WorkOrderWarehouse(UpdateEngine &engine)
{
    bool numeric = false;
    const int year = engine.FirmalarTab.text(QStringLiteral("DATABASE_NAME")).right(4).toInt(&numeric);
    if (!numeric || year < 2008)
        return;
    // Tolerant: the step goes on without the default warehouse.
    ExecTolerant(engine, QStringLiteral("UPDATE ISEAYRIN SET DEPO_KODU='1' WHERE DEPO_KODU IS NULL "
                                        "AND IE_NO IN (SELECT IE_NO FROM ISEMRI WHERE YEAR(TARIH)=%1)")
                             .arg(year));
}

void WidenStockCodes(UpdateEngine &engine)
{
    if (ColumnLength(engine, QStringLiteral("STOK"), QStringLiteral("STOK_KOD_NO")) != 25) {
        // Tolerant: the index may be missing.
        ExecTolerant(engine, QStringLiteral("DROP INDEX STOK.IX_STOK_2"));
        try {
            RunBatchScript(engine, QStringLiteral("steps/STOK_KOD_NO_WIDEN"));
        } catch (const std::exception &error) {
            ErrorBox(engine, SupportBoxText() + QStringLiteral(" Hata:") + ErrorText(error));
        }
    }
    RunBatchScript(engine, QStringLiteral("steps/STOK_KODU_WIDEN"));
}

void SecondHandTables(UpdateEngine &engine)
{
    for (const char *table : {"IKI_ASATISM", "IKI_ARCALISM", "IKI_NOTER", "IKI_NOTER_DETAY"})
        CreateWhenMissing(engine, QString::fromLatin1(table));
    engine.ColumnRun(QStringLiteral("700"), 5);
    CreateWhenMissing(engine, QStringLiteral("IKI_CEZA"));
    engine.ColumnRun(QStringLiteral("700"), 6);
    CreateWhenMissing(engine, QStringLiteral("IKI_ARAC_HRK"));
}

} // namespace

void UpdateEngine::DatabaseGuncelle700()
{
    UpdateEngine &engine = *this;
    CreateWhenMissing(engine, QStringLiteral("STOKPKT"));
    ColumnRun(QStringLiteral("700"), 1);
    WorkOrderWarehouse(engine);

    if (EditionIn({2, 18, 19, 20}))
        RunBatchScript(engine, QStringLiteral("steps/RIGHTS_H"));

    ColumnRun(QStringLiteral("700"), 2);
    PreviousPeriodView(engine);

    RunBatchScript(engine, QStringLiteral("steps/ODEPLAN_KEY_OFF"));
    ColumnRun(QStringLiteral("700"), 3);
    RunBatchScript(engine, QStringLiteral("steps/ODEPLAN_KEY_ON"));
    RunRunnerScript(engine, QStringLiteral("QProcNewZZ"));

    if (CompanyYear(engine) >= QStringLiteral("2008"))
        ExecPlain(engine, QStringLiteral("UPDATE KURDEGER SET ALIS=1, SATIS=1 WHERE DOVIZ_KODU IN ('TL','YTL') "
                                         "AND (ALIS IS NULL OR ALIS<>1 OR SATIS IS NULL OR SATIS<>1)"));

    if (!EditionIn({2}))
        WidenStockCodes(engine);

    if (!HasIndex(engine, QStringLiteral("STOK"), QStringLiteral("IX_STOK_2")))
        ExecPlain(engine, QStringLiteral("CREATE UNIQUE INDEX IX_STOK_2 ON STOK (STOK_KOD_NO)"));
    ColumnRun(QStringLiteral("700"), 4);
    SecondHandTables(engine);
    ColumnRun(QStringLiteral("700"), 7);
    RunRunnerScript(engine, QStringLiteral("QviewIKI"));

    if (EditionIn({2, 18, 19, 20}))
        RunRunnerScript(engine, QStringLiteral("QProcNewBreko"));
    ColumnRun(QStringLiteral("700"), 8);

    // Tolerant: the index is created anew below.
    ExecTolerant(engine, QStringLiteral("DROP INDEX STOK.IX_STOK_2"));
    if (!ExecTolerant(engine, QStringLiteral("CREATE UNIQUE INDEX IX_STOK_2 ON STOK (STOK_KOD_NO)")))
        ErrorBox(engine, SupportBoxText());

    ColumnRun(QStringLiteral("700"), 9);
    if (!EditionIn({9}))
        ExecPlain(engine, QStringLiteral("UPDATE KOORFAT SET TOPLAM_VSB=1 WHERE TOPLAM_VSB IS NULL"));
}

} // namespace navirko
