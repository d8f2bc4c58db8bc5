// parsescript: runs the batches of an update script on the company database.
#include "dataaccess/statement.h"
#include "schemaupdate/script_batches.h"
#include "schemaupdate/update_engine.h"

namespace navirko {

void UpdateEngine::parsescript(const QString &script)
{
    dataaccess::Statement Query1(Database1);
    for (const QString &batch : SplitScriptBatches(script)) {
        try {
            Query1.setText(batch);
            Query1.execute();
        } catch (const std::exception &e) {
            m_report.line(QStringLiteral("Hata : ") + ErrorText(e));
        }
    }
}

} // namespace navirko
