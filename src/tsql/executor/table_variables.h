// Tables bound to one batch or module body by name: table variables
// (DECLARE @t TABLE) and a trigger's inserted/deleted. They live in the
// session's tempdb under unique names and are dropped when the scope ends.
#pragma once

#include "tsql/ast/control.h"
#include "tsql/catalog/catalog.h"

#include <map>

namespace tsql {
class SessionState;
}

namespace tsql::executor {

struct ExecContext;

class LocalTables {
public:
    explicit LocalTables(SessionState &session) : m_session(session) {}
    // Drops every table of the scope.
    ~LocalTables();
    LocalTables(const LocalTables &) = delete;
    LocalTables &operator=(const LocalTables &) = delete;

    // The table bound to name (without case), or nullptr.
    const catalog::TableInfo *find(const QString &name) const;
    // Binds name to a table already created in tempdb; the scope drops it
    // when owned.
    void bind(const QString &name, catalog::TableInfo table, bool owned = true);
    // A #table made in the scope: found through the catalogue, dropped when the scope ends.
    void dropAtEnd(catalog::TableInfo table);

private:
    struct Entry {
        catalog::TableInfo table;
        bool owned = true;
    };
    SessionState &m_session;
    std::map<QString, Entry> m_tables; // name key -> table
    std::vector<catalog::TableInfo> m_temporary;
};

// DECLARE @t TABLE (...): creates the table with its constraints in tempdb
// and binds @t in the context's scope. Needs context.localTables.
void declareTableVariable(ExecContext &context, const ast::DeclareVariablesStatement::Declaration &declaration);

} // namespace tsql::executor
