// RPC requests: procedure name or id, and each parameter's name, direction,
// declared type and value.
#pragma once

#include "tsql/engine/batch_output.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace tsql::tds {

struct RpcParameter {
    QString name;         // "@x", or empty for a positional parameter
    bool output = false;
    bool useDefault = false;
    QString typeName;     // T-SQL declaration: "int", "nvarchar(40)", "decimal(18,2)"
    OutputColumn column;  // the same type as a result column (for RETURNVALUE)
    QVariant value;       // null QVariant for NULL
};

struct RpcCall {
    QString procedure;    // as the client wrote it, or the name of a well-known id
    std::vector<RpcParameter> parameters;
};

// Parses the requests of an RPC message (after the headers). Throws
// ProtocolError on a malformed message or an unsupported type.
std::vector<RpcCall> parseRpc(QByteArrayView payload, quint32 tdsVersion);

// Skips ALL_HEADERS (7.2 and later) and returns the rest of the payload.
QByteArrayView afterHeaders(QByteArrayView payload, quint32 tdsVersion);

} // namespace tsql::tds
