// Reading the chart settings from a registry row; the first level number.
#include "firmadmin/chart/chart_settings.h"

#include "firmadmin/company/company_record.h"

namespace navirko {

ChartSettings ChartSettingsOf(const CompanyRecord &record)
{
    const auto text = [&record](const char *field) { return record.value(QLatin1String(field)).toString().trimmed(); };
    const auto digits = [&record](const char *field) { return record.value(QLatin1String(field)).toInt(); };
    return {text("SEVIYE"), digits("MUAVIN_HANE"), digits("TALI_HANE"), digits("DETAY_HANE"),
            text("AB7"),    text("AYRAC"),         text("ALFADURUM")};
}

QString FirstLevelNumber(int digits)
{
    return QString(qMax(digits - 1, 0), u'0') + u'1';
}

} // namespace navirko
