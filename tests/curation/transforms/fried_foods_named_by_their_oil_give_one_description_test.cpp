// Fried foods named by their oil: the first oil variant of a fried description
// gives one new description without the oil term, with "F" among its codes, in
// "FriedDocuments"; every oil-named document moves into "_SupercededOils";
// documents already in a folder beginning "_" are left alone, so a second run
// makes nothing. The fix-ups on fresh copies of the developer's files.
#include "tests/curation/transforms/TransformsDatabase.h"

#include "common/CxError.h"
#include "curation/transforms/FDDFriedCodes.h"
#include "data/access/DAODBEngine.h"

namespace fried_foods_named_by_their_oil_give_one_description {
namespace {

using namespace TransformsTest;

// Runs the oil fix-up on documents with known names and codes, first directly on the working file
// and then through the methods that make their own copy of a file. One table of cases carries both
// the input and the folder each document should end in, so the tests share it. The direct runs
// need the session opened first; the post fix-ups need FixupFolder set and open and close the
// session themselves. The code and term rules are also tested alone, on plain texts.
class FriedFoods : public TransformsDatabase {
protected:
    // Left-out fields mean no codes, a place in the foods folder and no move; an empty description
    // is stored as Null.
    struct Case {
        const char *name;
        const char *description = "";
        bool archived = false;  // in "_Archived"
        bool superseded = false; // moves to "_SupercededOils"
    };
    // Adds the cases' documents; their ids.
    QVector<int32_t> AddCases(const std::vector<Case> &cases)
    {
        // Looked up first so that a second call does not add another "_Archived".
        const int32_t archive = FolderId(QStringLiteral("_Archived")) > 0 ? FolderId(QStringLiteral("_Archived"))
                                                                           : AddFolder(QStringLiteral("_Archived"));
        // Kept in the order of the cases, so that ids[i] belongs to the i-th case.
        QVector<int32_t> ids;
        for (const Case &c : cases)
            ids << AddDocument(DocRow{.name = QString::fromUtf8(c.name),
                                      .folder = c.archived ? archive : kFoodsFolder,
                                      .description = QString::fromUtf8(c.description)});
        return ids;
    }
    // Name and Description of the new descriptions, in name order.
    QStringList Made() const
    {
        // Without the folder the id is -1 and the list comes out empty.
        const int32_t made = FolderId(QStringLiteral("FriedDocuments"));
        return Rows(QStringLiteral("SELECT Name, Description FROM Documents WHERE FolderID=%1 ORDER BY Name").arg(made));
    }
    static const std::vector<Case> &Cases()
    {
        // Eight of these are to move but only six descriptions come of them, since the two
        // chickens share one and the two milks another. The fish stay put: one names no oil, one
        // says only "oil", and "deep fried" is not among the fried terms taken. The brackets in
        // "Milk [skim]" must be matched as plain characters when its second oil looks for the
        // description already made.
        static const std::vector<Case> cases = {
            {.name = "Chicken,fried,olive oil", .superseded = true},
            // Another oil of the description just made: it moves and makes none.
            {.name = "Chicken,fried,peanut oil", .description = "sp", .superseded = true},
            {.name = "Fish,fried"},
            {.name = "Fish,fried,oil"},
            {.name = "Fish,deep fried,canola oil"},
            {.name = "Vegetables,stir-fry,sesame oil", .description = " B1; ", .superseded = true},
            {.name = "Rice,stir fried,peanut oil", .description = "F", .superseded = true},
            {.name = "Noodles,stir-fried,canola oil", .description = "R1;F", .superseded = true},
            {.name = "Milk [skim],fried,canola oil", .superseded = true},
            {.name = "Milk [skim],fried,olive oil", .superseded = true},
            {.name = "Beef,fried,olive oil", .archived = true},
            {.name = "Pork,stir-fry,sesame oil", .archived = true},
            {.name = "Potato,FRIED,Canola Oil", .description = "B1 sp", .superseded = true},
        };
        return cases;
    }
};

TEST_F(FriedFoods, TheFirstOilVariantGivesADescriptionWithoutItAndEveryOneMovesAside)
{
    const QVector<int32_t> ids = AddCases(Cases());
    // The new description is a copy of the oil document: its food rows come along.
    Exec(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodName, Qty) VALUES (?, 1, 'Chicken', '100g')"),
         {Variant(ids[0])});
    Open();
    // The expected codes come from the first variant: "Chicken,fried" gets "F" alone, without the
    // "sp" of the peanut oil document.
    Access::ApplyFriedOilFixups(fdd);

