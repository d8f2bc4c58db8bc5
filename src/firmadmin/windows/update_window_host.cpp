// UpdateWindowHost: the update engine's host that shows and minimises its window.
#include "firmadmin/windows/update_window_host.h"

#include "firmadmin/windows/breko_data_gun.h"

namespace navirko {

UpdateWindowHost::UpdateWindowHost(TFBrekoDataGun &window) : UpdateEngineHost(window.engine()), m_window(window) {}

void UpdateWindowHost::showWindow()
{
    m_window.showNormal();
    m_window.raise();
}

void UpdateWindowHost::minimiseAndDisconnect()
{
    m_window.showMinimized();
    UpdateEngineHost::minimiseAndDisconnect();
}

} // namespace navirko
