// The run over the companies of FIRMALAR: modes, failing companies, the
// module-log guard and the registry preparation.
#include "schemaupdate/update_engine.h"
#include "schemaupdate/update_run.h"
#include "update_site.h"

#include <QRegularExpression>

namespace navirko::test {

namespace {

const QString kSeparator(195, u'-');
const QString kModule = QStringLiteral("KORALDATAGUN");

QString preparing(const QString &database)
{
    return database + QStringLiteral(" Adlı Database Güncelleme için hazırlanıyor.");
}

QString updated(const QString &database)
{
    return database + QStringLiteral(" Adlı Database Güncellendi.");
}

class UpdateRunTest : public UpdateSite {
protected:
    // Two companies, listed by name and year: ALFA 2023 before BETA 2024.
    void SetUp() override
    {
        UpdateSite::SetUp();
        registerTwoCompanies();
    }

    void connect()
    {
        ASSERT_TRUE(run.connectRegistry());
    }

    // The report lines from the first separator on, without the schema lines
    // that the steps add.
    QStringList companyLines() const
    {
        QStringList lines;
        for (const QString &line : prompter.reportLines)
            if (!line.startsWith(QLatin1String("Mevcut VT.")) && !line.startsWith(QLatin1String("Yeni VT.")))
                lines << line;
        return lines;
    }

    QString schemaLevel(const QString &database) const
    {
        return scalar(database, QStringLiteral("SELECT STATU FROM GUNCEL WHERE ID=100"));
    }

    void makeGuncel(const QString &database) const
    {
        makeCompany(database, {QStringLiteral("CREATE TABLE GUNCEL (ID tinyint NOT NULL PRIMARY KEY, STATU tinyint NOT NULL)")});
    }

    UpdateEngine engine{prompter};
    UpdateRun run{engine};
};

} // namespace

TEST_F(UpdateRunTest, AllCompaniesInNameAndYearOrder)
{
    makeGuncel(QStringLiteral("ALFA2023"));
    makeGuncel(QStringLiteral("BETA2024"));
    // A registry from before FIRMA_NO.
    UpdateSite::run(QStringLiteral("FIRMANAV"), QStringLiteral("ALTER TABLE FIRMALAR DROP COLUMN FIRMA_NO"));
    connect();
    run.runUpdate(UpdateSteps::Otv, false);

    EXPECT_EQ(companyLines(), (QStringList{kSeparator, preparing("ALFA2023"), updated("ALFA2023"), kSeparator,
                                           preparing("BETA2024"), updated("BETA2024")}));
    EXPECT_FALSE(run.failed());
    EXPECT_EQ(engine.report().position(), UpdateReport::Maximum);
    EXPECT_FALSE(engine.Database1.isOpen());
    // The registry was prepared: FIRMA_NO and the module tables.
    EXPECT_TRUE(columns(QStringLiteral("FIRMANAV"), QStringLiteral("FIRMALAR")).contains(QStringLiteral("FIRMA_NO")));
    EXPECT_EQ(scalar(QStringLiteral("FIRMANAV"), QStringLiteral("SELECT COUNT(*) FROM sysobjects WHERE xtype='U' AND name<>'FIRMALAR'")),
              QStringLiteral("12"));
}

TEST_F(UpdateRunTest, SingleModeUpdatesOnlyTheChosenCompany)
{
    makeGuncel(QStringLiteral("ALFA2023"));
    makeGuncel(QStringLiteral("BETA2024"));
    connect();
    engine.FirmalarTab.moveTo(1);
    run.runUpdate(UpdateSteps::Otv, true);

    EXPECT_EQ(companyLines(), (QStringList{kSeparator, preparing("BETA2024"), updated("BETA2024")}));
}

TEST_F(UpdateRunTest, SingleModeCompanyWithoutDatabaseNameEndsTheRun)
{
    registerCompany(QStringLiteral("AAA"), QStringLiteral("2022"), QStringLiteral("AAA22"), QString());
    makeGuncel(QStringLiteral("ALFA2023"));
    connect();
    run.runUpdate(UpdateSteps::Full, true);

    EXPECT_EQ(prompter.reportLines, QStringList{QStringLiteral("AAA-2022 Aliase Adı ve Database Adı bulunamadı.")});
    EXPECT_EQ(schemaLevel("ALFA2023"), QString());
    EXPECT_EQ(engine.report().position(), UpdateReport::Maximum);
}

TEST_F(UpdateRunTest, ACompanyThatCannotBeOpenedIsReportedAndTheNextOneRuns)
{
    makeGuncel(QStringLiteral("BETA2024"));
    connect();
    run.runUpdate(UpdateSteps::Otv, false);

    const QStringList lines = companyLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("ALFA2023 veritabanı açılamadı :"))) << lines[0].toStdString();
    EXPECT_EQ(lines.mid(1), (QStringList{kSeparator, preparing("BETA2024"), updated("BETA2024")}));
    EXPECT_TRUE(run.failed());
}

