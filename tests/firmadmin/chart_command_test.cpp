// navirko chart on a site of the embedded engine: widening with the user
// check, rebuilding and its refusal, bad arguments.
#include "company_fixture.h"

#include <QProcess>

namespace {

class ChartCommandTest : public navirko::test::CompanyFixture {
protected:
    // Runs navirko with arguments; the exit code and stderr's lines.
    std::pair<int, QStringList> navirko(const QStringList &arguments) const
    {
        QProcess process;
        process.start(QStringLiteral(NAVIRKO_BINARY_DIR "/bin/navirko"), arguments);
        process.waitForFinished(120000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts)};
    }

    QStringList chart(const QStringList &action) const
    {
        return QStringList{"chart", "--dir", site.path(), "--company", "DENEME2026MS"} + action;
    }
};

} // namespace

TEST_F(ChartCommandTest, WidensForAnAuthorisedUserAndRebuildsWithoutVouchers)
{
    ASSERT_EQ(navirko({"company", "--dir", site.path(), "create", "--name", "Deneme", "--year", "2026", "--level", "T",
                       "--digits", "2,3,3"})
                  .first,
              0);
    const QString db = QStringLiteral("DENEME2026");

    const QStringList widen{"widen", "--level", "1", "--digits", "3", "--user", "ADMIN", "--password"};
    const auto [refused, warning] = navirko(chart(widen + QStringList{"x"}));
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(warning.filter(QStringLiteral("Geçersiz Şifre/Kullanıcı Adı/Yetki")).size(), 1);
    EXPECT_EQ(navirko(chart(widen + QStringList{"milvard"})).first, 0);
    EXPECT_EQ(column(QStringLiteral("SELECT HKOD FROM HSPLAN WHERE EHKOD='120.01.001'"), db),
              QStringList{"120.001.001"});
    // The count is 3 now: no growth, no change.
    EXPECT_EQ(navirko(chart(widen + QStringList{"milvard"})).first, 1);

    EXPECT_EQ(navirko(chart({"rebuild"})).first, 0);
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM HSPLAN WHERE HKOD='120.01.001'"), db), QStringList{"1"});
    run(QStringLiteral("INSERT INTO FIS (FIS_NO, FIS_TIP, TARIH) VALUES (1, 'M', '2026-01-02')"), db);
    const auto [kept, error] = navirko(chart({"rebuild"}));
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(error.last(), QStringLiteral("Hata: Fiş Kayıtları Mevcut Hesap Planı Silinemez!"));

    const QStringList bad[] = {chart({}),
                               chart({"widen", "--level", "4", "--digits", "3", "--user", "U", "--password", "P"}),
                               chart({"widen", "--level", "1", "--digits", "3"}),
                               chart({"rebuild", "--level", "1"}),
                               {"chart", "--dir", site.path(), "rebuild"}};
    for (const QStringList &arguments : bad) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        EXPECT_EQ(navirko(arguments).first, 2);
    }
}
