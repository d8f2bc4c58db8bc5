// Metadata functions answered by one catalogue lookup each: COL_LENGTH,
// COL_NAME, TYPE_NAME, TYPE_ID, INDEXPROPERTY, OBJECT_SCHEMA_NAME,
// SCHEMA_NAME, SCHEMA_ID.
#include "tsql/executor/translate_metadata.h"

#include "tsql/engine/session_state.h"
#include "tsql/executor/context.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

namespace {

struct MetadataFunction {
    const char *name;
    int arguments;
    const char *type;
    // SQLite text: %s the database's schema, %1.. the arguments, %n1.. an
    // argument as an object name (its last part, without brackets).
    const char *sql;
};

const MetadataFunction kFunctions[] = {
    {"COL_LENGTH", 2, "smallint",
     "(SELECT c.length FROM %s.nv_columns c JOIN %s.nv_objects o ON o.id = c.id "
     "WHERE o.key = nv_name_key(%n1) AND c.key = nv_name_key(%n2))"},
    {"OBJECT_NAME", 1, "sysname", "(SELECT name FROM %s.nv_objects WHERE id = %1)"},
    {"COL_NAME", 2, "sysname", "(SELECT name FROM %s.nv_columns WHERE id = %1 AND colid = %2)"},
    {"TYPE_NAME", 1, "sysname", "(SELECT name FROM %s.systypes WHERE xusertype = %1)"},
    {"TYPE_ID", 1, "int", "(SELECT xusertype FROM %s.systypes WHERE name = %n1 COLLATE NOCASE)"},
    {"SCHEMA_NAME", 0, "sysname", "'dbo'"},
    {"SCHEMA_NAME", 1, "sysname", "(SELECT name FROM %s.\"sys.schemas\" WHERE schema_id = %1)"},
    {"SCHEMA_ID", 0, "int", "1"},
    {"SCHEMA_ID", 1, "int", "(SELECT schema_id FROM %s.\"sys.schemas\" WHERE name = %1 COLLATE NOCASE)"},
    {"OBJECT_SCHEMA_NAME", 1, "sysname", "(SELECT 'dbo' FROM %s.nv_objects WHERE id = %1)"},
    {"OBJECT_SCHEMA_NAME", 2, "sysname", "(SELECT 'dbo' FROM %s.nv_objects WHERE id = %1)"},
    {"INDEXPROPERTY", 3, "int",
     "(SELECT CASE upper(%3) WHEN 'ISUNIQUE' THEN is_unique WHEN 'ISCLUSTERED' THEN clustered "
     "WHEN 'INDEXID' THEN indid WHEN 'ISDISABLED' THEN 0 WHEN 'ISPADINDEX' THEN 0 WHEN 'ISFULLTEXTKEY' THEN 0 "
     "WHEN 'ISHYPOTHETICAL' THEN 0 WHEN 'ISSTATISTICS' THEN 0 WHEN 'ISAUTOSTATISTICS' THEN 0 "
     "WHEN 'ISROWLOCKDISALLOWED' THEN 0 WHEN 'ISPAGELOCKDISALLOWED' THEN 0 WHEN 'INDEXFILLFACTOR' THEN 0 "
     "WHEN 'INDEXDEPTH' THEN 1 END FROM %s.nv_indexes WHERE id = %1 AND key = nv_name_key(%n2))"},
};

// The last part of a possibly qualified, bracketed object name.
QString lastNamePart(const QString &sql)
{
    const QString bare = QStringLiteral("replace(replace(%1, '[', ''), ']', '')").arg(sql);
    return QStringLiteral("substr(%1, length(rtrim(%1, replace(%1, '.', ''))) + 1)").arg(bare);
}

} // namespace

Fragment metadataFunction(Translator &translator, ExecContext &context, const QString &name,
                          const ast::FunctionCall &call, const Scope *scope, bool &handled)
{
    const auto &args = call.arguments;
    for (const auto &function : kFunctions) {
        if (name != QLatin1String(function.name) || int(args.size()) != function.arguments)
            continue;
        QString sql = QString::fromLatin1(function.sql);
        for (int i = int(args.size()); i >= 1; --i) {
            const QString value = translator.expression(*args[size_t(i - 1)], scope).sql;
            sql.replace(QStringLiteral("%n%1").arg(i), lastNamePart(value));
            sql.replace(QStringLiteral("%%1").arg(i), value);
        }
        sql.replace(QStringLiteral("%s"), storage::quoteName(context.session.schema()));
        handled = true;
        return {sql, *parseTypeSpec(QLatin1String(function.type)), true, {}};
    }
    handled = false;
    return {};
}

} // namespace tsql::executor
