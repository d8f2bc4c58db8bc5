// DatabaseGuncelle702: the blocks whose failure the step reports with a line
// of its own before it goes on.
#include "schemaupdate/statement_values.h"
#include "schemaupdate/step_702_parts.h"
#include "schemaupdate/step_support.h"
#include "schemaupdate/update_engine.h"
#include "schemaupdate/update_scripts.h"

namespace navirko {

void CallKey(UpdateEngine &engine)
{
    if (!engine.isExists(QStringLiteral("IX_ARAMAPER"))
        && !ExecTolerant(engine, UpdateScript(QStringLiteral("steps/IX_ARAMAPER"))))
        engine.report().line(QStringLiteral("CONSTRAINT [IX_ARAMAPER] unique index oluşturulamadı."));
}

void OrderProposal(UpdateEngine &engine)
{
    try {
        RunRunnerScript(engine, QStringLiteral("QTavSip"));
    } catch (const std::exception &error) {
        engine.report().line(QStringLiteral("Hata Tav.sip:") + ErrorText(error));
    }
}

void SecondHandPlateKey(UpdateEngine &engine)
{
    try {
        if (!engine.isExists(QStringLiteral("IX_PLAKA")))
            RunBatchScript(engine, QStringLiteral("steps/IX_PLAKA"));
    } catch (const std::exception &error) {
        engine.report().line(QStringLiteral("Hata İkinci El Plaka Index:") + ErrorText(error));
    }
}

void AttendanceReader(UpdateEngine &engine)
{
    if (!engine.Options.cbPDKSBarkodlu || CompanyYear(engine) < QLatin1String("2012"))
        return;
    // Without the column (NULL) PEROKU is rebuilt as well.
    if (getScalar(engine.Database1,
                  QStringLiteral("SELECT COLUMNPROPERTY(OBJECT_ID('PEROKU'),'SIRANO','IsIdentity') autoval"),
                  QVariant(), 0)
            .toInt()
        != 0)
        return;
    try {
        RunRunnerScript(engine, QStringLiteral("QPerokuNew"));
    } catch (const std::exception &error) {
        // Tolerant: a connection that failed has no transaction left to end.
        ExecTolerant(engine, QStringLiteral("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION"));
        engine.report().line(QStringLiteral("Hata PDKS Yeni:") + ErrorText(error));
    }
}

} // namespace navirko
