// SetParamFromValue's type rules and RunStatement's use of its values, the
// latter on the embedded engine.
#include "foundation/statement_helpers.h"

#include "dataaccess/connection.h"
#include "dataaccess/data_access_error.h"
#include "dataaccess/statement.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using dataaccess::StatementParameter;

TEST(SetParamFromValue, StoresByTypeAndLeavesNullAlone)
{
    struct Case {
        const char *name;
        QVariant value;
        QVariant stored;
    };
    const QDateTime dateTime(QDate(2024, 1, 31), QTime(10, 30));
    const Case cases[] = {
        {"int8", QVariant::fromValue(qint8(-5)), qint64(-5)},
        {"int16", QVariant::fromValue(qint16(-300)), qint64(-300)},
        {"int32", QVariant(70000), qint64(70000)},
        {"int64", QVariant(qint64(1) << 40), qint64(1) << 40},
        {"uint8", QVariant::fromValue(quint8(200)), qint64(200)},
        {"uint16", QVariant::fromValue(quint16(60000)), qint64(60000)},
        {"uint32", QVariant(4000000000u), qint64(4000000000u)},
        {"float", QVariant(1.5f), 1.5},
        {"double", QVariant(2.25), 2.25},
        {"date", QVariant(QDate(2024, 1, 31)), QDateTime(QDate(2024, 1, 31), QTime(0, 0))},
        {"date-time", dateTime, dateTime},
        {"8-bit string", QVariant(QByteArray("NAVIRKO")), u"NAVIRKO"_qs},
        {"text as it comes", u"Türkçe"_qs, u"Türkçe"_qs},
        {"uint64 as it comes", QVariant(quint64(7)), QVariant(quint64(7))},
        {"bool as it comes", QVariant(true), QVariant(true)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StatementParameter p{"p", {}};
        EXPECT_TRUE(navirko::SetParamFromValue(p, c.value));
        EXPECT_EQ(p.value.metaType(), c.stored.metaType()) << p.value.metaType().name();
        EXPECT_TRUE(p.value == c.stored);
    }
    StatementParameter kept{"p", 42};
    EXPECT_FALSE(navirko::SetParamFromValue(kept, QVariant()));
    EXPECT_FALSE(navirko::SetParamFromValue(kept, QVariant::fromValue(nullptr)));
    EXPECT_EQ(kept.value, QVariant(42));
}

namespace {

class RunStatementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dataaccess::ConnectionSettings s;
        s.server = "embedded:" + folder.filePath("data");
        s.user = "sa";
        connection.open(s);
        navirko::RunStatement("CREATE TABLE T (A int NULL, B varchar(10) NULL)", QVariant(), connection);
    }
    QStringList rows()
    {
        dataaccess::Statement q(connection);
        q.setText("SELECT A, B FROM T ORDER BY A");
        q.open();
        QStringList out;
        while (q.next())
            out << (q.value(0).isNull() ? "NULL" : q.value(0).toString()) + "," +
                       (q.value(1).isNull() ? "NULL" : q.value(1).toString());
        return out;
    }
    QTemporaryDir folder;
    dataaccess::Connection connection;
};

} // namespace

TEST_F(RunStatementTest, ValuesGoToTheParametersInOrder)
{
    const QString insert = "INSERT INTO T (A, B) VALUES (:a, :b)";
    navirko::RunStatement(insert, QVariantList{1, "bir", "fazla", 9}, connection); // extra elements ignored
    navirko::RunStatement(insert, QVariantList{2}, connection);                    // b stays NULL
    navirko::RunStatement(insert, 3, connection);                                  // one value: first parameter
    navirko::RunStatement("INSERT INTO T (A, B) VALUES (4, ':x')", QVariant(), connection);
    EXPECT_EQ(rows(), (QStringList{"1,bir", "2,NULL", "3,NULL", "4,:x"}));

    EXPECT_THROW(navirko::RunStatement("INSERT INTO NOPE VALUES (:a)", 1, connection), dataaccess::DataAccessError);
}
