// The sub-account levels of a chart of accounts: below every main account
// one chain of muavin, tali and detay rows down to the deepest level.
#pragma once

#include "firmadmin/chart/chart_settings.h"

namespace dataaccess {
class Connection;
}

namespace navirko {

class HesapPlani {
public:
    HesapPlani(dataaccess::Connection &company, const ChartSettings &settings);

    // By SEVIYE: "M" muavin, "T" also tali, "D" also detay; else nothing.
    void HesplaniOlustur();
    // Each adds one row per parent row (main accounts, muavin rows, tali
    // rows), one insert at a time in the server's order of the parents.
    // Throw dataaccess::DataAccessError.
    void MuavinHspAc();
    void TaliHspAc();
    void DetayHspAc();

private:
    enum class Level { Muavin, Tali, Detay };
    void buildLevel(Level level, const QString &parents);

    dataaccess::Connection &m_company;
    const ChartSettings m_settings;
};

} // namespace navirko
