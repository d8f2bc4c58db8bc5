#pragma once
// Helpers of the window tests: screenshots and clicks into modal windows.
#include <QString>

#include <functional>

class QWidget;

namespace navirko::updater {

// Saves a screenshot of widget as NAME.png in NAVIRKO_SCREENSHOT_DIR
// (default /tmp/navirko-shots/updater).
void Shot(QWidget *widget, const QString &name);

// Once a modal window named windowName is active, runs action on it (from
// the event loop its exec() runs).
void WhenModal(const QString &windowName, std::function<void(QWidget *)> action);

// Clicks the button named buttonName of window.
void Click(QWidget *window, const QString &buttonName);

} // namespace navirko::updater
