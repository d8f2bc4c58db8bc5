// Installation over a running module: the real platform ends the process
// showing the module's window class before its program file is replaced.
#include "updater_fixture.h"

#include "platform/window_class_processes.h"
#include "updater/module_set.h"
#include "updater/system_terminal.h"
#include "updater/terminal_install.h"

#include <QFile>
#include <QProcess>

namespace navirko::updater {
namespace {

class RunningModuleTest : public UpdaterFixture {
protected:
    void SetUp() override
    {
        UpdaterFixture::SetUp();
        // Only this test's announcements are seen and ended.
        m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        ASSERT_TRUE(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        installUnrar();
        writeIni({"ServerAdi=embedded"});
    }
    void TearDown() override
    {
        qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
        UpdaterFixture::TearDown();
    }

    QTemporaryDir runtime;

private:
    QByteArray m_oldRuntime;
};

TEST_F(RunningModuleTest, RunningModuleIsEndedAndReplaced)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(FAKE_MODULE_PATH), path("KELVAMO")));
    QProcess module;
    module.start(path("KELVAMO"), {"TFormAna"});
    ASSERT_TRUE(module.waitForReadyRead(10000)) << module.readAllStandardError().toStdString();
    ASSERT_EQ(ProcessesWithWindowClass("TFormAna").size(), 1);

    putModule("KELVAMO", "8.48", storeRar({{"KELVAMO", "new program"}}));
    ModuleSet().UpdateFlags[7] = true;
    SystemTerminal system;
    TerminalInstaller installer(tables, system, prompter);
    installer.TempeHazirla();
    installer.Guncelle(0);

    EXPECT_TRUE(module.waitForFinished(10000));
    EXPECT_TRUE(ProcessesWithWindowClass("TFormAna").isEmpty());
    EXPECT_EQ(readFile("KELVAMO"), "new program");
    EXPECT_EQ(iniValue("KELVAMO"), "8.48");
    EXPECT_TRUE(prompter.reportLines.isEmpty()) << prompter.reportLines.join('\n').toStdString();
}

TEST_F(RunningModuleTest, WithoutTheSessionFolderTheInstallationRefusesToEndAnything)
{
    qunsetenv("XDG_RUNTIME_DIR");
    putModule("KELVAMO", "8.48", storeRar({{"KELVAMO", "new program"}}));
    ModuleSet().UpdateFlags[7] = true;
    SystemTerminal system;
    TerminalInstaller installer(tables, system, prompter);
    installer.TempeHazirla();
    try {
        installer.Guncelle(0);
        ADD_FAILURE() << "the installation ran without the session's runtime folder";
    } catch (const std::runtime_error &error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains("XDG_RUNTIME_DIR")) << error.what();
    }
    EXPECT_EQ(iniValue("KELVAMO"), "<missing>");
}

} // namespace
} // namespace navirko::updater
