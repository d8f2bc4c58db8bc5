// Proxy settings parsed from environment variables and from Windows
// Internet Settings values.
#include "platform/proxy_settings.h"

#include <gtest/gtest.h>

using namespace navirko;

namespace {

std::string Describe(const ProxySettings &s)
{
    return QStringLiteral("http=%1:%2 https=%3:%4 bypass=%5")
        .arg(s.http.host).arg(s.http.port).arg(s.https.host).arg(s.https.port).arg(s.bypass.join('|'))
        .toStdString();
}

} // namespace

TEST(ProxySettings, FromEnvironment)
{
    const struct {
        const char *name;
        QStringList variables;
        const char *expected;
    } cases[] = {
        {"nothing set", {}, "http=:0 https=:0 bypass="},
        {"URLs with credentials and ports",
         {"http_proxy=http://user:secret@proxy.local:3128/", "https_proxy=https://secure.local:8443"},
         "http=proxy.local:3128 https=secure.local:8443 bypass="},
        {"bare host, standard ports", {"http_proxy=proxy.local", "https_proxy=https://secure.local"},
         "http=proxy.local:80 https=secure.local:443 bypass="},
        {"upper-case names as fallback", {"HTTP_PROXY=up.local:8080", "NO_PROXY=localhost, .corp ,"},
         "http=up.local:8080 https=:0 bypass=localhost|.corp"},
        {"lower case wins", {"http_proxy=low:1", "HTTP_PROXY=up:2"}, "http=low:1 https=:0 bypass="},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment env;
        for (const QString &v : c.variables)
            env.insert(v.section('=', 0, 0), v.section('=', 1));
        EXPECT_EQ(Describe(ProxySettingsFromEnvironment(env)), c.expected);
    }
}

TEST(ProxySettings, FromInternetSettings)
{
    const struct {
        const char *name;
        bool enabled;
        const char *server;
        const char *override_;
        const char *expected;
    } cases[] = {
        {"disabled", false, "proxy:8080", "<local>", "http=:0 https=:0 bypass="},
        {"one server for all", true, "proxy:8080", "<local>;*.corp", "http=proxy:8080 https=proxy:8080 bypass=<local>|*.corp"},
        {"per protocol", true, "ftp=f:21;http=h:3128;https=s:8443", "", "http=h:3128 https=s:8443 bypass="},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Describe(ProxySettingsFromInternetSettings(c.enabled, c.server, c.override_)), c.expected);
    }
}
