// The autostart run-once entry: written where XDG_CONFIG_HOME says, started
// the way a desktop session starts it, runs the script once and is gone.
#include "platform/run_once_entry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace navirko;

namespace {

// The Exec line of a desktop entry as a session runs it: the key's escapes
// undone, then the command line read by the shell (the quoting rules agree).
bool RunExecLine(const QString &desktopFile)
{
    QFile f(desktopFile);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const auto match = QRegularExpression("^Exec=(.*)$", QRegularExpression::MultilineOption)
                           .match(QString::fromUtf8(f.readAll()));
    QString exec = match.captured(1);
    exec.replace("\\\\", "\\").replace("%%", "%");
    return QProcess::execute("/bin/sh", {"-c", exec}) == 0;
}

} // namespace

TEST(RunOnceEntry, RunsTheScriptOnceAndRemovesItself)
{
    QTemporaryDir work;
    const QString config = work.filePath("con $fig \"x\" `y` 100%");  // characters the quoting must survive
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());

    const QString program = work.filePath("Prog Folder");
    ASSERT_TRUE(QDir().mkpath(program));
    const QString script = program + "/Guncel's.sh";
    QFile s(script);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write("echo ran >> \"$(dirname \"$0\")/marker\"\n");
    s.close();

    QString error;
    ASSERT_TRUE(WriteRunOnceEntry("guncelnav", script, &error)) << error.toStdString();
    const QString entry = RunOnceEntryPath("guncelnav");
    EXPECT_EQ(entry, config + "/autostart/navirko-runonce-guncelnav.desktop");
    ASSERT_TRUE(QFile::exists(entry));

    EXPECT_TRUE(RunExecLine(entry));
    QFile marker(program + "/marker");
    ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
    EXPECT_EQ(marker.readAll(), "ran\n");
    EXPECT_EQ(QDir(config + "/autostart").entryList(QDir::Files), QStringList{});

    ASSERT_TRUE(WriteRunOnceEntry("guncelnav", script, &error));
    EXPECT_TRUE(RemoveRunOnceEntry("guncelnav"));
    EXPECT_EQ(QDir(config + "/autostart").entryList(QDir::Files), QStringList{});
    qputenv("XDG_CONFIG_HOME", oldConfig);
}
