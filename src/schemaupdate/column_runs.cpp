// ColumnRun: the column changes of the version steps, read from data.
#include "dataaccess/data_access_error.h"
#include "foundation/edition.h"
#include "schemaupdate/column_inventory.h"
#include "schemaupdate/update_engine.h"

#include <stdexcept>

namespace navirko {

void UpdateEngine::ColumnRun(const QString &step, int run)
{
    const QList<ColumnRunItems> &runs = ColumnInventory(step);
    if (run < 1 || run > runs.size())
        throw std::logic_error("no column run " + std::to_string(run) + " in step " + step.toStdString());
    const ColumnRunItems &items = runs[run - 1];
    if (!items.madeUnder(ActiveEdition().EditionNo))
        return;
    for (const ColumnItem &item : items.items) {
        switch (item.kind) {
        case ColumnItem::Kind::Add:
            TableAlanEkle(item.table, item.column, item.type);
            break;
        case ColumnItem::Kind::TolerantAdd:
            try {
                TableAlanEkle(item.table, item.column, item.type);
            } catch (const dataaccess::DataAccessError &) {
                // The step ignores this addition's errors.
            }
            break;
        case ColumnItem::Kind::Length:
            TableAlanBoyutDegis(item.table, item.column, item.type, item.length, item.nullability);
            break;
        case ColumnItem::Kind::BaseType:
            TableAlanTipiDegistir(item.table, item.column, item.type);
            break;
        case ColumnItem::Kind::Rename:
            TableAlanAdiDegistir(item.table, item.column, item.newName);
            break;
        case ColumnItem::Kind::Drop:
            TableAlanDusur(item.table, item.column);
            break;
        }
    }
}

} // namespace navirko
