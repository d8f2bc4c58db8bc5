// Function calls: aggregates, the runtime's t_* scalar functions with their
// result types, and the catalogue functions (OBJECT_ID, OBJECTPROPERTY,
// COLUMNPROPERTY, DB_ID, DB_NAME(id), DATABASEPROPERTYEX, SERVERPROPERTY)
// answered from metadata.
#include "tsql/executor/context.h"
#include "tsql/executor/database_options.h"
#include "tsql/executor/name_text.h"
#include "tsql/executor/translate_metadata.h"
#include "tsql/executor/translator.h"
#include "tsql/executor/trigger_firing.h"

#include "tsql/runtime/errors.h"
#include "tsql/runtime/register.h"
#include "tsql/runtime/temporal_errors.h"
#include "tsql/storage/name_key.h"
#include "tsql/storage/sqlite_db.h"

namespace tsql::executor {

using storage::quoteName;
using storage::quoteString;

namespace {

SqlType intType()
{
    return SqlType::of(TypeId::Int);
}

// SUM and AVG of a decimal or money argument, exact: SUM of decimal(p, s) is
// decimal(38, s), AVG decimal(38, max(s, 6)); money and smallmoney give money.
// DISTINCT allows SQLite one argument only: the values' own scale is used.
Fragment exactAggregate(bool average, const Fragment &arg, bool distinct)
{
    const bool money = arg.type.id == TypeId::Money || arg.type.id == TypeId::SmallMoney;
    const int scale = money ? 4 : arg.type.scale;
    const SqlType type = money ? SqlType::of(TypeId::Money)
                               : SqlType::decimal(38, average ? std::max(scale, 6) : scale);
    const QString function = average ? QStringLiteral("t_davg") : QStringLiteral("t_dsum");
    if (distinct)
        return {QStringLiteral("%1(DISTINCT %2)").arg(function, exactSide(arg) + exactCollate()), type, true, {}};
    return {QStringLiteral("%1(%2, %3, %4)").arg(function, arg.sql).arg(scale).arg(money ? 1 : 0), type, true, {}};
}

// LEN (8116 for text, ntext and image) and DATALENGTH in bytes: two per
// character of the n-types, the storage size of fixed-size types.
Fragment lengthFunction(const QString &name, const Fragment &arg)
{
    const SqlType &type = arg.type;
    if (name == QLatin1String("LEN")) {
        if (type.isLob())
            throw errors::invalidArgumentType(type.name(), 1, QStringLiteral("len"));
        return {QStringLiteral("t_len(%1)").arg(arg.sql), intType(), true, {}};
    }
    const SqlType lengthType = type.isMax() ? SqlType::of(TypeId::BigInt) : intType();
    if (type.isCharacter() || type.isBinary()) {
        const QString sql = QStringLiteral("t_datalength(%1)").arg(arg.sql);
        return {type.isUnicode() ? QStringLiteral("(%1 * 2)").arg(sql) : sql, lengthType, true, {}};
    }
    const int bytes = type.id == TypeId::Bit ? 1 : type.length;
    return {QStringLiteral("CASE WHEN (%1) IS NULL THEN NULL ELSE %2 END").arg(arg.sql).arg(bytes), lengthType, true,
            {}};
}

// The precision argument of a *FROMPARTS function: an integer constant 0..7.
int fromPartsPrecision(const Fragment &arg)
{
    bool ok = false;
    const int precision = arg.sql.toInt(&ok);
    if (!ok || precision < 0 || precision > 7)
        throw errors::invalidScale(1, precision);
    return precision;
}

// Types of the functions that build dates and times.
std::optional<SqlType> constructedDateType(const QString &name, const std::vector<Fragment> &args)
{
    if (name == QLatin1String("SYSDATETIME") || name == QLatin1String("SYSUTCDATETIME"))
        return SqlType::of(TypeId::DateTime2);
    if (name == QLatin1String("SYSDATETIMEOFFSET"))
        return SqlType::of(TypeId::DateTimeOffset);
    if (name == QLatin1String("EOMONTH") || name == QLatin1String("DATEFROMPARTS"))
        return SqlType::of(TypeId::Date);
    if (name == QLatin1String("DATETIMEFROMPARTS"))
        return SqlType::of(TypeId::DateTime);
    if (name == QLatin1String("SMALLDATETIMEFROMPARTS"))
        return SqlType::of(TypeId::SmallDateTime);
    if (name == QLatin1String("DATETIME2FROMPARTS"))
        return SqlType::temporal(TypeId::DateTime2, fromPartsPrecision(args.back()));
    if (name == QLatin1String("TIMEFROMPARTS"))
        return SqlType::temporal(TypeId::Time, fromPartsPrecision(args.back()));
    if (name == QLatin1String("DATETIMEOFFSETFROMPARTS"))
        return SqlType::temporal(TypeId::DateTimeOffset, fromPartsPrecision(args.back()));
    return std::nullopt;
}

// DATEADD, DATEPART and DATENAME of a date, time, datetime2 or
// datetimeoffset: the runtime function that takes the value's type.
QString typedDateFunction(const QString &name, const std::vector<Fragment> &args, QStringList &sql)
{
    const bool add = name == QLatin1String("DATEADD");
    if (!add && name != QLatin1String("DATEPART") && name != QLatin1String("DATENAME"))
        return {};
    const SqlType &type = args.back().type;
    if (!type.isTemporal() || type.isDateTime())
        return {};
    sql << quoteString(type.typeSpec());
    return QStringLiteral("t_%1_of").arg(name.toLower());
}

// Result type of a runtime scalar function from its arguments' types.
SqlType scalarType(const QString &name, const std::vector<Fragment> &args)
{
    static const QStringList ints = {
        QStringLiteral("LEN"),      QStringLiteral("CHARINDEX"), QStringLiteral("DATEDIFF"),
        QStringLiteral("DATEPART"), QStringLiteral("YEAR"),      QStringLiteral("MONTH"),
        QStringLiteral("DAY"),      QStringLiteral("DATALENGTH"), QStringLiteral("PATINDEX"),
        QStringLiteral("ASCII"),    QStringLiteral("UNICODE"),   QStringLiteral("ISNUMERIC"),
        QStringLiteral("ISDATE")};
    static const QStringList firstArg = {
        QStringLiteral("LEFT"),  QStringLiteral("RIGHT"),   QStringLiteral("SUBSTRING"), QStringLiteral("LTRIM"),
        QStringLiteral("RTRIM"), QStringLiteral("UPPER"),   QStringLiteral("LOWER"),     QStringLiteral("REVERSE"),
        QStringLiteral("ABS"),   QStringLiteral("ROUND"),   QStringLiteral("FLOOR"),     QStringLiteral("CEILING"),
        QStringLiteral("ISNULL"), QStringLiteral("TRIM"),   QStringLiteral("STUFF")};
    if (ints.contains(name))
        return intType();
    // SIGN keeps bigint, money and decimal; other integers give int, anything else float.
    if (name == QLatin1String("SIGN") && !args.empty()) {
        const SqlType &type = args.front().type;
        if (type.isExactNumeric() || type.id == TypeId::BigInt)
            return type.id == TypeId::SmallMoney ? SqlType::of(TypeId::Money) : type;
        return type.isInteger() ? intType() : SqlType::of(TypeId::Float);
    }
    const bool whole = name == QLatin1String("FLOOR") || name == QLatin1String("CEILING");
    if (whole && !args.empty() && (args.front().type.id == TypeId::Decimal || args.front().type.id == TypeId::Numeric))
        return SqlType::decimal(args.front().type.precision, 0, args.front().type.id);
    if (firstArg.contains(name) && !args.empty())
        return args.front().type;
    if (name == QLatin1String("DATEADD") && args.size() == 3 && args[2].type.isTemporal())
        return args[2].type;
    if (const auto type = constructedDateType(name, args))
        return *type;
    if (name == QLatin1String("GETDATE") || name == QLatin1String("DATEADD") || name == QLatin1String("GETUTCDATE"))
        return SqlType::of(TypeId::DateTime);
    if (name == QLatin1String("NEWID"))
        return SqlType::of(TypeId::UniqueIdentifier);
    if (name == QLatin1String("COALESCE") && !args.empty()) {
        SqlType type = args.front().type;
        for (const auto &arg : args)
            type = combinedType(type, arg.type);
        return type;
    }
    if (name == QLatin1String("REPLACE") || name == QLatin1String("REPLICATE"))
        return SqlType::character(args.empty() || !args.front().type.isUnicode() ? TypeId::VarChar : TypeId::NVarChar,
                                  8000 / 2);
    if (name == QLatin1String("DB_NAME") || name == QLatin1String("SUSER_SNAME") || name == QLatin1String("USER_NAME")
        || name == QLatin1String("HOST_NAME")
        || name == QLatin1String("OBJECT_NAME") || name == QLatin1String("DATENAME"))
        return SqlType::of(TypeId::SysName);
    if (name == QLatin1String("STR"))
        return SqlType::character(TypeId::VarChar, 10);
    if (name == QLatin1String("CHAR") || name == QLatin1String("NCHAR"))
        return SqlType::character(name == QLatin1String("CHAR") ? TypeId::Char : TypeId::NChar, 1);
    if (name == QLatin1String("SPACE"))
        return SqlType::character(TypeId::VarChar, 8000);
    if (name == QLatin1String("POWER") || name == QLatin1String("SQRT") || name == QLatin1String("RAND"))
        return SqlType::of(TypeId::Float);
    return SqlType::character(TypeId::NVarChar, 4000);
}

const ast::Literal *stringLiteral(const ast::ExprPtr &expr)
{
    const auto *lit = expr ? expr->as<ast::Literal>() : nullptr;
    return lit && (lit->type == ast::Literal::Type::String || lit->type == ast::Literal::Type::NString) ? lit : nullptr;
}

// The test of OBJECTPROPERTY over a row of schema.nv_objects.
QString objectTypeCondition(const QString &property, const QString &schema)
{
    const QString p = property.toUpper();
    const auto has = [&](const char *table, const char *where) {
        return QStringLiteral("EXISTS (SELECT 1 FROM %1.%2 x WHERE %3)")
            .arg(schema, QLatin1String(table), QLatin1String(where));
    };
    if (p == QLatin1String("TABLEHASPRIMARYKEY")) return has("nv_indexes", "x.id = nv_objects.id AND x.kind = 'PK'");
    if (p == QLatin1String("TABLEHASCLUSTINDEX")) return has("nv_indexes", "x.id = nv_objects.id AND x.indid = 1");
    if (p == QLatin1String("TABLEHASINDEX") || p == QLatin1String("ISINDEXED"))
        return has("nv_indexes", "x.id = nv_objects.id");
    if (p == QLatin1String("TABLEHASUNIQUECNST")) return has("nv_indexes", "x.id = nv_objects.id AND x.kind = 'UQ'");
    if (p == QLatin1String("TABLEHASIDENTITY")) return has("nv_columns", "x.id = nv_objects.id AND x.is_identity");
    if (p == QLatin1String("TABLEHASDEFAULTCNST")) return has("nv_columns", "x.id = nv_objects.id AND x.default_id <> 0");
    if (p == QLatin1String("TABLEHASFOREIGNKEY")) return has("nv_constraints", "x.parent = nv_objects.id AND x.kind = 'F'");
    if (p == QLatin1String("TABLEHASFOREIGNREF"))
        return has("nv_constraints", "x.referenced = nv_objects.id AND x.kind = 'F'");
    if (p == QLatin1String("TABLEHASCHECKCNST")) return has("nv_constraints", "x.parent = nv_objects.id AND x.kind = 'C'");
    if (p == QLatin1String("CNSTISDISABLED")) return has("nv_constraints", "x.id = nv_objects.id AND x.disabled");
    if (p == QLatin1String("CNSTISNOTTRUSTED")) return has("nv_constraints", "x.id = nv_objects.id AND x.untrusted");
    if (p == QLatin1String("ISFOREIGNKEY")) return QStringLiteral("xtype = 'F '");
    if (p == QLatin1String("ISCHECKCNST")) return QStringLiteral("xtype = 'C '");
    if (p == QLatin1String("ISUNIQUECNST")) return QStringLiteral("xtype = 'UQ'");
    if (p == QLatin1String("ISSYSTEMTABLE")) return QStringLiteral("xtype = 'S '");
    if (p == QLatin1String("EXECISTRIGGERDISABLED")) return has("nv_constraints", "x.id = nv_objects.id AND x.disabled");
    if (p == QLatin1String("ISMSSHIPPED")) return QStringLiteral("0");
    if (p == QLatin1String("ISUSERTABLE")) return QStringLiteral("xtype = 'U '");
    if (p == QLatin1String("ISTABLE")) return QStringLiteral("xtype IN ('U ', 'S ')");
    if (p == QLatin1String("ISVIEW")) return QStringLiteral("xtype = 'V '");
    if (p == QLatin1String("ISPROCEDURE")) return QStringLiteral("xtype = 'P '");
    if (p == QLatin1String("ISTRIGGER")) return QStringLiteral("xtype = 'TR'");
    if (p == QLatin1String("ISPRIMARYKEY")) return QStringLiteral("xtype = 'PK'");
    if (p == QLatin1String("ISDEFAULTCNST")) return QStringLiteral("xtype = 'D '");
    if (p == QLatin1String("ISCONSTRAINT")) return QStringLiteral("xtype IN ('PK', 'UQ', 'D ', 'F ', 'C ')");
    if (p == QLatin1String("ISSCALARFUNCTION")) return QStringLiteral("xtype = 'FN'");
    if (p == QLatin1String("ISTABLEFUNCTION")) return QStringLiteral("xtype IN ('IF', 'TF')");
    return {};
}

QString serverProperty(const QString &property, int major)
{
    const QString p = property.toUpper();
    if (p == QLatin1String("PRODUCTVERSION")) return productVersion(major);
    if (p == QLatin1String("PRODUCTLEVEL")) return QStringLiteral("RTM");
    if (p == QLatin1String("EDITION")) return QStringLiteral("Express Edition (64-bit)");
    if (p == QLatin1String("ENGINEEDITION")) return QStringLiteral("4");
    if (p == QLatin1String("COLLATION")) return QStringLiteral("Turkish_CI_AS");
    if (p == QLatin1String("MACHINENAME") || p == QLatin1String("SERVERNAME")) return QStringLiteral("EMBEDDED");
    return {};
}

} // namespace

QString productVersion(int major)
{
    switch (major) {
    case 8: return QStringLiteral("8.00.2039");
    case 9: return QStringLiteral("9.00.5000.00");
    case 10: return QStringLiteral("10.0.6000.29");
    case 11: return QStringLiteral("11.0.7001.0");
    case 12: return QStringLiteral("12.0.6024.0");
    case 13: return QStringLiteral("13.0.5026.0");
    case 14: return QStringLiteral("14.0.1000.169");
    case 15: return QStringLiteral("15.0.2000.5");
    default: return QStringLiteral("%1.0.1000.6").arg(major);
    }
}

QString versionText(int major)
{
    static const std::pair<int, const char *> years[] = {{8, "2000"},  {9, "2005"},  {10, "2008"}, {11, "2012"},
                                                         {12, "2014"}, {13, "2016"}, {14, "2017"}, {15, "2019"},
                                                         {16, "2022"}};
    QString year = QStringLiteral("2022");
    for (const auto &entry : years)
        if (entry.first == major)
            year = QLatin1String(entry.second);
    return QStringLiteral("Microsoft SQL Server %1 - %2 (X64) \n\tEmbedded Edition on SQLite\n").arg(year,
                                                                                                    productVersion(major));
}

Fragment Translator::catalogFunction(const QString &name, const ast::FunctionCall &call, const Scope *scope,
                                     bool &handled)
{
    handled = true;
    auto &session = m_context.session;
    const auto &args = call.arguments;
    const QString schema = quoteName(session.schema());
    if (name == QLatin1String("OBJECT_ID") && !args.empty()) {
        if (const auto *lit = stringLiteral(args[0])) {
            const QStringList parts = nameParts(lit->text);
            std::optional<catalog::DatabaseInfo> database = session.database();
            if (parts.last().startsWith(QLatin1Char('#')))
                database = catalog::Catalog::tempdb();
            else if (parts.size() >= 3 && !parts[parts.size() - 3].isEmpty())
                database = session.catalog().database(parts[parts.size() - 3], catalog::OnMissing::ReturnNothing);
            std::optional<catalog::ObjectInfo> object;
            if (database)
                object = session.catalog().object(*database, parts.last());
            if (object && args.size() > 1) {
                if (const auto *type = stringLiteral(args[1]); type && type->text.trimmed().compare(object->xtype, Qt::CaseInsensitive) != 0)
                    object.reset();
            }
            return {object ? QString::number(object->id) : QStringLiteral("NULL"), intType(), !object, {}};
        }
        const Fragment value = expression(*args[0], scope);
        return {QStringLiteral("(SELECT id FROM %1.nv_objects WHERE key = nv_name_key(%2))").arg(schema, value.sql),
                intType(), true, {}};
    }
    if (name == QLatin1String("OBJECTPROPERTY") && args.size() == 2) {
        const auto *property = stringLiteral(args[1]);
        const QString test = property ? objectTypeCondition(property->text, schema) : QString();
        if (test.isEmpty())
            return {QStringLiteral("NULL"), intType(), true, {}};
        const Fragment id = expression(*args[0], scope);
        return {QStringLiteral("(SELECT CASE WHEN %1 THEN 1 ELSE 0 END FROM %2.nv_objects WHERE id = %3)")
                    .arg(test, schema, id.sql),
                intType(), true, {}};
    }
    if (name == QLatin1String("OBJECT_DEFINITION") && args.size() == 1) {
        const Fragment id = expression(*args[0], scope);
        return {QStringLiteral("(SELECT module FROM %1.nv_objects WHERE id = %2)").arg(schema, id.sql),
                SqlType::character(TypeId::NVarChar, -1), true, {}};
    }
    if (name == QLatin1String("COLUMNPROPERTY") && args.size() == 3) {
        const auto *property = stringLiteral(args[2]);
        const QString p = property ? property->text.toUpper() : QString();
        QString column;
        if (p == QLatin1String("ISIDENTITY")) column = QStringLiteral("is_identity");
        else if (p == QLatin1String("ALLOWSNULL")) column = QStringLiteral("isnullable");
        else if (p == QLatin1String("PRECISION")) column = QStringLiteral("prec");
        else if (p == QLatin1String("SCALE")) column = QStringLiteral("scale");
        else if (p == QLatin1String("COLUMNID")) column = QStringLiteral("colid");
        else if (p == QLatin1String("ISCOMPUTED") || p == QLatin1String("ISROWGUIDCOL")
                 || p == QLatin1String("ISIDNOTFORREPL")) column = QStringLiteral("0");
        else if (p == QLatin1String("CHARMAXLEN"))
            column = QStringLiteral("CASE WHEN xtype IN (99, 231, 239) THEN length / 2 WHEN xtype IN (34, 35, 165, 167, "
                                    "173, 175) THEN length END");
        if (column.isEmpty())
            return {QStringLiteral("NULL"), intType(), true, {}};
        const Fragment id = expression(*args[0], scope);
        const Fragment col = expression(*args[1], scope);
        return {QStringLiteral("(SELECT %1 FROM %2.nv_columns WHERE id = %3 AND key = nv_name_key(%4))")
                    .arg(column, schema, id.sql, col.sql),
                intType(), true, {}};
    }
    if (name == QLatin1String("DB_ID")) {
        if (args.empty())
            return {QString::number(session.database().dbid), SqlType::of(TypeId::SmallInt), false, {}};
        const Fragment value = expression(*args[0], scope);
        return {QStringLiteral("(SELECT dbid FROM main.nv_databases WHERE key = nv_name_key(%1))").arg(value.sql),
                SqlType::of(TypeId::SmallInt), true, {}};
    }
    if (name == QLatin1String("DB_NAME") && !args.empty()) {
        const Fragment value = expression(*args[0], scope);
        return {QStringLiteral("(SELECT name FROM main.nv_databases WHERE dbid = %1)").arg(value.sql),
                SqlType::of(TypeId::SysName), true, {}};
    }
    if (name == QLatin1String("DATABASEPROPERTYEX") && args.size() == 2) {
        // Collation and the options that answer 1 or 0; NULL otherwise.
        const auto *property = stringLiteral(args[1]);
        const QString option = property ? optionOfProperty(property->text) : QString();
        const bool collation = property && property->text.compare(QLatin1String("Collation"), Qt::CaseInsensitive) == 0;
        if (!collation && option.isEmpty())
            return {QStringLiteral("NULL"), intType(), true, {}};
        const Fragment value = expression(*args[0], scope);
        const QString answer = collation ? QStringLiteral("collation")
                                         : QStringLiteral("instr(';' || options, ';%1=ON;') > 0").arg(option);
        return {QStringLiteral("(SELECT %1 FROM main.nv_databases WHERE key = nv_name_key(%2))").arg(answer, value.sql),
                collation ? SqlType::character(TypeId::NVarChar, 128) : intType(), true, {}};
    }
    if (name == QLatin1String("CURSOR_STATUS") && args.size() == 2) {
        // -3 no such cursor, -2 a cursor variable without a cursor, -1 closed,
        // 1 open with rows, 0 open and empty.
        const auto *scopeName = stringLiteral(args[0]);
        const auto *cursorName = stringLiteral(args[1]);
        const QString kind = scopeName ? scopeName->text.toLower() : QString();
        const bool local = kind == QLatin1String("local") || kind == QLatin1String("variable");
        const Cursor *cursor = nullptr;
        if (cursorName && local && m_context.localCursors)
            cursor = m_context.localCursors->find(cursorName->text);
        else if (cursorName && !local)
            cursor = session.cursors.global.find(cursorName->text);
        const int status = !cursor         ? -3
                           : !cursor->query ? -2
                           : !cursor->open  ? -1
                           : cursor->rows.empty() ? 0
                                                  : 1;
        return {QString::number(status), SqlType::of(TypeId::SmallInt), false, {}};
    }
    if (name == QLatin1String("UPDATE") && args.size() == 1) {
        // UPDATE(col) inside a trigger: was the column set by the statement.
        const auto *ref = args[0]->as<ast::ColumnRef>();
        if (!ref)
            throw errors::syntaxNear(QStringLiteral("("));
        bool set = false;
        if (m_context.trigger)
            for (const QString &column : m_context.trigger->columns)
                set = set || storage::nameKey(column) == storage::nameKey(ref->column());
        return {set ? QStringLiteral("1") : QStringLiteral("0"), SqlType::of(TypeId::Bit), false, {}};
    }
    if (name == QLatin1String("SERVERPROPERTY") && args.size() == 1) {
        const auto *property = stringLiteral(args[0]);
        const QString value = property ? serverProperty(property->text, session.settings.serverVersion) : QString();
        return {value.isEmpty() ? QStringLiteral("NULL") : quoteString(value), SqlType::character(TypeId::NVarChar, 128),
                value.isEmpty(), {}};
    }
    const bool seed = name == QLatin1String("IDENT_SEED"), increment = name == QLatin1String("IDENT_INCR");
    if ((name == QLatin1String("IDENT_CURRENT") || seed || increment) && args.size() == 1) {
        // The last value given out (the seed while none was), the seed or the
        // increment; NULL without such a table.
        const auto *lit = stringLiteral(args[0]);
        const QString key = lit ? quoteString(storage::nameKey(nameParts(lit->text).last()))
                                : QStringLiteral("nv_name_key(%1)").arg(expression(*args[0], scope).sql);
        const QString value = seed        ? QStringLiteral("c.ident_seed")
                              : increment ? QStringLiteral("c.ident_incr")
                                          : QStringLiteral("coalesce(c.ident_current, c.ident_seed)");
        return {QStringLiteral("(SELECT %3 FROM %1.nv_columns AS c JOIN "
                               "%1.nv_objects AS o ON o.id = c.id WHERE o.key = %2 AND c.is_identity = 1)")
                    .arg(schema, key, value),
                SqlType::decimal(38, 0, TypeId::Numeric), true, {}};
    }
    if (name == QLatin1String("XACT_STATE") && args.empty()) {
        const int state = session.settings.tranCount == 0 ? 0 : session.transaction.doomed ? -1 : 1;
        return {QString::number(state), SqlType::of(TypeId::SmallInt), false, {}};
    }
    if (name == QLatin1String("SCOPE_IDENTITY") && args.empty()) {
        const auto value = session.lastIdentity;
        return {value ? QString::number(*value) : QStringLiteral("NULL"), SqlType::decimal(38, 0, TypeId::Numeric),
                true, {}};
    }
    handled = false;
    return {};
}

bool isAggregateCall(const ast::FunctionCall &call)
{
    static const QStringList aggregates = {QStringLiteral("COUNT"), QStringLiteral("COUNT_BIG"), QStringLiteral("SUM"),
                                           QStringLiteral("MIN"),   QStringLiteral("MAX"),       QStringLiteral("AVG")};
    return call.name.schema.isEmpty() && call.name.database.isEmpty()
           && aggregates.contains(call.name.name, Qt::CaseInsensitive);
}

Fragment Translator::function(const ast::FunctionCall &call, const Scope *scope)
{
    const QString name = call.name.name.toUpper();
    bool handled = false;
    Fragment answer = windowFunction(call, scope, handled);
    if (handled)
        return answer;
    answer = moduleFunction(call, scope, handled);
    if (handled)
        return answer;
    if (!call.name.schema.isEmpty() || !call.name.database.isEmpty())
        throw errors::notBuiltinFunction(call.name.toString());

    if (isAggregateCall(call)) {
        if (call.arguments.size() != 1)
            throw errors::functionArgCount(name, int(call.arguments.size()));
        const bool star = call.arguments.front()->kind() == ast::ExprKind::Star;
        if (star && !name.startsWith(QLatin1String("COUNT")))
            throw errors::syntaxNear(QStringLiteral("*"));
        const Fragment arg = star ? Fragment{QStringLiteral("*"), intType(), false, {}}
                                  : expression(*call.arguments.front(), scope);
        const QString inner = (call.distinct ? QStringLiteral("DISTINCT ") : QString()) + arg.sql;
        if (name == QLatin1String("COUNT"))
            return {QStringLiteral("count(%1)").arg(inner), intType(), false, {}};
        if (name == QLatin1String("COUNT_BIG"))
            return {QStringLiteral("count(%1)").arg(inner), SqlType::of(TypeId::BigInt), false, {}};
        const bool sum = name == QLatin1String("SUM"), average = name == QLatin1String("AVG");
        if ((sum || average) && arg.type.isExactNumeric())
            return exactAggregate(average, arg, call.distinct);
        if ((sum || average) && arg.type.isInteger() && arg.type.id != TypeId::Bit) {
            const bool big = arg.type.id == TypeId::BigInt;
            return {QStringLiteral("t_%1%2(%3)").arg(big ? QStringLiteral("big") : QStringLiteral("i"),
                                                     sum ? QStringLiteral("sum") : QStringLiteral("avg"), inner),
                    SqlType::of(big ? TypeId::BigInt : TypeId::Int), true, {}};
        }
        if (arg.type.isExactNumeric())
            return {QStringLiteral("%1(%2%3%4)")
                        .arg(name.toLower(), call.distinct ? QStringLiteral("DISTINCT ") : QString(), exactSide(arg),
                             exactCollate()),
                    arg.type, true, {}};
        return {QStringLiteral("%1(%2)").arg(name.toLower(), inner), arg.type, true, {}};
    }

    answer = catalogFunction(name, call, scope, handled);
    if (handled)
        return answer;
    answer = metadataFunction(*this, m_context, name, call, scope, handled);
    if (handled)
        return answer;
    answer = newerFunction(name, call, scope, handled);
    if (handled)
        return answer;

    const auto arity = builtinArity(name);
    if (!arity)
        throw errors::notBuiltinFunction(call.name.name);
    const int count = int(call.arguments.size());
    if (count < arity->minArgs || (arity->maxArgs >= 0 && count > arity->maxArgs)) {
        if (arity->minArgs == arity->maxArgs)
            throw errors::functionArgCount(call.name.name, arity->minArgs);
        throw errors::functionArgRange(call.name.name, arity->minArgs, arity->maxArgs);
    }
    std::vector<Fragment> args;
    QStringList sql;
    if (name == QLatin1String("LEN") || name == QLatin1String("DATALENGTH"))
        return lengthFunction(name, expression(*call.arguments[0], scope));
    if (name == QLatin1String("ISNULL")) {
        // The replacement takes the type of the checked value, as SQL Server converts it.
        const Fragment value = expression(*call.arguments[0], scope);
        const Fragment replacement = expression(*call.arguments[1], scope);
        return {QStringLiteral("coalesce(%1, t_cast(%2, '%3', '%4'))")
                    .arg(value.sql, replacement.sql, value.type.typeSpec(), replacement.type.typeSpec()),
                value.type, value.nullable && replacement.nullable, {}};
    }
    for (const auto &arg : call.arguments) {
        args.push_back(expression(*arg, scope));
        sql << args.back().sql;
    }
    const SqlType type = scalarType(name, args);
    QString function = typedDateFunction(name, args, sql);
    if (function.isEmpty())
        function = QStringLiteral("t_") + name.toLower();
    return {QStringLiteral("%1(%2)").arg(function, sql.join(QStringLiteral(", "))), type, true, {}};
}

} // namespace tsql::executor
