// Up to 19 documents are read through a list of their ids, 20 and more through
// whole tables filtered against the documents to copy; either way the same
// rows arrive, and the rows of documents left in the source never do. The food
// grid's copy of one document lands in the open document's folder under its
// own id where free.
#include "DocumentCopyFixture.h"

namespace a_copy_reads_its_rows_by_id_or_whole_tables_alike {

using dcopy::CopyTest;
using dcopy::Draws;

class ByIdOrWhole : public CopyTest, public ::testing::WithParamInterface<int> {};

TEST_P(ByIdOrWhole, CopiesEveryRowOfTheChosenDocumentsAndNoOther)
{
    // The template travels too, so n - 1 chosen documents make n to copy.
    const int n = GetParam();
    for (int i = 0; i < n - 1; ++i) {
        const int32_t id = 500 + i;
        SourceDoc(id, kFruit, QStringLiteral("Fruit %1").arg(i));
        SourceFood(id, 1, 77, 5);
        SourceFood(id, 2, 78, 5);
        Source(QStringLiteral("INSERT INTO DocMeasures (ID, Measure, EPWeight) VALUES (%1, 'each', 120)").arg(id));
        Source(QStringLiteral("INSERT INTO DocNutrients (ID, Nutrient, Value) VALUES (%1, 1, %2)").arg(id).arg(i));
    }
    // A document of a folder nobody chose, with rows of its own.
    SourceDoc(900, kDrinks, QStringLiteral("Cider"));
    SourceFood(900, 1, 77, 5);
    Source(QStringLiteral("INSERT INTO DocMeasures (ID, Measure, EPWeight) VALUES (900, 'glass', 250)"));

    const auto o = Import({kFruit});

    ASSERT_EQ(o.ids.Size(), n);
    EXPECT_EQ(DocumentCopy::IdList(o.ids).isEmpty(), n >= 20) << DocumentCopy::IdList(o.ids).toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Documents")), n);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM DocFoods")), 2 * (n - 1));
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM DocMeasures")), n - 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT Sum(Value) FROM DocNutrients")), (n - 1) * (n - 2) / 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Documents WHERE ID=900")), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ByIdOrWhole, ::testing::Values(19, 20),
                         [](const ::testing::TestParamInfo<int> &info) { return QStringLiteral("Documents%1").arg(info.param).toStdString(); });

TEST(TheIdList, JoinsOneToNineteenSourceIdsInMapOrder)
{
    DocumentIdMap map;
    EXPECT_EQ(DocumentCopy::IdList(map), QString());
    map.Add(7, 7);
    map.Add(3, 9);
    EXPECT_EQ(DocumentCopy::IdList(map), QStringLiteral("7,3"));
}

struct OneDocument {
    const char *name;
    bool taken;
    int32_t expected;
};

class TheGridsCopy : public CopyTest, public ::testing::WithParamInterface<OneDocument> {};

TEST_P(TheGridsCopy, LandsInTheGivenFolderAndAnswersItsNewId)
{
    SourceDoc(500, kFruit, QStringLiteral("Apples"));
    if (GetParam().taken)
        TargetDoc(500, QStringLiteral("Mine"));
    Draws draws({9000});
    Open();
    const int32_t folders = Count(QStringLiteral("SELECT Count(*) FROM Folders"));

    const int32_t id = ImportDoc(500, ProgramDatabase::MyDocumentsFolderId, &draws);

    EXPECT_EQ(id, GetParam().expected);
    EXPECT_EQ(DocColumn(id, QStringLiteral("Name")), QStringLiteral("Apples"));
    EXPECT_EQ(DocColumn(id, QStringLiteral("FolderID")), QString::number(ProgramDatabase::MyDocumentsFolderId));
    EXPECT_EQ(DocColumn(1001, QStringLiteral("FolderID")), QString::number(session_.TemplatesFolderID()));
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Folders")), folders);
}

INSTANTIATE_TEST_SUITE_P(Ids, TheGridsCopy,
                         ::testing::Values(OneDocument{"FreeIdKept", false, 500}, OneDocument{"TakenIdDrawn", true, 9000}),
                         [](const ::testing::TestParamInfo<OneDocument> &info) { return std::string(info.param.name); });

// A document the copy leaves out, or a copy cancelled, answers no id: the grid
// would otherwise link its row to a document that does not exist.
TEST_F(CopyTest, TheGridsCopyOfADocumentLeftOutAnswersNoId)
{
    SourceDoc(500, kFruit, QStringLiteral("Orphan"), 0);

    EXPECT_EQ(ImportDoc(500, ProgramDatabase::MyDocumentsFolderId), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Documents WHERE ID=500")), 0);
    EXPECT_EQ(boxes_.Count(QStringLiteral("Unable to import Orphan.")), 2) << boxes_.All().toStdString();
}

TEST_F(CopyTest, TheGridsCopyCancelledDuringTheCopyAnswersNoId)
{
    SourceDoc(500, kFruit, QStringLiteral("Apples"));
    SourceFood(500, 1, 77, 5);
    Open();
    SteppedRun run(session_, QStringLiteral("Source"));
    dcopy::RunPump pump;
    pump.run = &run;
    pump.cancelWhen = [this] { return Count(QStringLiteral("SELECT Count(*) FROM Documents")) > 0; };
    run.SetEventPump(&pump);
    DocumentCopy copy(run, *fromdb_);
    copy.BeginImportDoc(500, ProgramDatabase::MyDocumentsFolderId);
    run.Run(copy.ImportDocSteps(), {}, false);

    EXPECT_TRUE(run.Cancelled());
    EXPECT_EQ(copy.ImportedID(500), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Documents")), 0);
}

} // namespace a_copy_reads_its_rows_by_id_or_whole_tables_alike
