// The registry of system procedures with their declared parameters.
#include "tsql/executor/system_procedure.h"

#include "tsql/executor/system_procedure_runners.h"

#include <vector>

namespace tsql::executor {

namespace {

const std::vector<SystemProcedure> &registry()
{
    static const std::vector<SystemProcedure> procedures{
        {"sp_addlogin",
         {"@loginame", "@passwd", "@defdb", "@deflanguage", "@sid", "@encryptopt"}, 1, 0, sysproc::addLogin},
        {"sp_droplogin", {"@loginame"}, 1, 0, sysproc::dropLogin},
        {"sp_defaultlanguage", {"@loginame", "@language"}, 1, 0, sysproc::defaultLanguage},
        {"sp_addsrvrolemember", {"@loginame", "@rolename"}, 2, 0, sysproc::addServerRoleMember},
        {"sp_dropsrvrolemember", {"@loginame", "@rolename"}, 2, 0, sysproc::dropServerRoleMember},
        {"sp_dbcmptlevel", {"@dbname", "@new_cmptlevel"}, 1, 0, sysproc::dbCompatibilityLevel},
        {"sp_dboption", {"@dbname", "@optname", "@optvalue"}, 3, 11, sysproc::dbOption},
        {"sp_helpfile", {"@filename"}, 0, 0, sysproc::helpFile},
        {"sp_rename", {"@objname", "@newname", "@objtype"}, 2, 0, sysproc::rename},
        {"sp_helptext", {"@objname", "@columnname"}, 1, 0, sysproc::helpText},
        {"sp_indexes_rowset", {"@table_name", "@index_name", "@table_schema"}, 1, 0, sysproc::indexesRowset},
        {"sp_who", {"@loginame"}, 0, 0, sysproc::who},
        {"sp_refreshview", {"@viewname"}, 1, 0, sysproc::refreshView},
        {"sp_tables", {"@table_name", "@table_owner", "@table_qualifier", "@table_type", "@fUsePattern"}, 0, 0,
         sysproc::catalogQuery},
        {"sp_pkeys", {"@table_name", "@table_owner", "@table_qualifier"}, 1, 0, sysproc::catalogQuery},
        {"sp_fkeys", {"@pktable_name", "@pktable_owner", "@pktable_qualifier", "@fktable_name", "@fktable_owner",
                      "@fktable_qualifier"}, 0, 0, sysproc::catalogQuery},
        {"sp_stored_procedures", {"@sp_name", "@sp_owner", "@sp_qualifier", "@fUsePattern"}, 0, 0,
         sysproc::catalogQuery},
        {"sp_helpindex", {"@objname"}, 1, 0, sysproc::catalogQuery},
    };
    return procedures;
}

} // namespace

const SystemProcedure *findSystemProcedure(const QString &name)
{
    for (const auto &procedure : registry())
        if (name.compare(QLatin1String(procedure.name), Qt::CaseInsensitive) == 0)
            return &procedure;
    return nullptr;
}

} // namespace tsql::executor
