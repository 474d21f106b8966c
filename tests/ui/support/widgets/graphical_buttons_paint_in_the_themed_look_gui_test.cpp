// Graphical buttons ("Style" 1) in the themed look paint themselves as push
// buttons of the style: the state of press, check and focus chooses the picture,
// a disabled button shows its picture's shape in one colour, the caption sits at
// the foot under a picture, and the focus mark lies 3 pixels inside the edge.
// Without the themed look, under "-ide" or for other styles nothing changes.
#include "ui/support/widgets/MakeXPButtonMod.h"

#include "common/StartupFlags.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/UxThemeMod.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QEnterEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

namespace UiSupportGuiTest {
namespace {

// Fills the pictures around their squares and is handed over as the mask, so a pixel of this
// colour in a grabbed button means the mask was not applied.
const QColor kMagenta(255, 0, 255);
// With() sets this as the disabled button text colour, and the picture test uses it as the pen. It
// differs from the red and blue of the pictures, so a match shows that the shape was recoloured
// and not copied.
const QColor kInk(90, 30, 30);

// The program-wide switches MakeXPButton reads, put back when the scope ends.
class ThemeSwitches {
public:
    // Saves the two switches that can be read back, then sets all three. The theme answer is an
    // override for tests and is not saved: the destructor clears it. An instance nested in another
    // would therefore leave the outer one without its answer, so scopes should follow one another.
    ThemeSwitches(bool themesActive, bool themeAnswer, bool ide)
        : themes_(MainModule::ThemesActive), ide_(DebugMod::IdeMode)
    {
        MainModule::ThemesActive = themesActive;
        UxThemeMod::SetThemeActiveForTests(themeAnswer);
        DebugMod::IdeMode = ide;
    }
    ~ThemeSwitches()
    {
        MainModule::ThemesActive = themes_;
        // An empty optional removes the override altogether, whatever answer was set before.
        UxThemeMod::SetThemeActiveForTests(std::nullopt);
        DebugMod::IdeMode = ide_;
    }

private:
    bool themes_;
    bool ide_;
};

// A 16 by 16 picture in the mask colour with a filled square of the colour.
QPixmap SquarePicture(const QColor &colour, const QRect &square)
{
    QPixmap picture(16, 16);
    // A new pixmap has undefined content, so the fill must come before the square is painted.
    picture.fill(kMagenta);
    QPainter painter(&picture);
    painter.fillRect(square, colour);
    return picture;
}

QPixmap SolidPicture(const QColor &colour)
{
    return SquarePicture(colour, QRect(0, 0, 16, 16));
}

// A form with one graphical button of the given kind and size, in the Fusion
// style so that its look does not depend on the desktop.
class ThemedButtonForm {
public:
    // Builds the form but does not call MakeXPButton, so a test can grab the plain look first or
    // set pictures, fonts and palettes beforehand. The window owns the button as its child;
    // setStyle takes no ownership, which is why the form keeps the style in a member of its own.
    template <class Button>
    static std::unique_ptr<ThemedButtonForm> With(const QSize &size)
    {
        // The constructor is private, so std::make_unique cannot reach it and the object is
        // created with new.
        auto form = std::unique_ptr<ThemedButtonForm>(new ThemedButtonForm);
        form->button = new Button(&form->window);
        form->button->setStyle(form->style.get());
        form->button->setGeometry(QRect(QPoint(10, 10), size));
        form->button->setProperty("Style", 1);
        QPalette palette = form->button->palette();
        // Changes the disabled group alone; the caption of an enabled button keeps its colour.
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, kInk);
        form->button->setPalette(palette);
        return form;
    }

