// The summary's rows in DocTIVENResponsesD: the table made on first use, each
// save replacing the rows of one document and meal, and the tree rebuilt from
// them with every node ticked.
#include "tests/interview/dietaryhistory/ChecklistFixture.h"
#include "tests/interview/dietaryhistory/DietHistoryDatabase.h"

#include "common/CxError.h"
#include "common/diagnostics/DebugMod.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyIndex.h"
#include "data/access/MyTableDef.h"

namespace {

using namespace DietHistoryTest;

// Drives a meal page's checklist and summary against a real database file and compares the stored
// rows, read back as texts, with the rebuilt trees. Ticks go into the checklist and reach the
// summary through their wiring; Save writes the summary's tree, and a new page's LoadData restores
// it. Building a page also makes the responses table, so tests that insert rows directly build one
// first. This query sorts by document, meal and sequence, so the expected lists do not depend on
// insertion order.
const QString kAllResponses =
    QStringLiteral("SELECT DocID, Meal, SeqNo, NodeID, ParentNodeID, Name, RowID FROM DocTIVENResponsesD "
                   "ORDER BY DocID, Meal, SeqNo");

class KeptAnswers : public DietHistoryDatabase {
protected:
    // Takes the path of a user's click, so the summary changes only by following the checklist.
    // The key has to be one that the checklist holds.
    void Tick(MealPanes &page, const char *key, bool on = true)
    {
        page.checklist.UserChangedCheck(page.checklist.getNode(QString::fromUtf8(key)), on);
    }
    // Writes a row without going through a summary, which lets a test set up orders, parents and
    // repeats of its own choosing. The table must already exist.
    void AddResponse(int32_t docId, const QString &meal, int32_t seqNo, const QString &key, const Variant &parent,
                     const QString &name)
    {
        Execute(QStringLiteral("INSERT INTO DocTIVENResponsesD (DocID, Meal, SeqNo, NodeID, ParentNodeID, Name, "
                               "RowID) VALUES (?, ?, ?, ?, ?, ?, 100)"),
                {Variant(docId), Variant(meal), Variant(seqNo), Variant(key), parent, Variant(name)});
    }
};

TEST_F(KeptAnswers, TheFirstLoadMakesTheTableWithItsSevenColumns)
{
    Open();
    ASSERT_FALSE(session().TableExists(DietHistoryTables::Responses));
    // The flag is shared by the whole program, so it is on only while the page is built and is put
    // back before the checks; the prompt is expected once in that time.
    DebugMod::IdeMode = true;
    MealPanes page(Document(kRecord), QStringLiteral("Brekfast"));
    DebugMod::IdeMode = false;
    EXPECT_EQ(boxes.Count(QStringLiteral("Create new tables?")), 1);
    EXPECT_EQ(page.summary.Tree().Count(), 0);

    auto table = session().DB()->TableDefs()->Item(Variant(DietHistoryTables::Responses));
    auto fields = table->Fields();
    QStringList columns;
    // Reading by position checks the column order too. Text columns add their size, so "Meal 10
    // 50" is a text of up to 50 characters.
    for (int16_t i = 0; i < fields->count(); ++i) {
        auto field = fields->Item(Variant(i));
        QString column = field->name() + QLatin1Char(' ') + QString::number(field->FType());
        if (field->FType() == DaoType::Text)
            column += QLatin1Char(' ') + QString::number(field->Size());
        columns << column;
    }
    EXPECT_EQ(columns, (QStringList{"DocID 4", "Meal 10 50", "SeqNo 4", "NodeID 10 20", "ParentNodeID 10 20",
                                    "Name 10 100", "RowID 4"}));
    // With no index the table itself refuses no repeated key; the test that stores K2 twice for
    // one meal depends on this.
    EXPECT_TRUE(table->Indexes()->count() == 0);
}

TEST_F(KeptAnswers, ARoundTripKeepsKeysCaptionsNestingAndOrderWithEveryNodeTicked)
{
    Open();
    {
        // The page sits in a block of its own because it holds a pointer to the document, which
        // the second Open destroys.
        MealPanes page(Document(kRecord), QStringLiteral("Brekfast"));
        Tick(page, "K4");
        Tick(page, "K1");
        Tick(page, "K3");
        Tick(page, "K2");
        // Unticking K3 does not take its node out of the summary: it is still saved as row 2 and
        // comes back ticked.
        Tick(page, "K3", false);
        // The addition goes under the selected node, so K2 must be selected first. The new node's
        // key joins both keys, K2-K8, and its caption becomes "with Butter".
        page.summary.Tree().Select(page.summary.Tree().FindNode(QStringLiteral("K2")));
        page.summary.SetNodeAddition(QStringLiteral("K8"), QStringLiteral("Butter"), true);
        // The quantity lives only in the node's record and has no column, so it is expected to be
        // empty after the reload.
        page.summary.Tree().FindNode(QStringLiteral("K2"))->Record()->Qty = QStringLiteral("2 slices");
        page.summary.Save();
    }
    // Siblings follow the order of ticking, not that of the checklist: Milk before Bread,
    // Wholemeal before White. The sequence runs from 0 through the whole tree, with parents ahead
    // of their children.
    EXPECT_EQ(Rows(kAllResponses), (QStringList{"1000|Brekfast|0|K4||Milk|100", "1000|Brekfast|1|K1||Bread|100",
                                                "1000|Brekfast|2|K3|K1|Wholemeal|100",
                                                "1000|Brekfast|3|K2|K1|White|100",
                                                "1000|Brekfast|4|K2-K8|K2|with Butter|100"}));

    // A fresh session and document leave the file as the only source of the answers.
    Open();
    MealPanes again(Document(kRecord), QStringLiteral("Brekfast"));
    EXPECT_EQ(Shape(again.summary.Tree()), (QStringList{"Milk*", "Bread*", "Bread > Wholemeal*", "Bread > White*",
                                                        "Bread > White > with Butter*"}));
    for (int i = 0; i < again.summary.Tree().Count(); ++i) {
        const InterviewNode *node = again.summary.Tree().At(i);
        EXPECT_TRUE(node->Expanded());
        ASSERT_NE(node->Record(), nullptr);
        EXPECT_TRUE(node->Record()->FullName.isEmpty());
        EXPECT_TRUE(node->Record()->Qty.isEmpty());
    }
    // Loading ticks the checklist as well, in its own order. The butter addition has no checklist
    // node and so does not appear.
    EXPECT_EQ(Shape(again.checklist.Tree()), (QStringList{"Bread*", "Bread > White*", "Bread > Wholemeal*", "Milk*"}));
}

TEST_F(KeptAnswers, LoadingAnnouncesEachRestoredNode)
{
    Open();
    DocumentClass &record = Document(kRecord);
    {
        MealPanes page(record, QStringLiteral("Lunch"));
        Tick(page, "K1");
        Tick(page, "K2");
        page.summary.Save();
    }
    // The panes are wired by hand because MealPanes loads in its constructor, before a listener
    // could be attached. The listeners have to be connected ahead of LoadData.
    MealChecklist checklist;
    checklist.Init(&record, QStringLiteral("Lunch"));
    AnswerSummary summary;
    summary.setTIVENChecklist(&checklist);
    SummaryEvents events(summary);
    ChecklistEvents ticks(checklist);
    summary.LoadData();
    EXPECT_EQ(events.Take(), (QStringList{"Check(K1)", "Check(K2)"}));
    EXPECT_EQ(ticks.Take(), (QStringList{"Check(K1)", "Check(K2)"}));
}

TEST_F(KeptAnswers, ASaveReplacesOnlyItsOwnDocumentAndMeal)
{
    AddDocument(1001, QStringLiteral("Sam Citizen"), ProgramDatabase::MyDocumentsFolderId, Variant(kWizardTemplate));
    Open();
    MealPanes page(Document(kRecord), QStringLiteral("Brekfast"));
    // The page was loaded before these rows went in, so its tree knows nothing of K9. Saving that
    // empty tree must remove K9 and write nothing in its place.
    AddResponse(kRecord, QStringLiteral("Brekfast"), 0, QStringLiteral("K9"), Variant::Null(), QStringLiteral("Old"));
    AddResponse(kRecord, QStringLiteral("Lunch"), 0, QStringLiteral("K4"), Variant::Null(), QStringLiteral("Milk"));
    AddResponse(1001, QStringLiteral("Brekfast"), 0, QStringLiteral("K1"), Variant::Null(), QStringLiteral("Bread"));
    page.summary.Save(); // an empty tree
    EXPECT_EQ(Rows(kAllResponses), (QStringList{"1000|Lunch|0|K4||Milk|100", "1001|Brekfast|0|K1||Bread|100"}));
}

TEST_F(KeptAnswers, ALoadReadsOnlyItsOwnRowsInSequenceOrder)
{
    Open();
    { MealPanes first(Document(kRecord), QStringLiteral("Brekfast")); } // makes the table
    // The child goes in before its parent but with the higher sequence number. Read in insertion
    // order, K2 would arrive while K1 was still missing and would not be nested under it.
    AddResponse(kRecord, QStringLiteral("Brekfast"), 2, QStringLiteral("K2"), Variant(QStringLiteral("K1")),
                QStringLiteral("White [3W]"));
    AddResponse(kRecord, QStringLiteral("Brekfast"), 1, QStringLiteral("K1"), Variant::Null(), QStringLiteral("Bread"));
    AddResponse(kRecord, QStringLiteral("Dinner"), 0, QStringLiteral("K4"), Variant::Null(), QStringLiteral("Milk"));
    // Document 1001 has no row in Documents here; the load only has to tell its number from 1000.
    AddResponse(1001, QStringLiteral("Brekfast"), 0, QStringLiteral("K3"), Variant::Null(),
                QStringLiteral("Wholemeal"));
    MealPanes page(Document(kRecord), QStringLiteral("Brekfast"));
    EXPECT_EQ(Shape(page.summary.Tree()), (QStringList{"Bread*", "Bread > White [3W]*"}));
}

TEST_F(KeptAnswers, ARowWhoseParentIsMissingIsRestoredAtTheTop)
{
    Open();
    { MealPanes first(Document(kRecord), QStringLiteral("Brekfast")); }
    // No row has the key K77. K2 goes to the top even though the checklist places it under K1, so
    // nesting comes from the stored parent alone.
    AddResponse(kRecord, QStringLiteral("Brekfast"), 0, QStringLiteral("K2"), Variant(QStringLiteral("K77")),
                QStringLiteral("White"));
    AddResponse(kRecord, QStringLiteral("Brekfast"), 1, QStringLiteral("K55"), Variant::Null(), QStringLiteral("Tea"));
    // The later of two rows with one key loses: the node stays "White" and "Twice" never shows.
    AddResponse(kRecord, QStringLiteral("Brekfast"), 2, QStringLiteral("K2"), Variant::Null(), QStringLiteral("Twice"));
    MealPanes page(Document(kRecord), QStringLiteral("Brekfast"));
    // Tea's base key is not in the checklist: restored, the checklist left alone;
    // the repeated key is passed over.
    EXPECT_EQ(Shape(page.summary.Tree()), (QStringList{"White*", "Tea*"}));
    EXPECT_EQ(page.checklist.getNode(QStringLiteral("K55")), nullptr);
    EXPECT_TRUE(page.checklist.getNode(QStringLiteral("K2"))->Checked());
}

TEST_F(KeptAnswers, AMealNameAndACaptionWithAnApostropheComeBack)
{
    // The meal name picks the rows on both save and load, while the caption is only stored, so the
    // apostrophe is tried in both roles.
    AddChecklist(kWizardTemplate, {{5, QStringLiteral("Baker's choice"), 0, 5}});
    Open();
    const QString meal = QStringLiteral("Kids' tea");
    {
        MealPanes page(Document(kRecord), meal);
        Tick(page, "K5");
        page.summary.Save();
    }
    EXPECT_EQ(Rows(kAllResponses), QStringList{"1000|Kids' tea|0|K5||Baker's choice|100"});
    MealPanes again(Document(kRecord), meal);
    EXPECT_EQ(Shape(again.summary.Tree()), QStringList{"Baker's choice*"});
}

TEST_F(KeptAnswers, ASaveThatFailsKeepsTheOldRows)
{
    Open();
    MealPanes page(Document(kRecord), QStringLiteral("Brekfast"));
    Tick(page, "K4");
    page.summary.Save();
    const QStringList saved = Rows(kAllResponses);

    // An addition key too long for the NodeID column makes the second row fail.
    page.summary.Tree().Select(page.summary.Tree().FindNode(QStringLiteral("K4")));
    // This key has 20 characters and would just fit the column; joined to its parent's as "K4-"
    // plus the key it has 23. The K4 row comes first and fits, so the save fails partway through.
    page.summary.SetNodeAddition(QStringLiteral("K1234567890123456789"), QStringLiteral("Honey"), true);
    try {
        page.summary.Save();
        ADD_FAILURE() << "the save went through";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), DaoErr::FieldTooSmall);
    }
    EXPECT_EQ(Rows(kAllResponses), saved);

    // A save for another meal over the same session must still succeed; the two rows are then
    // breakfast's K4 and lunch's K1.
    MealPanes lunch(Document(kRecord), QStringLiteral("Lunch"));
    Tick(lunch, "K1");
    lunch.summary.Save();
    EXPECT_EQ(Rows(kAllResponses).size(), 2) << "the failed save left no transaction open";
}

