// Centring and bold captions for the updater's windows.
#include "updater/windows/window_look.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace navirko::updater {

void CenterOnScreen(QWidget *window)
{
    window->adjustSize();
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void SetBold(QWidget *widget, const char *colour)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
    if (colour) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, QColor(QLatin1String(colour)));
        widget->setPalette(palette);
    }
}

} // namespace navirko::updater
