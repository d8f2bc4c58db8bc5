// Writers that wait: a transaction holds off other sessions' writes (threads
// of this process and other processes) until it ends, then every blocked
// writer finishes and every committed row is there; SET LOCK_TIMEOUT bounds
// the wait with 1222; a transaction that waiting cannot help is the deadlock
// victim (1205). Data files are private to their owner.
#include "engine_fixture.h"

#include "tsql/executor/sqlite_errors.h"
#include "tsql/storage/sqlite_db.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <sqlite3.h>

#include <atomic>
#include <thread>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using tsqltest::EngineTest;
using tsqltest::render;

namespace {

QString writerBatch(int writer, int rows)
{
    return QStringLiteral("BEGIN TRAN DECLARE @i int = 0 WHILE @i < %2 BEGIN INSERT INTO YAZ VALUES (%1, @i) "
                          "SET @i += 1 END COMMIT")
        .arg(writer)
        .arg(rows);
}

} // namespace

TEST_F(EngineTest, WritersInOtherProcessesWaitForTheTransactionThenAllRowsArrive)
{
    run(QStringLiteral("CREATE TABLE YAZ (P int NOT NULL, I int NOT NULL)"));
    const int rows = 300;
    for (const int writers : {1, 2}) { // two processes, then three
        run(QStringLiteral("DELETE FROM YAZ BEGIN TRAN INSERT INTO YAZ VALUES (0, 0)"));
        std::vector<std::unique_ptr<QProcess>> processes;
        for (int w = 1; w <= writers; ++w) {
            processes.push_back(std::make_unique<QProcess>());
            processes.back()->start(QStringLiteral(NAVIRKO_BINARY_DIR "/bin/navsql"),
                                    {QStringLiteral("-S"), QStringLiteral("embedded:") + m_dir.path(),
                                     QStringLiteral("-b"), QStringLiteral("-Q"), writerBatch(w, rows)});
        }
        EXPECT_FALSE(processes.front()->waitForFinished(800)) << "a writer did not wait";
        EXPECT_EQ(run(QStringLiteral("COMMIT")), QString());
        for (auto &process : processes) {
            EXPECT_TRUE(process->waitForFinished(120000));
            EXPECT_EQ(process->exitCode(), 0);
            EXPECT_EQ(QString::fromUtf8(process->readAllStandardError()), QString());
            EXPECT_FALSE(process->readAllStandardOutput().contains("Msg "));
        }
        EXPECT_EQ(run(QStringLiteral("SELECT COUNT(*) N, COUNT(DISTINCT P) W FROM YAZ")),
                  QStringLiteral("N\tW\n%1\t%2\n(1 rows affected)").arg(1 + writers * rows).arg(1 + writers));
    }
}

