// navsql's printed form of result sets, counts and messages, and its options.
#include "navsql/shell/output_printer.h"
#include "navsql/shell/shell_options.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

tsql::OutputItem rows(std::vector<tsql::OutputColumn> columns, std::vector<std::vector<QVariant>> data)
{
    tsql::OutputItem item;
    item.kind = tsql::OutputItem::Kind::Rows;
    item.rows.columns = std::move(columns);
    item.rows.rows = std::move(data);
    return item;
}

tsql::OutputItem count(qint64 n)
{
    tsql::OutputItem item;
    item.kind = tsql::OutputItem::Kind::RowsAffected;
    item.rowsAffected = n;
    return item;
}

tsql::OutputItem message(int number, int severity, int line, const QString &text, const QString &procedure = {})
{
    tsql::OutputItem item;
    item.kind = tsql::OutputItem::Kind::Message;
    item.message.number = number;
    item.message.severity = severity;
    item.message.line = line;
    item.message.text = text;
    item.message.procedure = procedure;
    return item;
}

QString printed(const tsql::BatchOutput &output)
{
    QString text;
    QTextStream out(&text);
    navsql::printBatchOutput(output, out);
    out.flush();
    return text;
}

} // namespace

TEST(NavsqlOutput, ResultSetsCountsAndMessagesInOrder)
{
    tsql::BatchOutput output;
    output.items.push_back(rows({{"ID", 56}, {"AD", 175, 6}, {"", 106, 9, 18, 2}},
                                {{qint64(1), QString("Şube  "), 12.5}, {qint64(2), QVariant(), QVariant()}}));
    output.items.push_back(count(2));
    output.items.push_back(count(1));
    output.items.push_back(message(2627, 14, 3,
                                   "Violation of PRIMARY KEY constraint 'PK_T'. Cannot insert duplicate key in "
                                   "object 'dbo.T'. The duplicate key value is (1)."));
    output.items.push_back(message(3621, 0, 3, "The statement has been terminated."));
    output.items.push_back(message(0, 0, 4, "bitti"));
    output.items.push_back(message(50000, 16, 2, "kendi hatası", "SP_X"));
    output.items.push_back(rows({{"N", 56}}, {}));
    EXPECT_EQ(printed(output).toStdString(),
              "ID\tAD\t\n"
              "1\tŞube  \t12.50\n"
              "2\tNULL\tNULL\n"
              "(2 rows affected)\n"
              "(1 row affected)\n"
              "Msg 2627, Level 14, State 1, Line 3\n"
              "Violation of PRIMARY KEY constraint 'PK_T'. Cannot insert duplicate key in object 'dbo.T'. "
              "The duplicate key value is (1).\n"
              "The statement has been terminated.\n"
              "bitti\n"
              "Msg 50000, Level 16, State 1, Procedure SP_X, Line 2\n"
              "kendi hatası\n"
              "N\n");
}

TEST(NavsqlOutput, ValueFormats)
{
    struct Case {
        const char *name;
        tsql::OutputColumn column;
        QVariant value;
        QString expected;
    };
    const Case cases[] = {
        {"datetime", {"d", 61}, QDateTime(QDate(2024, 2, 29), QTime(13, 5, 7, 30)), "2024-02-29 13:05:07.030"},
        {"binary", {"b", 165}, QByteArray("\x01\xAB", 2), "0x01AB"},
        {"bit", {"b", 104}, true, "1"},
        {"money", {"m", 60}, 3.5, "3.5000"},
        {"float", {"f", 62}, 0.1, "0.1"},
        {"decimal scale 0", {"d", 106, 9, 10, 0}, 7.0, "7"},
        {"null", {"n", 56}, QVariant(), "NULL"},
        {"bigint", {"i", 127}, qint64(9000000000), "9000000000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(navsql::formatValue(c.column, c.value), c.expected);
    }
}

TEST(NavsqlOptions, ArgumentsAndRefusals)
{
    navsql::ShellOptions o;
    QString error;
    ASSERT_TRUE(navsql::parseShellOptions(
        {"-S", "embedded:x", "-U", "NAVIRKO", "-P", "p", "-d", "FIRMA", "-i", "a.sql,b.sql", "-b", "--sa-password",
         "s", "--server-version", "8", "-h", "-1", "-W", "-s", ";", "-o", "out.txt", "-v", "A=1", "b", "=", "iki kelime", "D", "=4",
         "-i", "c.sql", "-v", "C=x=y", "-I", "-f", "i:1254,o:65001", "-l", "30", "-t", "0"},
        &o, &error))
        << error.toStdString();
    EXPECT_EQ(o.server, "embedded:x");
    EXPECT_EQ(o.user, "NAVIRKO");
    EXPECT_EQ(o.password, "p");
    EXPECT_TRUE(o.passwordGiven);
    EXPECT_EQ(o.database, "FIRMA");
    EXPECT_EQ(o.inputFiles, QStringList({"a.sql", "b.sql", "c.sql"}));
    EXPECT_TRUE(o.exitOnError);
    EXPECT_EQ(o.saPassword, "s");
    EXPECT_EQ(o.serverVersion, 8);
    EXPECT_EQ(o.headers, -1);
    EXPECT_TRUE(o.trimSpaces);
    EXPECT_EQ(o.separator, ";");
    EXPECT_EQ(o.outputFile, "out.txt");
    const QList<QPair<QString, QString>> variables = {{"A", "1"}, {"b", "iki kelime"}, {"D", "4"}, {"C", "x=y"}};
    EXPECT_EQ(o.variables, variables);
    EXPECT_TRUE(o.quotedIdentifier);
    EXPECT_EQ(o.inputCodePage, 1254);
    EXPECT_EQ(o.outputCodePage, 65001);
    EXPECT_EQ(o.loginTimeout, 30);
    EXPECT_EQ(o.queryTimeout, 0);

    const QStringList refused[] = {
        {"-Q", "select 1"},                              // no server
        {"-S", "x"},                                     // no script
        {"-S", "x", "-Q", "a", "-i", "f"},               // both scripts
        {"-S", "x", "-Q"},                               // missing value
        {"-S", "x", "-Q", "a", "--server-version", "z"}, // not a number
        {"-S", "x", "-Q", "a", "-x"},                    // unknown
        {"-S", "x", "-Q", "a", "-h"},                    // -h is no longer help
        {"-S", "x", "-Q", "a", "-h", "0"},
        {"-S", "x", "-Q", "a", "-h", "-2"},
        {"-S", "x", "-Q", "a", "-s", "ab"},
        {"-S", "x", "-Q", "a", "-s", ""},
        {"-S", "x", "-Q", "a", "-v", "noequals"},
        {"-S", "x", "-Q", "a", "-v", "a b=1"},
        {"-S", "x", "-Q", "a", "-f", "1250"},
        {"-S", "x", "-Q", "a", "-f", "i:1254,i:1252"},
        {"-S", "x", "-Q", "a", "-l", "65535"},
        {"-S", "x", "-Q", "a", "-t", "-1"},
        {"-S", "x", "-i", "a.sql,"},
    };
    for (const auto &args : refused) {
        SCOPED_TRACE(args.join(' ').toStdString());
        navsql::ShellOptions r;
        QString message;
        EXPECT_FALSE(navsql::parseShellOptions(args, &r, &message));
        EXPECT_FALSE(message.isEmpty());
    }
}
