// The statements the 552, 552_1, 700 and 702 steps share.
#include "schemaupdate/step_objects.h"

#include "schemaupdate/statement_values.h"
#include "schemaupdate/step_support.h"
#include "schemaupdate/update_engine.h"

namespace navirko {

void RecreateObject(UpdateEngine &engine, const QString &kind, const QString &name)
{
    ExecPlain(engine, QStringLiteral("IF OBJECT_ID('%1') IS NOT NULL DROP %2 %1").arg(name, kind));
    RunBatchScript(engine, QStringLiteral("steps/") + name);
}

bool CreateWhenMissing(UpdateEngine &engine, const QString &table)
{
    return CreateTableWhenMissing(engine, table, QStringLiteral("steps/") + table);
}

bool HasIndex(UpdateEngine &engine, const QString &table, const QString &index)
{
    return getScalar(engine.Database1,
                     QStringLiteral("SELECT COUNT(*) FROM sysindexes WHERE id=OBJECT_ID('%1') AND name='%2'")
                         .arg(table, index),
                     QVariant(), 0)
               .toInt() > 0;
}

int ColumnLength(UpdateEngine &engine, const QString &table, const QString &column)
{
    return getScalar(engine.Database1,
                     QStringLiteral("select length from syscolumns where name='%1' and id=object_id('%2')")
                         .arg(column, table),
                     QVariant(), 0)
        .toInt();
}

void RunOnce(UpdateEngine &engine, int id, const QString &name)
{
    if (engine.getguncel(id) == 1)
        return;
    RunBatchScript(engine, QStringLiteral("steps/") + name);
    engine.setguncel(id, 1);
}

} // namespace navirko
