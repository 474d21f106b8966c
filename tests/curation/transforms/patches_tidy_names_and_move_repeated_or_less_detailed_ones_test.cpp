// The tidying transforms: "dk ..." and "other ..." terms cut to the bare word,
// blanks and ampersands formatted, a name met again deleted, and a name with a
// more detailed namesake moved to "Problem1", in every folder.
#include "tests/curation/transforms/TransformsDatabase.h"

using namespace TransformsTest;

namespace {

// Checks the tidying steps, which either rewrite names in place or move documents to another
// folder. The two rewriting tests hand a table of names before and after to ExpectNames, which
// stores them, opens the file, runs the given step and compares. The two moving tests store their
// own documents and then look at folders, since a repeated or less detailed name is moved and not
// erased. Documents in the deleted folder take part in all four tests.
class NamePatches : public TransformsDatabase {
protected:
    struct Case {
        const char *name;
        const char *after;
        // Left out for ordinary foods. The rows that give kDeletedFolder show that a step also
        // rewrites names of deleted documents.
        int32_t folder = kFoodsFolder;
    };
    // Adds the cases' documents, runs the step and compares each name.
    template <class Step>
    void ExpectNames(std::initializer_list<Case> cases, Step step)
    {
        QVector<int32_t> ids;
        for (const Case &c : cases)
            ids << AddDocument(DocRow{.name = QString::fromUtf8(c.name), .folder = c.folder});
        // The file is opened here, after the documents are stored, so a test using this helper
        // does not call Open itself.
        Open();
        step();
        int i = 0;
        for (const Case &c : cases)
            EXPECT_EQ(NameOf(ids[i++]), QString::fromUtf8(c.after)) << c.name;
    }
};

// A term is cut only if a blank follows the word, so dk alone keeps its small letters and dkx y is
// left alone. A term at the very start is not enough to set off a change: dk brand,Chicken stays,
// but with a later dk term both are cut.
TEST_F(NamePatches, DkAndOtherTermsAreCutToTheBareWord)
{
    ExpectNames(
        {
            {"Chicken,dk cooking method", "Chicken,DK"},
            {"Chicken,DK Brand", "Chicken,DK"},
            {"Chicken,dk", "Chicken,dk"},
            {"Chicken,dkx y", "Chicken,dkx y"},
            {"dk brand,Chicken,dk type", "DK,Chicken,DK"},
            {"dk brand,Chicken", "dk brand,Chicken"},
            {"Bread,other type", "Bread,other"},
            {"Bread,Other type,dk brand", "Bread,other,DK"},
            {"other kind,Bread", "other kind,Bread"},
            {"Bread, other type", "Bread, other type"},
            {"Old,dk kind", "Old,DK", kDeletedFolder},
        },
        [&] {
            // Both steps run over the same names. Bread,Other type,dk brand needs the two of them:
            // the first turns its last term into DK, the second its middle term into other.
            fdd.ApplyDKPatch();
            fdd.ApplyOtherPatch();
        });
}

// The comma rows behave as one pass that halves pairs of commas, followed by the loss of one
// trailing comma. Tea,,,, becomes Tea,, and then Tea, while a,,,b becomes a,,b and has no trailing
// comma to lose.
TEST_F(NamePatches, FormattingTrimsTermsAndSpacesAmpersands)
{
    ExpectNames(
        {
            {"Fish&chips, large ,", "Fish & chips,large"},
            {"Salt , & ,pepper", "Salt,&,pepper"},
            {"Fish  &  chips", "Fish & chips"},
            {"Tea,milk& sugar,hot,", "Tea,milk & sugar,hot"},
            {"Soup ,pea", "Soup,pea"},
            {"a,,,b", "a,,b"},
            {"Tea,,", "Tea"},
            {"Tea,,,,", "Tea,"},
            {"Fish & chips", "Fish & chips"},
            {"Old ,tea", "Old,tea", kDeletedFolder},
        },
        [&] { fdd.ApplyFormattingPatch(); });
}

TEST_F(NamePatches, ANameMetAgainInAnyCaseIsDeleted)
{
    const int32_t skim = AddDocument(QStringLiteral("Milk,skim"));
    const int32_t skimUpper = AddDocument(QStringLiteral("MILK,Skim"));
    const int32_t deletedBread = AddDocument(QStringLiteral("Bread,white"), kDeletedFolder);
    const int32_t liveBread = AddDocument(QStringLiteral("bread,WHITE"), kTemplatesFolder);
    const int32_t tea1 = AddDocument(QStringLiteral("Tea"));
    const int32_t tea2 = AddDocument(QStringLiteral("Tea"));
    const int32_t tea3 = AddDocument(QStringLiteral("Tea"), kTemplatesFolder);
    // The trailing blank makes this a different name, so it must survive beside the three copies
    // of Tea.
    const int32_t teaBlank = AddDocument(QStringLiteral("Tea "));
    Open();
    fdd.RemoveDuplicates();
    // The test does not fix which of the two copies goes, only that one is deleted and the other
    // stays where it was.
    const QList<int32_t> milkFolders{FolderOf(skim), FolderOf(skimUpper)};
    EXPECT_EQ(milkFolders.count(kDeletedFolder), 1);
    EXPECT_EQ(milkFolders.count(kFoodsFolder), 1);
    // A deleted document met first sends its live namesake to the deleted ones.
    EXPECT_EQ(FolderOf(deletedBread), kDeletedFolder);
    EXPECT_EQ(FolderOf(liveBread), kDeletedFolder);
    const QList<int32_t> teaFolders{FolderOf(tea1), FolderOf(tea2), FolderOf(tea3)};
    // Of three copies exactly one survives; copies in different folders count as repeats of each
    // other.
    EXPECT_EQ(teaFolders.count(kDeletedFolder), 2);
    EXPECT_EQ(FolderOf(teaBlank), kFoodsFolder);
    // Names stay as they were.
    EXPECT_EQ(NameOf(skimUpper), QStringLiteral("MILK,Skim"));
}

// A namesake is more detailed if it starts with the whole name and a comma, in any letter case.
// Coffee therefore stays beside Coffeecake,iced. Rice? stays too, although as a pattern it would
// match the start of Ricex,boiled.
TEST_F(NamePatches, ANameWithAMoreDetailedNamesakeMovesToProblem1)
{
    const struct {
        const char *name;
        int32_t folder;
        bool moves;
    } cases[] = {
        {"Tea", kFoodsFolder, true},
        {"Tea,black", kFoodsFolder, true},
        {"Tea,black,with milk", kFoodsFolder, false},
        {"Coffee", kFoodsFolder, false},
        {"Coffeecake,iced", kFoodsFolder, false},
        {"BREAD", kFoodsFolder, true},
        {"bread,white", kFoodsFolder, false},
        // Quotes and pattern characters of a name are taken literally.
        {"Shepherd's pie", kFoodsFolder, true},
        {"Shepherd's pie,beef", kFoodsFolder, false},
        {"Milk [skim]", kFoodsFolder, true},
        {"Milk [skim],UHT", kFoodsFolder, false},
        {"Cream [x]", kFoodsFolder, false},
        {"Cream x,thick", kFoodsFolder, false},
        {"Rice*", kFoodsFolder, true},
        {"Rice*,brown", kFoodsFolder, false},
        {"Rice?", kFoodsFolder, false},
        {"Ricex,boiled", kFoodsFolder, false},
        {"Pie#", kFoodsFolder, false},
        {"Pie1,apple", kFoodsFolder, false},
        {"Juice_1", kFoodsFolder, false},
        {"JuiceA1,fresh", kFoodsFolder, false},
        {"Sugar 50%", kFoodsFolder, false},
        {"Sugar 50 percent,raw", kFoodsFolder, false},
        // The deleted documents take part both ways.
        {"Soup", kDeletedFolder, true},
        {"Soup,pea", kFoodsFolder, false},
        {"Cake", kFoodsFolder, true},
        {"Cake,iced", kDeletedFolder, false},
    };
    QVector<int32_t> ids;
    for (const auto &c : cases)
        ids << AddDocument(DocRow{.name = QString::fromUtf8(c.name), .folder = c.folder});
    Open();
    fdd.RemoveFoodsWhereLessDetail();
    const int32_t problems = FolderId(QStringLiteral("Problem1"));
    // Without a valid folder ID the comparisons below would mean nothing, so the test ends here.
    ASSERT_GT(problems, 0);
    for (int i = 0; i < ids.size(); ++i)
        EXPECT_EQ(FolderOf(ids[i]), cases[i].moves ? problems : cases[i].folder) << cases[i].name;

    // A second run finds the folder and moves nothing more.
    fdd.RemoveFoodsWhereLessDetail();
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM Folders WHERE Name='Problem1'")), QStringList{"1"});
    // The expected names are in text order, not in the order they were stored. Tea,black is among
    // them because Tea,black,with milk is longer still.
    EXPECT_EQ(NamesIn(problems),
              (QStringList{"BREAD", "Cake", "Milk [skim]", "Rice*", "Shepherd's pie", "Soup", "Tea", "Tea,black"}));
}

} // namespace
