// The checked-in output of generate_update_scripts.py is what the generator
// makes from source/ today.
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kScripts = QStringLiteral(NAVIRKO_SOURCE_DIR "/scripts/schemaupdate");

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

TEST(GeneratedScripts, MatchTheirSources)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(QStringLiteral("python3"), {kScripts + QStringLiteral("/generate_update_scripts.py"), out.path()});
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().constData();

    int compared = 0;
    QDirIterator files(out.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString made = files.next();
        const QString relative = made.mid(out.path().size());
        EXPECT_EQ(contents(kScripts + relative), contents(made)) << relative.toStdString() << " differs from the generator's";
        ++compared;
    }
    EXPECT_GT(compared, 0);
}
