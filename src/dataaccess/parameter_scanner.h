// Finds the ":name" parameter markers of a statement and turns them into the
// "?" markers ODBC expects, leaving strings, quoted names and comments alone.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace dataaccess {

struct ParameterMarker {
    QString name;        // without the colon, as written
    qsizetype position;  // index of the colon
    qsizetype length;    // colon and name
};

// Markers in text order; a name may occur several times. "::" is not a marker.
std::vector<ParameterMarker> scanParameters(const QString &text);

// Distinct names in order of first occurrence, compared without case.
QStringList distinctParameterNames(const std::vector<ParameterMarker> &markers);

// The text with every marker replaced by "?".
QString toPositionalText(const QString &text, const std::vector<ParameterMarker> &markers);

} // namespace dataaccess
