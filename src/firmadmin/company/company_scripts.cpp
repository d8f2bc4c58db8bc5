// Loading the company scripts from the program's resources.
#include "firmadmin/company/company_scripts.h"

#include <QFile>

#include <stdexcept>

static void initCompanyResources()
{
    Q_INIT_RESOURCE(company);
}

namespace navirko {

QString CompanyScript(const QString &name)
{
    initCompanyResources();
    QFile file(QStringLiteral(":/company/") + name + QStringLiteral(".sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing company script " + name.toStdString());
    return QString::fromUtf8(file.readAll());
}

} // namespace navirko
