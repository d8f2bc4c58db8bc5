// The connection's statement cache stays within its bounds and evicting
// statements never changes what a query answers, nor a statement that is
// still stepping.
#include "tsql/storage/sqlite_db.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using tsql::storage::Connection;

class StatementCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_connection = std::make_unique<Connection>(QDir(m_dir.path()).filePath(QStringLiteral("cache.sqlite")));
        m_connection->exec(QStringLiteral("CREATE TABLE T (N INTEGER NOT NULL); "
                                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                                          "INSERT INTO T SELECT i FROM n"));
    }

    // The count of T's rows below limit, by a statement whose text pad makes as long as wanted.
    qint64 countBelow(int limit, const QString &pad = {})
    {
        auto &select = m_connection->cached(
            QStringLiteral("SELECT count(*) FROM T WHERE N < %1 /*%2*/").arg(limit).arg(pad));
        EXPECT_TRUE(select.step());
        const qint64 count = select.integer(0);
        select.reset();
        return count;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<Connection> m_connection;
};

TEST_F(StatementCacheTest, EvictionKeepsTheBoundsAndTheAnswers)
{
    struct Case {
        const char *name;
        int statements;
        qsizetype padChars; // text of each statement beyond the query
    };
    const Case cases[] = {
        {"by count", int(Connection::kCachedStatements) * 3, 0},
        {"by bytes", 200, 256 * 1024},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString pad(c.padChars, QLatin1Char('x'));
        for (int round = 0; round < 2; ++round)
            for (int limit = 0; limit < c.statements; ++limit) {
                ASSERT_EQ(countBelow(limit, pad), std::clamp(limit - 1, 0, 50)) << "round " << round;
                ASSERT_LE(m_connection->cachedStatements(), Connection::kCachedStatements);
                ASSERT_LE(m_connection->cachedBytes(), Connection::kCachedBytes);
            }
        m_connection->clearCache();
        EXPECT_EQ(m_connection->cachedStatements(), 0u);
        EXPECT_EQ(m_connection->cachedBytes(), 0);
    }
}

TEST_F(StatementCacheTest, AStatementStillSteppingIsNotEvicted)
{
    auto &rows = m_connection->cached(QStringLiteral("SELECT N FROM T ORDER BY N"));
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.integer(0), 1);
    for (int limit = 0; limit < int(Connection::kCachedStatements) * 2; ++limit)
        countBelow(limit);
    qint64 sum = 1;
    while (rows.step())
        sum += rows.integer(0);
    EXPECT_EQ(sum, 50 * 51 / 2);
    // The same text while it steps is another statement of its own.
    ASSERT_TRUE(rows.step());
    auto &again = m_connection->cached(QStringLiteral("SELECT N FROM T ORDER BY N"));
    EXPECT_NE(&again, &rows);
    ASSERT_TRUE(again.step());
    EXPECT_EQ(again.integer(0), 1);
}

} // namespace
