// Statements run as sa on the embedded server of a test site.
#include "embedded_sa.h"

#include "dataaccess/statement.h"

#include <QSqlRecord>

namespace navirko::test {

dataaccess::ConnectionSettings EmbeddedSa(const QString &folder, const QString &database)
{
    dataaccess::ConnectionSettings settings;
    settings.server = QStringLiteral("embedded");
    settings.database = database;
    settings.user = QStringLiteral("sa");
    settings.programFolder = folder;
    return settings;
}

std::vector<QVariantList> QueryRows(const dataaccess::ConnectionSettings &settings, const QString &sql)
{
    dataaccess::Connection connection;
    connection.open(settings);
    dataaccess::Statement statement(connection);
    statement.setText(sql);
    statement.open();
    std::vector<QVariantList> result;
    while (statement.next()) {
        QVariantList row;
        for (int i = 0; i < statement.record().count(); ++i)
            row << statement.value(i);
        result.push_back(row);
    }
    return result;
}

QStringList FirstColumn(const std::vector<QVariantList> &rows)
{
    QStringList result;
    for (const QVariantList &row : rows)
        result << row.value(0).toString();
    return result;
}

void RunSql(const dataaccess::ConnectionSettings &settings, const QString &sql)
{
    dataaccess::Connection connection;
    connection.open(settings);
    dataaccess::Statement statement(connection);
    statement.setText(sql);
    statement.execute();
}

} // namespace navirko::test
