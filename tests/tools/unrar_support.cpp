// Process, tree and archive helpers of the unrar tests.
#include "unrar_support.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>

namespace unrartest {

QString fixture(const QString &name)
{
    return QStringLiteral(NAVIRKO_SOURCE_DIR "/tests/tools/fixtures/rar/") + name;
}

ToolRun runUnrar(const QStringList &args)
{
    QTemporaryDir outDir;
    const QString outFile = outDir.filePath(QStringLiteral("unrar.txt"));
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(outFile);
    process.start(QStringLiteral(NAVIRKO_BINARY_DIR "/bin/unrar"), args);
    EXPECT_TRUE(process.waitForFinished(120000)) << "unrar did not end";
    ToolRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    QFile out(outFile);
    EXPECT_TRUE(out.open(QIODevice::ReadOnly));
    run.lines = QString::fromUtf8(out.readAll()).split(QLatin1Char('\n'));
    if (!run.lines.isEmpty() && run.lines.last().isEmpty())
        run.lines.removeLast();
    return run;
}

bool updaterAccepts(const ToolRun &run)
{
    return !run.lines.isEmpty() && run.lines.last().contains(QStringLiteral("Tamam"));
}

QStringList treeOf(const QString &dir)
{
    QStringList tree;
    const QDir root(dir);
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString rel = root.relativeFilePath(info.filePath());
        if (info.isSymLink()) {
            tree << rel + " -> " +
                        QString::fromStdString(std::filesystem::read_symlink(info.filePath().toStdString()).string());
        } else if (info.isDir()) {
            tree << rel + "/";
        } else {
            QFile f(info.filePath());
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << rel.toStdString();
            tree << rel + " " + QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex();
        }
    }
    tree.sort();
    return tree;
}

std::string lines(const QStringList &items)
{
    return items.join(QLatin1Char('\n')).toStdString();
}

void writeStoreRar(const QString &path, const QString &entries, const QString &options)
{
    const QString script = QStringLiteral(
                               "import sys\n"
                               "sys.path.insert(0, sys.argv[1])\n"
                               "from make_store_rar import *\n"
                               "open(sys.argv[2], 'wb').write(build_rar(%1, %2))\n")
                               .arg(entries, options);
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), script, QStringLiteral(NAVIRKO_SOURCE_DIR "/tests/tools"), path});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
}

} // namespace unrartest
