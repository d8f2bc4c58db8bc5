// Accepts clients and gives each its own connection object.
#include "tsql/tds/tds_server.h"

#include "tsql/tds/tds_connection.h"

#include <QTcpSocket>

namespace tsql::tds {

TdsServer::TdsServer(std::shared_ptr<Server> server, QObject *parent) : QTcpServer(parent), m_server(std::move(server)) {}

void TdsServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new QTcpSocket;
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    new TdsConnection(socket, m_server, this);
}

} // namespace tsql::tds
