// Connections chosen by server name on the embedded engine: login and
// database errors with the server's numbers and texts, transactions.
#include "embedded_fixture.h"

#include "dataaccess/data_access_error.h"
#include "dataaccess/statement.h"

#include <QDir>

using namespace dataaccess;

namespace {

int count(Connection &c, const QString &table)
{
    Statement s(c);
    s.setText("SELECT COUNT(*) AS N FROM " + table);
    s.open();
    EXPECT_TRUE(s.next());
    return s.value("N").toInt();
}

} // namespace

using ConnectionTest = EmbeddedTest;

TEST_F(ConnectionTest, EmbeddedDataBesideTheProgramFolder)
{
    Connection c;
    ConnectionSettings s;
    s.server = "embedded";
    s.user = "sa";
    s.programFolder = folder.filePath("prog");
    c.open(s);
    EXPECT_TRUE(c.isOpen());
    EXPECT_TRUE(c.isEmbedded());
    EXPECT_TRUE(QDir(folder.filePath("prog/data")).exists());
}

TEST_F(ConnectionTest, RefusalsCarryServerNumberAndText)
{
    struct Case {
        const char *name;
        QString user;
        QString password;
        QString database;
        int number;
        QString text;
    };
    const Case cases[] = {
        {"wrong password", "sa", "x", "master", 18456, "Login failed for user 'sa'."},
        {"unknown login", "NAVIRKO", "", "master", 18456, "Login failed for user 'NAVIRKO'."},
        {"missing database", "sa", "", "FIRMA2024", 4060,
         "Cannot open database \"FIRMA2024\" requested by the login. The login failed."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ConnectionSettings s = settings(c.database);
        s.user = c.user;
        s.password = c.password;
        Connection other;
        try {
            other.open(s);
            ADD_FAILURE() << "connected";
        } catch (const DataAccessError &e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(e.text(), c.text);
        }
        EXPECT_FALSE(other.isOpen());
    }
}

TEST_F(ConnectionTest, TransactionsAndSharing)
{
    Statement s(connection);
    s.setText("CREATE TABLE T (ID int NOT NULL)");
    s.execute();
    connection.beginTransaction();
    s.setText("INSERT INTO T VALUES (1)");
    s.execute();
    EXPECT_TRUE(connection.inTransaction());
    connection.rollback();
    EXPECT_EQ(count(connection, "T"), 0);

    connection.beginTransaction();
    s.execute();
    connection.commit();
    Connection second;
    second.open(settings());
    EXPECT_EQ(count(second, "T"), 1);
}
