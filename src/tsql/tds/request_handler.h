// The protocol state of one client connection, without the socket: answers
// PRELOGIN and LOGIN7, then runs batches, RPCs and transaction requests on the
// connection's engine session and returns the reply tokens.
#pragma once

#include "tsql/engine/server.h"
#include "tsql/engine/session.h"
#include "tsql/tds/packet_reader.h"
#include "tsql/tds/rpc_request.h"
#include "tsql/tds/tokens.h"

#include <atomic>
#include <map>
#include <memory>
#include <optional>

namespace tsql::tds {

struct Reply {
    QByteArray payload;   // tokens of one reply message
    bool close = false;   // end the connection after sending it
    QString closeReason;  // for the server's log when close is set
};

class RequestHandler {
public:
    explicit RequestHandler(std::shared_ptr<Server> server);
    ~RequestHandler();

    // Answers one request message. Throws ProtocolError for a malformed
    // message or one that is out of order.
    Reply handle(const Message &message);
    // The reply to an attention: a DONE with the attention bit.
    QByteArray attentionAck() const;
    // From any thread: cancels the running request.
    void cancel();

    bool loggedIn() const { return m_session != nullptr; }
    int packetSize() const { return m_packetSize; }
    quint16 spid() const { return m_spid; }

private:
    struct Prepared {
        QString definitions;
        QString statement;
    };
    struct SessionSnapshot {
        QString database;
        QString language;
        int transactions = 0;
    };

    Reply preLogin(const Message &message);
    Reply login(const Message &message);
    Reply sqlBatch(const Message &message);
    Reply rpc(const Message &message);
    Reply transactionRequest(const Message &message);
    void runCall(TokenWriter &tokens, const RpcCall &call, bool last);
    void runPrepared(TokenWriter &tokens, const RpcCall &call, bool last);
    // Writes the output of a call run as a batch, its return status and the
    // OUTPUT values of call's parameters from firstValue on (plus the prepared
    // handle as parameter 0), then DONEPROC.
    void finishCall(TokenWriter &tokens, const RpcCall &call, size_t firstValue, BatchOutput output, bool last,
                    std::optional<qint64> handle);
    SessionSnapshot snapshot() const;
    void reportChanges(TokenWriter &tokens, const SessionSnapshot &before);
    TokenWriter writer() const;

    std::shared_ptr<Server> m_server;
    std::unique_ptr<Session> m_session;
    quint32 m_version = 0;
    int m_packetSize = 4096;
    quint16 m_spid = 0;
    bool m_preLoginDone = false;
    std::map<qint64, Prepared> m_prepared;
    qint64 m_nextHandle = 1;
    quint64 m_transactionId = 0;
    std::atomic<Session *> m_running{nullptr};
};

} // namespace tsql::tds
