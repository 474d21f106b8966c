// The Where Used window over a program database made by code: its caption
// names the document only once the tree has a database, the tree fills the
// window less two pixels a side (and never goes negative), the window reopens
// where the user left it, and the tree's open requests reach the host.
#include "tests/editor/widgets/EditorFixture.h"

#include "common/SettingsStore.h"
#include "common/widgets/WindowPlacementUi.h"
#include "editor/widgets/DocWhereUsedCtl.h"
#include "editor/widgets/WhereUsedFrm.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace TheWhereUsedWindowNamesItsDocumentAndKeepsItsPlaceTest {
namespace {

constexpr int32_t kPie = 9301;

class WhereUsedWindow : public EditorTest::EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The document has to be stored and named before a window looks up its caption; the tests
        // below make their own windows.
        AddStored(kPie);
        File(kPie, ProgramDatabase::MyDocumentsFolderId, QStringLiteral("Apple pie"));
        Reread();
    }
};

TEST_F(WhereUsedWindow, TheCaptionNamesTheDocumentOnceTheTreeHasADatabase)
{
    const struct {
        bool withDatabase;
        int32_t id;
        QString caption;
    } cases[] = {
        {false, kPie, QStringLiteral("Where Used")},
        {true, kPie, QStringLiteral("Where Used (Apple pie)")},
        {true, 777, QStringLiteral("Where Used ()")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        // A new window for each case, so that a caption from the case before can't pass for this
        // one.
        WhereUsedFrm window;
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Where Used"));
        if (c.withDatabase)
            window.SetDB(control);
        window.SetSearchDocID(c.id);
        EXPECT_EQ(window.windowTitle(), c.caption);
        // The tree gets the key, as text, with or without a database; the caption alone depends on
        // having one.
        EXPECT_EQ(window.WhereUsedTree()->SearchFoodID(), QString::number(c.id));
        EXPECT_EQ(window.WhereUsedTree()->DB(), c.withDatabase ? control : nullptr);
    }
}

TEST_F(WhereUsedWindow, ADatabaseGivenAfterTheDocumentReachesTheTreeButNamesNothingYet)
{
    WhereUsedFrm window;
    window.SetSearchDocID(kPie);
    // The caption is worked out when the document is set. Giving the database later passes it on
    // to the tree but doesn't look the name up again, so a host should set the database first.
    window.SetDB(control);
    EXPECT_EQ(window.WhereUsedTree()->DB(), control);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Where Used")) << "the document has to be named again";
    window.SetSearchDocID(kPie);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Where Used (Apple pie)"));
}

TEST_F(WhereUsedWindow, TheTreeFillsTheWindowLessTwoPixelsAndNeverGoesNegative)
{
    WhereUsedFrm window;
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    DocWhereUsedCtl *tree = window.WhereUsedTree();

    const struct {
        QSize window;
        QRect tree;
    } cases[] = {
        {QSize(300, 400), QRect(2, 2, 296, 396)},
        {QSize(120, 90), QRect(2, 2, 116, 86)},
        {QSize(3, 3), QRect(2, 2, 0, 0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width() << " x " << c.window.height());
        window.resize(c.window);
        // A resize may take effect later, through the event loop, so the geometry is waited for.
        // The message then prints the size the window really got, in case the desktop didn't grant
        // the one asked for.
        const bool laidOut = QTest::qWaitFor([&] { return tree->geometry() == c.tree; });
        EXPECT_TRUE(laidOut) << window.width() << " x " << window.height();
        EXPECT_EQ(tree->geometry(), c.tree);
    }
    EXPECT_GE(tree->width(), 0);
    EXPECT_GE(tree->height(), 0);
}

TEST_F(WhereUsedWindow, TheWindowReopensWhereTheUserLeftIt)
{
    QRect left;
    {
        // The inner block destroys the first window before the second is made, so the place can
        // reach the second through the stored settings alone.
        WhereUsedFrm window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.move(40, 30);
        window.resize(250, 310);
        const bool placed = QTest::qWaitFor([&] { return window.size() == QSize(250, 310); });
        ASSERT_TRUE(placed) << window.width() << " x " << window.height();
        // The frame geometry, with title bar and borders, has to be taken while the window is
        // still open, after the new size has arrived.
        left = window.frameGeometry();
        QSignalSpy closed(&window, &WhereUsedFrm::Closed);
        window.close();
        EXPECT_EQ(closed.count(), 1);
    }
    // The settings hold twips and not pixels. At 15 twips a pixel, for example, a left edge of 40
    // is stored as 600.
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    const QStringList stored = Win32API::ReadSettingTexts(
        QStringLiteral("WhereUsedWindow"), {QStringLiteral("Left"), QStringLiteral("Top"), QStringLiteral("Width"),
                                            QStringLiteral("Height")});
    EXPECT_EQ(stored, (QStringList{QString::number(left.left() * tx), QString::number(left.top() * ty),
                                   QString::number(left.width() * tx), QString::number(left.height() * ty)}))
        << "the outer place is stored when the window closes";

    // A window loads before it is shown, when it has no frame yet: once shown
    // with its frame it stands at the stored outer place, no larger.
    WhereUsedFrm again;
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    // Outer place against outer place: if the stored size were applied to the inside of the
    // window, the frame would be added on top and the window would grow each time it is reopened.
    EXPECT_EQ(again.frameGeometry(), left);
}

TEST_F(WhereUsedWindow, AnOpenRequestFromTheTreeReachesTheHost)
{
    WhereUsedFrm window;
    window.SetDB(control);
    QList<int32_t> opened;
    QObject::connect(&window, &WhereUsedFrm::OpenDocument, &window, [&](int32_t &id) { opened << id; });
    // The signal takes its id by non-const reference, so it needs a variable and not the constant.
    int32_t id = kPie;
    // The signal is sent straight from the tree, so the test covers the window's passing it on and
    // needs no rows to click.
    emit window.WhereUsedTree()->OpenDocument(id);
    EXPECT_EQ(opened, QList<int32_t>{kPie});
}

TEST_F(WhereUsedWindow, DisablingTheWindowSwitchesTheTreeOff)
{
    WhereUsedFrm window;
    window.DisableUI();
    EXPECT_FALSE(window.isEnabled());
    // The tree must be off as well, so that it takes no clicks or keys while the window is
    // disabled.
    EXPECT_FALSE(window.WhereUsedTree()->isEnabled());
}

} // namespace
} // namespace TheWhereUsedWindowNamesItsDocumentAndKeepsItsPlaceTest
