// Errors of CHECK and FOREIGN KEY constraints and of views, worded as SQL
// Server words them (rows of message_rows.inc).
#pragma once

#include "tsql/runtime/errors.h"

namespace tsql::errors {

// statement: "INSERT", "UPDATE", "DELETE", "ALTER TABLE"; kind: "CHECK",
// "FOREIGN KEY" or "REFERENCE"; table as "dbo.T"; column empty when none.
Error constraintConflict(const QString &statement, const QString &kind, const QString &constraint,
                         const QString &database, const QString &table, const QString &column); // 547
inline Error truncateReferenced(const QString &table) { return numbered(4712, {table}); }
inline Error dropReferenced(const QString &object) { return numbered(3726, {object}); }
inline Error foreignKeyInvalidTable(const QString &key, const QString &table) { return numbered(1767, {key, table}); }
inline Error noCandidateKey(const QString &table, const QString &key) { return numbered(1776, {table, key}); }
inline Error constraintMissing(const QString &constraint) { return numbered(4917, {constraint}); }
inline Error viewMoreColumnNames(const QString &view) { return numbered(4502, {view}); }
inline Error viewBindingErrors(const QString &view) { return numbered(4413, {view}); }

} // namespace tsql::errors
