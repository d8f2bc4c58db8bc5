// One client socket: reads packets, hands each request to a worker thread
// (so that an attention can cancel it), writes the reply packets. A protocol
// fault closes this connection only.
#pragma once

#include "tsql/tds/packet_reader.h"
#include "tsql/tds/request_handler.h"

#include <QObject>
#include <QTcpSocket>

#include <deque>
#include <thread>

namespace tsql::tds {

class TdsConnection : public QObject {
    Q_OBJECT
public:
    // Takes ownership of socket.
    TdsConnection(QTcpSocket *socket, std::shared_ptr<Server> server, QObject *parent = nullptr);
    ~TdsConnection() override;

private:
    void readPackets();
    void startNext();
    void finished(const Reply &reply);
    void send(QByteArrayView payload);
    void closeWith(const QString &reason);
    void disconnected();

    QTcpSocket *m_socket;
    PacketReader m_reader;
    RequestHandler m_handler;
    std::deque<Message> m_pending;
    std::thread m_worker;
    bool m_busy = false;
    bool m_attention = false;
    bool m_closing = false; // no more requests are read
    bool m_gone = false;    // the socket is disconnected
};

} // namespace tsql::tds
