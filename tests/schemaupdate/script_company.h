#pragma once
// A company made by the creation code, opened by an update engine, on which
// tests run update scripts and look at what their objects do.
#include "schemaupdate/update_scripts.h"
#include "update_site.h"

namespace navirko::test {

class ScriptCompany : public CreatedCompany {
protected:
    // Runs each script through the runner; every batch must succeed.
    void runScripts(const QStringList &names)
    {
        for (const QString &name : names)
            ASSERT_EQ(engine.parsescript(UpdateScript(name)), 0)
                << name.toStdString() << '\n' << prompter.reportLines.join(u'\n').toStdString();
    }

    std::vector<QVariantList> company(const QString &sql) const { return rows(kCompany, sql); }
    void exec(const QString &text) const { sql(text); }
};

} // namespace navirko::test
