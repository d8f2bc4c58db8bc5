// Factories of the engine's server errors, texts as SQL Server gives them.
#include "tsql/runtime/errors.h"
#include "tsql/runtime/schema_errors.h"

namespace tsql::errors {

namespace {

QString keyList(const QStringList &values)
{
    return values.join(QStringLiteral(", "));
}

} // namespace

Error make(int number, int severity, const QString &text, int state)
{
    ServerMessage message;
    message.number = number;
    message.severity = severity;
    message.state = state;
    message.text = text;
    return Error(std::move(message));
}

Error constraintConflict(const QString &statement, const QString &kind, const QString &constraint,
                         const QString &database, const QString &table, const QString &column)
{
    return make(547, 16,
                QStringLiteral("The %1 statement conflicted with the %2 constraint \"%3\". The conflict occurred in "
                               "database \"%4\", table \"%5\"%6.")
                    .arg(statement, kind, constraint, database, table,
                         column.isEmpty() ? QString() : QStringLiteral(", column '%1'").arg(column)),
                0);
}

Error truncateReferenced(const QString &table)
{
    return make(4712, 16,
                QStringLiteral("Cannot truncate table '%1' because it is being referenced by a FOREIGN KEY constraint.")
                    .arg(table));
}

Error dropReferenced(const QString &object)
{
    return make(3726, 16,
                QStringLiteral("Could not drop object '%1' because it is referenced by a FOREIGN KEY constraint.")
                    .arg(object));
}

Error foreignKeyInvalidTable(const QString &key, const QString &table)
{
    return make(1767, 16, QStringLiteral("Foreign key '%1' references invalid table '%2'.").arg(key, table), 0);
}

Error noCandidateKey(const QString &table, const QString &key)
{
    return make(1776, 16,
                QStringLiteral("There are no primary or candidate keys in the referenced table '%1' that match the "
                               "referencing column list in the foreign key '%2'.")
                    .arg(table, key),
                0);
}

Error constraintMissing(const QString &constraint)
{
    return make(4917, 16, QStringLiteral("Constraint '%1' does not exist.").arg(constraint), 0);
}

Error viewMoreColumnNames(const QString &view)
{
    return make(4502, 16, QStringLiteral("View or function '%1' has more column names specified than columns defined.")
                              .arg(view));
}

Error viewBindingErrors(const QString &view)
{
    return make(4413, 16, QStringLiteral("Could not use view or function '%1' because of binding errors.").arg(view));
}


// ---- Syntax (parser) ----

Error syntaxNear(const QString &token)
{
    return make(102, 15, QStringLiteral("Incorrect syntax near '%1'.").arg(token));
}

Error syntaxNearKeyword(const QString &keyword)
{
    return make(156, 15, QStringLiteral("Incorrect syntax near the keyword '%1'.").arg(keyword));
}

Error unclosedQuote(const QString &rest)
{
    return make(105, 15, QStringLiteral("Unclosed quotation mark after the character string '%1'.").arg(rest));
}

Error missingEndComment()
{
    return make(113, 15, QStringLiteral("Missing end comment mark '*/'."));
}

Error mustBeFirstInBatch(const QString &statement)
{
    return make(111, 15, QStringLiteral("'%1' must be the first statement in a query batch.").arg(statement));
}

Error dropIndexNeedsTable()
{
    return make(159, 15, QStringLiteral("Must specify the table name and index name for the DROP INDEX statement."));
}

Error emptyName()
{
    return make(1038, 15, QStringLiteral(
        "An object or column name is missing or empty. For SELECT INTO statements, verify each column has a name. "
        "For other statements, look for empty alias names. Aliases defined as \"\" or [] are not allowed. "
        "Change the alias to a valid name."));
}

// ---- Names and objects ----

Error invalidColumn(const QString &column)
{
    return make(207, 16, QStringLiteral("Invalid column name '%1'.").arg(column));
}

Error invalidObject(const QString &object)
{
    return make(208, 16, QStringLiteral("Invalid object name '%1'.").arg(object));
}

Error ambiguousColumn(const QString &column)
{
    return make(209, 16, QStringLiteral("Ambiguous column name '%1'.").arg(column));
}

Error ambiguousTable(const QString &table)
{
    return make(8154, 16, QStringLiteral("The table '%1' is ambiguous.").arg(table));
}

Error multiPartIdentifier(const QString &identifier)
{
    return make(4104, 16, QStringLiteral("The multi-part identifier \"%1\" could not be bound.").arg(identifier));
}

Error objectExists(const QString &object)
{
    return make(2714, 16, QStringLiteral("There is already an object named '%1' in the database.").arg(object), 6);
}

Error duplicateColumnName(const QString &column, const QString &table)
{
    return make(2705, 16,
                QStringLiteral("Column names in each table must be unique. Column name '%1' in table '%2' is "
                               "specified more than once.").arg(column, table), 3);
}

Error columnNotInTarget(const QString &column)
{
    return make(1911, 16, QStringLiteral("Column name '%1' does not exist in the target table or view.").arg(column));
}

Error cannotFindObject(const QString &object)
{
    return make(4902, 16,
                QStringLiteral("Cannot find the object \"%1\" because it does not exist or you do not have "
                               "permissions.").arg(object));
}

Error cannotFindObjectToSet(const QString &object)
{
    Error error = cannotFindObject(object);
    error.message().number = 1088;
    return error;
}

Error truncateObjectMissing(const QString &object)
{
    return make(4701, 16,
                QStringLiteral("Cannot find the object \"%1\" because it does not exist or you do not have "
                               "permissions.").arg(object));
}

Error invalidForOperation(const QString &object)
{
    return make(8197, 16, QStringLiteral("The object '%1' does not exist or is invalid for this operation.").arg(object), 4);
}

Error columnNotInTable(const QString &operation, const QString &column, const QString &table)
{
    return make(4924, 16,
                QStringLiteral("%1 failed because column '%2' does not exist in table '%3'.")
                    .arg(operation, column, table));
}

Error objectDependsOnColumn(const QString &object, const QString &column)
{
    return make(5074, 16, QStringLiteral("The object '%1' is dependent on column '%2'.").arg(object, column));
}

Error columnAccessed(const QString &operation, const QString &column)
{
    return make(4922, 16,
                QStringLiteral("%1 %2 failed because one or more objects access this column.")
                    .arg(operation, column), 9);
}

Error cannotDrop(const QString &kind, const QString &name)
{
    return make(3701, 11,
                QStringLiteral("Cannot drop the %1 '%2', because it does not exist or you do not have permission.")
                    .arg(kind, name), 5);
}

Error databaseInUse(const QString &database)
{
    return make(3702, 16,
                QStringLiteral("Cannot drop database \"%1\" because it is currently in use.").arg(database), 4);
}

Error procedureNotFound(const QString &procedure)
{
    return make(2812, 16, QStringLiteral("Could not find stored procedure '%1'.").arg(procedure), 62);
}

Error notAConstraint(const QString &name)
{
    return make(3728, 16, QStringLiteral("'%1' is not a constraint.").arg(name));
}

Error couldNotDropConstraint()
{
    return make(3727, 16, QStringLiteral("Could not drop constraint. See previous errors."), 0);
}

Error indexExists(const QString &index, const QString &table)
{
    return make(1913, 16,
                QStringLiteral("The operation failed because an index or statistics with name '%1' already exists "
                               "on table '%2'.").arg(index, table));
}

Error couldNotCreateConstraint()
{
    return make(1750, 16, QStringLiteral("Could not create constraint or index. See previous errors."), 0);
}

Error primaryKeyExists(const QString &table)
{
    return make(1779, 16, QStringLiteral("Table '%1' already has a primary key defined on it.").arg(table), 0);
}

Error nullablePrimaryKey(const QString &table)
{
    return make(8111, 16,
                QStringLiteral("Cannot define PRIMARY KEY constraint on nullable column in table '%1'.").arg(table));
}

Error multipleIdentity(const QString &table)
{
    return make(2744, 16,
                QStringLiteral("Multiple identity columns specified for table '%1'. Only one identity column per "
                               "table is allowed.").arg(table), 2);
}

Error unknownType(int ordinal, const QString &type)
{
    return make(2715, 16,
                QStringLiteral("Column, parameter, or variable #%1: Cannot find data type %2.").arg(ordinal).arg(type),
                6);
}

Error undefinedSystemType(const QString &type)
{
    return make(243, 16, QStringLiteral("Type %1 is not a defined system type.").arg(type), 2);
}

Error notInGroupBy(const QString &column)
{
    return make(8120, 16,
                QStringLiteral("Column '%1' is invalid in the select list because it is not contained in either an "
                               "aggregate function or the GROUP BY clause.").arg(column));
}

Error notInGroupByHaving(const QString &column)
{
    return make(8121, 16,
                QStringLiteral("Column '%1' is invalid in the HAVING clause because it is not contained in either an "
                               "aggregate function or the GROUP BY clause.").arg(column));
}

Error notInGroupByOrderBy(const QString &column)
{
    return make(8127, 16,
                QStringLiteral("Column \"%1\" is invalid in the ORDER BY clause because it is not contained in either "
                               "an aggregate function or the GROUP BY clause.").arg(column));
}

Error notBuiltinFunction(const QString &function)
{
    return make(195, 15, QStringLiteral("'%1' is not a recognized built-in function name.").arg(function), 10);
}

Error functionArgCount(const QString &function, int count)
{
    return make(174, 15, QStringLiteral("The %1 function requires %2 argument(s).").arg(function).arg(count));
}

Error functionArgRange(const QString &function, int minArgs, int maxArgs)
{
    return make(189, 15,
                QStringLiteral("The %1 function requires %2 to %3 arguments.").arg(function).arg(minArgs).arg(maxArgs));
}

Error undeclaredVariable(const QString &variable)
{
    return make(137, 15, QStringLiteral("Must declare the scalar variable \"%1\".").arg(variable), 2);
}

Error undeclaredTableVariable(const QString &variable)
{
    return make(1087, 15, QStringLiteral("Must declare the table variable \"%1\".").arg(variable), 2);
}

Error nameNotPermitted(const QString &name)
{
    return make(128, 15,
                QStringLiteral("The name \"%1\" is not permitted in this context. Valid expressions are constants, "
                               "constant expressions, and (in some contexts) variables. Column names are not "
                               "permitted.").arg(name));
}

Error nonBooleanCondition(const QString &near)
{
    return make(4145, 15,
                QStringLiteral("An expression of non-boolean type specified in a context where a condition is "
                               "expected, near '%1'.").arg(near));
}

Error invalidDatePart(const QString &datepart, const QString &function)
{
    return make(155, 15, QStringLiteral("'%1' is not a recognized %2 option.").arg(datepart, function));
}

Error emptyObjectName()
{
    return make(1038, 15,
                QStringLiteral("An object or column name is missing or empty. For SELECT INTO statements, verify "
                               "each column has a name. For other statements, look for empty alias names. Aliases "
                               "defined as \"\" or [] are not allowed. Change the alias to a valid name."), 5);
}

Error orderByNotInDistinct()
{
    return make(145, 15,
                QStringLiteral("ORDER BY items must appear in the select list if SELECT DISTINCT is specified."));
}

Error unionColumnCount()
{
    return make(205, 16,
                QStringLiteral("All queries combined using a UNION, INTERSECT or EXCEPT operator must have an equal "
                               "number of expressions in their target lists."));
}

// ---- Data ----

Error insertValueCountMismatch()
{
    return make(213, 16, QStringLiteral("Column name or number of supplied values does not match table definition."));
}

Error moreInsertColumnsThanValues()
{
    return make(109, 15,
                QStringLiteral("There are more columns in the INSERT statement than values specified in the VALUES "
                               "clause. The number of values in the VALUES clause must match the number of columns "
                               "specified in the INSERT statement."));
}

Error fewerInsertColumnsThanValues()
{
    return make(110, 15,
                QStringLiteral("There are fewer columns in the INSERT statement than values specified in the VALUES "
                               "clause. The number of values in the VALUES clause must match the number of columns "
                               "specified in the INSERT statement."));
}

Error selectFewerItemsThanInsert()
{
    return make(120, 15,
                QStringLiteral("The select list for the INSERT statement contains fewer items than the insert list. "
                               "The number of SELECT values must match the number of INSERT columns."));
}

Error selectMoreItemsThanInsert()
{
    return make(121, 15,
                QStringLiteral("The select list for the INSERT statement contains more items than the insert list. "
                               "The number of SELECT values must match the number of INSERT columns."));
}

Error nullNotAllowed(const QString &column, const QString &table, const QString &operation)
{
    return make(515, 16,
                QStringLiteral("Cannot insert the value NULL into column '%1', table '%2'; column does not allow "
                               "nulls. %3 fails.").arg(column, table, operation), 2);
}

Error duplicateKeyUniqueIndex(const QString &object, const QString &index, const QStringList &keyValues)
{
    return make(2601, 14,
                QStringLiteral("Cannot insert duplicate key row in object '%1' with unique index '%2'. The duplicate "
                               "key value is (%3).").arg(object, index, keyList(keyValues)));
}

Error duplicateKeyPrimary(const QString &constraint, const QString &object, const QStringList &keyValues)
{
    return make(2627, 14,
                QStringLiteral("Violation of PRIMARY KEY constraint '%1'. Cannot insert duplicate key in object "
                               "'%2'. The duplicate key value is (%3).").arg(constraint, object, keyList(keyValues)));
}

Error duplicateKeyUnique(const QString &constraint, const QString &object, const QStringList &keyValues)
{
    return make(2627, 14,
                QStringLiteral("Violation of UNIQUE KEY constraint '%1'. Cannot insert duplicate key in object "
                               "'%2'. The duplicate key value is (%3).").arg(constraint, object, keyList(keyValues)));
}

Error createUniqueIndexDuplicate(const QString &object, const QString &index, const QStringList &keyValues)
{
    return make(1505, 16,
                QStringLiteral("The CREATE UNIQUE INDEX statement terminated because a duplicate key was found for "
                               "the object name '%1' and the index name '%2'. The duplicate key value is (%3).")
                    .arg(object, index, keyList(keyValues)));
}

Error explicitIdentityValue(const QString &table)
{
    return make(544, 16,
                QStringLiteral("Cannot insert explicit value for identity column in table '%1' when "
                               "IDENTITY_INSERT is set to OFF.").arg(table));
}

Error transactionCountMismatch(int before, int after)
{
    return make(266, 16,
                QStringLiteral("Transaction count after EXECUTE indicates a mismatching number of BEGIN and COMMIT "
                               "statements. Previous count = %1, current count = %2.").arg(before).arg(after),
                2);
}

Error uncommittableTransaction()
{
    return make(3930, 16,
                QStringLiteral("The current transaction cannot be committed and cannot support operations that write "
                               "to the log file. Roll back the transaction."));
}

Error identityValueMissing(const QString &table)
{
    return make(545, 16,
                QStringLiteral("Explicit value must be specified for identity column in table '%1' either when "
                               "IDENTITY_INSERT is set to ON or when a replication user is inserting into a NOT FOR "
                               "REPLICATION identity column.").arg(table));
}

Error identityNeedsColumnList(const QString &table)
{
    return make(8101, 16,
                QStringLiteral("An explicit value for the identity column in table '%1' can only be specified when "
                               "a column list is used and IDENTITY_INSERT is ON.").arg(table));
}

Error noIdentityProperty(const QString &table)
{
    return make(8106, 16,
                QStringLiteral("Table '%1' does not have the identity property. Cannot perform SET operation.")
                    .arg(table));
}

Error identityInsertAlreadyOn(const QString &onTable, const QString &table)
{
    return make(8107, 16,
                QStringLiteral("IDENTITY_INSERT is already ON for table '%1'. Cannot perform SET operation for "
                               "table '%2'.").arg(onTable, table));
}

Error noIdentityColumn(const QString &table)
{
    return make(7997, 16, QStringLiteral("'%1' does not contain an identity column.").arg(table));
}

Error dbccTableMissing(const QString &table)
{
    return make(2501, 16,
                QStringLiteral("Cannot find a table or object with the name '%1'. Check the system catalog.")
                    .arg(table));
}

Error updateIdentity(const QString &column)
{
    return make(8102, 16, QStringLiteral("Cannot update identity column '%1'.").arg(column));
}

Error addNotNullColumn(const QString &column, const QString &table)
{
    return make(4901, 16,
                QStringLiteral("ALTER TABLE only allows columns to be added that can contain nulls, or have a "
                               "DEFAULT definition specified, or the column being added is an identity or timestamp "
                               "column, or alternatively if none of the previous conditions are satisfied the table "
                               "must be empty to allow addition of this column. Column '%1' cannot be added to "
                               "non-empty table '%2' because it does not satisfy these conditions.")
                    .arg(column, table));
}

Error subqueryMultipleValues()
{
    return make(512, 16,
                QStringLiteral("Subquery returned more than 1 value. This is not permitted when the subquery follows "
                               "=, !=, <, <= , >, >= or when the subquery is used as an expression."));
}

Error substitutionTypeMismatch(int parameter)
{
    return make(2786, 16,
                QStringLiteral("The data type of substitution parameter %1 does not match the expected type of the "
                               "format specification.").arg(parameter));
}

Error invalidFormatDirective(const QString &directive)
{
    return make(2787, 16, QStringLiteral("Invalid format specification: '%1'.").arg(directive));
}

Error truncation()
{
    return make(8152, 16, QStringLiteral("String or binary data would be truncated."), 14);
}

Error divideByZero()
{
    return make(8134, 16, QStringLiteral("Divide by zero error encountered."));
}

Error conversionFailed(const QString &source, const QString &value, const QString &target)
{
    return make(245, 16,
                QStringLiteral("Conversion failed when converting the %1 value '%2' to data type %3.")
                    .arg(source, value, target));
}

Error errorConverting(const QString &source, const QString &target)
{
    return make(8114, 16, QStringLiteral("Error converting data type %1 to %2.").arg(source, target), 5);
}

Error conversionOverflow(const QString &source, const QString &value, const QString &target)
{
    if (target == QLatin1String("int"))
        return make(248, 16,
                    QStringLiteral("The conversion of the %1 value '%2' overflowed an int column.").arg(source, value));
    const QString internal = target == QLatin1String("tinyint") ? QStringLiteral("INT1") : QStringLiteral("INT2");
    return make(244, 16,
                QStringLiteral("The conversion of the %1 value '%2' overflowed an %3 column. Use a larger integer "
                               "column.").arg(source, value, internal));
}

Error arithmeticOverflow(const QString &what, const QString &target)
{
    return make(8115, 16, QStringLiteral("Arithmetic overflow error converting %1 to data type %2.").arg(what, target),
                2);
}

Error arithmeticOverflowValue(const QString &type, const QString &value)
{
    return make(220, 16, QStringLiteral("Arithmetic overflow error for data type %1, value = %2.").arg(type, value));
}

Error dateTimeFromString()
{
    return make(241, 16, QStringLiteral("Conversion failed when converting date and/or time from character string."));
}

Error dateTimeOutOfRange(const QString &source, const QString &target)
{
    return make(242, 16,
                QStringLiteral("The conversion of a %1 data type to a %2 data type resulted in an out-of-range value.")
                    .arg(source, target), 3);
}

Error moneyFromString()
{
    return make(235, 16, QStringLiteral("Cannot convert a char value to money. The char value has incorrect syntax."),
                0);
}

Error floatOutOfRange(const QString &literal)
{
    return make(168, 15,
                QStringLiteral("The floating point value '%1' is out of the range of computer representation (8 bytes).")
                    .arg(literal),
                1);
}

Error numberOutOfRange(const QString &literal)
{
    return make(1007, 15,
                QStringLiteral("The number '%1' is out of the range for numeric representation (maximum precision 38).")
                    .arg(literal),
                1);
}

Error incompatibleInOperator(const QString &left, const QString &right, const QString &operation)
{
    return make(402, 16,
                QStringLiteral("The data types %1 and %2 are incompatible in the %3 operator.").arg(left, right, operation),
                1);
}

Error invalidArgumentType(const QString &type, int ordinal, const QString &function)
{
    return make(8116, 16,
                QStringLiteral("Argument data type %1 is invalid for argument %2 of %3 function.")
                    .arg(type)
                    .arg(ordinal)
                    .arg(function),
                1);
}

Error uniqueidentifierFromString()
{
    return make(8169, 16,
                QStringLiteral("Conversion failed when converting from a character string to uniqueidentifier."), 2);
}

Error operandTypeClash(const QString &left, const QString &right)
{
    return make(206, 16, QStringLiteral("Operand type clash: %1 is incompatible with %2").arg(left, right), 2);
}

Error implicitConversion(const QString &source, const QString &target)
{
    return make(257, 16,
                QStringLiteral("Implicit conversion from data type %1 to %2 is not allowed. Use the CONVERT function "
                               "to run this query.").arg(source, target), 3);
}

Error explicitConversion(const QString &source, const QString &target)
{
    return make(529, 16, QStringLiteral("Explicit conversion from data type %1 to %2 is not allowed.").arg(source, target),
                2);
}

Error dateAddOverflow(const QString &type)
{
    return make(517, 16, QStringLiteral("Adding a value to a '%1' column caused an overflow.").arg(type));
}

Error invalidFloatingPoint()
{
    return make(3623, 16, QStringLiteral("An invalid floating point operation occurred."));
}

Error datePartNotSupported(const QString &datepart, const QString &function, const QString &type)
{
    return make(9810, 16, QStringLiteral("The datepart %1 is not supported by date function %2 for data type %3.")
                              .arg(datepart, function, type));
}

Error dateDiffOverflow()
{
    return make(535, 16,
                QStringLiteral("The datediff function resulted in an overflow. The number of dateparts separating two "
                               "date/time instances is too large. Try to use datediff with a less precise datepart."));
}

Error invalidLengthParameter(const QString &function)
{
    return make(536, 16, QStringLiteral("Invalid length parameter passed to the %1 function.").arg(function));
}

Error invalidSubstringLength()
{
    return make(537, 16, QStringLiteral("Invalid length parameter passed to the LEFT or SUBSTRING function."));
}

Error sizeTooLarge(int size, const QString &what, const QString &name, int max)
{
    return make(131, 15,
                QStringLiteral("The size (%1) given to the %2 '%3' exceeds the maximum allowed for any data type (%4).")
                    .arg(size).arg(what, name).arg(max), 2);
}

Error invalidLength(int line, int value)
{
    return make(1001, 15, QStringLiteral("Line %1: Length or precision specification %2 is invalid.").arg(line).arg(value));
}

Error precisionTooLarge(int ordinal, int precision)
{
    return make(2750, 16,
                QStringLiteral("Column or parameter #%1: Specified column precision %2 is greater than the maximum "
                               "precision of 38.").arg(ordinal).arg(precision));
}

Error scaleAbovePrecision()
{
    return make(192, 16, QStringLiteral("The scale must be less than or equal to the precision."));
}

// ---- Transactions ----

Error commitWithoutBegin()
{
    return make(3902, 16, QStringLiteral("The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION."));
}

Error rollbackWithoutBegin()
{
    return make(3903, 16, QStringLiteral("The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION."));
}

Error transactionEndedInTrigger()
{
    return make(3609, 16, QStringLiteral("The transaction ended in the trigger. The batch has been aborted."));
}

Error noSuchSavepoint(const QString &name)
{
    return make(6401, 16,
                QStringLiteral("Cannot roll back %1. No transaction or savepoint of that name was found.").arg(name));
}

Error saveWithoutTransaction()
{
    return make(628, 16, QStringLiteral("Cannot issue SAVE TRANSACTION when there is no active transaction."));
}

Error notInTransaction(const QString &statement)
{
    return make(226, 16, QStringLiteral("%1 statement not allowed within multi-statement transaction.").arg(statement));
}

Error databaseOutsideTransaction(const QString &database, int limit)
{
    return make(40517, 16,
                QStringLiteral("Database '%1' cannot be opened inside a transaction that already uses %2 databases.")
                    .arg(database)
                    .arg(limit));
}

// ---- Procedures ----

Error namedArgumentsFollow(int position)
{
    return make(119, 15,
                QStringLiteral("Must pass parameter number %1 and subsequent parameters as '@name = value'. After the "
                               "form '@name = value' has been used, all subsequent parameters must be passed in the "
                               "form '@name = value'.")
                    .arg(position));
}

Error notAParameter(const QString &parameter, const QString &procedure)
{
    return make(8145, 16, QStringLiteral("%1 is not a parameter for procedure %2.").arg(parameter, procedure));
}

Error parameterNotSupplied(const QString &procedure, const QString &parameter)
{
    return make(201, 16,
                QStringLiteral("Procedure or function '%1' expects parameter '%2', which was not supplied.")
                    .arg(procedure, parameter),
                4);
}

// ---- Server, logins and databases ----

Error variableAlreadyDeclared(const QString &variable)
{
    return make(134, 15, QStringLiteral("The variable name '%1' has already been declared. Variable names must be unique within a query batch or stored procedure.").arg(variable));
}

Error assignmentWithRetrieval()
{
    return make(141, 15, QStringLiteral("A SELECT statement that assigns a value to a variable must not be combined with data-retrieval operations."));
}

Error breakOutsideWhile()
{
    return make(135, 15, QStringLiteral("Cannot use a BREAK statement outside the scope of a WHILE statement."));
}

Error continueOutsideWhile()
{
    return make(136, 15, QStringLiteral("Cannot use a CONTINUE statement outside the scope of a WHILE statement."));
}

Error labelAlreadyDeclared(const QString &label)
{
    return make(132, 15, QStringLiteral("The label '%1' has already been declared. Label names must be unique within a query batch or stored procedure.").arg(label));
}

Error labelNotDeclared(const QString &label)
{
    return make(133, 15, QStringLiteral("A GOTO statement references the label '%1' but the label has not been declared.").arg(label));
}

Error gotoIntoTry()
{
    return make(1026, 16, QStringLiteral("GOTO cannot be used to jump into a TRY or CATCH scope."));
}

Error returnValueNotAllowed()
{
    return make(178, 15, QStringLiteral("A RETURN statement with a return value cannot be used in this context."));
}

Error userMessage(const QString &text, int severity, int state)
{
    return make(50000, severity, text, state);
}

Error thrownError(int number, const QString &text, int state)
{
    return make(number, 16, text, state);
}

Error raiserrorMessageMissing(int number, int severity, int state)
{
    return make(18054, 16, QStringLiteral("Error %1, severity %2, state %3 was raised, but no message with that error number was found in sys.messages. If error is larger than 50000, make sure the user-defined message is added using sp_addmessage.").arg(number).arg(severity).arg(state));
}

Error raiserrorNumberInvalid(int number)
{
    return make(2732, 16, QStringLiteral("Error number %1 is invalid. The number must be from 13000 through 2147483647 and it cannot be 50000.").arg(number));
}

Error severityNeedsLog()
{
    return make(2754, 16, QStringLiteral("Error severity levels greater than 18 can only be specified by members of the sysadmin role, using the WITH LOG option."));
}

Error throwNumberOutOfRange(int number)
{
    return make(35100, 16, QStringLiteral("Error number %1 in the THROW statement is outside the valid range. Specify an error number in the valid range of 50000 to 2147483647.").arg(number));
}

Error rethrowOutsideCatch()
{
    return make(10704, 15, QStringLiteral("To rethrow an error, a THROW statement must be used inside a CATCH block. Insert the THROW statement inside a CATCH block, or add error parameters to the THROW statement."));
}

Error tooManyArguments(const QString &procedure)
{
    return make(8144, 16, QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(procedure), 2);
}

Error procedureHasNoParameters(const QString &procedure)
{
    return make(8146, 16, QStringLiteral("Procedure %1 has no parameters and arguments were supplied.").arg(procedure), 2);
}

Error parameterNotOutput(const QString &parameter)
{
    return make(8162, 16, QStringLiteral("The formal parameter \"%1\" was not declared as an OUTPUT parameter, but the actual parameter passed in requested output.").arg(parameter), 2);
}

Error userFunctionNotFound(const QString &first, const QString &name)
{
    return make(4121, 16, QStringLiteral("Cannot find either column \"%1\" or the user-defined function or aggregate \"%2\", or the name is ambiguous.").arg(first, name));
}

Error tooFewFunctionArguments(const QString &function)
{
    return make(313, 16, QStringLiteral("An insufficient number of arguments were supplied for the procedure or function %1.").arg(function));
}

Error incompatibleAlter(const QString &object)
{
    return make(2010, 16, QStringLiteral("Cannot perform alter on '%1' because it is an incompatible object type.").arg(object));
}

Error statementParameterType(const QString &parameter)
{
    return make(214, 16, QStringLiteral("Procedure expects parameter '%1' of type 'ntext/nchar/nvarchar'.").arg(parameter), 2);
}

Error parameterizedQueryArgument(const QString &query, const QString &parameter)
{
    return make(8178, 16, QStringLiteral("The parameterized query '%1' expects the parameter '%2', which was not supplied.").arg(query, parameter));
}

Error executeInsideFunction()
{
    return make(557, 16, QStringLiteral("Only functions and some extended stored procedures can be executed from within a function."), 2);
}

Error sideEffectInFunction(const QString &operation)
{
    return make(443, 16, QStringLiteral("Invalid use of a side-effecting operator '%1' within a function.").arg(operation), 15);
}

Error queryCancelled()
{
    return make(3617, 11, QStringLiteral("Query cancelled by the user."));
}

Error databaseMissing(const QString &database)
{
    return make(911, 16,
                QStringLiteral("Database '%1' does not exist. Make sure that the name is entered correctly.").arg(database));
}

Error databaseExists(const QString &database)
{
    return make(1801, 16, QStringLiteral("Database '%1' already exists. Choose a different database name.").arg(database),
                3);
}

Error cannotOpenDatabase(const QString &database)
{
    return make(4060, 11,
                QStringLiteral("Cannot open database \"%1\" requested by the login. The login failed.").arg(database));
}

Error loginFailed(const QString &login)
{
    return make(18456, 14, QStringLiteral("Login failed for user '%1'.").arg(login));
}

Error permissionDenied(const QString &statement, const QString &database)
{
    return make(262, 14, QStringLiteral("%1 permission denied in database '%2'.").arg(statement, database));
}

Error unknownLanguage(const QString &language)
{
    return make(2740, 16,
                QStringLiteral("SET LANGUAGE failed because '%1' is not an official language name or a language alias "
                               "on this SQL Server.").arg(language));
}

Error invalidDateFormat(const QString &format)
{
    return make(2741, 16, QStringLiteral("SET DATEFORMAT date order '%1' is invalid.").arg(format));
}

Error dateFirstOutOfRange(int value)
{
    return make(2742, 16, QStringLiteral("SET DATEFIRST %1 is out of range.").arg(value));
}

Error loginExists(const QString &login)
{
    return make(15025, 16, QStringLiteral("The server principal '%1' already exists.").arg(login), 2);
}

Error loginMissing(const QString &verb, const QString &login)
{
    return make(15151, 16,
                QStringLiteral("Cannot %1 the login '%2', because it does not exist or you do not have permission.")
                    .arg(verb, login));
}

Error noPermission()
{
    return make(15247, 16, QStringLiteral("User does not have permission to perform this action."));
}

Error invalidLanguageName(const QString &language)
{
    return make(15033, 16, QStringLiteral("'%1' is not a valid official language name.").arg(language));
}

Error notAValidLogin(const QString &login)
{
    return make(15007, 16, QStringLiteral("'%1' is not a valid login or you do not have permission.").arg(login));
}

Error notAFixedRole(const QString &role)
{
    return make(15412, 11, QStringLiteral("'%1' is not a known fixed role.").arg(role));
}

Error noSuchDatabase(const QString &database)
{
    return make(15010, 16,
                QStringLiteral("The database '%1' does not exist. Use sp_helpdb to show available databases.")
                    .arg(database));
}

Error invalidCompatibilityLevel(const QString &levels)
{
    return make(15048, 16, QStringLiteral("Valid values of the database compatibility level are %1.").arg(levels));
}

Error noSuchDatabaseOption(const QString &option)
{
    return make(15011, 16,
                QStringLiteral("Database option '%1' does not exist. Specify a valid database option.").arg(option));
}

Error dbOptionUsage()
{
    return make(15241, 16, QStringLiteral("Usage: sp_dboption [dbname [,optname [,'true' | 'false']]]"));
}

Error unknownBackupOption(const QString &option)
{
    return make(155, 15, QStringLiteral("'%1' is not a recognized BACKUP option.").arg(option));
}

Error backupInTransaction()
{
    return make(3021, 16, QStringLiteral("Cannot perform a backup or restore operation within a transaction."));
}

Error objectNotFoundForPermission(const QString &object)
{
    return make(15151, 16,
                QStringLiteral("Cannot find the object '%1', because it does not exist or you do not have permission.")
                    .arg(object));
}

Error renameAmbiguous(const QString &type)
{
    return make(15248, 11,
                QStringLiteral("Either the parameter @objname is ambiguous or the claimed @objtype (%1) is wrong.")
                    .arg(type));
}

Error renameItemMissing(const QString &name, const QString &database, const QString &type)
{
    return make(15225, 11,
                QStringLiteral("No item by the name of '%1' could be found in the current database '%2', given that "
                               "@itemtype was input as '%3'.")
                    .arg(name, database, type));
}

Error renameInUse(const QString &name, const QString &kind)
{
    return make(15335, 11,
                QStringLiteral("Error: The new name '%1' is already in use as a %2 name and would cause a duplicate "
                               "that is not permitted.")
                    .arg(name, kind));
}

Error objectNotInDatabase(const QString &object, const QString &database)
{
    return make(15009, 16,
                QStringLiteral("The object '%1' does not exist in database '%2' or is invalid for this operation.")
                    .arg(object, database));
}

Error noTextForObject(const QString &object)
{
    return make(15197, 16, QStringLiteral("There is no text for object '%1'.").arg(object));
}

Error fileNotFound(const QString &file, const QString &database)
{
    return make(8985, 16,
                QStringLiteral("Could not locate file '%1' for database '%2' in sys.database_files. The file either "
                               "does not exist, or was dropped.")
                    .arg(file, database));
}

// ---- Executor ----

Error orderByPositionOutOfRange(const QString &position)
{
    return make(108, 16, QStringLiteral("The ORDER BY position number %1 is out of range of the number of items in the select list.").arg(position));
}

Error orderByNotInUnionSelect()
{
    return make(104, 16, QStringLiteral("ORDER BY items must appear in the select list if the statement contains a UNION, INTERSECT or EXCEPT operator."));
}

Error mustSpecifyTable()
{
    return make(263, 16, QStringLiteral("Must specify table to select from."));
}

Error lockTimeout()
{
    return make(1222, 16, QStringLiteral("Lock request time out period exceeded."));
}

Error deadlockVictim(int spid)
{
    return make(1205, 13,
                QStringLiteral("Transaction (Process ID %1) was deadlocked on lock resources with another process "
                               "and has been chosen as the deadlock victim. Rerun the transaction.")
                    .arg(spid),
                51);
}

Error internalError(const QString &detail)
{
    return make(8630, 16, QStringLiteral("Internal Query Processor Error: The query processor encountered an unexpected error during execution (%1).").arg(detail));
}

Error statementNotSupported(const QString &keyword)
{
    return make(40517, 16, QStringLiteral("Keyword or statement option '%1' is not supported in this version of SQL Server.").arg(keyword));
}

Error explicitDropIndexOfConstraint(const QString &index, const QString &kind)
{
    return make(3723, 16, QStringLiteral("An explicit DROP INDEX is not allowed on index '%1'. It is being used for %2 constraint enforcement.").arg(index, kind));
}

Error dropExistingIndexMissing(const QString &index, const QString &table)
{
    return make(7999, 16, QStringLiteral("Could not find any index named '%1' for table '%2'.").arg(index, table));
}

Error alterDatabaseDenied(const QString &database)
{
    return make(5011, 14, QStringLiteral("User does not have permission to alter database '%1', the database does not exist, or the database is not in a state that allows access checks.").arg(database));
}

Error alterDatabaseFailed()
{
    return make(5069, 16, QStringLiteral("ALTER DATABASE statement failed."));
}

Error identityType(const QString &column)
{
    return make(2749, 16, QStringLiteral("Identity column '%1' must be of data type int, bigint, smallint, tinyint, or decimal or numeric with a scale of 0, and constrained to be nonnullable.").arg(column));
}

Error indexDependsOnColumn(const QString &index, const QString &column)
{
    return make(5074, 16, QStringLiteral("The index '%1' is dependent on column '%2'.").arg(index, column));
}

Error nestingTooDeep()
{
    return make(217, 16, QStringLiteral("Maximum stored procedure, function, trigger, or view nesting level exceeded (limit 32)."));
}

Error viewColumnWithoutName(int ordinal)
{
    return make(4511, 16, QStringLiteral("Create View or Function failed because no column name was specified for column %1.").arg(ordinal));
}

Error cursorAlreadyOpen()
{
    return make(16905, 16, QStringLiteral("The cursor is already open."));
}

Error cursorFetchType(const QString &direction)
{
    return make(16911, 16, QStringLiteral("fetch: The fetch type %1 cannot be used with forward only cursors.").arg(direction));
}

Error cursorExists(const QString &cursor)
{
    return make(16915, 16, QStringLiteral("A cursor with the name '%1' already exists.").arg(cursor));
}

Error cursorMissing(const QString &cursor)
{
    return make(16916, 16, QStringLiteral("A cursor with the name '%1' does not exist.").arg(cursor));
}

Error cursorNotOpen()
{
    return make(16917, 16, QStringLiteral("Cursor is not open."));
}

Error cursorFetchIntoMismatch()
{
    return make(16924, 16,
                QStringLiteral("Cursorfetch: The number of variables declared in the INTO list must match that of "
                               "selected columns."));
}

Error cursorReadOnly()
{
    return make(16929, 16, QStringLiteral("The cursor is READ ONLY."));
}

Error cursorNoCurrentRow()
{
    return make(16931, 16, QStringLiteral("There are no rows in the current fetch buffer."));
}

Error cursorTableNotUpdatable()
{
    return make(16933, 16,
                QStringLiteral("The cursor does not include the table being modified or the table is not updatable "
                               "through the cursor."));
}

Error cursorNotAllocated(const QString &variable)
{
    return make(16950, 16,
                QStringLiteral("The variable '%1' does not currently have a cursor allocated to it.").arg(variable), 2);
}

} // namespace tsql::errors
