// CREATE TABLE: catalogue rows, the SQLite table, then its PRIMARY KEY and
// UNIQUE constraints as unique indexes, CHECK and FOREIGN KEY enforced; ON/TEXTIMAGE_ON file groups ignored.
#include "tsql/executor/statements.h"

#include "tsql/executor/constraints.h"
#include "tsql/executor/table_ddl.h"
#include "tsql/executor/translator.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/name_key.h"

#include <QSet>

namespace tsql::executor {

namespace {

bool clusteredByDefault(const ast::Constraint &constraint)
{
    if (constraint.clustering != ast::Clustering::Unspecified)
        return constraint.clustering == ast::Clustering::Clustered;
    return constraint.kind == ast::Constraint::Kind::PrimaryKey;
}

} // namespace

void addConstraint(ExecContext &context, catalog::TableInfo &table, const ast::Constraint &constraint,
                   const QString &column, bool checkRows)
{
    using K = ast::Constraint::Kind;
    const bool primary = constraint.kind == K::PrimaryKey;
    if (constraint.kind == K::PrimaryKey || constraint.kind == K::Unique) {
        const QString kind = primary ? QStringLiteral("PK") : QStringLiteral("UQ");
        const QString name = constraint.name.isEmpty() ? generatedConstraintName(kind, table.object.name, {})
                                                       : constraint.name;
        std::vector<ast::IndexColumn> columns = constraint.columns;
        if (columns.empty())
            columns.push_back({column, false});
        createIndex(context, table, name, kind, true, clusteredByDefault(constraint), columns);
        return;
    }
    if (constraint.kind == K::Default) {
        const QString target = constraint.forColumn.isEmpty() ? column : constraint.forColumn;
        setColumnDefault(context, table, target,
                         constraint.name.isEmpty()
                             ? generatedConstraintName(QStringLiteral("DF"), table.object.name, target)
                             : constraint.name,
                         *constraint.expr);
        return;
    }
    addCheckOrForeignKey(context, table, constraint, column, checkRows);
}

void runCreateTable(ExecContext &context, const ast::CreateTableStatement &statement)
{
    Translator translator(context);
    const auto database = translator.databaseOf(statement.name);

    QSet<QString> keyColumns;
    for (const auto &constraint : statement.constraints)
        if (constraint.kind == ast::Constraint::Kind::PrimaryKey)
            for (const auto &column : constraint.columns)
                keyColumns.insert(storage::nameKey(column.name));
    std::vector<ColumnDefinition> definitions;
    std::vector<catalog::ColumnInfo> columns;
    int identities = 0;
    for (size_t i = 0; i < statement.columns.size(); ++i) {
        const auto &definition = statement.columns[i];
        definitions.push_back(resolveColumn(context, definition, statement.name.name, int(i) + 1,
                                            keyColumns.contains(storage::nameKey(definition.name))));
        identities += definitions.back().column.identity ? 1 : 0;
        columns.push_back(definitions.back().column);
    }
    if (identities > 1)
        throw errors::multipleIdentity(statement.name.name);

    context.session.connection().transaction([&] {
        catalog::TableInfo table = createTable(context, database, statement.name.name, columns);
        for (size_t i = 0; i < statement.columns.size(); ++i)
            for (const auto &constraint : statement.columns[i].constraints)
                if (constraint.kind != ast::Constraint::Kind::Default)
                    addConstraint(context, table, constraint, statement.columns[i].name);
        for (const auto &constraint : statement.constraints)
            addConstraint(context, table, constraint, QString());
    });
}

} // namespace tsql::executor
