#pragma once
// The web update, written once for the windows and the command line: the
// comparison with the update server, the download run into the main
// computer's tables with its question about failed modules, and what comes
// next (the installation on this machine or a fresh comparison).
#include "updater/web/web_download.h"
#include "updater/web/web_versions.h"

namespace navirko::updater {

struct UpdaterServices;
class WebClient;

class WebUpdate {
public:
    // http: the client of the version list and the change notes; its proxy
    // serves the downloads.
    WebUpdate(UpdaterServices &services, WebClient &http);

    enum class Check { Newer, NothingNewer, ListUnreadable, NoConnection };

    // Connects to the main computer and flags the modules newer on the web.
    // NothingNewer and ListUnreadable come after "Herhangi bir güncelleme
    // yok." (the latter after its warning too); NoConnection after the
    // connection's warning.
    Check Karsilastir();

    // The download run of the flagged modules into the main computer's
    // tables. True when an attempt failed. Throws when the tool or the work
    // folder cannot be made, the connection fails, or the size probe fails.
    bool Indir(int &runMark, const WebDownloadRun::Feedback &feedback = {});

    enum class Next { Install, Again };

    // After a download run: when an attempt failed, asks whether to go on
    // fetching; Yes clears the log and gives Again (a fresh comparison
    // follows). Otherwise Install.
    Next Devam();

    // An attempt of the latest download run failed.
    bool failed() const { return m_failed; }

private:
    UpdaterServices &m_services;
    WebClient &m_http;
    bool m_failed = false;
};

} // namespace navirko::updater
