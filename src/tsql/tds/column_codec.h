// Result columns on the wire: the TYPE_INFO of an engine column and the
// encoding of its values, chosen for the client's TDS version.
#pragma once

#include "tsql/engine/batch_output.h"
#include "tsql/tds/byte_writer.h"

namespace tsql::tds {

struct WireColumn {
    quint8 type = 0;
    int maxLength = 0;   // bytes; plpMarker for (max)
    quint8 precision = 0;
    quint8 scale = 0;
    bool legacyVersion = false; // TDS 7.1: 2-byte user type and line numbers, no (max) types
};

// Picks the wire type of column 'index' of rows for TDS version tdsVersion; a
// character column grows to hold its longest value, past 8000 bytes it is sent
// as (max) (7.2 and later) or text.
WireColumn wireColumn(const ResultSet &rows, size_t index, quint32 tdsVersion);

// A wire type for a single value of an engine column (return values).
WireColumn wireColumn(const OutputColumn &column, const QVariant &value, quint32 tdsVersion);

void writeTypeInfo(ByteWriter &out, const WireColumn &column);
// Writes value (null QVariant: NULL) in the column's encoding.
void writeValue(ByteWriter &out, const WireColumn &column, const QVariant &value);

} // namespace tsql::tds
