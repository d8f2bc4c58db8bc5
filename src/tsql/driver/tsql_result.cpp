// Batch execution and result-set navigation of the embedded QSqlResult.
#include "tsql/driver/tsql_result.h"

#include "tsql/driver/result_fields.h"
#include "tsql/driver/server_error.h"
#include "tsql/driver/tsql_driver.h"

#include <QSqlRecord>

namespace tsql {

TsqlResult::TsqlResult(const TsqlDriver *driver) : QSqlResult(driver) {}

QVariant TsqlResult::handle() const
{
    return QVariant::fromValue(&m_output);
}

bool TsqlResult::reset(const QString &query)
{
    m_parameters.clear();
    m_positionalBound = false;
    setQuery(query);
    return run(query);
}

bool TsqlResult::savePrepare(const QString &query)
{
    return prepare(query);
}

bool TsqlResult::prepare(const QString &query)
{
    m_text = query;
    m_parameters.clear();
    m_positionalBound = false;
    setQuery(query);
    return true;
}

bool TsqlResult::exec()
{
    if (m_positionalBound) {
        setLastError(QSqlError(QStringLiteral("Bind parameters by their :name."), QString(),
                               QSqlError::StatementError));
        return false;
    }
    return run(m_text);
}

void TsqlResult::bindValue(int, const QVariant &, QSql::ParamType)
{
    m_positionalBound = true;
}

void TsqlResult::bindValue(const QString &placeholder, const QVariant &value, QSql::ParamType)
{
    const QString name = placeholder.startsWith(u':') ? placeholder.mid(1) : placeholder;
    for (auto &p : m_parameters) {
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) {
            p.value = value;
            return;
        }
    }
    m_parameters.push_back({name, value});
}

bool TsqlResult::run(const QString &batch)
{
    setActive(false);
    setAt(QSql::BeforeFirstRow);
    m_output = {};
    m_results.clear();
    m_current = 0;

    Session *session = static_cast<const TsqlDriver *>(driver())->session();
    if (!session) {
        setLastError(QSqlError(QStringLiteral("The connection is not open."), QString(),
                               QSqlError::ConnectionError));
        return false;
    }
    try {
        m_output = session->execute(batch, m_parameters);
    } catch (const Error &e) {
        m_output.items.push_back({OutputItem::Kind::Message, {}, 0, e.message()});
    }

    for (const auto &item : m_output.items) {
        if (item.kind == OutputItem::Kind::Rows)
            m_results.push_back({&item.rows, -1});
        else if (item.kind == OutputItem::Kind::RowsAffected && !m_results.empty()
                 && m_results.back().rows && m_results.back().rowsAffected < 0)
            m_results.back().rowsAffected = item.rowsAffected; // the count after a result set
        else if (item.kind == OutputItem::Kind::RowsAffected)
            m_results.push_back({nullptr, item.rowsAffected});
    }
    showResult(0);
    setActive(true);
    if (const ServerMessage *error = m_output.firstError()) {
        setLastError(toSqlError(*error, QSqlError::StatementError));
        return false;
    }
    return true;
}

void TsqlResult::showResult(size_t index)
{
    m_current = index;
    setAt(QSql::BeforeFirstRow);
    const Result *result = current();
    setSelect(result && result->rows);
}

const TsqlResult::Result *TsqlResult::current() const
{
    return m_current < m_results.size() ? &m_results[m_current] : nullptr;
}

QVariant TsqlResult::data(int field)
{
    const Result *result = current();
    if (!result || !result->rows || at() < 0 || field < 0
        || size_t(field) >= result->rows->columns.size())
        return {};
    return toFieldValue(result->rows->columns[size_t(field)],
                        result->rows->rows[size_t(at())][size_t(field)]);
}

bool TsqlResult::isNull(int field)
{
    const Result *result = current();
    if (!result || !result->rows || at() < 0 || field < 0
        || size_t(field) >= result->rows->columns.size())
        return true;
    return result->rows->rows[size_t(at())][size_t(field)].isNull();
}

bool TsqlResult::fetch(int row)
{
    const Result *result = current();
    if (!result || !result->rows || row < 0 || size_t(row) >= result->rows->rows.size())
        return false;
    setAt(row);
    return true;
}

bool TsqlResult::fetchFirst()
{
    return fetch(0);
}

bool TsqlResult::fetchLast()
{
    return fetch(size() - 1);
}

int TsqlResult::size()
{
    const Result *result = current();
    return result && result->rows ? int(result->rows->rows.size()) : -1;
}

int TsqlResult::numRowsAffected()
{
    const Result *result = current();
    if (!result)
        return -1;
    return result->rows && result->rowsAffected < 0 ? int(result->rows->rows.size())
                                                    : int(result->rowsAffected);
}

QSqlRecord TsqlResult::record() const
{
    QSqlRecord record;
    const Result *result = current();
    if (!result || !result->rows)
        return record;
    for (const auto &column : result->rows->columns)
        record.append(toSqlField(column));
    return record;
}

bool TsqlResult::nextResult()
{
    if (m_current + 1 >= m_results.size()) {
        m_current = m_results.size();
        setSelect(false);
        setActive(false);
        return false;
    }
    showResult(m_current + 1);
    return true;
}

} // namespace tsql
