// System procedures the engine runs in C++ (sp_addlogin, sp_helpfile ...):
// their declared parameters and runners, found by name as EXEC looks them up.
#pragma once

#include "tsql/executor/context.h"

#include <QStringList>
#include <QVariant>

#include <vector>

namespace tsql::executor {

// Argument values in declaration order; a parameter not passed is null.
struct ProcedureArguments {
    std::vector<QVariant> values;
    QString procedure; // lower case name of the procedure run

    const QVariant &value(int i) const { return values.at(size_t(i)); }
    bool isNull(int i) const { return value(i).isNull(); }
    // Text of the value, trimmed of trailing blanks as sysname parameters are.
    QString text(int i) const;
};

struct SystemProcedure {
    const char *name;        // lower case: "sp_addlogin"
    QStringList parameters;  // with the @, in declaration order
    int required;            // the first `required` parameters have no default
    int removedIn;           // first emulated major version without it; 0 when every version has it
    // Runs the procedure; returns its return code.
    int (*run)(ExecContext &context, const ProcedureArguments &arguments);
};

// The system procedure of that name (without case), or nullptr. Does not
// look at the emulated version.
const SystemProcedure *findSystemProcedure(const QString &name);

} // namespace tsql::executor
