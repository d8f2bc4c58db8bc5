// TColorButton: bevel colours, drawing checked on its pixels, and clicks by
// mouse, keyboard and accelerator.
#include "ui/color_button.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

using navirko::TColorButton;

namespace {

const QColor kFace(100, 150, 200);
const QColor kText(Qt::black);

// A shown button with a fixed face, text colour and an unsmoothed font, so
// that drawn pixels carry exact colours.
struct ButtonFixture {
    QWidget window;
    TColorButton *button = new TColorButton(&window);

    ButtonFixture()
    {
        window.resize(300, 120);
        button->setColor(kFace);
        QPalette pal = button->palette();
        pal.setColor(QPalette::ButtonText, kText);
        button->setPalette(pal);
        QFont font = button->font();
        font.setPixelSize(14);
        font.setBold(true);
        font.setStyleStrategy(QFont::NoAntialias);
        button->setFont(font);
    }
};

int countColor(const QImage &image, const QColor &color, QRect area = {})
{
    if (area.isNull())
        area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == color;
    return n;
}

// Bounding box of the pixels of `color`.
QRect boxOf(const QImage &image, const QColor &color)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage shot(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(ColorButton, DefaultsMatchTheStandardButton)
{
    TColorButton b;
    EXPECT_EQ(b.size(), QSize(75, 25));
    EXPECT_EQ(b.alignment(), TColorButton::alBottomRight);
    EXPECT_EQ(b.bevelStyle(), TColorButton::bbRaised);
    EXPECT_EQ(b.bevelSize(), 2);
    EXPECT_EQ(b.spacing(), 2);
    EXPECT_EQ(b.color(), b.palette().color(QPalette::Button));
    EXPECT_EQ(b.buttonStyle(),
              TColorButton::bsCenter | TColorButton::bsShowFocus | TColorButton::bsShowKey);
    b.setBevelSize(0);
    b.setSpacing(-3);
    EXPECT_EQ(b.bevelSize(), 1);
    EXPECT_EQ(b.spacing(), 0);
}

TEST(ColorButton, BevelColoursMove64AndClamp)
{
    struct Row {
        const char *name;
        QColor face, light, dark;
    };
    const Row rows[] = {
        {"middle grey", QColor(128, 128, 128), QColor(192, 192, 192), QColor(64, 64, 64)},
        {"exact bounds", QColor(191, 64, 0), QColor(255, 128, 64), QColor(127, 0, 0)},
        {"near white", QColor(220, 230, 250), QColor(255, 255, 255), QColor(156, 166, 186)},
        {"near black", QColor(10, 40, 70), QColor(74, 104, 134), QColor(0, 0, 6)},
        {"white", QColor(255, 255, 255), QColor(255, 255, 255), QColor(191, 191, 191)},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(TColorButton::lightColor(r.face), r.light);
        EXPECT_EQ(TColorButton::darkColor(r.face), r.dark);
    }
}

TEST(ColorButton, BevelEdgesSwapWhenPressedAndWhenLowered)
{
    const QColor light = TColorButton::lightColor(kFace);
    const QColor dark = TColorButton::darkColor(kFace);
    struct Row {
        const char *name;
        TColorButton::TBevelStyle style;
        bool down;
        QColor topLeft, bottomRight;
    };
    const Row rows[] = {
        {"raised", TColorButton::bbRaised, false, light, dark},
        {"raised pressed", TColorButton::bbRaised, true, dark, light},
        {"lowered", TColorButton::bbLowered, false, dark, light},
        {"lowered pressed", TColorButton::bbLowered, true, light, dark},
        {"none", TColorButton::bbNone, false, kFace, kFace},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ButtonFixture f;
        f.button->setBevelStyle(r.style);
        f.button->setBevelSize(3);
        f.button->setDown(r.down);
        const QImage img = shot(f.button);
        for (int ring = 0; ring < 3; ++ring) {
            SCOPED_TRACE(ring);
            EXPECT_EQ(img.pixelColor(ring, ring), r.topLeft);
            EXPECT_EQ(img.pixelColor(30, ring), r.topLeft);
            EXPECT_EQ(img.pixelColor(ring, 12), r.topLeft);
            EXPECT_EQ(img.pixelColor(74 - ring, 24 - ring), r.bottomRight);
            EXPECT_EQ(img.pixelColor(30, 24 - ring), r.bottomRight);
            EXPECT_EQ(img.pixelColor(74 - ring, 12), r.bottomRight);
        }
        EXPECT_EQ(img.pixelColor(3, 3), kFace);
        EXPECT_EQ(img.pixelColor(71, 21), kFace);
    }
}

TEST(ColorButton, DisabledCaptionIsEngravedInBevelColours)
{
    ButtonFixture f;
    f.button->setText(QStringLiteral("&Kapat"));
    f.button->setAlignment(TColorButton::alMiddleCenter);
    f.button->resize(120, 40);
    const QImage enabled = shot(f.button);
    const QRect inside(4, 4, 112, 32);
    EXPECT_GT(countColor(enabled, kText, inside), 20);
    EXPECT_EQ(countColor(enabled, TColorButton::darkColor(kFace), inside), 0);

    f.button->setEnabled(false);
    const QImage disabled = shot(f.button);
    EXPECT_EQ(countColor(disabled, kText, inside), 0);
    const QRect darkBox = boxOf(disabled.copy(inside), TColorButton::darkColor(kFace));
    const QRect lightBox = boxOf(disabled.copy(inside), TColorButton::lightColor(kFace));
    ASSERT_FALSE(darkBox.isNull());
    ASSERT_FALSE(lightBox.isNull());
    EXPECT_EQ(lightBox.topLeft(), darkBox.topLeft() + QPoint(1, 1));
    EXPECT_EQ(lightBox.size(), darkBox.size());
}

TEST(ColorButton, AmpersandIsHiddenAndItsKeyUnderlinedOnlyWithShowKey)
{
    auto render = [](const QString &caption, bool showKey) {
        ButtonFixture f;
        f.button->resize(120, 40);
        f.button->setBevelStyle(TColorButton::bbNone);
        f.button->setButtonStyle(showKey ? TColorButton::bsShowKey : TColorButton::TButtonStyle());
        f.button->setText(caption);
        return shot(f.button);
    };
    const QImage plain = render(QStringLiteral("Kasa"), true);
    EXPECT_EQ(render(QStringLiteral("&Kasa"), false), plain);

    const QImage keyed = render(QStringLiteral("K&asa"), true);
    QRect diff;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (keyed.pixelColor(x, y) != plain.pixelColor(x, y))
                diff |= QRect(x, y, 1, 1);
    ButtonFixture f;
    const QFontMetrics fm(f.button->font());
    const QRect text = boxOf(plain, kText);
    ASSERT_FALSE(diff.isNull());
    EXPECT_EQ(diff.width(), fm.horizontalAdvance(QLatin1Char('a')));
    EXPECT_EQ(diff.left() - text.left(), fm.horizontalAdvance(QLatin1Char('K')) - fm.leftBearing(QLatin1Char('K')));
    EXPECT_LE(diff.height(), 2);
    EXPECT_GT(diff.top(), text.bottom());
}

TEST(ColorButton, CaptionSitsWhereAlignmentPutsIt)
{
    struct Row {
        const char *name;
        TColorButton::TAlignment alignment;
        int column, row; // 0 start, 1 middle, 2 end
    };
    const Row rows[] = {
        {"top left", TColorButton::alTopLeft, 0, 0},
        {"top right", TColorButton::alTopRight, 2, 0},
        {"middle center", TColorButton::alMiddleCenter, 1, 1},
        {"middle left", TColorButton::alMiddleLeft, 0, 1},
        {"bottom center", TColorButton::alBottomCenter, 1, 2},
        {"bottom right", TColorButton::alBottomRight, 2, 2},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ButtonFixture f;
        f.button->resize(240, 90);
        f.button->setAlignment(r.alignment);
        f.button->setText(QStringLiteral("Yardım"));
        const QRect box = boxOf(shot(f.button), kText);
        ASSERT_FALSE(box.isNull());
        const int inset = 4; // bevel 2 + spacing 2
        EXPECT_GE(box.left(), inset);
        EXPECT_LE(box.right(), 240 - 1 - inset);
        EXPECT_GE(box.top(), inset);
        EXPECT_LE(box.bottom(), 90 - 1 - inset);
        const int columnOf = box.right() < 120 ? 0 : box.left() >= 120 ? 2 : 1;
        const int rowOf = box.bottom() < 45 ? 0 : box.top() >= 45 ? 2 : 1;
        EXPECT_EQ(columnOf, r.column);
        EXPECT_EQ(rowOf, r.row);
    }
}

TEST(ColorButton, PicturePlacement)
{
    QPixmap red(10, 6);
    red.fill(Qt::red);
    struct Row {
        const char *name;
        TColorButton::TButtonStyle style;
        TColorButton::TAlignment alignment;
        QRect expected;
    };
    // Button 75 x 25, bevel 2, spacing 2: content from (4,4) to (70,20).
    const Row rows[] = {
        {"stretched", TColorButton::bsStretch | TColorButton::bsCenter, TColorButton::alTopLeft,
         QRect(4, 4, 67, 17)},
        {"centred", TColorButton::bsCenter, TColorButton::alTopLeft, QRect(32, 9, 10, 6)},
        {"top left", {}, TColorButton::alTopLeft, QRect(4, 4, 10, 6)},
        {"bottom right", {}, TColorButton::alBottomRight, QRect(61, 15, 10, 6)},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ButtonFixture f;
        f.button->setButtonStyle(r.style);
        f.button->setAlignment(r.alignment);
        f.button->setPicture(red);
        EXPECT_EQ(boxOf(shot(f.button), QColor(Qt::red)), r.expected);
    }

    ButtonFixture f;
    f.button->setBevelSize(3);
    f.button->setButtonStyle(TColorButton::bsAutoSize);
    f.button->setPicture(red);
    EXPECT_EQ(f.button->size(), QSize(16, 12));
}

TEST(ColorButton, FocusRectangleOnlyWhileFocusedAndEnabled)
{
    ButtonFixture f;
    auto *other = new TColorButton(&f.window);
    other->move(100, 0);
    f.window.show();
    f.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    // Bevel 2, spacing 2: the dotted rectangle runs along row and column 3.
    const QRect topRow(3, 3, 69, 1);

    other->setFocus();
    EXPECT_EQ(countColor(shot(f.button), kText, topRow), 0);
    f.button->setFocus();
    ASSERT_TRUE(f.button->hasFocus());
    const QImage focused = shot(f.button);
    EXPECT_GT(countColor(focused, kText, topRow), 20);
    EXPECT_LT(countColor(focused, kText, topRow), 69);
    EXPECT_GT(countColor(focused, kText, QRect(3, 3, 1, 19)), 5);

    f.button->setButtonStyle(TColorButton::bsCenter);
    EXPECT_EQ(countColor(shot(f.button), kText, topRow), 0);
}

TEST(ColorButton, ClicksByMouseSpaceEnterAndAccelerator)
{
    ButtonFixture f;
    f.button->setText(QStringLiteral("&Kapat"));
    auto *help = new TColorButton(&f.window);
    help->setText(QStringLiteral("&Yardım"));
    help->move(100, 0);
    f.window.show();
    f.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    f.button->setFocus();
    QSignalSpy clicks(f.button, &QAbstractButton::clicked);

    QTest::mousePress(f.button, Qt::LeftButton);
    EXPECT_TRUE(f.button->isDown());
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseRelease(f.button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);

    QTest::keyPress(f.button, Qt::Key_Space);
    EXPECT_TRUE(f.button->isDown());
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyRelease(f.button, Qt::Key_Space);
    EXPECT_FALSE(f.button->isDown());
    EXPECT_EQ(clicks.count(), 2);

    QTest::keyPress(f.button, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 2);
    QTest::keyRelease(f.button, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 3);
    QTest::keyClick(f.button, Qt::Key_Enter);
    EXPECT_EQ(clicks.count(), 4);

    // Alt and the letter after "&", typed while another button has the focus.
    help->setFocus();
    QSignalSpy helpClicks(help, &QAbstractButton::clicked);
    QTest::keyClick(help, Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 5);
    EXPECT_EQ(helpClicks.count(), 0);
    QTest::keyClick(f.button, Qt::Key_Y, Qt::AltModifier);
    EXPECT_EQ(helpClicks.count(), 1);

    f.button->setEnabled(false);
    QTest::keyClick(help, Qt::Key_K, Qt::AltModifier);
    f.button->click();
    EXPECT_EQ(clicks.count(), 5);
}
