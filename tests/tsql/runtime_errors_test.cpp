// Server error factories: number, level, state and text as SQL Server gives
// them, with the arguments in their places.
#include "tsql/runtime/errors.h"

#include "engine_fixture.h"

#include <gtest/gtest.h>

namespace errors = tsql::errors;

TEST(RuntimeErrors, NumbersLevelsStatesAndTexts)
{
    const QStringList key{QStringLiteral("1"), QStringLiteral("abc")};
    struct Case {
        tsql::Error error;
        const char *expected;  // "number/level/state: text"
    } cases[] = {
        {errors::invalidColumn(QStringLiteral("KOD")), "207/16/1: Invalid column name 'KOD'."},
        {errors::invalidObject(QStringLiteral("FIRMALAR")), "208/16/1: Invalid object name 'FIRMALAR'."},
        {errors::nullNotAllowed(QStringLiteral("AD"), QStringLiteral("DB.dbo.T"), QStringLiteral("INSERT")),
         "515/16/2: Cannot insert the value NULL into column 'AD', table 'DB.dbo.T'; column does not allow nulls. "
         "INSERT fails."},
        {errors::databaseMissing(QStringLiteral("X")),
         "911/16/1: Database 'X' does not exist. Make sure that the name is entered correctly."},
        {errors::databaseExists(QStringLiteral("X")),
         "1801/16/3: Database 'X' already exists. Choose a different database name."},
        {errors::duplicateKeyUniqueIndex(QStringLiteral("dbo.T"), QStringLiteral("IX"), key),
         "2601/14/1: Cannot insert duplicate key row in object 'dbo.T' with unique index 'IX'. The duplicate key "
         "value is (1, abc)."},
        {errors::duplicateKeyPrimary(QStringLiteral("PK_T"), QStringLiteral("dbo.T"), {QStringLiteral("5")}),
         "2627/14/1: Violation of PRIMARY KEY constraint 'PK_T'. Cannot insert duplicate key in object 'dbo.T'. The "
         "duplicate key value is (5)."},
        {errors::duplicateColumnName(QStringLiteral("A"), QStringLiteral("T")),
         "2705/16/3: Column names in each table must be unique. Column name 'A' in table 'T' is specified more than "
         "once."},
        {errors::objectExists(QStringLiteral("T")), "2714/16/6: There is already an object named 'T' in the database."},
        {errors::columnNotInTable(QStringLiteral("ALTER TABLE ALTER COLUMN"), QStringLiteral("C"), QStringLiteral("T")),
         "4924/16/1: ALTER TABLE ALTER COLUMN failed because column 'C' does not exist in table 'T'."},
        {errors::columnAccessed(QStringLiteral("ALTER TABLE ALTER COLUMN"), QStringLiteral("C")),
         "4922/16/9: ALTER TABLE ALTER COLUMN C failed because one or more objects access this column."},
        {errors::cannotDrop(QStringLiteral("table"), QStringLiteral("T")),
         "3701/11/5: Cannot drop the table 'T', because it does not exist or you do not have permission."},
        {errors::loginFailed(QStringLiteral("sa")), "18456/14/1: Login failed for user 'sa'."},
        {errors::cannotOpenDatabase(QStringLiteral("X")),
         "4060/11/1: Cannot open database \"X\" requested by the login. The login failed."},
        {errors::permissionDenied(QStringLiteral("CREATE DATABASE"), QStringLiteral("master")),
         "262/14/1: CREATE DATABASE permission denied in database 'master'."},
        {errors::functionArgCount(QStringLiteral("left"), 2), "174/15/1: The left function requires 2 argument(s)."},
        {errors::functionArgRange(QStringLiteral("round"), 2, 3), "189/15/1: The round function requires 2 to 3 arguments."},
        {errors::undeclaredVariable(QStringLiteral("@x")), "137/15/2: Must declare the scalar variable \"@x\"."},
        {errors::truncation(), "8152/16/14: String or binary data would be truncated."},
        {errors::unknownLanguage(QStringLiteral("xx")),
         "2740/16/1: SET LANGUAGE failed because 'xx' is not an official language name or a language alias on this "
         "SQL Server."},
    };
    for (const auto &c : cases) {
        const auto &m = c.error.message();
        SCOPED_TRACE(m.number);
        EXPECT_EQ(QStringLiteral("%1/%2/%3: %4").arg(m.number).arg(m.severity).arg(m.state).arg(m.text),
                  QString::fromUtf8(c.expected));
    }
}
