// The main window's navigation pane lists the open database's folders and the
// documents of the folder clicked in its tree.
#include "../dbcontrol/DBControlTestSupport.h"

#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "mainwin/DBView.h"
#include "mainwin/MainWin.h"
#include "ui/support/widgets/DocumentsView.h"
#include "ui/support/widgets/FoldersView.h"

#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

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
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        const QString insert = QStringLiteral("INSERT INTO Documents (ID, FolderId, Name, DocType) VALUES (?, ?, ?, 1)");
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
    QStringList folders;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        folders << tree->topLevelItem(i)->text(0);
    // With the folders of the templates' documents.
    EXPECT_EQ(folders, (QStringList{QStringLiteral("Food Records"), QStringLiteral("Foods"),
                                    QStringLiteral("Ingredients"), QStringLiteral("My Documents"),
                                    QStringLiteral("Recipes"), QStringLiteral("Deleted Items")}));
    QTreeWidgetItem *mine = tree->topLevelItem(3);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(mine).center());
    pane->Documents()->FlushReload();
    EXPECT_EQ(rowsOf(list), QStringList{QStringLiteral("Leek soup")});

    QTreeWidgetItem *deleted = tree->topLevelItem(5);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(deleted).center());
    pane->Documents()->FlushReload();
    EXPECT_EQ(rowsOf(list), QStringList{QStringLiteral("Old stew")});
}

} // namespace
