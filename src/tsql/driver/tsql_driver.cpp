// The embedded engine's QSqlDriver: open/close, features and transactions.
#include "tsql/driver/tsql_driver.h"

#include "tsql/driver/connect_options.h"
#include "tsql/driver/data_folder.h"
#include "tsql/driver/server_error.h"
#include "tsql/driver/tsql_result.h"
#include "tsql/engine/server.h"

namespace tsql {

TsqlDriver::TsqlDriver(QObject *parent) : QSqlDriver(parent) {}

TsqlDriver::~TsqlDriver() = default;

bool TsqlDriver::hasFeature(DriverFeature feature) const
{
    switch (feature) {
    case Transactions:
    case QuerySize:
    case BLOB:
    case Unicode:
    case PreparedQueries:
    case NamedPlaceholders:
    case MultipleResultSets:
    case LowPrecisionNumbers:
    case CancelQuery:
        return true;
    default:
        return false;
    }
}

bool TsqlDriver::open(const QString &db, const QString &user, const QString &password,
                      const QString &, int, const QString &connOpts)
{
    close();
    QString optionError;
    const DriverConnectOptions options = parseConnectOptions(connOpts, &optionError);
    if (!optionError.isEmpty()) {
        setLastError(QSqlError(optionError, QString(), QSqlError::ConnectionError));
        setOpenError(true);
        return false;
    }
    if (!isEmbeddedServerName(db)) {
        setLastError(QSqlError(QStringLiteral("'%1' is not an embedded server name.").arg(db),
                               QString(), QSqlError::ConnectionError));
        setOpenError(true);
        return false;
    }
    try {
        Server::CreateOptions create;
        create.saPassword = options.saPassword;
        create.serverVersion = options.serverVersion;
        auto server = Server::open(embeddedDataFolder(db, options.programFolder), create);
        m_session = Session::connect(std::move(server), user, password, options.database);
    } catch (const Error &e) {
        setLastError(toSqlError(e.message(), QSqlError::ConnectionError));
        setOpenError(true);
        return false;
    }
    setOpen(true);
    setOpenError(false);
    return true;
}

void TsqlDriver::close()
{
    m_session.reset();
    setOpen(false);
    setOpenError(false);
}

QSqlResult *TsqlDriver::createResult() const
{
    return new TsqlResult(this);
}

QVariant TsqlDriver::handle() const
{
    return QVariant::fromValue(static_cast<void *>(m_session.get()));
}

bool TsqlDriver::runControl(const QString &statement, QSqlError::ErrorType type)
{
    if (!m_session) {
        setLastError(QSqlError(QStringLiteral("The connection is not open."), QString(), type));
        return false;
    }
    const BatchOutput output = m_session->execute(statement);
    if (const ServerMessage *error = output.firstError()) {
        setLastError(toSqlError(*error, type));
        return false;
    }
    return true;
}

bool TsqlDriver::beginTransaction()
{
    return runControl(QStringLiteral("BEGIN TRANSACTION"), QSqlError::TransactionError);
}

bool TsqlDriver::commitTransaction()
{
    return runControl(QStringLiteral("COMMIT TRANSACTION"), QSqlError::TransactionError);
}

bool TsqlDriver::rollbackTransaction()
{
    return runControl(QStringLiteral("ROLLBACK TRANSACTION"), QSqlError::TransactionError);
}

QString TsqlDriver::escapeIdentifier(const QString &identifier, IdentifierType) const
{
    if (identifier.startsWith(u'[') && identifier.endsWith(u']'))
        return identifier;
    QString escaped = identifier;
    escaped.replace(u']', QStringLiteral("]]"));
    return u'[' + escaped + u']';
}

bool TsqlDriver::cancelQuery()
{
    if (!m_session)
        return false;
    m_session->cancel();
    return true;
}

} // namespace tsql
