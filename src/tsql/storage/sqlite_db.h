// Thin RAII layer over the SQLite C API: one connection, prepared statements
// and a bounded cache of statements keyed by their SQL text.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <atomic>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tsql::storage {

// Failure of SQLite itself (I/O, corrupt file, our own bad SQL). Carries the
// SQLite result code and message; the executor maps constraint codes.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const QString &message);
    int code() const { return m_code; }
    QString message() const { return m_message; }

private:
    int m_code;
    QString m_message;
};

// A prepared statement. step() returns true while a row is available.
class Statement {
public:
    Statement(sqlite3 *db, const QString &sql);
    Statement(sqlite3 *db, const QByteArray &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Binds a Qt value to the 1-based index: null, integers, doubles, text,
    // byte arrays; date-times as 'YYYY-MM-DD HH:MM:SS.mmm'.
    void bind(int index, const QVariant &value);
    void bindText(int index, const QString &text);
    void bindInt(int index, qint64 value);
    void bindNull(int index);
    int parameterCount() const;
    // The parameter's name as written (":name", "@name"); empty for "?".
    // Kept with the statement: SQLite looks names up one by one.
    const QString &parameterName(int index);
    // Heap bytes SQLite holds for the compiled statement.
    qsizetype memoryUsed() const;

    // Steps once; throws SqliteError on failure (the statement is reset first).
    bool step();
    // Steps to the end (for statements without rows).
    void run();
    void reset();

    int columnCount() const;
    QString columnName(int i) const;
    QVariant value(int i) const; // null, qint64, double, QString or QByteArray
    QString text(int i) const;
    qint64 integer(int i) const;
    bool isNull(int i) const;

    sqlite3_stmt *handle() const { return m_stmt; }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
    std::vector<QString> m_parameterNames; // filled on first use
};

// A unit of work that commits or rolls back as one (see Connection::beginUnit).
struct Unit {
    QString savepoint;      // empty for the outermost unit, a transaction of its own
};

// One open database connection (WAL, normal synchronous). A statement that
// needs a lock another connection holds waits for it: forever by default, or
// as long as setLockTimeout() says; giving up is SQLITE_BUSY_TIMEOUT, while a
// plain SQLITE_BUSY means waiting could not help (the transaction read data
// another one has changed since).
class Connection {
public:
    // Opens or creates the file; throws SqliteError.
    explicit Connection(const QString &path);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    sqlite3 *handle() const { return m_db; }

    // Runs one or more statements without results.
    void exec(const QString &sql);
    // A cached prepared statement for the SQL text, reset and unbound. A
    // statement of the same text that is still stepping (a function called
    // from inside it runs the same query) is left alone and another one made.
    // The least recently used statements that are not stepping are dropped
    // when the cache holds more than kCachedStatements, or its statements
    // (their text and SQLite's compiled form) more than kCachedBytes.
    Statement &cached(const QString &sql);
    static constexpr std::size_t kCachedStatements = 256;
    static constexpr qsizetype kCachedBytes = 8 * 1024 * 1024;
    std::size_t cachedStatements() const { return m_cache.size(); }
    qsizetype cachedBytes() const { return m_cachedBytes; }
    // Drops every cached statement (before DETACH).
    void clearCache();
    qint64 changes() const;
    qint64 lastInsertRowid() const;

    // Milliseconds a statement waits for another connection's lock; -1 waits
    // until it is released, 0 not at all.
    void setLockTimeout(int milliseconds) { m_lockTimeout = milliseconds; }
    int lockTimeout() const { return m_lockTimeout; }
    // A wait for a lock ends early once *flag is set (not owned; may be null).
    void setCancelFlag(const std::atomic<bool> *flag) { m_cancel = flag; }

    // Outside a transaction starts one that takes the write locks before it
    // reads anything, so it waits for other writers rather than failing when
    // it would turn from reader into writer; inside one sets a savepoint.
    Unit beginUnit(const QString &savepoint);
    // Commit or roll back the unit; nothing when the transaction it was part
    // of has already ended.
    void commitUnit(const Unit &unit);
    void rollbackUnit(const Unit &unit);

    // Runs fn as one unit; rolls it back and rethrows on failure.
    template <typename Fn>
    void transaction(Fn &&fn)
    {
        const Unit unit = beginUnit(QStringLiteral("nv"));
        try {
            fn();
        } catch (...) {
            rollbackUnit(unit);
            throw;
        }
        commitUnit(unit);
    }

private:
    static int waitForLock(void *connection, int attempt);

    sqlite3 *m_db = nullptr;
    int m_lockTimeout = -1;
    const std::atomic<bool> *m_cancel = nullptr;
    qint64 m_waitStarted = 0;
    struct CachedStatement {
        QString sql;
        std::unique_ptr<Statement> statement;
        qsizetype bytes = 0; // text and compiled form
    };
    void evictStatements();

    std::list<CachedStatement> m_cache; // most recently used first
    std::unordered_multimap<QString, std::list<CachedStatement>::iterator> m_cacheIndex;
    qsizetype m_cachedBytes = 0;
};

// Identifier quoted for SQLite: "name" with embedded quotes doubled.
QString quoteName(const QString &name);
// String literal for SQLite: 'text' with embedded quotes doubled.
QString quoteString(const QString &text);

} // namespace tsql::storage
