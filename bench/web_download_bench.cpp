// Downloads one URL into a file with the updater's download client and prints
// the wall time and the peak resident memory of the process.
//   bench_web_download URL FILE
#include "updater/web/web_client.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <sys/resource.h>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() != 2) {
        std::fputs("usage: bench_web_download URL FILE\n", stderr);
        return 2;
    }
    const auto client = navirko::updater::WebClient::ForArchives();
    QElapsedTimer timer;
    timer.start();
    try {
        client->Download(arguments[0], arguments[1]);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    const qint64 elapsed = timer.elapsed();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%lld ms, peak rss %ld KiB\n", static_cast<long long>(elapsed), usage.ru_maxrss);
    return 0;
}
