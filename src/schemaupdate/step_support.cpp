// The helpers the version steps share.
#include "schemaupdate/step_support.h"

#include "dataaccess/statement.h"
#include "foundation/edition.h"
#include "schemaupdate/update_engine.h"
#include "schemaupdate/update_scripts.h"

#include <algorithm>

namespace navirko {

bool EditionIn(std::initializer_list<int> editions)
{
    return std::find(editions.begin(), editions.end(), ActiveEdition().EditionNo) != editions.end();
}

QString CompanyYear(UpdateEngine &engine)
{
    return engine.FirmalarTab.text(QStringLiteral("YILI"));
}

void ExecPlain(UpdateEngine &engine, const QString &text)
{
    dataaccess::Statement statement(engine.Database1);
    statement.setText(text);
    statement.execute();
}

bool ExecTolerant(UpdateEngine &engine, const QString &text)
{
    try {
        ExecPlain(engine, text);
        return true;
    } catch (const std::exception &) {
        // A tolerant statement's error is ignored.
        return false;
    }
}

void RunBatchScript(UpdateEngine &engine, const QString &name)
{
    const QString text = UpdateScript(name);
    // An empty batch does nothing on the server; the driver refuses to send one.
    if (!text.trimmed().isEmpty())
        ExecPlain(engine, text);
}

int RunRunnerScript(UpdateEngine &engine, const QString &name)
{
    return engine.parsescript(UpdateScript(name));
}

bool CreateTableWhenMissing(UpdateEngine &engine, const QString &table, const QString &name)
{
    if (engine.isExists(table))
        return false;
    RunBatchScript(engine, name);
    return true;
}

void ErrorBox(UpdateEngine &engine, const QString &text)
{
    engine.report().errorBox(text);
}

QString SupportBoxText()
{
    return QStringLiteral("DİKKAT ÖNEMLİ HATA OLUŞTU!. LÜTFEN DESTEK HATTINI ARAYINIZ!.");
}

} // namespace navirko
