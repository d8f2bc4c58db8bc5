// CatalogueSnapshot: the catalogue and row counts of a database as text.
#include "support/catalogue_snapshot.h"

#include "support/embedded_sa.h"

#include <QSet>

namespace navirko::test {

namespace {

QStringList Lines(const dataaccess::ConnectionSettings &settings, const QString &sql)
{
    QStringList lines;
    for (const QVariantList &row : QueryRows(settings, sql)) {
        QStringList values;
        for (const QVariant &value : row)
            values.append(value.toString().trimmed());
        lines.append(values.join(u'|'));
    }
    lines.sort();
    return lines;
}

void AddDifference(QString &text, const QString &what, const QStringList &before, const QStringList &after)
{
    const QSet<QString> b(before.begin(), before.end()), a(after.begin(), after.end());
    for (const QString &line : before)
        if (!a.contains(line))
            text += QStringLiteral("- %1 %2\n").arg(what, line);
    for (const QString &line : after)
        if (!b.contains(line))
            text += QStringLiteral("+ %1 %2\n").arg(what, line);
}

} // namespace

CatalogueSnapshot SnapshotOf(const dataaccess::ConnectionSettings &settings, const QStringList &skipCounts)
{
    CatalogueSnapshot snapshot;
    snapshot.objects = Lines(settings, QStringLiteral("SELECT o.name, o.xtype, ISNULL(OBJECT_NAME(o.parent_obj), '') "
                                                      "FROM sysobjects o WHERE o.xtype <> 'S'"));
    snapshot.columns = Lines(settings, QStringLiteral("SELECT o.name, c.name, TYPE_NAME(c.xtype), c.length, "
                                                      "ISNULL(c.xprec, 0), ISNULL(c.xscale, 0), c.isnullable "
                                                      "FROM syscolumns c JOIN sysobjects o ON o.id = c.id "
                                                      "WHERE o.xtype IN ('U', 'V')"));
    snapshot.indexes = Lines(settings, QStringLiteral("SELECT OBJECT_NAME(i.id), i.name, "
                                                      "INDEXPROPERTY(i.id, i.name, 'IsUnique'), k.keyno, c.name "
                                                      "FROM sysindexes i "
                                                      "JOIN sysindexkeys k ON k.id = i.id AND k.indid = i.indid "
                                                      "JOIN syscolumns c ON c.id = k.id AND c.colid = k.colid "
                                                      "WHERE OBJECTPROPERTY(i.id, 'IsUserTable') = 1"));
    // The counts of many tables in each query: a connection per table makes a
    // snapshot slow. The embedded engine takes up to 500 terms in one UNION.
    constexpr qsizetype TablesPerQuery = 200;
    QStringList counts;
    for (const QString &table : Lines(settings, QStringLiteral("SELECT name FROM sysobjects WHERE xtype = 'U'")))
        if (!skipCounts.contains(table, Qt::CaseInsensitive))
            counts += QStringLiteral("SELECT '%1', COUNT(*) FROM [%1]").arg(table);
    for (qsizetype first = 0; first < counts.size(); first += TablesPerQuery)
        snapshot.rowCounts += Lines(settings, counts.mid(first, TablesPerQuery).join(QStringLiteral(" UNION ALL ")));
    snapshot.rowCounts.sort();
    return snapshot;
}

QString SnapshotDifference(const CatalogueSnapshot &before, const CatalogueSnapshot &after)
{
    QString text;
    AddDifference(text, QStringLiteral("object"), before.objects, after.objects);
    AddDifference(text, QStringLiteral("column"), before.columns, after.columns);
    AddDifference(text, QStringLiteral("index"), before.indexes, after.indexes);
    AddDifference(text, QStringLiteral("rows"), before.rowCounts, after.rowCounts);
    return text;
}

} // namespace navirko::test
