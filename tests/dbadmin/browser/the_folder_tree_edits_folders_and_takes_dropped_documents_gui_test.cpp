// The browser's folder tree over a database made by code, driven offscreen as a
// user would: what it lists with and without the root, the folder commands and
// their guards, the drops it takes and refuses, and emptying the deleted items.
#include "../../common/PrintQString.h"
#include "../../ui/support/widgets/DocumentBrowsingTestSupport.h"

#include "common/OLEDragDropObject.h"
#include "common/SettingsStore.h"
#include "common/diagnostics/AppEvents.h"
#include "dbadmin/browser/widgets/BrowserFoldersView.h"
#include "ui/controls/DragPayloadMime.h"

#include <QAction>
#include <QObject>
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTimer>
#include <memory>

namespace DbBrowserGuiTest {
namespace {

using namespace DocumentBrowsingTest;

// The session announces folder changes through the hub it finds when it is made.
class HubEnvironment : public ::testing::Environment {
public:
    void SetUp() override { CreateAppEventHub(); }
};
::testing::Environment *const kHub = ::testing::AddGlobalTestEnvironment(new HubEnvironment);

// Answers every box with one button and keeps what was shown.
class AnswerWith : public SessionTest::Boxes {
public:
    explicit AnswerWith(int answer) : Boxes([answer](const GlobalX::ComposedMessage &) { return answer; }) {}
};

constexpr int32_t kArchive = 44;
constexpr int32_t kUsedBase = 200;
constexpr int32_t kChild = 201;
const int32_t kTemplatesId = ProgramDatabase::TemplatesFolderId;
const int32_t kDeletedId = ProgramDatabase::DeletedItemsFolderId;
const int32_t kMine = ProgramDatabase::MyDocumentsFolderId;

class TheFolderTree : public DatabaseWithFolders {
protected:
    void SetUp() override
    {
        // The fixture opens the session at the end of its own set-up: add first.
        SessionTest::DatabaseWithDocuments::SetUp();
        addFolder(kRecipes, QStringLiteral("Recipes"));
        addFolder(kBreakfasts, QStringLiteral("Breakfasts"));
        addFolder(kArchive, QStringLiteral("_Archive"));
        addDocument(kApplePie, QStringLiteral("Apple pie"), kMine, Variant::Null());
        addDocument(kPumpkinSoup, QStringLiteral("Pumpkin soup"), kMine, Variant::Null());
        addDocument(kLeekSoup, QStringLiteral("Leek soup"), kRecipes, Variant::Null());
        // A base still used by another document may not be deleted.
        addDocument(kUsedBase, QStringLiteral("Old base"), kMine, Variant::Null());
        addDocument(kChild, QStringLiteral("Child"), kMine, Variant(kUsedBase));
        open();
        Win32API::WriteSettingBool(QStringLiteral("Folders"), QStringLiteral("ShowTemplatesFolder"), true);
        Win32API::WriteSettingBool(QStringLiteral("Folders"), QStringLiteral("ShowDeletedItemssFolder"), true);
        host_.resize(300, 400);
        tree_ = new BrowserFoldersView(&host_);
        tree_->setGeometry(0, 0, 300, 400);
        tree_->setShowAllFolders(true);
        tree_->SetDataSource(&control_);
        host_.show();
    }
    void TearDown() override
    {
        delete tree_;
        DragPayloadMime::ForgetFormatForTests();
    }

    QStringList shown() const
    {
        QStringList out;
        for (QTreeWidgetItemIterator it(tree_->Tree()); *it; ++it)
            out << ((*it)->parent() ? QStringLiteral("  ") : QString()) + (*it)->text(0);
        return out;
    }
    void select(const QString &text)
    {
        const QList<QTreeWidgetItem *> items = tree_->Tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(items.size(), 1) << text.toStdString();
        tree_->Tree()->setCurrentItem(items.front());
    }
    QPoint pointOf(const QString &text) const
    {
        const QList<QTreeWidgetItem *> items = tree_->Tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return items.isEmpty() ? QPoint() : tree_->Tree()->visualItemRect(items.front()).center();
    }
    int32_t folderOf(int32_t docId)
    {
        return column(QStringLiteral("SELECT FolderId FROM Documents WHERE ID=") + QString::number(docId),
                      QStringLiteral("FolderId"))
            .value(0)
            .toInt();
    }
    // The label editor open now; a closed one lingers until deleted later.
    QLineEdit *labelEditor() const
    {
        for (QLineEdit *editor : tree_->Tree()->viewport()->findChildren<QLineEdit *>()) {
            if (editor->isVisible())
                return editor;
        }
        return nullptr;
    }

