// The document list on screen: what it shows for a folder, all folders and a
// search; a folder chosen twice reloads once, all folders each time; quick
// changes give one reload of the last; saves reload only the folder they touch;
// a slow fill adds rows over several ticks while the list stays hidden.
#include "DocumentListWidgetSupport.h"

#include "common/diagnostics/DebugMod.h"
#include "session/DBClass.h"

#include <QAction>
#include <QMenu>

namespace TheShownFolderTest {
namespace {

using namespace DocumentListTest;

class ShownFolder : public DocumentListWidgetTest {
protected:
    // Every reload empties the list first.
    std::unique_ptr<QSignalSpy> reloads()
    {
        return std::make_unique<QSignalSpy>(DocsOf(view_)->model(), &QAbstractItemModel::modelReset);
    }
};

TEST_F(ShownFolder, BindingShowsAllFoldersWithTheirNames)
{
    show(DocumentList::kAllFolders);
    EXPECT_EQ(view_.FolderID(), -1);
    EXPECT_EQ(Texts(view_), (QStringList{"Apple pie [Desserts]", "Chicken soup [Soups]", "Pea soup [Soups]",
                                         "Pie crust [Desserts]"}));
    view_.ShowContentsOfAllFolders(true);
    WaitLoaded(view_);
    EXPECT_TRUE(Texts(view_).contains(QStringLiteral("Old cake [_Archive]")));
    view_.setFolderID(kDesserts);
    WaitLoaded(view_);
    EXPECT_EQ(Texts(view_), (QStringList{"Apple pie", "Pie crust"}));
}

TEST_F(ShownFolder, TheSearchNarrowsAFewMomentsLater)
{
    show(DocumentList::kAllFolders);
    view_.setFilter(QStringLiteral(" pie "));
    // Not at once: the typing goes on undisturbed.
    EXPECT_EQ(view_.count(), 4);
    WaitLoaded(view_);
    EXPECT_EQ(Texts(view_), (QStringList{"Apple pie [Desserts]", "Pie crust [Desserts]"}));
    EXPECT_EQ(view_.Filter(), QStringLiteral("pie"));
}

TEST_F(ShownFolder, ADevelopersSearchStopsAtASlash)
{
    show(DocumentList::kAllFolders);
    DebugMod::DeveloperMode = true;
    view_.setFilter(QStringLiteral("soup/pie"));
    WaitLoaded(view_);
    DebugMod::DeveloperMode = false;
    EXPECT_EQ(Texts(view_), (QStringList{"Chicken soup [Soups]", "Pea soup [Soups]"}));
    view_.setFilter(QStringLiteral("soup/pie"));
    WaitLoaded(view_);
    EXPECT_EQ(view_.count(), 0);
}

TEST_F(ShownFolder, TheViewTypeShowsTheUserId)
{
    show(kDesserts);
    view_.SetShowType(DocumentList::kIdAndName);
    view_.setFolderID(DocumentList::kAllFolders);
    WaitLoaded(view_);
    const QStringList texts = Texts(view_);
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.front(), QStringLiteral("P-17 -- Apple pie [Desserts]"));
    // Kept for the database: the next list reads it back.
    BrowserDocumentsView other;
    other.SetDataSource(&control_);
    other.Refresh();
    other.FinishLoadingForTests();
    EXPECT_EQ(other.ShowType(), DocumentList::kIdAndName);
}

struct EditionCase {
    int32_t edition;
    bool showMenu;
};

class ShowMenuByEdition : public ShownFolder, public ::testing::WithParamInterface<EditionCase> {};

// Only a labelling database offers the choice of the view type; choosing one
// applies it at once.
TEST_P(ShowMenuByEdition, OfferedToTheLabellingEditionOnly)
{
    open();
    session_.setDatabaseApplicationEdition(GetParam().edition);
    view_.show();
    view_.SetDataSource(&control_);
    view_.setFolderID(kDesserts);
    WaitLoaded(view_);
    auto *menu = view_.findChild<QMenu *>(QStringLiteral("ShowMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->menuAction()->isVisible(), GetParam().showMenu);
    view_.findChild<QAction *>(QStringLiteral("ShowType1"))->trigger();
    EXPECT_EQ(view_.ShowType(), DocumentList::kNameAndId);
    view_.FinishLoadingForTests();
    EXPECT_EQ(Texts(view_), (QStringList{"Apple pie -- P-17", "Pie crust"}));
}

INSTANTIATE_TEST_SUITE_P(Table, ShowMenuByEdition,
                         ::testing::Values(EditionCase{3, true}, EditionCase{1, false}, EditionCase{2, false}));

TEST_F(ShownFolder, TheSameFolderTwiceReloadsOnceAllFoldersEachTime)
{
    show(kDesserts);
    auto spy = reloads();
    view_.setFolderID(kDesserts);
    QTest::qWait(250);
    EXPECT_EQ(spy->count(), 0);
    view_.setFolderID(DocumentList::kAllFolders);
    WaitLoaded(view_);
    view_.setFolderID(DocumentList::kAllFolders);
    WaitLoaded(view_);
    EXPECT_EQ(spy->count(), 2);
}

TEST_F(ShownFolder, QuickChangesGiveOneReloadOfTheLast)
{
    show(kMine);
    auto spy = reloads();
    view_.setFolderID(kDesserts);
    view_.setFolderID(kSoups);
    view_.setFolderID(kArchive);
    WaitLoaded(view_);
    QTest::qWait(150);
    EXPECT_EQ(spy->count(), 1);
    EXPECT_EQ(Texts(view_), QStringList{"Old cake"});
}

TEST_F(ShownFolder, AFilterChangeReturnsToTheFolderAskedFor)
{
    show(kMine);
    view_.setFolderID(kDesserts);
    WaitLoaded(view_);
    view_.SetFolder(kSoups);
    view_.FinishLoadingForTests();
    EXPECT_EQ(Texts(view_), (QStringList{"Chicken soup", "Pea soup"}));
    view_.setFilter(QString());
    WaitLoaded(view_);
    EXPECT_EQ(view_.FolderID(), kDesserts);
    EXPECT_EQ(Texts(view_), (QStringList{"Apple pie", "Pie crust"}));
}

struct SaveCase {
    int32_t shown;
    int32_t savedIn;
    bool reloads;
};

class SavesElsewhere : public ShownFolder, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SavesElsewhere, ReloadOnlyTheFolderTouched)
{
    const SaveCase &c = GetParam();
    show(c.shown);
    auto spy = reloads();
    const int32_t id = c.savedIn == kDesserts ? kPieCrust : kPeaSoup;
    bool done = false;
    session_.RenameDocument(id, QStringLiteral("Renamed"), done);
    ASSERT_TRUE(done);
    // Not at once: the delay coalesces a burst of saves.
    EXPECT_EQ(spy->count(), 0);
    QTest::qWait(250);
    EXPECT_EQ(spy->count(), c.reloads ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, SavesElsewhere,
                         ::testing::Values(SaveCase{kDesserts, kDesserts, true}, SaveCase{kDesserts, kSoups, false},
                                           SaveCase{DocumentList::kAllFolders, kSoups, true}));

TEST_F(ShownFolder, ASlowFillGrowsWhileTheListIsHidden)
{
    addItems(kMine, 9, 200);
    show(kDesserts);
    double now = 0;
    view_.SetClockForTests([&] { return now += 0.03; });
    view_.SetFolder(kMine);
    QListWidget *docs = DocsOf(view_);
    EXPECT_EQ(view_.count(), 0);
    EXPECT_TRUE(docs->isHidden());
    // After each tick of the batch timer: how many are in, and whether shown.
    std::vector<int> seen;
    std::vector<bool> hidden;
    QObject::connect(view_.findChild<QTimer *>(QStringLiteral("LoadDocListTimer")), &QTimer::timeout, &view_, [&] {
        seen.push_back(view_.count());
        hidden.push_back(docs->isHidden());
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return view_.IsLoaded(); }, 3000));
    EXPECT_EQ(seen, (std::vector<int>{3, 6, 9, 10}));
    EXPECT_EQ(hidden, (std::vector<bool>{true, true, true, false}));
    EXPECT_FALSE(docs->isHidden());
}

TEST_F(ShownFolder, NoDatabaseShowsAnEmptyList)
{
    view_.show();
    view_.SetDataSource(nullptr);
    view_.Refresh();
    EXPECT_EQ(view_.count(), 0);
    EXPECT_FALSE(DocsOf(view_)->isHidden());
    EXPECT_FALSE(view_.docid().has_value());
    EXPECT_EQ(view_.value(), QString());
    EXPECT_EQ(view_.CurrentIndex(), -1);
}

TEST_F(ShownFolder, FindSelectsTheFirstBeginningWithTheText)
{
    show(kSoups);
    view_.Find(QStringLiteral("pea"));
    EXPECT_EQ(view_.DocName(), QStringLiteral("Pea soup"));
    EXPECT_EQ(view_.docid(), kPeaSoup);
    EXPECT_EQ(view_.value(), QString::number(kPeaSoup));
    EXPECT_EQ(view_.CurrentIndex(), 2);
    view_.Find(QStringLiteral("tart"));
    EXPECT_FALSE(view_.docid().has_value());
}

TEST_F(ShownFolder, ClickAndEnterTellTheHost)
{
    show(kSoups);
    QSignalSpy clicks(&view_, &DocumentsView::Click);
    QSignalSpy presses(&view_, &DocumentsView::KeyPress);
    ClickRow(view_, 1);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(view_.DocName(), QStringLiteral("Pea soup"));
    press(Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(presses.count(), 1);
}

TEST_F(ShownFolder, CtrlClickTakesOneOutOfTheSelection)
{
    show(DocumentList::kAllFolders);
    ClickRow(view_, 0);
    ClickRow(view_, 1, Qt::ControlModifier);
    ClickRow(view_, 2, Qt::ControlModifier);
    ClickRow(view_, 1, Qt::ControlModifier);
    EXPECT_EQ(SelectedTexts(view_), (QStringList{"Apple pie [Desserts]", "Pea soup [Soups]"}));
}

TEST_F(ShownFolder, TheTooltipGivesThePosition)
{
    addItems(kSpare, 12, 200);
    show(kSpare);
    ASSERT_EQ(view_.count(), 12);
    QListWidget *docs = DocsOf(view_);
    QTest::mouseMove(docs->viewport(), RowRect(view_, 3).center());
    EXPECT_EQ(docs->toolTip(), QStringLiteral("4 of 12"));
    const QPoint below(5, docs->viewport()->height() - 2);
    ASSERT_EQ(docs->itemAt(below), nullptr);
    QTest::mouseMove(docs->viewport(), below);
    EXPECT_EQ(docs->toolTip(), QString());
}

} // namespace
} // namespace TheShownFolderTest
