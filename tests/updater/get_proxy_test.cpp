// The system proxy with the updater's rules: the server text split at its
// first ':' and the enabled value judged by its storage type.
#include "platform/internet_proxy_values.h"
#include "updater/web/get_proxy.h"

#include <gtest/gtest.h>

namespace navirko::updater {
namespace {

StoredValue Number(quint32 n)
{
    StoredValue v;
    v.type = StoredValue::Type::Number;
    v.number = n;
    return v;
}

StoredValue Bytes(const QByteArray &bytes)
{
    StoredValue v;
    v.type = StoredValue::Type::Bytes;
    v.bytes = bytes;
    return v;
}

StoredValue Text(const QString &text)
{
    StoredValue v;
    v.type = StoredValue::Type::Text;
    v.text = text;
    return v;
}

TEST(GetProxy, EnabledValueCountsByItsType)
{
    StoredValue other;
    other.type = StoredValue::Type::Other;
    const struct {
        const char *name;
        StoredValue value;
        bool enabled;
    } cases[] = {
        {"number 1", Number(1), true},
        {"number 0", Number(0), false},
        {"number 2", Number(2), false},
        {"bytes 01 00", Bytes(QByteArray("\x01\x00", 2)), true},
        {"bytes 00", Bytes(QByteArray(1, '\0')), false},
        {"bytes 02", Bytes(QByteArray(1, 2)), false},
        {"text yes", Text("yes"), true},
        {"text TRUE", Text("TRUE"), true},
        {"text part of a word", Text("abl"), true},
        {"text 1", Text("1"), true},
        {"text no", Text("no"), false},
        {"text 2", Text("2"), false},
        {"other type", other, false},
        {"missing", StoredValue(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProxyEnabled(c.value), c.enabled);
    }
}

TEST(GetProxy, ServerTextSplitsAtTheFirstColon)
{
    const struct {
        const char *name;
        QString server;
        bool found;
        QString host;
        int port;
    } cases[] = {
        {"host and port", "proxy.firma:8080", true, "proxy.firma", 8080},
        {"host only", "proxy.firma", true, "proxy.firma", 80},
        {"port not a number", "proxy.firma:abc", true, "proxy.firma", 80},
        {"per-protocol list", "http=a:3128;https=b:3129", true, "http=a", 80},
        {"empty", "", false, "", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        InternetProxyValues values;
        values.serverFound = true;
        values.proxyServer = c.server;
        values.proxyEnable = Number(1);
        QString host;
        int port = 0;
        bool enabled = false;
        EXPECT_EQ(GetProxy(values, host, port, enabled), c.found);
        EXPECT_EQ(host.toStdString(), c.host.toStdString());
        EXPECT_EQ(port, c.port);
        EXPECT_TRUE(enabled);
    }
}

TEST(GetProxy, RunProxyIsEnabledOnlyWithAServerAndCutToItsWidths)
{
    InternetProxyValues values;
    values.serverFound = true;
    values.proxyServer = QString(40, 'h') + ":123456";
    values.proxyEnable = Number(1);
    const WebProxy proxy = WebProxyFrom(values);
    EXPECT_TRUE(proxy.enabled);
    EXPECT_EQ(proxy.host, QString(30, 'h'));
    EXPECT_EQ(proxy.port, "12345");

    values.proxyEnable = Number(0);
    EXPECT_FALSE(WebProxyFrom(values).enabled);
    values.proxyEnable = Number(1);
    values.proxyServer.clear();
    EXPECT_FALSE(WebProxyFrom(values).enabled);
}

} // namespace
} // namespace navirko::updater
