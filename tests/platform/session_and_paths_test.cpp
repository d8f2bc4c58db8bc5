// Log-off command and seam; temporary folder and file times.
#include "platform/session_logoff.h"
#include "platform/system_paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace navirko;

namespace {

class RecordingSession : public SessionControl {
public:
    bool RequestLogOff(QString *) override
    {
        ++requests;
        return true;
    }
    int requests = 0;
};

} // namespace

TEST(SessionLogOff, CommandEndsThisSessionOnly)
{
    const QByteArray old = qgetenv("XDG_SESSION_ID");
    qputenv("XDG_SESSION_ID", "c7");
    EXPECT_EQ(LogOffCommand(), (QStringList{"loginctl", "terminate-session", "c7"}));
    qunsetenv("XDG_SESSION_ID");
    EXPECT_TRUE(LogOffCommand().isEmpty());
    QString error;
    EXPECT_FALSE(TheSessionControl().RequestLogOff(&error));  // no session: refused, not guessed
    EXPECT_FALSE(error.isEmpty());
    if (!old.isEmpty())
        qputenv("XDG_SESSION_ID", old);

    RecordingSession fake;
    SetSessionControl(&fake);
    EXPECT_TRUE(TheSessionControl().RequestLogOff(nullptr));
    SetSessionControl(nullptr);
    EXPECT_EQ(fake.requests, 1);
}

TEST(SystemPaths, TempFolderSuffixAndFileTime)
{
    QTemporaryDir tmp;
    const QByteArray old = qgetenv("TMPDIR");
    qputenv("TMPDIR", (tmp.path() + "/").toLocal8Bit());
    EXPECT_EQ(SystemTempFolder(), tmp.path());
    qputenv("TMPDIR", old);
    EXPECT_EQ(ExecutableSuffix(), QString());

    const QString file = tmp.filePath("GUNCELNAV");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QDateTime when(QDate(2014, 11, 14), QTime(9, 30, 0));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(FileLastWriteTime(file), when);
    EXPECT_FALSE(FileLastWriteTime(tmp.filePath("missing")).isValid());
}
