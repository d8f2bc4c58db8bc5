// navirko company, update and import-models around a creation: refusals
// and exit codes, a creation killed half-way and its recovery, and the
// brand and model import on a company made by the real creation sequence.
#include "company_fixture.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

struct Outcome {
    int code;
    QStringList out, err;
};

class CompanyCommandTest : public navirko::test::CompanyFixture {
protected:
    Outcome navirko(const QStringList &arguments) const
    {
        QProcess process;
        process.start(QStringLiteral(NAVIRKO_BINARY_DIR "/bin/navirko"), arguments);
        process.waitForFinished(300000);
        return {process.exitCode(), lines(process.readAllStandardOutput()), lines(process.readAllStandardError())};
    }

    static QStringList lines(const QByteArray &text)
    {
        return QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts);
    }

    QStringList company(const QStringList &action) const
    {
        return QStringList{"company", "--dir", site.path()} + action;
    }
};

} // namespace

TEST_F(CompanyCommandTest, RefusalsAndMissingThingsExitWithOne)
{
    QTemporaryDir empty;
    const struct {
        const char *id;
        QStringList arguments;
        const char *error;
    } cases[] = {
        {"list-without-ini", {"company", "--dir", empty.path(), "list"}, "Güncelleme yapılmamış yada server tanıtılmamış!"},
        {"create-without-ini", {"company", "--dir", empty.path(), "create", "--name", "A", "--year", "2014"},
         "Güncelleme yapılmamış yada server tanıtılmamış!"},
        {"delete-missing", company({"delete", "--name", "YOK", "--year", "2014"}), "Firma bulunamadı: YOK 2014"},
        {"year-master", company({"create", "--name", "A", "--year", "master"}), "Yılı dört rakam olmalıdır: master"},
        {"year-five-digits", company({"create", "--name", "A", "--year", "20141"}), "Yılı dört rakam olmalıdır: 20141"},
        {"year-registry", company({"create", "--name", "X", "--year", "FIRMANAV"}), "Yılı dört rakam olmalıdır: FIRMANAV"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        const Outcome outcome = navirko(c.arguments);
        EXPECT_EQ(outcome.code, 1);
        EXPECT_EQ(outcome.err.filter(QString::fromUtf8(c.error)).size(), 1) << outcome.err.join(u'\n').toStdString();
    }
    EXPECT_TRUE(column(QStringLiteral("SELECT name FROM sysobjects WHERE name='HSPLAN'")).isEmpty());
    EXPECT_TRUE(column(QStringLiteral("SELECT name FROM sysobjects WHERE name='HSPLAN'"), registry()).isEmpty());
    EXPECT_EQ(navirko(company({"delete", "--name", "YOK", "--year", "2014", "--replace-incomplete"})).code, 2);
}

TEST_F(CompanyCommandTest, KilledCreationIsSkippedByUpdateAndReplacedOnRequest)
{
    QProcess creation;
    creation.start(QStringLiteral(NAVIRKO_BINARY_DIR "/bin/navirko"),
                   company({"create", "--name", "Kesik", "--year", "2014"}));
    QByteArray seen;
    // From 4/106 on the tables exist and the version steps run.
    while (!seen.contains("\n4/106\n") && creation.waitForReadyRead(120000))
        seen += creation.readAllStandardOutput();
    creation.kill();
    creation.waitForFinished();
    ASSERT_TRUE(seen.contains("\n4/106\n")) << seen.constData();
    const QString db = QStringLiteral("KESIK2014");
    EXPECT_EQ(column(QStringLiteral("SELECT STATU FROM GUNCEL WHERE ID=200"), db), QStringList{"0"});

    const QStringList update{"update", "--dir", site.path()};
    const Outcome skipped = navirko(update);
    EXPECT_EQ(skipped.code, 1);
    EXPECT_EQ(skipped.out.filter(db + QStringLiteral(" veritabanının oluşturulması yarım kalmış; güncellenmedi.")).size(), 1)
        << skipped.out.join(u'\n').toStdString();
    EXPECT_TRUE(skipped.out.filter(QStringLiteral("Güncellendi")).isEmpty());

    const QStringList create = company({"create", "--name", "Kesik", "--year", "2014"});
    const Outcome refused = navirko(create);
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err.filter(QStringLiteral("veritabanının oluşturulması yarım kalmış")).size(), 1)
        << refused.err.join(u'\n').toStdString();
    EXPECT_EQ(column(QStringLiteral("SELECT STATU FROM GUNCEL WHERE ID=200"), db), QStringList{"0"});

    const Outcome replaced = navirko(create + QStringList{"--replace-incomplete"});
    ASSERT_EQ(replaced.code, 0) << replaced.err.join(u'\n').toStdString();
    EXPECT_EQ(column(QStringLiteral("SELECT STATU FROM GUNCEL WHERE ID=200"), db), QStringList{"1"});
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM FIRMALAR"), registry()), QStringList{"1"});

    const Outcome updated = navirko(update);
    EXPECT_EQ(updated.code, 0) << updated.out.join(u'\n').toStdString();
    EXPECT_EQ(updated.out.filter(db + QStringLiteral(" Adlı Database Güncellendi.")).size(), 1);
    EXPECT_TRUE(updated.out.filter(QRegularExpression(QStringLiteral("^Hata"))).isEmpty()) << updated.out.join(u'\n').toStdString();

    // The brand and model import on what the creation and the full update made.
    const Outcome imported = navirko({"import-models", "--dir", site.path(), "--company", db + "MS", "--yes"});
    EXPECT_EQ(imported.code, 0);
    EXPECT_TRUE(imported.out.filter(QRegularExpression(QStringLiteral("^Hata"))).isEmpty()) << imported.out.join(u'\n').toStdString();
    EXPECT_EQ(imported.out.value(imported.out.size() - 1), QStringLiteral("AKTARIM BİTTİ"));
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM MARKALAR"), db), QStringList{"55"});
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM MODELKOD"), db), QStringList{"6"});
    EXPECT_EQ(column(QStringLiteral("SELECT MARKA + '/' + MODEL + '/' + ISNULL(CAST(MOTOR_HACIM AS varchar(10)), '-') "
                                    "FROM MODEL WHERE ARC_MODEL_KODU='FORD082'"),
                     db),
              QStringList{"FORD/C/-"});
    EXPECT_EQ(column(QStringLiteral("SELECT URETICI FROM MARKALAR WHERE MARKA_KOD='VW'"), db), QStringList{"VOLKSWAGEN"});
}
