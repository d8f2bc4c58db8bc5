// LogTemizle after the full update of a company, when asked for.
#include "schemaupdate/update_engine.h"
#include "schemaupdate/update_run.h"
#include "tsql/engine/server.h"
#include "update_site.h"

namespace navirko::test {

namespace {

const QString kFailure = QStringLiteral("Tüm Navirko programlarının kapalı olduğundan emin olunuz.\rHata : ");

class LogTruncationTest : public UpdateSite {
protected:
    void SetUp() override
    {
        // BACKUP LOG ... WITH TRUNCATE_ONLY exists up to SQL Server 2005: emulate 2000.
        tsql::Server::open(site.filePath(QStringLiteral("data")), tsql::ServerCreateOptions{QString(), 8});
        UpdateSite::SetUp();
        makeRegisteredCompany(
            {QStringLiteral("CREATE TABLE GUNCEL (ID tinyint NOT NULL PRIMARY KEY, STATU tinyint NOT NULL)")});
        ASSERT_TRUE(run.connectRegistry());
    }

    UpdateEngine engine{prompter};
    UpdateRun run{engine};
};

} // namespace

// BACKUP LOG ... WITH TRUNCATE_ONLY exists up to SQL Server 2005: a company
// created on an emulated 2000.
class FullUpdateLogTruncationTest : public UpdateSite {
protected:
    void SetUp() override { SetUpCreatedSite(8); }

    UpdateEngine engine{prompter};
    UpdateRun run{engine};
};

TEST_F(FullUpdateLogTruncationTest, FullUpdateTruncatesTheLogWhenAsked)
{
    ASSERT_TRUE(run.connectRegistry());
    engine.Options.cbLogTemizle = true;
    run.runUpdate(UpdateSteps::Full, false);

    const QStringList lines = prompter.reportLines;
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.last(), QStringLiteral("FIRMA2024 Adlı Database Güncellendi."));
    const QString logLine = lines[lines.size() - 2];
    EXPECT_TRUE(logLine.endsWith(QStringLiteral(" dosyasını temizleme işlemi tamamlandı."))) << logLine.toStdString();
}

TEST_F(LogTruncationTest, FailureIsReportedAndTheRunGoesOn)
{
    engine.openCompany(kCompany);
    engine.FirmalarTab.first();
    UpdateSite::run(QStringLiteral("FIRMANAV"), QStringLiteral("UPDATE FIRMALAR SET DATABASE_NAME='YOK2024'"));
    engine.FirmalarTab.open(engine.DatabaseFirma);
    engine.LogTemizle();
    ASSERT_EQ(prompter.reportLines.size(), 1);
    EXPECT_TRUE(prompter.reportLines[0].startsWith(kFailure)) << prompter.reportLines[0].toStdString();
}

} // namespace navirko::test
