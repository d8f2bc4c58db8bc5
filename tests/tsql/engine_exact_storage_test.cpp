// Files written before exact numbers were stored as decimal text: opening
// one declares its decimal and money columns anew and rewrites their values.
#include "engine_fixture.h"

#include <QDir>

#include <sqlite3.h>

namespace {

using tsqltest::EngineTest;

void exec(sqlite3 *db, const char *sql)
{
    char *message = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
}

class ExactStorageTest : public EngineTest {};

} // namespace

TEST_F(ExactStorageTest, RewritesRealColumnsOfOlderFiles)
{
    run(QStringLiteral("CREATE DATABASE OLD"));
    run(QStringLiteral("USE OLD CREATE TABLE T (ID int NOT NULL PRIMARY KEY, M money NULL, D decimal(18,2) NULL) "
                       "CREATE UNIQUE INDEX IX ON T (D)"));
    m_session.reset();
    m_server.reset();

    // Turn the file back into catalogue format 4: REAL columns holding floats.
    const QStringList files = QDir(m_dir.path()).entryList({QStringLiteral("OLD*.sqlite")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QDir(m_dir.path()).filePath(files.front()).toUtf8().constData(), &db), SQLITE_OK);
    exec(db, "PRAGMA writable_schema=ON");
    exec(db, "UPDATE sqlite_schema SET sql = replace(sql, 'TEXT COLLATE T_DECIMAL', 'REAL') WHERE name = 'T'");
    exec(db, "PRAGMA writable_schema=OFF");
    sqlite3_close(db);
    ASSERT_EQ(sqlite3_open(QDir(m_dir.path()).filePath(files.front()).toUtf8().constData(), &db), SQLITE_OK);
    exec(db, "INSERT INTO T VALUES (1, 123456.7891, 10.5), (2, -5.25, 9.99), (3, 0.1, 100), (4, NULL, NULL)");
    exec(db, "PRAGMA user_version=4");
    sqlite3_close(db);

    m_server = tsql::Server::open(m_dir.path());
    m_session = connect(QStringLiteral("OLD"));
    EXPECT_EQ(run(QStringLiteral("SELECT ID, M, D FROM T ORDER BY D")),
              QStringLiteral("ID\tM\tD\n4\tNULL\tNULL\n2\t-5.2500\t9.99\n1\t123456.7891\t10.50\n3\t0.1000\t100.00\n"
                             "(4 rows affected)"));
    EXPECT_EQ(run(QStringLiteral("INSERT INTO T VALUES (5, 1, 9.990)")),
              QStringLiteral("Msg 2601, Level 14, State 1, Line 1\nCannot insert duplicate key row in object 'dbo.T' "
                             "with unique index 'IX'. The duplicate key value is (9.99).\n"
                             "The statement has been terminated."));
    m_session.reset();
    m_server.reset();

    ASSERT_EQ(sqlite3_open(QDir(m_dir.path()).filePath(files.front()).toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_stmt *statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM T WHERE typeof(M) = 'real' OR typeof(D) = 'real'", -1,
                                 &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}
