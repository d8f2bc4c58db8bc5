// Thin RAII layer over the SQLite C API: one connection, prepared statements
// and a cache of statements keyed by their SQL text.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <memory>
#include <unordered_map>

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
};

// One open database connection (WAL, busy timeout, normal synchronous).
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
    Statement &cached(const QString &sql);
    // Drops every cached statement (before DETACH).
    void clearCache();
    qint64 changes() const;
    qint64 lastInsertRowid() const;

    // Runs fn inside a SAVEPOINT; rolls back to it and rethrows on failure.
    template <typename Fn>
    void transaction(Fn &&fn)
    {
        exec(QStringLiteral("SAVEPOINT nv"));
        try {
            fn();
        } catch (...) {
            exec(QStringLiteral("ROLLBACK TO nv; RELEASE nv"));
            throw;
        }
        exec(QStringLiteral("RELEASE nv"));
    }

private:
    sqlite3 *m_db = nullptr;
    std::unordered_multimap<QString, std::unique_ptr<Statement>> m_cache;
};

// Identifier quoted for SQLite: "name" with embedded quotes doubled.
QString quoteName(const QString &name);
// String literal for SQLite: 'text' with embedded quotes doubled.
QString quoteString(const QString &text);

} // namespace tsql::storage
