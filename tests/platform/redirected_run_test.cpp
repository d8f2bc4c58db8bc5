// Hidden runs with standard output in a file: what lands in the file, and
// the failures the caller is told about.
#include "platform/redirected_run.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace navirko;

TEST(RedirectedRun, StandardOutputOnlyLandsInTheFile)
{
    QTemporaryDir work;
    const QString out = work.filePath("unrar.txt");
    QFile old(out);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier, longer run's output\n");
    old.close();

    QString error;
    // stderr is dropped; stdin is empty, so read fails and "no input" follows.
    ASSERT_TRUE(RunRedirected("/bin/sh", {"-c", "echo first; echo hidden >&2; read x || echo no input; exit 3"},
                              out, &error))
        << error.toStdString();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "first\nno input\n");
}

TEST(RedirectedRun, FailuresAreReported)
{
    QTemporaryDir work;
    const struct {
        const char *name;
        QString program;
        QStringList arguments;
        QString outputFile;
        int timeoutMs;
        const char *errorPart;
    } cases[] = {
        {"output file in a missing folder", "/bin/true", {}, work.filePath("no/such/unrar.txt"), -1, "output file"},
        {"program missing", work.filePath("no_such_program"), {}, work.filePath("a.txt"), -1, "cannot start"},
        {"time limit", "/bin/sleep", {"30"}, work.filePath("b.txt"), 200, "did not end"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(RunRedirected(c.program, c.arguments, c.outputFile, &error, c.timeoutMs));
        EXPECT_TRUE(error.contains(c.errorPart)) << error.toStdString();
    }
}
