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
        QMetaType::Type stored;
    };
    const Case cases[] = {
        {"int8", QVariant::fromValue(qint8(-5)), QMetaType::LongLong},
        {"int16", QVariant::fromValue(qint16(-300)), QMetaType::LongLong},
        {"int32", QVariant(70000), QMetaType::LongLong},
        {"int64", QVariant(qint64(1) << 40), QMetaType::LongLong},
        {"uint8", QVariant::fromValue(quint8(200)), QMetaType::LongLong},
        {"uint16", QVariant::fromValue(quint16(60000)), QMetaType::LongLong},
        {"uint32", QVariant(4000000000u), QMetaType::LongLong},
        {"float", QVariant(1.5f), QMetaType::Double},
        {"double", QVariant(2.25), QMetaType::Double},
        {"date", QVariant(QDate(2024, 1, 31)), QMetaType::QDateTime},
        {"date-time", QVariant(QDateTime(QDate(2024, 1, 31), QTime(10, 30))), QMetaType::QDateTime},
        {"8-bit string", QVariant(QByteArray("NAVIRKO")), QMetaType::QString},
        {"text as it comes", QVariant(u"Türkçe"_qs), QMetaType::QString},
        {"uint64 as it comes", QVariant(quint64(7)), QMetaType::ULongLong},
        {"bool as it comes", QVariant(true), QMetaType::Bool},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StatementParameter p{"p", {}};
        EXPECT_TRUE(navirko::SetParamFromValue(p, c.value));
        EXPECT_EQ(p.value.typeId(), c.stored);
        EXPECT_EQ(p.value.toString(), c.value.metaType().id() == QMetaType::QDate
                                          ? QDateTime(c.value.toDate(), QTime(0, 0)).toString()
                                          : c.value.toString());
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
