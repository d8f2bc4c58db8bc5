#pragma once
// Small look helpers shared by the updater's windows.
class QWidget;

namespace navirko::updater {

// Moves window to the centre of its screen.
void CenterOnScreen(QWidget *window);

// Bold font, optionally in a named colour ("navy", "blue").
void SetBold(QWidget *widget, const char *colour = nullptr);

} // namespace navirko::updater
