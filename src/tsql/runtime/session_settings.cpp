// SET LANGUAGE and SET DATEFORMAT applied to the session settings.
#include "tsql/runtime/session_settings.h"

#include <array>

namespace tsql {

namespace {

struct Language {
    const char16_t *name;
    const char16_t *alias;
    DateFormat dateFormat;
    int dateFirst;
};

constexpr std::array<Language, 2> kLanguages{{
    {u"us_english", u"English", DateFormat::mdy, 7},
    {u"Turkish", u"Türkçe", DateFormat::dmy, 1},
}};

} // namespace

bool applyLanguage(SessionSettings &settings, const QString &language)
{
    for (const auto &entry : kLanguages) {
        const QString name = QString::fromUtf16(entry.name);
        if (language.compare(name, Qt::CaseInsensitive) == 0
            || language.compare(QString::fromUtf16(entry.alias), Qt::CaseInsensitive) == 0) {
            settings.language = name;
            settings.dateFormat = entry.dateFormat;
            settings.dateFirst = entry.dateFirst;
            return true;
        }
    }
    return false;
}

bool applyDateFormat(SessionSettings &settings, const QString &format)
{
    static constexpr std::array<std::pair<const char *, DateFormat>, 6> formats{{
        {"mdy", DateFormat::mdy}, {"dmy", DateFormat::dmy}, {"ymd", DateFormat::ymd},
        {"ydm", DateFormat::ydm}, {"myd", DateFormat::myd}, {"dym", DateFormat::dym},
    }};
    for (const auto &[name, value] : formats) {
        if (format.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            settings.dateFormat = value;
            return true;
        }
    }
    return false;
}

} // namespace tsql
