// QSqlDriver of the embedded engine ("NAVTSQL"): one tsql::Session per open
// connection. Database name = server name ("embedded", "embedded:PATH").
#pragma once

#include "tsql/engine/session.h"

#include <QSqlDriver>
#include <QSqlError>

#include <memory>

namespace tsql {

class TsqlDriver : public QSqlDriver {
    Q_OBJECT
public:
    explicit TsqlDriver(QObject *parent = nullptr);
    ~TsqlDriver() override;

    bool hasFeature(DriverFeature feature) const override;
    // Opens the data folder (created when missing) and logs in; user and
    // password are the login. Options: see DriverConnectOptions.
    bool open(const QString &db, const QString &user, const QString &password, const QString &host,
              int port, const QString &connOpts) override;
    void close() override;
    QSqlResult *createResult() const override;
    QVariant handle() const override;

    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;
    // From any thread: ends the batch the session is running (error 3617).
    bool cancelQuery() override;

    QString escapeIdentifier(const QString &identifier, IdentifierType type) const override;

    // The open session, or nullptr.
    Session *session() const { return m_session.get(); }

private:
    bool runControl(const QString &statement, QSqlError::ErrorType type);

    std::unique_ptr<Session> m_session;
};

} // namespace tsql
