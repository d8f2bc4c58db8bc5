// SQLite connection, prepared statements and the per-connection statement cache.
#include "tsql/storage/sqlite_db.h"

#include "platform/private_files.h"

#include <QDateTime>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace tsql::storage {

namespace {

// Set by the busy handler when it gives up; read with the error that follows.
thread_local bool lockWaitGaveUp = false;

qint64 steadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

SqliteError::SqliteError(int code, const QString &message)
    : std::runtime_error(message.toStdString()), m_code(code), m_message(message)
{
}

static int resultCode(sqlite3 *db, int code)
{
    int extended = sqlite3_extended_errcode(db) ? sqlite3_extended_errcode(db) : code;
    if (extended == SQLITE_BUSY && lockWaitGaveUp)
        extended = SQLITE_BUSY_TIMEOUT;
    lockWaitGaveUp = false;
    return extended;
}

static SqliteError lastError(sqlite3 *db, int code)
{
    return SqliteError(resultCode(db, code), QString::fromUtf8(sqlite3_errmsg(db)));
}

Statement::Statement(sqlite3 *db, const QByteArray &sql) : m_db(db)
{
    const int rc = sqlite3_prepare_v3(db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                      &m_stmt, nullptr);
    if (rc != SQLITE_OK)
        throw lastError(db, rc);
}

Statement::Statement(sqlite3 *db, const QString &sql) : Statement(db, sql.toUtf8()) {}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

void Statement::bind(int index, const QVariant &value)
{
    if (value.isNull()) {
        bindNull(index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
        bindInt(index, value.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(m_stmt, index, value.toDouble());
        return;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        sqlite3_bind_blob64(m_stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QDateTime:
        bindText(index, value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
        return;
    case QMetaType::QDate:
        bindText(index, value.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00.000")));
        return;
    default:
        bindText(index, value.toString());
    }
}

void Statement::bindText(int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text64(m_stmt, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
}

void Statement::bindInt(int index, qint64 value)
{
    sqlite3_bind_int64(m_stmt, index, value);
}

void Statement::bindNull(int index)
{
    sqlite3_bind_null(m_stmt, index);
}

int Statement::parameterCount() const
{
    return sqlite3_bind_parameter_count(m_stmt);
}

const QString &Statement::parameterName(int index)
{
    if (m_parameterNames.empty()) {
        const int count = parameterCount();
        m_parameterNames.reserve(size_t(count));
        for (int i = 1; i <= count; ++i)
            m_parameterNames.push_back(QString::fromUtf8(sqlite3_bind_parameter_name(m_stmt, i)));
    }
    return m_parameterNames[size_t(index - 1)];
}

qsizetype Statement::memoryUsed() const
{
    return sqlite3_stmt_status(m_stmt, SQLITE_STMTSTATUS_MEMUSED, 0);
}

bool Statement::step()
{
    lockWaitGaveUp = false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    SqliteError error = lastError(m_db, rc);
    sqlite3_reset(m_stmt);
    throw error;
}

void Statement::run()
{
    while (step()) {
    }
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int i) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, i));
}

QVariant Statement::value(int i) const
{
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(m_stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, i));
    case SQLITE_BLOB: {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(m_stmt, i));
        return QVariant(QByteArray(data, sqlite3_column_bytes(m_stmt, i)));
    }
    case SQLITE_NULL:
        return QVariant();
    default:
        return QVariant(text(i));
    }
}

QString Statement::text(int i) const
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i));
    return QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, i));
}

qint64 Statement::integer(int i) const
{
    return sqlite3_column_int64(m_stmt, i);
}

bool Statement::isNull(int i) const
{
    return sqlite3_column_type(m_stmt, i) == SQLITE_NULL;
}

