// Shared fixture of the engine tests: temporary data folder, sa session, rendering.
#include "engine_fixture.h"

#include <QDateTime>

namespace tsqltest {

QString render(const tsql::BatchOutput &output)
{
    QStringList lines;
    for (const auto &item : output.items) {
        switch (item.kind) {
        case tsql::OutputItem::Kind::Rows: {
            QStringList header;
            for (const auto &column : item.rows.columns)
                header << column.name;
            lines << header.join(QLatin1Char('\t'));
            for (const auto &row : item.rows.rows) {
                QStringList cells;
                for (const auto &value : row) {
                    if (value.isNull())
                        cells << QStringLiteral("NULL");
                    else if (value.typeId() == QMetaType::QDateTime)
                        cells << value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
                    else
                        cells << value.toString();
                }
                lines << cells.join(QLatin1Char('\t'));
            }
            break;
        }
        case tsql::OutputItem::Kind::RowsAffected:
            lines << QStringLiteral("(%1 rows affected)").arg(item.rowsAffected);
            break;
        case tsql::OutputItem::Kind::Message:
            if (item.message.isError())
                lines << QStringLiteral("Msg %1, Level %2, State %3, Line %4")
                             .arg(item.message.number)
                             .arg(item.message.severity)
                             .arg(item.message.state)
                             .arg(item.message.line);
            lines << item.message.text;
            break;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

void EngineTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    m_server = tsql::Server::open(m_dir.path());
    m_session = connect();
}

std::unique_ptr<tsql::Session> EngineTest::connect(const QString &database)
{
    return tsql::Session::connect(m_server, QStringLiteral("sa"), QString(), database);
}

QString EngineTest::run(const QString &batch, const tsql::Parameters &parameters)
{
    return render(m_session->execute(batch, parameters));
}

} // namespace tsqltest
