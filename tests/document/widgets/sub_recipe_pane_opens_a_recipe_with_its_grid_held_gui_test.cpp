// The sub-recipe pane on a program database made by code: its hidden grid bound
// to the document control, the grid as the document's calculating grid, and an
// open that holds the grid's recalculation and sets the recipe layout in order;
// an id the database does not hold is reported and opens nothing.
#include "document/widgets/SubRecipeUC.h"

#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/widgets/DocumentControl.h"
#include "document/widgets/SubRecipeGrid.h"
#include "session/DatabaseControls.h"

#include "tests/common/CommonTestSupport.h"
#include "tests/document/DocumentDatabase.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// Takes a recipe pane from construction to an opened document, against a small SQLite database.
// The fixture stores a template and a document based on it, opens the database through a DBCC
// control and builds the pane on the same form. The opening tests pass that control to Init, call
// OpenDoc with an id, then read the outcome from the grid's recorded calls, the document control
// or the reports raised. The order matters: an open without Init is expected to fail.
constexpr int32_t kTemplate = 9200;
constexpr int32_t kCake = 9201;

class SubRecipePane : public ::testing::Test {
protected:
    void SetUp() override
    {
        DatabaseControls::ForgetAllForTests();
        ASSERT_TRUE(database.Make(DocumentTest::Engine::Sqlite));
        const Variant created(DateValue::FromDateTime(QDateTime(QDate(2023, 5, 2), QTime(9, 0))));
        const QString add = QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType, "
                                           "DateCreated) VALUES (?, ?, ?, ?, 1, ?)");
        // The template has no template of its own, hence the null; the cake's row below names 9200
        // as its base.
        database.Execute(add, {kTemplate, QStringLiteral("Cake template"), ProgramDatabase::TemplatesFolderId,
                               Variant::Null(), created});
        database.Execute(add, {kCake, QStringLiteral("Sponge cake"), ProgramDatabase::MyDocumentsFolderId, kTemplate,
                               created});
        database.Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodName, Qty) VALUES (?, 1, 'Flour', '200 g')"),
                         {kCake});
        db = new DBCC(&form);
        db->setObjectName(QStringLiteral("DB"));
        db->SetDatabasePath(database.Address());
        // A fatal failure here or at Make skips the test body, but TearDown still runs; the
        // pointers start as null, so deleting those not yet made does nothing.
        ASSERT_NE(db->DBClass(), nullptr);
        pane = new SubRecipeUC(&form);
    }
    void TearDown() override
    {
        // The pane goes first because Init may have handed it db. Deleting a child also takes it
        // off the form, so the form does not delete it again.
        delete pane;
        delete db;
        DatabaseControls::ForgetAllForTests();
    }
    // The cast to a reference throws std::bad_cast if the grid is of another class, so this relies
    // on no foreign factory being set when the pane is built.
    RecordingSubRecipeGrid &grid() const { return dynamic_cast<RecordingSubRecipeGrid &>(*pane->FoodItemsGrid()); }

    DocumentTest::DocumentDatabase database;
    QWidget form;
    DBCC *db = nullptr;
    SubRecipeUC *pane = nullptr;
};

TEST_F(SubRecipePane, HoldsAHiddenGridBoundToItsDocumentControl)
{
    QWidget *gridWidget = pane->FoodItemsGrid()->GridWidget();
    EXPECT_EQ(gridWidget->parentWidget(), pane) << "beside the document control, which finds its panes there";
    EXPECT_EQ(pane->Doc()->parentWidget(), pane);
    EXPECT_EQ(pane->Doc()->objectName(), QStringLiteral("Doc"));
    EXPECT_EQ(gridWidget->objectName(), QStringLiteral("FoodItemsGrid"));
    // The source is "doc" while the control is named "Doc"; the two differ in case.
    EXPECT_EQ(gridWidget->property("DataSource").toString(), QStringLiteral("doc"));
    EXPECT_EQ(gridWidget->property("Tag").toString(), QStringLiteral("PAGE"));
    // A child of a window not yet shown is never visible, so without this the check on the grid
    // would pass for the wrong reason.
    form.show();
    EXPECT_FALSE(gridWidget->isVisible());
    EXPECT_TRUE(pane->Doc()->isVisible());
}

