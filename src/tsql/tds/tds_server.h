// The TCP listener of the embedded engine: one TdsConnection (and one engine
// session) per client, all on the data folder's server.
#pragma once

#include "tsql/engine/server.h"

#include <QTcpServer>

#include <memory>

namespace tsql::tds {

class TdsServer : public QTcpServer {
    Q_OBJECT
public:
    explicit TdsServer(std::shared_ptr<Server> server, QObject *parent = nullptr);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    std::shared_ptr<Server> m_server;
};

} // namespace tsql::tds
