// UpdateScript: loading the compiled-in update scripts.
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

} // namespace navirko
