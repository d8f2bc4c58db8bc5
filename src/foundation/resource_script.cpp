// Reading a compiled-in SQL script or data file.
#include "foundation/resource_script.h"

#include <QFile>

#include <stdexcept>

namespace navirko {

QString ResourceText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing file " + path.toStdString());
    return QString::fromUtf8(file.readAll());
}

QString ResourceScript(const QString &folder, const QString &name)
{
    return ResourceText(QStringLiteral(":/") + folder + u'/' + name + QStringLiteral(".sql"));
}

} // namespace navirko
