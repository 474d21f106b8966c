// Toolbars take their buttons' pictures from a holder form by key: the k-th
// default or check button shows the k-th images of the three lists, captions are
// shown or hidden, the screen's depth picks the lists' format, and term takes the
// lists away again.
#include "tests/common/CommonTestSupport.h"

#include "common/CxError.h"
#include "ui/support/ColourDepth.h"
#include "ui/support/widgets/ImageHolderForms.h"
#include "ui/support/widgets/ToolBarImageLists.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <memory>

namespace UiSupportGuiTest {
namespace {

// style: -1 a default button, 1 a check button, others as the "Style" property.
QAction *toolbarButton(QToolBar &bar, const QString &key, const QString &caption = {}, int style = -1)
{
    QAction *button = bar.addAction(caption);
    if (!key.isEmpty())
        button->setProperty("Key", key);
    if (style == 1)
        button->setCheckable(true);
    else if (style >= 0)
        button->setProperty("Style", style);
    return button;
}

class ToolbarScreenDepth {
public:
    explicit ToolbarScreenDepth(int depth) { ColourDepth::SetScreenDepthForTests([depth] { return depth; }); }
    ~ToolbarScreenDepth() { ColourDepth::SetScreenDepthForTests(nullptr); }
};

const OmImageList &toolbarList(const ToolBarImageLists &lists, int index)
{
    const OmImageList *list = OmImageList::FromHandle(lists.ImageListHandle(index));
    EXPECT_NE(list, nullptr) << index;
    static const OmImageList none;
    return list ? *list : none;
}

QImage toolbarComparable(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage toolbarIcon(const QAction *button, QIcon::Mode mode, int size = 24)
{
    return toolbarComparable(button->icon().pixmap(QSize(size, size), mode).toImage());
}

QImage toolbarHolderPicture(const QString &holderName, const QString &array, const QString &key)
{
    std::unique_ptr<QWidget> holder(ImageHolders::MakeHolderForm(holderName));
    const int index = ToolBarImageLists::FindHolderImage(holder.get(), key);
    EXPECT_GE(index, 0) << key.toStdString();
    return toolbarComparable(ImageHolders::Picture(ImageHolders::Element(holder.get(), array, index)));
}

QImage toolbarHolderElementPicture(const QWidget *holder, const QString &array, int index)
{
    return ImageHolders::Picture(ImageHolders::Element(holder, array, index)).convertToFormat(QImage::Format_ARGB32);
}

// True when the opaque pixels of the picture appear somewhere in the grab.
bool toolbarGrabShows(const QImage &grab, const QImage &picture)
{
    const QImage seen = grab.convertToFormat(QImage::Format_ARGB32);
    const QImage wanted = picture.convertToFormat(QImage::Format_ARGB32);
    for (int top = 0; top + wanted.height() <= seen.height(); ++top)
        for (int left = 0; left + wanted.width() <= seen.width(); ++left) {
            bool same = true;
            for (int y = 0; y < wanted.height() && same; ++y)
                for (int x = 0; x < wanted.width() && same; ++x)
                    if (qAlpha(wanted.pixel(x, y)) == 255)
                        same = seen.pixel(left + x, top + y) == wanted.pixel(x, y);
            if (same)
                return true;
        }
    return false;
}

TEST(ToolbarImages, TheThirdDefaultOrCheckButtonShowsTheThirdImagesOfEachList)
{
    ToolbarScreenDepth depth(32);
    QToolBar bar;
    QAction *back = toolbarButton(bar, QStringLiteral("Back"));
    bar.addSeparator();
    QAction *graphs = toolbarButton(bar, QStringLiteral("Graphs"), {}, 1);
    QAction *placeholder = toolbarButton(bar, QStringLiteral("Open"), {}, 4);
    QAction *group = toolbarButton(bar, QStringLiteral("Save"), {}, 2);
    QAction *print = toolbarButton(bar, QStringLiteral("Print"));

    ToolBarImageLists lists;
    lists.Init(&bar, 24, false);

    const OmImageList &normal = toolbarList(lists, 0);
    const OmImageList &disabled = toolbarList(lists, 1);
    const OmImageList &hot = toolbarList(lists, 2);
    EXPECT_EQ(normal.ImageCount(), 3);
    EXPECT_EQ(normal.ItemKey(3), QStringLiteral("Print"));
    EXPECT_EQ(toolbarIcon(print, QIcon::Normal), toolbarComparable(normal.ImageAt(2)));
    EXPECT_EQ(toolbarIcon(print, QIcon::Disabled), toolbarComparable(disabled.ImageAt(2)));
    EXPECT_EQ(toolbarIcon(print, QIcon::Active), toolbarComparable(hot.ImageAt(2)));
    const QString holder = QStringLiteral("Images24BitSizeXPFormat");
    const QString key = QStringLiteral("PRINT");
    EXPECT_EQ(toolbarIcon(print, QIcon::Normal), toolbarHolderPicture(holder, QStringLiteral("n"), key));
    EXPECT_EQ(toolbarIcon(print, QIcon::Active), toolbarHolderPicture(holder, QStringLiteral("h"), key));
    EXPECT_NE(toolbarIcon(print, QIcon::Disabled), toolbarIcon(print, QIcon::Normal));
    EXPECT_EQ(toolbarIcon(graphs, QIcon::Normal), toolbarComparable(normal.ImageAt(1)));
    EXPECT_EQ(toolbarIcon(back, QIcon::Normal), toolbarComparable(normal.ImageAt(0)));
    EXPECT_TRUE(placeholder->icon().isNull());
    EXPECT_TRUE(group->icon().isNull());

    EXPECT_EQ(bar.property(ToolBarImageLists::NormalListProperty).toLongLong(), lists.ImageListHandle(0));
    EXPECT_EQ(bar.property(ToolBarImageLists::DisabledListProperty).toLongLong(), lists.ImageListHandle(1));
    EXPECT_EQ(bar.property(ToolBarImageLists::HotListProperty).toLongLong(), lists.ImageListHandle(2));
}

TEST(ToolbarImages, CaptionsStandInForMissingKeysAndUnknownKeysShowBack)
{
    ToolbarScreenDepth depth(24);
    QToolBar bar;
    QAction *open = toolbarButton(bar, {}, QStringLiteral("open"));
    QAction *unknown = toolbarButton(bar, QStringLiteral("No such picture"));
    QAction *back = toolbarButton(bar, QStringLiteral("BACK"));

    ToolBarImageLists lists;
    lists.Init(&bar, 24, false);

    EXPECT_EQ(open->property("Key").toString(), QStringLiteral("open"));
    EXPECT_EQ(open->text(), QString());
    EXPECT_EQ(toolbarList(lists, 0).ItemKey(1), QStringLiteral("open"));
    const QString holder = QStringLiteral("Images24BitSizeXPFormat");
    EXPECT_EQ(toolbarIcon(open, QIcon::Normal),
              toolbarHolderPicture(holder, QStringLiteral("n"), QStringLiteral("OPEN")));
    EXPECT_EQ(toolbarIcon(unknown, QIcon::Normal), toolbarIcon(back, QIcon::Normal));
    EXPECT_EQ(toolbarIcon(unknown, QIcon::Active), toolbarIcon(back, QIcon::Active));
    EXPECT_NE(toolbarIcon(unknown, QIcon::Normal), toolbarIcon(open, QIcon::Normal));
}

TEST(ToolbarImages, CaptionsShownOrHidden)
{
    ToolbarScreenDepth depth(32);
    struct Case {
        bool show;
        QStringList captions;
        Qt::ToolButtonStyle style;
    };
    const Case cases[] = {
        {true, {QStringLiteral("New"), QStringLiteral("Open file")}, Qt::ToolButtonTextUnderIcon},
        {false, {QString(), QString()}, Qt::ToolButtonIconOnly},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.show);
        QToolBar bar;
        QAction *newButton = toolbarButton(bar, QStringLiteral("New"));
        QAction *openButton = toolbarButton(bar, QStringLiteral("Open"), QStringLiteral("Open file"));
        ToolBarImageLists lists;
        lists.Init(&bar, 24, c.show);
        EXPECT_EQ((QStringList{newButton->text(), openButton->text()}), c.captions);
        EXPECT_EQ(qobject_cast<QToolButton *>(bar.widgetForAction(openButton))->text(), c.captions[1]);
        EXPECT_EQ(bar.toolButtonStyle(), c.style);
    }
}

TEST(ToolbarImages, ASecondInitIsAnAssertion)
{
    ToolbarScreenDepth depth(32);
    QToolBar bar;
    toolbarButton(bar, QStringLiteral("Back"));
    ToolBarImageLists lists;
    lists.Init(&bar, 24, false);
    CommonTest::ExpectReports reports;
    lists.Init(&bar, 24, false);
    EXPECT_EQ(reports.Signatures().size(), 1);
    EXPECT_TRUE(reports.Has(QStringLiteral("A-TBIL89398982")));
}

TEST(ToolbarImages, ScreenDepthAndSizeChooseTheListsFormat)
{
    struct Case {
        int size;
        int screenDepth;
        int flag;        // of all three lists; -1 when Init ends in error 91
        QStringList reports;
    };
    const Case cases[] = {
        {16, 16, 24, {}},
        {16, 8, 8, {}},
        {16, 32, 32, {}},
        {24, 30, 32, {}},
        {24, 16, 32, {}},
        {24, 15, 32, {QStringLiteral("F-TBIL939834")}},
        {16, 24, -1, {QStringLiteral("F-TBIL939834"), QStringLiteral("A-TBI221637812-24")}},
        {20, 32, -1, {QStringLiteral("F-TBI982989839")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " px at " << c.screenDepth << " bits");
        ToolbarScreenDepth depth(c.screenDepth);
        QToolBar bar;
        QAction *button = toolbarButton(bar, QStringLiteral("Next"));
        ToolBarImageLists lists;
        CommonTest::ExpectReports reports;
        int32_t error = 0;
        try {
            lists.Init(&bar, static_cast<int16_t>(c.size), false);
        } catch (const CxError &e) {
            error = e.Number();
        }
        EXPECT_EQ(reports.Signatures().size(), c.reports.size());
        for (const QString &report : c.reports)
            EXPECT_TRUE(reports.Has(report)) << report.toStdString();
        if (c.flag < 0) {
            EXPECT_EQ(error, CxErr::ObjectNotSet);
            continue;
        }
        EXPECT_EQ(error, 0);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(toolbarList(lists, i).ColourDepth(), c.flag) << i;
            EXPECT_EQ(toolbarList(lists, i).ImageAt(0).size(), QSize(c.size, c.size)) << i;
        }
        EXPECT_EQ(bar.iconSize(), QSize(c.size, c.size));
        EXPECT_FALSE(button->icon().isNull());
    }
}

TEST(ToolbarImages, TermDetachesAndDestroysTheLists)
{
    ToolbarScreenDepth depth(32);
    QToolBar bar;
    QAction *back = toolbarButton(bar, QStringLiteral("Back"));
    QAction *graphs = toolbarButton(bar, QStringLiteral("Graphs"), {}, 1);
    ToolBarImageLists lists;
    lists.Init(&bar, 24, false);
    const OmImageList::Handle handles[] = {lists.ImageListHandle(0), lists.ImageListHandle(1), lists.ImageListHandle(2)};

    lists.term();

    for (const char *property : {ToolBarImageLists::NormalListProperty, ToolBarImageLists::DisabledListProperty,
                                 ToolBarImageLists::HotListProperty})
        EXPECT_EQ(bar.property(property).toLongLong(), 0) << property;
    EXPECT_TRUE(back->icon().isNull());
    EXPECT_TRUE(graphs->icon().isNull());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(OmImageList::FromHandle(handles[i]), nullptr) << i;
        EXPECT_EQ(lists.ImageListHandle(i), 0) << i;
    }
    EXPECT_THROW(lists.ImageListHandle(3), CxError);
}

TEST(ToolbarImages, ButtonsShowTheHotPictureUnderTheMouseAndTheDisabledOneWhenDisabled)
{
    ToolbarScreenDepth depth(32);
    QMainWindow window;
    QToolBar *bar = window.addToolBar(QStringLiteral("Main"));
    toolbarButton(*bar, QStringLiteral("Back"));
    QAction *save = toolbarButton(*bar, QStringLiteral("Save"));
    ToolBarImageLists lists;
    lists.Init(bar, 24, false);
    window.resize(300, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(save));
    ASSERT_NE(button, nullptr);
    const QString holder = QStringLiteral("Images24BitSizeXPFormat");
    const QImage normal = toolbarHolderPicture(holder, QStringLiteral("n"), QStringLiteral("SAVE"));
    const QImage hot = toolbarHolderPicture(holder, QStringLiteral("h"), QStringLiteral("SAVE"));
    const QImage disabled = toolbarHolderPicture(holder, QStringLiteral("d"), QStringLiteral("SAVE"));

    EXPECT_TRUE(toolbarGrabShows(button->grab().toImage(), normal));
    QTest::mouseMove(button, button->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->underMouse(); }));
    EXPECT_TRUE(toolbarGrabShows(button->grab().toImage(), hot));
    EXPECT_FALSE(toolbarGrabShows(button->grab().toImage(), normal));
    save->setEnabled(false);
    EXPECT_TRUE(toolbarGrabShows(button->grab().toImage(), disabled));
}

