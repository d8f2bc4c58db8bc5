// Application context and process control seams.
#include "foundation/app_context.h"
#include "support/fake_process_control.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

namespace navirko {
namespace {

TEST(AppContextTest, DefaultsComeFromTheProcess)
{
    ResetAppContext();
    EXPECT_EQ(ProgramFolder(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(CommandLineArguments(), QCoreApplication::arguments().mid(1));
}

TEST(AppContextTest, TestsReplaceFolderAndArguments)
{
    SetProgramFolder("/tmp/navirko-site/");
    SetCommandLineArguments({"1"});
    EXPECT_EQ(ProgramFolder(), "/tmp/navirko-site");
    EXPECT_EQ(ProgramFilePath("Navirko.ini"), "/tmp/navirko-site/Navirko.ini");
    EXPECT_EQ(CommandLineArguments(), QStringList{"1"});
    SetProgramFolder(QString());
    EXPECT_EQ(ProgramFolder(), QCoreApplication::applicationDirPath());
    ResetAppContext();
    EXPECT_EQ(CommandLineArguments(), QCoreApplication::arguments().mid(1));
}

TEST(ProcessControlTest, FakeObservesEndingWhileInstalled)
{
    ProcessControl *real = &TheProcessControl();
    {
        FakeProcessControl fake;
        TheProcessControl().endNow(3);
        TheProcessControl().requestEnd();
        EXPECT_EQ(fake.endNowCodes, std::vector<int>{3});
        EXPECT_EQ(fake.endRequests, 1);
    }
    EXPECT_EQ(&TheProcessControl(), real);
}

} // namespace
} // namespace navirko
