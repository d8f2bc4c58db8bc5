// Processes found by announced window class, ended, and stale announcements
// ignored; real child processes in a private runtime folder.
#include "platform/window_class_processes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

using namespace navirko;

namespace {

class WindowClassProcesses : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
    }
    void TearDown() override
    {
        for (auto &p : m_children) {
            p->kill();
            p->waitForFinished();
        }
        qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
    }

    QProcess &startModule(const QString &windowClass)
    {
        m_children.push_back(std::make_unique<QProcess>());
        QProcess &p = *m_children.back();
        p.start(QStringLiteral(NAVIRKO_FAKE_MODULE), {windowClass});
        EXPECT_TRUE(p.waitForReadyRead(30000)) << p.readAllStandardError().toStdString();
        EXPECT_EQ(p.readAllStandardOutput().trimmed(), "ready");
        return p;
    }

    QTemporaryDir m_runtime;
    QByteArray m_oldRuntime;
    std::vector<std::unique_ptr<QProcess>> m_children;
};

} // namespace

TEST_F(WindowClassProcesses, FindsAndEndsTheAnnouncingProgram)
{
    QProcess &sales = startModule(QStringLiteral("TFormBayi"));
    QProcess &service = startModule(QStringLiteral("TAnaForm"));

    EXPECT_EQ(AnnouncementFolder(), m_runtime.path() + "/navirko");
    EXPECT_EQ(ProcessesWithWindowClass(QStringLiteral("TFormBayi")), QList<qint64>{sales.processId()});
    EXPECT_TRUE(ProcessesWithWindowClass(QStringLiteral("TFormBay")).isEmpty());
    EXPECT_FALSE(EndProgramByWindowClass(QStringLiteral("TFormListe")));

    EXPECT_TRUE(EndProgramByWindowClass(QStringLiteral("TFormBayi")));
    EXPECT_TRUE(sales.waitForFinished(10000));
    EXPECT_TRUE(ProcessesWithWindowClass(QStringLiteral("TFormBayi")).isEmpty());
    EXPECT_EQ(service.state(), QProcess::Running);
    EXPECT_EQ(ProcessesWithWindowClass(QStringLiteral("TAnaForm")), QList<qint64>{service.processId()});
}

TEST_F(WindowClassProcesses, StaleAnnouncementsAreIgnoredAndRemoved)
{
    QProcess &live = startModule(QStringLiteral("TFormAna"));
    QProcess ended;
    ended.start(QStringLiteral("true"));
    ASSERT_TRUE(ended.waitForFinished());
    const QString folder = AnnouncementFolder();
    const struct {
        const char *name;
        QString file;
        QByteArray content;
    } stale[] = {
        {"ended process", folder + "/TFormAna." + QString::number(ended.processId()), "1\n"},
        {"reused process id", folder + "/TFormAna." + QString::number(QCoreApplication::applicationPid()), "1\n"},
    };
    for (const auto &s : stale) {
        QFile f(s.file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << s.name;
        f.write(s.content);
    }
    EXPECT_EQ(ProcessesWithWindowClass(QStringLiteral("TFormAna")), QList<qint64>{live.processId()});
    for (const auto &s : stale)
        EXPECT_FALSE(QFile::exists(s.file)) << s.name;
}

TEST_F(WindowClassProcesses, AnnouncementEndsWithItsObject)
{
    const QString file = AnnouncementFolder() + "/TPasswordDlg." + QString::number(QCoreApplication::applicationPid());
    {
        const WindowClassAnnouncement announcement(QStringLiteral("TPasswordDlg"));
        ASSERT_TRUE(announcement.IsActive()) << announcement.ErrorText().toStdString();
        EXPECT_TRUE(QFile::exists(file));
        EXPECT_EQ(ProcessesWithWindowClass(QStringLiteral("TPasswordDlg")),
                  QList<qint64>{QCoreApplication::applicationPid()});
    }
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(WindowClassProcesses, WithoutTheSessionFolderNothingIsAnnouncedFoundOrEnded)
{
    QProcess &sales = startModule(QStringLiteral("TFormBayi"));
    qunsetenv("XDG_RUNTIME_DIR"); // no login session folder: Qt's shared fallback is never used

    EXPECT_TRUE(AnnouncementFolder().isEmpty());
    QString why;
    EXPECT_FALSE(SessionProgramsFindable(&why));
    EXPECT_TRUE(why.contains("XDG_RUNTIME_DIR")) << why.toStdString();
    const WindowClassAnnouncement announcement(QStringLiteral("TAnaForm"));
    EXPECT_FALSE(announcement.IsActive());
    EXPECT_TRUE(ProcessesWithWindowClass(QStringLiteral("TFormBayi")).isEmpty());
    EXPECT_FALSE(EndProgramByWindowClass(QStringLiteral("TFormBayi")));
    EXPECT_EQ(sales.state(), QProcess::Running);
}
