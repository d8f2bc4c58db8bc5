// The site folder rule: the option, the environment, the program folder and
// the installed suite's system site, in that order.
#include "platform/site_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace navirko;

namespace {

enum class Site { Option, Environment, Program, System };

TEST(SiteFolder, TakesTheFirstPlaceThatApplies)
{
    const struct {
        const char *name;
        bool option, environment, settings, readOnlySettings, installed;
        Site expected;
    } cases[] = {
        {"option before everything", true, true, true, false, true, Site::Option},
        {"environment before the program folder", false, true, true, false, true, Site::Environment},
        {"program folder with its settings", false, false, true, false, false, Site::Program},
        {"program folder with settings, installed", false, false, true, false, true, Site::Program},
        {"read-only settings of an installed suite", false, false, true, true, true, Site::System},
        {"installed suite without settings", false, false, false, false, true, Site::System},
        {"build or Windows folder without settings", false, false, false, false, false, Site::Program},
        {"read-only settings, not installed", false, false, true, true, false, Site::Program},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString program = root.filePath("usr/bin");
        ASSERT_TRUE(QDir().mkpath(program));
        const SitePlaces places{program, root.filePath("usr/lib/navirko"), root.filePath("var/lib/navirko")};
        if (c.installed) {
            ASSERT_TRUE(QDir().mkpath(places.helperFolder));
        }
        if (c.settings) {
            QFile settings(program + "/Navirko.ini");
            ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
            settings.close();
            if (c.readOnlySettings) {
                ASSERT_TRUE(settings.setPermissions(QFileDevice::ReadOwner));
                if (QFileInfo(settings).isWritable())
                    continue; // the super-user writes read-only files: no such case for it
            }
        }
        const QString option = c.option ? root.filePath("option") : QString();
        const QString environment = c.environment ? root.filePath("environment") : QString();
        const QString expected[] = {option, environment, program, places.systemSite};
        EXPECT_EQ(SiteFolder(option, environment, places), expected[int(c.expected)]);
    }
}

TEST(SiteFolder, TakesTheOptionOutOfTheArgumentsAndMakesFoldersAbsolute)
{
    const QByteArray old = qgetenv("NAVIRKO_SITE");
    qputenv("NAVIRKO_SITE", "from/environment");
    QStringList arguments{"1", "--dir", "from/option", "-x"};
    bool given = false;
    EXPECT_EQ(TakeSiteFolder(arguments, &given), QDir::current().filePath("from/option"));
    EXPECT_TRUE(given);
    EXPECT_EQ(arguments, (QStringList{"1", "-x"}));

    arguments = {"1", "--dir"}; // no folder after it: left for the program to refuse
    EXPECT_EQ(TakeSiteFolder(arguments, &given), QDir::current().filePath("from/environment"));
    EXPECT_FALSE(given);
    EXPECT_EQ(arguments, (QStringList{"1", "--dir"}));
    if (old.isEmpty())
        qunsetenv("NAVIRKO_SITE");
    else
        qputenv("NAVIRKO_SITE", old);
}

} // namespace
