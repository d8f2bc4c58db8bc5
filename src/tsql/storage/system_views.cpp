// Definitions of the catalogue views: each column's T-SQL type and the SQLite
// expression that computes it from the engine's own catalogue tables.
#include "tsql/storage/system_views.h"

#include "tsql/storage/sqlite_db.h"

#include <QStringList>

namespace tsql::storage {

namespace {

struct TypeRow {
    const char *name;
    int xtype, xusertype, length, prec, scale, variable, character;
};

// SQL Server's built-in types as systypes lists them.
const TypeRow kTypes[] = {
    {"image", 34, 34, 16, 0, 0, 0, 0},           {"text", 35, 35, 16, 0, 0, 0, 1},
    {"uniqueidentifier", 36, 36, 16, 0, 0, 0, 0}, {"tinyint", 48, 48, 1, 3, 0, 0, 0},
    {"smallint", 52, 52, 2, 5, 0, 0, 0},          {"int", 56, 56, 4, 10, 0, 0, 0},
    {"smalldatetime", 58, 58, 4, 16, 0, 0, 0},    {"real", 59, 59, 4, 24, 0, 0, 0},
    {"money", 60, 60, 8, 19, 4, 0, 0},            {"datetime", 61, 61, 8, 23, 3, 0, 0},
    {"float", 62, 62, 8, 53, 0, 0, 0},            {"ntext", 99, 99, 16, 0, 0, 0, 1},
    {"bit", 104, 104, 1, 1, 0, 0, 0},             {"decimal", 106, 106, 17, 38, 38, 0, 0},
    {"numeric", 108, 108, 17, 38, 38, 0, 0},      {"smallmoney", 122, 122, 4, 10, 4, 0, 0},
    {"bigint", 127, 127, 8, 19, 0, 0, 0},         {"varbinary", 165, 165, 8000, 8000, 0, 1, 0},
    {"varchar", 167, 167, 8000, 8000, 0, 1, 1},   {"binary", 173, 173, 8000, 8000, 0, 0, 0},
    {"char", 175, 175, 8000, 8000, 0, 0, 1},      {"nvarchar", 231, 231, 8000, 4000, 0, 1, 1},
    {"nchar", 239, 239, 8000, 4000, 0, 0, 1},     {"sysname", 231, 256, 256, 128, 0, 1, 1},
};

QString typesValues()
{
    QStringList rows;
    for (const auto &t : kTypes)
        rows << QStringLiteral("('%1',%2,%3,%4,%5,%6,%7,%8)")
                    .arg(QLatin1String(t.name))
                    .arg(t.xtype)
                    .arg(t.xusertype)
                    .arg(t.length)
                    .arg(t.prec)
                    .arg(t.scale)
                    .arg(t.variable)
                    .arg(t.character);
    return QStringLiteral("(VALUES ") + rows.join(QLatin1Char(',')) + QStringLiteral(")");
}

std::vector<SystemView> buildViews()
{
    using S = SystemView::Scope;
    static const QByteArray types = typesValues().toUtf8();
    return {
        {"sysobjects", S::Database, "nv_objects o",
         {{"name", "nvarchar(128)", "o.name"},
          {"id", "int", "o.id"},
          {"xtype", "char(2)", "o.xtype"},
          {"uid", "smallint", "o.uid"},
          {"info", "smallint", "0"},
          {"status", "int", "0"},
          {"base_schema_ver", "int", "0"},
          {"replinfo", "int", "0"},
          {"parent_obj", "int", "o.parent_obj"},
          {"crdate", "datetime", "o.crdate"},
          {"ftcatid", "smallint", "0"},
          {"schema_ver", "int", "0"},
          {"stats_schema_ver", "int", "0"},
          {"type", "char(2)", "CASE WHEN o.xtype IN ('PK','UQ') THEN 'K ' ELSE o.xtype END"},
          {"userstat", "smallint", "CASE WHEN o.xtype = 'U ' THEN 1 ELSE 0 END"},
          {"sysstat", "smallint", "0"},
          {"indexdel", "smallint", "0"},
          {"refdate", "datetime", "o.crdate"},
          {"version", "int", "0"},
          {"deltrig", "int", "0"},
          {"instrig", "int", "0"},
          {"updtrig", "int", "0"},
          {"seltrig", "int", "0"},
          {"category", "int", "0"},
          {"cache", "smallint", "0"}}},
        {"syscolumns", S::Database, "nv_columns c",
         {{"name", "nvarchar(128)", "c.name"},
          {"id", "int", "c.id"},
          {"xtype", "tinyint", "c.xtype"},
          {"typestat", "tinyint", "0"},
          {"xusertype", "smallint", "c.xtype"},
          {"length", "smallint", "c.length"},
          {"xprec", "tinyint", "c.prec"},
          {"xscale", "tinyint", "c.scale"},
          {"colid", "smallint", "c.colid"},
          {"xoffset", "smallint", "0"},
          {"bitpos", "tinyint", "0"},
          {"reserved", "tinyint", "0"},
          {"colstat", "smallint", "c.is_identity"},
          {"cdefault", "int", "c.default_id"},
          {"domain", "int", "0"},
          {"number", "smallint", "0"},
          {"colorder", "smallint", "c.colid"},
          {"autoval", "varbinary(8000)", "NULL"},
          {"offset", "smallint", "0"},
          {"collationid", "int", "CASE WHEN c.collation IS NULL THEN NULL ELSE 53256 END"},
          {"status", "tinyint", "(c.isnullable * 8) | (c.is_identity * 128)"},
          {"type", "tinyint", "c.xtype"},
          {"usertype", "smallint", "c.xtype"},
          {"printfmt", "varchar(255)", "NULL"},
          {"prec", "smallint", "c.prec"},
          {"scale", "int", "c.scale"},
          {"iscomputed", "int", "0"},
          {"isoutparam", "int", "0"},
          {"isnullable", "int", "c.isnullable"},
          {"collation", "nvarchar(128)", "c.collation"}}},
        {"sysindexes", S::Database,
         "(SELECT i.id AS id, i.indid AS indid, i.name AS name, i.keys AS keys, i.is_unique AS is_unique "
         "FROM nv_indexes i UNION ALL SELECT o.id, 0, o.name, '', 0 FROM nv_objects o WHERE o.xtype = 'U ' "
         "AND NOT EXISTS (SELECT 1 FROM nv_indexes k WHERE k.id = o.id AND k.indid = 1)) x",
         {{"id", "int", "x.id"},
          {"status", "int", "CASE WHEN x.is_unique THEN 2 ELSE 0 END"},
          {"indid", "smallint", "x.indid"},
          {"keycnt", "smallint",
           "CASE WHEN x.keys = '' THEN 0 ELSE length(x.keys) - length(replace(x.keys, ',', '')) + 1 END"},
          {"groupid", "smallint", "1"},
          {"dpages", "int", "0"},
          {"reserved", "int", "0"},
          {"used", "int", "0"},
          {"rowcnt", "bigint", "0"},
          {"rowmodctr", "int", "0"},
          {"OrigFillFactor", "tinyint", "0"},
          {"name", "nvarchar(128)", "x.name"},
          {"rows", "int", "0"}}},
        // Module text in pieces of 4000 characters.
        {"syscomments", S::Database,
         "(WITH RECURSIVE piece(id, colid, rest) AS (SELECT id, 1, module FROM nv_objects WHERE module IS NOT NULL "
         "UNION ALL SELECT id, colid + 1, substr(rest, 4001) FROM piece WHERE length(rest) > 4000) "
         "SELECT id, colid, substr(rest, 1, 4000) AS text FROM piece) x",
         {{"id", "int", "x.id"},
          {"number", "smallint", "CASE WHEN (SELECT o.xtype FROM nv_objects o WHERE o.id = x.id) = 'P ' THEN 1 ELSE 0 END"},
          {"colid", "smallint", "x.colid"},
          {"status", "smallint", "0"},
          {"ctext", "varbinary(8000)", "CAST(x.text AS BLOB)"},
          {"texttype", "smallint", "2"},
          {"language", "smallint", "0"},
          {"encrypted", "bit", "0"},
          {"compressed", "bit", "0"},
          {"text", "nvarchar(4000)", "x.text"}}},
        {"systypes", S::Database, types.constData(),
         {{"name", "nvarchar(128)", "column1"},
          {"xtype", "tinyint", "column2"},
          {"status", "tinyint", "0"},
          {"xusertype", "smallint", "column3"},
          {"length", "smallint", "column4"},
          {"xprec", "tinyint", "column5"},
          {"xscale", "tinyint", "column6"},
          {"tdefault", "int", "0"},
          {"domain", "int", "0"},
          {"uid", "smallint", "4"},
          {"collationid", "int", "CASE WHEN column8 THEN 53256 ELSE NULL END"},
          {"usertype", "smallint", "column3"},
          {"variable", "bit", "column7"},
          {"allownulls", "bit", "1"},
          {"type", "tinyint", "column2"},
          {"prec", "smallint", "column5"},
          {"scale", "tinyint", "column6"},
          {"collation", "nvarchar(128)", "CASE WHEN column8 THEN 'Turkish_CI_AS' ELSE NULL END"}}},
        {"sysdatabases", S::Master, "nv_databases d",
         {{"name", "nvarchar(128)", "d.name"},
          {"dbid", "smallint", "d.dbid"},
          {"sid", "varbinary(85)", "NULL"},
          {"mode", "smallint", "0"},
          {"status", "int", "0"},
          {"status2", "int", "0"},
          {"crdate", "datetime", "d.crdate"},
          {"reserved", "datetime", "NULL"},
          {"category", "int", "0"},
          {"cmptlevel", "tinyint", "d.cmptlevel"},
          {"filename", "nvarchar(260)", "d.filename"},
          {"version", "smallint", "0"}}},
        {"syslogins", S::Master, "nv_logins l",
         {{"sid", "varbinary(85)", "NULL"},
          {"status", "smallint", "9"},
          {"createdate", "datetime", "l.createdate"},
          {"updatedate", "datetime", "l.createdate"},
          {"accdate", "datetime", "l.createdate"},
          {"name", "nvarchar(128)", "l.name"},
          {"dbname", "nvarchar(128)", "l.dbname"},
          {"password", "nvarchar(128)", "NULL"},
          {"language", "nvarchar(128)", "l.language"},
          {"denylogin", "int", "0"},
          {"hasaccess", "int", "1"},
          {"isntname", "int", "0"},
          {"isntgroup", "int", "0"},
          {"isntuser", "int", "0"},
          {"sysadmin", "int", "l.sysadmin"},
          {"securityadmin", "int", "l.securityadmin"},
          {"serveradmin", "int", "l.serveradmin"},
          {"setupadmin", "int", "l.setupadmin"},
          {"processadmin", "int", "l.processadmin"},
          {"diskadmin", "int", "l.diskadmin"},
          {"dbcreator", "int", "l.dbcreator"},
          {"bulkadmin", "int", "l.bulkadmin"},
          {"loginname", "nvarchar(128)", "l.name"}}},
        {"sysprocesses", S::Session, "",
         {{"spid", "smallint", ""},
          {"kpid", "smallint", ""},
          {"blocked", "smallint", ""},
          {"waittype", "binary(2)", ""},
          {"waittime", "bigint", ""},
          {"dbid", "smallint", ""},
          {"uid", "smallint", ""},
          {"cpu", "int", ""},
          {"physical_io", "bigint", ""},
          {"memusage", "int", ""},
          {"login_time", "datetime", ""},
          {"last_batch", "datetime", ""},
          {"ecid", "smallint", ""},
          {"open_tran", "smallint", ""},
          {"status", "nchar(30)", ""},
          {"hostname", "nchar(128)", ""},
          {"program_name", "nchar(128)", ""},
          {"hostprocess", "nchar(10)", ""},
          {"cmd", "nchar(16)", ""},
          {"nt_domain", "nchar(128)", ""},
          {"nt_username", "nchar(128)", ""},
          {"net_address", "nchar(12)", ""},
          {"net_library", "nchar(12)", ""},
          {"loginame", "nchar(128)", ""}}},
    };
}

} // namespace

const std::vector<SystemView> &systemViews()
{
    static const std::vector<SystemView> views = buildViews();
    return views;
}

const SystemView *findSystemView(const QString &name)
{
    for (const auto &view : systemViews())
        if (name.compare(QLatin1String(view.name), Qt::CaseInsensitive) == 0)
            return &view;
    return nullptr;
}

QString systemViewDefinition(const SystemView &view, bool temporary)
{
    QStringList columns;
    if (view.scope == SystemView::Scope::Session) {
        for (const auto &column : view.columns)
            columns << quoteName(QLatin1String(column.name));
        return QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (%2)")
            .arg(quoteName(QLatin1String(view.name)), columns.join(QLatin1String(", ")));
    }
    for (const auto &column : view.columns)
        columns << QStringLiteral("%1 AS %2").arg(QLatin1String(column.expression),
                                                 quoteName(QLatin1String(column.name)));
    return QStringLiteral("CREATE %1VIEW %2 AS SELECT %3 FROM %4")
        .arg(temporary ? QStringLiteral("TEMP ") : QString(), quoteName(QLatin1String(view.name)), columns.join(QLatin1String(", ")),
             QLatin1String(view.from));
}

} // namespace tsql::storage
