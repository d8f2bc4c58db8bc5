// Named-parameter statements: binding by name (embedded) or position (ODBC),
// execution and reading of the first result set.
#include "dataaccess/statement.h"

#include "dataaccess/connection.h"
#include "dataaccess/data_access_error.h"
#include "dataaccess/odbc_text.h"
#include "dataaccess/parameter_scanner.h"

#include <QSqlError>

namespace dataaccess {

Statement::Statement(Connection &connection) : m_connection(connection) {}

void Statement::setText(const QString &text)
{
    close();
    m_text = text;
    m_parameters.clear();
    for (const QString &name : distinctParameterNames(scanParameters(text)))
        m_parameters.push_back({name, QVariant()});
}

StatementParameter &Statement::parameter(int index)
{
    if (index < 0 || index >= parameterCount())
        throw DataAccessError(QStringLiteral("Parameter index %1 out of range.").arg(index));
    return m_parameters[size_t(index)];
}

StatementParameter &Statement::parameter(const QString &name)
{
    for (auto &p : m_parameters)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return p;
    throw DataAccessError(QStringLiteral("Parameter '%1' not found.").arg(name));
}

void Statement::execute()
{
    close();
    m_query = QSqlQuery(m_connection.database());
    m_query.setForwardOnly(true);
    bool ok = false;
    if (m_parameters.empty()) {
        ok = m_query.exec(m_text);
    } else if (m_connection.isEmbedded()) {
        ok = m_query.prepare(m_text);
        for (const auto &p : m_parameters)
            m_query.bindValue(u':' + p.name, p.value);
        ok = ok && m_query.exec();
    } else {
        const auto markers = scanParameters(m_text);
        ok = m_query.prepare(odbcPreparedText(m_text, markers));
        for (const auto &marker : markers)
            m_query.addBindValue(odbcValue(parameter(marker.name).value));
        ok = ok && m_query.exec();
    }
    if (!ok)
        throw DataAccessError(m_query.lastError());
}

void Statement::open()
{
    execute();
    while (!m_query.isSelect() && m_query.nextResult()) {
    }
}

bool Statement::next()
{
    return m_query.isActive() && m_query.isSelect() && m_query.next();
}

QVariant Statement::value(const QString &field) const
{
    const int index = m_query.record().indexOf(field);
    if (index < 0)
        throw DataAccessError(QStringLiteral("Field '%1' not found.").arg(field));
    return m_query.value(index);
}

QVariant Statement::value(int field) const
{
    return m_query.value(field);
}

QSqlRecord Statement::record() const
{
    return m_query.record();
}

int Statement::rowsAffected() const
{
    return m_query.numRowsAffected();
}

void Statement::close()
{
    m_query = QSqlQuery();
}

} // namespace dataaccess
