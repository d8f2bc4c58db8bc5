// Every server error the engine raises, built from its row of the message
// table (message_rows.inc): one factory per SQL Server message number whose
// name says what the error is and whose parameters name its arguments. Each
// returns the error with SQL Server's level and state; the executor sets the line.
#pragma once

#include "tsql/engine/server_message.h"

#include <QStringList>

#include <optional>

namespace tsql::errors {

// Builds an error of the given number, level and text (line unset): for texts
// the table does not hold (RAISERROR's and THROW's own, a storage failure).
Error make(int number, int severity, const QString &text, int state = 1);

// The table's error number, each placeholder of its text replaced by the next
// argument, in the row's state unless state is given.
Error numbered(int number, const QStringList &arguments = {}, std::optional<int> state = {});

// ---- Syntax (parser) ----
inline Error syntaxNear(const QString &token) { return numbered(102, {token}); }
inline Error syntaxNearKeyword(const QString &keyword) { return numbered(156, {keyword}); }
inline Error unclosedQuote(const QString &rest) { return numbered(105, {rest}); }
inline Error missingEndComment() { return numbered(113); }
// statement e.g. 'CREATE VIEW'.
inline Error mustBeFirstInBatch(const QString &statement) { return numbered(111, {statement}); }
inline Error dropIndexNeedsTable() { return numbered(159); }
// [] or "" as a name: state 1 in a statement, 5 for a SELECT INTO column.
inline Error emptyName(int state) { return numbered(1038, {}, state); }

// ---- Names and objects ----
inline Error invalidColumn(const QString &column) { return numbered(207, {column}); }
inline Error invalidObject(const QString &object) { return numbered(208, {object}); }
inline Error ambiguousColumn(const QString &column) { return numbered(209, {column}); }
inline Error ambiguousTable(const QString &table) { return numbered(8154, {table}); }
inline Error multiPartIdentifier(const QString &identifier) { return numbered(4104, {identifier}); }
inline Error objectExists(const QString &object) { return numbered(2714, {object}); }
inline Error duplicateColumnName(const QString &column, const QString &table)
{
    return numbered(2705, {column, table});
}
inline Error columnNotInTarget(const QString &column) { return numbered(1911, {column}); }
// SET IDENTITY_INSERT on a missing table.
inline Error cannotFindObjectToSet(const QString &object) { return numbered(1088, {object}); }
inline Error truncateObjectMissing(const QString &object) { return numbered(4701, {object}); }
// CREATE TRIGGER ON a missing table.
inline Error invalidForOperation(const QString &object) { return numbered(8197, {object}); }
// operation: "ALTER TABLE ALTER COLUMN" or "ALTER TABLE DROP COLUMN".
inline Error columnNotInTable(const QString &operation, const QString &column, const QString &table)
{
    return numbered(4924, {operation, column, table});
}
// kind: "object" or "index".
inline Error dependentOnColumn(const QString &name, const QString &column,
                               const QString &kind = QStringLiteral("object"))
{
    return numbered(5074, {kind, name, QStringLiteral("column"), column});
}
inline Error columnAccessed(const QString &operation, const QString &column)
{
    return numbered(4922, {operation, column});
}
// kind: "table", "index", "view", "procedure", "function", "trigger", "database".
inline Error cannotDrop(const QString &kind, const QString &name)
{
    return numbered(3701, {QStringLiteral("drop"), kind, name});
}
inline Error databaseInUse(const QString &database) { return numbered(3702, {database}); }
inline Error procedureNotFound(const QString &procedure) { return numbered(2812, {procedure}); }
inline Error notAConstraint(const QString &name) { return numbered(3728, {name}); }
inline Error couldNotDropConstraint() { return numbered(3727); }
inline Error indexExists(const QString &index, const QString &table)
{
    return numbered(1913, {index, QStringLiteral("table"), table});
}
inline Error couldNotCreateConstraint() { return numbered(1750); }
inline Error primaryKeyExists(const QString &table) { return numbered(1779, {table}); }
inline Error nullablePrimaryKey(const QString &table) { return numbered(8111, {table}); }
inline Error multipleIdentity(const QString &table) { return numbered(2744, {table}); }
inline Error unknownType(int ordinal, const QString &type) { return numbered(2715, {QString::number(ordinal), type}); }
// CAST/CONVERT to a type that is not a system type.
inline Error undefinedSystemType(const QString &type) { return numbered(243, {type}); }
inline Error notInGroupBy(const QString &column) { return numbered(8120, {column}); }
inline Error notInGroupByHaving(const QString &column) { return numbered(8121, {column}); }
inline Error notInGroupByOrderBy(const QString &column) { return numbered(8127, {column}); }
inline Error notBuiltinFunction(const QString &function)
{
    return numbered(195, {function, QStringLiteral("built-in function name")});
}
inline Error functionArgCount(const QString &function, int count)
{
    return numbered(174, {function, QString::number(count)});
}
inline Error functionArgRange(const QString &function, int minArgs, int maxArgs)
{
    return numbered(189, {function, QString::number(minArgs), QString::number(maxArgs)});
}
inline Error undeclaredVariable(const QString &variable) { return numbered(137, {variable}); }
inline Error undeclaredTableVariable(const QString &variable) { return numbered(1087, {variable}); }
// option: "BACKUP", or the date function of a datepart.
inline Error unrecognizedOption(const QString &value, const QString &option) { return numbered(155, {value, option}); }
inline Error unionColumnCount() { return numbered(205); }

// ---- Data ----
inline Error insertValueCountMismatch() { return numbered(213); }
inline Error moreInsertColumnsThanValues() { return numbered(109); }
inline Error fewerInsertColumnsThanValues() { return numbered(110); }
inline Error selectFewerItemsThanInsert() { return numbered(120); }
inline Error selectMoreItemsThanInsert() { return numbered(121); }
// operation: "INSERT" or "UPDATE"; table as 'DB.dbo.T'.
inline Error nullNotAllowed(const QString &column, const QString &table, const QString &operation)
{
    return numbered(515, {column, table, operation});
}
// object as 'dbo.T'; keyValues already formatted (keyValueText); kind "PRIMARY KEY" or "UNIQUE KEY".
Error duplicateKeyUniqueIndex(const QString &object, const QString &index, const QStringList &keyValues);     // 2601
Error duplicateKey(const QString &kind, const QString &constraint, const QString &object,
                   const QStringList &keyValues);                                                              // 2627
Error createUniqueIndexDuplicate(const QString &object, const QString &index, const QStringList &keyValues);  // 1505
inline Error explicitIdentityValue(const QString &table) { return numbered(544, {table}); }
inline Error transactionCountMismatch(int before, int after)
{
    return numbered(266, {QString::number(before), QString::number(after)});
}
inline Error uncommittableTransaction() { return numbered(3930); }
inline Error identityValueMissing(const QString &table) { return numbered(545, {table}); }
inline Error identityNeedsColumnList(const QString &table) { return numbered(8101, {table}); }
inline Error noIdentityProperty(const QString &table) { return numbered(8106, {table}); }
inline Error identityInsertAlreadyOn(const QString &onTable, const QString &table)
{
    return numbered(8107, {onTable, table});
}
inline Error noIdentityColumn(const QString &table) { return numbered(7997, {table}); }
inline Error dbccTableMissing(const QString &table) { return numbered(2501, {table}); }
inline Error updateIdentity(const QString &column) { return numbered(8102, {column}); }
inline Error addNotNullColumn(const QString &column, const QString &table) { return numbered(4901, {column, table}); }
// RAISERROR's format: an argument of the wrong type, an unknown directive.
inline Error substitutionTypeMismatch(int parameter) { return numbered(2786, {QString::number(parameter)}); }
inline Error invalidFormatDirective(const QString &directive) { return numbered(2787, {directive}); }
inline Error truncation() { return numbered(8152); }
inline Error divideByZero() { return numbered(8134); }
// source: "varchar"/"nvarchar"; target: "int", "bit", ...
inline Error conversionFailed(const QString &source, const QString &value, const QString &target)
{
    return numbered(245, {source, value, target});
}
inline Error errorConverting(const QString &source, const QString &target) { return numbered(8114, {source, target}); }
// text too large for int (248) or for smallint/tinyint (244).
Error conversionOverflow(const QString &source, const QString &value, const QString &target);
// what: "expression", "numeric", "int", "varchar", ...
inline Error arithmeticOverflow(const QString &what, const QString &target) { return numbered(8115, {what, target}); }
inline Error arithmeticOverflowValue(const QString &type, const QString &value) { return numbered(220, {type, value}); }
inline Error dateTimeFromString() { return numbered(241); }
inline Error dateTimeOutOfRange(const QString &source, const QString &target)
{
    return numbered(242, {source, target});
}
inline Error moneyFromString() { return numbered(235); }
inline Error floatOutOfRange(const QString &literal) { return numbered(168, {literal, QStringLiteral("8")}); }
inline Error numberOutOfRange(const QString &literal) { return numbered(1007, {QStringLiteral("number"), literal}); }
// operation: "equal to", "less than", ...
inline Error incompatibleInOperator(const QString &left, const QString &right, const QString &operation)
{
    return numbered(402, {left, right, operation});
}
inline Error invalidArgumentType(const QString &type, int ordinal, const QString &function)
{
    return numbered(8116, {type, QString::number(ordinal), function});
}
inline Error uniqueidentifierFromString() { return numbered(8169); }
inline Error operandTypeClash(const QString &left, const QString &right) { return numbered(206, {left, right}); }
inline Error implicitConversion(const QString &source, const QString &target)
{
    return numbered(257, {source, target});
}
inline Error explicitConversion(const QString &source, const QString &target)
{
    return numbered(529, {source, target});
}
inline Error dateAddOverflow(const QString &type) { return numbered(517, {type}); }
inline Error invalidFloatingPoint() { return numbered(3623); }
inline Error dateDiffOverflow() { return numbered(535); }
inline Error datePartNotSupported(const QString &datepart, const QString &function, const QString &type)
{
    return numbered(9810, {datepart, function, type});
}
// function: "left", "right", "substring", "replicate", ...
inline Error invalidLengthParameter(const QString &function) { return numbered(536, {function}); }
inline Error invalidSubstringLength() { return numbered(537); }
// what: "type" or "column".
inline Error sizeTooLarge(int size, const QString &what, const QString &name, int max)
{
    return numbered(131, {QString::number(size), what, name, QString::number(max)});
}
inline Error invalidLength(int line, int value)
{
    return numbered(1001, {QString::number(line), QString::number(value)});
}
inline Error precisionTooLarge(int ordinal, int precision)
{
    return numbered(2750, {QString::number(ordinal), QString::number(precision), QStringLiteral("38")});
}
inline Error scaleAbovePrecision() { return numbered(192); }

// ---- Variables, flow and modules ----
inline Error variableAlreadyDeclared(const QString &variable) { return numbered(134, {variable}); }
inline Error assignmentWithRetrieval() { return numbered(141); }
inline Error breakOutsideWhile() { return numbered(135); }
inline Error continueOutsideWhile() { return numbered(136); }
inline Error labelAlreadyDeclared(const QString &label) { return numbered(132, {label}); }
inline Error labelNotDeclared(const QString &label) { return numbered(133, {label}); }
inline Error gotoIntoTry() { return numbered(1026); }
inline Error returnValueNotAllowed() { return numbered(178); }
// RAISERROR with a text: number 50000.
inline Error userMessage(const QString &text, int severity, int state) { return make(50000, severity, text, state); }
// THROW number, 'text', state.
inline Error thrownError(int number, const QString &text, int state) { return make(number, 16, text, state); }
inline Error raiserrorMessageMissing(int number, int severity, int state)
{
    return numbered(18054, {QString::number(number), QString::number(severity), QString::number(state)});
}
inline Error raiserrorNumberInvalid(int number)
{
    return numbered(2732, {QString::number(number), QStringLiteral("13000"), QStringLiteral("2147483647")});
}
inline Error severityNeedsLog() { return numbered(2754, {QStringLiteral("18")}); }
inline Error throwNumberOutOfRange(int number) { return numbered(35100, {QString::number(number)}); }
inline Error rethrowOutsideCatch() { return numbered(10704); }
inline Error procedureHasNoParameters(const QString &procedure) { return numbered(8146, {procedure}); }
inline Error parameterNotOutput(const QString &parameter) { return numbered(8162, {parameter}); }
inline Error userFunctionNotFound(const QString &first, const QString &name) { return numbered(4121, {first, name}); }
inline Error tooFewFunctionArguments(const QString &function) { return numbered(313, {function}); }
inline Error incompatibleAlter(const QString &object) { return numbered(2010, {object}); }
// A system procedure's argument of the wrong type; type as "ntext/nchar/nvarchar".
inline Error parameterType(const QString &parameter, const QString &type, int state)
{
    return numbered(214, {parameter, type}, state);
}
inline Error parameterizedQueryArgument(const QString &query, const QString &parameter)
{
    return numbered(8178, {query, parameter});
}
inline Error executeInsideFunction() { return numbered(557); }
inline Error sideEffectInFunction(const QString &operation) { return numbered(443, {operation}); }
// The client's attention.
inline Error queryCancelled() { return numbered(3617); }

// ---- Server, logins and databases ----
inline Error databaseMissing(const QString &database) { return numbered(911, {database}); }
inline Error databaseExists(const QString &database) { return numbered(1801, {database}); }
inline Error cannotOpenDatabase(const QString &database) { return numbered(4060, {database}); }
inline Error cannotOpenFile(const QString &path, const QString &reason) { return numbered(5120, {path, reason}); }
inline Error loginFailed(const QString &login) { return numbered(18456, {login}); }
inline Error untrustedDomainLogin() { return numbered(18452); }
// statement: "CREATE DATABASE", ...
inline Error permissionDenied(const QString &statement, const QString &database)
{
    return numbered(262, {statement, database});
}
inline Error unknownLanguage(const QString &language) { return numbered(2740, {language}); }
inline Error invalidDateFormat(const QString &format) { return numbered(2741, {format}); }
inline Error dateFirstOutOfRange(int value) { return numbered(2742, {QString::number(value)}); }
inline Error loginExists(const QString &login) { return numbered(15025, {login}); }
// verb: "alter", "drop", "find" ...; kind: "login", "object".
inline Error missingOrDenied(const QString &verb, const QString &kind, const QString &name)
{
    return numbered(15151, {verb, kind, name});
}
inline Error noPermission() { return numbered(15247); }
inline Error invalidLanguageName(const QString &language) { return numbered(15033, {language}); }
inline Error notAValidLogin(const QString &login) { return numbered(15007, {login}); }
inline Error notAFixedRole(const QString &role) { return numbered(15412, {role}); }
// A system procedure's database argument names no database.
inline Error noSuchDatabase(const QString &database) { return numbered(15010, {database}); }
// levels e.g. "100, 110, or 120".
inline Error invalidCompatibilityLevel(const QString &levels) { return numbered(15048, {levels}); }
inline Error noSuchDatabaseOption(const QString &option) { return numbered(15011, {option}); }
inline Error dbOptionUsage() { return numbered(15241); }
inline Error backupInTransaction() { return numbered(3021); }
inline Error fileNotFound(const QString &file, const QString &database) { return numbered(8985, {file, database}); }
inline Error objectNotFound(const QString &object) { return numbered(15165, {object}); }
inline Error renameAmbiguous(const QString &type) { return numbered(15248, {type}); }
inline Error renameItemMissing(const QString &name, const QString &database, const QString &type)
{
    return numbered(15225, {name, database, type});
}
// kind: "column", "object" ...
inline Error renameInUse(const QString &name, const QString &kind) { return numbered(15335, {name, kind}); }
inline Error objectNotInDatabase(const QString &object, const QString &database)
{
    return numbered(15009, {object, database});
}
inline Error noTextForObject(const QString &object) { return numbered(15197, {object}); }

// ---- Transactions ----
inline Error commitWithoutBegin() { return numbered(3902); }
inline Error rollbackWithoutBegin() { return numbered(3903); }
inline Error transactionEndedInTrigger() { return numbered(3609); }
inline Error noSuchSavepoint(const QString &name) { return numbered(6401, {name}); }
inline Error saveWithoutTransaction() { return numbered(628); }
// statement e.g. "CREATE DATABASE".
inline Error notInTransaction(const QString &statement) { return numbered(226, {statement}); }

// ---- Procedures ----
inline Error namedArgumentsFollow(int position) { return numbered(119, {QString::number(position)}); }
inline Error tooManyArguments(const QString &procedure) { return numbered(8144, {procedure}); }
inline Error notAParameter(const QString &parameter, const QString &procedure)
{
    return numbered(8145, {parameter, procedure});
}
inline Error parameterNotSupplied(const QString &procedure, const QString &parameter)
{
    return numbered(201, {procedure, parameter});
}
inline Error preparedHandleNotFound(qint64 handle) { return numbered(8179, {QString::number(handle)}); }

// ---- Executor ----
inline Error orderByPositionOutOfRange(const QString &position) { return numbered(108, {position}); }
inline Error orderByNotInUnionSelect() { return numbered(104); }
inline Error mustSpecifyTable() { return numbered(263); }
inline Error lockTimeout() { return numbered(1222); }
inline Error deadlockVictim(int spid) { return numbered(1205, {QString::number(spid), QStringLiteral("lock")}); }
inline Error internalError(const QString &detail) { return numbered(8630, {detail}); }
inline Error statementNotSupported(const QString &keyword) { return numbered(40517, {keyword}); }
inline Error explicitDropIndexOfConstraint(const QString &index, const QString &kind)
{
    return numbered(3723, {index, kind});
}
inline Error dropExistingIndexMissing(const QString &index, const QString &table)
{
    return numbered(7999, {index, table});
}
inline Error alterDatabaseDenied(const QString &database) { return numbered(5011, {database}); }
inline Error alterDatabaseFailed() { return numbered(5069, {QStringLiteral("ALTER DATABASE")}); }
inline Error identityType(const QString &column) { return numbered(2749, {column}); }
inline Error nestingTooDeep() { return numbered(217, {QStringLiteral("32")}); }
inline Error viewColumnWithoutName(int ordinal) { return numbered(4511, {QString::number(ordinal)}); }
inline Error triggerNotOnTable(const QString &trigger, const QString &table)
{
    return numbered(4920, {trigger, table});
}
inline Error constraintsNotToggled() { return numbered(4916); }
inline Error cursorAlreadyOpen() { return numbered(16905); }
// A fetch direction a forward-only cursor refuses.
inline Error cursorFetchType(const QString &direction) { return numbered(16911, {QStringLiteral("fetch"), direction}); }
inline Error cursorExists(const QString &cursor) { return numbered(16915, {cursor}); }
inline Error cursorMissing(const QString &cursor) { return numbered(16916, {cursor}); }
inline Error cursorNotOpen() { return numbered(16917); }
inline Error cursorFetchIntoMismatch() { return numbered(16924); }
inline Error cursorReadOnly() { return numbered(16929); }
inline Error cursorNoCurrentRow() { return numbered(16931); }
inline Error cursorTableNotUpdatable() { return numbered(16933); }
inline Error cursorNotAllocated(const QString &variable) { return numbered(16950, {variable}); }

} // namespace tsql::errors
