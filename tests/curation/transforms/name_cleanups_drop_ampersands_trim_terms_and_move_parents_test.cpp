// The name clean-ups: "&" terms dropped, every term trimmed, and every document
// whose name begins a longer name moved into the review folder, names compared
// as texts (letter case ignored) and never as patterns.
#include "tests/curation/transforms/TransformsDatabase.h"

#include "common/CxError.h"


namespace name_cleanups_drop_ampersands_trim_terms_and_move_parents {
namespace {

using namespace TransformsTest;

// Checks the clean-ups that rewrite names or move documents by comparing names. Most tests store
// documents, open the working file, run one clean-up and compare names or folders afterwards. A
// trigger on the Name column also records updates, so the tests can tell a name left alone from
// one written back unchanged. The parent tests cover whole runs, including a very large one, and
// the two helpers that build a prefix rule and collect the parents matching it.
class NameCleanups : public TransformsDatabase {
protected:
    // Every write of a Name leaves a row in NameWrites.
    void CountNameWrites()
    {
        Exec(QStringLiteral("CREATE TABLE NameWrites (id LONG)"));
        // Only updates fire the trigger, so adding the test documents is not counted. An update
        // that stores the same text again does count.
        SessionTest::RawStatement(WorkingPath(), "CREATE TRIGGER CountNameWrites AFTER UPDATE OF Name ON Documents "
                                                 "BEGIN INSERT INTO NameWrites VALUES (NEW.ID); END");
    }
    // Needs CountNameWrites to have run first, since that makes the table read here.
    int Writes(int32_t id) const
    {
        return Rows(QStringLiteral("SELECT id FROM NameWrites WHERE id=%1").arg(id)).size();
    }
    // The folders made by the run, by name.
    QStringList FoldersNamed(const QString &pattern) const
    {
        // The star stands for any run of characters and letter case is ignored. Asking for fix*
        // thus finds FIX as well as Fix, and would also show a second review folder with a longer
        // name.
        return Rows(QStringLiteral("SELECT Name FROM Folders WHERE Name LIKE '%1' ORDER BY ID").arg(pattern));
    }
};

// A term goes only if it is exactly an ampersand with a comma before it and a comma or the end of
// the name after it. That is why the leading one in &,Tea stays, as does the one with blanks
// around it.
TEST_F(NameCleanups, AnAmpersandTermIsDroppedWhereItStandsAlone)
{
    const struct {
        const char *name;
        const char *after;
    } cases[] = {
        {"Bread,&,butter", "Bread,butter"},
        {"Tea,&", "Tea"},
        // The second "&" is not looked at again after the first replacement.
        {"A,&,&,B", "A,&,B"},
        // Both changes come from the name as read; the trailing one is stored last.
        {"Tea,&,milk,&", "Tea,&,milk"},
        {"&,Tea", "&,Tea"},
        {"Fish & chips", "Fish & chips"},
        {"Salt, & ,pepper", "Salt, & ,pepper"},
        {"Tea,&&", "Tea,&&"},
    };
    CountNameWrites();
    QVector<int32_t> ids;
    for (const auto &c : cases)
        ids << AddDocument(QString::fromUtf8(c.name));
    Open();
    Access::RemoveAmpersandTerms(fdd);
    for (int i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(NameOf(ids[i]), QString::fromUtf8(cases[i].after)) << cases[i].name;
        // Only names meant to stay are held to zero writes. A changed name may be written more
        // than once, because the middle and the trailing ampersand are stored separately.
        if (QString::fromUtf8(cases[i].after) == QString::fromUtf8(cases[i].name)) {
            EXPECT_EQ(Writes(ids[i]), 0) << cases[i].name;
        }
    }
}

// Each pair of blanks becomes one blank in a single pass, and the result is not searched again.
// Three blanks are a pair and a single, which gives two; four are two pairs, which also gives two.
TEST_F(NameCleanups, EveryTermIsTrimmedAndItsDoubleBlanksHalved)
{
    const struct {
        const char *name;
        const char *after;
    } cases[] = {
        {"Fish , fried", "Fish,fried"},
        {"Fish,deep   fried", "Fish,deep  fried"},
        {"Fish,deep    fried", "Fish,deep  fried"},
        {" Salt , & , pepper ", "Salt,&,pepper"},
        {"a,,b", "a,,b"},
        {"Tea,black", "Tea,black"},
        // Tabs are no blanks.
        {"Tea,\tblack", "Tea,\tblack"},
    };
    CountNameWrites();
    QVector<int32_t> ids;
    for (const auto &c : cases)
        ids << AddDocument(QString::fromUtf8(c.name));
    Open();
    fdd.TrimNameTerms();
    for (int i = 0; i < ids.size(); ++i) {
        // The step must write a changed name exactly once and must not write an unchanged one.
        const bool same = QString::fromUtf8(cases[i].after) == QString::fromUtf8(cases[i].name);
        EXPECT_EQ(NameOf(ids[i]), QString::fromUtf8(cases[i].after)) << cases[i].name;
        EXPECT_EQ(Writes(ids[i]), same ? 0 : 1) << cases[i].name;
    }
}

TEST_F(NameCleanups, ADocumentWithoutANameEndsTheTrimming)
{
    // A default QString is null, and the document is stored with a Null name rather than an empty
    // one.
    AddDocument(DocRow{.name = QString()});
    Open();
    try {
        fdd.TrimNameTerms();
        // Without this line the test would pass if no error were raised.
        ADD_FAILURE() << "a Null name was trimmed";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::InvalidUseOfNull);
    }
}

TEST_F(NameCleanups, NamesThatBeginALongerNameMoveToTheReviewFolder)
{
    // A second folder shows that names are compared across folders. Both copies of Bread,white
    // move, because Bread,white,toasted begins with that name and a comma, wherever the copies
    // lie. Breadcrumbs lacks the comma and so does not make Bread a parent.
    const int32_t archive = AddFolder(QStringLiteral("_Archived"));
    const struct {
        const char *name;
        int32_t folder;
        bool moves;
    } cases[] = {
        {"Bread", kFoodsFolder, true},
        {"Bread,white", kFoodsFolder, true},
        {"Bread,white", archive, true},
        {"Bread,white,toasted", kFoodsFolder, false},
        {"Breadcrumbs", kFoodsFolder, false},
        {"Juice", kFoodsFolder, true},
        {"JUICE,apple", kFoodsFolder, false},
        {"Cheese [low fat]", kFoodsFolder, true},
        {"Cheese [low fat],sliced", kFoodsFolder, false},
        // As patterns "Milk [skim]", "Tea?" and "Soup*" would take names they do not begin.
        {"Milk [skim]", kFoodsFolder, false},
        {"Milk s,fat free", kFoodsFolder, false},
        {"Tea?", kFoodsFolder, false},
        {"Teas,black", kFoodsFolder, false},
        {"Soup*", kFoodsFolder, false},
        {"Soup,pea", kFoodsFolder, false},
        {"Shepherd's pie", kFoodsFolder, true},
        {"Shepherd's pie,frozen", kFoodsFolder, false},
    };
    QVector<int32_t> ids;
    for (const auto &c : cases)
        ids << AddDocument(DocRow{.name = QString::fromUtf8(c.name), .folder = c.folder});
    Open();
    fdd.MoveParentNamesToFix();
    // Stops the test if the folder is missing or doubled, since the comparisons below all rest on
    // its ID.
    ASSERT_EQ(FoldersNamed(QStringLiteral("fix*")), QStringList{QStringLiteral("FIX")});
    const int32_t fix = FolderId(QStringLiteral("FIX"));
    for (int i = 0; i < ids.size(); ++i)
        EXPECT_EQ(FolderOf(ids[i]), cases[i].moves ? fix : cases[i].folder) << cases[i].name;

    // The next run finds the folder and adds to it.
    const int32_t jam = AddDocument(QStringLiteral("Jam"));
    AddDocument(QStringLiteral("Jam,apricot"));
    fdd.MoveParentNamesToFix();
    EXPECT_EQ(FoldersNamed(QStringLiteral("fix*")), QStringList{QStringLiteral("FIX")});
    EXPECT_EQ(FolderOf(jam), fix);
}

TEST_F(NameCleanups, AReviewFolderOfTheCuratorsOwnIsUsed)
{
    // Spelled differently from the FIX that a run makes itself. The folder must be found
    // regardless of case, keep its spelling and not get a second one beside it.
    const int32_t review = AddFolder(QStringLiteral("Fix"));
    const int32_t bread = AddDocument(QStringLiteral("Bread"));
    AddDocument(QStringLiteral("Bread,white"));
    Open();
    fdd.MoveParentNamesToFix();
    EXPECT_EQ(FolderOf(bread), review);
    EXPECT_EQ(FoldersNamed(QStringLiteral("fix*")), QStringList{QStringLiteral("Fix")});
}

// More names than a 16-bit count holds, and more parents than one statement
// moves: the parents among the last names move too, every one of them.
TEST_F(NameCleanups, EveryParentOfThirtyThreeThousandNamesMoves)
{
    // Collects the expected names in the order they are stored, for the comparison at the end.
    QStringList parents;
    {
        auto db = DAODBEngine::OpenDatabase(WorkingPath(), false, false, false, false);
        const QString insert = QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, DocType) VALUES (?, ?, 6, 1)");
        // One transaction holds all the inserts; committing each row on its own would make the
        // setup very slow.
        db->BeginTrans();
        int32_t id = 5000;
        for (int i = 0; i < 33000; ++i) {
            // Padding the number to five digits makes text order equal to number order, so the
            // expected list needs no sorting.
            const QString item = QStringLiteral("Item%1").arg(i, 5, 10, QLatin1Char('0'));
            db->Execute(insert, Variant(int32_t(128)), {Variant(id++), Variant(item + QStringLiteral(",raw"))});
            // The multiples of 70 from 0 to 32970 give 472 parents. With the 33000 longer names
            // that makes 33472 rows, beyond the 32767 a signed 16-bit count can reach.
            if (i % 70 == 0) {
                db->Execute(insert, Variant(int32_t(128)), {Variant(id++), Variant(item)});
                parents << item;
            }
        }
        db->CommitTrans();
        db->CloseDB();
    }
    // Sorts after every Item name, so a run that stopped early in name order would miss this
    // parent.
    AddDocument(QStringLiteral("Zucchini"));
    AddDocument(QStringLiteral("Zucchini,raw"));
    parents << QStringLiteral("Zucchini");
    Open();
    fdd.MoveParentNamesToFix();
    EXPECT_EQ(NamesIn(QStringLiteral("FIX")), parents);
}

