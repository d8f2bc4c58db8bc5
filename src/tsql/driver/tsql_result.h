// QSqlResult of the embedded engine: runs one batch through the session and
// walks its result sets. Named ":name" parameters go to the engine as written.
#pragma once

#include "tsql/engine/batch_output.h"
#include "tsql/engine/session.h"

#include <QSqlResult>

#include <vector>

namespace tsql {

class TsqlDriver;

class TsqlResult : public QSqlResult {
public:
    explicit TsqlResult(const TsqlDriver *driver);

    // Pointer to the whole output of the last batch (const BatchOutput *).
    QVariant handle() const override;

protected:
    bool reset(const QString &query) override;
    bool savePrepare(const QString &query) override;
    bool prepare(const QString &query) override;
    bool exec() override;
    void bindValue(int pos, const QVariant &value, QSql::ParamType type) override;
    void bindValue(const QString &placeholder, const QVariant &value, QSql::ParamType type) override;

    QVariant data(int field) override;
    bool isNull(int field) override;
    bool fetch(int row) override;
    bool fetchFirst() override;
    bool fetchLast() override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;
    bool nextResult() override;

private:
    // One result as a client sees it: a result set (with the count that
    // follows it) or the count of a data change.
    struct Result {
        const ResultSet *rows = nullptr;
        qint64 rowsAffected = -1;
    };

    bool run(const QString &batch);
    void showResult(size_t index);
    const Result *current() const;

    QString m_text;
    Parameters m_parameters;
    bool m_positionalBound = false;
    BatchOutput m_output;
    std::vector<Result> m_results;
    size_t m_current = 0;
};

} // namespace tsql

Q_DECLARE_METATYPE(const tsql::BatchOutput *)
