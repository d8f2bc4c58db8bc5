#pragma once
// Password scrambler of Navirko.ini: a running-key XOR over 8-bit strings of
// at most 255 bytes (the length byte of the stored form is the array size).
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace navirko {

struct ScrambleParameters {
    quint16 Key;        // initial running key
    quint16 Multiplier;
    quint16 Addend;
};

// The built-in parameters, each replaced by the environment variable
// NAVIRKO_SCRAMBLE_KEY, NAVIRKO_SCRAMBLE_MUL or NAVIRKO_SCRAMBLE_ADD when set
// (decimal or 0x hexadecimal, 0..65535). Throws std::invalid_argument naming
// the variable when a set value is not such a number.
ScrambleParameters ScrambleSettings();

// Scrambles / unscrambles source (at most 255 bytes, else std::length_error);
// the result has the source's length. UnscrambleText(ScrambleText(s)) == s.
QByteArray ScrambleText(const QByteArray &source, const ScrambleParameters &parameters);
QByteArray UnscrambleText(const QByteArray &source, const ScrambleParameters &parameters);

// The password as stored: cut to 255 characters, converted to Windows-1254,
// scrambled with ScrambleSettings() and converted back to text.
QString ScramblePassword(const QString &password);

// The inverse of ScramblePassword for a value read from the file.
QString UnscramblePassword(const QString &stored);

} // namespace navirko
