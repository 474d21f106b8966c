// Image lists: keys and 1-based positions, insertion and removal, duplicate keys,
// transparent colours, picture strips, drawing states and colour translation.
#include "tests/common/CommonTestSupport.h"

#include "common/CxError.h"
#include "ui/support/OmImageList.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <functional>

namespace UiSupportTest {
namespace {

// The alpha byte is FF because the pixels read back are compared as opaque colours.
constexpr QRgb kImageListMagenta = 0xFFFF00FF;

// An image of one colour whose top-left pixel is magenta, the colour an image
// list makes transparent when it is given none.
QImage imageListSolid(const QColor &colour, int width = 16, int height = 16)
{
    // The format has no alpha channel, so any transparency found later was made by the list from a
    // colour.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    // Without this pixel the corner would have the fill colour, and the list would make the whole
    // image transparent.
    image.setPixel(0, 0, kImageListMagenta);
    return image;
}

QColor imageListCentre(const QImage &image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

QStringList imageListKeys(const OmImageList &list)
{
    // Positions run from 1 to ImageCount. An image without a key adds an empty string, so the
    // result also shows how many images there are and which of them lack a key.
    QStringList keys;
    for (int i = 1; i <= list.ImageCount(); ++i)
        keys << list.ItemKey(i);
    return keys;
}

// A list of three 16-pixel images: "Back" red, "Next" green, "Open" blue.
struct ThreeImageList {
    ThreeImageList()
    {
        // A constructor cannot use the ASSERT macros, which return from the function they stand
        // in, so a failed Create is recorded and the additions still run.
        EXPECT_TRUE(list.Create());
        list.AddFromHandle(imageListSolid(Qt::red), OmImageList::ImageBitmap, "Back");
        list.AddFromHandle(imageListSolid(Qt::green), OmImageList::ImageBitmap, "Next");
        list.AddFromHandle(imageListSolid(Qt::blue), OmImageList::ImageBitmap, "Open");
    }
    OmImageList list;
};

int32_t imageListErrorOf(const std::function<void()> &action, QString *source = nullptr)
{
    // A result of 0 means that nothing was thrown, and the source text is then left as it was.
    // Exceptions of other types pass through to the test framework.
    try {
        action();
    } catch (const CxError &e) {
        if (source)
            *source = e.Source();
        return e.Number();
    }
    return 0;
}

TEST(ImageList, KeysPositionsAndMasksOnAListOfThree)
{
    // The name given here is the first part of the error source compared below, so the object has
    // to stay in scope while the cases run.
    CommonTest::RunAs program(QStringLiteral("cibolux"));
    // The action gets a fresh list of three and checks what is special to its case; the loop then
    // compares the keys left behind, which also shows whether a refused call changed the list.
    struct Case {
        const char *behaviour;
        std::function<void(OmImageList &)> act;
        QStringList keysAfter;
    };
    // The actions capture this image by reference, so it is declared before them and outlives the
    // loop that runs them.
    const QImage yellow = imageListSolid(Qt::yellow);
    const Case cases[] = {
        {"a text that reads as a number is a position, not a key",
         [](OmImageList &list) {
             // ItemIndex counts from 0 although the positions passed in count from 1: the text "2"
             // gives 1, and "open", the third image, gives 2. Keys are matched without regard to
             // case.
             EXPECT_EQ(list.ItemIndex("2"), 1);
             EXPECT_EQ(list.ItemIndex("open"), 2);
             QString source;
             // Read as a position, 7 lies beyond the three images. It raises the same error as a
             // key that is not found.
             EXPECT_EQ(imageListErrorOf([&] { list.ItemIndex("7"); }, &source), CxErr::SubscriptOutOfRange);
             EXPECT_EQ(source, QStringLiteral("cibolux.ImageListClass"));
             EXPECT_EQ(imageListErrorOf([&] { list.ItemIndex("Save"); }), CxErr::SubscriptOutOfRange);
             EXPECT_EQ(imageListErrorOf([&] { list.ItemKey(4); }), CxErr::SubscriptOutOfRange);
         },
         {"Back", "Next", "Open"}},
        {"a key another image has, in other letters, adds the image without a key",
         [&](OmImageList &list) {
             // The clash of keys is not reported: the call still returns true, and the image can
             // then be reached by its position alone.
             EXPECT_TRUE(list.AddFromHandle(yellow, OmImageList::ImageBitmap, "NEXT"));
             EXPECT_EQ(imageListCentre(list.ItemPicture(4)), QColor(Qt::yellow));
         },
         {"Back", "Next", "Open", ""}},
        {"an image added after the second takes its place",
         [&](OmImageList &list) {
             // The new image goes to the place of the one named, not behind it: "Next" moves from
             // position 2 to 3. The -1 before it is the transparent colour, meaning that none is
             // given.
             EXPECT_TRUE(list.AddFromHandle(yellow, OmImageList::ImageBitmap, "New", -1, "Next"));
             EXPECT_EQ(imageListCentre(list.ItemPicture(2)), QColor(Qt::yellow));
             EXPECT_EQ(imageListCentre(list.ItemPicture("next")), QColor(Qt::green));
         },
         {"Back", "New", "Next", "Open"}},
        {"an image added after 0 is appended",
         [&](OmImageList &list) { EXPECT_TRUE(list.AddFromHandle(yellow, OmImageList::ImageBitmap, "New", -1, 0)); },
         {"Back", "Next", "Open", "New"}},
        {"an image added after a key no image has is not added",
         [&](OmImageList &list) {
             // The unknown key raises an error instead of returning false, and it does so without
             // leaving a fourth image behind.
             EXPECT_EQ(imageListErrorOf([&] { list.AddFromHandle(yellow, OmImageList::ImageBitmap, "New", -1, "Save"); }),
                       CxErr::SubscriptOutOfRange);
         },
         {"Back", "Next", "Open"}},
        {"removing the first image moves the other keys down",
         [](OmImageList &list) {
             list.RemoveImage("Back");
             // "Open" goes from index 2 to 1, so an index or position fetched before a removal no
             // longer fits the images behind the removed one.
             EXPECT_EQ(list.ItemIndex("Open"), 1);
             EXPECT_EQ(imageListCentre(list.ItemPicture(1)), QColor(Qt::green));
         },
         {"Next", "Open"}},
        {"an empty key finds an image without a key",
         [&](OmImageList &list) {
             // The answer is false here because the three images have keys, and it turns true once
             // an image without one is added.
             EXPECT_FALSE(list.KeyExists(""));
             EXPECT_TRUE(list.KeyExists("OPEN"));
             list.AddFromHandle(yellow, OmImageList::ImageBitmap);
             EXPECT_TRUE(list.KeyExists(""));
         },
         {"Back", "Next", "Open", ""}},
        {"swapping exchanges images and keys; copying copies the image and exchanges the keys",
         [](OmImageList &list) {
             // After the swap the order is Open blue, Next green, Back red.
             list.SwapOrCopyImage("Back", "Open", OmImageList::ILCF_SWAP);
             EXPECT_EQ(imageListCentre(list.ItemPicture(1)), QColor(Qt::blue));
             EXPECT_EQ(imageListCentre(list.ItemPicture(3)), QColor(Qt::red));
             // The second argument is the source and the first the target: green from position 2
             // overwrites blue at position 1. The keys trade places all the same, so "Open" now
             // names a green image and the blue one is gone.
             list.SwapOrCopyImage(1, 2, OmImageList::ILCF_MOVE);
             EXPECT_EQ(imageListCentre(list.ItemPicture(1)), QColor(Qt::green));
             EXPECT_EQ(imageListCentre(list.ItemPicture(2)), QColor(Qt::green));
         },
         {"Next", "Open", "Back"}},
        {"the colour of the top-left pixel is transparent, or the colour asked for",
         [](OmImageList &list) {
             QImage marked = imageListSolid(QColor(kImageListMagenta));
             QPainter(&marked).fillRect(4, 4, 8, 8, Qt::darkCyan);
             marked.setPixel(15, 15, kImageListMagenta);
             // With -1 the colour is taken from the top-left pixel, and equal pixels elsewhere go
             // too, as the opposite corner shows.
             list.AddFromHandle(marked, OmImageList::ImageBitmap, "Marked", -1);
             // The colour has red in its lowest byte: 0x808000 is red 0, green 128, blue 128, the
             // dark cyan of the square. The magenta corner then stays opaque, since a colour that
             // is given replaces the top-left rule.
             list.AddFromHandle(marked, OmImageList::ImageBitmap, "Cyan gone", 0x808000);
             const QImage topLeftGone = list.ItemPicture("Marked");
             EXPECT_EQ(qAlpha(topLeftGone.pixel(0, 0)), 0);
             EXPECT_EQ(qAlpha(topLeftGone.pixel(15, 15)), 0);
             EXPECT_EQ(topLeftGone.pixelColor(8, 8), QColor(Qt::darkCyan));
             const QImage cyanGone = list.ItemPicture("Cyan gone");
             EXPECT_EQ(cyanGone.pixelColor(0, 0), QColor(kImageListMagenta));
             EXPECT_EQ(qAlpha(cyanGone.pixel(8, 8)), 0);
         },
         {"Back", "Next", "Open", "Marked", "Cyan gone"}},
        {"a bitmap with transparency of its own keeps it, and its black stays black",
         [](OmImageList &list) {
             QImage outlined(16, 16, QImage::Format_ARGB32);
             // Qt::transparent is black with alpha 0, so taking the corner's colour without its
             // alpha would remove the black square as well.
             outlined.fill(Qt::transparent);
             QPainter(&outlined).fillRect(4, 4, 8, 8, Qt::black);
             list.AddFromHandle(outlined, OmImageList::ImageBitmap, "Outlined", -1);
             const QImage stored = list.ItemPicture("Outlined");
             EXPECT_EQ(qAlpha(stored.pixel(0, 0)), 0);
             EXPECT_EQ(stored.pixelColor(8, 8), QColor(Qt::black));
         },
         {"Back", "Next", "Open", "Outlined"}},
        {"a strip of the second to fourth of five images is five images wide",
         [&](OmImageList &list) {
             list.AddFromHandle(yellow, OmImageList::ImageBitmap, "Save");
             list.AddFromHandle(imageListSolid(Qt::black), OmImageList::ImageBitmap, "Print");
             const QImage strip = list.ImagePictureStrip(2, 4, 0xFFFFFF);
             // A failed ASSERT leaves this action but not the test, so the keys are still compared
             // afterwards.
             ASSERT_EQ(strip.size(), QSize(80, 16));
             // The images keep the places they have in the list, 16 pixels each, and places
             // outside the range from 2 to 4 show the background colour. The sample for place 1,
             // counting from 0, is at x = 24, the middle of the second image.
             const QColor expected[] = {Qt::white, Qt::green, Qt::blue, Qt::yellow, Qt::white};
             for (int place = 0; place < 5; ++place)
                 EXPECT_EQ(strip.pixelColor(place * 16 + 8, 8), expected[place]) << place;
             // Both keys name the same image, and a range that starts and ends at one image gives
             // no strip.
             EXPECT_TRUE(list.ImagePictureStrip("Next", "next", 0xFFFFFF).isNull());
         },
         {"Back", "Next", "Open", "Save", "Print"}},
        {"a wide bitmap adds one image per image width, the key going to the first",
         [](OmImageList &list) {
             // 32 pixels at an image width of 16 make two images, at positions 4 and 5. Painting
             // the right half black tells them apart.
             QImage wide = imageListSolid(Qt::yellow, 32);
             QPainter(&wide).fillRect(16, 0, 16, 16, Qt::black);
             EXPECT_TRUE(list.AddFromHandle(wide, OmImageList::ImageBitmap, "Pair"));
             EXPECT_EQ(imageListCentre(list.ItemPicture(5)), QColor(Qt::black));
         },
         {"Back", "Next", "Open", "Pair", ""}},
        {"an area of a picture becomes the next image, with the ground beyond the picture transparent",
         [](OmImageList &list) {
             QImage picture = imageListSolid(Qt::darkRed, 40, 40);
             QPainter(&picture).fillRect(30, 30, 4, 4, Qt::darkBlue);
             // The result is the position of the new image, counted from 1. The area runs from 30
             // to 45 in both directions, but the picture ends at 39: pixel 9 of the image is the
             // last one from the picture, and pixel 12 lies beyond it.
             EXPECT_EQ(list.AddFromPictureBox(picture, "Area", 30, 30, 0xFFFFFF), 4);
             const QImage area = list.ItemPicture("Area");
             EXPECT_EQ(area.pixelColor(0, 0), QColor(Qt::darkBlue));
             EXPECT_EQ(area.pixelColor(9, 9), QColor(Qt::darkRed));
             EXPECT_EQ(qAlpha(area.pixel(12, 12)), 0);
         },
         {"Back", "Next", "Open", "Area"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.behaviour);
        // A new list for each case keeps the additions and removals of one from shifting the
        // positions the next relies on.
        ThreeImageList three;
        c.act(three.list);
        EXPECT_EQ(imageListKeys(three.list), c.keysAfter);
    }
}

TEST(ImageList, WithoutAListNothingIsAddedOrFound)
{
    OmImageList list;
    // Handle 0 stands for no list. The calls below report that state by false, 0 or a null image
    // and raise no error.
    EXPECT_EQ(list.hIml(), 0);
    EXPECT_FALSE(list.AddFromHandle(imageListSolid(Qt::red), OmImageList::ImageBitmap, "Back"));
    EXPECT_EQ(list.AddFromPictureBox(imageListSolid(Qt::red), "Back", 0, 0), 0);
    EXPECT_EQ(list.ImageCount(), 0);
    EXPECT_FALSE(list.KeyExists(""));
    EXPECT_TRUE(list.ImagePictureStrip().isNull());

    ASSERT_TRUE(list.Create());
    const OmImageList::Handle first = list.hIml();
    EXPECT_EQ(OmImageList::FromHandle(first), &list);
    // A null image, an unknown image type and a file that cannot be read are each refused by
    // returning false, and the count stays at 0.
    EXPECT_FALSE(list.AddFromHandle(QImage(), OmImageList::ImageBitmap, "Back"));
    EXPECT_FALSE(list.AddFromHandle(imageListSolid(Qt::red), 3, "Back"));
    EXPECT_FALSE(list.AddFromFile(QStringLiteral("/no/such/picture.png"), OmImageList::ImageBitmap, "Back"));
    EXPECT_EQ(list.ImageCount(), 0);

    // A new list replaces the old one, whose handle then finds nothing.
    list.AddFromHandle(imageListSolid(Qt::red), OmImageList::ImageBitmap, "Back");
    // Clear leaves a usable, empty list under a new handle, so a handle kept from before has to be
    // fetched again. Destroy goes further and leaves no list.
    list.Clear();
    EXPECT_EQ(list.ImageCount(), 0);
    EXPECT_NE(list.hIml(), first);
    EXPECT_EQ(OmImageList::FromHandle(first), nullptr);
    list.Destroy();
    EXPECT_EQ(list.hIml(), 0);
}

TEST(ImageList, ColourFlagsBelowThirtyTwoBitsKeepOnlyAnOnOffMask)
{
    struct Case {
        int32_t flag;
        int alphaOfHalfCovered;
        int alphaOfMostlyCovered;
        QColor colour;
    };
    // None of these channels falls on a coarse colour step, so a reduction shows. The 16-bit
    // result agrees with five bits a channel: 130 / 8 gives 16, which widens to 16 * 8 + 16 / 4 =
    // 132. For 16 colours dark cyan is nearest, with a squared distance of 15057 against 15819 for
    // cyan.
    const QColor odd(13, 130, 250);
    const Case cases[] = {
        {OmImageList::ILC_COLOR32, 100, 200, odd},
        {OmImageList::ILC_COLOR24, 0, 255, odd},
        {OmImageList::ILC_COLOR16, 0, 255, QColor(8, 132, 255)},
        {OmImageList::ILC_COLOR4, 0, 255, QColor(0, 128, 128)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flag);
        OmImageList list;
        // The depth is set before Create, so that the list is made with it.
        list.SetColourDepth(c.flag);
        ASSERT_TRUE(list.Create());
        QImage icon(16, 16, QImage::Format_ARGB32);
        // The alphas 200 and 100 lie on either side of half of 255: a list with an on-off mask
        // turns them into 255 and 0, while a 32-bit list keeps them.
        icon.fill(QColor(odd.red(), odd.green(), odd.blue(), 200));
        icon.setPixelColor(0, 0, QColor(odd.red(), odd.green(), odd.blue(), 100));
        ASSERT_TRUE(list.AddFromHandle(icon, OmImageList::ImageIcon, "Icon"));
        const QImage stored = list.ItemPicture("Icon");
        EXPECT_EQ(qAlpha(stored.pixel(0, 0)), c.alphaOfHalfCovered);
        EXPECT_EQ(qAlpha(stored.pixel(8, 8)), c.alphaOfMostlyCovered);
        // Building a QColor from a QRgb drops the alpha, so this compares the colour channels
        // alone.
        EXPECT_EQ(QColor(stored.pixel(8, 8)).rgb(), c.colour.rgb());
    }
}

TEST(ImageList, DrawsImagesNormalSelectedCutAndDisabled)
{
    OmImageList list;
    ASSERT_TRUE(list.Create());
    QImage square = imageListSolid(QColor(kImageListMagenta));
    QPainter(&square).fillRect(4, 4, 8, 8, QColor(0, 0, 200));
    list.AddFromHandle(square, OmImageList::ImageBitmap, "Square");

    // TranslateColor gives red in the lowest byte, and the halves are cut to whole numbers. Blue
    // (0, 0, 200) with red gives (127, 0, 100).
    const auto halfway = [](const QColor &a, int32_t colourRef) {
        const int32_t b = OmImageList::TranslateColor(colourRef);
        return QColor((a.red() + (b & 0xFF)) / 2, (a.green() + ((b >> 8) & 0xFF)) / 2,
                      (a.blue() + ((b >> 16) & 0xFF)) / 2);
    };
    const auto system = [](uint32_t ref) {
        const int32_t rgb = OmImageList::TranslateColor(static_cast<int32_t>(ref));
        return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    };
    const QColor blue(0, 0, 200);
    // The selected row is mixed with system colour 0x8000000D although its ditherColour is 0; in
    // the cut rows ditherColour decides. 0x7F000000 cannot be translated, so the window colour
    // takes its place.
    struct Case {
        const char *state;
        bool selected, cut, disabled;
        int32_t ditherColour;
        QColor inside;       // the square's middle
        QColor belowRight;   // just below and right of the square
    };
    const Case cases[] = {
        {"normal", false, false, false, 0, blue, Qt::white},
        {"selected", true, false, false, 0, halfway(blue, static_cast<int32_t>(0x8000000Du)), Qt::white},
        {"cut in red", false, true, false, 0x0000FF, halfway(blue, 0x0000FF), Qt::white},
        {"cut in a colour that cannot be had", false, true, false, 0x7F000000,
         halfway(blue, OmImageList::WindowColourRef), Qt::white},
        {"disabled", false, false, true, 0, system(0x80000010u), system(0x80000014u)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        QImage canvas(24, 24, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        {
            // The block ends the painter, so drawing is finished before the pixels are read.
            QPainter painter(&canvas);
            list.DrawImage("Square", painter, 2, 2, c.selected, c.cut, c.disabled, c.ditherColour);
        }
        // Drawn at (2, 2), the square covers 6 to 13 in both directions. (2, 2) is a transparent
        // corner and keeps the canvas white. (14, 14) is coloured in the disabled state alone, by
        // a second shape one pixel lower and further right, which covers 7 to 14.
        EXPECT_EQ(canvas.pixelColor(2, 2), QColor(Qt::white));
        EXPECT_EQ(canvas.pixelColor(10, 10), c.inside);
        EXPECT_EQ(canvas.pixelColor(14, 14), c.belowRight);
    }
}

TEST(ImageList, TranslatesRgbSystemAndPaletteColours)
{
    const QList<QRgb> palette = {qRgb(255, 0, 0), qRgb(0, 128, 0)};
    // The expected window colour is read from the running application, so the test does not depend
    // on a certain theme.
    const QColor window = QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
    struct Case {
        // The colours are unsigned because a value such as 0x80000005 does not fit an int32_t and
        // would not compile inside the braces.
        uint32_t colour;
        QList<QRgb> palette;
        int32_t rgb;
    };
    // Results have red in the lowest byte and lie between 0 and 0xFFFFFF, so -1 cannot be mistaken
    // for a colour. A palette reference counts from 0: 0x01000001 picks the second entry, green
    // 128, and without a palette it has no colour.
    const Case cases[] = {
        {0x00332211u, {}, 0x332211},
        {0x02332211u, {}, 0x332211},
        {0x80000005u, {}, window.red() + 256 * window.green() + 65536 * window.blue()},
        {0x80000019u, {}, -1},
        {0x8000001Fu, {}, -1},
        {0x80010005u, {}, -1},
        {0x01000001u, palette, 0x008000},
        {0x01000001u, {}, -1},
        {0x7F000000u, {}, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(OmImageList::TranslateColor(static_cast<int32_t>(c.colour), c.palette), c.rgb) << std::hex << c.colour;
}

} // namespace
} // namespace UiSupportTest
