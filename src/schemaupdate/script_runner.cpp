// parsescript: runs the batches of an update script on the company database.
#include "dataaccess/statement.h"
#include "schemaupdate/script_batches.h"
#include "schemaupdate/update_engine.h"

namespace navirko {

int UpdateEngine::parsescript(const QString &script)
{
    int failed = 0;
    dataaccess::Statement Query1(Database1);
    for (const QString &batch : SplitScriptBatches(script)) {
        try {
            Query1.setText(batch);
            Query1.execute();
        } catch (const std::exception &e) {
            m_report.line(QStringLiteral("Hata : ") + ErrorText(e));
            ++failed;
        }
    }
    return failed;
}

} // namespace navirko