    std::unique_ptr<QMimeData> payload(const QStringList &ids, const QString &path = {})
    {
        OLEDragDropObject drag;
        drag.Setdbpath(path.isEmpty() ? session_.DatabasePath() : path);
        for (const QString &id : ids)
            drag.Add(id);
        return std::unique_ptr<QMimeData>(DragPayloadMime::StartDrag(drag));
    }
    // The drag comes in over the tree and moves to the point; whether it may drop there.
    bool dragOver(QMimeData *data, QPoint at, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        QWidget *viewport = tree_->Tree()->viewport();
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, data, buttons, {});
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data, buttons, {});
        QApplication::sendEvent(viewport, &move);
        return move.isAccepted() && move.dropAction() == Qt::MoveAction;
    }
    void drop(QMimeData *data, QPoint at, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        dragOver(data, at, buttons);
        QDropEvent dropped(QPointF(at), Qt::CopyAction | Qt::MoveAction, data, buttons, {});
        QApplication::sendEvent(tree_->Tree()->viewport(), &dropped);
    }

    QWidget host_;
    BrowserFoldersView *tree_ = nullptr;
};

TEST_F(TheFolderTree, ListsTheStandardFoldersUnderTheRootThenTemplatesThenDeletedItems)
{
    EXPECT_EQ(shown(), (QStringList{"All Folders", "  Breakfasts", "  My Documents", "  Recipes", "Templates",
                                    "Deleted Items"}));
    EXPECT_EQ(tree_->FolderName(), QStringLiteral("All Folders")) << "the root is selected first";
    EXPECT_EQ(tree_->id(), -1);
    EXPECT_FALSE(tree_->docid().IsNull());

    tree_->setShowAllFolders(false);
    EXPECT_EQ(shown(), (QStringList{"Breakfasts", "My Documents", "Recipes", "Deleted Items", "Templates"}));
    tree_->setId(kRecipes);
    EXPECT_EQ(tree_->FolderName(), QStringLiteral("Recipes"));
    EXPECT_EQ(tree_->id(), kRecipes);
}

TEST_F(TheFolderTree, ListsAFolderWithoutATypeAsAStandardFolder)
{
    // Earlier versions made new folders without a type.
    execute(QStringLiteral("UPDATE Folders SET FolderType=NULL WHERE ID=") + QString::number(kBreakfasts));
    tree_->Refresh();
    EXPECT_EQ(shown(), (QStringList{"All Folders", "  Breakfasts", "  My Documents", "  Recipes", "Templates",
                                    "Deleted Items"}));
}

TEST_F(TheFolderTree, WithEveryKindOffHoldsTheRootAloneOrNothing)
{
    tree_->ShowFolders(false, false, false);
    EXPECT_EQ(shown(), QStringList{"All Folders"});
    tree_->setShowAllFolders(false);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(tree_->id(), -1);
    EXPECT_EQ(tree_->FolderName(), QString());
    EXPECT_TRUE(tree_->docid().IsNull());
}

TEST_F(TheFolderTree, NarrowsToOneFolderForATemplateAndLocksTheToggles)
{
    auto toggles = [this] {
        tree_->PrepareContextMenu();
        return std::pair{tree_->ContextMenu()->findChild<QAction *>(QStringLiteral("ShowTemplatesFolderCmd"))->isEnabled(),
                         tree_->ContextMenu()->findChild<QAction *>(QStringLiteral("ShowDeleteditemsFolderCmd"))->isEnabled()};
    };
    EXPECT_EQ(toggles(), std::pair(true, true));
    tree_->setShowAllFolders(false);
    tree_->setShow1Folder(true);
    tree_->setId(kTemplatesId);
    EXPECT_EQ(shown(), QStringList{"Templates"});
    EXPECT_EQ(tree_->id(), kTemplatesId);
    EXPECT_EQ(toggles(), std::pair(false, false));
    tree_->setId(kArchive + 1000);
    EXPECT_TRUE(shown().isEmpty()) << "a folder the database does not hold";

    tree_->setShow1Folder(false);
    EXPECT_EQ(shown().size(), 5) << "a reload lists by the flags again";
    EXPECT_EQ(toggles(), std::pair(true, true));
    tree_->ShowFolders(false, true, true);
    EXPECT_EQ(toggles(), std::pair(false, false));
    EXPECT_FALSE(shown().contains(QStringLiteral("Deleted Items")));
}