    // grab() renders the button even when its window was never shown, so tests without input or
    // focus skip Show(). RGB32 drops the alpha channel, which lets pixels and whole images be
    // compared as opaque colours. Coordinates are the button's own, with (0, 0) at its top left,
    // given a device pixel ratio of 1.
    QImage Grab() { return button->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Needed before mouse input and focus. A failed ASSERT_TRUE returns from this method alone:
    // the test is marked as failed, but its body goes on after the call.
    void Show()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Qt reports hasFocus() for a widget only while its window is active, so being exposed is
        // not enough for the focus test.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    std::unique_ptr<QStyle> style{QStyleFactory::create(QStringLiteral("Fusion"))};
    QAbstractButton *button = nullptr;

private:
    ThemedButtonForm() { window.resize(200, 120); }
};

// Looks for an exact match, so a blended or smoothed pixel of nearly the same colour does not
// count.
bool HasColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// The first row meets all the conditions and each later row breaks one of them, so a failure
// points at the condition that was ignored. Each row runs over all three supported kinds of
// button.
TEST(ThemedButtons, OnlyGraphicalButtonsInTheThemedLookAreMadeThemed)
{
    const struct {
        const char *what;
        bool themesActive, themeAnswer, ide;
        QVariant style;
        bool themed;
    } cases[] = {
        {"themed look, graphical", true, true, false, 1, true},
        {"themed look switched off", false, true, false, 1, false},
        {"no themes on the platform", true, false, false, 1, false},
        {"run with -ide", true, true, true, 1, false},
        {"standard style", true, true, false, 0, false},
        {"no style given", true, true, false, QVariant(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each row and gone at its end, so no row sees the switches of the one
        // before.
        ThemeSwitches switches(c.themesActive, c.themeAnswer, c.ide);
        QWidget window;
        QAbstractButton *buttons[] = {new QPushButton(&window), new QRadioButton(&window), new QCheckBox(&window)};
        for (QAbstractButton *button : buttons) {
            // An invalid QVariant leaves the dynamic property unset, which makes the last row
            // differ from the one that sets 0.
            button->setProperty("Style", c.style);
            MakeXPButtonMod::MakeXPButton(button);
            EXPECT_EQ(MakeXPButtonMod::IsXPButton(button), c.themed) << button->metaObject()->className();
        }
    }
    // The switches are now as in the themed row, so the tool button can be turned down for its
    // class alone.
    ThemeSwitches switches(true, true, false);
    QToolButton tool;
    tool.setProperty("Style", 1);
    MakeXPButtonMod::MakeXPButton(&tool);
    EXPECT_FALSE(MakeXPButtonMod::IsXPButton(&tool)) << "only push, option and check buttons";
    // A null button must be tolerated; there is nothing to expect here beyond the call returning.
    MakeXPButtonMod::MakeXPButton(nullptr);
}

TEST(ThemedButtons, ASecondMakeIsHarmlessAndOneUnmakeUndoesIt)
{
    ThemeSwitches switches(true, true, false);
    // An option button: its own look (a round mark) is not a push button's.
    auto form = ThemedButtonForm::With<QRadioButton>(QSize(60, 30));
    // Must be grabbed before the first MakeXPButton, since it is the reference for the look after
    // the undo.
    const QImage plain = form->Grab();
    MakeXPButtonMod::MakeXPButton(form->button);
    MakeXPButtonMod::MakeXPButton(form->button);
    // The handler object is a child of the button. Two would mean that the second call had stacked
    // another one, and a single Unmake could then leave one behind.
    EXPECT_EQ(form->button->findChildren<MakeXPButtonMod::ThemedButtonWndProc *>().size(), 1);
    const QImage themed = form->Grab();
    // Without this difference the later comparison with the plain image would prove nothing.
    EXPECT_TRUE(themed != plain);
    MakeXPButtonMod::UnmakeXPButton(form->button);
    EXPECT_FALSE(MakeXPButtonMod::IsXPButton(form->button));
    EXPECT_TRUE(form->Grab() == plain) << "the button paints as it did before";
    // Unmaking a button that is no longer themed must be harmless as well.
    MakeXPButtonMod::UnmakeXPButton(form->button);
}

TEST(ThemedButtons, ADisabledButtonShowsItsPicturesShapeInOneColour)
{
    ThemeSwitches switches(true, true, false);
    // The two pictures differ in colour, place and size, so the position of the ink tells which of
    // them was used.
    const QPixmap picture = SquarePicture(Qt::blue, QRect(4, 4, 8, 8));
    const QPixmap disabledPicture = SquarePicture(Qt::red, QRect(0, 0, 6, 6));
    for (const bool withDisabledPicture : {false, true}) {
        SCOPED_TRACE(withDisabledPicture ? "with a disabled picture" : "without a disabled picture");
        auto form = ThemedButtonForm::With<QPushButton>(QSize(80, 60));
        form->button->setProperty("Picture", picture);
        if (withDisabledPicture)
            form->button->setProperty("DisabledPicture", disabledPicture);
        form->button->setProperty("MaskColor", kMagenta);
        // The button is disabled before it is made themed, and the grab then reads the disabled
        // state.
        form->button->setEnabled(false);
        MakeXPButtonMod::MakeXPButton(form->button);
        const QImage image = form->Grab();
        // Centred: the picture's corner is at (32, 22).
        const QRect shape = withDisabledPicture ? QRect(32, 22, 6, 6) : QRect(36, 26, 8, 8);
        // QRect's bottomRight() is the last pixel inside: for (36, 26, 8, 8) it is (43, 33). That
        // rectangle comes from the centred corner (32, 22) plus the square's offset of 4.
        for (const QPoint at : {shape.topLeft(), shape.bottomRight(), shape.center()})
            EXPECT_EQ(image.pixelColor(at), kInk) << at.x() << ", " << at.y();
        // One pixel beyond the corners, for example (35, 25) and (44, 34), must not be ink. This
        // catches a shape that is too large and one drawn as the full 16 by 16 square.
        for (const QPoint at : {shape.topLeft() - QPoint(1, 1), shape.bottomRight() + QPoint(1, 1)})
            EXPECT_NE(image.pixelColor(at), kInk) << at.x() << ", " << at.y();
        // Neither picture may show its own colour. With a disabled picture present, this also
        // shows that the normal one is not painted beneath it.
        EXPECT_FALSE(HasColour(image, Qt::blue));
        EXPECT_FALSE(HasColour(image, Qt::red));
        EXPECT_FALSE(HasColour(image, kMagenta)) << "the mask colour is left out";
    }
}

TEST(ThemedButtons, APressedOrCheckedButtonShowsItsDownPicture)
{
    ThemeSwitches switches(true, true, false);
    const QColor up(200, 0, 0);
    const QColor down(0, 160, 0);
    // The 16 by 16 picture centred on an 80 by 60 face covers x 32 to 47 and y 22 to 37, so (40,
    // 30) lies well inside it.
    const auto centreOf = [](ThemedButtonForm &form) { return form.Grab().pixelColor(40, 30); };
    // No mask is set, as the pictures are one solid colour. The form is shown last because the
    // mouse events that follow need a visible button.
    const auto prepare = [&](ThemedButtonForm &form) {
        form.button->setProperty("Picture", SolidPicture(up));
        form.button->setProperty("DownPicture", SolidPicture(down));
        MakeXPButtonMod::MakeXPButton(form.button);
        form.Show();
    };
    // The elements of an initializer list are const, so a unique_ptr could not be moved out of it.
    // The forms are released into raw pointers, and the owner in the loop body takes each one
    // back.
    for (auto form : {ThemedButtonForm::With<QRadioButton>(QSize(80, 60)).release(),
                      ThemedButtonForm::With<QCheckBox>(QSize(80, 60)).release()}) {
        std::unique_ptr<ThemedButtonForm> owner(form);
        SCOPED_TRACE(form->button->metaObject()->className());
        prepare(*form);
        EXPECT_EQ(centreOf(*form), up);
        // A click anywhere on the face checks it, as on any graphical button.
        QTest::mouseClick(form->button, Qt::LeftButton, {}, QPoint(70, 50));
        EXPECT_TRUE(form->button->isChecked());
        EXPECT_EQ(centreOf(*form), down);
    }
    auto push = ThemedButtonForm::With<QPushButton>(QSize(80, 60));
    prepare(*push);
    // A push button is not checkable here, so the down picture depends on the mouse being held and
    // goes away with the release.
    QTest::mousePress(push->button, Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_EQ(centreOf(*push), down) << "held down";
    QTest::mouseRelease(push->button, Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_EQ(centreOf(*push), up) << "released";

    // The mouse over a checked button keeps the down picture; over an unchecked
    // one the picture.
    auto option = ThemedButtonForm::With<QRadioButton>(QSize(80, 60));
    prepare(*option);
    // The event takes the local, window and global positions. The button stands at (10, 10) in its
    // window, so local (5, 5) is (15, 15) there.
    QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), option->button->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(option->button, &enter);
    EXPECT_EQ(option->button->property("Hot").toInt(), 1);
    EXPECT_EQ(centreOf(*option), up);
    // Checked while the mouse is still over it, so the check has to win over the hover state.
    option->button->setChecked(true);
    EXPECT_EQ(centreOf(*option), down);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(option->button, &leave);
    // Leaving removes the property instead of setting it to 0, so code that reads it has to accept
    // an invalid value.
    EXPECT_FALSE(option->button->property("Hot").isValid());
}

// The rows of the image holding caption ink (red text on the button's face).
std::pair<int, int> InkRows(const QImage &image)
{
    // Stays at -1 when no ink is found. The pair {-1, -1} then fails the caller's check against
    // the top of the caption, so a missing caption cannot pass.
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The limits are loose so that smoothed edges of red letters still count, while the
            // blue picture, with no red in it, does not.
            if (c.red() > 150 && c.green() < 110 && c.blue() < 110) {
                first = first < 0 ? y : first;
                last = y;
            }
        }
    return {first, last};
}

TEST(ThemedButtons, TheCaptionSitsAtTheFootUnderAPictureAndCentredWithout)
{
    ThemeSwitches switches(true, true, false);
    for (const bool withPicture : {false, true}) {
        SCOPED_TRACE(withPicture ? "with a picture" : "without a picture");
        auto form = ThemedButtonForm::With<QPushButton>(QSize(100, 60));
        QFont font(QStringLiteral("DejaVu Sans"));
        // A size in pixels keeps the caption's height independent of the screen's resolution.
        font.setPixelSize(12);
        form->button->setFont(font);
        form->button->setText(QStringLiteral("OK"));
        QPalette palette = form->button->palette();
        palette.setColor(QPalette::Active, QPalette::ButtonText, Qt::red);
        // The form is never shown and so is not active; the colour is set for both groups so that
        // the caption is red in either state.
        palette.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::red);
        form->button->setPalette(palette);
        if (withPicture)
            form->button->setProperty("Picture", SolidPicture(Qt::blue));
        MakeXPButtonMod::MakeXPButton(form->button);
        const QImage image = form->Grab();

        const QFontMetrics metrics(font);
        const int height = metrics.height();
        // For a font height of 14 the caption starts at 60 - 14 - 5 = 41 under a picture and at 23
        // without one. nearbyint rounds halves to the even number by default: a height of 15 gives
        // 22.5 and so 22, where ordinary rounding would give 23.
        const int top = withPicture ? 60 - height - 5 : int(std::nearbyint((60 - height) / 2.0));
        const int baseline = top + metrics.ascent();
        const auto [first, last] = InkRows(image);
        EXPECT_GE(first, top);
        // Together with the next check this allows the last inked row to lie up to two pixels
        // above the baseline, but never below it; "OK" has no descenders.
        EXPECT_GE(last, baseline - 2) << "the letters stand on the baseline";
        EXPECT_LE(last, baseline);
        if (withPicture) {
            EXPECT_LT(last, 55) << "5 pixels above the bottom";
            // The picture is centred in the space above the caption.
            const int pictureTop = int(std::nearbyint((top - 16) / 2.0));
            // Across, the picture starts at (100 - 16) / 2 = 42 and ends at 57. Down, a caption
            // top of 41 gives 12.5, rounded to 12. The first two checks hit opposite corners, the
            // last two the pixels just above and to the left.
            EXPECT_EQ(image.pixelColor(42, pictureTop), QColor(Qt::blue));
            EXPECT_EQ(image.pixelColor(57, pictureTop + 15), QColor(Qt::blue));
            EXPECT_NE(image.pixelColor(42, pictureTop - 1), QColor(Qt::blue));
            EXPECT_NE(image.pixelColor(41, pictureTop), QColor(Qt::blue));
        }
    }
}

TEST(ThemedButtons, TheFocusMarkLiesThreePixelsInsideTheEdge)
{
    ThemeSwitches switches(true, true, false);
    auto form = ThemedButtonForm::With<QPushButton>(QSize(80, 40));
    // Gives the focus somewhere else to go, so that the first grab is certain to show the button
    // without it. The form's window owns this button.
    auto *other = new QPushButton(&form->window);
    other->setGeometry(100, 10, 40, 20);
    MakeXPButtonMod::MakeXPButton(form->button);
    form->Show();
    other->setFocus();
    const QImage unfocused = form->Grab();
    form->button->setFocus();
    ASSERT_TRUE(form->button->hasFocus());
    const QImage focused = form->Grab();

    // Along the middle row and column: the mark's pixel differs from its
    // neighbours on both sides, where the unfocused face is even.
    const struct {
        // On an 80 by 40 face the last pixels are 79 and 39, so the marks lie at 3 and 76 across
        // and at 3 and 36 down. The outside point is the direct neighbour, the inside one lies two
        // pixels further in.
        QPoint mark, outside, inside;
    } edges[] = {
        {{3, 20}, {2, 20}, {5, 20}},
        {{76, 20}, {77, 20}, {74, 20}},
        {{40, 3}, {40, 2}, {40, 5}},
        {{40, 36}, {40, 37}, {40, 34}},
    };
    for (const auto &e : edges) {
        SCOPED_TRACE(testing::Message() << e.mark.x() << ", " << e.mark.y());
        EXPECT_NE(focused.pixelColor(e.mark), focused.pixelColor(e.outside));
        EXPECT_NE(focused.pixelColor(e.mark), focused.pixelColor(e.inside));
    }
    // The same three pixels at the left are equal without focus, so the differences found above
    // come from the mark and not from the style's border.
    EXPECT_EQ(unfocused.pixelColor(3, 20), unfocused.pixelColor(2, 20));
    EXPECT_EQ(unfocused.pixelColor(3, 20), unfocused.pixelColor(5, 20));
}

TEST(ThemedButtons, PicturesLeaveOutTheirMaskColour)
{
    const QPixmap picture = SquarePicture(Qt::blue, QRect(4, 4, 8, 8));
    const struct {
        const char *what;
        // Each row paints through its own function, so calls with different signatures share one
        // pixel check.
        std::function<void(QPainter &)> draw;
        // The target corner is (2, 3). Whole, the square at 4 lands on (6, 7). For the stretched
        // part, the source from 2 to 9 is doubled: the square starts at (4 - 2) * 2 = 4, again
        // giving (6, 7), and its 6 remaining pixels become 12. A source size of 0 stands for the
        // whole picture.
        QRect shape;
        QColor colour;
    } cases[] = {
        {"whole picture",
         [&](QPainter &p) { MakeXPButtonMod::DrawTransparentPicture(picture, p, 2, 3, 16, 16, kMagenta, 0, 0, 0, 0); },
         QRect(6, 7, 8, 8), Qt::blue},
        {"part of it stretched",
         [&](QPainter &p) { MakeXPButtonMod::DrawTransparentPicture(picture, p, 2, 3, 16, 16, kMagenta, 2, 2, 8, 8); },
         QRect(6, 7, 12, 12), Qt::blue},
        {"its shape in the pen's colour",
         [&](QPainter &p) {
             // DrawDisabledPicture takes no colour argument; it paints with the pen that the
             // painter carries.
             p.setPen(kInk);
             MakeXPButtonMod::DrawDisabledPicture(picture, p, 2, 3, 16, 16, kMagenta);
         },
         QRect(6, 7, 8, 8), kInk},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QImage image(30, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        c.draw(painter);
        // Painting has to be finished before the image's pixels are read.
        painter.end();
        // Checks the whole image, so a stray mask pixel, a soft edge or paint outside the target
        // fails too.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                EXPECT_EQ(image.pixelColor(x, y), c.shape.contains(x, y) ? c.colour : QColor(Qt::white))
                    << x << ", " << y;
    }
}

TEST(ThemedButtons, SystemColourNumbersReadTheApplicationsPalette)
{
    // Read from the running application, so the expected values follow whatever palette the
    // platform supplies.
    const QColor buttonText = QGuiApplication::palette().color(QPalette::ButtonText);
    const QColor face = QGuiApplication::palette().color(QPalette::Button);
    const struct {
        int32_t colour;
        // Red is in the lowest byte, then green, then blue: red 1, green 2 and blue 3 give 1 + 512
        // + 196608 = 197121. A plain colour comes back unchanged. A value with the top bit set is
        // looked up by number, and the last row shows one that resolves to 0. Such values are
        // negative as int32_t, hence the casts.
        int32_t resolved;
    } cases[] = {
        {0x00336699, 0x00336699},
        {0, 0},
        {int32_t(0x80000012), buttonText.red() + 256 * buttonText.green() + 65536 * buttonText.blue()},
        {int32_t(0x8000000F), face.red() + 256 * face.green() + 65536 * face.blue()},
        {int32_t(0x80000019), 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MakeXPButtonMod::ResolveColour(c.colour), c.resolved) << std::hex << c.colour;
}

} // namespace
} // namespace UiSupportGuiTest
