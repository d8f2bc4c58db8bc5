// Cursors of a session: GLOBAL ones live until DEALLOCATE or disconnect,
// LOCAL ones and cursor variables until their batch or module call ends.
// OPEN runs the query once and keeps its rows, so the statements of a loop
// may change what it reads; rows of one table keep their rowids for
// UPDATE/DELETE ... WHERE CURRENT OF.
#pragma once

#include "tsql/ast/query.h"
#include "tsql/catalog/catalog.h"
#include "tsql/runtime/types.h"

#include <QVariant>

#include <map>
#include <memory>
#include <vector>

namespace tsql::executor {

struct Cursor {
    QString name;             // or @variable of a cursor variable
    ast::QueryPtr query;      // null for a cursor variable without a cursor
    bool scroll = false;      // SCROLL: every FETCH direction, else NEXT only
    bool readOnly = false;    // READ_ONLY, STATIC, FAST_FORWARD, INSENSITIVE
    bool open = false;
    int rowidDbid = 0;        // database and id of the table rowids point into; 0 when none
    int rowidTable = 0;
    std::vector<qint64> rowids;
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

struct ExecContext;

// DECLARE @c CURSOR: a cursor variable of the batch or call, without a cursor yet.
void declareCursorVariable(ExecContext &context, const QString &name);

// WHERE CURRENT OF cursor for an UPDATE/DELETE of table (SQL alias
// sqlAlias): the condition picking the cursor's current row. 16929 for a
// read-only cursor, 16933 when its rows are not from table, 16931 when it
// stands on no row.
QString currentRowCondition(ExecContext &context, const QString &cursor, const catalog::TableInfo &table,
                            const QString &sqlAlias);

// What a session keeps of cursors between batches.
struct SessionCursors {
    CursorSet global;
    int fetchStatus = -1;     // @@FETCH_STATUS of the last FETCH
};

} // namespace tsql::executor
