// Number parsing and formatting with SQL Server's rules.
#include "tsql/runtime/numbers.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace tsql::numbers {

namespace {

QString trimmed(QStringView text)
{
    return text.trimmed().toString();
}

// Three-digit exponent as SQL Server prints it ('e+006').
QString widenExponent(QString text)
{
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e < 0)
        return text;
    const QChar sign = text[e + 1];
    QString digits = text.mid(e + 2);
    while (digits.size() < 3)
        digits.prepend(QLatin1Char('0'));
    return text.left(e + 1) + sign + digits;
}

QString stripZeros(QString text)
{
    if (!text.contains(QLatin1Char('.')))
        return text;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace

std::optional<qint64> parseInteger(QStringView text)
{
    const QString t = trimmed(text);
    if (t.isEmpty())
        return 0;
    static const QRegularExpression re(QStringLiteral("^[+-]?\\d+$"));
    if (!re.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = t.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<double> parseFloat(QStringView text)
{
    const QString t = trimmed(text);
    if (t.isEmpty())
        return 0.0;
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!re.match(t).hasMatch())
        return std::nullopt;
    return t.toDouble();
}

std::optional<double> parseDecimal(QStringView text)
{
    const QString t = trimmed(text);
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!re.match(t).hasMatch())
        return std::nullopt;
    return t.toDouble();
}

std::optional<QString> moneyDigits(QStringView text)
{
    QString t = trimmed(text);
    if (t.isEmpty())
        return QStringLiteral("0");
    static const QRegularExpression re(QStringLiteral("^([+-]?)\\s*[$€£¥₺]?\\s*([+-]?)([\\d,]*\\.?\\d*)$"));
    const auto match = re.match(t);
    if (!match.hasMatch() || match.captured(3).isEmpty() || match.captured(3) == QLatin1String("."))
        return std::nullopt;
    QString digits = match.captured(3);
    digits.remove(QLatin1Char(','));
    const bool negative = match.captured(1) == QLatin1String("-") || match.captured(2) == QLatin1String("-");
    return negative ? QLatin1Char('-') + digits : digits;
}

bool looksNumeric(QStringView text)
{
    const QString t = trimmed(text);
    if (t.isEmpty())
        return false;
    static const QRegularExpression re(
        QStringLiteral("^[+-]?\\s*[$€£¥₺]?\\s*[+-]?([\\d,]*\\.?\\d*)([eEdD][+-]?\\d+)?$"));
    const auto match = re.match(t);
    if (!match.hasMatch())
        return false;
    // an exponent needs a mantissa
    return match.captured(2).isEmpty() || match.captured(1).contains(QRegularExpression(QStringLiteral("\\d")));
}

double roundHalfAway(double value, int digits)
{
    if (!std::isfinite(value))
        return value;
    const double factor = std::pow(10.0, digits);
    // the scaled value cut to 15 significant digits loses the binary noise of 1.005 * 100
    const double scaled = QString::number(value * factor, 'g', 15).toDouble();
    return std::round(scaled) / factor;
}

double truncateTo(double value, int digits)
{
    const double factor = std::pow(10.0, digits);
    const double scaled = QString::number(value * factor, 'g', 15).toDouble();
    return std::trunc(scaled) / factor;
}

QString formatFloat(double value, int style)
{
    switch (style) {
    case 1: return widenExponent(QString::asprintf("%.7e", value));
    case 2: return widenExponent(QString::asprintf("%.15e", value));
    case 3: return widenExponent(QString::asprintf("%.17g", value));
    default: return widenExponent(QString::asprintf("%.6g", value));
    }
}

QString formatDecimal(double value, int scale)
{
    QString text = QString::number(roundHalfAway(value, scale), 'f', scale);
    if (text.startsWith(QLatin1Char('-')) && text.count(QRegularExpression(QStringLiteral("[1-9]"))) == 0)
        text.remove(0, 1);
    return text;
}

QString groupThousands(QString text)
{
    const qsizetype point = text.contains(QLatin1Char('.')) ? text.indexOf(QLatin1Char('.')) : text.size();
    const qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    for (qsizetype i = point - 3; i > start; i -= 3)
        text.insert(i, QLatin1Char(','));
    return text;
}

QString formatPlain(double value)
{
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    const int before = value == 0 ? 1 : std::max(1, static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1);
    return stripZeros(QString::number(value, 'f', std::max(0, 15 - before)));
}

} // namespace tsql::numbers
