// Parsing of proxy settings from environment variables and from Windows
// Internet Settings values; the reading of the system is per platform.
#include "platform/proxy_settings.h"

#include <QUrl>

namespace navirko {
namespace {

ProxyServer ParseServer(const QString &text)
{
    QString value = text.trimmed();
    if (value.isEmpty())
        return {};
    if (!value.contains(QStringLiteral("://")))
        value.prepend(QStringLiteral("http://"));
    const QUrl url(value);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const int standardPort = url.scheme() == QLatin1String("https") ? 443 : 80;
    return {url.host(), static_cast<quint16>(url.port(standardPort))};
}

QString FirstSet(const QProcessEnvironment &environment, const QString &lower)
{
    const QString value = environment.value(lower);
    return value.isEmpty() ? environment.value(lower.toUpper()) : value;
}

} // namespace

ProxySettings ProxySettingsFromEnvironment(const QProcessEnvironment &environment)
{
    ProxySettings settings;
    settings.http = ParseServer(FirstSet(environment, QStringLiteral("http_proxy")));
    settings.https = ParseServer(FirstSet(environment, QStringLiteral("https_proxy")));
    for (const QString &item : FirstSet(environment, QStringLiteral("no_proxy")).split(QLatin1Char(','))) {
        if (!item.trimmed().isEmpty())
            settings.bypass << item.trimmed();
    }
    return settings;
}

ProxySettings ProxySettingsFromInternetSettings(bool enabled, const QString &proxyServer,
                                                const QString &proxyOverride)
{
    ProxySettings settings;
    if (!enabled)
        return settings;
    if (!proxyServer.contains(QLatin1Char('='))) {
        settings.http = settings.https = ParseServer(proxyServer);
    } else {
        for (const QString &part : proxyServer.split(QLatin1Char(';'))) {
            const QString scheme = part.section(QLatin1Char('='), 0, 0).trimmed().toLower();
            const ProxyServer server = ParseServer(part.section(QLatin1Char('='), 1));
            if (scheme == QLatin1String("http"))
                settings.http = server;
            else if (scheme == QLatin1String("https"))
                settings.https = server;
        }
    }
    for (const QString &item : proxyOverride.split(QLatin1Char(';'))) {
        if (!item.trimmed().isEmpty())
            settings.bypass << item.trimmed();
    }
    return settings;
}

} // namespace navirko
