// The trace file: started anew on restart, appended to otherwise, never
// created by an append.
#include "schemaupdate/debug_log.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList traceLines()
{
    QFile file(QStringLiteral("DebugGun.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no file>")};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

TEST(DebugLogTest, RestartAppendAndMissingFile)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());

    navirko::debugLog(QStringLiteral("FormShow"));
    EXPECT_EQ(traceLines(), QStringList{QStringLiteral("<no file>")});

    navirko::debugLog(QStringLiteral("eski"), 1);
    navirko::debugLog(QStringLiteral("FormCreate"), 1);
    navirko::debugLog(QStringLiteral("FormShow"));
    const QStringList lines = traceLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(":FormCreate"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(":FormShow"))) << lines[1].toStdString();

    QDir::setCurrent(previous);
}
