// Widening one level of the account codes: every code of HSPLAN that has
// the level gets zeros at the start of it, and voucher lines, PARAMETRE and
// the account reference columns follow, in one transaction.
#pragma once

#include <QString>

namespace dataaccess {
class Connection;
}

namespace navirko {

class Prompter;

enum class AccountLevel { Muavin = 1, Tali = 2, Detay = 3 };

// The PARAMETRE values the change works from.
struct LevelSettings {
    QString SEVIYE;
    QString AYRAC;
    int MUAVIN_HANE = 0;
    int TALI_HANE = 0;
    int DETAY_HANE = 0;

    int digits(AccountLevel level) const;
};

// The first row of PARAMETRE (all empty when it has none). Throws DataAccessError.
LevelSettings ReadLevelSettings(dataaccess::Connection &company);

// 1-based position in HKOD where the level starts, with the current counts.
int InsertionPosition(AccountLevel level, const LevelSettings &settings);

// The batch with the parameters :Bas and :yeni_hane; zeros: how many "0"s go in.
QString QUpSeviyeText(AccountLevel level, int zeros);

enum class LevelChangeResult { NotConfirmed, Failed, Applied };

// Asks "Değiştirmek istiyormusunuz?"; on Yes adds HSPLAN.EHKOD when missing
// (on its own; its error is thrown), then runs the batch in one transaction
// with as many zeros as newDigits exceeds the level's current count. A
// failing batch is rolled back and reported as "Hata:" + the server's text.
// Throws std::invalid_argument when newDigits is not above the current count.
LevelChangeResult ChangeAccountLevel(dataaccess::Connection &company, AccountLevel level, int newDigits,
                                     Prompter &prompter);

} // namespace navirko
