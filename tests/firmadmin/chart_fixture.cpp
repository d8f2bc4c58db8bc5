// Chart fixture: a company database with its tables on the embedded site.
#include "chart_fixture.h"

#include "dataaccess/statement.h"
#include "firmadmin/company/company_scripts.h"
#include "firmadmin/company/muhac.h"
#include "foundation/app_context.h"

namespace navirko::test {

void ChartFixture::SetUp()
{
    SetUpCompany(false);
}

void ChartFixture::SetUpCompany(bool allTables)
{
    CompanyFixture::SetUp();
    run(QStringLiteral("CREATE DATABASE ") + QLatin1String(Database));
    dataaccess::ConnectionSettings settings;
    settings.server = QStringLiteral("embedded");
    settings.database = QLatin1String(Database);
    settings.user = QStringLiteral("sa");
    settings.programFolder = ProgramFolder();
    company.open(settings);
    QStringList scripts{QStringLiteral("QMuhDosya")};
    if (allTables)
        scripts << QStringLiteral("QOtoDosya1") << QStringLiteral("QOtoDosya2") << QStringLiteral("QOtoDosya3");
    for (const QString &script : scripts) {
        dataaccess::Statement statement(company);
        statement.setText(CompanyScript(script));
        statement.execute();
    }
}

void ChartFixture::createChart(const ChartSettings &chart)
{
    ASSERT_TRUE(muhac(company, chart, MuhacMode::Create, prompter, [] {}));
}

QStringList ChartFixture::lines(const QString &sql) const
{
    QStringList result;
    for (const QVariantList &row : query(sql)) {
        QStringList values;
        for (const QVariant &value : row)
            values << (value.isNull() ? QStringLiteral("NULL") : value.toString());
        result << values.join(u'|');
    }
    return result;
}

ChartSettings ChartFixture::settings(const char *seviye, int muavin, int tali, int detay, const char *ayrac)
{
    return {QLatin1String(seviye), muavin, tali, detay, QStringLiteral("A"), QString::fromUtf8(ayrac),
            QStringLiteral("S")};
}

} // namespace navirko::test