TEST_F(TheFolderTree, ShowsUnderscoreFoldersOnlyWhenTheDatabaseSaysSo)
{
    EXPECT_FALSE(shown().contains(QStringLiteral("  _Archive")));
    QSignalSpy clicks(tree_, &FoldersView::Click);
    tree_->PrepareContextMenu();
    tree_->ContextMenu()->findChild<QAction *>(QStringLiteral("ShowHiddenFoldersCmd"))->trigger();
    EXPECT_TRUE(shown().contains(QStringLiteral("  _Archive")));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(session_.GetUserSettingBoolean(QStringLiteral("Folders"), QStringLiteral("ShowHiddenFolders"), false));

    BrowserFoldersView another;
    another.SetDataSource(&control_);
    EXPECT_TRUE(another.IsShowHiddenFolders()) << "read from the database, not kept by the tree";
}

TEST_F(TheFolderTree, MovesTheSelectionToANeighbourWhenTheSelectedFolderGoesElsewhere)
{
    struct Case {
        const char *selected;
        int32_t deletedElsewhere;
        const char *selectedAfter;
    };
    const Case cases[] = {
        {"My Documents", -1, "My Documents"},
        {"Breakfasts", kBreakfasts, "My Documents"},
        {"Recipes", kRecipes, "My Documents"},
    };
    for (const Case &c : cases) {
        tree_->Refresh();
        select(QString::fromLatin1(c.selected));
        if (c.deletedElsewhere != -1)
            session_.ExecuteSQL(QStringLiteral("DELETE FROM Folders WHERE ID=") + QString::number(c.deletedElsewhere));
        tree_->Refresh();
        EXPECT_EQ(tree_->FolderName(), QString::fromLatin1(c.selectedAfter)) << c.selected;
    }
}

TEST_F(TheFolderTree, LeavesTheRootAndTheSpecialFoldersAloneOnDeleteAndF2)
{
    QSignalSpy actions(tree_, &FoldersView::UserAction);
    for (const char *name : {"All Folders", "Templates", "Deleted Items"}) {
        AnswerWith yes(GlobalX::Msg::ResultYes);
        select(QString::fromLatin1(name));
        tree_->Tree()->setFocus();
        QTest::keyClick(tree_->Tree(), Qt::Key_Delete);
        QTest::keyClick(tree_->Tree(), Qt::Key_F2);
        EXPECT_TRUE(yes.shown.empty()) << name;
        EXPECT_EQ(labelEditor(), nullptr) << name;
        tree_->PrepareContextMenu();
        EXPECT_FALSE(tree_->ContextMenu()->findChild<QAction *>(QStringLiteral("DeleteCmd"))->isEnabled()) << name;
        EXPECT_FALSE(tree_->ContextMenu()->findChild<QAction *>(QStringLiteral("RenameCmd"))->isEnabled()) << name;
    }
    EXPECT_EQ(actions.count(), 0);
    EXPECT_EQ(shown().size(), 6);
}

TEST_F(TheFolderTree, PassesKeysOnToTheHostWithTheOnesItTookCleared)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int16_t keyCodeSeen;
    };
    const Case cases[] = {
        {Qt::Key_Delete, Qt::NoModifier, 0},       {Qt::Key_F2, Qt::NoModifier, 0},
        {Qt::Key_Delete, Qt::ShiftModifier, 46},   {Qt::Key_F2, Qt::ControlModifier, 113},
        {Qt::Key_Down, Qt::NoModifier, 40},
    };
    select(QStringLiteral("Templates"));
    for (const Case &c : cases) {
        AnswerWith no(GlobalX::Msg::ResultNo);
        QList<int> seen;
        auto link = QObject::connect(tree_, &FoldersView::KeyDown, tree_, [&](int16_t &keyCode, int16_t &) { seen << keyCode; },
                            Qt::DirectConnection);
        tree_->Tree()->setFocus();
        QTest::keyClick(tree_->Tree(), c.key, c.modifiers);
        QObject::disconnect(link);
        // The modifier keys go down first, as themselves.
        ASSERT_FALSE(seen.isEmpty());
        EXPECT_EQ(seen.last(), c.keyCodeSeen) << int(c.key) << " " << int(c.modifiers);
        EXPECT_TRUE(no.shown.empty()) << "only plain Delete asks, and not on a special folder";
    }

    QSignalSpy clicks(tree_, &FoldersView::Click);
    QTest::keyClick(tree_->Tree(), Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 1) << "Enter reports the folder as a click does";
}

