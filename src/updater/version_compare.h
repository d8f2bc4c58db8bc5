#pragma once
// Version texts: splitting and the "is the target newer" rule (first three
// dot-separated components, compared as numbers).
#include <QString>
#include <QStringList>

namespace navirko::updater {

// Splits text at delimiter. A trailing delimiter yields no empty last
// element; the empty text yields one empty element.
QStringList Split(const QString &text, const QString &delimiter);

// True when target is newer than source.
bool VersiyonKarsilastir(const QString &source, const QString &target);

// A version the comparison reads as written and a module table can hold: one
// to three dot-separated components of decimal digits, each within 32 bits,
// not all zero (newer than an empty table), at most 10 characters.
bool VersiyonGecerli(const QString &version);

} // namespace navirko::updater
