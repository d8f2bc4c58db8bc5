#pragma once
// A fresh site folder per test with the embedded server in its "data"
// folder, edition 10 selected, and helpers to look at the server as sa.
#include "dataaccess/connection.h"
#include "support/fake_prompter.h"
#include "support/qt_print.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

#include <gtest/gtest.h>

#include <vector>

namespace navirko::test {

class SiteFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Settings of a connection to the site's server ("embedded").
    dataaccess::ConnectionSettings settingsAs(const QString &login, const QString &password = QString()) const;
    // Rows of a query run as sa on the site's server.
    std::vector<QVariantList> rows(const QString &sql) const;
    // Runs statements as sa on the site's server.
    void run(const QString &sql) const;
    // The first column of every row, as text.
    QStringList column(const QString &sql) const;

    QTemporaryDir site;
    FakePrompter prompter;
};

} // namespace navirko::test

