// The NAVTSQL Qt driver: connecting by server name, named parameters,
// several result sets, metadata, errors with their numbers, transactions.
#include "tsql/driver/register_driver.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One named Qt connection, removed again when the test ends.
class DriverConnection {
public:
    DriverConnection(const QString &server, const QString &options = {}, const QString &user = "sa",
                     const QString &password = {})
        : m_name(QStringLiteral("driver-test-%1").arg(++counter))
    {
        tsql::registerQtDriver();
        m_db = QSqlDatabase::addDatabase(tsql::qtDriverName, m_name);
        m_db.setDatabaseName(server);
        m_db.setConnectOptions(options);
        m_db.setUserName(user);
        m_db.setPassword(password);
        m_db.open();
    }
    ~DriverConnection()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase &db() { return m_db; }

private:
    static inline int counter = 0;
    QString m_name;
    QSqlDatabase m_db;
};

class DriverTest : public ::testing::Test {
protected:
    QString server() const { return QStringLiteral("embedded:") + folder.filePath("data"); }
    QTemporaryDir folder;
};

int countOf(QSqlDatabase &db, const QString &table)
{
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec("SELECT COUNT(*) AS N FROM " + table)) << q.lastError().text().toStdString();
    EXPECT_TRUE(q.next());
    return q.value(0).toInt();
}

} // namespace

TEST_F(DriverTest, ConnectsByServerNameAndChecksTheLogin)
{
    {
        DriverConnection c(QStringLiteral("embedded"), "PROGRAM_DIR=" + folder.path() + ";SA_PASSWORD=gizli",
                           "sa", "gizli");
        ASSERT_TRUE(c.db().isOpen()) << c.db().lastError().text().toStdString();
        EXPECT_TRUE(QDir(folder.filePath("data")).exists());
    }
    DriverConnection wrong(QStringLiteral("embedded"), "PROGRAM_DIR=" + folder.path(), "sa", "yanlis");
    EXPECT_FALSE(wrong.db().isOpen());
    EXPECT_EQ(wrong.db().lastError().nativeErrorCode(), "18456");
    EXPECT_EQ(wrong.db().lastError().databaseText(), "Login failed for user 'sa'.");

    DriverConnection badOption(server(), "NO_SUCH=1");
    EXPECT_FALSE(badOption.db().isOpen());
    DriverConnection notEmbedded(QStringLiteral("SRV01"));
    EXPECT_FALSE(notEmbedded.db().isOpen());
}

TEST_F(DriverTest, NamedParametersUsedSeveralTimes)
{
    DriverConnection c(server());
    ASSERT_TRUE(c.db().isOpen()) << c.db().lastError().text().toStdString();
    QSqlQuery q(c.db());
    ASSERT_TRUE(q.prepare("SELECT :a + :b AS S, :a AS A, ':a' AS T -- :c is no parameter"));
    q.bindValue(":a", 2);
    q.bindValue(":B", 3);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value("S").toInt(), 5);
    EXPECT_EQ(q.value("A").toInt(), 2);
    EXPECT_EQ(q.value("T").toString(), ":a");

    q.bindValue(":a", QVariant());
    ASSERT_TRUE(q.exec());
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.isNull("S"));
}

TEST_F(DriverTest, ResultsOfABatchInOrder)
{
    DriverConnection c(server());
    QSqlQuery q(c.db());
    ASSERT_TRUE(q.exec("CREATE TABLE T (ID int NOT NULL, AD varchar(10) NULL)\n"
                       "INSERT INTO T VALUES (1, 'bir')\n"
                       "INSERT INTO T SELECT ID + 1, 'iki' FROM T\n"
                       "SELECT ID, AD FROM T ORDER BY ID\n"
                       "PRINT 'bitti'\n"
                       "SELECT COUNT(*) FROM T"))
        << q.lastError().text().toStdString();
    EXPECT_FALSE(q.isSelect());
    EXPECT_EQ(q.numRowsAffected(), 1);
    ASSERT_TRUE(q.nextResult());
    EXPECT_EQ(q.numRowsAffected(), 1);
    ASSERT_TRUE(q.nextResult());
    ASSERT_TRUE(q.isSelect());
    EXPECT_EQ(q.size(), 2);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString(), "bir");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString(), "iki");
    EXPECT_FALSE(q.next());
    ASSERT_TRUE(q.nextResult());
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    EXPECT_FALSE(q.nextResult());

    const tsql::BatchOutput *output = tsql::batchOutputOf(q);
    ASSERT_NE(output, nullptr);
    const auto printed = std::find_if(output->items.begin(), output->items.end(), [](const tsql::OutputItem &i) {
        return i.kind == tsql::OutputItem::Kind::Message && i.message.text == "bitti";
    });
    EXPECT_NE(printed, output->items.end());
}

