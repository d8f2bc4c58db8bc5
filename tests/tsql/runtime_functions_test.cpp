// T-SQL functions and operators through a real SQLite connection with the
// runtime registered.
#include "tsql/runtime/errors.h"
#include "tsql/runtime/function_error.h"
#include "tsql/runtime/register.h"
#include "tsql/runtime/session_settings.h"

#include "runtime_printers.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QString>

namespace {

class RuntimeDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        settings.clock = [] { return QDateTime(QDate(2024, 3, 15), QTime(14, 30, 5, 123)); };
        tsql::registerRuntime(db, &settings);
    }
    void TearDown() override { sqlite3_close(db); }

    // Value of a one-column query as text ("NULL" for NULL); an error as "Msg N: text".
    QString eval(const QString &expression)
    {
        sqlite3_stmt *stmt = nullptr;
        const QByteArray sql = ("SELECT " + expression).toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
            return QStringLiteral("prepare: ") + QString::fromUtf8(sqlite3_errmsg(db));
        QString result;
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            result = sqlite3_column_type(stmt, 0) == SQLITE_NULL
                ? QStringLiteral("NULL")
                : QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        } else {
            const auto error = tsql::runtime::decodeError(sqlite3_errmsg(db));
            result = error ? QStringLiteral("Msg %1: %2").arg(error->message().number).arg(error->message().text)
                           : QStringLiteral("sqlite: ") + QString::fromUtf8(sqlite3_errmsg(db));
        }
        sqlite3_finalize(stmt);
        return result;
    }

    sqlite3 *db = nullptr;
    tsql::SessionSettings settings;
};

struct Case {
    const char *name;
    const char *expression;
    const char *expected;
};


} // namespace

TEST_F(RuntimeDb, Smoke)
{
    const Case cases[] = {
        {"left", "t_left('abc', 2)", "ab"},
        {"add strings", "t_add('a', 'b')", "ab"},
        {"add int and text", "t_add(1, '2')", "3"},
        {"add bad text", "t_add(1, 'x')", "Msg 245: Conversion failed when converting the varchar value 'x' to data type int."},
        {"div zero", "t_div(1, 0)", "Msg 8134: Divide by zero error encountered."},
        {"int div", "t_div(7, 2)", "3"},
        {"cast", "t_cast('12', 'int')", "12"},
        {"convert 104", "t_convert('varchar(10)', '2024-01-05 00:00:00.000', 104)", "05.01.2024"},
        {"getdate", "t_getdate()", "2024-03-15 14:30:05.123"},
        {"like", "t_like('İstanbul', 'ist%')", "1"},
        {"collate", "'ISTANBUL' = 'ıstanbul' COLLATE TURKISH_CI_AS", "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(eval(QString::fromUtf8(c.expression)), QString::fromUtf8(c.expected));
    }
}
