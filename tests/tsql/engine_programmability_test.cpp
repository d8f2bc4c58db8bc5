// What scripts cannot show: cancelling a running batch from another thread,
// and parameters of a client batch beside variables of the same name.
#include "engine_fixture.h"

#include <QRegularExpression>

#include <atomic>
#include <thread>

using tsqltest::EngineTest;
using tsqltest::render;

TEST_F(EngineTest, EndlessLoopIsCancelledFromAnotherThread)
{
    for (const QString &body : {QStringLiteral("SET @i = @i + 1"),
                                QStringLiteral("SELECT @i = COUNT(*) FROM sysobjects a, sysobjects b, sysobjects c")}) {
        SCOPED_TRACE(body.toStdString());
        std::atomic<bool> done{false};
        std::thread canceller([&] {
            while (!done)
                m_session->cancel();
        });
        const QString output = render(m_session->execute(
            QStringLiteral("DECLARE @i int = 0\nWHILE 1 = 1\nBEGIN\n%1\nEND\nPRINT 'not reached'").arg(body)));
        done = true;
        canceller.join();
        EXPECT_TRUE(output.contains(QStringLiteral("Msg 3617, Level 11"))) << output.toStdString();
        EXPECT_FALSE(output.contains(QStringLiteral("not reached")));
        // The session stays usable.
        EXPECT_EQ(run(QStringLiteral("SELECT 1 AS X")), QStringLiteral("X\n1\n(1 rows affected)"));
    }
}

TEST_F(EngineTest, ClientParameterAndVariableOfOneNameStayApart)
{
    const QString output = run(QStringLiteral("DECLARE @id int = 2\nSELECT :id AS P, @id AS V, :id + @id AS S"),
                               {{QStringLiteral("id"), 40}});
    EXPECT_EQ(output, QStringLiteral("P\tV\tS\n40\t2\t42\n(1 rows affected)"));
}
