// The keyword editor as a maker's editor uses it: with the extended features
// on, Tools > Edit Keywords, a click on "Drink" fills the grid and the tree;
// "Boiled/Fried" typed over a term gives two rows, Ctrl+Z takes the grid back
// to the names as loaded and Ctrl+Y brings the change back; F8 strikes a row;
// Ctrl+S under the comment "tidy" renames, adds and deletes the documents,
// records each change and writes both text logs, and the tree shows the saved
// names. The command again reloads the keywords with none chosen, and opening
// another database closes the window and the food matching, whose session has
// ended.
#include "ShippedDatabaseWindow.h"
#include "tests/data/access/DatabaseFixtures.h"

#include "common/StartupFlags.h"
#include "curation/fddtree/widgets/FDDTreeview.h"
#include "curation/keywords/KeywordGrid.h"
#include "curation/keywords/KeywordGridRows.h"
#include "curation/keywords/widgets/EditKeywordsFrm.h"
#include "curation/keywords/widgets/KeyWordList.h"
#include "curation/keywords/widgets/KeyWordListGrid.h"
#include "curation/matching/widgets/FDDBuilder.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"
#include "tests/session/SessionTestSupport.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QTreeWidget>

namespace an_editor_reworks_a_keywords_names {
namespace {

using namespace MainWinDocumentTest;
using namespace KeywordGridColumns;

// Fixed IDs let the test follow each document through its rename or deletion and expect the exact
// log text "[id=770002]".
constexpr int32_t kColdDrink = 770001;
constexpr int32_t kHotDrink = 770002;
constexpr int32_t kPackagedDrink = 770003;

// Adds three documents whose names share the first term "Drink" to the open database. The helpers
// look up the editor and the session anew at each call, so they follow a window or database that
// is replaced during a test.
class KeywordEditing : public ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        ShippedDatabaseWindow::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        // The flag lies outside the fixture and would outlast it, so TearDown switches it off
        // again for the tests that follow.
        MainModule::ExtendedFeaturesOn = true;
        const struct {
            int32_t id;
            const char *name;
        } drinks[] = {{kColdDrink, "Drink,Cold"}, {kHotDrink, "Drink,Hot"}, {kPackagedDrink, "Drink,Packaged"}};
        for (const auto &d : drinks)
            Session().ExecuteSQL(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType) "
                                                "VALUES (?, ?, ?, ?, 1)"),
                                 {Variant(d.id), Variant(QString::fromLatin1(d.name)), Variant(kRecipes),
                                  Variant(kRecipe)});
    }
    void TearDown() override
    {
        MainModule::ExtendedFeaturesOn = false;
        ShippedDatabaseWindow::TearDown();
    }
    DBClass &Session() const { return *window_->DB()->DBClass(); }
    // Null while no editor is open. The helpers below dereference it, so a test checks it before
    // using them.
    EditKeywordsFrm *Editor() const { return window_->findChild<EditKeywordsFrm *>(QStringLiteral("EditKeywordsFrm")); }
    KeyWordListGrid &Grid() const { return *Editor()->KeyWordGrid(); }
    GridView &View() const { return *Grid().Grid(); }
    // Row 0 is the header and rows without a name are left out, so a position in this list need
    // not be a grid row.
    QStringList RowNames() const
    {
        QStringList names;
        const GridModel &model = *View().Model();
        for (int32_t row = 1; row < model.Rows(); ++row)
            if (const QString name = KeywordGridRows::RowName(model, row); !name.isEmpty())
                names << name;
        return names;
    }
    // Every text of the tree, depth first.
    QStringList TreeTexts() const
    {
        QStringList texts;
        // A std::function is used because the walk calls itself by name. An item's text goes in
        // before those of its children.
        const std::function<void(QTreeWidgetItem *)> walk = [&](QTreeWidgetItem *item) {
            texts << item->text(0);
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i));
        };
        QTreeWidget *tree = Editor()->FDDTreeviewPane()->View();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            walk(tree->topLevelItem(i));
        return texts;
    }
    void ChooseKeyword(const QString &keyword)
    {
        QListWidget *list = Editor()->KeyWordListPane()->List();
        // An exact match keeps longer entries that merely contain the keyword from being clicked,
        // and the size check guards first() against an empty list.
        const QList<QListWidgetItem *> found = list->findItems(keyword, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }
    void ClickCell(int32_t row, int32_t col)
    {
        // The cell is scrolled into view first; its rectangle is then asserted, since the centre
        // of an empty one would send the click somewhere else.
        View().ShowCell(row, col);
        const QRect cell = View().CellRectPixels(row, col);
        ASSERT_FALSE(cell.isEmpty());
        QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, cell.center());
    }
    // The first character opens the cell's editor, the rest goes into it and
    // Enter ends the edit.
    void Type(const QString &text)
    {
        // For "Boiled/Fried" the grid receives "B" and the editor "oiled/Fried". The text must
        // have at least one character, and the focus is checked in between so that the rest does
        // not go to another widget.
        QTest::keyClick(&View(), text.at(0).toLatin1());
        QWidget *editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && editor->objectName() == QLatin1String("CellEditor"));
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    QStringList Rows(const QString &sql) const { return Fixtures::RecordsetRows(*Session().OpenRecordset(sql)); }
    QString LogText(const QString &name) const
    {
        QFile file(folder_.Path(QStringLiteral("ChangeLogs/") + name));
        // A log that is not there reads as empty text, so the checks on its contents fail with a
        // plain message. The file is opened without text translation, which keeps the "\r\n" the
        // checks look for.
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
};