TEST(ToolbarImages, HolderFormsCarryTheirPicturesAndKeys)
{
    struct Case {
        QString name;
        QString caption;
        QString label;
        int highestN, highestDH;
        QImage::Format format;
        QSize normalSize, hotSize;
        QString lastKey; // the Tag of the last keyed n
        int lastKeyed;
    };
    const Case cases[] = {
        {QStringLiteral("Images16BitSizeXPFormat"), QStringLiteral("Images16BitSizeXPFormat"),
         QStringLiteral("16 bit size 32 bit alpha blend format"), 52, 19, QImage::Format_ARGB32, {16, 16}, {24, 24},
         QStringLiteral("PreviousPage"), 15},
        {QStringLiteral("Images24BitSizeXPFormat"), QStringLiteral("Images24BitXP"),
         QStringLiteral("24 bit size 32 bit alpha blend format"), 30, 30, QImage::Format_ARGB32, {24, 24}, {24, 24},
         QStringLiteral("EXCEL"), 30},
        {QStringLiteral("Images24BitSize24BitFormat"), QStringLiteral("Images24BitSize24BitFormat"),
         QStringLiteral("24 bit size 24 bit color format"), 52, 19, QImage::Format_RGB888, {24, 24}, {24, 24},
         QStringLiteral("TIVEN"), 19},
        {QStringLiteral("Images24BitSize8BitFormat"), QStringLiteral("Images24BitSize8BitFormat"),
         QStringLiteral("24 bit size 8 bit color format"), 52, 19, QImage::Format_Indexed8, {24, 24}, {24, 24},
         QStringLiteral("TIVEN"), 19},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        std::unique_ptr<ImageHolderForm> holder(ImageHolders::MakeHolderForm(c.name));
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->objectName(), c.name);
        EXPECT_EQ(holder->windowTitle(), c.caption);
        EXPECT_NE(holder->findChild<QLabel *>(QStringLiteral("Label1")), nullptr);
        EXPECT_EQ(holder->findChild<QLabel *>(QStringLiteral("Label1"))->text(), c.label);
        EXPECT_FALSE(holder->isVisible());
        EXPECT_EQ(ImageHolders::HighestIndex(holder.get(), QStringLiteral("n")), c.highestN);
        EXPECT_EQ(ImageHolders::HighestIndex(holder.get(), QStringLiteral("d")), c.highestDH);
        EXPECT_EQ(ImageHolders::HighestIndex(holder.get(), QStringLiteral("h")), c.highestDH);
        EXPECT_EQ(ToolBarImageLists::FindHolderImage(holder.get(), c.lastKey.toLower()), c.lastKeyed);
        EXPECT_EQ(ToolBarImageLists::FindHolderImage(holder.get(), QStringLiteral("Restart")), -1);
        if (c.highestN > c.lastKeyed + 4) {
            EXPECT_TRUE(ImageHolders::Picture(ImageHolders::Element(holder.get(), QStringLiteral("n"), 20)).isNull());
        }

        const QImage normal = ImageHolders::Picture(ImageHolders::Element(holder.get(), QStringLiteral("n"), 0));
        EXPECT_EQ(normal.size(), c.normalSize);
        EXPECT_EQ(normal.format(), c.format);
        EXPECT_EQ(ImageHolders::Picture(ImageHolders::Element(holder.get(), QStringLiteral("h"), 0)).size(), c.hotSize);
        // Every picture's top-left pixel is its ground, which the lists make transparent.
        for (const QString &array : {QStringLiteral("n"), QStringLiteral("d"), QStringLiteral("h")})
            for (int i = 0; i <= c.highestDH; ++i) {
                const QImage picture = toolbarHolderElementPicture(holder.get(), array, i);
                const QRgb ground = picture.pixel(0, 0);
                EXPECT_TRUE(qAlpha(ground) == 0 || ground == 0xFFFF00FF) << array.toStdString() << i;
            }
        // A list keeps the top-left corner of a larger picture, so the hot glyphs
        // of the 16-pixel holder lie wholly within it.
        const int listSize = c.normalSize.width();
        for (int i = 0; i <= c.lastKeyed; ++i) {
            const QImage picture = toolbarHolderElementPicture(holder.get(), QStringLiteral("h"), i);
            int outside = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QRgb pixel = picture.pixel(x, y);
                    if ((x >= listSize || y >= listSize) && qAlpha(pixel) != 0 && pixel != 0xFFFF00FF)
                        ++outside;
                }
            EXPECT_EQ(outside, 0) << i;
        }
        EXPECT_THROW(ImageHolders::Element(holder.get(), QStringLiteral("n"), c.highestN + 1), CxError);

        holder->DisableUI();
        EXPECT_FALSE(holder->isEnabled());
        EXPECT_FALSE(ImageHolders::Element(holder.get(), QStringLiteral("h"), 0)->isEnabled());
    }
}

} // namespace
} // namespace UiSupportGuiTest