TEST_F(UpdateRunTest, NewerModuleLogStopsTheRunBeforeAnyChange)
{
    makeGuncel(QStringLiteral("ALFA2023"));
    makeGuncel(QStringLiteral("BETA2024"));
    logModule(QStringLiteral("ALFA2023"), kModule, QStringLiteral("8.48"));
    connect();
    run.runUpdate(UpdateSteps::Full, false);

    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].kind, Prompter::Kind::Warning);
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("Kullandığınız Program versionunun eski olduğu saptandı. "
                                                        "Guncelleme İşlemi iptal edilecek."));
    EXPECT_EQ(processControl.endRequests, 1);
    EXPECT_TRUE(prompter.reportLines.isEmpty());
    EXPECT_EQ(schemaLevel("ALFA2023"), QString());
    EXPECT_EQ(schemaLevel("BETA2024"), QString());
    EXPECT_EQ(engine.report().position(), UpdateReport::Maximum);
}

TEST_F(UpdateRunTest, StepErrorIsReportedAndEveryCompanyFailingStillEndsTheRun)
{
    // Empty databases: the full update stops at its first missing object.
    makeCompany(QStringLiteral("ALFA2023"));
    makeCompany(QStringLiteral("BETA2024"));
    connect();
    run.runUpdate(UpdateSteps::Full, false);

    const QStringList lines = prompter.reportLines.filter(QRegularExpression(QStringLiteral("^(-|Hata:|\\w+ Adlı)")));
    ASSERT_EQ(lines.size(), 6) << prompter.reportLines.join(u'\n').toStdString();
    EXPECT_EQ(lines[1], preparing("ALFA2023"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Hata:"))) << lines[2].toStdString();
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("Hata:"))) << lines[5].toStdString();
    EXPECT_TRUE(run.failed());
    EXPECT_EQ(engine.report().position(), UpdateReport::Maximum);
}

TEST_F(UpdateRunTest, EmptyRegistryAndFailingPreparation)
{
    run.connectRegistry();
    makeCompany(QStringLiteral("X"));
    UpdateSite::run(QStringLiteral("FIRMANAV"), QStringLiteral("DELETE FROM FIRMALAR"));
    engine.FirmalarTab.open(engine.DatabaseFirma);
    run.runUpdate(UpdateSteps::V43, false);
    EXPECT_EQ(prompter.reportLines, QStringList{QStringLiteral("Mevcut firma bulunamadı")});

    UpdateSite::run(QStringLiteral("FIRMANAV"), QStringLiteral("DROP TABLE FIRMALAR"));
    EXPECT_THROW(run.runUpdate(UpdateSteps::V43, false), dataaccess::DataAccessError);
}

TEST_F(UpdateRunTest, ConnectRegistryFailures)
{
    UpdateSite::run(QStringLiteral("master"), QStringLiteral("DROP DATABASE FIRMANAV"));
    EXPECT_FALSE(run.connectRegistry());
    EXPECT_EQ(processControl.endRequests, 1);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text,
              QStringLiteral("Server a bağlanılamadı. Lütfen firmalar modülünden parametreleri ayarlayıp saklayınız."));

    WriteServerSettings(QString(), QStringLiteral("sa"), QString());
    engine.ServerName.clear();
    EXPECT_FALSE(run.connectRegistry());
    EXPECT_EQ(processControl.endNowCodes.size(), 1u);
    EXPECT_TRUE(prompter.messages.back().text.startsWith(QStringLiteral("Server ayarları bulunamadı!.")));
}

} // namespace navirko::test
