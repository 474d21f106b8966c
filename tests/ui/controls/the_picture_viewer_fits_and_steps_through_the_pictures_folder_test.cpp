// The picture viewer on a folder of pictures made for the test: at most 21 are
// shown, each fitted into the free area with its proportions kept and centred;
// the buttons stop at the first and the last picture; files that are no
// picture, an empty folder and a missing one leave the placeholder.
#include "tests/common/CommonTestSupport.h"
#include "tests/common/PrintQString.h"

#include "ui/controls/ImagesUC.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace ThePictureViewerFitsAndStepsThroughThePicturesFolderTest {
namespace {

// Points the viewers at a folder of its own for the test's length.
class PicturesFolder {
public:
    // The body runs after dir_ is built, so the path exists by then. SetPicturesFolder is static,
    // so the folder has to be set before a Viewer is made, as each test here does.
    PicturesFolder() { ImagesUC::SetPicturesFolder(dir_.path()); }
    // The setting would outlast the test, so it is replaced here, before dir_ goes and removes the
    // folder with its files.
    ~PicturesFolder() { ImagesUC::SetPicturesFolder(QString()); }
    QString Path() const { return dir_.path(); }
    void AddPicture(const QString &name, QSize size, QColor colour) const
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        // The format follows from the ending of the name. A failed ASSERT leaves only this
        // function, which is why it returns void; the test itself runs on.
        ASSERT_TRUE(picture.save(dir_.filePath(name)));
    }
    void AddFile(const QString &name, const QByteArray &content) const
    {
        QFile file(dir_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private:
    QTemporaryDir dir_;
};

QColor colourOf(int index)
{
    // The index must stay below 30: index 29 gives hue 348 and value 245, while 30 would come back
    // to hue 0. The detour through rgb() is needed because QColor compares the colour model too,
    // and an HSV colour never equals the RGB one read from a pixel.
    return QColor(QColor::fromHsv((index * 12) % 360, 200, 100 + index * 5).rgb());
}

struct Viewer {
    explicit Viewer(QSize size)
    {
        pane.resize(size);
        pane.show();
        // The checks here are EXPECT, since an ASSERT cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&pane));
        next = pane.findChild<QPushButton *>(QStringLiteral("Command1"));
        previous = pane.findChild<QPushButton *>(QStringLiteral("Command2"));
        picture = pane.findChild<QLabel *>(QStringLiteral("CurrentPicture"));
        EXPECT_TRUE(next && previous && picture);
    }
    // With no picture shown the path is empty and so is this name, which the placeholder test
    // relies on.
    QString Shown() const { return QFileInfo(pane.ShownPath()).fileName(); }
    QColor ShownColour() const
    {
        const QImage drawn = picture->pixmap().toImage();
        // The test pictures have one colour throughout, so the centre pixel stands for the whole
        // and keeps clear of the edges. A label without a pixmap gives an invalid colour, which
        // equals none of theirs.
        return drawn.isNull() ? QColor() : drawn.pixelColor(drawn.width() / 2, drawn.height() / 2);
    }

    ImagesUC pane;
    // The three pointers lead to children of pane, which owns them; they hold as long as the
    // Viewer does.
    QPushButton *next = nullptr;
    QPushButton *previous = nullptr;
    QLabel *picture = nullptr;
};

// One pixel of slack on each value allows for rounding when a picture is scaled and centred.
void expectNear(const QRect &actual, const QRect &expected, const char *what)
{
    EXPECT_LE(std::abs(actual.left() - expected.left()), 1) << what;
    EXPECT_LE(std::abs(actual.top() - expected.top()), 1) << what;
    EXPECT_LE(std::abs(actual.width() - expected.width()), 1) << what;
    EXPECT_LE(std::abs(actual.height() - expected.height()), 1) << what;
}

} // namespace

TEST(ThePictureViewer, ShowsTheFirst21PicturesOfAFolderOf30)
{
    PicturesFolder folder;
    // A file that is no picture comes first and does not count.
    folder.AddFile("a-notes.png", "not a picture at all");
    // The two digits make the order by name the order by number, with pic02 before pic10, and let
    // the test read the number back.
    for (int i = 0; i < 30; ++i)
        folder.AddPicture(QStringLiteral("pic%1.png").arg(i, 2, 10, QLatin1Char('0')), {40, 30}, colourOf(i));

    Viewer viewer({577, 438});
    QSet<QString> shown;
    // Twenty steps lead from pic00 to pic20; the ten clicks left over must not move on to pic21.
    for (int i = 0; i < 30; ++i) {
        QTest::mouseClick(viewer.next, Qt::LeftButton);
        shown.insert(viewer.Shown());
        // "pic07.png" gives "07" and so 7. Comparing the colour for that number ties the reported
        // file to what is really drawn.
        const int index = viewer.Shown().mid(3, 2).toInt();
        EXPECT_EQ(viewer.ShownColour(), colourOf(index)) << viewer.Shown().toStdString();
    }
    EXPECT_EQ(viewer.Shown(), "pic20.png");
    // The way back is needed for the full set: the first loop notes a name only after a click, so
    // pic00 is first seen here.
    for (int i = 0; i < 30; ++i) {
        QTest::mouseClick(viewer.previous, Qt::LeftButton);
        shown.insert(viewer.Shown());
    }
    EXPECT_EQ(viewer.Shown(), "pic00.png");
    EXPECT_EQ(shown.size(), 21);
    for (int i = 0; i < 21; ++i)
        EXPECT_TRUE(shown.contains(QStringLiteral("pic%1.png").arg(i, 2, 10, QLatin1Char('0')))) << i;
}

TEST(ThePictureViewer, FitsAPictureIntoTheFreeAreaAndCentresIt)
{
    // A 600 x 400 pane leaves 296 pixels above the two 52-pixel strips.
    struct Case {
        const char *what;
        QSize picture;
        QRect box;
    };
    // The scale is the smaller of the two ratios. For 300 x 100 it is min(600 / 300, 296 / 100) =
    // 2, so 600 x 200 with (296 - 200) / 2 = 48 above. For 100 x 200 it is 1.48, so 148 x 296 with
    // (600 - 148) / 2 = 226 to the left.
    const Case cases[] = {
        {"wide: full width, centred vertically", {300, 100}, {0, 48, 600, 200}},
        {"tall: full free height, centred across", {100, 200}, {226, 0, 148, 296}},
        {"exactly the free area's shape", {600, 296}, {0, 0, 600, 296}},
        {"small: enlarged to the free height", {10, 10}, {152, 0, 296, 296}},
    };
    for (const Case &c : cases) {
        PicturesFolder folder;
        folder.AddPicture("only.png", c.picture, Qt::darkCyan);
        Viewer viewer({600, 400});
        // There is no second picture to step to, yet the click must leave the only one shown and
        // fitted.
        QTest::mouseClick(viewer.next, Qt::LeftButton);
        ASSERT_EQ(viewer.Shown(), "only.png") << c.what;
        expectNear(viewer.picture->geometry(), c.box, c.what);
        // The pixmap itself has the fitted size, so the label has nothing left to scale or crop.
        EXPECT_EQ(viewer.picture->pixmap().size(), viewer.picture->size()) << c.what;
        EXPECT_EQ(viewer.ShownColour(), QColor(Qt::darkCyan)) << c.what;
    }
}

TEST(ThePictureViewer, APaneLowerThanItsStripsPutsEverythingAtTheTop)
{
    PicturesFolder folder;
    folder.AddPicture("one.png", {50, 40}, Qt::red);
    folder.AddPicture("two.png", {40, 50}, Qt::blue);
    // Lower than one strip (52 pixels), let alone two.
    Viewer viewer({300, 40});
    // Counted up from the bottom edge, the strips would begin at 40 - 52 = -12 and 40 - 104 = -64;
    // the tops are expected at 0 instead.
    for (const char *name : {"ControlFrame", "Thumbnails", "CurrentPicture"})
        EXPECT_EQ(viewer.pane.findChild<QWidget *>(name)->y(), 0) << name;
    EXPECT_EQ(viewer.picture->height(), 0);
    // Stepping has to work even with no height to fit the picture into.
    QTest::mouseClick(viewer.next, Qt::LeftButton);
    EXPECT_EQ(viewer.Shown(), "two.png");
    EXPECT_EQ(viewer.picture->y(), 0);
    EXPECT_EQ(viewer.picture->height(), 0);
}

TEST(ThePictureViewer, TheButtonsStopAtTheFirstAndTheLastPicture)
{
    PicturesFolder folder;
    // The widths 40, 60 and 80 and the differing colours make an unwanted step show in the box as
    // well as in the drawing.
    for (int i = 0; i < 3; ++i)
        folder.AddPicture(QStringLiteral("p%1.png").arg(i), {40 + 20 * i, 40}, colourOf(i));
    Viewer viewer({500, 300});
    QTest::mouseClick(viewer.next, Qt::LeftButton);
    QTest::mouseClick(viewer.next, Qt::LeftButton);
    ASSERT_EQ(viewer.Shown(), "p2.png");
    ASSERT_EQ(viewer.pane.Position(), 2);

    // Takes down name, position, box and drawing, presses once and expects all four unchanged.
    const auto pressAtTheEnd = [&](QPushButton *button, const char *what) {
        const QString shown = viewer.Shown();
        const int position = viewer.pane.Position();
        const QRect box = viewer.picture->geometry();
        const QImage drawn = viewer.picture->pixmap().toImage();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(viewer.Shown(), shown) << what;
        EXPECT_EQ(viewer.pane.Position(), position) << what;
        EXPECT_EQ(viewer.picture->geometry(), box) << what;
        EXPECT_EQ(viewer.picture->pixmap().toImage(), drawn) << what;
    };
    pressAtTheEnd(viewer.next, "\">\" at the last picture");
    // Two steps back from position 2 reach p0 only if the press beyond the end was not counted;
    // otherwise they would stop at p1.
    QTest::mouseClick(viewer.previous, Qt::LeftButton);
    QTest::mouseClick(viewer.previous, Qt::LeftButton);
    ASSERT_EQ(viewer.Shown(), "p0.png");
    pressAtTheEnd(viewer.previous, "\"<\" at the first picture");
}

TEST(ThePictureViewer, AResizeLeavesThePictureAsDrawnUntilTheNextStep)
{
    PicturesFolder folder;
    folder.AddPicture("one.png", {100, 100}, Qt::red);
    folder.AddPicture("two.png", {100, 100}, Qt::blue);
    // The free height is 304 - 104 = 200, so the square picture becomes 200 x 200 with 100 pixels
    // on either side.
    Viewer viewer({400, 304});
    QTest::mouseClick(viewer.next, Qt::LeftButton);
    const QSize drawn = viewer.picture->pixmap().size();
    expectNear(viewer.picture->geometry(), {100, 0, 200, 200}, "fitted");
    viewer.pane.resize(600, 504);
    // The label now takes the whole free area, 504 - 104 = 400 high, while its pixmap keeps the
    // old size.
    EXPECT_EQ(viewer.picture->geometry(), QRect(0, 0, 600, 400));
    EXPECT_EQ(viewer.picture->pixmap().size(), drawn);
    // The step draws anew for the new area: 400 x 400, again with 100 pixels on either side.
    QTest::mouseClick(viewer.previous, Qt::LeftButton);
    expectNear(viewer.picture->geometry(), {100, 0, 400, 400}, "fitted again");
}

TEST(ThePictureViewer, KeepsThePlaceholderWhenTheFolderHoldsNoPicture)
{
    const auto placeholderStays = [](const QString &folderPath, const char *what) {
        ImagesUC::SetPicturesFolder(folderPath);
        Viewer viewer({400, 300});
        const QImage placeholder = viewer.picture->pixmap().toImage();
        ASSERT_FALSE(placeholder.isNull()) << what;
        // Both directions are tried, and "next" once more after "previous", because no click may
        // replace the placeholder.
        for (QPushButton *button : {viewer.next, viewer.previous, viewer.next}) {
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(viewer.Shown(), "") << what;
            EXPECT_EQ(viewer.picture->pixmap().toImage(), placeholder) << what;
        }
        ImagesUC::SetPicturesFolder(QString());
    };
    QTemporaryDir empty;
    placeholderStays(empty.path(), "an empty folder");
    placeholderStays(empty.filePath("missing"), "a missing folder");
    QTemporaryDir unreadable;
    // The name ends like a picture's but the content is text, so the ending alone must not make it
    // count.
    QFile text(unreadable.filePath("list.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("apples, pears");
    // Closing writes out the buffered text before the viewer looks at the folder.
    text.close();
    placeholderStays(unreadable.path(), "a folder of files that are no picture");
}

} // namespace ThePictureViewerFitsAndStepsThroughThePicturesFolderTest
