// A developer's transform run over a working copy of an FDD database, then the
// result opened as a user opens it: the main window's navigation pane lists the
// folders the run made, "Categories", "NewFoods" and "Problem1", and each holds
// the documents the run made or moved there. The transforms have no command: a
// developer calls the driver, here answering No to the refresh from the source.
#include "ShippedDatabaseWindow.h"

#include "curation/transforms/FDDTransformFunctionsClass.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "tests/session/SessionTestSupport.h"

#include <QListWidget>
#include <QTreeWidget>

namespace a_transformed_fdd_database_opens_with_its_new_folders {
namespace {

using namespace MainWinDocumentTest;

class TransformedDatabase : public ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        for (const QString &path : {WorkingPath(), SourcePath()}) {
            ASSERT_TRUE(QFile::copy(shipped, path));
            QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        // The working copy as the curator leaves it: its own deleted-items
        // folder, the curated term tables and food groups, and its names.
        auto db = DAODBEngine::OpenDatabase(WorkingPath(), false, false, false, false);
        for (const char *sql : {
                 "INSERT INTO Folders (ID, Name, FolderType) VALUES (15, 'Deleted FDD Items', 0)",
                 "UPDATE Properties SET DeletedItemsfolder=15",
                 "CREATE TABLE DocTerms (id LONG, seq LONG, term TEXT(255), name TEXT(255))",
                 "CREATE TABLE DocTerms2 (Term TEXT(255) CONSTRAINT DocTerms2Term UNIQUE, NewTerm TEXT(255), "
                 "Questions TEXT(255), IsSplit YESNO, DelTerm YESNO, DelFood YESNO)",
                 "CREATE TABLE AUSNUTFoodGroups (id LONG, Name TEXT(255), IsHomemadeOrCommercial YESNO, "
                 "Additions TEXT(255))",
                 "CREATE TABLE DocumentsQueltFDD (Name TEXT(255))",
             })
            db->Execute(QString::fromLatin1(sql), Variant(int32_t(128)));
        int32_t id = 1000;
        for (const char *name : {"Juice,apple/orange,fresh", "Tea,black", "Tea,black,with milk", "Bread,&,butter"})
            db->Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, DocType, BasedOnTemplateID) "
                                       "VALUES (?, ?, 6, 1, 12)"),
                        Variant(int32_t(128)), {Variant(id++), Variant(QString::fromUtf8(name))});
        db->CloseDB();
    }

    QString WorkingPath() const { return folder_.Path(QStringLiteral("kelmora2009.mdb")); }
    QString SourcePath() const { return folder_.Path(QStringLiteral("tolm.mdb")); }

    QTreeWidgetItem *FolderItem(QTreeWidget *tree, const QString &name) const
    {
        QTreeWidgetItem *all = tree->topLevelItem(0);
        for (int i = 0; i < all->childCount(); ++i)
            if (all->child(i)->text(0) == name)
                return all->child(i);
        return nullptr;
    }
    // The documents the pane lists for the folder the user clicks.
    QStringList Click(QTreeWidget *tree, QTreeWidgetItem *item)
    {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        ShowListNow(window_->View()->Documents());
        auto *list = window_->View()->Documents()->findChild<QListWidget *>();
        QStringList rows;
        for (int i = 0; list && i < list->count(); ++i)
            rows << list->item(i)->text();
        rows.sort(Qt::CaseInsensitive);
        return rows;
    }
};

TEST_F(TransformedDatabase, ItsNavigationPaneShowsTheFoldersTheRunMadeWithTheirDocuments)
{
    {
        SessionTest::Boxes boxes(SessionTest::AnswerNoTo(QStringLiteral("is copy from source?")));
        FDDTransformFunctionsClass fdd;
        fdd.SourceDatabasePath = SourcePath();
        fdd.WorkingDatabasePath = WorkingPath();
        fdd.Clock = [] { return QDateTime(QDate(2024, 12, 16), QTime(15, 45)); };
        fdd.ApplyTransforms();
        ASSERT_EQ(boxes.Count(QStringLiteral("using fixed dfid = 15")), 1) << boxes.All().toStdString();
    }

    GlobalX::SetDatabasePath(WorkingPath());
    StartWindow();
    ASSERT_FALSE(HasFatalFailure());
    auto *tree = window_->View()->Folders()->findChild<QTreeWidget *>();
    ASSERT_NE(tree, nullptr);
    for (const char *name : {"Categories", "NewFoods", "Problem1"})
        ASSERT_NE(FolderItem(tree, QString::fromLatin1(name)), nullptr) << name;

    EXPECT_EQ(Click(tree, FolderItem(tree, QStringLiteral("Categories"))),
              (QStringList{"DRINK,HOMEMADE", "DRINK,PACKAGED", "DRINK,TAKEAWAY~RESTAURANT~CAFE", "RECIPE,HOMEMADE",
                           "RECIPE,PACKAGED", "RECIPE,TAKEAWAY~RESTAURANT~CAFE", "SNACK FOOD", "SUPPLEMENT",
                           "VEGETABLE"}));
    EXPECT_EQ(Click(tree, FolderItem(tree, QStringLiteral("NewFoods"))), QStringList{QStringLiteral("Juice,orange,fresh")});
    EXPECT_TRUE(Click(tree, FolderItem(tree, QStringLiteral("Problem1"))).contains(QStringLiteral("Tea,black")));
    const QStringList foods = Click(tree, FolderItem(tree, QStringLiteral("Foods")));
    EXPECT_TRUE(foods.contains(QStringLiteral("Bread,butter"))) << foods.join(QLatin1Char(';')).toStdString();
    EXPECT_TRUE(foods.contains(QStringLiteral("Juice,apple,fresh")));
    EXPECT_TRUE(foods.contains(QStringLiteral("Tea,black,with milk")));
    // The run's result beside the source, which stays as it was.
    EXPECT_TRUE(QFileInfo::exists(folder_.Path(QStringLiteral("tolm_161224_1545.mdb"))));
}

} // namespace
} // namespace a_transformed_fdd_database_opens_with_its_new_folders
