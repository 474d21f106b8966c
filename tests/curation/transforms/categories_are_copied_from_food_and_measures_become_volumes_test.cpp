// The steps beside the name rewrites: nine category documents copied from
// "Food" with their question codes, "cm cubed" measures turned into the
// document's volume, and "name; description" measures split in two.
#include "tests/curation/transforms/TransformsDatabase.h"

#include "common/CxError.h"

using namespace TransformsTest;

namespace {

// Checks three steps against the file itself: a test writes its rows over short connections, opens
// the transforms' session, runs the step and reads the tables back over another connection. What
// is compared is therefore what was stored, not what the session holds in memory. Rows must be in
// place before the step runs, and the session stays open until TearDown closes it.
class CategoriesAndMeasures : public TransformsDatabase {};

TEST_F(CategoriesAndMeasures, EachRunCopiesFoodIntoTheNineCategories)
{
    Open();
    Access::CreateCategoryDocuments(fdd);
    // Rows joins Name and Description with "|", so "VEGETABLE|TY" is the name and then its
    // question code. The list must stay in name order, because the query sorts by Name.
    const QStringList expected{"DRINK,HOMEMADE|R1",
                               "DRINK,PACKAGED|B1",
                               "DRINK,TAKEAWAY~RESTAURANT~CAFE|W",
                               "RECIPE,HOMEMADE|R1",
                               "RECIPE,PACKAGED|B1",
                               "RECIPE,TAKEAWAY~RESTAURANT~CAFE|W",
                               "SNACK FOOD|B1",
                               "SUPPLEMENT|B1",
                               "VEGETABLE|TY"};
    const int32_t categories = FolderId(QStringLiteral("Categories"));
    // FolderId gives -1 without such a folder; going on would query FolderID=-1 and report nine
    // missing rows instead of the missing folder.
    ASSERT_GT(categories, 0);
    auto categoryRows = [&] {
        return Rows(QStringLiteral("SELECT Name, Description FROM Documents WHERE FolderID=%1 ORDER BY Name, ID")
                        .arg(categories));
    };
    EXPECT_EQ(categoryRows(), expected);
    // Copies of "Food": its kind comes along.
    EXPECT_EQ(Rows(QStringLiteral("SELECT DISTINCT DocType FROM Documents WHERE FolderID=%1").arg(categories)),
              QStringList{"1"});

    // Existing ones are not looked for: a second run makes nine more.
    Access::CreateCategoryDocuments(fdd);
    // Sorting by Name and then ID puts equal names side by side, so each expected row is doubled
    // in place: eighteen rows, in one "Categories" folder that both runs share.
    QStringList twice;
    for (const QString &row : expected)
        twice << row << row;
    EXPECT_EQ(categoryRows(), twice);
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM Folders WHERE Name='Categories'")), QStringList{"1"});
}

TEST_F(CategoriesAndMeasures, WithoutAFoodDocumentNoCategoryIsMade)
{
    // The step finds its source by the name "Food", so renaming document 12 is enough to take it
    // away.
    Exec(QStringLiteral("UPDATE Documents SET Name='Food item' WHERE ID=12"));
    const int32_t before = Rows(QStringLiteral("SELECT ID FROM Documents")).size();
    Open();
    try {
        Access::CreateCategoryDocuments(fdd);
        ADD_FAILURE() << "categories made without a Food document";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Description(), QStringLiteral("No document named Food to copy."));
    }
    // The failure must come before anything is left behind: neither a document nor the
    // "Categories" folder.
    EXPECT_EQ(Rows(QStringLiteral("SELECT ID FROM Documents")).size(), before);
    EXPECT_EQ(FolderId(QStringLiteral("Categories")), -1);
}

TEST_F(CategoriesAndMeasures, CmCubedMeasuresBecomeTheDocumentsVolume)
{
    const int32_t milk = AddDocument(QStringLiteral("Milk"));
    // The measure's weight becomes VolumeG and VolumeML becomes 1: 0.96 g to 1 ml. The "cup" row
    // has to survive.
    AddMeasure(milk, QStringLiteral("cm cubed"), 0.96);
    AddMeasure(milk, QStringLiteral("cup"), 250);
    const int32_t oil = AddDocument(QStringLiteral("Oil"));
    AddMeasure(oil, QStringLiteral("CM Cubed"), 0.92);
    const int32_t bread = AddDocument(QStringLiteral("Bread"));
    AddMeasure(bread, QStringLiteral("slice"), 30);
    // Only the whole name counts, in either case: "CM Cubed" is converted, "cm cubed x" is not.
    AddMeasure(bread, QStringLiteral("cm cubed x"), 0.3);
    Open();
    Access::ConvertCmCubedMeasures(fdd);

    auto volume = [&](int32_t id) {
        return Rows(QStringLiteral("SELECT VolumeG, VolumeML FROM Documents WHERE ID=%1").arg(id));
    };
    auto measures = [&](int32_t id) {
        return Rows(QStringLiteral("SELECT Measure FROM DocMeasures WHERE Id=%1 ORDER BY Measure").arg(id));
    };
    EXPECT_EQ(volume(milk), QStringList{"0.96|1"});
    EXPECT_EQ(measures(milk), QStringList{"cup"});
    EXPECT_EQ(volume(oil), QStringList{"0.92|1"});
    EXPECT_TRUE(measures(oil).isEmpty());
    // Two Null columns read as "|", so the bread was given no volume.
    EXPECT_EQ(volume(bread), QStringList{"|"});
    EXPECT_EQ(measures(bread), (QStringList{"cm cubed x", "slice"}));
}

TEST_F(CategoriesAndMeasures, MeasureNamesSplitAtTheirFirstSemicolon)
{
    const int32_t loaf = AddDocument(QStringLiteral("Loaf"));
    // A measure of the shortened name is there already: the split is refused
    // and the row stays; the rest go on.
    AddMeasure(loaf, QStringLiteral("slice"), 30);
    // Splitting would give this loaf a second "slice".
    AddMeasure(loaf, QStringLiteral("slice;thin"), 20);
    const int32_t bread = AddDocument(QStringLiteral("Bread"));
    AddMeasure(bread, QStringLiteral("slice; thick"), 40);
    AddMeasure(bread, QStringLiteral("piece;"), 50);
    // The first semicolon alone divides the text: measure "a", description "b;c". Blanks around
    // both parts go, as " bowl ; large " shows, and "piece;" leaves the description empty.
    AddMeasure(bread, QStringLiteral("a;b;c"), 1);
    AddMeasure(bread, QStringLiteral(" bowl ; large "), 300);
    AddMeasure(bread, QStringLiteral("cup"), 250, QStringLiteral("metric"));
    Open();
    fdd.SplitMeasureDescriptions();

    auto measures = [&](int32_t id) {
        return Rows(
            QStringLiteral("SELECT Measure, Description, EPWeight FROM DocMeasures WHERE Id=%1 ORDER BY Measure")
                .arg(id));
    };
    // The refused row keeps its full name and its weight of 20, and the bread's rows are split all
    // the same.
    EXPECT_EQ(measures(loaf), (QStringList{"slice||30", "slice;thin||20"}));
    EXPECT_EQ(measures(bread),
              (QStringList{"a|b;c|1", "bowl|large|300", "cup|metric|250", "piece||50", "slice|thick|40"}));
}

} // namespace
