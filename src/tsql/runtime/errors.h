// Every server error the engine raises: one factory per SQL Server message
// number, worded exactly as SQL Server words it. Each returns the error with
// SQL Server's level and state; the executor sets the line.
#pragma once

#include "tsql/engine/server_message.h"

#include <QStringList>

namespace tsql::errors {

// Builds an error of the given number, level and text (line unset).
Error make(int number, int severity, const QString &text, int state = 1);

// ---- Syntax (parser) ----
Error syntaxNear(const QString &token);           // 102
Error syntaxNearKeyword(const QString &keyword);  // 156
Error unclosedQuote(const QString &rest);         // 105
Error missingEndComment();                        // 113
Error mustBeFirstInBatch(const QString &statement); // 111, e.g. 'CREATE VIEW'
Error dropIndexNeedsTable();                      // 159
Error emptyName();                                // 1038: [] or "" as a name

// ---- Names and objects ----
Error invalidColumn(const QString &column);                              // 207
Error invalidObject(const QString &object);                              // 208
Error ambiguousColumn(const QString &column);                            // 209
Error ambiguousTable(const QString &table);                              // 8154
Error multiPartIdentifier(const QString &identifier);                    // 4104
Error objectExists(const QString &object);                               // 2714
Error duplicateColumnName(const QString &column, const QString &table);  // 2705
Error columnNotInTarget(const QString &column);                          // 1911
Error cannotFindObject(const QString &object);                           // 4902
Error cannotFindObjectToSet(const QString &object);                      // 1088 (SET IDENTITY_INSERT)
Error truncateObjectMissing(const QString &object);                      // 4701
Error invalidForOperation(const QString &object);                        // 8197 (CREATE TRIGGER ON)
// operation: "ALTER TABLE ALTER COLUMN" or "ALTER TABLE DROP COLUMN".
Error columnNotInTable(const QString &operation, const QString &column, const QString &table); // 4924
Error objectDependsOnColumn(const QString &object, const QString &column);                    // 5074
Error columnAccessed(const QString &operation, const QString &column);                        // 4922
// kind: "table", "index", "view", "procedure", "function", "trigger", "database".
Error cannotDrop(const QString &kind, const QString &name);              // 3701
Error databaseInUse(const QString &database);                            // 3702
Error procedureNotFound(const QString &procedure);                       // 2812
Error notAConstraint(const QString &name);                               // 3728
Error couldNotDropConstraint();                                          // 3727
Error indexExists(const QString &index, const QString &table);           // 1913
Error couldNotCreateConstraint();                                        // 1750
Error primaryKeyExists(const QString &table);                            // 1779
Error nullablePrimaryKey(const QString &table);                          // 8111
Error multipleIdentity(const QString &table);                            // 2744
Error unknownType(int ordinal, const QString &type);                     // 2715
Error undefinedSystemType(const QString &type);                          // 243 (CAST/CONVERT)
Error notInGroupBy(const QString &column);                               // 8120
Error notInGroupByHaving(const QString &column);                         // 8121
Error notInGroupByOrderBy(const QString &column);                        // 8127
Error notBuiltinFunction(const QString &function);                       // 195
Error functionArgCount(const QString &function, int count);              // 174
Error functionArgRange(const QString &function, int minArgs, int maxArgs); // 189
Error undeclaredVariable(const QString &variable);                       // 137
Error undeclaredTableVariable(const QString &variable);                  // 1087
Error nameNotPermitted(const QString &name);                             // 128
Error nonBooleanCondition(const QString &near);                          // 4145
Error invalidDatePart(const QString &datepart, const QString &function); // 155
Error emptyObjectName();                                                 // 1038
Error orderByNotInDistinct();                                            // 145
Error unionColumnCount();                                                // 205

// ---- Data ----
Error insertValueCountMismatch();                                        // 213
Error moreInsertColumnsThanValues();                                     // 109
Error fewerInsertColumnsThanValues();                                    // 110
Error selectFewerItemsThanInsert();                                      // 120
Error selectMoreItemsThanInsert();                                       // 121
// operation: "INSERT" or "UPDATE"; table as 'DB.dbo.T'.
Error nullNotAllowed(const QString &column, const QString &table, const QString &operation); // 515
// object as 'dbo.T'; keyValues already formatted (keyValueText).
Error duplicateKeyUniqueIndex(const QString &object, const QString &index, const QStringList &keyValues);     // 2601
Error duplicateKeyPrimary(const QString &constraint, const QString &object, const QStringList &keyValues);    // 2627
Error duplicateKeyUnique(const QString &constraint, const QString &object, const QStringList &keyValues);     // 2627
Error createUniqueIndexDuplicate(const QString &object, const QString &index, const QStringList &keyValues);  // 1505
Error explicitIdentityValue(const QString &table);                       // 544
Error transactionCountMismatch(int before, int after);                   // 266
Error uncommittableTransaction();                                        // 3930
Error identityValueMissing(const QString &table);                        // 545
Error identityNeedsColumnList(const QString &table);                     // 8101
Error noIdentityProperty(const QString &table);                          // 8106
Error identityInsertAlreadyOn(const QString &onTable, const QString &table); // 8107
Error noIdentityColumn(const QString &table);                            // 7997
Error dbccTableMissing(const QString &table);                            // 2501
Error updateIdentity(const QString &column);                             // 8102
Error addNotNullColumn(const QString &column, const QString &table);     // 4901
Error subqueryMultipleValues();                                          // 512
Error substitutionTypeMismatch(int parameter);                           // 2786 (RAISERROR)
Error invalidFormatDirective(const QString &directive);                  // 2787 (RAISERROR)
Error truncation();                                                      // 8152
Error divideByZero();                                                    // 8134
// source: "varchar"/"nvarchar"; target: "int", "bit", ...
Error conversionFailed(const QString &source, const QString &value, const QString &target);  // 245
Error errorConverting(const QString &source, const QString &target);                         // 8114
// text too large for int (248) or for smallint/tinyint (244, "INT2"/"INT1").
Error conversionOverflow(const QString &source, const QString &value, const QString &target); // 248 / 244
// what: "expression", "numeric", "int", "varchar", ...
Error arithmeticOverflow(const QString &what, const QString &target);                        // 8115
Error arithmeticOverflowValue(const QString &type, const QString &value);                    // 220
Error dateTimeFromString();                                                                  // 241
Error dateTimeOutOfRange(const QString &source, const QString &target);                      // 242
Error moneyFromString();                                                                     // 235
Error floatOutOfRange(const QString &literal);                                               // 168
Error numberOutOfRange(const QString &literal);                                              // 1007
// operation: "equal to", "less than", ...
Error incompatibleInOperator(const QString &left, const QString &right, const QString &operation); // 402
Error invalidArgumentType(const QString &type, int ordinal, const QString &function);        // 8116
Error uniqueidentifierFromString();                                                          // 8169
Error operandTypeClash(const QString &left, const QString &right);                           // 206
Error implicitConversion(const QString &source, const QString &target);                      // 257
Error explicitConversion(const QString &source, const QString &target);                      // 529
Error dateAddOverflow(const QString &type);                                                  // 517
Error invalidFloatingPoint();                                                                // 3623
Error dateDiffOverflow();                                                                    // 535
Error datePartNotSupported(const QString &datepart, const QString &function, const QString &type); // 9810
// function: "left", "right", "substring", "replicate", ...
Error invalidLengthParameter(const QString &function);                                      // 536
Error invalidSubstringLength();                                                              // 537
// what: "type" or "column".
Error sizeTooLarge(int size, const QString &what, const QString &name, int max);             // 131
Error invalidLength(int line, int value);                                                    // 1001
Error precisionTooLarge(int ordinal, int precision);                                         // 2750
Error scaleAbovePrecision();                                                                 // 192

// ---- Variables, flow and modules ----
Error variableAlreadyDeclared(const QString &variable);                  // 134
Error assignmentWithRetrieval();                                         // 141
Error breakOutsideWhile();                                               // 135
Error continueOutsideWhile();                                            // 136
Error labelAlreadyDeclared(const QString &label);                        // 132
Error labelNotDeclared(const QString &label);                            // 133
Error gotoIntoTry();                                                     // 1026
Error returnValueNotAllowed();                                           // 178
Error userMessage(const QString &text, int severity, int state);         // 50000 (RAISERROR text)
Error thrownError(int number, const QString &text, int state);           // THROW number, 'text', state
Error raiserrorMessageMissing(int number, int severity, int state);      // 18054
Error raiserrorNumberInvalid(int number);                                // 2732
Error severityNeedsLog();                                                // 2754
Error throwNumberOutOfRange(int number);                                 // 35100
Error rethrowOutsideCatch();                                             // 10704
Error procedureHasNoParameters(const QString &procedure);                // 8146
Error parameterNotOutput(const QString &parameter);                      // 8162
Error userFunctionNotFound(const QString &first, const QString &name);   // 4121
Error tooFewFunctionArguments(const QString &function);                  // 313
Error incompatibleAlter(const QString &object);                          // 2010
Error statementParameterType(const QString &parameter);                  // 214 (sp_executesql)
Error parameterizedQueryArgument(const QString &query, const QString &parameter); // 8178
Error executeInsideFunction();                                           // 557
Error sideEffectInFunction(const QString &operation);                    // 443
Error queryCancelled();                                                  // 3617 (attention)

// ---- Server, logins and databases ----
Error databaseMissing(const QString &database);                          // 911
Error databaseExists(const QString &database);                           // 1801
Error cannotOpenDatabase(const QString &database);                       // 4060
Error loginFailed(const QString &login);                                 // 18456
// statement: "CREATE DATABASE", ...
Error permissionDenied(const QString &statement, const QString &database); // 262
Error unknownLanguage(const QString &language);                          // 2740
Error invalidDateFormat(const QString &format);                          // 2741
Error dateFirstOutOfRange(int value);                                    // 2742
Error loginExists(const QString &login);                                 // 15025
// verb: "alter", "drop" ...
Error loginMissing(const QString &verb, const QString &login);           // 15151
Error noPermission();                                                    // 15247
Error invalidLanguageName(const QString &language);                      // 15033
Error notAValidLogin(const QString &login);                              // 15007
Error notAFixedRole(const QString &role);                                // 15412
Error noSuchDatabase(const QString &database);                           // 15010 (system procedures)
Error invalidCompatibilityLevel(const QString &levels);                  // 15048, levels "100, 110, or 120"
Error noSuchDatabaseOption(const QString &option);                       // 15011
Error dbOptionUsage();                                                   // 15241
Error unknownBackupOption(const QString &option);                        // 155
Error backupInTransaction();                                             // 3021
Error fileNotFound(const QString &file, const QString &database);        // 8985
Error objectNotFoundForPermission(const QString &object);                // 15151
Error renameAmbiguous(const QString &type);                              // 15248
Error renameItemMissing(const QString &name, const QString &database, const QString &type); // 15225
Error renameInUse(const QString &name, const QString &kind);             // 15335, kind "column", "object" ...
Error objectNotInDatabase(const QString &object, const QString &database); // 15009
Error noTextForObject(const QString &object);                            // 15197

// ---- Transactions ----
Error commitWithoutBegin();                                              // 3902
Error rollbackWithoutBegin();                                            // 3903
Error transactionEndedInTrigger();                                       // 3609
Error noSuchSavepoint(const QString &name);                              // 6401
Error saveWithoutTransaction();                                          // 628
Error notInTransaction(const QString &statement);                        // 226, e.g. "CREATE DATABASE"
Error databaseOutsideTransaction(const QString &database, int limit);    // 40517 (engine limit)

// ---- Procedures ----
Error namedArgumentsFollow(int position);                                // 119
Error tooManyArguments(const QString &procedure);                        // 8144
Error notAParameter(const QString &parameter, const QString &procedure); // 8145
Error parameterNotSupplied(const QString &procedure, const QString &parameter); // 201

// ---- Executor ----
Error orderByPositionOutOfRange(const QString &position);                // 108
Error orderByNotInUnionSelect();                                         // 104
Error mustSpecifyTable();                                                // 263
Error lockTimeout();                                                     // 1222
Error deadlockVictim(int spid);                                          // 1205
Error internalError(const QString &detail);                              // 8630
Error statementNotSupported(const QString &keyword);                     // 40517
Error explicitDropIndexOfConstraint(const QString &index, const QString &kind); // 3723
Error dropExistingIndexMissing(const QString &index, const QString &table);     // 7999
Error alterDatabaseDenied(const QString &database);                      // 5011
Error alterDatabaseFailed();                                             // 5069
Error identityType(const QString &column);                               // 2749
Error indexDependsOnColumn(const QString &index, const QString &column); // 5074
Error nestingTooDeep();                                                  // 217
Error viewColumnWithoutName(int ordinal);                                // 4511
Error cursorAlreadyOpen();                                               // 16905
Error cursorFetchType(const QString &direction);                         // 16911 (forward-only cursor)
Error cursorExists(const QString &cursor);                               // 16915
Error cursorMissing(const QString &cursor);                              // 16916
Error cursorNotOpen();                                                   // 16917
Error cursorFetchIntoMismatch();                                         // 16924
Error cursorReadOnly();                                                  // 16929
Error cursorNoCurrentRow();                                              // 16931
Error cursorTableNotUpdatable();                                         // 16933
Error cursorNotAllocated(const QString &variable);                       // 16950

} // namespace tsql::errors
