// Proxy settings from HKCU\Software\Microsoft\Windows\CurrentVersion\Internet Settings.
#include "platform/proxy_settings.h"

#include <QSettings>

namespace navirko {

ProxySettings SystemProxySettings()
{
    const QSettings internet(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings"),
        QSettings::NativeFormat);
    return ProxySettingsFromInternetSettings(internet.value(QStringLiteral("ProxyEnable")).toInt() != 0,
                                             internet.value(QStringLiteral("ProxyServer")).toString(),
                                             internet.value(QStringLiteral("ProxyOverride")).toString());
}

} // namespace navirko