Connection::Connection(const QString &path)
{
    // The journal and WAL files take the permissions of the database file.
    QString error;
    if (!navirko::CreatePrivateFile(path, &error))
        throw SqliteError(SQLITE_CANTOPEN, error);
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        SqliteError error(rc, m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory"));
        sqlite3_close(m_db);
        throw error;
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_handler(m_db, &Connection::waitForLock, this);
    exec(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL"));
}

Connection::~Connection()
{
    clearCache();
    sqlite3_close_v2(m_db);
}

int Connection::waitForLock(void *connection, int attempt)
{
    auto *self = static_cast<Connection *>(connection);
    const qint64 now = steadyMilliseconds();
    if (attempt == 0)
        self->m_waitStarted = now;
    const qint64 waited = now - self->m_waitStarted;
    const bool cancelled = self->m_cancel && self->m_cancel->load();
    if (cancelled || (self->m_lockTimeout >= 0 && waited >= self->m_lockTimeout)) {
        lockWaitGaveUp = true;
        return 0;
    }
    qint64 pause = std::min(attempt + 1, 10);
    if (self->m_lockTimeout >= 0)
        pause = std::min(pause, self->m_lockTimeout - waited);
    std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    return 1;
}

void Connection::exec(const QString &sql)
{
    char *message = nullptr;
    lockWaitGaveUp = false;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const QString text = message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(message);
        throw SqliteError(resultCode(m_db, rc), text);
    }
}

Unit Connection::beginUnit(const QString &savepoint)
{
    if (sqlite3_get_autocommit(m_db)) {
        exec(QStringLiteral("BEGIN IMMEDIATE"));
        return {};
    }
    exec(QStringLiteral("SAVEPOINT ") + quoteName(savepoint));
    return {savepoint};
}

void Connection::commitUnit(const Unit &unit)
{
    if (sqlite3_get_autocommit(m_db))
        return;
    exec(unit.savepoint.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + quoteName(unit.savepoint));
}

void Connection::rollbackUnit(const Unit &unit)
{
    if (sqlite3_get_autocommit(m_db))
        return;
    if (unit.savepoint.isEmpty()) {
        exec(QStringLiteral("ROLLBACK"));
        return;
    }
    const QString name = quoteName(unit.savepoint);
    exec(QStringLiteral("ROLLBACK TO ") + name + QStringLiteral("; RELEASE ") + name);
}

Statement &Connection::cached(const QString &sql)
{
    const auto [first, last] = m_cacheIndex.equal_range(sql);
    for (auto it = first; it != last; ++it) {
        Statement &statement = *it->second->statement;
        if (!sqlite3_stmt_busy(statement.handle())) {
            statement.reset();
            m_cache.splice(m_cache.begin(), m_cache, it->second);
            return statement;
        }
    }
    auto statement = std::make_unique<Statement>(m_db, sql);
    const qsizetype bytes = sql.size() * qsizetype(sizeof(QChar)) + statement->memoryUsed();
    m_cache.push_front({sql, std::move(statement), bytes});
    m_cacheIndex.emplace(sql, m_cache.begin());
    m_cachedBytes += bytes;
    evictStatements();
    return *m_cache.front().statement;
}

void Connection::evictStatements()
{
    auto it = m_cache.end();
    while ((m_cache.size() > kCachedStatements || m_cachedBytes > kCachedBytes) && it != std::next(m_cache.begin())) {
        --it;
        if (sqlite3_stmt_busy(it->statement->handle()))
            continue;
        const auto [first, last] = m_cacheIndex.equal_range(it->sql);
        for (auto entry = first; entry != last; ++entry) {
            if (entry->second == it) {
                m_cacheIndex.erase(entry);
                break;
            }
        }
        m_cachedBytes -= it->bytes;
        it = m_cache.erase(it);
    }
}

void Connection::clearCache()
{
    m_cacheIndex.clear();
    m_cache.clear();
    m_cachedBytes = 0;
}

qint64 Connection::changes() const
{
    return sqlite3_changes64(m_db);
}

qint64 Connection::lastInsertRowid() const
{
    return sqlite3_last_insert_rowid(m_db);
}

QString quoteName(const QString &name)
{
    QString quoted;
    quoted.reserve(name.size() + 2);
    quoted += QLatin1Char('"');
    for (const QChar c : name) {
        if (c == QLatin1Char('"'))
            quoted += QLatin1Char('"');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

QString quoteString(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace tsql::storage
