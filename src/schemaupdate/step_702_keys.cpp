// DatabaseGuncelle702: part and stock code key columns widened to 25
// characters, their keys taken off and put back around the change.
#include "schemaupdate/step_702_parts.h"
#include "schemaupdate/step_objects.h"
#include "schemaupdate/step_support.h"
#include "schemaupdate/update_engine.h"

namespace navirko {

namespace {

bool Widened(UpdateEngine &engine, const QString &table, const QString &column)
{
    return ColumnLength(engine, table, column) == 25;
}

} // namespace

void ExpertPartsKey(UpdateEngine &engine)
{
    if (!Widened(engine, QStringLiteral("EXPERPAR"), QStringLiteral("PARCA_NO"))) {
        RunBatchScript(engine, QStringLiteral("steps/EXPERPAR_KEY_OFF"));
        engine.ColumnRun(QStringLiteral("702"), 7);
    }
    if (!HasIndex(engine, QStringLiteral("EXPERPAR"), QStringLiteral("Experpar0")))
        RunBatchScript(engine, QStringLiteral("steps/EXPERPAR_KEY_ON"));
}

void OfferPartsKey(UpdateEngine &engine)
{
    if (!Widened(engine, QStringLiteral("TEKPARCA"), QStringLiteral("STOK_KOD_NO"))) {
        // Tolerant: the key may be missing or named otherwise.
        ExecTolerant(engine, QStringLiteral("ALTER TABLE TEKPARCA DROP CONSTRAINT TEKPARCA0"));
        try {
            RunBatchScript(engine, QStringLiteral("steps/TEKPARCA_WIDEN"));
        } catch (const std::exception &error) {
            ErrorBox(engine, SupportBoxText() + QStringLiteral(" Hata:") + ErrorText(error));
        }
    }
    RunBatchScript(engine, QStringLiteral("steps/TEKPARCA_KEY"));
}

void PackagePartsKey(UpdateEngine &engine)
{
    if (Widened(engine, QStringLiteral("IPARCAYR"), QStringLiteral("STOK_KOD_NO")))
        return;
    RunBatchScript(engine, QStringLiteral("steps/IPARCAYR_KEY_OFF"));
    engine.ColumnRun(QStringLiteral("702"), 22);
    RunBatchScript(engine, QStringLiteral("steps/IPARCAYR_KEY_ON"));
}

} // namespace navirko
