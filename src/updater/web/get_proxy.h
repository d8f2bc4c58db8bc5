#pragma once
// The system proxy as the updater reads it: the server text split at its
// first ':' and the "enabled" value judged by its storage type.
#include "updater/web/web_proxy.h"

namespace navirko {
struct InternetProxyValues;
struct StoredValue;
} // namespace navirko

namespace navirko::updater {

// A number counts when it is 1, bytes by their first byte, a text when in
// lower case it is part of "yes", "true", "t", "enable" or "1"; a missing
// value or any other type counts as disabled.
bool ProxyEnabled(const StoredValue &value);

// host: the server text before its first ':' (all of it without one); port:
// the text after it as an integer, 80 when it is none. Returns true when the
// server text is not empty; host and port are then set.
bool GetProxy(const InternetProxyValues &values, QString &host, int &port, bool &enabled);

// The proxy for the run from values: enabled only when GetProxy found a
// server and it is enabled; host cut to 30 characters, port text to 5.
WebProxy WebProxyFrom(const InternetProxyValues &values);

// WebProxyFrom the system's Internet settings.
WebProxy SystemWebProxy();

} // namespace navirko::updater
