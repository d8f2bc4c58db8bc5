// Proxy settings from the process environment.
#include "platform/proxy_settings.h"

namespace navirko {

ProxySettings SystemProxySettings()
{
    return ProxySettingsFromEnvironment(QProcessEnvironment::systemEnvironment());
}

} // namespace navirko
