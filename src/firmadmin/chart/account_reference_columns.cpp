// The account reference columns of the company tables.
#include "firmadmin/chart/account_reference_columns.h"

namespace navirko {

namespace {

QStringList muh(std::initializer_list<const char *> names)
{
    QStringList columns;
    for (const char *name : names)
        columns << QStringLiteral("MUH_") + QLatin1String(name);
    return columns;
}

} // namespace

const std::vector<AccountReferenceTable> &AccountReferenceColumns()
{
    static const std::vector<AccountReferenceTable> columns = {
        {"BANKAYR", muh({"CEKREDI", "CHES", "KESCEK", "KOMISYON", "SENKRED", "TAHSEN", "TAKCEK", "TEMCEK", "TEMSEN"})},
        {"BANKHRK", muh({"KOMISYON"})},
        {"BANKHRKA", muh({"KARSI", "KOD", "KOMISYON"})},
        {"CARI", muh({"KOD"})},
        {"CSBORAYR", muh({"KOD"})},
        {"CSKART", muh({"KOD"})},
        {"FRT", muh({"A", "GRSAT", "GRSATISK", "IADE_A", "IADE_S", "ISK_A", "ISK_S", "KDV_A", "KDV_S", "S"})},
        {"KASA", muh({"KOD"})},
        {"MODEL", muh({"A", "IADE_A", "IADE_S", "ISK_A", "ISK_S", "KDV_A", "KDV_S", "OTV_A", "OTV_S", "S"})},
        {"PARAFAT", muh({"A",        "BORCSEN",    "CEKREDI",   "CHES",      "ELCEK",     "ELSEN",    "IADE_A",
                         "IADE_S",   "ISK_A",      "ISK_S",     "KAY",       "KDV_A",     "KDV_S",    "KDVTEV_A",
                         "KDVTEV_S", "KESCEK",     "KESCEKB",   "KRSCEK",    "OTVIND",    "PROSEN",   "PROTESMAS",
                         "PROVIZMAS", "S",         "SENKRED",   "TAHCEK",    "TAHSEN",    "TAKCEK",   "TEMCEK",
                         "TEMSEN",   "URET_GEL",   "URET_GID",  "YANSIT_GEL", "YANSIT_GID"})},
        {"STOK", muh({"A", "GRSAT", "GRSATISK", "IADE_A", "IADE_S", "ISK_A", "ISK_S", "KDV_A", "KDV_S", "S"})},
    };
    return columns;
}

} // namespace navirko
