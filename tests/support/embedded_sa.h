#pragma once
// Statements run as sa on the embedded server of a test site.
#include "dataaccess/connection.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace navirko::test {

// Settings of an sa connection to the embedded server of the site in folder.
dataaccess::ConnectionSettings EmbeddedSa(const QString &folder, const QString &database = QString());
// Rows of a query, each value in column order.
std::vector<QVariantList> QueryRows(const dataaccess::ConnectionSettings &settings, const QString &sql);
// The first column of every row, as text.
QStringList FirstColumn(const std::vector<QVariantList> &rows);
// Runs statements that return no rows.
void RunSql(const dataaccess::ConnectionSettings &settings, const QString &sql);

} // namespace navirko::test
