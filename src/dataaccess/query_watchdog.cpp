// A thread that waits for the time limit of one statement and cancels it.
#include "dataaccess/query_watchdog.h"

#include <QSqlDriver>

#include <chrono>

namespace dataaccess {

QueryWatchdog::QueryWatchdog(QSqlDriver *driver, int seconds)
{
    if (seconds <= 0)
        return;
    m_thread = std::thread([this, driver, seconds] {
        std::unique_lock lock(m_mutex);
        if (m_stop.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_stopped; }))
            return;
        m_fired = true;
        driver->cancelQuery();
    });
}

QueryWatchdog::~QueryWatchdog()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_stop.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

bool QueryWatchdog::fired()
{
    std::lock_guard lock(m_mutex);
    return m_fired;
}

} // namespace dataaccess
