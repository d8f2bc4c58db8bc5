// The column inventory: the compiled-in data of every step and the parser's
// rejection of malformed lines.
#include "schemaupdate/column_inventory.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace navirko::test {

namespace {

using Kind = ColumnItem::Kind;

QStringList describe(const QList<ColumnItem> &items)
{
    QStringList lines;
    for (const ColumnItem &item : items)
        lines << QStringLiteral("%1 %2.%3 %4 %5 %6 %7")
                     .arg(int(item.kind))
                     .arg(item.table, item.column, item.type)
                     .arg(item.length)
                     .arg(item.nullability, item.newName)
                     .trimmed();
    return lines;
}

} // namespace

TEST(ColumnInventoryTest, EveryStepHasItsRunsAndEveryItemParses)
{
    const struct {
        const char *step;
        int runs;
    } steps[] = {{"43", 9}, {"552", 41}, {"552_1", 23}, {"700", 9}, {"702", 25}};
    for (const auto &step : steps) {
        // Parsing already checks numbering, names, types and lengths.
        const QList<ColumnRunItems> &runs = ColumnInventory(QString::fromLatin1(step.step));
        ASSERT_EQ(runs.size(), step.runs) << step.step;
        for (const ColumnRunItems &run : runs)
            EXPECT_FALSE(run.items.isEmpty()) << step.step << " run " << run.number;
    }
    EXPECT_THROW(ColumnInventory(QStringLiteral("999")), std::logic_error);
}

TEST(ColumnInventoryTest, TolerantAdditionsAreTheTwoOfTheFirstRunOf552)
{
    QStringList tolerant;
    for (const QString step : {"43", "552", "552_1", "700", "702"})
        for (const ColumnRunItems &run : ColumnInventory(step))
            for (const ColumnItem &item : run.items)
                if (item.kind == Kind::TolerantAdd)
                    tolerant << step + u'/' + QString::number(run.number) + u' ' + item.table + u'.' + item.column;
    EXPECT_EQ(tolerant, (QStringList{QStringLiteral("552/1 GELGIDA.NUM"), QStringLiteral("552/1 GELGIDM.NUM")}));
}

TEST(ColumnInventoryTest, ParsesEveryKindOfItemAndCondition)
{
    const QList<ColumnRunItems> runs = ParseColumnInventory(
        QStringLiteral("# comment\n"
                       "run 1\n"
                       "add T A CHAR(1) NULL DEFAULT '-'\n"
                       "\n"
                       "add T CL_08..CL_10 smallint default (1) NOT NULL\n"
                       "tryadd G N9_X..N11_X INTEGER DEFAULT 1\n"
                       "run 2 editions=3,12\n"
                       "len T A VARCHAR 25 NOT NULL\n"
                       "len T B CHAR 11\n"
                       "type T C datetime NULL\n"
                       "run 3 editions!=3,12\n"
                       "rename T C D\n"
                       "drop T E\n"
                       "add P S INT NOT NULL IDENTITY(1,1)\n"
                       "add P M DECIMAL(8,0) NULL\n"),
        QStringLiteral("x.cols"));
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(describe(runs[0].items),
              (QStringList{"0 T.A CHAR(1) NULL DEFAULT '-' 0", "0 T.CL_08 smallint default (1) NOT NULL 0",
                           "0 T.CL_09 smallint default (1) NOT NULL 0", "0 T.CL_10 smallint default (1) NOT NULL 0",
                           "1 G.N9_X INTEGER DEFAULT 1 0", "1 G.N10_X INTEGER DEFAULT 1 0",
                           "1 G.N11_X INTEGER DEFAULT 1 0"}));
    EXPECT_EQ(describe(runs[1].items),
              (QStringList{"2 T.A VARCHAR 25 NOT NULL", "2 T.B CHAR 11", "3 T.C datetime NULL 0"}));
    EXPECT_EQ(describe(runs[2].items), (QStringList{"4 T.C  0  D", "5 T.E  0", "0 P.S INT NOT NULL IDENTITY(1,1) 0",
                                                    "0 P.M DECIMAL(8,0) NULL 0"}));

    EXPECT_TRUE(runs[0].madeUnder(1));
    EXPECT_TRUE(runs[1].madeUnder(12));
    EXPECT_FALSE(runs[1].madeUnder(2));
    EXPECT_FALSE(runs[2].madeUnder(3));
    EXPECT_TRUE(runs[2].madeUnder(10));
}

TEST(ColumnInventoryTest, MalformedLinesAreRejectedWithTheirLineNumber)
{
    const struct {
        const char *text;
        int line;
    } cases[] = {
        {"add T C INT", 1},                          // item before the first run
        {"run 2\nadd T C INT", 1},                   // numbering starts at 1
        {"run 1\nadd T C INT\nrun 3", 3},            // gap
        {"run 1\nrun 2\nadd T C INT", 2},            // run 1 without items
        {"run 1 editions=", 1},                      // empty condition
        {"run 1 editions=3,,12", 1},                 //
        {"run 1 editions=22", 1},                    // no such edition
        {"run 1 editions=3,3", 1},                   // repeated edition
        {"run 1 edition=3", 1},                      // unknown condition
        {"run 01", 1},                               //
        {"run 1\nadd T C", 2},                       // no type
        {"run 1\nadd T C VARCHR(10)", 2},            // unknown type
        {"run 1\nadd T C VARCHAR", 2},               // length missing
        {"run 1\nadd T C VARCHAR(10) NUL", 2},       // bad clause
        {"run 1\nadd T C INT DEFAULT", 2},           // default without value
        {"run 1\nadd T C;DROP INT", 2},              // not a plain name
        {"run 1\nadd T-1 C INT", 2},                 //
        {"run 1\nadd T 1C INT", 2},                  //
        {"run 1\nadd T C  INT", 2},                  // stray blank
        {"run 1\nadd T C INT ", 2},                  //
        {"run 1\nadd T C3..C1 INT", 2},              // descending range
        {"run 1\nadd T C1..D3 INT", 2},              // prefixes differ
        {"run 1\nadd T C01..C9 INT", 2},             // widths differ
        {"run 1\nadd T C1_A..C3_B INT", 2},          // suffixes differ
        {"run 1\nlen T C varchar 25", 2},            // the primitive takes CHAR or VARCHAR only
        {"run 1\nlen T C NVARCHAR 25", 2},           //
        {"run 1\nlen T C VARCHAR x", 2},             // bad length
        {"run 1\nlen T C VARCHAR 0", 2},             //
        {"run 1\nlen T C VARCHAR 25 NULLS", 2},      // bad nullability
        {"run 1\nlen T C VARCHAR 25 NOT NULL X", 2}, // too many words
        {"run 1\ntype T C", 2},                      // no type
        {"run 1\nrename T C", 2},                    // no new name
        {"run 1\nrename T C D-1", 2},                //
        {"run 1\ndrop T", 2},                        //
        {"run 1\ndrop T C X", 2},                    //
        {"run 1\nremove T C", 2},                    // unknown item
        {"", 0},                                     // no run at all
    };
    for (const auto &c : cases) {
        try {
            ParseColumnInventory(QString::fromUtf8(c.text), QStringLiteral("x.cols"));
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ColumnInventoryError &e) {
            const std::string where = c.line ? "x.cols:" + std::to_string(c.line) + ":" : "x.cols:";
            EXPECT_EQ(std::string(e.what()).rfind(where, 0), 0u) << c.text << " -> " << e.what();
        }
    }
}

} // namespace navirko::test
