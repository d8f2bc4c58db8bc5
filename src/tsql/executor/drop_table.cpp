// DROP TABLE: the SQLite table and every catalogue row of it and its
// constraints, indexes and defaults; 3726 while a foreign key references it.
#include "tsql/executor/statements.h"

#include "tsql/executor/constraints.h"
#include "tsql/executor/translator.h"
#include "tsql/runtime/errors.h"
#include "tsql/runtime/schema_errors.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

void runDropTable(ExecContext &context, const ast::DropTableStatement &statement)
{
    Translator translator(context);
    for (const auto &name : statement.tables) {
        const auto database = translator.databaseOf(name);
        const auto table = context.session.catalog().table(database, name.name, catalog::OnMissing::ReturnNothing);
        if (!table || table->system || table->object.xtype != QLatin1String("U")) {
            if (statement.ifExists)
                continue;
            throw errors::cannotDrop(QStringLiteral("table"), name.name);
        }
        const QString referencing = referencingForeignKey(context, *table);
        if (!referencing.isEmpty())
            throw errors::dropReferenced(table->displayName());
        auto &connection = context.session.connection();
        const QString schema = storage::quoteName(table->schema);
        const int id = table->object.id;
        connection.transaction([&] {
            dropTableConstraints(context, *table);
            connection.exec(QStringLiteral("DROP TABLE %1").arg(table->sqliteName()));
            connection.exec(QStringLiteral("DELETE FROM %1.nv_indexes WHERE id = %2").arg(schema).arg(id));
            connection.exec(QStringLiteral("DELETE FROM %1.nv_columns WHERE id = %2").arg(schema).arg(id));
            connection.exec(
                QStringLiteral("DELETE FROM %1.nv_objects WHERE id = %2 OR parent_obj = %2").arg(schema).arg(id));
        });
    }
}

} // namespace tsql::executor
