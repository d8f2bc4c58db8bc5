// UpdateScript: loading the compiled-in update scripts.
#include "schemaupdate/update_scripts.h"

#include <QFile>

#include <stdexcept>

// Outside the namespace, as the resource macro requires.
static void initSchemaUpdateResources()
{
    Q_INIT_RESOURCE(schemaupdate);
}

namespace navirko {

QString UpdateScript(const QString &name)
{
    initSchemaUpdateResources();
    QFile file(QStringLiteral(":/schemaupdate/") + name + QStringLiteral(".sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("update script " + name.toStdString() + " is missing");
    return QString::fromUtf8(file.readAll());
}

} // namespace navirko
