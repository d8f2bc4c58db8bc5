// A stand-in for a module of the suite: announces the window class given as
// its argument, says "ready" and runs until it is ended.
#include "platform/window_class_processes.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const navirko::WindowClassAnnouncement announcement(QString::fromLocal8Bit(argv[1]));
    if (!announcement.IsActive()) {
        std::fprintf(stderr, "%s\n", announcement.ErrorText().toLocal8Bit().constData());
        return 3;
    }
    std::puts("ready");
    std::fflush(stdout);
    return app.exec();
}
