// A trigger's disabled state: a 'TR' row of nv_constraints, read with the
// catalogue's trigger texts.
#include "tsql/executor/trigger_state.h"

#include "tsql/runtime/errors.h"
#include "tsql/storage/name_key.h"
#include "tsql/storage/sqlite_db.h"

#include <map>

namespace tsql::executor {

using storage::quoteName;

void setTriggersEnabled(ExecContext &context, const catalog::TableInfo &table, const QStringList &names, bool enable)
{
    auto &connection = context.session.connection();
    const QString schema = quoteName(table.schema);
    storage::Statement select(connection.handle(),
                              QStringLiteral("SELECT id, key FROM %1.nv_objects WHERE parent_obj = ? AND xtype = 'TR'")
                                  .arg(schema));
    select.bindInt(1, table.object.id);
    std::map<QString, int> triggers;
    while (select.step())
        triggers[select.text(1)] = int(select.integer(0));
    std::vector<int> chosen;
    for (const auto &name : names) {
        const auto found = triggers.find(storage::nameKey(name));
        if (found == triggers.end())
            throw errors::triggerNotOnTable(name, table.object.name);
        chosen.push_back(found->second);
    }
    if (names.isEmpty())
        for (const auto &[key, id] : triggers)
            chosen.push_back(id);
    for (const int id : chosen)
        connection.exec(QStringLiteral("INSERT OR REPLACE INTO %1.nv_constraints (id, parent, kind, disabled) "
                                       "VALUES (%2, %3, 'TR', %4)")
                            .arg(schema)
                            .arg(id)
                            .arg(table.object.id)
                            .arg(enable ? 0 : 1));
    // The sessions' cached trigger texts are read anew.
    connection.exec(QStringLiteral("UPDATE %1.nv_catalog_stamp SET stamp = random()").arg(schema));
}

} // namespace tsql::executor
