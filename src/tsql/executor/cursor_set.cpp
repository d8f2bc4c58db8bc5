// The cursor sets of a session and of a batch or module call.
#include "tsql/executor/cursor_set.h"

#include "tsql/storage/name_key.h"

namespace tsql::executor {

Cursor *CursorSet::find(const QString &name)
{
    const auto it = m_cursors.find(storage::nameKey(name));
    return it == m_cursors.end() ? nullptr : it->second.get();
}

Cursor &CursorSet::add(Cursor cursor)
{
    const QString key = storage::nameKey(cursor.name);
    auto &slot = m_cursors[key];
    slot = std::make_unique<Cursor>(std::move(cursor));
    return *slot;
}

void CursorSet::remove(const QString &name)
{
    m_cursors.erase(storage::nameKey(name));
}

} // namespace tsql::executor
