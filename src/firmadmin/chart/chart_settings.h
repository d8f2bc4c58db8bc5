// The accounting settings a chart of accounts is built from: the deepest
// level, the digit count of each level, plan type, separator, code kind.
#pragma once

#include <QString>

namespace navirko {

class CompanyRecord;

// The level columns hold 8 characters, so a level has at most 8 digits.
inline constexpr int MaxLevelDigits = 8;
inline constexpr char LevelDigitsTooLong[] = "Muavin, Tali ve Detay Hane Sayısı 8'den büyük olamaz.";

struct ChartSettings {
    QString SEVIYE;            // "M", "T" or "D"
    int MUAVIN_HANE = 0;
    int TALI_HANE = 0;
    int DETAY_HANE = 0;
    QString AB7;               // "A" or "B"
    QString AYRAC;             // one character or empty
    QString ALFADURUM;         // "S" or "A"
};

// The settings of the record's current row, unsaved changes included.
ChartSettings ChartSettingsOf(const CompanyRecord &record);

// The first number of a level: digits - 1 zeros, then "1" ("1" for 0 or 1).
QString FirstLevelNumber(int digits);

} // namespace navirko
