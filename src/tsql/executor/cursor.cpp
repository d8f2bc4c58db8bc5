// DECLARE CURSOR (also SET @c = CURSOR), OPEN, FETCH, CLOSE, DEALLOCATE and
// WHERE CURRENT OF. Every cursor reads its rows at OPEN (a static cursor),
// so a loop may ALTER the tables it walks.
#include "tsql/executor/statements.h"

#include "tsql/executor/cursor_set.h"
#include "tsql/executor/translator.h"
#include "tsql/executor/variables.h"
#include "tsql/runtime/conversion.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

namespace {

// LOCAL cursors of the batch or call first, then the session's GLOBAL ones.
Cursor &findCursor(ExecContext &context, const ast::CursorRef &ref)
{
    Cursor *cursor = nullptr;
    if (!ref.global && context.localCursors)
        cursor = context.localCursors->find(ref.name);
    const bool variable = ref.name.startsWith(QLatin1Char('@'));
    if (!cursor && !variable)
        cursor = context.session.cursors.global.find(ref.name);
    if (!cursor)
        throw variable ? errors::undeclaredVariable(ref.name) : errors::cursorMissing(ref.name);
    if (!cursor->query)
        throw errors::cursorNotAllocated(ref.name);
    return *cursor;
}

Cursor &openCursor(ExecContext &context, const ast::CursorRef &ref)
{
    Cursor &cursor = findCursor(context, ref);
    if (!cursor.open)
        throw errors::cursorNotOpen();
    return cursor;
}

bool scrollable(const QStringList &options)
{
    if (options.contains(QLatin1String("SCROLL")))
        return true;
    const bool forwardOnly = options.contains(QLatin1String("FORWARD_ONLY"))
                             || options.contains(QLatin1String("FAST_FORWARD"));
    const bool keeps = options.contains(QLatin1String("STATIC")) || options.contains(QLatin1String("KEYSET"))
                       || options.contains(QLatin1String("DYNAMIC"));
    return keeps && !forwardOnly;
}

// Row index a FETCH moves to (may fall outside the rows).
qint64 target(ExecContext &context, const Cursor &cursor, const ast::FetchCursorStatement &statement)
{
    const QString direction = statement.direction.isEmpty() ? QStringLiteral("NEXT") : statement.direction;
    if (direction == QLatin1String("NEXT"))
        return cursor.position + 1;
    if (!cursor.scroll)
        throw errors::cursorFetchType(direction);
    const qint64 count = qint64(cursor.rows.size());
    if (direction == QLatin1String("PRIOR"))
        return cursor.position - 1;
    if (direction == QLatin1String("FIRST"))
        return 0;
    if (direction == QLatin1String("LAST"))
        return count - 1;
    Translator translator(context);
    auto &value = context.session.connection().cached(
        QStringLiteral("SELECT ") + translator.expression(*statement.offset, nullptr).sql);
    context.bind(value);
    value.step();
    const qint64 n = value.integer(0);
    value.reset();
    if (direction == QLatin1String("ABSOLUTE"))
        return n > 0 ? n - 1 : (n < 0 ? count + n : -1);
    return cursor.position + n;
}

bool readOnly(const QStringList &options)
{
    static const QStringList readOnlyOptions{QStringLiteral("READ_ONLY"), QStringLiteral("STATIC"),
                                             QStringLiteral("FAST_FORWARD"), QStringLiteral("INSENSITIVE")};
    return std::any_of(options.begin(), options.end(),
                       [](const QString &option) { return readOnlyOptions.contains(option); });
}

} // namespace

void declareCursorVariable(ExecContext &context, const QString &name)
{
    Q_ASSERT(context.localCursors);
    // A DECLARE inside a loop runs again: the variable keeps its cursor.
    if (!context.localCursors->find(name)) {
        Cursor variable;
        variable.name = name;
        context.localCursors->add(std::move(variable));
    }
}

void runDeclareCursor(ExecContext &context, const ast::DeclareCursorStatement &statement)
{
    Cursor cursor;
    cursor.name = statement.name;
    cursor.query = statement.query;
    cursor.scroll = scrollable(statement.options);
    cursor.readOnly = readOnly(statement.options);
    if (statement.variable) {
        Cursor *variable = context.localCursors ? context.localCursors->find(statement.name) : nullptr;
        if (!variable)
            throw errors::undeclaredVariable(statement.name);
        *variable = std::move(cursor);
        return;
    }
    const bool local = statement.options.contains(QLatin1String("LOCAL")) && context.localCursors;
    CursorSet &set = local ? *context.localCursors : context.session.cursors.global;
    if (set.find(statement.name))
        throw errors::cursorExists(statement.name);
    set.add(std::move(cursor));
}

