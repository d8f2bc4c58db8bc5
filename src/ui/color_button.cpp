// TColorButton: properties, keyboard clicks and painting of face, bevel,
// focus rectangle, picture and caption.
#include "ui/color_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QShortcutEvent>

#include <algorithm>

namespace navirko {

namespace {

constexpr int kBevelShift = 64;

QColor shifted(const QColor &c, int delta)
{
    auto channel = [delta](int v) { return std::clamp(v + delta, 0, 255); };
    return QColor(channel(c.red()), channel(c.green()), channel(c.blue()));
}

// Top-left corner of a box of the given size placed in `area` by `alignment`.
QPoint placed(const QRect &area, QSize size, TColorButton::TAlignment alignment)
{
    const int column = alignment % 3;
    const int row = alignment / 3;
    const int x = column == 0 ? area.left()
                : column == 1 ? area.left() + (area.width() - size.width()) / 2
                              : area.right() + 1 - size.width();
    const int y = row == 0 ? area.top()
                : row == 1 ? area.top() + (area.height() - size.height()) / 2
                           : area.bottom() + 1 - size.height();
    return {x, y};
}

// Frame of `size` rings: light on top and left, dark on bottom and right.
void drawBevel(QPainter &p, QRect r, int size, const QColor &topLeft, const QColor &bottomRight)
{
    for (int i = 0; i < size && r.width() > 1 && r.height() > 1; ++i) {
        p.fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
        p.fillRect(r.left(), r.top(), 1, r.height() - 1, topLeft);
        p.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
        p.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
        r.adjust(1, 1, -1, -1);
    }
}

// Caption without its first "&"; `key` gets the index of the accelerator
// character in the result, or -1.
QString strippedCaption(const QString &caption, int &key)
{
    const int amp = caption.indexOf(QLatin1Char('&'));
    key = amp >= 0 && amp + 1 < caption.size() ? amp : -1;
    return amp < 0 ? caption : QString(caption).remove(amp, 1);
}

void drawCaption(QPainter &p, QPoint topLeft, const QString &text, int key, const QColor &color)
{
    const QFontMetrics fm = p.fontMetrics();
    const int baseline = topLeft.y() + fm.ascent();
    p.setPen(color);
    p.drawText(topLeft.x(), baseline, text);
    if (key < 0)
        return;
    const int x = topLeft.x() + fm.horizontalAdvance(text.left(key));
    const int width = fm.horizontalAdvance(text.mid(key, 1));
    p.fillRect(x, baseline + std::max(1, fm.underlinePos()), width, std::max(1, fm.lineWidth()), color);
}

bool isEnterKey(const QKeyEvent *e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

} // namespace

TColorButton::TColorButton(QWidget *parent)
    : QAbstractButton(parent)
    , m_color(palette().color(QPalette::Button))
{
    resize(75, 25);
}

void TColorButton::setAlignment(TAlignment value)
{
    m_alignment = value;
    update();
}

void TColorButton::setBevelStyle(TBevelStyle value)
{
    m_bevelStyle = value;
    update();
}

void TColorButton::setBevelSize(int value)
{
    m_bevelSize = std::max(1, value);
    applyAutoSize();
    update();
}

void TColorButton::setColor(const QColor &value)
{
    m_color = value;
    update();
}

void TColorButton::setPicture(const QPixmap &value)
{
    m_picture = value;
    applyAutoSize();
    update();
}

void TColorButton::setSpacing(int value)
{
    m_spacing = std::max(0, value);
    update();
}

void TColorButton::setButtonStyle(TButtonStyle value)
{
    m_style = value;
    applyAutoSize();
    update();
}

QColor TColorButton::lightColor(const QColor &face)
{
    return shifted(face, kBevelShift);
}

QColor TColorButton::darkColor(const QColor &face)
{
    return shifted(face, -kBevelShift);
}

QSize TColorButton::sizeHint() const
{
    if (m_style.testFlag(bsAutoSize) && !m_picture.isNull())
        return m_picture.size() + QSize(2 * m_bevelSize, 2 * m_bevelSize);
    return {75, 25};
}

void TColorButton::applyAutoSize()
{
    if (m_style.testFlag(bsAutoSize) && !m_picture.isNull())
        resize(sizeHint());
}

bool TColorButton::event(QEvent *e)
{
    // The caption's accelerator clicks at once, without the animated press.
    if (e->type() == QEvent::Shortcut && !static_cast<QShortcutEvent *>(e)->isAmbiguous()) {
        click();
        return true;
    }
    return QAbstractButton::event(e);
}

void TColorButton::keyPressEvent(QKeyEvent *e)
{
    if (isEnterKey(e)) {
        e->accept();
        m_enterDown = true;
    } else {
        QAbstractButton::keyPressEvent(e);
    }
}

void TColorButton::keyReleaseEvent(QKeyEvent *e)
{
    if (!isEnterKey(e)) {
        QAbstractButton::keyReleaseEvent(e);
        return;
    }
    e->accept();
    // Only the release of an Enter pressed here: one that closed a dialog
    // above this button must not click it.
    if (!e->isAutoRepeat() && m_enterDown) {
        m_enterDown = false;
        click();
    }
}

void TColorButton::focusOutEvent(QFocusEvent *e)
{
    m_enterDown = false;
    QAbstractButton::focusOutEvent(e);
}

void TColorButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor light = lightColor(m_color);
    const QColor dark = darkColor(m_color);
    p.fillRect(rect(), m_color);
    if (m_bevelStyle != bbNone) {
        const bool lightOnTop = isDown() == (m_bevelStyle == bbLowered);
        drawBevel(p, rect(), m_bevelSize, lightOnTop ? light : dark, lightOnTop ? dark : light);
    }
    // The bevel's room is kept even when no bevel is drawn.
    const QRect inner = rect().adjusted(m_bevelSize, m_bevelSize, -m_bevelSize, -m_bevelSize);

    if (m_style.testFlag(bsShowFocus) && hasFocus() && isEnabled()) {
        const int inset = m_spacing - 1;
        const QRect focus = inner.adjusted(inset, inset, -inset, -inset);
        p.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(focus.adjusted(0, 0, -1, -1));
    }

    const QRect content = inner.adjusted(m_spacing, m_spacing, -m_spacing, -m_spacing);
    if (!m_picture.isNull()) {
        if (m_style.testFlag(bsStretch)) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(content, m_picture);
        } else if (m_style.testFlag(bsCenter)) {
            p.drawPixmap(placed(rect(), m_picture.size(), alMiddleCenter), m_picture);
        } else {
            p.drawPixmap(placed(content, m_picture.size(), m_alignment), m_picture);
        }
    }

    int key = -1;
    const QString caption = strippedCaption(text(), key);
    if (caption.isEmpty())
        return;
    if (!m_style.testFlag(bsShowKey))
        key = -1;
    p.setFont(font());
    const QFontMetrics fm = p.fontMetrics();
    const QPoint at = placed(content, QSize(fm.horizontalAdvance(caption), fm.height()), m_alignment);
    if (isEnabled()) {
        drawCaption(p, at, caption, key, palette().color(QPalette::ButtonText));
    } else {
        drawCaption(p, at + QPoint(1, 1), caption, key, light);
        drawCaption(p, at, caption, key, dark);
    }
}

} // namespace navirko