TEST_F(SubRecipePane, InitGivesTheDatabaseAndMakesTheGridTheDocumentsGrid)
{
    EXPECT_EQ(pane->Doc()->Doc()->FoodItems(), nullptr);
    pane->Init(*db);
    EXPECT_EQ(pane->Doc()->DB(), static_cast<DatabaseControl *>(db));
    EXPECT_EQ(pane->Doc()->Doc()->FoodItems(), pane->FoodItemsGrid());
    EXPECT_TRUE(grid().Calls().isEmpty()) << "nothing is opened or stopped yet";
}

TEST_F(SubRecipePane, AnOpenHoldsTheGridAndSetsTheRecipeLayoutInOrder)
{
    pane->Init(*db);
    ASSERT_TRUE(pane->OpenDoc(kCake, false));
    // The whole list is compared, so an added, missing or moved call fails, not just a wrong one.
    EXPECT_EQ(grid().Calls(), (QStringList{"Update", "CancelRefresh", "CancelRefresh", "IsModifyDesign False",
                                           "CancelRefresh", "Style 0"}))
        << "the grid loads with the document, then is stopped before and after leaving design mode";
    EXPECT_EQ(pane->Doc()->docid(), kCake);
    EXPECT_EQ(pane->Doc()->DocName(), QStringLiteral("Sponge cake"));
    EXPECT_EQ(pane->Doc()->Doc()->FoodItems(), pane->FoodItemsGrid())
        << "the document opened calculates through the grid too";
    EXPECT_EQ(pane->Doc()->DB(), static_cast<DatabaseControl *>(db));
}

TEST_F(SubRecipePane, AnIdTheDatabaseDoesNotHoldIsReportedAndOpensNothing)
{
    struct Case {
        const char *name;
        // False leaves the pane without a database, so the third case fails although its id, 9201,
        // is stored.
        bool init;
        int32_t docid;
    } cases[] = {
        {"missing id", true, 424242},
        {"id 0", true, 0},
        {"no database given", false, kCake},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new pane: Init from an earlier case would otherwise still count in the
        // third. The member is reassigned, so TearDown deletes the last one.
        delete pane;
        pane = new SubRecipeUC(&form);
        if (c.init)
            pane->Init(*db);
        // Holding the shared pointer keeps the old document alive, so a new one cannot land at the
        // same address and pass for it.
        const std::shared_ptr<DocumentClass> before = pane->Doc()->Doc();
        CommonTest::ExpectReports reports;
        EXPECT_FALSE(pane->OpenDoc(c.docid, false));
        EXPECT_TRUE(reports.Has(QStringLiteral("A-SubRecipeUC.OpenDoc"))) << reports.Signatures().join(' ').toStdString();
        EXPECT_EQ(reports.Signatures().size(), 1);
        EXPECT_EQ(pane->Doc()->Doc(), before) << "the document control kept its document";
        EXPECT_TRUE(grid().Calls().isEmpty());
    }
}

// A grid of the grid widgets' own, given through the factory.
class MadeGrid : public RecordingSubRecipeGrid {
public:
    using RecordingSubRecipeGrid::RecordingSubRecipeGrid;
};

TEST_F(SubRecipePane, TakesItsGridFromTheFactoryWhenOneIsSet)
{
    MadeGrid *made = nullptr;
    SetSubRecipeGridFactory([&made](QWidget *parent) { return made = new MadeGrid(parent); });
    SubRecipeUC withFactory;
    // Reset before the first ASSERT, which could leave the test early: the factory holds a
    // reference to the local made, and it would serve later panes too.
    SetSubRecipeGridFactory(nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(withFactory.FoodItemsGrid(), made);
    EXPECT_EQ(made->parentWidget(), &withFactory);
    withFactory.Init(*db);
    ASSERT_TRUE(withFactory.OpenDoc(kCake, false));
    EXPECT_EQ(made->Calls().last(), QStringLiteral("Style 0"));

    SubRecipeUC leastForm;
    EXPECT_NE(dynamic_cast<RecordingSubRecipeGrid *>(leastForm.FoodItemsGrid()), nullptr);
    // MadeGrid derives from RecordingSubRecipeGrid, so the line above would pass for it as well;
    // this one rules it out.
    EXPECT_EQ(dynamic_cast<MadeGrid *>(leastForm.FoodItemsGrid()), nullptr) << "null goes back to the least form";
}

} // namespace
