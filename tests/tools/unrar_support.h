// Helpers of the unrar tests: run the built tool the way the updater does,
// read a folder back as a tree, build archives with the store-only writer.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>

namespace unrartest {

struct ToolRun {
    int exitCode = -1;
    QStringList lines;  // standard output, as the updater reads its output file
};

QString fixture(const QString &name);

// Runs `unrar ARGS` with standard output redirected to a file.
ToolRun runUnrar(const QStringList &args);

// The updater's judgement: at least one line, and the last contains "Tamam".
bool updaterAccepts(const ToolRun &run);

// Every path below `dir` relative to it, sorted: folders as "name/", files as
// "name md5", links as "name -> text".
QStringList treeOf(const QString &dir);

// One string per list, a line per item: readable in a failed comparison.
std::string lines(const QStringList &items);

// Writes a RAR 4.x store-only archive. `entries` is a Python list of
// make_store_rar.Entry(...) expressions; `options` are further keyword
// arguments of build_rar ("host=HOST_UNIX, end_block=False").
void writeStoreRar(const QString &path, const QString &entries, const QString &options = QString());

} // namespace unrartest
