// INSERT, UPDATE and DELETE translated into their SQLite statements without
// running them: the runners execute the result, the batch compiler only
// checks that every name resolves.
#pragma once

#include "tsql/executor/translator.h"

namespace tsql::executor {

struct InsertSql {
    const catalog::TableInfo *table = nullptr; // kept alive by the translator
    QString sql;
    bool explicitIdentity = false; // SET IDENTITY_INSERT is ON for the table
};

struct UpdateSql {
    const catalog::TableInfo *table = nullptr;
    QString sql;
    QString targetRows; // rowids of the changed rows, as a query
    QStringList setColumns;
};

struct DeleteSql {
    const catalog::TableInfo *table = nullptr;
    QString sql;
    QString targetRows;
};

InsertSql translateInsert(ExecContext &context, Translator &translator, const ast::InsertStatement &statement);
UpdateSql translateUpdate(ExecContext &context, Translator &translator, const ast::UpdateStatement &statement);
DeleteSql translateDelete(ExecContext &context, Translator &translator, const ast::DeleteStatement &statement);

} // namespace tsql::executor
