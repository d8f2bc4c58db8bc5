// Cancels the statement running on a connection once it has run longer than
// a time limit (the client side of a query timeout).
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

class QSqlDriver;

namespace dataaccess {

class QueryWatchdog {
public:
    // Starts watching; seconds <= 0 watches nothing. The driver must be able
    // to cancel from another thread (the embedded driver can).
    QueryWatchdog(QSqlDriver *driver, int seconds);
    // Stops watching (the statement has ended).
    ~QueryWatchdog();
    QueryWatchdog(const QueryWatchdog &) = delete;
    QueryWatchdog &operator=(const QueryWatchdog &) = delete;

    // True when the time ran out and the statement was cancelled.
    bool fired();

private:
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_stopped = false;
    bool m_fired = false;
    std::thread m_thread;
};

} // namespace dataaccess