TEST_F(TheFolderTree, OpensItsMenuOverTheSelectedFolderOnARightClick)
{
    select(QStringLiteral("Recipes"));
    QWidget *shownMenu = nullptr;
    bool deleteEnabled = false;
    QTimer::singleShot(0, [&] {
        shownMenu = QApplication::activePopupWidget();
        deleteEnabled = tree_->ContextMenu()->findChild<QAction *>(QStringLiteral("DeleteCmd"))->isEnabled();
        if (shownMenu)
            shownMenu->close();
    });
    QTest::mouseClick(tree_->Tree()->viewport(), Qt::RightButton, {}, pointOf(QStringLiteral("Templates")));
    QTRY_VERIFY(shownMenu != nullptr);
    EXPECT_EQ(shownMenu, tree_->ContextMenu());
    EXPECT_TRUE(deleteEnabled) << "the menu is for Recipes, not the special folder under the pointer";
    EXPECT_EQ(tree_->FolderName(), QStringLiteral("Recipes"));
}

TEST_F(TheFolderTree, DeletesAStandardFolderOnlyAfterYes)
{
    struct Case {
        int answer;
        bool gone;
    };
    for (const Case c : {Case{GlobalX::Msg::ResultNo, false}, Case{GlobalX::Msg::ResultCancel, false},
                         Case{GlobalX::Msg::ResultYes, true}}) {
        QSignalSpy actions(tree_, &FoldersView::UserAction);
        AnswerWith answer(c.answer);
        select(QStringLiteral("Recipes"));
        tree_->Tree()->setFocus();
        QTest::keyClick(tree_->Tree(), Qt::Key_Delete);
        ASSERT_GE(answer.shown.size(), 1u);
        EXPECT_TRUE(answer.shown[0].text.contains(QStringLiteral("folder Recipes?"))) << answer.shown[0].text.toStdString();
        EXPECT_TRUE(answer.shown[0].text.contains(QStringLiteral("Note: You cannot undo this action.")));
        EXPECT_EQ(shown().contains(QStringLiteral("  Recipes")), !c.gone);
        ASSERT_EQ(actions.count(), c.gone ? 1 : 0);
        if (c.gone) {
            EXPECT_EQ(actions[0][0].value<int16_t>(), 4);
            EXPECT_EQ(actions[0][1].toString(), QString::number(kRecipes));
        }
    }
}

