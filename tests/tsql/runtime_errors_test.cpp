// Server error factories: number, level, state and text as SQL Server gives
// them, with the arguments in their places.
#include "tsql/runtime/errors.h"
#include "tsql/runtime/schema_errors.h"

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
        {errors::duplicateKey(QStringLiteral("PRIMARY KEY"), QStringLiteral("PK_T"), QStringLiteral("dbo.T"),
                              {QStringLiteral("5")}),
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
        // One number raised in several places: the arguments fill the one text.
        {errors::duplicateKey(QStringLiteral("UNIQUE KEY"), QStringLiteral("UQ_T"), QStringLiteral("dbo.T"), key),
         "2627/14/1: Violation of UNIQUE KEY constraint 'UQ_T'. Cannot insert duplicate key in object 'dbo.T'. The "
         "duplicate key value is (1, abc)."},
        {errors::dependentOnColumn(QStringLiteral("IX_T"), QStringLiteral("C"), QStringLiteral("index")),
         "5074/16/1: The index 'IX_T' is dependent on column 'C'."},
        {errors::dependentOnColumn(QStringLiteral("DF_T"), QStringLiteral("C")),
         "5074/16/1: The object 'DF_T' is dependent on column 'C'."},
        {errors::unrecognizedOption(QStringLiteral("yy"), QStringLiteral("dateadd")),
         "155/15/1: 'yy' is not a recognized dateadd option."},
        {errors::unrecognizedOption(QStringLiteral("COPY_ONLY"), QStringLiteral("BACKUP")),
         "155/15/1: 'COPY_ONLY' is not a recognized BACKUP option."},
        {errors::missingOrDenied(QStringLiteral("drop"), QStringLiteral("login"), QStringLiteral("u")),
         "15151/16/1: Cannot drop the login 'u', because it does not exist or you do not have permission."},
        {errors::missingOrDenied(QStringLiteral("find"), QStringLiteral("object"), QStringLiteral("T")),
         "15151/16/1: Cannot find the object 'T', because it does not exist or you do not have permission."},
        {errors::parameterType(QStringLiteral("@stmt"), QStringLiteral("ntext/nchar/nvarchar"), 2),
         "214/16/2: Procedure expects parameter '@stmt' of type 'ntext/nchar/nvarchar'."},
        {errors::parameterType(QStringLiteral("separator"), QStringLiteral("nchar(1)/nvarchar(1)"), 1),
         "214/16/1: Procedure expects parameter 'separator' of type 'nchar(1)/nvarchar(1)'."},
        {errors::emptyName(5),
         "1038/15/5: An object or column name is missing or empty. For SELECT INTO statements, verify each column has "
         "a name. For other statements, look for empty alias names. Aliases defined as \"\" or [] are not allowed. "
         "Change the alias to a valid name."},
        // Texts whose pieces the factory chooses.
        {errors::constraintConflict(QStringLiteral("INSERT"), QStringLiteral("CHECK"), QStringLiteral("CK_T"),
                                    QStringLiteral("DB"), QStringLiteral("dbo.T"), QStringLiteral("A")),
         "547/16/0: The INSERT statement conflicted with the CHECK constraint \"CK_T\". The conflict occurred in "
         "database \"DB\", table \"dbo.T\", column 'A'."},
        {errors::constraintConflict(QStringLiteral("DELETE"), QStringLiteral("REFERENCE"), QStringLiteral("FK_T"),
                                    QStringLiteral("DB"), QStringLiteral("dbo.T"), QString()),
         "547/16/0: The DELETE statement conflicted with the REFERENCE constraint \"FK_T\". The conflict occurred "
         "in database \"DB\", table \"dbo.T\"."},
        {errors::conversionOverflow(QStringLiteral("varchar"), QStringLiteral("300"), QStringLiteral("tinyint")),
         "244/16/1: The conversion of the varchar value '300' overflowed an INT1 column. Use a larger integer "
         "column."},
        {errors::conversionOverflow(QStringLiteral("varchar"), QStringLiteral("9999999999"), QStringLiteral("int")),
         "248/16/1: The conversion of the varchar value '9999999999' overflowed an int column."},
        {errors::deadlockVictim(53),
         "1205/13/51: Transaction (Process ID 53) was deadlocked on lock resources with another process and has been "
         "chosen as the deadlock victim. Rerun the transaction."},
        {errors::raiserrorNumberInvalid(12),
         "2732/16/1: Error number 12 is invalid. The number must be from 13000 through 2147483647 and it cannot be "
         "50000."},
    };
    for (const auto &c : cases) {
        const auto &m = c.error.message();
        SCOPED_TRACE(m.number);
        EXPECT_EQ(QStringLiteral("%1/%2/%3: %4").arg(m.number).arg(m.severity).arg(m.state).arg(m.text),
                  QString::fromUtf8(c.expected));
    }
}
