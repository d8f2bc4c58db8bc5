// UpdateScript and UpdateDataFile: loading the compiled-in update files.
#include "schemaupdate/update_scripts.h"

#include "foundation/resource_script.h"

// Outside the namespace, as the resource macro requires.
static void initSchemaUpdateResources()
{
    Q_INIT_RESOURCE(schemaupdate);
}

namespace navirko {

QString UpdateScript(const QString &name)
{
    initSchemaUpdateResources();
    return ResourceScript(QStringLiteral("schemaupdate"), name);
}

QString UpdateDataFile(const QString &path)
{
    initSchemaUpdateResources();
    return ResourceText(QStringLiteral(":/schemaupdate/") + path);
}

} // namespace navirko
