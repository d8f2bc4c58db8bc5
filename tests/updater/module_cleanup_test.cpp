// Forgetting modules on this machine, on the main computer or in both.
#include "updater_fixture.h"

#include "updater/module_cleanup.h"
#include "updater/module_set.h"

namespace navirko::updater {
namespace {

class ModuleCleanupTest : public UpdaterFixture {
protected:
    void fill()
    {
        QStringList lines = {"ServerAdi=embedded"};
        for (const QString &module : ModuleSet().Modules) {
            lines.append(module + "=1.0");
            putModule(module, "1.0", "archive");
        }
        writeIni(lines);
    }
    QList<int> all() const
    {
        QList<int> indexes;
        for (int i = 0; i < ModuleSet().ModuleCount; ++i)
            indexes.append(i);
        return indexes;
    }
};

TEST_F(ModuleCleanupTest, ChoicesWithAllAndWithOneModule)
{
    struct Case {
        const char *name;
        Temizleme where;
        bool allTicked;
        bool recordsCleared, tablesCleared;
    };
    const Case cases[] = {
        {"terminal, all", Temizleme::Terminalde, true, true, false},
        {"server, all", Temizleme::Serverda, true, false, true},
        {"both, all", Temizleme::Tumunde, true, true, true},
        {"terminal, module 2", Temizleme::Terminalde, false, true, false},
        {"server, module 2", Temizleme::Serverda, false, false, true},
        {"both, module 2", Temizleme::Tumunde, false, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fill();
        EXPECT_TRUE(ModulleriTemizle(tables, c.where, c.allTicked ? all() : QList<int>{2}));
        for (int i = 0; i < ModuleSet().ModuleCount; ++i) {
            const QString &module = ModuleSet().Modules[i];
            const bool ticked = c.allTicked || i == 2;
            EXPECT_EQ(iniValue(module), ticked && c.recordsCleared ? "" : "1.0") << module.toStdString();
            EXPECT_EQ(tables.rows.contains(module), !(ticked && c.tablesCleared)) << module.toStdString();
        }
    }
}

TEST_F(ModuleCleanupTest, FailingModuleCountsAgainstTheResultAndTheOthersGoOn)
{
    fill();
    tables.failing.insert("VELKARIS");
    EXPECT_FALSE(ModulleriTemizle(tables, Temizleme::Tumunde, {2, 7}));
    EXPECT_FALSE(tables.rows.contains("KELVAMO"));
    EXPECT_EQ(iniValue("KELVAMO"), "");
    EXPECT_TRUE(ModulleriTemizle(tables, Temizleme::Tumunde, {}));
}

} // namespace
} // namespace navirko::updater
