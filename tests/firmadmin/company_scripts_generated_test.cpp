// The checked-in table scripts of company creation are what their generator
// makes from the table definitions today.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kCompanyScripts = QStringLiteral(NAVIRKO_SOURCE_DIR "/scripts/company");

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

TEST(CompanyScripts, TableScriptsMatchTheirDefinitions)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(QStringLiteral("python3"),
                    {kCompanyScripts + QStringLiteral("/generate_company_scripts.py"), QStringLiteral("--tables"),
                     out.path()});
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().constData();

    const QStringList made = QDir(out.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(made.size(), 7) << made.join(u' ').toStdString();
    for (const QString &name : made)
        EXPECT_EQ(Contents(kCompanyScripts + u'/' + name), Contents(out.filePath(name)))
            << name.toStdString() << " differs from the generator's";
}
