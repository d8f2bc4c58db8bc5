// Internet proxy values from the http_proxy variable of the environment.
#include "platform/internet_proxy_values.h"

#include "platform/proxy_settings.h"

namespace navirko {

InternetProxyValues SystemInternetProxyValues()
{
    InternetProxyValues values;
    const ProxyServer http = ProxySettingsFromEnvironment(QProcessEnvironment::systemEnvironment()).http;
    if (http.host.isEmpty())
        return values;
    values.serverFound = true;
    values.proxyServer = QStringLiteral("%1:%2").arg(http.host).arg(http.port);
    values.proxyEnable.type = StoredValue::Type::Number;
    values.proxyEnable.number = 1;
    return values;
}

} // namespace navirko
