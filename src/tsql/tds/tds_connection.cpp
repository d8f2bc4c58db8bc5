// Socket side of a connection; requests run one at a time on a worker thread.
#include "tsql/tds/tds_connection.h"

#include "tsql/tds/byte_reader.h"
#include "tsql/tds/packet_writer.h"

#include <QTimer>

#include <cstdio>

namespace tsql::tds {

namespace {

constexpr int loginTimeoutMs = 60000;

} // namespace

TdsConnection::TdsConnection(QTcpSocket *socket, std::shared_ptr<Server> server, QObject *parent)
    : QObject(parent), m_socket(socket), m_handler(std::move(server))
{
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &TdsConnection::readPackets);
    connect(m_socket, &QTcpSocket::disconnected, this, &TdsConnection::disconnected);
    QTimer::singleShot(loginTimeoutMs, this, [this] {
        if (!m_handler.loggedIn() && !m_busy)
            closeWith(QStringLiteral("no login within %1 seconds").arg(loginTimeoutMs / 1000));
    });
}

TdsConnection::~TdsConnection()
{
    if (m_worker.joinable())
        m_worker.join();
}

void TdsConnection::readPackets()
{
    if (m_closing)
        return;
    try {
        m_reader.append(m_socket->readAll());
        while (auto message = m_reader.next()) {
            if (message->type != static_cast<quint8>(PacketType::Attention)) {
                m_pending.push_back(std::move(*message));
                continue;
            }
            // An attention cancels the running request and drops the queued ones.
            m_pending.clear();
            if (m_busy) {
                m_attention = true;
                m_handler.cancel();
            } else {
                send(m_handler.attentionAck());
            }
        }
    } catch (const ProtocolError &error) {
        closeWith(QString::fromUtf8(error.what()));
        return;
    }
    startNext();
}

void TdsConnection::startNext()
{
    if (m_busy || m_closing || m_pending.empty())
        return;
    m_busy = true;
    Message message = std::move(m_pending.front());
    m_pending.pop_front();
    if (m_worker.joinable())
        m_worker.join();
    m_worker = std::thread([this, message = std::move(message)] {
        Reply reply;
        try {
            reply = m_handler.handle(message);
        } catch (const ProtocolError &error) {
            reply.close = true;
            reply.closeReason = QString::fromUtf8(error.what());
        } catch (const std::exception &error) {
            reply.close = true;
            reply.closeReason = QStringLiteral("request failed: ") + QString::fromUtf8(error.what());
        }
        QMetaObject::invokeMethod(this, [this, reply] { finished(reply); }, Qt::QueuedConnection);
    });
}

void TdsConnection::finished(const Reply &reply)
{
    m_busy = false;
    if (m_gone) {
        deleteLater();
        return;
    }
    if (m_closing)
        return;
    if (!reply.payload.isEmpty())
        send(reply.payload);
    if (m_attention) {
        m_attention = false;
        send(m_handler.attentionAck());
    }
    if (reply.close) {
        closeWith(reply.closeReason);
        return;
    }
    startNext();
}

void TdsConnection::send(QByteArrayView payload)
{
    m_socket->write(replyPackets(payload, m_handler.packetSize(), m_handler.spid()));
}

void TdsConnection::closeWith(const QString &reason)
{
    if (m_closing)
        return;
    std::fprintf(stderr, "navsql: connection from %s closed: %s\n",
                 qPrintable(m_socket->peerAddress().toString()), qPrintable(reason));
    // What was written (a refusal) is still sent; disconnected() follows.
    m_closing = true;
    m_pending.clear();
    m_socket->disconnectFromHost();
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        disconnected();
}

void TdsConnection::disconnected()
{
    if (m_gone)
        return;
    m_gone = true;
    m_closing = true;
    m_pending.clear();
    if (m_busy)
        m_handler.cancel();
    else
        deleteLater();
}

} // namespace tsql::tds
