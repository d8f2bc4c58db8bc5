// A fresh data folder with an sa session, and batch output rendered as
// navsql prints it, for the engine tests.
#pragma once

#include "tsql/engine/server.h"
#include "tsql/engine/session.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Readable QString values in assertion messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tsqltest {

// Result sets as tab-separated lines, "(n rows affected)", errors as
// "Msg N, Level L, State S, Line X" and their text, informational texts alone.
QString render(const tsql::BatchOutput &output);

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Runs a batch on the fixture's session and renders it.
    QString run(const QString &batch, const tsql::Parameters &parameters = {});
    std::unique_ptr<tsql::Session> connect(const QString &database = QStringLiteral("master"));

    QTemporaryDir m_dir;
    std::shared_ptr<tsql::Server> m_server;
    std::unique_ptr<tsql::Session> m_session;
};

} // namespace tsqltest
