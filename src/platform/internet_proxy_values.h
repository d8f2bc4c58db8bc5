#pragma once
// The proxy values of the user's Internet settings as stored: the server
// text and the "enabled" value together with its storage type.
#include <QByteArray>
#include <QString>

namespace navirko {

struct StoredValue {
    enum class Type { Missing, Number, Bytes, Text, Other };
    Type type = Type::Missing;
    quint32 number = 0;  // Number
    QByteArray bytes;    // Bytes
    QString text;        // Text
};

struct InternetProxyValues {
    bool serverFound = false;
    QString proxyServer;     // "host:port" as stored
    StoredValue proxyEnable;
};

// Windows: "ProxyServer" and "ProxyEnable" of the current user's Internet
// Settings key under Software\Microsoft\Windows\CurrentVersion (the key is
// created when missing). Elsewhere: http_proxy (HTTP_PROXY as fallback) as "host:port",
// and "ProxyEnable" the number 1 when that variable names a server.
InternetProxyValues SystemInternetProxyValues();

} // namespace navirko
