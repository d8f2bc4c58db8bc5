// Cursors of a session: GLOBAL ones live until DEALLOCATE or disconnect,
// LOCAL ones until their batch or module call ends. OPEN runs the query once
// and keeps its rows, so the statements of a loop may change what it reads.
#pragma once

#include "tsql/ast/query.h"
#include "tsql/runtime/types.h"

#include <QVariant>

#include <map>
#include <memory>
#include <vector>

namespace tsql::executor {

struct Cursor {
    QString name;
    ast::QueryPtr query;
    bool scroll = false;      // SCROLL: every FETCH direction, else NEXT only
    bool open = false;
    std::vector<SqlType> types;
    std::vector<QString> columns;
    std::vector<std::vector<QVariant>> rows; // storage values, read at OPEN
    qint64 position = -1;     // row last fetched; -1 before the first, rows.size() after the last
};

// Cursors by name without case.
class CursorSet {
public:
    Cursor *find(const QString &name);
    Cursor &add(Cursor cursor);
    void remove(const QString &name);

private:
    std::map<QString, std::unique_ptr<Cursor>> m_cursors;
};

// What a session keeps of cursors between batches.
struct SessionCursors {
    CursorSet global;
    int fetchStatus = -1;     // @@FETCH_STATUS of the last FETCH
};

} // namespace tsql::executor
