// AnalogClock: hand angles from a time and the painting of face and hands.
#include "ui/analog_clock.h"

#include <QPainter>

#include <algorithm>

namespace navirko {

namespace {

// One hand drawn from the centre upwards in a 200-unit face, then rotated.
void drawHand(QPainter &p, double angle, double length, double width, const QColor &color)
{
    p.save();
    p.rotate(angle);
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, length * 0.15), QPointF(0, -length));
    p.restore();
}

} // namespace

AnalogClock::AnalogClock(QWidget *parent)
    : QWidget(parent)
    , m_source([] { return QTime::currentTime(); })
{
    connect(&m_ticker, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_ticker.start(1000);
}

void AnalogClock::setTimeSource(TimeSource source)
{
    m_source = std::move(source);
    update();
}

AnalogClock::HandAngles AnalogClock::handAngles(const QTime &time)
{
    const double seconds = time.second();
    const double minutes = time.minute() + seconds / 60.0;
    const double hours = time.hour() % 12 + minutes / 60.0;
    return {hours * 30.0, minutes * 6.0, seconds * 6.0};
}

void AnalogClock::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int side = std::min(width(), height());
    p.translate(width() / 2.0, height() / 2.0);
    p.scale(side / 200.0, side / 200.0);

    p.setPen(QPen(QColor(0x30, 0x30, 0x50), 4));
    p.setBrush(QColor(0xFA, 0xF8, 0xF0));
    p.drawEllipse(QPointF(0, 0), 96, 96);

    for (int mark = 0; mark < 60; ++mark) {
        const bool hourMark = mark % 5 == 0;
        p.setPen(QPen(QColor(0x30, 0x30, 0x50), hourMark ? 5 : 1.5));
        p.drawLine(QPointF(0, hourMark ? -76 : -84), QPointF(0, -88));
        p.rotate(6);
    }

    const HandAngles angles = handAngles(time());
    drawHand(p, angles.hour, 50, 8, QColor(0x20, 0x20, 0x40));
    drawHand(p, angles.minute, 74, 5, QColor(0x20, 0x20, 0x40));
    drawHand(p, angles.second, 80, 2, QColor(0xC0, 0x10, 0x10));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC0, 0x10, 0x10));
    p.drawEllipse(QPointF(0, 0), 5, 5);
}

} // namespace navirko
