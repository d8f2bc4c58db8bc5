// A message of the server as SQL Server reports it (error, warning or PRINT),
// and the exception that carries an error out of the engine.
#pragma once

#include <QString>

#include <stdexcept>

namespace tsql {

struct ServerMessage {
    int number = 0;      // SQL Server message number (0 for PRINT)
    int severity = 0;    // level; above 10 is an error
    int state = 1;
    int line = 1;        // line within the batch (or module) where it was raised
    QString procedure;   // module name when raised inside one
    QString text;        // exact SQL Server text

    bool isError() const { return severity > 10; }
};

// Thrown for a server error; the executor turns it into a message of the batch.
class Error : public std::runtime_error {
public:
    explicit Error(ServerMessage message)
        : std::runtime_error(message.text.toStdString()), m_message(std::move(message)) {}
    const ServerMessage &message() const { return m_message; }
    ServerMessage &message() { return m_message; }

private:
    ServerMessage m_message;
};

} // namespace tsql
