// Reading a compiled-in SQL script.
#include "foundation/resource_script.h"

#include <QFile>

#include <stdexcept>

namespace navirko {

QString ResourceScript(const QString &folder, const QString &name)
{
    const QString path = QStringLiteral(":/") + folder + u'/' + name + QStringLiteral(".sql");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing script " + path.toStdString());
    return QString::fromUtf8(file.readAll());
}

} // namespace navirko