TEST_F(KeywordEditing, TheNamesOfAKeywordAreReworkedUndoneRedoneAndSavedWithTheirLog)
{
    SessionTest::Boxes boxes;
    window_->RefreshCommandState();
    // The menu is never really opened, so its signal is sent by hand to have the command's state
    // brought up to date as it would be for a user.
    emit window_->Menu(QStringLiteral("ToolsMenu"))->aboutToShow();
    QAction *command = Command(QStringLiteral("EditKeyWordsCmd"));
    ASSERT_TRUE(command->isVisible() && command->isEnabled());
    command->trigger();
    ASSERT_NE(Editor(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Editor()));

    ChooseKeyword(QStringLiteral("Drink"));
    const QStringList loaded{QStringLiteral("Drink,Cold"), QStringLiteral("Drink,Hot"), QStringLiteral("Drink,Packaged")};
    EXPECT_EQ(RowNames(), loaded);
    EXPECT_TRUE(TreeTexts().contains(QStringLiteral("{Cold|Hot|Packaged}"))) << TreeTexts().join(u' ').toStdString();
    EXPECT_GT(View().ColWidthPixels(Description), View().fontMetrics().horizontalAdvance(QStringLiteral("Questions")))
        << "the description column's caption fits";

    // The first term is "Drink", so the column after it holds "Cold" in row 1.
    ClickCell(1, FirstTerm + 1);
    Type(QStringLiteral("Boiled/Fried"));
    // The slash splits the row in two, each with the same first term. Three rows become four:
    // Boiled 1, Fried 2, Hot 3, Packaged 4.
    const QStringList changed{QStringLiteral("Drink,Boiled"), QStringLiteral("Drink,Fried"), QStringLiteral("Drink,Hot"),
                              QStringLiteral("Drink,Packaged")};
    EXPECT_EQ(RowNames(), changed);
    QTest::keyClick(&View(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(RowNames(), loaded) << "Ctrl+Z: the grid as loaded";
    QTest::keyClick(&View(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(RowNames(), changed) << "Ctrl+Y: the change again";
    // The ID decides what the save does with the row: Boiled, still 770001, is a rename, while
    // Fried is saved as a new document.
    EXPECT_EQ(KeywordGridRows::RowDocId(*View().Model(), 1), kColdDrink) << "the edited row keeps its document";

    // "Hot" was in row 2 as loaded and is in row 3 since the split.
    ClickCell(3, FirstTerm + 1);
    QTest::keyClick(&View(), Qt::Key_F8);
    // F8 only marks the row. It stays in the grid, struck through, until the save carries the
    // deletion out.
    EXPECT_TRUE(KeywordGridRows::IsRowDeleted(*View().Model(), 3));
    EXPECT_TRUE(View().Model()->CellFontStrikethru(3, FirstTerm));

    int asked = 0;
    // Installed before Ctrl+S so that the save gets its comment without a dialog. The counter
    // shows that one save asks once, though it carries three changes.
    Grid().Model().SetCommentPrompt([&] {
        ++asked;
        return QStringLiteral("tidy");
    });
    QTest::keyClick(&View(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(asked, 1);

    // The cold drink renamed in place, the fried one a copy of it in
    // "NewFoods", the hot one among the deleted items.
    EXPECT_EQ(Session().DocName(kColdDrink), QStringLiteral("Drink,Boiled"));
    EXPECT_EQ(Rows(QStringLiteral("SELECT f.Name FROM Documents d, Folders f WHERE d.FolderID=f.ID AND d.Name='Drink,Fried'")),
              QStringList{QStringLiteral("NewFoods")});
    // A deleted document keeps its record and is moved to the deleted items folder, so its ID can
    // still be looked up.
    EXPECT_EQ(Session().DocFolderID(kHotDrink), Session().DeletedItemsFolderID());
    // Sorting by Action fixes the order as DEL, NEW, RENAME, whatever order the save wrote them
    // in.
    EXPECT_EQ(Rows(QStringLiteral("SELECT Action, Comment, DocName FROM FDDEditChanges ORDER BY Action")),
              (QStringList{QStringLiteral("DEL|tidy|Drink,Hot"), QStringLiteral("NEW|tidy|Drink,Fried"),
                           QStringLiteral("RENAME|tidy|Drink,Boiled")}));
    const QString keywordLog = LogText(QStringLiteral("Drink_Kitchen_Log.txt"));
    EXPECT_TRUE(keywordLog.contains(QStringLiteral("\r\ntidy\r\n"))) << keywordLog.toStdString();
    EXPECT_TRUE(keywordLog.contains(QStringLiteral("Ren Drink,Boiled [from Drink,Cold]\r\n"))) << keywordLog.toStdString();
    EXPECT_TRUE(keywordLog.contains(QStringLiteral("New       Fried [based on Drink,Cold]\r\n"))) << keywordLog.toStdString();
    EXPECT_TRUE(keywordLog.contains(QStringLiteral("Del       Hot [id=770002]\r\n"))) << keywordLog.toStdString();
    const QString masterLog = LogText(QStringLiteral("Kitchen__Master_Log.txt"));
    EXPECT_TRUE(masterLog.contains(QStringLiteral("KeyWord: Drink\r\n"))) << masterLog.toStdString();

    // The grid and the tree read the saved names back.
    EXPECT_EQ(RowNames(), (QStringList{QStringLiteral("Drink,Boiled"), QStringLiteral("Drink,Fried"),
                                       QStringLiteral("Drink,Packaged")}));
    EXPECT_TRUE(TreeTexts().contains(QStringLiteral("{Boiled|Fried|Packaged}"))) << TreeTexts().join(u' ').toStdString();

    command->trigger();
    // Running the command while the editor is open must not leave a second window behind.
    EXPECT_EQ(window_->findChildren<EditKeywordsFrm *>().size(), 1);
    QListWidget *list = Editor()->KeyWordListPane()->List();
    EXPECT_EQ(list->findItems(QStringLiteral("Drink"), Qt::MatchExactly).size(), 1);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_TRUE(Editor()->KeyWordListPane()->value().isEmpty());
    // The boxes were collected from the start of the test, so this covers the edits, the save and
    // the reload alike.
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
}

TEST_F(KeywordEditing, OpeningAnotherDatabaseClosesTheWindowsOfTheOldOne)
{
    Command(QStringLiteral("EditKeyWordsCmd"))->trigger();
    // A QPointer turns null when its window is deleted, which lets the test ask about the window
    // afterwards; a plain pointer would dangle.
    QPointer<EditKeywordsFrm> editor = Editor();
    ASSERT_NE(editor, nullptr);
    ChooseKeyword(QStringLiteral("Drink"));
    // The food matching too works on the open database (this one is no client
    // study, which it says).
    SessionTest::Boxes boxes;
    Command(QStringLiteral("FDDMatchingTool"))->trigger();
    QPointer<FDDBuilder> matching = FDDBuilder::OpenWindow();
    ASSERT_NE(matching, nullptr);

    const QString other = folder_.Path(QStringLiteral("Other.CXB"));
    ASSERT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT"), other));
    // QFile::copy carries over the permissions of its source, so a read-only template would give a
    // database that cannot be written.
    QFile(other).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(window_->OpenDatabase(other));
    // Deletions put off with deleteLater wait for an event loop, which the test body does not run.
    // They are carried out here so that the two pointers show the final state.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
    EXPECT_TRUE(matching.isNull());

    Command(QStringLiteral("EditKeyWordsCmd"))->trigger();
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->DB(), &Session()) << "a new window on the database open now";
    // The three drinks were inserted only into the first database, so a "Drink" found here would
    // come from the old one.
    EXPECT_TRUE(Editor()->KeyWordListPane()->List()->findItems(QStringLiteral("Drink"), Qt::MatchExactly).isEmpty());
}

} // namespace
} // namespace an_editor_reworks_a_keywords_names