TEST_F(TheFolderTree, KeepsTheNameOnABlankRenameAndTakesADuplicate)
{
    struct Case {
        QString typed;
        QString shownAfter;
        int actions;
    };
    const Case cases[] = {
        {QStringLiteral("   "), QStringLiteral("Recipes"), 0},
        {QStringLiteral("Breakfasts"), QStringLiteral("Breakfasts"), 1},
        {QStringLiteral(" Soups "), QStringLiteral(" Soups "), 1},
    };
    for (const Case &c : cases) {
        tree_->Refresh();
        tree_->setId(kRecipes);
        QSignalSpy actions(tree_, &FoldersView::UserAction);
        tree_->Tree()->setFocus();
        QTest::keyClick(tree_->Tree(), Qt::Key_F2);
        QLineEdit *editor = labelEditor();
        ASSERT_NE(editor, nullptr) << "F2 edits a standard folder's name";
        editor->selectAll();
        editor->setText(c.typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        tree_->setId(kRecipes);
        EXPECT_EQ(tree_->FolderName(), c.shownAfter) << '"' << c.typed.toStdString() << '"';
        ASSERT_EQ(actions.count(), c.actions);
        if (c.actions) {
            EXPECT_EQ(actions[0][0].value<int16_t>(), 1);
            EXPECT_EQ(actions[0][1].toString(), QString::number(kRecipes));
            EXPECT_EQ(actions[0][2].toString(), c.typed) << "as typed";
        }
    }
}

TEST_F(TheFolderTree, AddsTwoNewFoldersWithTheirOwnNamesAndEditsTheSecond)
{
    QSignalSpy actions(tree_, &FoldersView::UserAction);
    tree_->NewCmd_Click();
    if (QLineEdit *editor = labelEditor())
        QTest::keyClick(editor, Qt::Key_Escape);
    tree_->NewCmd_Click();
    ASSERT_EQ(actions.count(), 2);
    EXPECT_EQ(actions[0][0].value<int16_t>(), 5);
    EXPECT_TRUE(actions[1][1].toString().startsWith(QLatin1Char('X')));
    EXPECT_TRUE(shown().contains(QStringLiteral("New Folder")));
    EXPECT_TRUE(shown().contains(QStringLiteral("New Folder 1")));
    EXPECT_EQ(tree_->FolderName(), QStringLiteral("New Folder 1"));
    ASSERT_NE(labelEditor(), nullptr) << "the second is being named";
    EXPECT_EQ(labelEditor()->text(), QStringLiteral("New Folder 1"));
}

TEST_F(TheFolderTree, RefusesDragsOverTheTemplatesAndTheRootAndDropsBetweenNodes)
{
    auto data = payload({QString::number(kApplePie)});
    EXPECT_FALSE(dragOver(data.get(), pointOf(QStringLiteral("Templates"))));
    EXPECT_FALSE(dragOver(data.get(), pointOf(QStringLiteral("All Folders"))));
    EXPECT_TRUE(dragOver(data.get(), pointOf(QStringLiteral("Recipes"))));
    EXPECT_TRUE(dragOver(data.get(), pointOf(QStringLiteral("Deleted Items"))));

    QSignalSpy actions(tree_, &FoldersView::UserAction);
    drop(data.get(), pointOf(QStringLiteral("All Folders")));
    drop(data.get(), QPoint(5, 395));
    EXPECT_EQ(folderOf(kApplePie), kMine);
    EXPECT_EQ(actions.count(), 0) << "nothing happened";

    DragPayloadMime::ForgetFormatForTests();
    auto unregistered = std::make_unique<QMimeData>();
    unregistered->setData(DragPayloadMime::MimeType(), QByteArray("x"));
    EXPECT_FALSE(dragOver(unregistered.get(), pointOf(QStringLiteral("Recipes"))))
        << "no drag of the program has started";
}

TEST_F(TheFolderTree, MovesTheDroppedDocumentsSkippingIdsThatAreNoDocuments)
{
    QSignalSpy actions(tree_, &FoldersView::UserAction);
    auto data = payload({QStringLiteral("5:123"), QString::number(kApplePie), QStringLiteral("abc"),
                         QString::number(kPumpkinSoup)});
    drop(data.get(), pointOf(QStringLiteral("Recipes")));
    EXPECT_EQ(folderOf(kApplePie), kRecipes);
    EXPECT_EQ(folderOf(kPumpkinSoup), kRecipes);
    ASSERT_EQ(actions.count(), 1);
    EXPECT_EQ(actions[0][0].value<int16_t>(), 8);
}

TEST_F(TheFolderTree, IgnoresAnotherDatabasesDocuments)
{
    QSignalSpy actions(tree_, &FoldersView::UserAction);
    auto data = payload({QString::number(kApplePie)}, folder_.Path(QStringLiteral("Other.CXB")));
    drop(data.get(), pointOf(QStringLiteral("Recipes")));
    EXPECT_EQ(folderOf(kApplePie), kMine);
    EXPECT_EQ(actions.count(), 0);
}

TEST_F(TheFolderTree, TakesIntoTheDeletedItemsOnlyWhatMayBeDeletedAndSaysWhyNot)
{
    AnswerWith ok(GlobalX::Msg::ResultOK);
    auto data = payload({QString::number(kUsedBase), QString::number(kApplePie)});
    drop(data.get(), pointOf(QStringLiteral("Deleted Items")));
    EXPECT_EQ(folderOf(kUsedBase), kMine) << "still used by another document";
    EXPECT_EQ(folderOf(kApplePie), kDeletedId);
    ASSERT_EQ(ok.shown.size(), 1u);
    EXPECT_TRUE(ok.shown[0].text.contains(QStringLiteral("Old base"))) << ok.shown[0].text.toStdString();
}

TEST_F(TheFolderTree, OffersMoveAndCancelOnARightButtonDropAndCancelMovesNothing)
{
    struct Case {
        const char *what;
        std::function<void(QMenu &)> answer;
        int32_t folderAfter;
        int16_t choice;
    };
    const Case cases[] = {
        {"Move", [](QMenu &menu) { menu.findChild<QAction *>(QStringLiteral("MoveCmd"))->trigger(); menu.close(); },
         kRecipes, 2},
        {"dismissed after a move", [](QMenu &menu) { QTest::keyClick(&menu, Qt::Key_Escape); }, kMine, 0},
        {"Cancel", [](QMenu &menu) { menu.findChild<QAction *>(QStringLiteral("CancelCmd"))->trigger(); menu.close(); },
         kMine, 0},
    };
    for (const Case &c : cases) {
        session_.SetDocFolder(kApplePie, kMine);
        QSignalSpy actions(tree_, &FoldersView::UserAction);
        bool copyShown = true;
        bool moveShown = false;
        bool moveIsDefault = false;
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            copyShown = menu->findChild<QAction *>(QStringLiteral("CopyCmd"))->isVisible();
            moveShown = menu->findChild<QAction *>(QStringLiteral("MoveCmd"))->isVisible();
            moveIsDefault = menu->defaultAction() == menu->findChild<QAction *>(QStringLiteral("MoveCmd"));
            c.answer(*menu);
        });
        auto data = payload({QString::number(kApplePie)});
        drop(data.get(), pointOf(QStringLiteral("Recipes")), Qt::RightButton);
        EXPECT_FALSE(copyShown) << c.what;
        EXPECT_TRUE(moveShown) << c.what;
        EXPECT_TRUE(moveIsDefault) << c.what;
        EXPECT_EQ(folderOf(kApplePie), c.folderAfter) << c.what;
        EXPECT_EQ(tree_->DropChoice(), c.choice) << c.what;
        ASSERT_EQ(actions.count(), 1) << c.what;
        EXPECT_EQ(actions[0][0].value<int16_t>(), 8) << c.what;
    }
}

