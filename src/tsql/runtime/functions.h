// Bodies of the runtime SQLite functions, grouped by file; register.cpp maps
// them to their SQLite names.
#pragma once

#include "tsql/runtime/function_call.h"

namespace tsql::runtime {

// operators.cpp
void fnAdd(Call &call);
void fnDiv(Call &call);
void fnMod(Call &call);
void fnDateTimeAdd(Call &call);
void fnLike(Call &call);

// exact_arithmetic.cpp
void fnExact(Call &call);
void fnIntegerArithmetic(Call &call);
void fnNegate(Call &call);

// conversion_functions.cpp
void fnCast(Call &call);
void fnConvert(Call &call);
void fnStore(Call &call);
void fnTryCast(Call &call);
void fnTryConvert(Call &call);

// recursion.cpp
void fnRecursionLevel(Call &call);

// string_functions.cpp
void fnLeft(Call &call);
void fnRight(Call &call);
void fnSubstring(Call &call);
void fnCharIndex(Call &call);
void fnLen(Call &call);
void fnDataLength(Call &call);
void fnLTrim(Call &call);
void fnRTrim(Call &call);
void fnTrim(Call &call);
void fnConcat(Call &call);
void fnConcatWs(Call &call);
void fnUpper(Call &call);
void fnLower(Call &call);
void fnReplace(Call &call);
void fnSpace(Call &call);
void fnReplicate(Call &call);
void fnReverse(Call &call);
void fnStuff(Call &call);
void fnPatIndex(Call &call);
void fnQuoteName(Call &call);
void fnStr(Call &call);

// character_functions.cpp
void fnAscii(Call &call);
void fnChar(Call &call);
void fnNChar(Call &call);
void fnUnicode(Call &call);

// math_functions.cpp
void fnAbs(Call &call);
void fnRound(Call &call);
void fnFloor(Call &call);
void fnCeiling(Call &call);
void fnSign(Call &call);
void fnPower(Call &call);
void fnSqrt(Call &call);
void fnIsNumeric(Call &call);
void fnRand(Call &call);

// date_construction.cpp
void fnEndOfMonth(Call &call);
void fnDateFromParts(Call &call);
void fnDateTimeFromParts(Call &call);
void fnSmallDateTimeFromParts(Call &call);
void fnDateTime2FromParts(Call &call);
void fnTimeFromParts(Call &call);
void fnDateTimeOffsetFromParts(Call &call);

// date_functions.cpp
void fnGetDate(Call &call);
void fnGetUtcDate(Call &call);
void fnSysDateTime(Call &call);
void fnSysUtcDateTime(Call &call);
void fnSysDateTimeOffset(Call &call);
void fnDateAdd(Call &call);
void fnDateDiff(Call &call);
void fnDatePart(Call &call);
void fnDateName(Call &call);
void fnYear(Call &call);
void fnMonth(Call &call);
void fnDay(Call &call);
void fnIsDate(Call &call);

// session_functions.cpp
void fnIsNull(Call &call);
void fnNullIf(Call &call);
void fnCoalesce(Call &call);
void fnNewId(Call &call);
void fnSpid(Call &call);
void fnLanguage(Call &call);
void fnDateFirst(Call &call);
void fnRowCount(Call &call);
void fnError(Call &call);
void fnTranCount(Call &call);
void fnDbName(Call &call);
void fnSUserSName(Call &call);
void fnHostName(Call &call);

} // namespace tsql::runtime
