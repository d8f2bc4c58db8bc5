// RAISERROR message substitution: a small printf for %d %i %u %o %x %X %s.
#include "tsql/runtime/message_format.h"

#include "tsql/runtime/errors.h"

namespace tsql {

namespace {

struct Spec {
    bool left = false, plus = false, space = false, zero = false, alternate = false;
    int width = 0;
    int precision = -1;
    bool wide = false;  // I64
    QChar type;
};

bool isIntegerArgument(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Bool: case QMetaType::Char:
    case QMetaType::SChar: case QMetaType::UChar: case QMetaType::Long: case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

QString formatInteger(qint64 value, const Spec &directive)
{
    const QChar t = directive.type;
    QString digits;
    QString sign;
    if (t == u'd' || t == u'i') {
        digits = QString::number(value < 0 ? -static_cast<quint64>(value) : static_cast<quint64>(value));
        sign = value < 0 ? QStringLiteral("-") : directive.plus ? QStringLiteral("+") : directive.space ? QStringLiteral(" ") : QString();
    } else {
        const quint64 bits = directive.wide ? static_cast<quint64>(value) : static_cast<quint32>(value);
        const int base = t == u'o' ? 8 : t == u'u' ? 10 : 16;
        digits = QString::number(bits, base);
        if (t == u'X')
            digits = digits.toUpper();
        if (directive.alternate && bits != 0 && base != 10)
            sign = base == 8 ? QStringLiteral("0") : (t == u'X' ? QStringLiteral("0X") : QStringLiteral("0x"));
    }
    if (directive.precision >= 0)
        digits = digits.rightJustified(directive.precision, QLatin1Char('0'));
    if (directive.zero && !directive.left && directive.precision < 0)
        digits = digits.rightJustified(directive.width - sign.size(), QLatin1Char('0'));
    return sign + digits;
}

} // namespace

QString formatRaiserror(const QString &format, const std::vector<QVariant> &args)
{
    QString out;
    size_t next = 0;
    auto takeArgument = [&]() -> const QVariant * { return next < args.size() ? &args[next++] : (++next, nullptr); };
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] != u'%') {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        const qsizetype start = i++;
        Spec directive;
        for (; i < format.size(); ++i) {
            const QChar c = format[i];
            if (c == u'-') directive.left = true;
            else if (c == u'+') directive.plus = true;
            else if (c == u' ') directive.space = true;
            else if (c == u'0') directive.zero = true;
            else if (c == u'#') directive.alternate = true;
            else break;
        }
        auto number = [&](int &target) {
            if (i < format.size() && format[i] == u'*') {
                const QVariant *arg = takeArgument();
                target = arg && isIntegerArgument(*arg) ? arg->toInt() : 0;
                ++i;
                return;
            }
            int value = 0;
            bool any = false;
            for (; i < format.size() && format[i].isDigit(); ++i, any = true)
                value = value * 10 + format[i].digitValue();
            if (any)
                target = value;
        };
        number(directive.width);
        if (i < format.size() && format[i] == u'.') {
            ++i;
            directive.precision = 0;
            number(directive.precision);
        }
        if (format.mid(i, 3) == QLatin1String("I64")) {
            directive.wide = true;
            i += 3;
        } else if (i < format.size() && (format[i] == u'h' || format[i] == u'l')) {
            ++i;
        }
        if (i >= format.size() || !QStringLiteral("diouxXs").contains(format[i]))
            throw errors::invalidFormatDirective(format.mid(start, i - start + 1));
        directive.type = format[i];
        const int index = static_cast<int>(next) + 1;
        const QVariant *arg = takeArgument();
        QString text;
        if (!arg || arg->isNull()) {
            text = QStringLiteral("(null)");
        } else if (directive.type == u's') {
            if (isIntegerArgument(*arg) || arg->typeId() == QMetaType::Double)
                throw errors::substitutionTypeMismatch(index);
            text = arg->toString();
            if (directive.precision >= 0)
                text.truncate(directive.precision);
        } else {
            if (!isIntegerArgument(*arg))
                throw errors::substitutionTypeMismatch(index);
            text = formatInteger(arg->toLongLong(), directive);
        }
        out += directive.left ? text.leftJustified(directive.width, QLatin1Char(' ')) : text.rightJustified(directive.width, QLatin1Char(' '));
    }
    return out;
}

} // namespace tsql
