// The checked-in output of the update script generators is what they make
// from their sources today.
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
    for (const char *script : {"generate_update_scripts.py", "generate_scripts_7x.py"}) {
        SCOPED_TRACE(script);
        QTemporaryDir out;
        ASSERT_TRUE(out.isValid());
        QProcess generator;
        generator.start(QStringLiteral("python3"), {kScripts + u'/' + QLatin1String(script), out.path()});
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
}