TEST_F(EngineTest, SessionsOfOneProcessWaitForEachOther)
{
    run(QStringLiteral("CREATE TABLE YAZ (P int NOT NULL, I int NOT NULL)"));
    run(QStringLiteral("BEGIN TRAN INSERT INTO YAZ VALUES (0, 0)"));
    const int writers = 3;
    const int rows = 100;
    std::vector<std::unique_ptr<tsql::Session>> sessions;
    for (int w = 0; w < writers; ++w)
        sessions.push_back(connect());
    std::vector<QString> outputs(writers);
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < writers; ++w)
        threads.emplace_back([&, w] {
            outputs[w] = render(sessions[w]->execute(writerBatch(w + 1, rows)));
            ++finished;
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(finished.load(), 0);
    run(QStringLiteral("COMMIT"));
    for (auto &thread : threads)
        thread.join();
    for (const QString &output : outputs)
        EXPECT_FALSE(output.contains(QStringLiteral("Msg "))) << output.toStdString();
    EXPECT_EQ(run(QStringLiteral("SELECT COUNT(*) N FROM YAZ")),
              QStringLiteral("N\n%1\n(1 rows affected)").arg(1 + writers * rows));
}

TEST_F(EngineTest, LockTimeoutEndsTheWaitWith1222)
{
    run(QStringLiteral("CREATE TABLE YAZ (P int NOT NULL)"));
    auto other = connect();
    EXPECT_EQ(render(other->execute(QStringLiteral("SELECT @@LOCK_TIMEOUT T"))), QStringLiteral("T\n-1\n(1 rows affected)"));
    run(QStringLiteral("BEGIN TRAN INSERT INTO YAZ VALUES (1)"));
    const QString timedOut = QStringLiteral("Msg 1222, Level 16, State 1, Line 1\nLock request time out period exceeded.");
    for (const int timeout : {0, 200}) {
        const QString output = render(other->execute(
            QStringLiteral("SET LOCK_TIMEOUT %1 INSERT INTO YAZ VALUES (2)").arg(timeout)));
        EXPECT_TRUE(output.startsWith(timedOut)) << output.toStdString();
        EXPECT_TRUE(render(other->execute(QStringLiteral("BEGIN TRAN"))).startsWith(timedOut));
    }
    // Readers do not wait: they see what was committed before.
    EXPECT_EQ(render(other->execute(QStringLiteral("SELECT @@LOCK_TIMEOUT T, COUNT(*) N, @@TRANCOUNT C FROM YAZ"))),
              QStringLiteral("T\tN\tC\n200\t0\t0\n(1 rows affected)"));
    run(QStringLiteral("COMMIT"));
    EXPECT_EQ(render(other->execute(QStringLiteral("INSERT INTO YAZ VALUES (2)"))), QStringLiteral("(1 rows affected)"));
}

// A transaction that has read what another one is changing cannot wait its
// way to a write: it is the victim at once, the other one goes on.
TEST(StorageLocking, WaitingThatCannotHelpIsADeadlockAndTimingOutIsNot)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("kilit.sqlite"));
    tsql::storage::Connection holder(path);
    holder.exec(QStringLiteral("CREATE TABLE t (v)"));
    struct Case {
        bool readFirst;
        int expected;
    };
    for (const Case &c : {Case{true, 1205}, Case{false, 1222}}) {
        tsql::storage::Connection victim(path);
        victim.setLockTimeout(c.readFirst ? -1 : 100);
        if (c.readFirst)
            victim.exec(QStringLiteral("BEGIN; SELECT count(*) FROM t"));
        holder.exec(QStringLiteral("BEGIN IMMEDIATE; INSERT INTO t VALUES (1)"));
        try {
            victim.exec(QStringLiteral("INSERT INTO t VALUES (2)"));
            ADD_FAILURE() << "the write did not fail";
        } catch (const tsql::storage::SqliteError &error) {
            const tsql::Error mapped = tsql::executor::fromSqlite(error, 57);
            EXPECT_EQ(mapped.message().number, c.expected);
            if (c.expected == 1205) {
                EXPECT_TRUE(mapped.message().text.startsWith(QStringLiteral("Transaction (Process ID 57) was deadlocked")));
            }
        }
        holder.exec(QStringLiteral("COMMIT"));
        if (c.readFirst)
            victim.exec(QStringLiteral("ROLLBACK"));
    }
    tsql::storage::Statement count(holder.handle(), QStringLiteral("SELECT count(*) FROM t"));
    count.step();
    EXPECT_EQ(count.integer(0), 2);
}

#ifndef Q_OS_WIN
TEST_F(EngineTest, DataFolderAndFilesAreTheOwnersOnlyOrTheSharedSitesGroup)
{
    const mode_t saved = ::umask(0);
    const auto mode = [](const QString &path) {
        struct stat info {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
        return info.st_mode & 07777;
    };
    const struct {
        const char *site;
        mode_t siteMode;
        mode_t folderMode;
        mode_t fileMode;
    } cases[] = {{"private", 0755, 0700, 0600}, {"shared", 02775, 02770, 0660}};
    for (const auto &c : cases) {
        const QString site = QDir(m_dir.path()).filePath(QLatin1String(c.site));
        ASSERT_TRUE(QDir().mkpath(site));
        ASSERT_EQ(::chmod(QFile::encodeName(site).constData(), c.siteMode), 0);
        const QString folder = QDir(site).filePath(QStringLiteral("veri"));
        auto server = tsql::Server::open(folder);
        auto session = tsql::Session::connect(server, QStringLiteral("sa"), QString());
        EXPECT_EQ(render(session->execute(QStringLiteral("CREATE DATABASE FIRMA CREATE TABLE FIRMA..T (V int) "
                                                         "BEGIN TRAN INSERT INTO FIRMA..T VALUES (1)"))),
                  QStringLiteral("(1 rows affected)"));
        EXPECT_EQ(mode(folder), c.folderMode) << c.site;
        const QStringList files = QDir(folder).entryList(QDir::Files);
        EXPECT_TRUE(files.contains(QStringLiteral("firma.sqlite-wal"))) << files.join(QLatin1Char(' ')).toStdString();
        for (const QString &file : files)
            EXPECT_EQ(mode(QDir(folder).filePath(file)), c.fileMode) << c.site << ' ' << file.toStdString();
    }
    ::umask(saved);
}
#endif
