// The runtime's SQLite registrations: collation TURKISH_CI_AS and the table
// of t_* functions with their T-SQL names and argument counts.
#include "tsql/runtime/register.h"

#include "tsql/runtime/collation.h"
#include "tsql/runtime/decimal.h"
#include "tsql/runtime/exact_aggregates.h"
#include "tsql/runtime/functions.h"

#include <array>
#include <stdexcept>
#include <string>

namespace tsql {

namespace {

using runtime::entry;
using Entry = void (*)(sqlite3_context *, int, sqlite3_value **);

struct Function {
    const char *sqliteName;
    const char *tsqlName;  // nullptr: an operator or helper, not callable by name
    int minArgs;
    int maxArgs;           // -1: any number
    Entry call;
    bool deterministic;
};

constexpr std::array kFunctions{
    Function{"t_add", nullptr, 2, 2, entry<runtime::fnAdd>, true},
    Function{"t_div", nullptr, 2, 2, entry<runtime::fnDiv>, true},
    Function{"t_dec", nullptr, 6, 6, entry<runtime::fnExact>, true},
    Function{"t_int", nullptr, 4, 4, entry<runtime::fnIntegerArithmetic>, true},
    Function{"t_neg", nullptr, 1, 1, entry<runtime::fnNegate>, true},
    Function{"t_mod", nullptr, 2, 2, entry<runtime::fnMod>, true},
    Function{"t_datetime_add", nullptr, 2, 2, entry<runtime::fnDateTimeAdd>, true},
    Function{"t_like", nullptr, 2, 3, entry<runtime::fnLike>, true},
    Function{"t_cast", nullptr, 2, 3, entry<runtime::fnCast>, true},
    Function{"t_convert", nullptr, 2, 4, entry<runtime::fnConvert>, true},
    Function{"t_store", nullptr, 2, 3, entry<runtime::fnStore>, true},
    Function{"t_try_cast", nullptr, 2, 3, entry<runtime::fnTryCast>, true},
    Function{"t_try_convert", nullptr, 2, 4, entry<runtime::fnTryConvert>, true},
    Function{"t_cte_level", nullptr, 2, 2, entry<runtime::fnRecursionLevel>, true},
    Function{"t_left", "left", 2, 2, entry<runtime::fnLeft>, true},
    Function{"t_right", "right", 2, 2, entry<runtime::fnRight>, true},
    Function{"t_substring", "substring", 3, 3, entry<runtime::fnSubstring>, true},
    Function{"t_charindex", "charindex", 2, 3, entry<runtime::fnCharIndex>, true},
    Function{"t_len", "len", 1, 1, entry<runtime::fnLen>, true},
    Function{"t_datalength", "datalength", 1, 1, entry<runtime::fnDataLength>, true},
    Function{"t_ltrim", "ltrim", 1, 1, entry<runtime::fnLTrim>, true},
    Function{"t_rtrim", "rtrim", 1, 1, entry<runtime::fnRTrim>, true},
    Function{"t_trim", "trim", 1, 1, entry<runtime::fnTrim>, true},
    Function{"t_concat", "concat", 2, -1, entry<runtime::fnConcat>, true},
    Function{"t_concat_ws", "concat_ws", 3, -1, entry<runtime::fnConcatWs>, true},
    Function{"t_upper", "upper", 1, 1, entry<runtime::fnUpper>, true},
    Function{"t_lower", "lower", 1, 1, entry<runtime::fnLower>, true},
    Function{"t_replace", "replace", 3, 3, entry<runtime::fnReplace>, true},
    Function{"t_space", "space", 1, 1, entry<runtime::fnSpace>, true},
    Function{"t_replicate", "replicate", 2, 2, entry<runtime::fnReplicate>, true},
    Function{"t_reverse", "reverse", 1, 1, entry<runtime::fnReverse>, true},
    Function{"t_stuff", "stuff", 4, 4, entry<runtime::fnStuff>, true},
    Function{"t_patindex", "patindex", 2, 2, entry<runtime::fnPatIndex>, true},
    Function{"t_quotename", "quotename", 1, 2, entry<runtime::fnQuoteName>, true},
    Function{"t_str", "str", 1, 3, entry<runtime::fnStr>, true},
    Function{"t_ascii", "ascii", 1, 1, entry<runtime::fnAscii>, true},
    Function{"t_char", "char", 1, 1, entry<runtime::fnChar>, true},
    Function{"t_nchar", "nchar", 1, 1, entry<runtime::fnNChar>, true},
    Function{"t_unicode", "unicode", 1, 1, entry<runtime::fnUnicode>, true},
    Function{"t_abs", "abs", 1, 1, entry<runtime::fnAbs>, true},
    Function{"t_round", "round", 2, 3, entry<runtime::fnRound>, true},
    Function{"t_floor", "floor", 1, 1, entry<runtime::fnFloor>, true},
    Function{"t_ceiling", "ceiling", 1, 1, entry<runtime::fnCeiling>, true},
    Function{"t_sign", "sign", 1, 1, entry<runtime::fnSign>, true},
    Function{"t_power", "power", 2, 2, entry<runtime::fnPower>, true},
    Function{"t_sqrt", "sqrt", 1, 1, entry<runtime::fnSqrt>, true},
    Function{"t_isnumeric", "isnumeric", 1, 1, entry<runtime::fnIsNumeric>, true},
    Function{"t_rand", "rand", 0, 1, entry<runtime::fnRand>, false},
    Function{"t_getdate", "getdate", 0, 0, entry<runtime::fnGetDate>, false},
    Function{"t_getutcdate", "getutcdate", 0, 0, entry<runtime::fnGetUtcDate>, false},
    Function{"t_sysdatetime", "sysdatetime", 0, 0, entry<runtime::fnSysDateTime>, false},
    Function{"t_sysutcdatetime", "sysutcdatetime", 0, 0, entry<runtime::fnSysUtcDateTime>, false},
    Function{"t_sysdatetimeoffset", "sysdatetimeoffset", 0, 0, entry<runtime::fnSysDateTimeOffset>, false},
    Function{"t_dateadd", "dateadd", 3, 3, entry<runtime::fnDateAdd>, true},
    Function{"t_dateadd_of", nullptr, 4, 4, entry<runtime::fnDateAdd>, true},
    Function{"t_datepart_of", nullptr, 3, 3, entry<runtime::fnDatePart>, true},
    Function{"t_datename_of", nullptr, 3, 3, entry<runtime::fnDateName>, true},
    Function{"t_eomonth", "eomonth", 1, 2, entry<runtime::fnEndOfMonth>, true},
    Function{"t_datefromparts", "datefromparts", 3, 3, entry<runtime::fnDateFromParts>, true},
    Function{"t_datetimefromparts", "datetimefromparts", 7, 7, entry<runtime::fnDateTimeFromParts>, true},
    Function{"t_smalldatetimefromparts", "smalldatetimefromparts", 5, 5, entry<runtime::fnSmallDateTimeFromParts>, true},
    Function{"t_datetime2fromparts", "datetime2fromparts", 8, 8, entry<runtime::fnDateTime2FromParts>, true},
    Function{"t_timefromparts", "timefromparts", 5, 5, entry<runtime::fnTimeFromParts>, true},
    Function{"t_datetimeoffsetfromparts", "datetimeoffsetfromparts", 10, 10, entry<runtime::fnDateTimeOffsetFromParts>,
             true},
    Function{"t_datediff", "datediff", 3, 3, entry<runtime::fnDateDiff>, true},
    Function{"t_datepart", "datepart", 2, 2, entry<runtime::fnDatePart>, true},
    Function{"t_datename", "datename", 2, 2, entry<runtime::fnDateName>, true},
    Function{"t_year", "year", 1, 1, entry<runtime::fnYear>, true},
    Function{"t_month", "month", 1, 1, entry<runtime::fnMonth>, true},
    Function{"t_day", "day", 1, 1, entry<runtime::fnDay>, true},
    Function{"t_isdate", "isdate", 1, 1, entry<runtime::fnIsDate>, true},
    Function{"t_isnull", "isnull", 2, 2, entry<runtime::fnIsNull>, true},
    Function{"t_nullif", "nullif", 2, 2, entry<runtime::fnNullIf>, true},
    Function{"t_coalesce", "coalesce", 2, -1, entry<runtime::fnCoalesce>, true},
    Function{"t_newid", "newid", 0, 0, entry<runtime::fnNewId>, false},
    Function{"t_spid", nullptr, 0, 0, entry<runtime::fnSpid>, false},
    Function{"t_language", nullptr, 0, 0, entry<runtime::fnLanguage>, false},
    Function{"t_datefirst", nullptr, 0, 0, entry<runtime::fnDateFirst>, false},
    Function{"t_rowcount", nullptr, 0, 0, entry<runtime::fnRowCount>, false},
    Function{"t_error", nullptr, 0, 0, entry<runtime::fnError>, false},
    Function{"t_trancount", nullptr, 0, 0, entry<runtime::fnTranCount>, false},
    Function{"t_db_name", "db_name", 0, 0, entry<runtime::fnDbName>, false},
    Function{"t_suser_sname", "suser_sname", 0, 0, entry<runtime::fnSUserSName>, false},
    Function{"t_host_name", "host_name", 0, 0, entry<runtime::fnHostName>, false},
};

void check(sqlite3 *db, int rc, const char *what)
{
    if (rc != SQLITE_OK)
        throw std::runtime_error(std::string("registering ") + what + ": " + sqlite3_errmsg(db));
}

} // namespace

void registerRuntime(sqlite3 *db, SessionSettings *settings)
{
    check(db, sqlite3_create_collation_v2(db, collation::kName, SQLITE_UTF8, nullptr, collation::sqliteCompare, nullptr),
          collation::kName);
    check(db, sqlite3_create_collation_v2(db, decimal::kCollation, SQLITE_UTF8, nullptr, decimal::sqliteCompare, nullptr),
          decimal::kCollation);
    runtime::registerExactAggregates(db);
    for (const Function &f : kFunctions) {
        // session values and clocks change between statements, so only pure functions are deterministic
        const int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
        if (f.maxArgs < 0) {
            check(db, sqlite3_create_function_v2(db, f.sqliteName, -1, flags, settings, f.call, nullptr, nullptr, nullptr),
                  f.sqliteName);
            continue;
        }
        for (int n = f.minArgs; n <= f.maxArgs; ++n)
            check(db, sqlite3_create_function_v2(db, f.sqliteName, n, flags, settings, f.call, nullptr, nullptr, nullptr),
                  f.sqliteName);
    }
}

std::optional<BuiltinArity> builtinArity(const QString &name)
{
    for (const Function &f : kFunctions)
        if (f.tsqlName && name.compare(QLatin1String(f.tsqlName), Qt::CaseInsensitive) == 0)
            return BuiltinArity{f.minArgs, f.maxArgs};
    return std::nullopt;
}

} // namespace tsql
