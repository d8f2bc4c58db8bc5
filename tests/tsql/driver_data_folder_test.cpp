// Server names that select the embedded engine and the data folder of each.
#include "tsql/driver/data_folder.h"

#include <gtest/gtest.h>

TEST(DriverDataFolder, ServerNamesAndFolders)
{
    struct Case {
        const char *name;
        QString server;
        bool embedded;
        QString folder; // for embedded names, with program folder /opt/navirko
    };
    const Case cases[] = {
        {"default folder", "embedded", true, "/opt/navirko/data"},
        {"any case, blanks", " EMBEDDED ", true, "/opt/navirko/data"},
        {"relative path", "embedded:site/veri", true, "/opt/navirko/site/veri"},
        {"parent path cleaned", "Embedded:../ortak", true, "/opt/ortak"},
        {"absolute path", "embedded:/srv/navirko", true, "/srv/navirko"},
        {"sql server name", "SRV01\\SQLEXPRESS", false, {}},
        {"local server", ".", false, {}},
        {"prefix only", "embeddedsrv", false, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tsql::isEmbeddedServerName(c.server), c.embedded);
        if (c.embedded) {
            EXPECT_EQ(tsql::embeddedDataFolder(c.server, "/opt/navirko"), c.folder);
        }
    }
}
