// Pictures of FirmNav's buttons and about box: buildings, round symbols,
// the product picture with a car and the program icon.
#include "firmadmin/windows/firm_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace navirko {

namespace {

QPixmap transparent(QSize size)
{
    QPixmap pix(size);
    pix.fill(Qt::transparent);
    return pix;
}

// A filled circle in the upper left two thirds with a one-character sign.
QPixmap roundSign(QSize size, const QColor &color, const QString &sign)
{
    QPixmap pix = transparent(size);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal d = std::min(size.width(), size.height()) * 0.66;
    const QRectF circle(size.width() * 0.08, size.height() * 0.06, d, d);
    QRadialGradient shade(circle.topLeft() + QPointF(d * 0.35, d * 0.3), d * 0.75);
    shade.setColorAt(0, color.lighter(170));
    shade.setColorAt(1, color);
    p.setPen(QPen(color.darker(160), 1.5));
    p.setBrush(shade);
    p.drawEllipse(circle);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(int(d * 0.7));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(circle, Qt::AlignCenter, sign);
    return pix;
}

void drawBuilding(QPainter &p, const QRectF &r, const QColor &wall)
{
    p.setPen(QPen(wall.darker(180), 1));
    p.setBrush(wall);
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF2, 0xA8));
    const qreal w = r.width() / 7, h = r.height() / 13;
    for (qreal y = r.top() + h; y + h < r.bottom() - h; y += 2 * h)
        for (qreal x = r.left() + w; x + w <= r.right(); x += 2 * w)
            p.drawRect(QRectF(x, y, w, h));
}

} // namespace

QPixmap CompanyPicture(QSize size)
{
    QPixmap pix(size);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0x5A, 0x8F, 0xD0));
    sky.setColorAt(1, QColor(0xDD, 0xEA, 0xF6));
    p.fillRect(pix.rect(), sky);
    const qreal w = size.width(), h = size.height();
    p.fillRect(QRectF(0, h * 0.86, w, h * 0.14), QColor(0x6E, 0x8B, 0x5A));
    drawBuilding(p, QRectF(w * 0.06, h * 0.38, w * 0.20, h * 0.48), QColor(0x9A, 0xA4, 0xB0));
    drawBuilding(p, QRectF(w * 0.30, h * 0.12, w * 0.22, h * 0.74), QColor(0x7B, 0x86, 0x96));
    drawBuilding(p, QRectF(w * 0.56, h * 0.28, w * 0.18, h * 0.58), QColor(0xA8, 0x8E, 0x78));
    return pix;
}

QPixmap HelpPicture(QSize size)
{
    return roundSign(size, QColor(0x2E, 0x6C, 0xC8), QStringLiteral("?"));
}

QPixmap ClosePicture(QSize size)
{
    return roundSign(size, QColor(0xC0, 0x30, 0x30), QStringLiteral("×"));
}

QPixmap AboutPicture(QSize size)
{
    return roundSign(size, QColor(0x2E, 0x9C, 0x5A), QStringLiteral("i"));
}

QPixmap ProductPicture(QSize size)
{
    QPixmap pix(size);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    QLinearGradient back(0, 0, 0, h);
    back.setColorAt(0, QColor(0x1E, 0x3C, 0x72));
    back.setColorAt(1, QColor(0x8C, 0xB4, 0xE0));
    p.fillRect(pix.rect(), back);
    p.fillRect(QRectF(0, h * 0.78, w, h * 0.22), QColor(0x50, 0x50, 0x58));

    QPainterPath body;
    body.moveTo(w * 0.12, h * 0.70);
    body.lineTo(w * 0.14, h * 0.55);
    body.lineTo(w * 0.32, h * 0.50);
    body.lineTo(w * 0.42, h * 0.34);
    body.lineTo(w * 0.68, h * 0.34);
    body.lineTo(w * 0.80, h * 0.50);
    body.lineTo(w * 0.90, h * 0.54);
    body.lineTo(w * 0.90, h * 0.70);
    body.closeSubpath();
    p.setPen(QPen(QColor(0x60, 0x08, 0x08), 1.5));
    p.setBrush(QColor(0xC8, 0x18, 0x18));
    p.drawPath(body);
    p.setBrush(QColor(0xBF, 0xDD, 0xF5));
    p.drawPolygon(QPolygonF({QPointF(w * 0.36, h * 0.50), QPointF(w * 0.44, h * 0.38),
                             QPointF(w * 0.54, h * 0.38), QPointF(w * 0.54, h * 0.50)}));
    p.drawPolygon(QPolygonF({QPointF(w * 0.57, h * 0.50), QPointF(w * 0.57, h * 0.38),
                             QPointF(w * 0.66, h * 0.38), QPointF(w * 0.75, h * 0.50)}));
    p.setBrush(QColor(0x20, 0x20, 0x20));
    for (qreal x : {w * 0.27, w * 0.74})
        p.drawEllipse(QPointF(x, h * 0.71), h * 0.09, h * 0.09);

    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(int(h * 0.16));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, h * 0.04, w, h * 0.24), Qt::AlignCenter, QStringLiteral("NAVIRKO"));
    return pix;
}

QPixmap ProgramIconPicture(int side)
{
    QPixmap pix = transparent(QSize(side, side));
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x00, 0x50, 0x50), 1.5));
    p.setBrush(QColor(0x00, 0x80, 0x80));
    p.drawRoundedRect(QRectF(1, 1, side - 2, side - 2), side * 0.2, side * 0.2);
    QFont font(QStringLiteral("Tahoma"));
    font.setBold(true);
    font.setPixelSize(int(side * 0.7));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(pix.rect(), Qt::AlignCenter, QStringLiteral("N"));
    return pix;
}

} // namespace navirko
