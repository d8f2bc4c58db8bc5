// TDS data type codes and the collation every character column carries.
#pragma once

#include <QtGlobal>

namespace tsql::tds {

enum DataType : quint8 {
    Null = 0x1F, Int1 = 0x30, Bit = 0x32, Int2 = 0x34, Int4 = 0x38, Int8 = 0x7F,
    Flt4 = 0x3B, Flt8 = 0x3E, Money = 0x3C, Money4 = 0x7A, DateTime = 0x3D, DateTime4 = 0x3A,
    IntN = 0x26, BitN = 0x68, FltN = 0x6D, MoneyN = 0x6E, DateTimeN = 0x6F, Guid = 0x24,
    DecimalLegacy = 0x37, NumericLegacy = 0x3F, DecimalN = 0x6A, NumericN = 0x6C,
    DateN = 0x28, TimeN = 0x29, DateTime2N = 0x2A, DateTimeOffsetN = 0x2B,
    VarCharLegacy = 0x27, CharLegacy = 0x2F, VarBinaryLegacy = 0x25, BinaryLegacy = 0x2D,
    BigVarChar = 0xA7, BigChar = 0xAF, NVarChar = 0xE7, NChar = 0xEF,
    BigVarBinary = 0xA5, BigBinary = 0xAD,
    Text = 0x23, NText = 0x63, Image = 0x22,
};

// Turkish_CI_AS: LCID 0x041F, ignore case, kana and width; code page 1254.
inline constexpr char turkishCollation[5] = {0x1F, 0x04, static_cast<char>(0xD0), 0x00, 0x00};

// Length that marks a (max) type whose values are sent in chunks.
inline constexpr quint16 plpMarker = 0xFFFF;
inline constexpr quint16 nullLength = 0xFFFF;
inline constexpr int maxShortLength = 8000;

} // namespace tsql::tds
