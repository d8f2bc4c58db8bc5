// The full update through `navirko update` on a company made by
// `navirko company create`: what it reaches and that it is repeatable.
#include "schemaupdate/update_site.h"
#include "support/catalogue_snapshot.h"

#include <QProcess>

namespace navirko::test {

namespace {

// MODULOG gets one row per company and run: the run's own log, not a change.
const QStringList kRunLogs{QStringLiteral("MODULOG")};

class WholeUpdateTest : public UpdateSite {
protected:
    void SetUp() override { SetUpCreatedSite(); }

    // navirko update over the site: exit code and stdout lines.
    std::pair<int, QStringList> update() const
    {
        QProcess process;
        process.start(QStringLiteral(NAVIRKO_BINARY_DIR "/bin/navirko"), {"update", "--dir", site.path()});
        process.waitForFinished(600000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)};
    }

    // The report lines besides those of the run and its company.
    static QStringList stepLines(QStringList lines)
    {
        lines.removeIf([](const QString &line) {
            return line == QString(195, u'-') || line == QStringLiteral("BİTTİ")
                   || line == kCompany + QStringLiteral(" Adlı Database Güncelleme için hazırlanıyor.")
                   || line == kCompany + QStringLiteral(" Adlı Database Güncellendi.");
        });
        return lines;
    }

    CatalogueSnapshot snapshot() const { return SnapshotOf(settingsFor(kCompany), kRunLogs); }

    QString level() const { return scalar(kCompany, QStringLiteral("SELECT STATU FROM GUNCEL WHERE ID=100")); }
};

} // namespace

TEST_F(WholeUpdateTest, AFreshCompanyIsAtLevel50AndASecondUpdateChangesNothing)
{
    EXPECT_EQ(level(), QStringLiteral("50"));
    const CatalogueSnapshot before = snapshot();
    ASSERT_FALSE(before.objects.isEmpty() || before.columns.isEmpty() || before.indexes.isEmpty()
                 || before.rowCounts.isEmpty());

    const auto [code, lines] = update();
    EXPECT_EQ(code, 0) << lines.join(u'\n').toStdString();
    EXPECT_EQ(stepLines(lines), QStringList{QStringLiteral("Mevcut VT. Versiyonu:50")}) << lines.join(u'\n').toStdString();
    const CatalogueSnapshot after = snapshot();
    EXPECT_TRUE(before == after) << SnapshotDifference(before, after).toStdString();
}

TEST_F(WholeUpdateTest, LevelZeroIsRaisedTo50AfterTheSteps)
{
    run(kCompany, QStringLiteral("DELETE FROM GUNCEL WHERE ID=100"));
    const auto [code, lines] = update();
    EXPECT_EQ(code, 0) << lines.join(u'\n').toStdString();
    EXPECT_EQ(stepLines(lines),
              (QStringList{QStringLiteral("Mevcut VT. Versiyonu:0"), QStringLiteral("Yeni VT.Versiyonu:50")}))
        << lines.join(u'\n').toStdString();
    EXPECT_EQ(level(), QStringLiteral("50"));
}

} // namespace navirko::test
