// Items of a BatchOutput to tokens, in order.
#include "tsql/tds/batch_reply.h"

namespace tsql::tds {

namespace {

constexpr quint16 selectCommand = 0xC1;

} // namespace

BatchReply writeBatchOutput(TokenWriter &tokens, const BatchOutput &output, DoneToken token)
{
    BatchReply reply;
    const auto flags = [&](quint16 status) {
        if (reply.hadError)
            status |= DoneError;
        reply.hadError = false;
        return static_cast<quint16>(status | DoneMore);
    };
    std::vector<WireColumn> wire;
    const auto &items = output.items;
    for (size_t i = 0; i < items.size(); ++i) {
        const OutputItem &item = items[i];
        switch (item.kind) {
        case OutputItem::Kind::Message:
            tokens.message(item.message);
            reply.hadError = reply.hadError || item.message.isError();
            break;
        case OutputItem::Kind::RowsAffected:
            tokens.done(token, flags(DoneCount), 0, static_cast<quint64>(item.rowsAffected));
            break;
        case OutputItem::Kind::Rows: {
            tokens.columns(item.rows, wire);
            for (const auto &row : item.rows.rows)
                tokens.row(wire, row);
            const bool counted = i + 1 < items.size() && items[i + 1].kind == OutputItem::Kind::RowsAffected;
            if (counted)
                ++i;
            tokens.done(token, flags(counted ? DoneCount : 0), selectCommand,
                        counted ? static_cast<quint64>(items[i].rowsAffected) : 0);
            break;
        }
        }
    }
    return reply;
}

} // namespace tsql::tds
