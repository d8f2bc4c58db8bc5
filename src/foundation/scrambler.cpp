// Running-key scrambler and the text conversion around it.
#include "foundation/scrambler.h"

#include "foundation/codepage1254.h"

#include <stdexcept>
#include <string>

namespace navirko {
namespace {

static_assert(NAVIRKO_SCRAMBLE_KEY >= 0 && NAVIRKO_SCRAMBLE_KEY <= 0xFFFF, "scramble key is 16-bit");
static_assert(NAVIRKO_SCRAMBLE_MUL >= 0 && NAVIRKO_SCRAMBLE_MUL <= 0xFFFF, "scramble multiplier is 16-bit");
static_assert(NAVIRKO_SCRAMBLE_ADD >= 0 && NAVIRKO_SCRAMBLE_ADD <= 0xFFFF, "scramble addend is 16-bit");

constexpr int MaxLength = 255;

quint16 FromEnvironment(const char *name, quint16 builtIn)
{
    if (!qEnvironmentVariableIsSet(name))
        return builtIn;
    const QString text = qEnvironmentVariable(name).trimmed();
    bool ok = false;
    const uint value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toUInt(&ok, 16)
                                                                                 : text.toUInt(&ok, 10);
    if (!ok || value > 0xFFFF)
        throw std::invalid_argument(std::string(name) + " must be a number from 0 to 65535 (decimal or 0x hex), not \"" +
                                    text.toStdString() + "\"");
    return static_cast<quint16>(value);
}

enum class Direction { Scramble, Unscramble };

QByteArray Run(const QByteArray &source, const ScrambleParameters &p, Direction direction)
{
    if (source.size() > MaxLength)
        throw std::length_error("scrambler input longer than 255 bytes");
    QByteArray result(source.size(), Qt::Uninitialized);
    quint16 key = p.Key;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const auto in = static_cast<quint8>(source[i]);
        const auto out = static_cast<quint8>(in ^ (key >> 8));
        result[i] = static_cast<char>(out);
        const quint8 scrambled = direction == Direction::Scramble ? out : in;
        key = static_cast<quint16>((static_cast<quint32>(key + scrambled) * p.Multiplier + p.Addend) & 0xFFFF);
    }
    return result;
}

} // namespace

ScrambleParameters ScrambleSettings()
{
    return {FromEnvironment("NAVIRKO_SCRAMBLE_KEY", NAVIRKO_SCRAMBLE_KEY),
            FromEnvironment("NAVIRKO_SCRAMBLE_MUL", NAVIRKO_SCRAMBLE_MUL),
            FromEnvironment("NAVIRKO_SCRAMBLE_ADD", NAVIRKO_SCRAMBLE_ADD)};
}

QByteArray ScrambleText(const QByteArray &source, const ScrambleParameters &parameters)
{
    return Run(source, parameters, Direction::Scramble);
}

QByteArray UnscrambleText(const QByteArray &source, const ScrambleParameters &parameters)
{
    return Run(source, parameters, Direction::Unscramble);
}

QString ScramblePassword(const QString &password)
{
    const QByteArray bytes = ToCodePage1254(password.left(MaxLength));
    return FromCodePage1254(ScrambleText(bytes, ScrambleSettings()));
}

QString UnscramblePassword(const QString &stored)
{
    const QByteArray bytes = ToCodePage1254(stored.left(MaxLength));
    return FromCodePage1254(UnscrambleText(bytes, ScrambleSettings()));
}

} // namespace navirko
