// Output collection and parameter binding shared by the statement runners.
#include "tsql/executor/context.h"

#include "tsql/executor/variables.h"

#include "tsql/runtime/conversion.h"
#include "tsql/runtime/errors.h"
#include "tsql/storage/sqlite_db.h"

#include <sqlite3.h>

namespace tsql::executor {

void ExecContext::rowsAffected(qint64 count)
{
    session.settings.rowCount = count;
    // A function body sends nothing to the client.
    if (session.options.noCount || raiseErrors)
        return;
    OutputItem item;
    item.kind = OutputItem::Kind::RowsAffected;
    item.rowsAffected = count;
    output.items.push_back(std::move(item));
}

void ExecContext::info(int number, const QString &text)
{
    OutputItem item;
    item.kind = OutputItem::Kind::Message;
    item.message.number = number;
    item.message.severity = 0;
    item.message.line = line;
    item.message.text = text;
    output.items.push_back(std::move(item));
}

void ExecContext::result(ResultSet rows)
{
    OutputItem item;
    item.kind = OutputItem::Kind::Rows;
    item.rows = std::move(rows);
    output.items.push_back(std::move(item));
}

void ExecContext::bind(storage::Statement &statement, const std::map<QString, QVariant> &internal,
                       const std::vector<QVariant> &literals) const
{
    static const QLatin1String literalPrefix(":nv_v");
    const int count = statement.parameterCount();
    for (int i = 1; i <= count; ++i) {
        const QString &written = statement.parameterName(i);
        if (!literals.empty() && written.startsWith(literalPrefix)) {
            statement.bind(i, literals.at(size_t(QStringView(written).mid(literalPrefix.size()).toInt())));
            continue;
        }
        if (written.startsWith(QLatin1Char('@'))) {
            statement.bind(i, readVariable(*this, variableOfParameter(written)));
            continue;
        }
        const QString name = written.mid(1);
        if (const auto own = internal.find(name); own != internal.end()) {
            statement.bind(i, own->second);
            continue;
        }
        const auto found = std::find_if(parameters.begin(), parameters.end(), [&](const Parameter &p) {
            return p.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (found == parameters.end())
            throw errors::undeclaredVariable(QLatin1Char(':') + name);
        statement.bind(i, toStorageValue(found->value));
    }
}

} // namespace tsql::executor
