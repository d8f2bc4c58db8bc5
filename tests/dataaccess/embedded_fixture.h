// A connection to a fresh embedded data folder for data access tests.
#pragma once

#include "dataaccess/connection.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

class EmbeddedTest : public ::testing::Test {
protected:
    dataaccess::ConnectionSettings settings(const QString &database = QStringLiteral("master")) const
    {
        dataaccess::ConnectionSettings s;
        s.server = QStringLiteral("embedded:") + folder.filePath(QStringLiteral("data"));
        s.database = database;
        s.user = QStringLiteral("sa");
        return s;
    }
    void SetUp() override { connection.open(settings()); }

    QTemporaryDir folder;
    dataaccess::Connection connection;
};
