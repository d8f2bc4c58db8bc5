// NULL helpers (ISNULL, NULLIF, COALESCE), NEWID, and the session values
// behind @@SPID, @@LANGUAGE, @@DATEFIRST, @@ROWCOUNT, @@ERROR, DB_NAME() and
// SUSER_SNAME() and HOST_NAME().
#include "tsql/runtime/functions.h"

#include "tsql/runtime/collation.h"

#include <QUuid>

namespace tsql::runtime {

namespace {

void resultArgument(Call &call, int i)
{
    call.result(call.value(i));
}

bool equalValues(const Call &call, int a, int b)
{
    const bool numberA = call.sqliteType(a) == SQLITE_INTEGER || call.sqliteType(a) == SQLITE_FLOAT;
    const bool numberB = call.sqliteType(b) == SQLITE_INTEGER || call.sqliteType(b) == SQLITE_FLOAT;
    if (numberA || numberB)
        return call.real(a) == call.real(b);
    if (call.sqliteType(a) == SQLITE_BLOB || call.sqliteType(b) == SQLITE_BLOB)
        return call.value(a).toByteArray() == call.value(b).toByteArray();
    return collation::equal(call.text(a), call.text(b));
}

} // namespace

void fnIsNull(Call &call)
{
    resultArgument(call, call.isNull(0) ? 1 : 0);
}

void fnNullIf(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    if (!call.isNull(1) && equalValues(call, 0, 1))
        return call.resultNull();
    resultArgument(call, 0);
}

void fnCoalesce(Call &call)
{
    for (int i = 0; i < call.count(); ++i)
        if (!call.isNull(i))
            return resultArgument(call, i);
    call.resultNull();
}

void fnNewId(Call &call)
{
    call.resultText(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
}

void fnSpid(Call &call) { call.resultInteger(call.settings().spid); }
void fnLanguage(Call &call) { call.resultText(call.settings().language); }
void fnDateFirst(Call &call) { call.resultInteger(call.settings().dateFirst); }
void fnRowCount(Call &call) { call.resultInteger(call.settings().rowCount); }
void fnError(Call &call) { call.resultInteger(call.settings().lastError); }
void fnTranCount(Call &call) { call.resultInteger(call.settings().tranCount); }
void fnDbName(Call &call) { call.resultText(call.settings().databaseName); }
void fnSUserSName(Call &call) { call.resultText(call.settings().loginName); }
void fnHostName(Call &call) { call.resultText(call.settings().hostName); }

} // namespace tsql::runtime
