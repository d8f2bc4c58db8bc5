#pragma once
// The user's proxy settings as the system holds them (read only).
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace navirko {

struct ProxyServer {
    QString host;  // empty: no proxy
    quint16 port = 0;
};

struct ProxySettings {
    ProxyServer http;
    ProxyServer https;
    QStringList bypass;  // host names or patterns that go direct, as the system lists them
};

// Windows: Internet Settings of HKEY_CURRENT_USER (ProxyEnable, ProxyServer,
// ProxyOverride). Elsewhere: the http_proxy, https_proxy and no_proxy
// variables (upper-case names as fallback).
ProxySettings SystemProxySettings();

// From environment variables: "http://user:pw@host:port/" or "host:port";
// a missing port is 80 (443 for "https://"); an unset variable leaves its
// server empty.
ProxySettings ProxySettingsFromEnvironment(const QProcessEnvironment &environment);

// From Windows Internet Settings values: nothing unless enabled; proxyServer
// is "host:port" for every protocol or "http=host:port;https=host:port;...";
// proxyOverride is a ';' list ("<local>" kept as it is).
ProxySettings ProxySettingsFromInternetSettings(bool enabled, const QString &proxyServer,
                                                const QString &proxyOverride);

} // namespace navirko
