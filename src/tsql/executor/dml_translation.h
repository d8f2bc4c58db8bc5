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
    size_t values = 0;             // values each row gives
    std::vector<QVariant> literals; // bound as :nv_vN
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

struct StagedRows;

// staged: the rows of INSERT ... EXEC once it has run; without them only the target is resolved.
InsertSql translateInsert(ExecContext &context, Translator &translator, const ast::InsertStatement &statement,
                          const StagedRows *staged = nullptr);
UpdateSql translateUpdate(ExecContext &context, Translator &translator, const ast::UpdateStatement &statement);
DeleteSql translateDelete(ExecContext &context, Translator &translator, const ast::DeleteStatement &statement);

} // namespace tsql::executor
