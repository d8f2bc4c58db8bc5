// GRANT, REVOKE and DENY: the object must exist; the statement is recorded
// in the database's nv_permissions as written. No permission is enforced
// from it (server roles are).
#include "tsql/executor/statements.h"

#include "tsql/executor/translator.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/data_folder.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

void runGrant(ExecContext &context, const ast::GrantStatement &statement)
{
    auto &session = context.session;
    catalog::DatabaseInfo database = session.database();
    if (!statement.object.name.isEmpty()) {
        Translator translator(context);
        database = translator.databaseOf(statement.object);
        if (!session.catalog().object(database, statement.object.name))
            throw errors::missingOrDenied(QStringLiteral("find"), QStringLiteral("object"), statement.object.name);
    }
    const QString schema = storage::quoteName(session.catalog().schemaOf(database));
    auto &connection = session.connection();
    connection.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.nv_permissions (statement TEXT NOT NULL, "
                                   "grantor TEXT NOT NULL, created TEXT NOT NULL)")
                        .arg(schema));
    auto &insert = connection.cached(
        QStringLiteral("INSERT INTO %1.nv_permissions (statement, grantor, created) VALUES (?, ?, ?)").arg(schema));
    insert.bindText(1, statement.toString());
    insert.bindText(2, session.login.name);
    insert.bindText(3, storage::nowText());
    insert.run();
}

} // namespace tsql::executor
