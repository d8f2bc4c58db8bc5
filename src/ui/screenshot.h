#pragma once
// Screenshots of windows for tests and documentation, also where the
// platform draws no window frame (offscreen): the picture is a caption bar
// with the window title above the window's grabbed contents.
#include <QString>

class QWidget;

namespace navirko {

// NAVIRKO_SCREENSHOT_DIR when set, else "navirko-screenshots" in the
// temporary folder; created when missing.
QString ScreenshotFolder();

// Saves the picture of window as name + ".png" in ScreenshotFolder() and
// returns its path; the PNG's "Title" text holds the window title. Throws
// std::runtime_error naming the file when it cannot be saved.
QString SaveScreenshot(QWidget &window, const QString &name);

// When NAVIRKO_SCREENSHOT_DIR is set, saves the picture of window once the
// event loop has shown it (programs call this for their main window).
void ScreenshotWhenShown(QWidget &window, const QString &name);

} // namespace navirko
