// The DONE tokens that close a batch's statements: the last statement's DONE
// is the final one, as SQL Server sends it; ODBC drivers that do not ask for
// more results after a statement without columns rely on it.
#include "tsql/tds/batch_reply.h"

#include <gtest/gtest.h>

namespace tsql::tds {
namespace {

OutputItem count(qint64 rows)
{
    OutputItem item;
    item.kind = OutputItem::Kind::RowsAffected;
    item.rowsAffected = rows;
    return item;
}

OutputItem message(int severity)
{
    OutputItem item;
    item.message = ServerMessage{208, severity, 1, 1, {}, QStringLiteral("Invalid object name 'YOK'.")};
    return item;
}

// The (token, status, count) of every DONE-family token in reply bytes that
// hold only DONE tokens and messages.
std::vector<std::tuple<int, int, qint64>> dones(const QByteArray &bytes)
{
    std::vector<std::tuple<int, int, qint64>> found;
    for (qsizetype at = 0; at < bytes.size();) {
        const auto byte = [&](qsizetype i) { return int(quint8(bytes[at + i])); };
        if (byte(0) == 0xAA || byte(0) == 0xAB) { // ERROR/INFO: a 2-byte length
            at += 3 + (byte(1) | byte(2) << 8);
            continue;
        }
        qint64 rows = 0;
        for (int i = 7; i >= 0; --i)
            rows = rows << 8 | byte(5 + i);
        found.emplace_back(byte(0), byte(1) | byte(2) << 8, rows);
        at += 13;
    }
    return found;
}

TEST(BatchReply, TheLastStatementsDoneEndsTheBatch)
{
    using Dones = std::vector<std::tuple<int, int, qint64>>;
    const struct {
        const char *what;
        std::vector<OutputItem> items;
        Dones batch;     // as a SQL batch
        Dones procedure; // inside an RPC, before its DONEPROC
    } cases[] = {
        {"one count", {count(1)}, {{0xFD, 0x10, 1}}, {{0xFF, 0x11, 1}}},
        {"two counts", {count(1), count(2)}, {{0xFD, 0x11, 1}, {0xFD, 0x10, 2}}, {{0xFF, 0x11, 1}, {0xFF, 0x11, 2}}},
        {"nothing", {}, {{0xFD, 0x00, 0}}, {}},
        {"an error last", {count(3), message(16)}, {{0xFD, 0x11, 3}, {0xFD, 0x02, 0}}, {{0xFF, 0x11, 3}}},
        {"an error, then a count", {message(16), count(4)}, {{0xFD, 0x12, 4}}, {{0xFF, 0x13, 4}}},
        {"a message last", {count(5), message(0)}, {{0xFD, 0x11, 5}, {0xFD, 0x00, 0}}, {{0xFF, 0x11, 5}}},
    };
    for (const auto &c : cases) {
        BatchOutput output;
        output.items = c.items;
        TokenWriter batch(0x74000004, QStringLiteral("NAVIRKO"));
        writeFinalDone(batch, writeBatchOutput(batch, output, DoneToken::Done));
        EXPECT_EQ(dones(batch.take()), c.batch) << c.what;
        TokenWriter procedure(0x74000004, QStringLiteral("NAVIRKO"));
        writeHeldEnd(procedure, writeBatchOutput(procedure, output, DoneToken::DoneInProc));
        EXPECT_EQ(dones(procedure.take()), c.procedure) << c.what;
    }
}

} // namespace
} // namespace tsql::tds
