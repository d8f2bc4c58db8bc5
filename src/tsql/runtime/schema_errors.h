// Errors of CHECK and FOREIGN KEY constraints and of views, worded as SQL
// Server words them (implemented in errors.cpp with the others).
#pragma once

#include "tsql/engine/server_message.h"

#include <QString>

namespace tsql::errors {

// statement: "INSERT", "UPDATE", "DELETE", "ALTER TABLE"; kind: "CHECK",
// "FOREIGN KEY" or "REFERENCE"; table as "dbo.T"; column empty when none.
Error constraintConflict(const QString &statement, const QString &kind, const QString &constraint,
                         const QString &database, const QString &table, const QString &column); // 547
Error truncateReferenced(const QString &table);                          // 4712
Error dropReferenced(const QString &object);                             // 3726
Error foreignKeyInvalidTable(const QString &key, const QString &table);   // 1767
Error noCandidateKey(const QString &table, const QString &key);          // 1776
Error constraintMissing(const QString &constraint);                      // 4917
Error viewMoreColumnNames(const QString &view);                          // 4502
Error viewBindingErrors(const QString &view);                            // 4413

} // namespace tsql::errors