    // The document store keeps a text without its trailing blanks (" F " as " F").
    EXPECT_EQ(Made(), (QStringList{"Chicken,fried|F", "Milk [skim],fried|F", "Noodles,stir-fried| R1 F",
                                   "Potato,FRIED|B1 sp  F", "Rice,stir fried| F", "Vegetables,stir-fry|B1   F"}));
    const int32_t superseded = FolderId(QStringLiteral("_SupercededOils"));
    ASSERT_GT(superseded, 0);
    for (int i = 0; i < ids.size(); ++i) {
        const Case &c = Cases()[size_t(i)];
        // An archived document has to stay in its own folder, although "Beef,fried,olive oil"
        // would otherwise qualify.
        const int32_t unchanged = c.archived ? FolderId(QStringLiteral("_Archived")) : kFoodsFolder;
        EXPECT_EQ(FolderOf(ids[i]), c.superseded ? superseded : unchanged) << c.name;
        EXPECT_EQ(NameOf(ids[i]), QString::fromUtf8(c.name));
    }
    // The food row was added to the oil document only, so finding it under the new name shows that
    // it was copied along.
    EXPECT_EQ(Rows(QStringLiteral("SELECT f.FoodName, f.Qty FROM Documents d, DocFoods f "
                                  "WHERE f.Id=d.ID AND d.Name='Chicken,fried'")),
              QStringList{QStringLiteral("Chicken|100g")});

    // The oil documents are in a folder beginning "_" now: nothing is made again.
    const QStringList folders = Rows(QStringLiteral("SELECT Name FROM Folders ORDER BY ID"));
    const QString everyDocument = QStringLiteral("SELECT ID, Name, FolderID, Description FROM Documents ORDER BY ID");
    // Ids are part of the snapshot, so documents deleted and made anew under the same names would
    // be noticed.
    const QStringList documents = Rows(everyDocument);
    Access::ApplyFriedOilFixups(fdd);
    EXPECT_EQ(Rows(QStringLiteral("SELECT Name FROM Folders ORDER BY ID")), folders);
    EXPECT_EQ(Rows(everyDocument), documents);
}

// Works on text alone, so it needs no fixture or database.
TEST(FriedCodes, FIsJoinedToTheCodesOfTheOilNamedOriginal)
{
    // An "F" already there as a whole code, in either case, is not added again; the text only gets
    // a blank at each end. "FI" is a different code and becomes "FI  F", while ";" holds no code
    // and gives just "F".
    const struct {
        const char *codes;
        const char *withF;
    } cases[] = {
        {"", "F"},          {" B1; ", "B1   F"}, {"F", " F "},       {"f", " f "},
        {"R1;F", " R1 F "}, {"B1 sp", "B1 sp  F"}, {"FI", "FI  F"}, {";", "F"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FDDFriedCodes::WithFriedCode(QString::fromUtf8(c.codes)), QString::fromUtf8(c.withF)) << c.codes;
}

TEST_F(FriedFoods, TheTermTestTakesWholeTermsWithoutCase)
{
    // Terms are compared exactly as they stand between the commas: "fried rice" is another term,
    // and so is " fried" with its leading blank.
    const struct {
        const char *name;
        const char *term;
        bool has;
    } cases[] = {
        {"fried,chicken", "fried", true},  {"Chicken,FRIED", "fried", true}, {"Chicken,fried,oil", "Fried", true},
        {"fried", "fried", true},          {"Chicken,deep fried", "fried", false},
        {"Chicken,fried rice", "fried", false}, {"Chicken, fried", "fried", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Access::HasTerm(fdd, QString::fromUtf8(c.name), QString::fromUtf8(c.term)), c.has) << c.name;
}

TEST_F(FriedFoods, TheSelectionOnlyRunChangesNothing)
{
    // The same cases that the full run moves and copies, so unchanged tables mean that nothing was
    // written.
    AddCases(Cases());
    const QStringList folders = Rows(QStringLiteral("SELECT * FROM Folders ORDER BY ID"));
    const QStringList documents = Rows(QStringLiteral("SELECT * FROM Documents ORDER BY ID"));
    Open();
    fdd.ApplyFriedFixupsB();
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM Folders ORDER BY ID")), folders);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM Documents ORDER BY ID")), documents);
}

