// Reading the system proxy with the updater's rules.
#include "updater/web/get_proxy.h"

#include "platform/internet_proxy_values.h"

namespace navirko::updater {

bool ProxyEnabled(const StoredValue &value)
{
    switch (value.type) {
    case StoredValue::Type::Number:
        return value.number == 1;
    case StoredValue::Type::Bytes:
        return !value.bytes.isEmpty() && value.bytes[0] == 1;
    case StoredValue::Type::Text: {
        const QString text = value.text.toLower();
        for (const char *word : {"yes", "true", "t", "enable", "1"})
            if (QLatin1String(word).contains(text))
                return true;
        return false;
    }
    case StoredValue::Type::Missing:
    case StoredValue::Type::Other:
        break;
    }
    return false;
}

bool GetProxy(const InternetProxyValues &values, QString &host, int &port, bool &enabled)
{
    enabled = false;
    const bool found = values.serverFound && !values.proxyServer.isEmpty();
    if (found) {
        const int colon = values.proxyServer.indexOf(QLatin1Char(':'));
        host = colon < 0 ? values.proxyServer : values.proxyServer.left(colon);
        bool number = false;
        port = colon < 0 ? 0 : values.proxyServer.mid(colon + 1).toInt(&number);
        if (!number)
            port = 80;
    }
    enabled = ProxyEnabled(values.proxyEnable);
    return found;
}

WebProxy WebProxyFrom(const InternetProxyValues &values)
{
    QString host;
    int port = 0;
    bool enabled = false;
    WebProxy proxy;
    if (!GetProxy(values, host, port, enabled) || !enabled)
        return proxy;
    proxy.enabled = true;
    proxy.host = host.left(30);
    proxy.port = QString::number(port).left(5);
    return proxy;
}

WebProxy SystemWebProxy()
{
    return WebProxyFrom(SystemInternetProxyValues());
}

} // namespace navirko::updater
