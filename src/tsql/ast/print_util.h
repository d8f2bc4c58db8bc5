// Helpers shared by the toString() printers of the syntax tree.
#pragma once

#include "tsql/ast/ast.h"

namespace tsql::ast::print {

// Binding strength of an expression when printed; a child weaker than its
// context is put in parentheses.
enum Precedence { Or = 1, And, Not, Predicate, Additive, Multiplicative, UnaryLevel, Primary };

int precedenceOf(const Expr &expr);
QString expr(const ExprPtr &value, int context = Or);
QString exprList(const ExprList &values, int context = Or);
QString names(const QStringList &identifiers);             // a, [b c]
QString multipart(const QStringList &parts);               // a..b.c
QString string(const QString &value);                      // 'it''s'
QString options(const std::vector<OptionSetting> &settings); // A = B, C
QString statements(const StatementList &list);             // one per line
QString withList(const Query &query);                      // "WITH a AS (...) " or empty
QString queryBody(const Query &query);                     // the query without its WITH list

} // namespace tsql::ast::print
