#pragma once
// The monthly wholesale price index (TEFE) of the inflation tables.
#include <QList>
#include <QString>

namespace navirko {

class UpdateEngine;

struct TefeValue {
    int year = 0;
    int month = 0;
    double index = 0;
};

// The values of text ("year month value" lines, # comments), years 1970 to
// 2003; source names the text in errors. Throws std::runtime_error naming
// the line of a malformed or repeated month.
QList<TefeValue> ParseTefeSeries(const QString &text, const QString &source);

// The shipped series, ":/schemaupdate/data/tefe.txt".
QList<TefeValue> TefeSeries();

// Inserts every value of the shipped series into FYTENDA (TIP 1) whose
// year and month are missing there; errors propagate.
void InsertTefeSeries(UpdateEngine &engine);

} // namespace navirko
