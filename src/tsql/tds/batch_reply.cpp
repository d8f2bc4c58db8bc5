// Items of a BatchOutput to tokens, in order.
#include "tsql/tds/batch_reply.h"

namespace tsql::tds {

namespace {

constexpr quint16 selectCommand = 0xC1;

} // namespace

BatchReply writeBatchOutput(TokenWriter &tokens, const BatchOutput &output, DoneToken token)
{
    BatchReply reply;
    reply.token = token;
    const auto end = [&](quint16 status, quint16 command, quint64 count) {
        writeHeldEnd(tokens, reply);
        if (reply.hadError)
            status |= DoneError;
        reply.hadError = false;
        reply.held = StatementEnd{status, command, count};
    };
    std::vector<WireColumn> wire;
    const auto &items = output.items;
    for (size_t i = 0; i < items.size(); ++i) {
        const OutputItem &item = items[i];
        switch (item.kind) {
        case OutputItem::Kind::Message:
            writeHeldEnd(tokens, reply);
            reply.held.reset();
            tokens.message(item.message);
            reply.hadError = reply.hadError || item.message.isError();
            break;
        case OutputItem::Kind::RowsAffected:
            end(DoneCount, 0, static_cast<quint64>(item.rowsAffected));
            break;
        case OutputItem::Kind::Rows: {
            writeHeldEnd(tokens, reply);
            reply.held.reset();
            tokens.columns(item.rows, wire);
            for (const auto &row : item.rows.rows)
                tokens.row(wire, row);
            const bool counted = i + 1 < items.size() && items[i + 1].kind == OutputItem::Kind::RowsAffected;
            if (counted)
                ++i;
            end(counted ? DoneCount : 0, selectCommand, counted ? static_cast<quint64>(items[i].rowsAffected) : 0);
            break;
        }
        }
    }
    return reply;
}

void writeHeldEnd(TokenWriter &tokens, const BatchReply &reply)
{
    if (reply.held)
        tokens.done(reply.token, reply.held->status | DoneMore, reply.held->command, reply.held->count);
}

void writeFinalDone(TokenWriter &tokens, const BatchReply &reply)
{
    if (reply.held)
        tokens.done(reply.token, reply.held->status, reply.held->command, reply.held->count);
    else
        tokens.done(reply.token, reply.hadError ? DoneError : DoneFinal, 0, 0);
}

} // namespace tsql::tds
