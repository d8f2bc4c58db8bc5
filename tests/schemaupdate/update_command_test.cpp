// navirko update and import-models on a site of the embedded engine.
#include "update_site.h"

#include <QProcess>
#include <QRegularExpression>

namespace navirko::test {

namespace {

class UpdateCommandTest : public UpdateSite {
protected:
    void SetUp() override
    {
        UpdateSite::SetUp();
        registerTwoCompanies();
        makeCompany(QStringLiteral("ALFA2023"));
        makeCompany(QStringLiteral("BETA2024"));
    }

    // Runs navirko with arguments; the exit code and stdout.
    std::pair<int, QStringList> navirko(const QStringList &arguments) const
    {
        QProcess process;
        process.start(QStringLiteral(NAVIRKO_BINARY_DIR "/bin/navirko"), arguments);
        process.waitForFinished(120000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)};
    }
};

} // namespace

TEST_F(UpdateCommandTest, UpdatesAllCompaniesOrTheNamedOne)
{
    // The form template step is the one that runs through on databases without tables.
    const auto [allCode, all] = navirko({"update", "--dir", site.path(), "--steps", "otv"});
    EXPECT_EQ(allCode, 0);
    EXPECT_EQ(all.filter(QStringLiteral(" Adlı Database Güncellendi.")),
              (QStringList{QStringLiteral("ALFA2023 Adlı Database Güncellendi."),
                           QStringLiteral("BETA2024 Adlı Database Güncellendi.")}));
    EXPECT_EQ(all.value(all.size() - 1), QStringLiteral("BİTTİ"));

    const auto [oneCode, one] = navirko({"update", "--dir", site.path(), "--steps", "otv", "--company", "BETA24"});
    EXPECT_EQ(oneCode, 0);
    EXPECT_EQ(one.filter(QStringLiteral(" Adlı Database Güncellendi.")),
              QStringList{QStringLiteral("BETA2024 Adlı Database Güncellendi.")});
}

TEST_F(UpdateCommandTest, RefusesBadArgumentsAndStopsOnANewerModuleLog)
{
    EXPECT_EQ(navirko({"update", "--dir", site.path(), "--steps", "99"}).first, 2);
    EXPECT_EQ(navirko({"update", "--steps", "43", "--dir"}).first, 2);
    EXPECT_EQ(navirko({"import-models", "--dir", site.path()}).first, 2);
    EXPECT_EQ(navirko({"update", "--dir", site.path(), "--company", "YOK"}).first, 1);

    logModule(QStringLiteral("ALFA2023"), QStringLiteral("KORALDATAGUN"), QStringLiteral("9.00"));
    const auto [code, lines] = navirko({"update", "--dir", site.path(), "--steps", "43"});
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(lines.filter(QStringLiteral("Güncellendi")).isEmpty());
}

TEST_F(UpdateCommandTest, ImportModelsOnlyWithYesAndFailsWithItsBatches)
{
    run(QStringLiteral("BETA2024"), QStringLiteral("CREATE TABLE MARKALAR (MARKA_KOD varchar(10), URETICI varchar(30))"));
    EXPECT_TRUE(navirko({"import-models", "--dir", site.path(), "--company", "BETA24"}).second.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("BETA2024"), QStringLiteral("SELECT COUNT(*) FROM MARKALAR")), QStringLiteral("0"));

    // No MODEL or MODELKOD here: their batches fail, and so does the command.
    const auto [code, lines] = navirko({"import-models", "--dir", site.path(), "--company", "BETA24", "--yes"});
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(lines.filter(QStringLiteral("Hata : Invalid object name 'MODEL'.")).isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("BETA2024"), QStringLiteral("SELECT COUNT(*) FROM MARKALAR")), QStringLiteral("54"));
}

TEST_F(UpdateCommandTest, FailingCompaniesMakeTheUpdateFail)
{
    // ALFA2023 has no tables: the full update reports "Hata:" for it.
    const auto [code, lines] = navirko({"update", "--dir", site.path()});
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(lines.filter(QRegularExpression(QStringLiteral("^Hata:"))).isEmpty()) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.value(lines.size() - 1), QStringLiteral("BİTTİ"));
}

} // namespace navirko::test
