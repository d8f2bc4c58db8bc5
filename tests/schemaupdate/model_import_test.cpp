// The brand and model import into the chosen company, made by the real
// creation sequence.
#include "schemaupdate/update_engine.h"
#include "schemaupdate/update_run.h"
#include "update_site.h"

namespace navirko::test {

namespace {

const QString kQuestion = QStringLiteral("Marka ve model kayıtları aktarılacaktır. Devam etmek istiyor musunuz?");

class ModelImportTest : public UpdateSite {
protected:
    void SetUp() override
    {
        SetUpCreatedSite();
        ASSERT_TRUE(run.connectRegistry());
    }

    std::vector<QVariantList> counts() const
    {
        return rows(kCompany, QStringLiteral("SELECT (SELECT COUNT(*) FROM MARKALAR), (SELECT COUNT(*) FROM MODEL), "
                                             "(SELECT COUNT(*) FROM MODELKOD)"));
    }

    UpdateEngine engine{prompter};
    UpdateRun run{engine};
};

} // namespace

TEST_F(ModelImportTest, AddsWhatIsMissingAndKeepsExistingCodes)
{
    UpdateSite::run(kCompany, QStringLiteral("INSERT INTO MODEL (ARC_MODEL_KODU, ARC_MODEL_ADI, MARKA, MODEL, MOTOR_HACIM) "
                                             "VALUES ('FORD001', 'ESKI AD', 'DIGER', 'Z', 1600)"));
    prompter.answerNext(Prompter::Answer::Yes);
    EXPECT_TRUE(run.importModels(true));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].kind, Prompter::Kind::Warning);
    EXPECT_EQ(prompter.messages[0].text, kQuestion);
    EXPECT_EQ(prompter.messages[0].buttons, Prompter::Buttons::YesNo);
    EXPECT_TRUE(prompter.reportLines.isEmpty()) << prompter.reportLines.join(u'\n').toStdString();
    const auto first = counts();
    // The creation's 36 brands, 35 of them under the list's codes, and the list's 19 others.
    EXPECT_EQ(first, (std::vector<QVariantList>{{55, 1927, 6}}));
    EXPECT_EQ(rows(kCompany, QStringLiteral("SELECT ARC_MODEL_ADI, MARKA, MODEL, MOTOR_HACIM FROM MODEL "
                                            "WHERE ARC_MODEL_KODU='FORD001'")),
              (std::vector<QVariantList>{{QStringLiteral("ESKI AD"), QStringLiteral("DIGER"), QStringLiteral("Z"), 1600}}));
    EXPECT_EQ(scalar(kCompany, QStringLiteral("SELECT URETICI FROM MARKALAR WHERE MARKA_KOD='VW'")),
              QStringLiteral("VOLKSWAGEN"));
    EXPECT_EQ(engine.report().position(), UpdateReport::Maximum);

    prompter.answerNext(Prompter::Answer::Yes);
    EXPECT_TRUE(run.importModels(true));
    EXPECT_EQ(counts(), first);
    EXPECT_TRUE(prompter.reportLines.isEmpty());
}

TEST_F(ModelImportTest, NoAndNoCompanyChangeNothing)
{
    prompter.answerNext(Prompter::Answer::No);
    EXPECT_FALSE(run.importModels(true));
    EXPECT_FALSE(run.importModels(false));
    EXPECT_EQ(counts(), (std::vector<QVariantList>{{36, 0, 0}}));
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[1].text, QStringLiteral("Lütfen ilk önce firma seçiniz.."));
    EXPECT_TRUE(prompter.progressCalls.empty());
}

TEST_F(ModelImportTest, MissingCompanyDatabaseReportsEveryBatch)
{
    UpdateSite::run(QStringLiteral("master"), QStringLiteral("DROP DATABASE ") + kCompany);
    prompter.answerNext(Prompter::Answer::Yes);
    EXPECT_TRUE(run.importModels(true));
    ASSERT_EQ(prompter.reportLines.size(), 23);
    EXPECT_TRUE(prompter.reportLines[0].startsWith(kCompany + QStringLiteral(" veritabanı açılamadı :")));
    EXPECT_EQ(prompter.reportLines.filter(QRegularExpression(QStringLiteral("^Hata : "))).size(), 22);
}

} // namespace navirko::test
