// The main window's navigation pane lists the open database's folders under
// "All Folders", with the deleted items beside it, and the documents of the
// folder clicked in its tree.
#include "../dbcontrol/DBControlTestSupport.h"

#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "dbadmin/browser/widgets/BrowserDocumentsView.h"
#include "mainwin/DBView.h"
#include "mainwin/MainWin.h"
#include "ui/support/widgets/DocumentsView.h"
#include "ui/support/widgets/FoldersView.h"

#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// Reads the rows in display order, so a comparison checks the order and the number of the
// documents as well as their names.
QStringList rowsOf(QListWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

TEST(NavigationPane, ListsTheFoldersAndTheDocumentsOfTheFolderClicked)
{
    DBControlTest::DatabaseFolder folder;
    const QString path = folder.MakeDatabase(QStringLiteral("Kitchen.CXB"));
    {
        // This block has its own scope and closes the database before the window is pointed at the
        // same path, so the rows are in place before the window first reads them.
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        const QString insert = QStringLiteral("INSERT INTO Documents (ID, FolderId, Name, DocType) VALUES (?, ?, ?, 1)");
        // The two documents go to different folders, so a list that ignored the click, or showed
        // every document, would fail one of the row checks below.
        db->Execute(insert, Variant(int32_t(128)),
                    {Variant(int32_t(501)), Variant(ProgramDatabase::MyDocumentsFolderId), Variant("Leek soup")});
        db->Execute(insert, Variant(int32_t(128)),
                    {Variant(int32_t(502)), Variant(ProgramDatabase::DeletedItemsFolderId), Variant("Old stew")});
        // Start-up needs the start-up template.
        ProgramDatabase::AddStandardTemplates(*db);
        db->CloseDB();
    }
    GlobalX::SetDatabasePath(path);
    MainWin window;
    bool success = false;
    window.Init(success, false);
    ASSERT_TRUE(success);
    window.show();

    DBView *pane = window.View();
    auto *tree = pane->Folders()->findChild<QTreeWidget *>();
    auto *list = pane->Documents()->findChild<QListWidget *>();
    ASSERT_TRUE(tree && list);
    // Runs the pending reload, then the loading it starts, so the rows can be read straight after
    // a click.
    auto settle = [&] {
        pane->Documents()->FlushReload();
        qobject_cast<BrowserDocumentsView *>(pane->Documents())->FinishLoadingForTests();
    };
    QStringList topLevel;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        topLevel << tree->topLevelItem(i)->text(0);
    EXPECT_EQ(topLevel, (QStringList{QStringLiteral("All Folders"), QStringLiteral("Deleted Items")}));
    QTreeWidgetItem *root = tree->topLevelItem(0);
    QStringList folders;
    for (int i = 0; i < root->childCount(); ++i)
        folders << root->child(i)->text(0);
    // With the folders of the templates' documents.
    EXPECT_EQ(folders, (QStringList{QStringLiteral("Food Records"), QStringLiteral("Foods"),
                                    QStringLiteral("Ingredients"), QStringLiteral("My Documents"),
                                    QStringLiteral("Recipes")}));
    // An ASSERT, since child(3) is read next and the name check above doesn't stop the test.
    // Counting from 0 in that list, index 3 is "My Documents".
    ASSERT_EQ(root->childCount(), 5);
    QTreeWidgetItem *mine = root->child(3);
    // The click goes to the viewport because visualItemRect answers in viewport coordinates.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(mine).center());
    settle();
    EXPECT_EQ(rowsOf(list), QStringList{QStringLiteral("Leek soup")});

    // Index 1 is "Deleted Items", which stands beside "All Folders" and not under it.
    QTreeWidgetItem *deleted = tree->topLevelItem(1);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(deleted).center());
    settle();
    EXPECT_EQ(rowsOf(list), QStringList{QStringLiteral("Old stew")});
}

} // namespace
