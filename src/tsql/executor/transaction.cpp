// BEGIN TRAN, COMMIT, ROLLBACK and SAVE TRAN on the session's SQLite
// connection. Nested BEGINs only count (@@TRANCOUNT); the outermost one opens
// the SQLite transaction, the matching COMMIT ends it, and ROLLBACK without a
// savepoint name undoes everything. SQLite cannot attach inside a transaction,
// so BEGIN first attaches every database it can; others are refused until the
// transaction ends.
#include "tsql/executor/transaction.h"

#include "tsql/executor/statements.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

namespace {

QString savepointName(const QString &name)
{
    return storage::quoteName(QStringLiteral("u_") + name);
}

void attachForTransaction(SessionState &session)
{
    auto &databases = session.databases();
    if (databases.inTransaction())
        return;
    for (const auto &database : session.catalog().databases()) {
        if (!databases.isAttached(database.dbid) && databases.full())
            break;
        session.catalog().schemaOf(database);
    }
    // The current database stays the most recently used one.
    session.catalog().schemaOf(session.database());
}

void begin(SessionState &session, const QString &name)
{
    if (session.settings.tranCount == 0) {
        attachForTransaction(session);
        // The write locks are taken now, waiting for other writers (SET
        // LOCK_TIMEOUT), so no statement of the transaction fails later
        // when it would turn from reader into writer.
        session.connection().exec(QStringLiteral("BEGIN IMMEDIATE"));
        session.transaction = {name, {}};
    }
    ++session.settings.tranCount;
}

void commit(SessionState &session)
{
    if (session.settings.tranCount == 0)
        throw errors::commitWithoutBegin();
    if (session.transaction.doomed)
        throw errors::uncommittableTransaction();
    if (session.settings.tranCount == 1) {
        session.connection().exec(QStringLiteral("COMMIT"));
        session.transaction = {};
    }
    --session.settings.tranCount;
}

void rollback(SessionState &session, const QString &name)
{
    if (session.settings.tranCount == 0)
        throw errors::rollbackWithoutBegin();
    auto &savepoints = session.transaction.savepoints;
    if (!name.isEmpty() && name != session.transaction.name) {
        const auto at = savepoints.lastIndexOf(name);
        if (at < 0)
            throw errors::noSuchSavepoint(name);
        session.connection().exec(QStringLiteral("ROLLBACK TO ") + savepointName(name));
        savepoints.erase(savepoints.begin() + at + 1, savepoints.end());
        return;
    }
    rollbackAll(session);
}

void save(SessionState &session, const QString &name)
{
    if (session.settings.tranCount == 0)
        throw errors::saveWithoutTransaction();
    session.connection().exec(QStringLiteral("SAVEPOINT ") + savepointName(name));
    session.transaction.savepoints.append(name);
}

} // namespace

void refuseInTransaction(const SessionState &session, const QString &statement)
{
    if (session.settings.tranCount > 0)
        throw errors::notInTransaction(statement);
}

void rollbackAll(SessionState &session)
{
    if (session.settings.tranCount == 0)
        return;
    session.settings.tranCount = 0;
    session.transaction = {};
    if (session.databases().inTransaction())
        session.connection().exec(QStringLiteral("ROLLBACK"));
}

void syncTransaction(SessionState &session)
{
    if (session.settings.tranCount > 0 && !session.databases().inTransaction()) {
        session.settings.tranCount = 0;
        session.transaction = {};
    }
}

void runTransaction(ExecContext &context, const ast::TransactionStatement &statement)
{
    using A = ast::TransactionStatement::Action;
    auto &session = context.session;
    switch (statement.action) {
    case A::Begin: return begin(session, statement.name);
    case A::Commit: return commit(session);
    case A::Rollback: return rollback(session, statement.name);
    case A::Save: return save(session, statement.name);
    }
}

} // namespace tsql::executor
