// Object names as written in T-SQL: server.database.schema.object with
// parts that may be empty (db..t), and a data type as written.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tsql::ast {

// Identifier text printed back: bare when it is a plain identifier that is not
// a reserved word, otherwise [bracketed] with ] doubled.
QString quoteIdentifier(const QString &name);

// True for @name with only name characters after the @ (a variable as the lexer reads it).
bool isVariableName(const QString &name);

// A multipart object name. Brackets and quotes are removed; an omitted part
// (db..t) or an absent one is empty. `name` is never empty in a parsed tree.
struct ObjectName {
    QString server;
    QString database;
    QString schema;
    QString name;

    bool isTemporary() const { return name.startsWith(QLatin1Char('#')); }
    QString toString() const;
};

// A data type as written: `varchar(20)`, `decimal(18,2)`, `nvarchar(max)`,
// `float(53)`, `[int]`. The parser does not interpret the arguments; the
// runtime knows which type takes a length, a precision or a scale.
struct TypeSpec {
    QString schema;         // e.g. dbo for a user type, usually empty
    QString name;           // as written, brackets removed
    QList<int> arguments;   // numbers in the parentheses, in order
    bool max = false;       // (max)

    bool isEmpty() const { return name.isEmpty(); }
    QString toString() const;
};

} // namespace tsql::ast
