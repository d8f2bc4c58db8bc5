// LogTemizle: empties a company database's transaction log and shrinks its file.
#include "dataaccess/sql_quoting.h"
#include "dataaccess/statement.h"
#include "schemaupdate/update_engine.h"

namespace navirko {

using dataaccess::SqlIdentifier;

namespace {
constexpr int LogFileId = 2;
}

void UpdateEngine::LogTemizle()
{
    try {
        dataaccess::Statement QDB_DosyaBilgileri(Database1);
        QDB_DosyaBilgileri.setText(QStringLiteral("sp_helpfile"));
        QDB_DosyaBilgileri.open();
        QString logName;
        while (QDB_DosyaBilgileri.next()) {
            if (QDB_DosyaBilgileri.value(QStringLiteral("fileid")).toInt() == LogFileId) {
                logName = QDB_DosyaBilgileri.value(QStringLiteral("name")).toString().trimmed();
                break;
            }
        }
        QDB_DosyaBilgileri.close();

        // Names from the server's own catalogue, bracketed all the same.
        const QString database = FirmalarTab.text(QStringLiteral("DATABASE_NAME"));
        const QString backup = QStringLiteral("BACKUP LOG ") + SqlIdentifier(database) + QStringLiteral(" WITH TRUNCATE_ONLY");
        const QString shrink = QStringLiteral("DBCC SHRINKFILE(") + SqlIdentifier(logName) + QStringLiteral(",2)");
        dataaccess::Statement Query1(Database1);
        Query1.setText(QStringList{backup, shrink, backup, shrink}.join(u'\n'));
        Query1.execute();
        m_report.line(logName + QStringLiteral(" dosyasını temizleme işlemi tamamlandı."));
    } catch (const std::exception &e) {
        m_report.line(QStringLiteral("Tüm Navirko programlarının kapalı olduğundan emin olunuz.\rHata : ")
                      + ErrorText(e));
    }
}

} // namespace navirko
