// Picture button with its own face colour, bevel, picture and caption placement.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

namespace navirko {

class TColorButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(TAlignment Alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(TBevelStyle BevelStyle READ bevelStyle WRITE setBevelStyle)
    Q_PROPERTY(int BevelSize READ bevelSize WRITE setBevelSize)
    Q_PROPERTY(QColor Color READ color WRITE setColor)
    Q_PROPERTY(QPixmap Picture READ picture WRITE setPicture)
    Q_PROPERTY(int Spacing READ spacing WRITE setSpacing)
    Q_PROPERTY(TButtonStyle Style READ buttonStyle WRITE setButtonStyle)

public:
    // Where the caption (and a picture that is neither stretched nor centred) sits.
    enum TAlignment {
        alTopLeft, alTopCenter, alTopRight,
        alMiddleLeft, alMiddleCenter, alMiddleRight,
        alBottomLeft, alBottomCenter, alBottomRight
    };
    Q_ENUM(TAlignment)

    enum TBevelStyle { bbLowered, bbNone, bbRaised };
    Q_ENUM(TBevelStyle)

    enum TButtonStyleOption {
        bsAutoSize = 0x01,
        bsCenter = 0x02,
        bsStretch = 0x04,
        bsShowFocus = 0x08,
        bsShowKey = 0x10
    };
    Q_DECLARE_FLAGS(TButtonStyle, TButtonStyleOption)
    Q_FLAG(TButtonStyle)

    // 75 x 25, caption bottom right, raised bevel of 2, spacing 2, button-face
    // colour, style bsCenter | bsShowFocus | bsShowKey.
    explicit TColorButton(QWidget *parent = nullptr);

    TAlignment alignment() const { return m_alignment; }
    void setAlignment(TAlignment value);
    TBevelStyle bevelStyle() const { return m_bevelStyle; }
    void setBevelStyle(TBevelStyle value);
    int bevelSize() const { return m_bevelSize; }
    // Values below 1 are raised to 1.
    void setBevelSize(int value);
    QColor color() const { return m_color; }
    void setColor(const QColor &value);
    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap &value);
    int spacing() const { return m_spacing; }
    // Values below 0 are raised to 0.
    void setSpacing(int value);
    TButtonStyle buttonStyle() const { return m_style; }
    void setButtonStyle(TButtonStyle value);

    // Bevel colours of a face colour: each of red, green and blue moved by 64,
    // clamped to 0..255.
    static QColor lightColor(const QColor &face);
    static QColor darkColor(const QColor &face);

    QSize sizeHint() const override;

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void applyAutoSize();

    TAlignment m_alignment = alBottomRight;
    TBevelStyle m_bevelStyle = bbRaised;
    int m_bevelSize = 2;
    QColor m_color;
    QPixmap m_picture;
    int m_spacing = 2;
    bool m_enterDown = false; // Enter was pressed while this button had the focus
    TButtonStyle m_style = TButtonStyle(bsCenter | bsShowFocus | bsShowKey);
};

} // namespace navirko

Q_DECLARE_OPERATORS_FOR_FLAGS(navirko::TColorButton::TButtonStyle)
