// Splitting version texts and comparing them component by component.
#include "updater/version_compare.h"

#include <array>
#include <limits>

namespace navirko::updater {
namespace {

// "0" + element read as a decimal 32-bit integer; anything else is 0.
int ComponentValue(const QString &element)
{
    const QString text = QLatin1Char('0') + element;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok || value > std::numeric_limits<qint32>::max())
        return 0;
    return int(value);
}

std::array<int, 3> Components(const QString &version)
{
    const QStringList parts = Split(version + QStringLiteral(".0.0.0"), QStringLiteral("."));
    return {ComponentValue(parts[0]), ComponentValue(parts[1]), ComponentValue(parts[2])};
}

} // namespace

QStringList Split(const QString &text, const QString &delimiter)
{
    QStringList result;
    QString rest = text;
    do {
        const qsizetype at = delimiter.isEmpty() ? -1 : rest.indexOf(delimiter);
        if (at < 0) {
            result.append(rest);
            rest.clear();
        } else {
            result.append(rest.left(at));
            rest.remove(0, at + delimiter.size());
        }
    } while (!rest.isEmpty());
    return result;
}

bool VersiyonKarsilastir(const QString &source, const QString &target)
{
    return Components(source) < Components(target);
}

bool VersiyonGecerli(const QString &version)
{
    constexpr qsizetype kVersionWidth = 10; // VERSION varchar(10)
    const QStringList parts = Split(version, QStringLiteral("."));
    if (version.isEmpty() || version.size() > kVersionWidth || parts.size() > 3
        || version.endsWith(QLatin1Char('.')))
        return false;
    for (const QString &part : parts) {
        const bool zeros = !part.isEmpty() && part.count(QLatin1Char('0')) == part.size();
        if (!zeros && ComponentValue(part) == 0)
            return false; // empty, not digits or beyond 32 bits: it would read as 0
    }
    return VersiyonKarsilastir(QString(), version);
}

} // namespace navirko::updater
