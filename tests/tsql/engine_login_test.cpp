// Logins at connect and their server roles: who may create databases and
// logins, the login's language applied at connect, database files.
#include "engine_fixture.h"

using tsqltest::EngineTest;
using tsqltest::render;

namespace {

QString firstLine(const QString &text)
{
    return text.section(QLatin1Char('\n'), 0, 1);
}

} // namespace

TEST_F(EngineTest, ServerRolesGrantDatabaseAndLoginCreation)
{
    run(QStringLiteral("CREATE LOGIN KUL WITH PASSWORD = 'p', CHECK_POLICY = OFF"));
    const auto as = [&](const QString &batch) {
        auto session = tsql::Session::connect(m_server, QStringLiteral("KUL"), QStringLiteral("p"));
        return firstLine(render(session->execute(batch)));
    };
    const QString denied = QStringLiteral("Msg 262, Level 14, State 1, Line 1\n"
                                          "CREATE DATABASE permission denied in database 'master'.");
    const QString noPermission = QStringLiteral("Msg 15247, Level 16, State 1, Line 1\n"
                                                "User does not have permission to perform this action.");
    EXPECT_EQ(as(QStringLiteral("CREATE DATABASE D1")), denied);
    EXPECT_EQ(as(QStringLiteral("CREATE LOGIN K2 WITH PASSWORD = ''")), noPermission);
    EXPECT_EQ(as(QStringLiteral("EXEC sp_addsrvrolemember 'KUL', 'dbcreator'")), noPermission);

    run(QStringLiteral("EXEC sp_addsrvrolemember 'KUL', 'dbcreator' EXEC sp_addsrvrolemember 'KUL', 'securityadmin'"));
    EXPECT_EQ(as(QStringLiteral("CREATE DATABASE D1")), QString());
    EXPECT_EQ(as(QStringLiteral("CREATE LOGIN K2 WITH PASSWORD = '' EXEC sp_addsrvrolemember 'K2', 'diskadmin'")),
              QString());
    // securityadmin manages every role but sysadmin.
    EXPECT_EQ(as(QStringLiteral("EXEC sp_addsrvrolemember 'K2', 'sysadmin'")), noPermission);
    // A login may change its own password.
    EXPECT_EQ(as(QStringLiteral("ALTER LOGIN KUL WITH PASSWORD = 'q'")), QString());
    EXPECT_THROW(tsql::Session::connect(m_server, QStringLiteral("KUL"), QStringLiteral("p")), tsql::Error);
}

TEST_F(EngineTest, LoginLanguageAndDatabaseApplyAtConnect)
{
    run(QStringLiteral("CREATE DATABASE FIRMA CREATE LOGIN NAVIRKO WITH PASSWORD = '', DEFAULT_DATABASE = FIRMA, "
                       "DEFAULT_LANGUAGE = [Türkçe]"));
    auto session = tsql::Session::connect(m_server, QStringLiteral("NAVIRKO"), QString(), QString());
    EXPECT_EQ(session->currentDatabase(), QStringLiteral("FIRMA"));
    EXPECT_EQ(render(session->execute(QStringLiteral("SELECT @@LANGUAGE L, MONTH(CAST('02/03/2024' AS datetime)) M"))),
              QStringLiteral("L\tM\nTurkish\t3\n(1 rows affected)"));
}

TEST_F(EngineTest, HelpFileListsTheDataAndLogFiles)
{
    const auto output = m_session->execute(QStringLiteral("EXEC sp_helpfile"));
    ASSERT_EQ(output.items.size(), 1u);
    const auto &rows = output.items[0].rows;
    ASSERT_EQ(rows.rows.size(), 2u);
    EXPECT_EQ(rows.columns[0].name, QStringLiteral("name"));
    EXPECT_EQ(rows.rows[0][0].toString(), QStringLiteral("master"));
    EXPECT_EQ(rows.rows[0][7].toString(), QStringLiteral("data only"));
    EXPECT_EQ(rows.rows[1][0].toString(), QStringLiteral("master_log"));
    EXPECT_EQ(rows.rows[1][1].toLongLong(), 2);
    EXPECT_TRUE(rows.rows[1][2].toString().endsWith(QStringLiteral("master.sqlite-wal")));
    EXPECT_EQ(rows.rows[1][7].toString(), QStringLiteral("log only"));
}