void runOpenCursor(ExecContext &context, const ast::OpenCursorStatement &statement)
{
    Cursor &cursor = findCursor(context, statement.cursor);
    if (cursor.open)
        throw errors::cursorAlreadyOpen();
    Translator translator(context);
    if (!cursor.readOnly)
        translator.requestRowids();
    const TranslatedQuery query = translator.query(*cursor.query, nullptr);
    if (translator.usesProcesses())
        context.session.refreshProcesses();
    const catalog::TableInfo *rowidTable = translator.rowidTable();
    cursor.rowidDbid = rowidTable ? rowidTable->database.dbid : 0;
    cursor.rowidTable = rowidTable ? rowidTable->object.id : 0;
    cursor.rowids.clear();
    auto &select = context.session.connection().cached(query.sql);
    context.bind(select);
    std::vector<std::vector<QVariant>> rows;
    while (select.step()) {
        std::vector<QVariant> row;
        row.reserve(query.types.size());
        for (size_t i = 0; i < query.types.size(); ++i)
            row.push_back(select.value(int(i)));
        rows.push_back(std::move(row));
        if (rowidTable)
            cursor.rowids.push_back(select.integer(int(query.types.size())));
    }
    cursor.types = query.types;
    cursor.columns.clear();
    for (const auto &column : query.columns)
        cursor.columns.push_back(column.name);
    cursor.rows = std::move(rows);
    cursor.position = -1;
    cursor.open = true;
}

void runFetchCursor(ExecContext &context, const ast::FetchCursorStatement &statement)
{
    Cursor &cursor = openCursor(context, statement.cursor);
    if (!statement.into.isEmpty() && statement.into.size() != qsizetype(cursor.types.size()))
        throw errors::cursorFetchIntoMismatch();
    const qint64 count = qint64(cursor.rows.size());
    const qint64 next = target(context, cursor, statement);
    const bool found = next >= 0 && next < count;
    cursor.position = found ? next : (next < 0 ? -1 : count);
    context.session.cursors.fetchStatus = found ? 0 : -1;
    if (statement.into.isEmpty()) {
        ResultSet result;
        for (size_t i = 0; i < cursor.types.size(); ++i)
            result.columns.push_back(outputColumn(cursor.columns[i], cursor.types[i], true));
        if (found) {
            std::vector<QVariant> row;
            for (size_t i = 0; i < cursor.types.size(); ++i)
                row.push_back(toClientValue(cursor.rows[size_t(next)][i], cursor.types[i]));
            result.rows.push_back(std::move(row));
        }
        context.result(std::move(result));
        return;
    }
    if (!found)
        return;
    for (qsizetype i = 0; i < statement.into.size(); ++i)
        assignVariable(context, statement.into[i], cursor.rows[size_t(next)][size_t(i)], cursor.types[size_t(i)]);
}

QString currentRowCondition(ExecContext &context, const QString &cursorName, const catalog::TableInfo &table,
                            const QString &sqlAlias)
{
    const Cursor &cursor = openCursor(context, {cursorName, false});
    if (cursor.readOnly)
        throw errors::cursorReadOnly();
    if (cursor.rowidTable != table.object.id || cursor.rowidDbid != table.database.dbid)
        throw errors::cursorTableNotUpdatable();
    if (cursor.position < 0 || cursor.position >= qint64(cursor.rowids.size()))
        throw errors::cursorNoCurrentRow();
    return QStringLiteral("%1.rowid = %2").arg(storage::quoteName(sqlAlias)).arg(cursor.rowids[size_t(cursor.position)]);
}

void runCloseCursor(ExecContext &context, const ast::CloseCursorStatement &statement)
{
    Cursor &cursor = openCursor(context, statement.cursor);
    cursor.open = false;
    cursor.rows.clear();
    cursor.position = -1;
}

void runDeallocateCursor(ExecContext &context, const ast::DeallocateCursorStatement &statement)
{
    Cursor &cursor = findCursor(context, statement.cursor);
    const QString name = cursor.name;
    if (name.startsWith(QLatin1Char('@'))) {
        cursor = Cursor(); // the variable stays, without a cursor
        cursor.name = name;
    } else if (context.localCursors && context.localCursors->find(name) == &cursor) {
        context.localCursors->remove(name);
    } else {
        context.session.cursors.global.remove(name);
    }
}

} // namespace tsql::executor
