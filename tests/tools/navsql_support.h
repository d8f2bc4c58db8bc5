// Helpers of the navsql tests: run the built shell on a private data folder.
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace navsqltest {

struct NavsqlResult {
    int exitCode = -1;
    QByteArray rawOut; // standard output as written
    QString out;       // the same read as UTF-8
    QString err;
};

// Runs the built navsql in `folder` (relative files are found there) with a
// private runtime folder; extra holds environment variables to add or, with
// an empty value, to remove.
NavsqlResult navsql(const QString &folder, const QStringList &args,
                    const QList<QPair<QString, QString>> &extra = {});

class NavsqlRun : public ::testing::Test {
protected:
    QString server() const { return "embedded:" + folder.filePath("data"); }
    NavsqlResult run(const QStringList &args, const QList<QPair<QString, QString>> &extra = {}) const
    {
        return navsql(folder.path(), args, extra);
    }
    // Writes bytes to a file in the folder and returns its path.
    QString write(const QString &name, const QByteArray &bytes) const;

    QTemporaryDir folder;
};

} // namespace navsqltest