TEST_F(DriverTest, ColumnMetadata)
{
    DriverConnection c(server());
    QSqlQuery q(c.db());
    ASSERT_TRUE(q.exec("CREATE TABLE M (A varchar(20) NOT NULL, B nvarchar(10) NULL, C decimal(18, 2) NULL, "
                       "D int NULL, E datetime NULL, F bit NULL)"));
    ASSERT_TRUE(q.exec("SELECT * FROM M")) << q.lastError().text().toStdString();
    const QSqlRecord r = q.record();
    struct Case {
        const char *name;
        QMetaType::Type type;
        int length;
        int precision;
        bool required;
    };
    const Case cases[] = {
        {"A", QMetaType::QString, 20, 0, true},   {"B", QMetaType::QString, 10, 0, false},
        {"C", QMetaType::Double, 18, 2, false},   {"D", QMetaType::Int, 10, 0, false},
        {"E", QMetaType::QDateTime, -1, -1, false}, {"F", QMetaType::Bool, -1, -1, false},
    };
    ASSERT_EQ(r.count(), 6);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QSqlField f = r.field(c.name);
        EXPECT_EQ(f.metaType().id(), c.type);
        if (c.length >= 0) {
            EXPECT_EQ(f.length(), c.length);
        }
        if (c.precision >= 0) {
            EXPECT_EQ(f.precision(), c.precision);
        }
        EXPECT_EQ(f.requiredStatus() == QSqlField::Required, c.required);
    }
}

TEST_F(DriverTest, ErrorsCarryNumberAndText)
{
    DriverConnection c(server());
    QSqlQuery q(c.db());
    struct Case {
        const char *name;
        QString batch;
        QString number;
        QString text;
    };
    const Case cases[] = {
        {"invalid object", "SELECT * FROM NOPE", "208", "Invalid object name 'NOPE'."},
        {"syntax", "SELECT FROM", "156", "Incorrect syntax near the keyword 'FROM'."},
        {"first error of several", "SELECT 1\nSELECT * FROM NOPE1\nSELECT * FROM NOPE2", "208",
         "Invalid object name 'NOPE1'."},
    };
    for (const auto &e : cases) {
        SCOPED_TRACE(e.name);
        EXPECT_FALSE(q.exec(e.batch));
        EXPECT_EQ(q.lastError().nativeErrorCode(), e.number);
        EXPECT_EQ(q.lastError().databaseText(), e.text);
        EXPECT_EQ(q.lastError().text(), e.text);
    }
}

TEST_F(DriverTest, TransactionsCommitAndRollBack)
{
    DriverConnection c(server());
    QSqlQuery q(c.db());
    ASSERT_TRUE(q.exec("CREATE TABLE T (ID int NOT NULL)"));
    ASSERT_TRUE(c.db().transaction());
    ASSERT_TRUE(q.exec("INSERT INTO T VALUES (1)"));
    ASSERT_TRUE(c.db().rollback());
    EXPECT_EQ(countOf(c.db(), "T"), 0);

    ASSERT_TRUE(c.db().transaction());
    ASSERT_TRUE(q.exec("INSERT INTO T VALUES (2)"));
    ASSERT_TRUE(c.db().commit());
    DriverConnection other(server());
    EXPECT_EQ(countOf(other.db(), "T"), 1);

    EXPECT_FALSE(c.db().commit());
    EXPECT_EQ(c.db().lastError().nativeErrorCode(), "3902");
}