TEST_F(TheFolderTree, SaysWhenTheDeletedItemsCouldNotAllGoAndKeepsTheFolder)
{
    session_.SetDocFolder(kUsedBase, kDeletedId);
    session_.SetDocFolder(kLeekSoup, kDeletedId);
    QSignalSpy actions(tree_, &FoldersView::UserAction);
    AnswerWith yes(GlobalX::Msg::ResultYes);
    tree_->EmptyDeletedItemsFolderCmd_Click();
    ASSERT_GE(yes.shown.size(), 2u);
    EXPECT_TRUE(yes.shown.front().text.contains(QStringLiteral("Permanently delete all items from")));
    EXPECT_TRUE(yes.shown.back().text.contains(QStringLiteral("Unable to delete all items.")))
        << yes.shown.back().text.toStdString();
    EXPECT_EQ(folderOf(kUsedBase), kDeletedId);
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM Documents WHERE ID=") + QString::number(kLeekSoup),
                     QStringLiteral("ID")),
              QStringList{}) << "the one that could go went";
    EXPECT_TRUE(shown().contains(QStringLiteral("Deleted Items")));
    ASSERT_EQ(actions.count(), 1);
    EXPECT_EQ(actions[0][0].value<int16_t>(), 9);
}

TEST_F(TheFolderTree, EmptiesNothingWithoutYes)
{
    session_.SetDocFolder(kLeekSoup, kDeletedId);
    QSignalSpy actions(tree_, &FoldersView::UserAction);
    AnswerWith no(GlobalX::Msg::ResultNo);
    tree_->EmptyDeletedItemsFolderCmd_Click();
    EXPECT_EQ(folderOf(kLeekSoup), kDeletedId);
    EXPECT_EQ(actions.count(), 0);
}

TEST_F(TheFolderTree, RemembersTheSpecialFolderTogglesForTheNextRun)
{
    tree_->ShowTemplatesFolderCmd_Click();
    tree_->ShowDeleteditemsFolderCmd_Click();
    EXPECT_EQ(shown(), (QStringList{"All Folders", "  Breakfasts", "  My Documents", "  Recipes"}));
    EXPECT_FALSE(Win32API::ReadSettingBool(QStringLiteral("Folders"), QStringLiteral("ShowTemplatesFolder"), true));
    EXPECT_FALSE(Win32API::ReadSettingBool(QStringLiteral("Folders"), QStringLiteral("ShowDeletedItemssFolder"), true));
    EXPECT_FALSE(session_.GetUserSettingBoolean(QStringLiteral("Folders"), QStringLiteral("ShowTemplatesFolder"), true));
    EXPECT_FALSE(
        session_.GetUserSettingBoolean(QStringLiteral("Folders"), QStringLiteral("ShowDeletedItemssFolder"), true));

    BrowserFoldersView nextRun;
    nextRun.SetDataSource(&control_);
    EXPECT_FALSE(nextRun.ShowTemplatesFolder());
    EXPECT_FALSE(nextRun.ShowDeleteditemsFolder());
}

} // namespace
} // namespace DbBrowserGuiTest
