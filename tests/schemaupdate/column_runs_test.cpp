// ColumnRun on a company made by the real creation code.
#include "schemaupdate/column_inventory.h"
#include "script_company.h"

#include <stdexcept>

namespace navirko::test {

namespace {

class ColumnRunTest : public ScriptCompany {
protected:
    // "TABLE.COLUMN type(length) NULL|NOT NULL" of each named column that exists.
    QStringList describeColumns(const QStringList &tableColumns) const
    {
        QStringList found;
        for (const QString &tableColumn : tableColumns) {
            const QStringList parts = tableColumn.split(u'.');
            for (const QVariantList &row :
                 company(QStringLiteral("SELECT t.name, c.length, c.isnullable FROM syscolumns c JOIN systypes t "
                                        "ON t.xtype=c.xtype WHERE c.id=OBJECT_ID('%1') AND c.name='%2'")
                             .arg(parts[0], parts[1])))
                found << QStringLiteral("%1 %2(%3) %4")
                             .arg(tableColumn, row[0].toString(), row[1].toString(),
                                  row[2].toInt() ? QStringLiteral("NULL") : QStringLiteral("NOT NULL"));
        }
        return found;
    }

    void dropColumn(const QString &table, const QString &column) const
    {
        exec(QStringLiteral("IF EXISTS (SELECT * FROM syscolumns WHERE id=OBJECT_ID('%1') AND name='%2') "
                            "ALTER TABLE %1 DROP COLUMN %2")
                 .arg(table, column));
    }
};

} // namespace

TEST_F(ColumnRunTest, ARunIsMadeOnlyUnderItsEditionsAndOnceIsEnough)
{
    const QStringList added{"ARAC.URET_TRH", "ARAC.URET_NO", "ISEMRI.URET_NO", "ISEMRI.OZELIENO", "MODEL.SANZIMAN"};
    for (const QString &tableColumn : added)
        dropColumn(tableColumn.section(u'.', 0, 0), tableColumn.section(u'.', 1));

    engine.ColumnRun(QStringLiteral("552"), 8); // edition 5 only; the site runs edition 10
    EXPECT_TRUE(describeColumns(added).isEmpty());
    EXPECT_EQ(engine.report().position(), 0);

    SelectEdition(5);
    const QStringList expected{"ARAC.URET_TRH datetime(8) NULL", "ARAC.URET_NO varchar(30) NULL",
                               "ISEMRI.URET_NO varchar(30) NULL", "ISEMRI.OZELIENO varchar(11) NULL",
                               "MODEL.SANZIMAN varchar(15) NULL"};
    for (int pass = 0; pass < 2; ++pass) {
        engine.ColumnRun(QStringLiteral("552"), 8);
        EXPECT_EQ(describeColumns(added), expected) << "pass " << pass;
    }
    EXPECT_TRUE(prompter.reportLines.isEmpty()) << prompter.reportLines.join(u'\n').toStdString();
    EXPECT_EQ(engine.report().position(), 2 * 5 * UpdateReport::Step);
}

TEST_F(ColumnRunTest, ARunAddsEachOfItsColumnsAndARepeatedItemIsHarmless)
{
    // Run 9 of 43 adds ISEMRI.TEKLIF_NO twice; a table the company lacks is
    // reported for each of its items and the run goes on.
    const ColumnRunItems &run9 = ColumnInventory(QStringLiteral("43"))[8];
    QStringList added, missingTables;
    for (const ColumnItem &item : run9.items) {
        ASSERT_EQ(item.kind, ColumnItem::Kind::Add);
        if (!engine.isUserTable(item.table)) {
            missingTables << QStringLiteral("Tablo Mevcut Değil !!! Table Adı:%1. Alan Adı:%2. Tipi:%3")
                                 .arg(item.table, item.column, item.type);
        } else if (!added.contains(item.table + u'.' + item.column)) {
            dropColumn(item.table, item.column);
            added << item.table + u'.' + item.column;
        }
    }
    ASSERT_TRUE(added.contains(QStringLiteral("ISEMRI.TEKLIF_NO")));

    engine.ColumnRun(QStringLiteral("43"), 9);
    EXPECT_EQ(prompter.reportLines, missingTables);
    const QStringList columns = describeColumns(added);
    EXPECT_EQ(columns.size(), added.size()) << columns.join(u'\n').toStdString();
    EXPECT_EQ(columns.filter(QStringLiteral("ISEMRI.TEKLIF_NO")), QStringList{"ISEMRI.TEKLIF_NO float(8) NULL"});
}

TEST_F(ColumnRunTest, AnUnknownStepOrRunIsAProgrammingError)
{
    EXPECT_THROW(engine.ColumnRun(QStringLiteral("43"), 0), std::logic_error);
    EXPECT_THROW(engine.ColumnRun(QStringLiteral("43"), 10), std::logic_error);
    EXPECT_THROW(engine.ColumnRun(QStringLiteral("44"), 1), std::logic_error);
}

} // namespace navirko::test
