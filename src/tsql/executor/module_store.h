// Modules in the catalogue: CREATE/ALTER keep the source text in nv_objects,
// a call parses it back (parsed trees are shared by text).
#pragma once

#include "tsql/ast/module.h"
#include "tsql/catalog/catalog.h"
#include "tsql/executor/context.h"

#include <memory>

namespace tsql::executor {

// The CREATE statement of a module's text, parsed once and shared by every
// session (a text parses the same anywhere).
std::shared_ptr<const ast::Statement> parsedModule(const QString &text);

// Records the module under header.name with xtype ("P", "FN", "IF", "TF").
// Throws 2714 when CREATE finds any object of that name, 208 when ALTER
// finds none and 2010 when ALTER finds an object of another kind.
void storeModule(ExecContext &context, const ast::ModuleHeader &header, const QString &xtype);

// Keeps a module's text under name: the existing object gets the new text,
// xtype and parent, else a new object is made. Returns the object id.
int writeModule(ExecContext &context, const catalog::DatabaseInfo &database,
                const std::optional<catalog::ObjectInfo> &existing, const QString &name, const QString &xtype,
                int parent, const QString &text);
// A stored module ready to run: where it lives and its parsed CREATE statement.
struct LoadedModule {
    catalog::DatabaseInfo database;
    catalog::ObjectInfo object;
    std::shared_ptr<const ast::Statement> statement; // CreateProcedureStatement or CreateFunctionStatement
};

// The module named name whose xtype is one of xtypes; nullopt when there is
// none (911 for a missing database).
std::optional<LoadedModule> loadModule(ExecContext &context, const ast::ObjectName &name, const QStringList &xtypes);
// The module with object id in database dbid (it must exist).
LoadedModule loadModule(ExecContext &context, int dbid, int id);

} // namespace tsql::executor
