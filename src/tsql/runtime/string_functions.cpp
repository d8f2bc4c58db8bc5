// String built-ins: LEFT, RIGHT, SUBSTRING, CHARINDEX, LEN, DATALENGTH,
// LTRIM, RTRIM, TRIM, CONCAT, UPPER, LOWER, REPLACE, SPACE, REPLICATE, REVERSE,
// STUFF, PATINDEX, QUOTENAME, STR. Searches compare as TURKISH_CI_AS does.
#include "tsql/runtime/functions.h"

#include "tsql/runtime/collation.h"
#include "tsql/runtime/errors.h"
#include "tsql/runtime/like.h"
#include "tsql/runtime/numbers.h"

#include <cmath>
#include <limits>

namespace tsql::runtime {

namespace {

bool sameChar(QChar a, QChar b)
{
    return a == b || collation::fold(a.unicode()) == collation::fold(b.unicode());
}

qsizetype foldedIndexOf(QStringView haystack, QStringView needle, qsizetype from)
{
    for (qsizetype i = from; i + needle.size() <= haystack.size(); ++i) {
        qsizetype k = 0;
        while (k < needle.size() && sameChar(haystack[i + k], needle[k]))
            ++k;
        if (k == needle.size())
            return i;
    }
    return -1;
}

qsizetype withoutTrailingBlanks(QStringView text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return n;
}

// A count argument limited to what a string can hold.
qsizetype count(const Call &call, int index)
{
    const qint64 n = call.integer(index);
    return static_cast<qsizetype>(std::min<qint64>(n, std::numeric_limits<int>::max()));
}

} // namespace

void fnLeft(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const qsizetype n = count(call, 1);
    if (n < 0)
        throw errors::invalidLengthParameter(QStringLiteral("left"));
    call.resultText(call.text(0).left(n));
}

void fnRight(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const qsizetype n = count(call, 1);
    if (n < 0)
        throw errors::invalidLengthParameter(QStringLiteral("right"));
    call.resultText(call.text(0).right(n));
}

void fnSubstring(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const qint64 start = call.integer(1);
    const qint64 length = call.integer(2);
    if (length < 0)
        throw errors::invalidSubstringLength();
    const qint64 from = std::max<qint64>(start, 1);
    const qint64 to = std::max<qint64>(start + length, from);  // exclusive, 1-based
    if (call.sqliteType(0) == SQLITE_BLOB) {
        const QByteArray bytes = call.value(0).toByteArray();
        return call.result(bytes.mid(from - 1, to - from));
    }
    const QString text = call.text(0);
    call.resultText(from > text.size() ? QString() : text.mid(from - 1, to - from));
}

void fnCharIndex(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const QString needle = call.text(0);
    const QString haystack = call.text(1);
    qint64 start = call.count() > 2 ? call.integer(2) : 1;
    if (start < 1)
        start = 1;
    if (needle.isEmpty() || start > haystack.size())
        return call.resultInteger(0);
    call.resultInteger(foldedIndexOf(haystack, needle, start - 1) + 1);
}

void fnLen(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    if (call.sqliteType(0) == SQLITE_BLOB)
        return call.resultInteger(call.value(0).toByteArray().size());
    call.resultInteger(withoutTrailingBlanks(call.text(0)));
}

void fnDataLength(Call &call)
{
    switch (call.sqliteType(0)) {
    case SQLITE_NULL: return call.resultNull();
    case SQLITE_INTEGER: {
        const qint64 v = call.integer(0);
        return call.resultInteger(v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max()
                                      ? 4 : 8);
    }
    case SQLITE_FLOAT: return call.resultInteger(8);
    case SQLITE_BLOB: return call.resultInteger(call.value(0).toByteArray().size());
    default: return call.resultInteger(call.text(0).size());
    }
}

void fnLTrim(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    const QString text = call.text(0);
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    call.resultText(text.mid(i));
}

void fnRTrim(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    const QString text = call.text(0);
    call.resultText(text.left(withoutTrailingBlanks(text)));
}

void fnTrim(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    const QString text = call.text(0);
    qsizetype from = 0;
    while (from < text.size() && text[from] == u' ')
        ++from;
    call.resultText(text.mid(from, withoutTrailingBlanks(text) - from));
}

// CONCAT: NULL arguments count as empty strings.
void fnConcat(Call &call)
{
    QString result;
    for (int i = 0; i < call.count(); ++i)
        if (!call.isNull(i))
            result += call.text(i);
    call.resultText(result);
}

// CONCAT_WS: the non-NULL values after the separator, joined by it.
void fnConcatWs(Call &call)
{
    const QString separator = call.isNull(0) ? QString() : call.text(0);
    QStringList values;
    for (int i = 1; i < call.count(); ++i)
        if (!call.isNull(i))
            values << call.text(i);
    call.resultText(values.join(separator));
}

void fnUpper(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    call.resultText(collation::toUpper(call.text(0)));
}

void fnLower(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    call.resultText(collation::toLower(call.text(0)));
}

void fnReplace(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const QString text = call.text(0);
    const QString find = call.text(1);
    const QString replacement = call.text(2);
    if (find.isEmpty())
        return call.resultText(text);
    QString result;
    qsizetype from = 0;
    for (qsizetype at = foldedIndexOf(text, find, 0); at >= 0; at = foldedIndexOf(text, find, from)) {
        result += QStringView(text).mid(from, at - from);
        result += replacement;
        from = at + find.size();
    }
    result += QStringView(text).mid(from);
    call.resultText(result);
}

void fnSpace(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    const qsizetype n = count(call, 0);
    if (n < 0)
        return call.resultNull();
    call.resultText(QString(n, QLatin1Char(' ')));
}

void fnReplicate(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const qsizetype n = count(call, 1);
    if (n < 0)
        return call.resultNull();
    call.resultText(call.text(0).repeated(n));
}

void fnReverse(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    QString text = call.text(0);
    std::reverse(text.begin(), text.end());
    call.resultText(text);
}

void fnStuff(Call &call)
{
    if (call.isNull(0) || call.isNull(1) || call.isNull(2))
        return call.resultNull();
    const QString text = call.text(0);
    const qint64 start = call.integer(1);
    const qint64 length = call.integer(2);
    if (start < 1 || start > text.size() || length < 0)
        return call.resultNull();
    const QString insert = call.isNull(3) ? QString() : call.text(3);
    call.resultText(text.left(start - 1) + insert + text.mid(std::min<qint64>(start - 1 + length, text.size())));
}

void fnPatIndex(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    call.resultInteger(patternIndex(call.text(0), call.text(1)));
}

void fnQuoteName(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const QString name = call.text(0);
    const QString quote = call.count() > 1 ? call.text(1) : QStringLiteral("[");
    if (name.size() > 128 || quote.size() != 1)
        return call.resultNull();
    QChar open = quote.front(), close = open;
    switch (open.unicode()) {
    case u'[': case u']': open = u'['; close = u']'; break;
    case u'(': case u')': open = u'('; close = u')'; break;
    case u'<': case u'>': open = u'<'; close = u'>'; break;
    case u'{': case u'}': open = u'{'; close = u'}'; break;
    case u'"': case u'\'': case u'`': break;
    default: return call.resultNull();
    }
    QString body = name;
    body.replace(close, QString(2, close));
    call.resultText(open + body + close);
}

// STR(float [, length [, decimals]]): right-aligned, '*' filled when the
// integer part does not fit.
void fnStr(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const double value = call.real(0);
    const qint64 length = call.count() > 1 ? call.integer(1) : 10;
    qint64 decimals = call.count() > 2 ? std::min<qint64>(call.integer(2), 16) : 0;
    if (length <= 0 || length > 8000 || decimals < 0)
        return call.resultNull();
    QString text = numbers::formatDecimal(value, static_cast<int>(decimals));
    const QString integral = numbers::formatDecimal(value, 0);
    if (integral.size() > length)
        return call.resultText(QString(length, QLatin1Char('*')));
    while (text.size() > length && decimals > 0) {
        --decimals;
        text = numbers::formatDecimal(value, static_cast<int>(decimals));
    }
    call.resultText(text.rightJustified(length, QLatin1Char(' ')));
}

} // namespace tsql::runtime
