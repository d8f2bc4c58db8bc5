// Texts derived from what the user types into the company record.
#pragma once

#include <QString>

namespace navirko {

// DATABASE_NAME of a new company (EditFIRMA_ADIChange): the name upper-cased
// in a to z only, Turkish letters mapped to their plain form (Ç→C, Ö→O, Ü→U,
// Ğ→G, İ/ı→I, Ş→S, either case), every character other than 0-9, A-Z, a-z
// and "_" dropped, then the year appended as typed.
QString DatabaseNameOf(const QString &name, const QString &year);

// The text without its blanks.
QString RemoveBlanks(const QString &text);

} // namespace navirko
