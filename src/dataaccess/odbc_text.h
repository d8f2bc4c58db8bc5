// Statement text and values prepared for QODBC.
#pragma once

#include "dataaccess/parameter_scanner.h"

#include <QVariant>

namespace dataaccess {

// The text with "?" markers. Qt scans a prepared text once more for ":name"
// and quotes but knows no comments, so quote and colon characters inside
// comments are blanked (comments only; line numbers stay).
QString odbcPreparedText(const QString &text, const std::vector<ParameterMarker> &markers);

// A null value typed as text, which QODBC can bind.
QVariant odbcValue(const QVariant &value);

} // namespace dataaccess
