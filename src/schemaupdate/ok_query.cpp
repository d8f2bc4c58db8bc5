// One-row OK results of the marker scripts.
#include "schemaupdate/ok_query.h"

#include "dataaccess/statement.h"
#include "schemaupdate/update_engine.h"
#include "schemaupdate/update_scripts.h"

namespace navirko {

int ScriptOk(UpdateEngine &engine, const QString &name)
{
    const QString text = UpdateScript(name);
    if (text.trimmed().isEmpty())
        return 0; // an empty script selects no row
    dataaccess::Statement query(engine.Database1);
    query.setText(text);
    query.open();
    const int ok = query.next() ? query.value(QStringLiteral("OK")).toInt() : 0;
    query.close();
    return ok;
}

void ModelScript(UpdateEngine &engine, const QString &name)
{
    int ok = 0;
    try {
        ok = ScriptOk(engine, name);
    } catch (const std::exception &) {
        // The model script is tolerant: its error is ignored.
    }
    if (ok == 1)
        engine.report().line(QStringLiteral("Lütfen Navirko Senkronizasyondan Model Bilgilerini Güncelleyiniz."));
}

} // namespace navirko
