// The update window as the company creation uses it: the engine's host, with
// the window shown for the steps and minimised after them.
#pragma once

#include "firmadmin/company/update_engine_host.h"

namespace navirko {

class TFBrekoDataGun;

class UpdateWindowHost : public UpdateEngineHost {
public:
    explicit UpdateWindowHost(TFBrekoDataGun &window);

    void showWindow() override;
    void minimiseAndDisconnect() override;

private:
    TFBrekoDataGun &m_window;
};

} // namespace navirko
