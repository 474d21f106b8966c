// The meal checklist read from DocChecklistNodesC: which template's rows a
// document shows, the nodes and records made from them, and a database whose
// table is missing or incomplete.
#include "tests/interview/dietaryhistory/ChecklistFixture.h"
#include "tests/interview/dietaryhistory/DietHistoryDatabase.h"

#include "common/CxError.h"
#include "common/diagnostics/DebugMod.h"

namespace {

using namespace DietHistoryTest;

// Adds nothing to the database fixture but a name for the suite. In these tests Open comes before
// a Document is asked for.
class ChecklistOfTheTemplate : public DietHistoryDatabase {};

TEST_F(ChecklistOfTheTemplate, ADietRecordShowsItsTemplatesNodesClosedAndUnticked)
{
    Open();
    MealChecklist checklist;
    checklist.Init(&Document(kRecord), QStringLiteral("Brekfast"));
    EXPECT_EQ(checklist.MealName(), QStringLiteral("Brekfast"));
    EXPECT_EQ(Shape(checklist.Tree()), (QStringList{"Bread", "Bread > White", "Bread > Wholemeal", "Milk"}));
    for (int i = 0; i < checklist.Tree().Count(); ++i) {
        const InterviewNode *node = checklist.Tree().At(i);
        EXPECT_FALSE(node->Expanded());
        EXPECT_FALSE(node->Checked());
        // An assertion that ends the test, because the lines below read through the record.
        ASSERT_NE(node->Record(), nullptr);
        // The key is built from the record's NodeID, so the node and its record can be found from
        // each other; changing one alone would break the lookups by key.
        EXPECT_EQ(node->Key(), MealChecklist::NodeKey(node->Record()->NodeID));
        EXPECT_EQ(node->Record()->FullName, node->Text());
        EXPECT_EQ(node->Record()->ShortName, node->Text());
        // The flag is set on the children as well, unlike IsPass1, which holds for the top level
        // alone. The two are not interchangeable.
        EXPECT_TRUE(node->Record()->IsPass1CutoffNode);
    }
    EXPECT_EQ(checklist.getNode(QStringLiteral("K4"))->Record()->AdditionsID, 7);
    EXPECT_EQ(checklist.getNode(QStringLiteral("K1"))->Record()->AdditionsID, 0) << "a Null id reads as 0";
    // The four nodes are Bread, its two children and Milk, so this collection follows the record's
    // flag and not the level.
    EXPECT_EQ(checklist.PassOneCutoffs().size(), 4);
}

TEST_F(ChecklistOfTheTemplate, ATemplateShowsItsOwnRowsUntilItIsNew)
{
    AddDocument(901, QStringLiteral("@Short diet history"), ProgramDatabase::TemplatesFolderId,
                Variant(kWizardTemplate));
    // One row that the wizard template lacks, so the tree shows which template was read: Eggs for
    // 901, Bread for the other.
    AddChecklist(901, {{1, QStringLiteral("Eggs"), 0, 10}});
    Open();
    DocumentClass &saved = Document(901);
    // A saved template is its own source of rows, although it also names a template it was made
    // from.
    EXPECT_EQ(MealChecklist::ChecklistTemplateId(saved), 901);
    MealChecklist checklist;
    checklist.Init(&saved, QStringLiteral("Lunch"));
    EXPECT_EQ(Shape(checklist.Tree()), QStringList{"Eggs"});

    // Once marked as new, the same document falls back on the template it names, and the answer
    // changes from 901 to kWizardTemplate.
    saved.setisnew(true);
    EXPECT_EQ(MealChecklist::ChecklistTemplateId(saved), kWizardTemplate);
    checklist.Init(&saved, QStringLiteral("Lunch"));
    EXPECT_EQ(Shape(checklist.Tree()).first(), QStringLiteral("Bread"));
}

TEST_F(ChecklistOfTheTemplate, ADocumentWithoutATemplateOrRowsShowsAnEmptyTree)
{
    Open();
    DocumentClass &none = DocumentWithoutTemplate();
    // -1 stands for no template. Init accepts it and shows an empty tree instead of failing.
    EXPECT_EQ(MealChecklist::ChecklistTemplateId(none), -1);
    MealChecklist checklist;
    checklist.Init(&none, QStringLiteral("Dinner"));
    EXPECT_EQ(checklist.Tree().Count(), 0);

    // The other way to an empty tree: the template exists but has no checklist rows.
    AddDocument(902, QStringLiteral("@Empty"), ProgramDatabase::TemplatesFolderId, Variant::Null());
    checklist.Init(&Document(902), QStringLiteral("Dinner"));
    EXPECT_EQ(checklist.Tree().Count(), 0);
    // Asking an empty tree for the next ticked leaf must give null and an empty path, since a page
    // may ask before anything is shown.
    EXPECT_EQ(checklist.GetNextCheckedNode(checklist.Tree().Selected()), nullptr);
    EXPECT_EQ(checklist.GetNextCheckedNodePath(nullptr), QString());
}

TEST_F(ChecklistOfTheTemplate, EveryMealPageShowsTheSameNodes)
{
    Open();
    DocumentClass &record = Document(kRecord);
    MealChecklist breakfast;
    MealChecklist snacks;
    // The meal name plays no part in choosing the rows. Both checklists read those of the record's
    // template.
    breakfast.Init(&record, QStringLiteral("Brekfast"));
    snacks.Init(&record, QStringLiteral("Snacks"));
    EXPECT_EQ(Shape(breakfast.Tree()), Shape(snacks.Tree()));
}

TEST_F(ChecklistOfTheTemplate, InitRebuildsTheTreeAndWithoutADocumentKeepsTheMeal)
{
    Open();
    DocumentClass &record = Document(kRecord);
    MealChecklist checklist;
    checklist.Init(&record, QStringLiteral("Brekfast"));
    checklist.UserChangedCheck(checklist.getNode(QStringLiteral("K4")), true);
    checklist.Init(&record, QStringLiteral("Brekfast"));
    // The tick is lost because Init builds new nodes from the table. The node is looked up again
    // for the same reason: a pointer taken before Init belongs to the old tree.
    EXPECT_FALSE(checklist.getNode(QStringLiteral("K4"))->Checked());

    // Without a document the tree and the document are cleared, but the new meal name is not taken
    // over: it stays Brekfast although Lunch was passed.
    checklist.Init(nullptr, QStringLiteral("Lunch"));
    EXPECT_EQ(checklist.Tree().Count(), 0);
    EXPECT_EQ(checklist.Doc(), nullptr);
    EXPECT_EQ(checklist.MealName(), QStringLiteral("Brekfast"));
}

TEST_F(ChecklistOfTheTemplate, RowsWithNullsOrOutOfOrderStillShow)
{
    Execute(QStringLiteral("DELETE FROM DocChecklistNodesC"));
    // The second value is SeqNo, which sets the reading order: White (1) is read before its parent
    // Bread (2). Of the five rows three become nodes; Rye repeats id 1 and Spelt has no id.
    for (const char *values : {"900, 1, 'White', 1, 2, 1", "900, 2, 'Bread', 0, 1, NULL", "900, 3, NULL, NULL, 0, NULL",
                               "900, 4, 'Rye', 1, 1, 1", "900, 5, 'Spelt', 1, NULL, 1"})
        Execute(QStringLiteral("INSERT INTO DocChecklistNodesC (DocID, SeqNo, Name, level, NodeID, ParentNodeID) "
                               "VALUES (%1)")
                    .arg(QString::fromUtf8(values)));
    Open();
    MealChecklist checklist;
    checklist.Init(&Document(kRecord), QStringLiteral("Brekfast"));
    // The child before its parent at the top, a Null name and level as "" at
    // the top (K0), a repeated id and a row without an id passed over.
    EXPECT_EQ(Shape(checklist.Tree()), (QStringList{"White", "Bread", ""}));
    EXPECT_NE(checklist.getNode(QStringLiteral("K0")), nullptr);
}

TEST_F(ChecklistOfTheTemplate, AMissingTableReachesTheCallerOutsideDeveloperMode)
{
    Execute(QStringLiteral("DROP TABLE DocChecklistNodesC"));
    Open();
    EXPECT_FALSE(DietHistoryTables::HasChecklistNodes(session()));
    DocumentClass &record = Document(kRecord);
    MealChecklist checklist;
    // Outside developer mode the load does not swallow the database error, so whoever calls Init
    // must be ready to catch it.
    EXPECT_THROW(checklist.Init(&record, QStringLiteral("Brekfast")), CxError);

    // In developer mode the same failure stays inside Init, which leaves an empty tree and shows
    // no message box. The flag is static and shared with the other tests, so it is put back right
    // after the call.
    DebugMod::DeveloperMode = true;
    checklist.Init(&record, QStringLiteral("Brekfast"));
    DebugMod::DeveloperMode = false;
    EXPECT_EQ(checklist.Tree().Count(), 0);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
}

TEST_F(ChecklistOfTheTemplate, AMissingColumnFailsTheLoad)
{
    Execute(QStringLiteral("DROP TABLE DocChecklistNodesC"));
    TableSchema withoutAdditions = DietHistoryTables::ChecklistNodesTable();
    // Taken out by name from the program's own schema, so the rest of the table stays as the
    // program expects and just this column can cause the failure.
    withoutAdditions.fields.removeAt(withoutAdditions.FieldIndex(QStringLiteral("AdditionsID")));
    {
        // The table is made through a connection of its own, which is closed before the fixture
        // opens the database.
        auto db = DAODBEngine::OpenDatabase(Path(), false, false, false, false);
        ProgramSchema::CreateTable(*db, withoutAdditions);
        db->CloseDB();
    }
    Open();
    // The check looks for the table and not for its columns, so a true result does not promise
    // that the load will succeed.
    EXPECT_TRUE(DietHistoryTables::HasChecklistNodes(session()));
    MealChecklist checklist;
    EXPECT_THROW(checklist.Init(&Document(kRecord), QStringLiteral("Brekfast")), CxError);
}

} // namespace
