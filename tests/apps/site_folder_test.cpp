// Every program and tool finds the same site folder: run from a build folder
// and from an installed suite, with and without NAVIRKO_SITE and --dir.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <filesystem>
#include <system_error>

namespace {

const char *const kPrograms[] = {"kurnav", "firmnav", "guncelnav", "navirko", "navsql"};

// The programs placed in folder (linked when the file system allows it).
void PlacePrograms(const QString &folder)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char *program : kPrograms) {
        const QString from = QStringLiteral(NAVIRKO_BINARY_DIR "/bin/") + program;
        const QString to = folder + "/" + program;
        std::error_code error;
        std::filesystem::create_hard_link(from.toStdString(), to.toStdString(), error);
        if (error) {
            ASSERT_TRUE(QFile::copy(from, to)) << to.toStdString();
        }
    }
}

// The site folder the program's --help names.
QString SiteOf(const QString &program, const QStringList &arguments, const QString &environment)
{
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.remove("NAVIRKO_SITE");
    if (!environment.isEmpty())
        variables.insert("NAVIRKO_SITE", environment);
    process.setProcessEnvironment(variables);
    process.start(program, QStringList{"--help"} + arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return "failed: " + QString::fromLocal8Bit(process.readAllStandardError());
    static const QRegularExpression line("^This run's site folder: (.*)$", QRegularExpression::MultilineOption);
    return line.match(QString::fromLocal8Bit(process.readAllStandardOutput())).captured(1);
}

TEST(SiteFolderOfThePrograms, EachProgramFindsTheSameFolder)
{
    QTemporaryDir root(QStringLiteral(NAVIRKO_BINARY_DIR "/site-test-XXXXXX")); // beside the programs: links work
    ASSERT_TRUE(root.isValid());
    const QString build = root.filePath("build/bin"), installed = root.filePath("usr/bin");
    PlacePrograms(build);
    PlacePrograms(installed);
    ASSERT_TRUE(QDir().mkpath(root.filePath("usr/lib/navirko")));
    const QString withSettings = root.filePath("opt/navirko");
    PlacePrograms(withSettings);
    ASSERT_TRUE(QDir().mkpath(root.filePath("opt/lib/navirko")));
    QFile settings(withSettings + "/Navirko.ini");
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.close();

    const QString option = root.filePath("option"), environment = root.filePath("environment");
    const struct {
        const char *name;
        QString folder;
        QStringList arguments;
        QString environment, expected;
    } cases[] = {
        {"build folder", build, {}, {}, build},
        {"installed", installed, {}, {}, NAVIRKO_SYSTEM_SITE},
        {"installed, Navirko.ini beside the programs", withSettings, {}, {}, withSettings},
        {"environment", installed, {}, environment, environment},
        {"option before the environment", build, {"--dir", option}, environment, option},
    };
    for (const auto &c : cases)
        for (const char *program : kPrograms) {
            SCOPED_TRACE(std::string(c.name) + ": " + program);
            EXPECT_EQ(SiteOf(c.folder + "/" + program, c.arguments, c.environment), c.expected);
        }
}

} // namespace
