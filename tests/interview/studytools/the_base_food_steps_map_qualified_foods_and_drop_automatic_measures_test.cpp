// The base-food steps: an empty local food whose name carries a qualifier or a
// brand gets one row, 100 g of the local food its base names; the study's
// measures made automatically ("$AUTO-1$") are deleted wherever they lie.
#include "StudyDatabase.h"

#include "common/CxError.h"
#include "data/access/Workspace.h"
#include "tests/common/PrintQString.h"

namespace the_base_food_steps_map_qualified_foods {
namespace {

using namespace StudyTest;

const QString kBaseFoodRows = QStringLiteral(
    "SELECT d.Name, f.SeqNo, f.FoodName, f.Qty, f.FoodID, f.fooddsid, f.Day, f.Meal, f.Note "
    "FROM DocFoods f INNER JOIN Documents d ON d.ID=f.Id ORDER BY d.Name, f.SeqNo");

class BaseFoodSteps : public StudyDatabase {
protected:
    QStringList LocalRows() { return Rows(LocalFoodsPath(), kBaseFoodRows); }
};

TEST_F(BaseFoodSteps, QualifiedAndBrandedFoodsWithoutRowsGetOneRowOfTheirBase)
{
    const int32_t bread = AddLocalFood(QStringLiteral("Bread,White"));
    AddLocalFood(QStringLiteral("Bread,White,<-toasted->"));
    AddLocalFood(QStringLiteral("Bread,White::Acme"));
    AddLocalFood(QStringLiteral("bread,white,<-thick->::Acme"));
    const int32_t sliced = AddLocalFood(QStringLiteral("Bread,White,<-sliced->"));
    AddRows(LocalFoodsPath(), sliced, {{QStringLiteral("Flour"), QStringLiteral("20 g")}});
    AddLocalFood(QStringLiteral("Milk,<-warm->"));                               // no "Milk" among the local foods
    AddLocalFood(QStringLiteral("Bread,White,<-template->"), 1);                 // in the templates folder
    AddLocalFood(QStringLiteral("Bread,White,<-deleted->"), ProgramDatabase::DeletedItemsFolderId);
    AddDocument(LocalFoodsPath(), QStringLiteral("Bread,White,<-record->"));     // a diet record, not a food
    Open();
    tasks->MapFDDFoodsToBaseFoods();

    const QString b = QString::number(bread);
    const QStringList expected{
        QStringLiteral("Bread,White,<-sliced->|1|Flour|20 g|||||"),
        // The row names the base as the food's own name spells it.
        QStringLiteral("bread,white,<-thick->::Acme|1|bread,white|100 g|") + b + QStringLiteral("||||$AUTO-BASE$"),
        QStringLiteral("Bread,White,<-toasted->|1|Bread,White|100 g|") + b + QStringLiteral("||||$AUTO-BASE$"),
        QStringLiteral("Bread,White::Acme|1|Bread,White|100 g|") + b + QStringLiteral("||||$AUTO-BASE$"),
    };
    EXPECT_EQ(LocalRows(), expected);
    EXPECT_EQ(boxes.Count(QStringLiteral("done")), 1);
    // Every recipe outside the templates and deleted items is walked.
    EXPECT_EQ(progress.maxima, QList<int32_t>{6});
    EXPECT_EQ(progress.starts, 1);
    EXPECT_EQ(progress.increments, 6);

    // A second run finds every mapped food with its row.
    Open();
    tasks->MapFDDFoodsToBaseFoods();
    EXPECT_EQ(LocalRows(), expected);
}

TEST_F(BaseFoodSteps, WithoutTheLocalFoodsTheMappingSaysSoAndChangesNothing)
{
    QFile::remove(LocalFoodsPath());
    Open();
    tasks->MapFDDFoodsToBaseFoods();
    EXPECT_EQ(boxes.Count(QStringLiteral("needs the local foods database")), 1);
    EXPECT_EQ(boxes.Count(QStringLiteral("done")), 0);
    EXPECT_TRUE(progress.maxima.isEmpty());
}

TEST_F(BaseFoodSteps, AWriteThatFailsRollsTheMappingBack)
{
    AddLocalFood(QStringLiteral("Bread,White"));
    AddLocalFood(QStringLiteral("Bread,White,<-toasted->"));
    AddLocalFood(QStringLiteral("Bread,White::Acme"));
    // The first row goes in; the second is refused.
    RawSqlite(LocalFoodsPath(), QStringLiteral("CREATE TRIGGER OneRowOnly BEFORE INSERT ON DocFoods "
                                               "WHEN (SELECT COUNT(*) FROM DocFoods) > 0 "
                                               "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    Open();
    EXPECT_THROW(tasks->MapFDDFoodsToBaseFoods(), CxError);
    EXPECT_EQ(Workspace::Level(), 0);
    EXPECT_EQ(boxes.Count(QStringLiteral("done")), 0);
    tasks.reset();
    EXPECT_TRUE(LocalRows().isEmpty());
}

TEST_F(BaseFoodSteps, TheAutomaticMeasuresGoWhereverTheyLie)
{
    const int32_t food = AddDocument(StudyPath(), QStringLiteral("Bread,White"), ProgramDatabase::MyDocumentsFolderId,
                                     kRecipeTemplate, 1);
    const int32_t record = AddRecord(QStringLiteral("12345"));
    // The templates folder's "Recipe" template (document 11) holds one too.
    const struct {
        int32_t id;
        const char *measure;
        const char *description;
    } measures[] = {
        {food, "slice", "$AUTO-1$"},   {food, "cup", "$auto-1$"}, {food, "loaf", "$AUTO-1$ kept"},
        {food, "piece", nullptr},      {record, "bowl", "$AUTO-1$"}, {kRecipeTemplate, "serve", "$AUTO-1$"},
    };
    for (const auto &m : measures)
        Study(QStringLiteral("INSERT INTO DocMeasures (Id, Measure, EPWeight, Description) VALUES (?, ?, 30, ?)"),
              {Variant(m.id), Variant(QString::fromLatin1(m.measure)),
               m.description ? Variant(QString::fromLatin1(m.description)) : Variant::Null()});
    Open();
    tasks->ImportQUELTMappingVCFsAndCMsForQUELTBaseFoods();
    EXPECT_EQ(Rows(StudyPath(), QStringLiteral("SELECT Id, Measure, Description FROM DocMeasures ORDER BY Measure")),
              (QStringList{QString::number(food) + QStringLiteral("|loaf|$AUTO-1$ kept"),
                           QString::number(food) + QStringLiteral("|piece|")}));
    EXPECT_EQ(boxes.Count(QStringLiteral("done")), 1);
    // The walk over the study's one recipe paces the bar.
    EXPECT_EQ(progress.maxima, QList<int32_t>{1});
    EXPECT_EQ(progress.increments, 1);
}

TEST_F(BaseFoodSteps, AStudyThatListsNoRecipeKeepsItsAutomaticMeasures)
{
    const int32_t record = AddRecord(QStringLiteral("12345"));
    Study(QStringLiteral("INSERT INTO DocMeasures (Id, Measure, EPWeight, Description) VALUES (?, 'bowl', 30, ?)"),
          {Variant(record), Variant(StudyMarkers::AutoOne)});
    // Not even the local foods are needed.
    QFile::remove(LocalFoodsPath());
    Open();
    tasks->ImportQUELTMappingVCFsAndCMsForQUELTBaseFoods();
    EXPECT_EQ(Rows(StudyPath(), QStringLiteral("SELECT Measure FROM DocMeasures")),
              QStringList{QStringLiteral("bowl")});
    EXPECT_EQ(boxes.Count(QStringLiteral("done")), 1);
}

} // namespace
} // namespace the_base_food_steps_map_qualified_foods