TEST_F(KeptAnswers, HandedOverAnswersChangeNothingInTheDocument)
{
    Open();
    DocumentClass &record = Document(kRecord);
    const QStringList foods = Rows(QStringLiteral("SELECT * FROM DocFoods WHERE Id=1000"));
    MealPanes page(record, QStringLiteral("Brekfast"));
    Tick(page, "K4");
    QStringList handed;
    QObject::connect(&page.summary, &AnswerSummary::FoodFreqHandedOver, &page.summary,
                     [&](const QString &key, const QString &code) { handed << key + QLatin1Char('=') + code; });
    QObject::connect(&page.summary, &AnswerSummary::FoodQuantityHandedOver, &page.summary,
                     [&](const QString &key, const QString &qty) { handed << key + QLatin1Char('=') + qty; });
    // The setters only announce the answer through their signals. The node's record keeps an empty
    // frequency and the document stays unmodified.
    page.summary.setFoodFreq(QStringLiteral("K4"), QStringLiteral("3W"));
    page.summary.setFoodQuantity(QStringLiteral("K4"), QStringLiteral("2 kg"));
    EXPECT_EQ(handed, (QStringList{"K4=3W", "K4=2 kg"}));
    EXPECT_FALSE(record.IsModified());
    EXPECT_TRUE(page.summary.Tree().FindNode(QStringLiteral("K4"))->Record()->Fq.isEmpty());
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM DocFoods WHERE Id=1000")), foods);

    // Each getter returns an empty text and files one report, hence two reports for two calls.
    const QStringList reports = SessionTest::WithReports([&] {
        EXPECT_EQ(page.summary.FoodFreq(QStringLiteral("K4")), QString());
        EXPECT_EQ(page.summary.FoodQuantity(QStringLiteral("K4")), QString());
    });
    ASSERT_EQ(reports.size(), 2) << "reading an answer back is a programming error";
    EXPECT_TRUE(reports[0].contains(QStringLiteral("F-TIVEN98298"))) << reports[0].toStdString();
}

} // namespace
