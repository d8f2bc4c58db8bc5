#pragma once
// A fresh site folder per test with the embedded server in its "data"
// folder, edition 10 selected, and helpers to look at the server as sa.
#include "dataaccess/connection.h"
#include "support/fake_prompter.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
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

// The engine features the login provisioning needs that the embedded server
// does not offer yet, or empty when it offers them all.
QString MissingLoginFeature();

} // namespace navirko::test

// Readable values in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QVariant &value, std::ostream *os)
{
    *os << (value.isNull() ? std::string("NULL") : value.toString().toStdString());
}

#define SKIP_WITHOUT_LOGIN_FEATURES()                                                                      \
    do {                                                                                                   \
        const QString missing = navirko::test::MissingLoginFeature();                                      \
        if (!missing.isEmpty())                                                                            \
            GTEST_SKIP() << "embedded engine lacks " << missing.toStdString();                             \
    } while (false)
