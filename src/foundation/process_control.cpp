// The real process control (exit now, or quit the event loop) and the
// replacement slot tests use.
#include "foundation/process_control.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <cstdio>
#include <cstdlib>

namespace navirko {
namespace {

class RealProcessControl : public ProcessControl {
public:
    void endNow(int exitCode) override
    {
        std::fflush(nullptr);
        std::exit(exitCode);
    }

    void requestEnd() override
    {
        // Queued, so a request made before the event loop runs is not lost.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
    }
};

ProcessControl *&Installed()
{
    static ProcessControl *installed = nullptr;
    return installed;
}

} // namespace

ProcessControl &TheProcessControl()
{
    static RealProcessControl real;
    return Installed() ? *Installed() : real;
}

void SetProcessControl(ProcessControl *replacement)
{
    Installed() = replacement;
}

} // namespace navirko
