// Script cases: every tests/tsql/scripts/**/*.sql (pending/ aside) is run by
// the built navsql on a fresh data folder and its output compared with the
// .out file beside it; a failure shows a line diff. A first line
// "-- navsql: ARGS" adds navsql arguments (e.g. --server-version 8).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString scriptsRoot = QStringLiteral(NAVIRKO_SOURCE_DIR "/tests/tsql/scripts");

std::vector<std::string> scriptCases()
{
    std::vector<std::string> cases;
    QDirIterator it(scriptsRoot, {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = QDir(scriptsRoot).relativeFilePath(it.next());
        if (!relative.startsWith(QStringLiteral("pending/")))
            cases.push_back(relative.toStdString());
    }
    std::sort(cases.begin(), cases.end());
    return cases;
}

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// "-expected" / "+actual" lines around a longest common subsequence.
std::string lineDiff(const QString &expected, const QString &actual)
{
    const QStringList a = expected.split(u'\n');
    const QStringList b = actual.split(u'\n');
    const qsizetype n = a.size(), m = b.size();
    std::vector<std::vector<int>> lcs(size_t(n + 1), std::vector<int>(size_t(m + 1), 0));
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = m - 1; j >= 0; --j)
            lcs[size_t(i)][size_t(j)] = a[i] == b[j] ? lcs[size_t(i + 1)][size_t(j + 1)] + 1
                                                     : std::max(lcs[size_t(i + 1)][size_t(j)], lcs[size_t(i)][size_t(j + 1)]);
    QString out;
    qsizetype i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && a[i] == b[j]) {
            out += QStringLiteral("  ") + a[i++] + u'\n';
            ++j;
        } else if (j < m && (i == n || lcs[size_t(i)][size_t(j + 1)] >= lcs[size_t(i + 1)][size_t(j)])) {
            out += QStringLiteral("+ ") + b[j++] + u'\n';
        } else {
            out += QStringLiteral("- ") + a[i++] + u'\n';
        }
    }
    return out.toStdString();
}

class ScriptCase : public testing::TestWithParam<std::string> {};

} // namespace

TEST_P(ScriptCase, OutputAsExpected)
{
    const QString sql = scriptsRoot + u'/' + QString::fromStdString(GetParam());
    const QString outFile = sql.chopped(4) + QStringLiteral(".out");
    ASSERT_TRUE(QFile::exists(outFile)) << "missing " << outFile.toStdString();

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList arguments{QStringLiteral("-S"), QStringLiteral("embedded:") + folder.filePath(QStringLiteral("data")),
                          QStringLiteral("-i"), sql};
    const QString firstLine = readText(sql).section(u'\n', 0, 0);
    if (firstLine.startsWith(QStringLiteral("-- navsql: ")))
        arguments << firstLine.mid(11).trimmed().split(u' ', Qt::SkipEmptyParts);
    QProcess navsql;
    navsql.start(QStringLiteral(NAVIRKO_BINARY_DIR "/bin/navsql"), arguments);
    ASSERT_TRUE(navsql.waitForFinished(120000)) << "navsql did not finish";
    const QString err = QString::fromUtf8(navsql.readAllStandardError());
    EXPECT_EQ(navsql.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(navsql.exitCode(), 0) << err.toStdString();

    const QString expected = readText(outFile);
    const QString actual = QString::fromUtf8(navsql.readAllStandardOutput());
    EXPECT_TRUE(expected == actual) << GetParam() << " (- expected, + navsql):\n"
                                    << lineDiff(expected, actual);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptCase, testing::ValuesIn(scriptCases()),
                         [](const testing::TestParamInfo<std::string> &info) {
                             QString name = QString::fromStdString(info.param).chopped(4);
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
                             return name.toStdString();
                         });
