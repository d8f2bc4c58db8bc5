// One client connection to the embedded server: login, current database,
// SET options, and batch execution.
#pragma once

#include "tsql/engine/batch_output.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace tsql {

class Server;
class SessionState;

// A value bound to a named parameter written ":name" in the batch text.
struct Parameter {
    QString name;   // without the colon, matched without case
    QVariant value; // null QVariant binds NULL
};
using Parameters = std::vector<Parameter>;

class Session {
public:
    // Logs in; throws tsql::Error 18456 "Login failed for user 'X'." on a bad
    // login or password, and 4060 when the database cannot be opened.
    static std::unique_ptr<Session> connect(std::shared_ptr<Server> server, const QString &login,
                                            const QString &password,
                                            const QString &database = QStringLiteral("master"));
    ~Session();

    // Runs one batch (no GO lines). With parameters it behaves as
    // sp_executesql: a USE inside it does not outlive the batch.
    BatchOutput execute(const QString &batch, const Parameters &parameters = {});

    // Safe to call from another thread: ends the running batch at its next
    // statement or loop turn, interrupting a running SQLite statement, with
    // error 3617. A call while no batch runs has no lasting effect.
    void cancel();

    QString currentDatabase() const;
    int spid() const;
    int transactionCount() const; // @@TRANCOUNT
    QString language() const;     // @@LANGUAGE
    // The workstation a network client names at login (HOST_NAME()); an
    // embedded session has the local machine's name.
    void setHostName(const QString &name);

    explicit Session(std::unique_ptr<SessionState> state);

private:
    std::unique_ptr<SessionState> m_state;
};

} // namespace tsql
