#pragma once
// The proxy of the web download, kept for the run: enabled flag, host (at
// most 30 characters) and port text (at most 5 characters).
#include <QString>

namespace navirko::updater {

struct WebProxy {
    bool enabled = false;
    QString host;
    QString port;
};

} // namespace navirko::updater
