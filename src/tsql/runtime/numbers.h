// Number text as SQL Server reads and writes it, and decimal rounding.
#pragma once

#include <QString>

#include <optional>

namespace tsql::numbers {

// Text to integer as CAST(text AS int): blanks around, a sign, digits only;
// blank text is 0. nullopt when it is no integer or exceeds 64 bits.
std::optional<qint64> parseInteger(QStringView text);
// Text to float: decimal or exponent form; blank text is 0.
std::optional<double> parseFloat(QStringView text);
// Text to decimal: sign, digits and one point, no exponent; blank text fails.
std::optional<double> parseDecimal(QStringView text);
// Text to money: as decimal, also a leading currency sign and thousands
// commas; returns the plain decimal text ('-1234.5'), '0' for blank text.
std::optional<QString> moneyDigits(QStringView text);
// ISNUMERIC's notion of a number (int, decimal, float or money text).
bool looksNumeric(QStringView text);

// value rounded half away from zero to digits decimals (digits < 0 rounds
// left of the point), free of binary noise (1.005 -> 1.01).
double roundHalfAway(double value, int digits);
double truncateTo(double value, int digits);

// float as CONVERT(varchar, f, style) writes it: style 0 six significant digits
// ('1.23457e+006'), 1 eight and 2 sixteen in exponent form, 3 seventeen.
QString formatFloat(double value, int style = 0);
// decimal with exactly scale decimals ('1.50').
QString formatDecimal(double value, int scale);
// Decimal text with commas between thousands ('-1,234.50').
QString groupThousands(QString text);
// A number of unknown exact type: integral values without a point, others
// with up to 15 significant digits and no exponent.
QString formatPlain(double value);

} // namespace tsql::numbers
