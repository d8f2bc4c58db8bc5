// Definitions of the catalogue views, read from schema/system_views.txt: each
// column's T-SQL type and the SQLite expression that computes it from the
// engine's own catalogue tables.
#include "tsql/storage/system_views.h"

#include "tsql/storage/data_folder.h"
#include "tsql/storage/sqlite_db.h"

#include <QStringList>

#include <algorithm>

namespace tsql::storage {

namespace {

struct TypeRow {
    const char *name;
    int xtype, xusertype, length, prec, scale, variable, character;
};

// SQL Server's built-in types as systypes lists them.
const TypeRow kTypes[] = {
    {"image", 34, 34, 16, 0, 0, 0, 0},           {"text", 35, 35, 16, 0, 0, 0, 1},
    {"uniqueidentifier", 36, 36, 16, 0, 0, 0, 0}, {"tinyint", 48, 48, 1, 3, 0, 0, 0},
    {"smallint", 52, 52, 2, 5, 0, 0, 0},          {"int", 56, 56, 4, 10, 0, 0, 0},
    {"smalldatetime", 58, 58, 4, 16, 0, 0, 0},    {"real", 59, 59, 4, 24, 0, 0, 0},
    {"money", 60, 60, 8, 19, 4, 0, 0},            {"datetime", 61, 61, 8, 23, 3, 0, 0},
    {"float", 62, 62, 8, 53, 0, 0, 0},            {"ntext", 99, 99, 16, 0, 0, 0, 1},
    {"bit", 104, 104, 1, 1, 0, 0, 0},             {"decimal", 106, 106, 17, 38, 38, 0, 0},
    {"numeric", 108, 108, 17, 38, 38, 0, 0},      {"smallmoney", 122, 122, 4, 10, 4, 0, 0},
    {"bigint", 127, 127, 8, 19, 0, 0, 0},         {"varbinary", 165, 165, 8000, 8000, 0, 1, 0},
    {"varchar", 167, 167, 8000, 8000, 0, 1, 1},   {"binary", 173, 173, 8000, 8000, 0, 0, 0},
    {"char", 175, 175, 8000, 8000, 0, 0, 1},      {"nvarchar", 231, 231, 8000, 4000, 0, 1, 1},
    {"nchar", 239, 239, 8000, 4000, 0, 0, 1},     {"sysname", 231, 256, 256, 128, 0, 1, 1},
};

const SystemView *findIn(const std::vector<SystemView> &views, const QString &name)
{
    for (const auto &view : views)
        if (name.compare(view.name, Qt::CaseInsensitive) == 0)
            return &view;
    return nullptr;
}

QString typesValues()
{
    QStringList rows;
    for (const auto &t : kTypes)
        rows << QStringLiteral("('%1',%2,%3,%4,%5,%6,%7,%8)")
                    .arg(QLatin1String(t.name))
                    .arg(t.xtype)
                    .arg(t.xusertype)
                    .arg(t.length)
                    .arg(t.prec)
                    .arg(t.scale)
                    .arg(t.variable)
                    .arg(t.character);
    return QStringLiteral("(VALUES ") + rows.join(QLatin1Char(',')) + QStringLiteral(")");
}

// Reads schema/system_views.txt (its first lines describe the format).
std::vector<SystemView> buildViews()
{
    std::vector<SystemView> views;
    const QStringList lines = resourceText(QStringLiteral("system_views.txt")).split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString word = line.section(QLatin1Char(' '), 0, 0);
        const QString rest = line.section(QLatin1Char(' '), 1);
        if (word == QLatin1String("view")) {
            const QString scope = rest.section(QLatin1Char(' '), 1, 1);
            views.push_back({rest.section(QLatin1Char(' '), 0, 0),
                             scope == QLatin1String("master")    ? SystemView::Scope::Master
                             : scope == QLatin1String("session") ? SystemView::Scope::Session
                                                                 : SystemView::Scope::Database,
                             {},
                             {}});
        } else if (word == QLatin1String("from")) {
            SystemView &view = views.back();
            view.from += (view.from.isEmpty() ? QString() : QStringLiteral(" ")) + rest;
            view.from.replace(QStringLiteral("@types"), typesValues());
        } else if (word == QLatin1String("like")) {
            const SystemView *base = findIn(views, rest);
            Q_ASSERT(base);
            const auto columns = base->columns;
            views.back().columns.insert(views.back().columns.end(), columns.begin(), columns.end());
        } else {
            views.back().columns.push_back(
                {word, rest.section(QLatin1Char(' '), 0, 0), rest.section(QLatin1Char(' '), 1)});
        }
    }
    return views;
}

} // namespace

const std::vector<SystemView> &systemViews()
{
    static const std::vector<SystemView> views = buildViews();
    return views;
}

const SystemView *findSystemView(const QString &name)
{
    return findIn(systemViews(), name);
}

bool SystemView::readsDatabaseName() const
{
    return std::any_of(columns.begin(), columns.end(),
                       [](const SystemViewColumn &column) { return column.expression == QLatin1String(kDatabaseName); });
}

QString systemViewDefinition(const SystemView &view, bool temporary)
{
    QStringList columns;
    if (view.scope == SystemView::Scope::Session) {
        for (const auto &column : view.columns)
            columns << quoteName(column.name);
        return QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (%2)")
            .arg(quoteName(view.name), columns.join(QLatin1String(", ")));
    }
    for (const auto &column : view.columns)
        columns << QStringLiteral("%1 AS %2").arg(
            column.expression == QLatin1String(kDatabaseName) ? QStringLiteral("NULL") : column.expression,
            quoteName(column.name));
    return QStringLiteral("CREATE %1VIEW %2 AS SELECT %3 FROM %4")
        .arg(temporary ? QStringLiteral("TEMP ") : QString(), quoteName(view.name), columns.join(QLatin1String(", ")),
             view.from);
}

} // namespace tsql::storage
