#pragma once
// A company database on an embedded site holding the accounting tables (and,
// when asked, every application table), with sa's connection open on it.
#include "company_fixture.h"

#include "firmadmin/chart/chart_settings.h"

namespace navirko::test {

class ChartFixture : public CompanyFixture {
protected:
    // allTables: also the application tables of the other creation scripts.
    void SetUpCompany(bool allTables);
    void SetUp() override;

    // muhac in creation mode with these settings.
    void createChart(const ChartSettings &settings);
    // Rows of a query on the company database.
    std::vector<QVariantList> query(const QString &sql) const { return rows(sql, Database); }
    // Each row as its values joined by "|", NULL for null.
    QStringList lines(const QString &sql) const;
    int count(const QString &sql) const { return query(sql).at(0).value(0).toInt(); }
    void exec(const QString &sql) const { run(sql, Database); }

    static ChartSettings settings(const char *seviye, int muavin, int tali, int detay, const char *ayrac);

    static constexpr char Database[] = "CHART2026";
    dataaccess::Connection company;
};

} // namespace navirko::test