TEST_F(FriedFoods, ThePostFixupsWorkOnAFreshCopyOfTheirFile)
{
    // Each case names the file read, the file written and the method that does both.
    const struct {
        const char *source;
        const char *copy;
        void (FDDTransformFunctionsClass::*run)();
    } cases[] = {
        {"kelmora2009Ref.mdb", "kelmora2009.cxb", &FDDTransformFunctionsClass::ApplyPostFixups},
        {"kelmora2009.mdb", "kelmora2009test.mdb", &FDDTransformFunctionsClass::ApplyDKPostFixups},
    };
    AddDocuments({QStringLiteral("Chicken,fried,olive oil"), QStringLiteral("Bacon,breakfast,fried,fat not trimmed")});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.copy);
        const QString source = folder.Path(QString::fromLatin1(c.source));
        const QString copy = folder.Path(QString::fromLatin1(c.copy));
        // The second case reads the working file itself, which must not be removed. The first
        // needs a copy of it, and QFile::copy does not overwrite, hence the removal before it.
        if (source != WorkingPath()) {
            QFile::remove(source);
            ASSERT_TRUE(QFile::copy(WorkingPath(), source));
        }
        // An earlier copy, which the fresh one replaces.
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(WorkingPath(), copy));
        // Document 900 exists only in the earlier copy, and AddDocument's ids start at 1000, so
        // none of the test's own documents can be mistaken for it. Had the run worked on the old
        // copy, it would still be there afterwards.
        ExecOn(copy, QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, DocType) VALUES (900, 'Stale,fried,olive oil', 6, 1)"));
        // Taken after the test's own writes, so that any later difference comes from the run.
        const QByteArray sourceBytes = SessionTest::Digest(source);

        fdd.FixupFolder = folder.path();
        (fdd.*c.run)();
        // The method closes the session it opened; a session left behind would keep hold of the
        // copy.
        EXPECT_EQ(Access::WorkDB(fdd), nullptr);
        EXPECT_EQ(SessionTest::Digest(source), sourceBytes);
        EXPECT_EQ(TransformRows(copy, QStringLiteral("SELECT d.Name FROM Documents d, Folders f WHERE "
                                                     "d.FolderID=f.ID AND f.Name='FriedDocuments'")),
                  QStringList{QStringLiteral("Chicken,fried")});
        EXPECT_TRUE(TransformRows(copy, QStringLiteral("SELECT Name FROM Documents WHERE ID=900")).isEmpty());
    }
    // No temporary file is left beside them.
    for (const QString &file : folder.Files())
        EXPECT_FALSE(file.startsWith(QLatin1Char('.'))) << file.toStdString();
}

TEST_F(FriedFoods, AMissingFileOrFolderEndsThePostFixupsBeforeTheCopyIsTouched)
{
    const QString copy = folder.Path(QStringLiteral("kelmora2009.cxb"));
    ASSERT_TRUE(QFile::copy(WorkingPath(), copy));
    // The copy already exists, so a run that replaced it before checking its inputs would change
    // this digest.
    const QByteArray before = SessionTest::Digest(copy);
    try {
        // FixupFolder has not been set yet; the error has to name the property.
        fdd.ApplyPostFixups();
        ADD_FAILURE() << "ran without a fix-up folder";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::InvalidPropertyValue);
        EXPECT_TRUE(e.Description().contains(QStringLiteral("FixupFolder"))) << e.Description().toStdString();
    }
    // The folder is now given, but no "kelmora2009Ref.mdb" lies in it.
    fdd.FixupFolder = folder.path();
    try {
        fdd.ApplyPostFixups();
        ADD_FAILURE() << "ran without the reference file";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::FileNotFound);
    }
    EXPECT_EQ(SessionTest::Digest(copy), before);
}

TEST_F(FriedFoods, AGenuineAccessReferenceIsConvertedNotCopied)
{
    const QString nwind = TestSupport::FixturesDir() + QStringLiteral("/access/nwind.mdb");
    if (!QFileInfo::exists(nwind))
        GTEST_SKIP() << "no Access fixture";
    ASSERT_TRUE(QFile::copy(nwind, folder.Path(QStringLiteral("kelmora2009Ref.mdb"))));
    fdd.FixupFolder = folder.path();
    // No program database: the fix-up itself fails on it.
    EXPECT_THROW(fdd.ApplyPostFixups(), CxError);
    const QString copy = folder.Path(QStringLiteral("kelmora2009.cxb"));
    // The conversion comes before the fix-up, so the copy is there despite the error. A plain copy
    // would still be an Access file.
    EXPECT_EQ(DAODBEngine::KindOfFile(copy), DAODBEngine::FileKind::Sqlite);
    // The three shippers show that rows were carried over, not just the tables.
    EXPECT_EQ(TransformRows(copy, QStringLiteral("SELECT COUNT(*) FROM Shippers")), QStringList{QStringLiteral("3")});
}

} // namespace
} // namespace fried_foods_named_by_their_oil_give_one_description
