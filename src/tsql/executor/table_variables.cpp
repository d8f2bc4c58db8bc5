// Table variables and other tables local to a batch or module body.
#include "tsql/executor/table_variables.h"

#include "tsql/engine/session_state.h"
#include "tsql/executor/statements.h"
#include "tsql/storage/name_key.h"

#include <QDebug>

namespace tsql::executor {

namespace {

void dropLocalTable(SessionState &session, const catalog::TableInfo &table)
{
    try {
        const QString schema = storage::quoteName(table.schema);
        const int id = table.object.id;
        auto &connection = session.connection();
        connection.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table.sqliteName()));
        if (id != 0) {
            connection.exec(QStringLiteral("DELETE FROM %1.nv_indexes WHERE id = %2").arg(schema).arg(id));
            connection.exec(QStringLiteral("DELETE FROM %1.nv_columns WHERE id = %2").arg(schema).arg(id));
            connection.exec(
                QStringLiteral("DELETE FROM %1.nv_objects WHERE id = %2 OR parent_obj = %2").arg(schema).arg(id));
        }
    } catch (const storage::SqliteError &error) {
        qWarning("cannot drop local table %s: %s", qPrintable(table.object.name), qPrintable(error.message()));
    }
}

} // namespace

LocalTables::~LocalTables()
{
    for (const auto &[key, entry] : m_tables)
        if (entry.owned)
            dropLocalTable(m_session, entry.table);
    for (const auto &table : m_temporary)
        dropLocalTable(m_session, table);
}

const catalog::TableInfo *LocalTables::find(const QString &name) const
{
    const auto it = m_tables.find(storage::nameKey(name));
    return it == m_tables.end() ? nullptr : &it->second.table;
}

void LocalTables::bind(const QString &name, catalog::TableInfo table, bool owned)
{
    m_tables.insert_or_assign(storage::nameKey(name), Entry{std::move(table), owned});
}

void LocalTables::dropAtEnd(catalog::TableInfo table)
{
    m_temporary.push_back(std::move(table));
}

void declareTableVariable(ExecContext &context, const ast::DeclareVariablesStatement::Declaration &declaration)
{
    Q_ASSERT(context.localTables);
    // A DECLARE inside a loop runs again: the table and its rows stay.
    if (context.localTables->find(declaration.name))
        return;
    auto &catalog = context.session.catalog();
    const catalog::DatabaseInfo tempdb = catalog::Catalog::tempdb();
    ast::CreateTableStatement create;
    create.name.database = tempdb.name;
    create.name.name = QStringLiteral("%1#%2").arg(declaration.name).arg(catalog.nextObjectId(tempdb));
    create.columns = declaration.columns;
    create.constraints = declaration.constraints;
    runCreateTable(context, create);
    const auto object = catalog.object(tempdb, create.name.name);
    Q_ASSERT(object);
    context.localTables->bind(declaration.name, catalog.tableById(tempdb, object->id));
}

} // namespace tsql::executor
