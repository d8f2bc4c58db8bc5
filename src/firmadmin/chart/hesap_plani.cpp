// HesapPlani: building the muavin, tali and detay rows of HSPLAN.
#include "firmadmin/chart/hesap_plani.h"

#include "dataaccess/statement.h"
#include "dataaccess/table.h"


#include <vector>

namespace navirko {

namespace {

struct Parent {
    QVariant HESAP_ADI, HSINIF, HGRUBU, KEBIR, MUAVIN, TALI;
};

QString bilancoTip(int hsinif)
{
    if (hsinif == 1 || hsinif == 2)
        return QStringLiteral("A");
    if (hsinif >= 3 && hsinif <= 5)
        return QStringLiteral("P");
    return QStringLiteral("-");
}

} // namespace

HesapPlani::HesapPlani(dataaccess::Connection &company, const ChartSettings &settings)
    : m_company(company), m_settings(settings)
{
}

void HesapPlani::HesplaniOlustur()
{
    const QString &seviye = m_settings.SEVIYE;
    if (seviye != QLatin1String("M") && seviye != QLatin1String("T") && seviye != QLatin1String("D"))
        return;
    MuavinHspAc();
    if (seviye == QLatin1String("M"))
        return;
    TaliHspAc();
    if (seviye == QLatin1String("D"))
        DetayHspAc();
}

void HesapPlani::MuavinHspAc()
{
    buildLevel(Level::Muavin, QStringLiteral("SELECT * FROM HSPLAN\nWHERE (KEBIR>0) AND (MUAVIN IS NULL)"));
}

void HesapPlani::TaliHspAc()
{
    buildLevel(Level::Tali,
               QStringLiteral("SELECT * FROM HSPLAN\nWHERE (KEBIR>0) AND (MUAVIN IS NOT NULL)\nAND (TALI IS NULL)"));
}

void HesapPlani::DetayHspAc()
{
    buildLevel(Level::Detay, QStringLiteral("SELECT * FROM HSPLAN\nWHERE (KEBIR>0) AND (MUAVIN IS NOT NULL)\n"
                                            "AND (TALI IS NOT NULL) AND DETAY IS NULL"));
}

void HesapPlani::buildLevel(Level level, const QString &parents)
{
    std::vector<Parent> rows;
    dataaccess::Statement query(m_company);
    query.setText(parents);
    query.open();
    while (query.next()) {
        const auto v = [&query](const char *field) { return query.value(QLatin1String(field)); };
        rows.push_back({v("HESAP_ADI"), v("HSINIF"), v("HGRUBU"), v("KEBIR"), v("MUAVIN"), v("TALI")});
    }
    query.close();

    const QString &ayrac = m_settings.AYRAC;
    const QString muavin = FirstLevelNumber(m_settings.MUAVIN_HANE);
    const QString tali = FirstLevelNumber(m_settings.TALI_HANE);
    const QString detay = FirstLevelNumber(m_settings.DETAY_HANE);

    dataaccess::Table HSPLAN(m_company, QStringLiteral("HSPLAN"));
    HSPLAN.open();
    for (const Parent &parent : rows) {
        HSPLAN.append();
        HSPLAN.setValue(QStringLiteral("HESAP_ADI"), parent.HESAP_ADI);
        HSPLAN.setValue(QStringLiteral("HSINIF"), parent.HSINIF);
        HSPLAN.setValue(QStringLiteral("HGRUBU"), parent.HGRUBU);
        HSPLAN.setValue(QStringLiteral("KEBIR"), parent.KEBIR);
        HSPLAN.setValue(QStringLiteral("BAKIYETIP"), QStringLiteral("I"));
        HSPLAN.setValue(QStringLiteral("BILANCOTIP"), bilancoTip(parent.HSINIF.toInt()));
        QString hkod = QStringLiteral("%1").arg(parent.KEBIR.toInt(), 3, 10, QLatin1Char('0'));
        switch (level) {
        case Level::Muavin:
            HSPLAN.setValue(QStringLiteral("MUAVIN"), muavin);
            hkod += ayrac + muavin;
            break;
        case Level::Tali:
            HSPLAN.setValue(QStringLiteral("MUAVIN"), parent.MUAVIN);
            HSPLAN.setValue(QStringLiteral("TALI"), tali);
            hkod += ayrac + parent.MUAVIN.toString() + ayrac + tali;
            break;
        case Level::Detay:
            HSPLAN.setValue(QStringLiteral("MUAVIN"), parent.MUAVIN);
            HSPLAN.setValue(QStringLiteral("TALI"), parent.TALI);
            HSPLAN.setValue(QStringLiteral("DETAY"), detay);
            hkod += ayrac + parent.MUAVIN.toString() + ayrac + parent.TALI.toString() + ayrac + detay;
            break;
        }
        HSPLAN.setValue(QStringLiteral("HKOD"), hkod);
        HSPLAN.post();
    }
    HSPLAN.close();
}

} // namespace navirko
