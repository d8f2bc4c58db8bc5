// Runs a module in the database that holds it and returns to the caller's
// database afterwards, also when the module fails.
#pragma once

#include "tsql/engine/session_state.h"

namespace tsql::executor {

class DatabaseScope {
public:
    DatabaseScope(SessionState &session, const catalog::DatabaseInfo &database)
        : m_session(session), m_previous(session.database())
    {
        if (database.dbid != m_previous.dbid)
            m_session.setDatabase(database);
    }
    ~DatabaseScope()
    {
        if (m_session.database().dbid != m_previous.dbid)
            m_session.setDatabase(m_previous);
    }
    DatabaseScope(const DatabaseScope &) = delete;
    DatabaseScope &operator=(const DatabaseScope &) = delete;

private:
    SessionState &m_session;
    catalog::DatabaseInfo m_previous;
};

} // namespace tsql::executor
