// Folding of object names for case-insensitive catalogue lookups.
#include "tsql/storage/name_key.h"

#include "tsql/storage/sqlite_db.h"

#include <sqlite3.h>

#include <algorithm>

namespace tsql::storage {

QString nameKey(const QString &name)
{
    QString key = name.toUpper();
    key.replace(QChar(0x0130), QLatin1Char('I')); // İ
    return key;
}

bool sameName(const QString &a, const QString &b)
{
    const auto ascii = [](const QString &name) {
        return std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 128; });
    };
    if (ascii(a) && ascii(b))
        return a.compare(b, Qt::CaseInsensitive) == 0;
    return nameKey(a) == nameKey(b);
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