TEST_F(NameCleanups, ThePrefixRuleAndTheParentSetIgnoreLetterCase)
{
    // The rule holds one entry: the key is the name followed by a comma and a star, the value is
    // the name itself.
    KeyedCollection<QString> rule = Access::PrefixRule(fdd, QStringLiteral("Bread,white"));
    ASSERT_EQ(rule.Count(), 1);
    EXPECT_EQ(rule.KeyAt(0), QStringLiteral("Bread,white,*"));
    EXPECT_EQ(rule.At(0), QStringLiteral("Bread,white"));
    EXPECT_TRUE(rule.Contains(QStringLiteral("BREAD,WHITE,*")));

    KeyedCollection<QString> parents;
    const QStringList names{QStringLiteral("Bread,white"), QStringLiteral("bread,WHITE,toasted"),
                            QStringLiteral("Bread,white,buttered")};
    Access::CollectParentNames(fdd, names, rule, parents, QStringLiteral("Bread"));
    // Adds to the same collection as the call before. Bread,white is already there in another
    // letter case, so the entry is not doubled and the first spelling stays.
    Access::CollectParentNames(fdd, names, Access::PrefixRule(fdd, QStringLiteral("BREAD,White")), parents,
                               QStringLiteral("BREAD"));
    EXPECT_EQ(parents.Keys(), QStringList{QStringLiteral("Bread,white")});
    // A name of another base keyword is not looked at.
    KeyedCollection<QString> none;
    // The same names and rule gave a parent above; only the keyword differs, so the keyword alone
    // keeps them out.
    Access::CollectParentNames(fdd, names, rule, none, QStringLiteral("Toast"));
    EXPECT_EQ(none.Count(), 0);
}

TEST_F(NameCleanups, ExtendingThePrefixPatternsChangesNothing)
{
    // Bread is a parent here and MoveParentNamesToFix would move it, so unchanged rows show that
    // this step does no moving of its own.
    AddDocuments({QStringLiteral("Bread"), QStringLiteral("Bread,white")});
    const QStringList documents = Rows(QStringLiteral("SELECT * FROM Documents ORDER BY ID"));
    // Folders are compared too, because a review folder made on the side would not show in the
    // documents.
    const QStringList folders = Rows(QStringLiteral("SELECT * FROM Folders ORDER BY ID"));
    Open();
    fdd.ExtendPrefixPatterns();
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM Documents ORDER BY ID")), documents);
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM Folders ORDER BY ID")), folders);
}

} // namespace
} // namespace name_cleanups_drop_ampersands_trim_terms_and_move_parents
