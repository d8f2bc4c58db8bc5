#pragma once
// The web update, written once for the windows and the command line: the
// comparison with the update server, the download run into the main
// computer's tables with its question about failed modules, a fresh
// comparison when the user goes on fetching, and the hand-over to the
// installation on this machine.
#include "updater/web/web_download.h"
#include "updater/web/web_versions.h"

namespace navirko::updater {

struct UpdaterServices;
class WebClient;

class WebUpdate {
public:
    // http: the client of the version list and the change notes; its proxy
    // serves the downloads. runLimit: download runs after which a failed
    // one goes on with the installation though the user asked to go on
    // fetching (0: no limit).
    WebUpdate(UpdaterServices &services, WebClient &http, int runLimit = 0);

    enum class Check { Newer, NothingNewer, ListUnreadable, NoConnection };
    enum class Step { Offer, Install, End };

    // The comparison that starts an update: Offer when modules are newer on
    // the web (flagged in the module set), End otherwise (check() says why).
    Step start();

    // After an offer: the download run of the flagged modules into the main
    // computer's tables. When an attempt failed and the user goes on
    // fetching, the log is cleared and a fresh comparison follows (Offer or
    // End); otherwise Install. Throws when the tool or the work folder
    // cannot be made, the connection fails, or the size probe fails.
    Step download(int &runMark, const WebDownloadRun::Feedback &feedback = {});

    // The latest comparison. NothingNewer and ListUnreadable came after
    // "Herhangi bir güncelleme yok." (the latter after its warning too);
    // NoConnection after the connection's warning.
    Check check() const { return m_check; }

    // An attempt of the latest download run failed.
    bool failed() const { return m_failed; }

private:
    Step Karsilastir();
    enum class Next { Install, Again };
    Next Devam();

    UpdaterServices &m_services;
    WebClient &m_http;
    int m_runLimit;
    int m_runs = 0;
    Check m_check = Check::NoConnection;
    bool m_failed = false;
};

} // namespace navirko::updater
