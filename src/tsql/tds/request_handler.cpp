// Request dispatch of one connection: login first, then batches, RPCs and
// transaction requests; every change of database, language or transaction
// state is reported with ENVCHANGE.
#include "tsql/tds/request_handler.h"

#include "tsql/runtime/errors.h"
#include "tsql/tds/batch_reply.h"
#include "tsql/tds/byte_reader.h"
#include "tsql/tds/data_types.h"
#include "tsql/tds/login7.h"
#include "tsql/tds/prelogin.h"
#include "tsql/tds/rpc_batch.h"

#include <QSysInfo>

#include <algorithm>

namespace tsql::tds {

namespace {

QString serverName()
{
    static const QString name = QSysInfo::machineHostName();
    return name;
}

QByteArray transactionDescriptor(quint64 id)
{
    ByteWriter out;
    out.u64(id);
    return out.take();
}

ServerMessage infoMessage(int number, const QString &text)
{
    ServerMessage message;
    message.number = number;
    message.severity = 10;
    message.text = text;
    return message;
}

bool named(const QString &procedure, const char *name)
{
    return procedure.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

const RpcParameter &parameterAt(const RpcCall &call, size_t index)
{
    if (index >= call.parameters.size())
        throw errors::parameterNotSupplied(call.procedure, QStringLiteral("@handle"));
    return call.parameters[index];
}

} // namespace

RequestHandler::RequestHandler(std::shared_ptr<Server> server) : m_server(std::move(server)) {}

RequestHandler::~RequestHandler() = default;

TokenWriter RequestHandler::writer() const
{
    return TokenWriter(m_version ? m_version : tds74, serverName());
}

Reply RequestHandler::handle(const Message &message)
{
    const auto type = static_cast<PacketType>(message.type);
    if (!loggedIn()) {
        if (type == PacketType::PreLogin && !m_preLoginDone)
            return preLogin(message);
        if (type == PacketType::Login7)
            return login(message);
        throw ProtocolError("request before login");
    }
    m_running = m_session.get();
    struct Done {
        std::atomic<Session *> &running;
        ~Done() { running = nullptr; }
    } done{m_running};
    switch (type) {
    case PacketType::SqlBatch: return sqlBatch(message);
    case PacketType::Rpc: return rpc(message);
    case PacketType::TransactionManager: return transactionRequest(message);
    default: throw ProtocolError("unexpected request type");
    }
}

QByteArray RequestHandler::attentionAck() const
{
    TokenWriter tokens = writer();
    tokens.done(DoneToken::Done, DoneAttention, 0, 0);
    return tokens.take();
}

void RequestHandler::cancel()
{
    if (Session *session = m_running.load())
        session->cancel();
}

Reply RequestHandler::preLogin(const Message &message)
{
    m_preLoginDone = true;
    const PreLoginRequest request = parsePreLogin(message.payload);
    Reply reply{preLoginReply(), false, {}};
    if (request.clientRequiresEncryption()) {
        reply.close = true;
        reply.closeReason = QStringLiteral("the client requires encryption, which this server does not offer");
    }
    return reply;
}

Reply RequestHandler::login(const Message &message)
{
    const Login7 request = parseLogin7(message.payload);
    m_version = negotiatedVersion(request.tdsVersion);
    TokenWriter tokens = writer();
    const auto refuse = [&](const ServerMessage &error) {
        tokens.message(error);
        tokens.done(DoneToken::Done, DoneError, 0, 0);
        return Reply{tokens.take(), true, QStringLiteral("login refused: ") + error.text};
    };
    if (m_version == 0)
        throw ProtocolError("TDS version older than 7.1");
    if (request.integratedSecurity)
        return refuse(errors::untrustedDomainLogin().message());
    try {
        m_session = Session::connect(m_server, request.userName, request.password, request.database);
    } catch (const Error &error) {
        ServerMessage failed = error.message();
        failed.line = 1;
        return refuse(failed);
    }
    m_session->setHostName(request.hostName);
    m_spid = static_cast<quint16>(m_session->spid());
    m_packetSize = request.packetSize == 0 ? 4096 : std::clamp<int>(static_cast<int>(request.packetSize), 512, PacketReader::maxPacketSize);
    const QString database = m_session->currentDatabase();
    tokens.envChange(EnvChange::Database, database, database);
    tokens.message(infoMessage(5701, QStringLiteral("Changed database context to '%1'.").arg(database)));
    tokens.envChangeBytes(EnvChange::Collation, QByteArrayView(turkishCollation, 5), {});
    tokens.envChange(EnvChange::Language, m_session->language(), QString());
    tokens.message(infoMessage(5703, QStringLiteral("Changed language setting to %1.").arg(m_session->language())));
    tokens.loginAck();
    tokens.envChange(EnvChange::PacketSize, QString::number(m_packetSize), QString::number(m_packetSize));
    tokens.done(DoneToken::Done, DoneFinal, 0, 0);
    return {tokens.take(), false, {}};
}

RequestHandler::SessionSnapshot RequestHandler::snapshot() const
{
    return {m_session->currentDatabase(), m_session->language(), m_session->transactionCount()};
}

void RequestHandler::reportChanges(TokenWriter &tokens, const SessionSnapshot &before)
{
    const SessionSnapshot now = snapshot();
    if (now.database != before.database) {
        tokens.envChange(EnvChange::Database, now.database, before.database);
        tokens.message(infoMessage(5701, QStringLiteral("Changed database context to '%1'.").arg(now.database)));
    }
    if (now.language != before.language)
        tokens.envChange(EnvChange::Language, now.language, before.language);
    if (before.transactions == 0 && now.transactions > 0)
        tokens.envChangeBytes(EnvChange::BeginTransaction, transactionDescriptor(++m_transactionId), {});
    else if (before.transactions > 0 && now.transactions == 0)
        tokens.envChangeBytes(EnvChange::CommitTransaction, {}, transactionDescriptor(m_transactionId));
}

Reply RequestHandler::sqlBatch(const Message &message)
{
    const QByteArrayView text = afterHeaders(message.payload, m_version);
    if (text.size() % 2 != 0)
        throw ProtocolError("batch text is not UTF-16");
    const SessionSnapshot before = snapshot();
    const BatchOutput output = m_session->execute(ByteReader(text).ucs2(text.size() / 2));
    TokenWriter tokens = writer();
    const BatchReply reply = writeBatchOutput(tokens, output, DoneToken::Done);
    reportChanges(tokens, before);
    writeFinalDone(tokens, reply);
    return {tokens.take(), false, {}};
}

Reply RequestHandler::rpc(const Message &message)
{
    const std::vector<RpcCall> calls = parseRpc(message.payload, m_version);
    const SessionSnapshot before = snapshot();
    TokenWriter tokens = writer();
    for (size_t i = 0; i < calls.size(); ++i) {
        const bool last = i + 1 == calls.size();
        const QString &name = calls[i].procedure;
        if (named(name, "sp_prepare") || named(name, "sp_execute") || named(name, "sp_prepexec")
            || named(name, "sp_unprepare"))
            runPrepared(tokens, calls[i], last);
        else
            runCall(tokens, calls[i], last);
    }
    reportChanges(tokens, before);
    return {tokens.take(), false, {}};
}

void RequestHandler::runCall(TokenWriter &tokens, const RpcCall &call, bool last)
{
    const RpcBatch batch = rpcBatch(call);
    finishCall(tokens, call, 0, m_session->execute(batch.text, batch.parameters), last, std::nullopt);
}

void RequestHandler::finishCall(TokenWriter &tokens, const RpcCall &call, size_t firstValue, BatchOutput output,
                                bool last, std::optional<qint64> handle)
{
    const std::optional<RpcResults> results = takeRpcResults(output);
    const BatchReply reply = writeBatchOutput(tokens, output, DoneToken::DoneInProc);
    writeHeldEnd(tokens, reply);
    if (results) {
        tokens.returnStatus(results->returnStatus);
        if (handle)
            tokens.returnValue(0, call.parameters[0].name, call.parameters[0].column, *handle);
        size_t next = 0;
        for (size_t i = firstValue; i < call.parameters.size(); ++i) {
            const RpcParameter &parameter = call.parameters[i];
            if (parameter.output && !parameter.useDefault && next < results->outputs.size())
                tokens.returnValue(static_cast<quint16>(i), parameter.name, parameter.column, results->outputs[next++]);
        }
    }
    quint16 status = last ? DoneFinal : DoneMore;
    if (reply.hadError || !results)
        status |= DoneError;
    tokens.done(DoneToken::DoneProc, status, 0, 0);
}

// sp_prepare, sp_execute, sp_prepexec and sp_unprepare: the statement and its
// parameter definitions are kept by handle and run as sp_executesql.
void RequestHandler::runPrepared(TokenWriter &tokens, const RpcCall &call, bool last)
{
    const QString &name = call.procedure;
    const quint16 end = last ? DoneFinal : DoneMore;
    try {
        if (named(name, "sp_unprepare")) {
            const qint64 handle = parameterAt(call, 0).value.toLongLong();
            if (m_prepared.erase(handle) == 0)
                throw errors::preparedHandleNotFound(handle);
            tokens.returnStatus(0);
            tokens.done(DoneToken::DoneProc, end, 0, 0);
            return;
        }
        if (!named(name, "sp_execute")) {
            const qint64 handle = m_nextHandle++;
            m_prepared[handle] = {parameterAt(call, 1).value.toString(), parameterAt(call, 2).value.toString()};
            if (named(name, "sp_prepare")) {
                tokens.returnStatus(0);
                tokens.returnValue(0, call.parameters[0].name, call.parameters[0].column, handle);
                tokens.done(DoneToken::DoneProc, end, 0, 0);
                return;
            }
        }
        const bool prepExec = named(name, "sp_prepexec");
        const qint64 handle = prepExec ? m_nextHandle - 1 : parameterAt(call, 0).value.toLongLong();
        const auto found = m_prepared.find(handle);
        if (found == m_prepared.end())
            throw errors::preparedHandleNotFound(handle);
        const size_t firstValue = prepExec ? 3 : 1;
        RpcCall execute{QStringLiteral("sp_executesql"), {}};
        RpcParameter text;
        text.typeName = QStringLiteral("nvarchar(max)");
        text.value = found->second.statement;
        execute.parameters.push_back(text);
        text.value = found->second.definitions;
        execute.parameters.push_back(text);
        execute.parameters.insert(execute.parameters.end(), call.parameters.begin() + static_cast<qsizetype>(std::min(firstValue, call.parameters.size())),
                                  call.parameters.end());
        const RpcBatch batch = rpcBatch(execute);
        finishCall(tokens, call, firstValue, m_session->execute(batch.text, batch.parameters), last,
                   prepExec ? std::optional<qint64>(handle) : std::nullopt);
    } catch (const Error &error) {
        tokens.message(error.message());
        tokens.done(DoneToken::DoneProc, static_cast<quint16>(end | DoneError), 0, 0);
    }
}

Reply RequestHandler::transactionRequest(const Message &message)
{
    ByteReader in(afterHeaders(message.payload, m_version));
    const quint16 request = in.u16();
    QString batch;
    switch (request) {
    case 5: batch = QStringLiteral("BEGIN TRANSACTION"); break;
    case 7:
    case 8: {
        batch = request == 7 ? QStringLiteral("COMMIT TRANSACTION") : QStringLiteral("ROLLBACK TRANSACTION");
        in.bVarchar();
        if (!in.atEnd() && (in.u8() & 0x01))
            batch += QStringLiteral(" BEGIN TRANSACTION");
        break;
    }
    default:
        throw ProtocolError("transaction request not supported");
    }
    const SessionSnapshot before = snapshot();
    const BatchOutput output = m_session->execute(batch);
    TokenWriter tokens = writer();
    const BatchReply reply = writeBatchOutput(tokens, output, DoneToken::Done);
    if (request == 8 && before.transactions > 0)
        tokens.envChangeBytes(EnvChange::RollbackTransaction, {}, transactionDescriptor(m_transactionId));
    reportChanges(tokens, request == 8 ? SessionSnapshot{before.database, before.language, 0} : before);
    writeFinalDone(tokens, reply);
    return {tokens.take(), false, {}};
}

} // namespace tsql::tds
