// Folding of object names for case-insensitive catalogue lookups.
#include "tsql/storage/name_key.h"

#include "tsql/storage/sqlite_db.h"

#include <sqlite3.h>

namespace tsql::storage {

namespace {

// Turkish casing: i and İ are one letter, ı and I another.
QChar folded(QChar c)
{
    return c == QLatin1Char('i') ? QChar(0x0130) : c.toUpper();
}

} // namespace

QString nameKey(const QString &name)
{
    QString key = name;
    for (QChar &c : key)
        c = folded(c);
    return key;
}

bool sameName(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && folded(a[i]) != folded(b[i]))
            return false;
    return true;
}

static void nameKeyFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const QByteArray key = nameKey(QString::fromUtf8(text, sqlite3_value_bytes(argv[0]))).toUtf8();
    sqlite3_result_text(context, key.constData(), int(key.size()), SQLITE_TRANSIENT);
}

void registerNameKeyFunction(sqlite3 *db)
{
    const int rc = sqlite3_create_function_v2(db, "nv_name_key", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                              nameKeyFunction, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw SqliteError(rc, QStringLiteral("cannot register nv_name_key"));
}

} // namespace tsql::storage
