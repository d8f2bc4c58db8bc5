#pragma once
// Busy cursor for the lifetime of a scope; the previous cursor comes back
// however the scope is left.
#include <QCursor>
#include <QGuiApplication>

namespace navirko {

class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace navirko
