// Analog clock face with hour, minute and second hands, repainted every second.
#pragma once

#include <QTime>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace navirko {

class AnalogClock : public QWidget
{
    Q_OBJECT

public:
    using TimeSource = std::function<QTime()>;

    // Hand directions in degrees, clockwise from twelve o'clock.
    struct HandAngles {
        double hour;
        double minute;
        double second;
    };

    // Shows the local time; ticks once a second while it exists.
    explicit AnalogClock(QWidget *parent = nullptr);

    // Replaces where the shown time comes from (tests pass a fixed time).
    void setTimeSource(TimeSource source);
    QTime time() const { return m_source(); }

    static HandAngles handAngles(const QTime &time);

    QSize sizeHint() const override { return {120, 120}; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    TimeSource m_source;
    QTimer m_ticker;
};

} // namespace navirko
