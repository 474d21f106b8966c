// The curator's decisions in the term table reach every name: terms renamed or
// dropped (a "!" kept), documents with a forbidden term deleted, and slash
// alternatives expanded into one document each, a failing pass undone whole.
#include "tests/curation/transforms/TransformsDatabase.h"

#include "common/CxError.h"

using namespace TransformsTest;

namespace {

// Each test here fills the term table and adds its documents first, opens the working database,
// runs one transform of fdd and reads names and folders back. The same term rows serve three
// passes: the rename pass reads the new text and the drop mark, the delete pass reads the food
// mark, and the slash pass takes a slash term marked unsplit as an exception. Terms match as whole
// comma-separated parts, without regard to case but with their blanks. The failure tests also
// check that a pass which throws leaves the names or folders it was to change as they were.
class TermDecisions : public TransformsDatabase {};

// A dropped term leaves its place empty, and the run of commas then shrinks to half, rounded up.
// So "a,x,b" goes through "a,,b" to "a,b", while "a,x,y,b" goes through "a,,,b" and keeps two
// commas. A lone comma at either end has no pair to shrink with, which is why "frozen,Peas" ends
// as ",Peas".
TEST_F(TermDecisions, RenamesAndDropsFollowTheTermTable)
{
    AddTerm({.term = QStringLiteral("Packet"), .newTerm = QStringLiteral("Packaged")});
    AddTerm({.term = QStringLiteral("frozen"), .delTerm = true});
    AddTerm({.term = QStringLiteral("x"), .delTerm = true});
    AddTerm({.term = QStringLiteral("y"), .delTerm = true});
    AddTerm({.term = QStringLiteral("peas"), .newTerm = QStringLiteral("Peas")});
    // A new text may hold a comma, so one term becomes two parts: "Battered fish,dk" is stored as
    // "Fish,Battered,dk".
    AddTerm({.term = QStringLiteral("Battered fish"), .newTerm = QStringLiteral("Fish,Battered")});
    // A dropped term is dropped whatever its new text; an empty mark counts as No.
    AddTerm({.term = QStringLiteral("wedge"), .newTerm = QStringLiteral("Wedges"), .delTerm = true});
    AddTerm({.term = QStringLiteral("Chips"), .delTerm = false});
    // With neither a new text nor a mark, the term has to come through unchanged.
    AddTerm({.term = QStringLiteral("dk")});

    // " Packet" with its leading blank and the longer "Packets" are other terms than "Packet", so
    // both names stay as they are.
    const struct {
        const char *name;
        const char *renamed;
        // Rows that name no folder go to the foods folder; the last row shows that documents
        // already deleted are renamed too.
        int32_t folder = kFoodsFolder;
    } cases[] = {
        {"Peas,frozen,Packet", "Peas,Packaged"},
        {"Peas,!Packet", "Peas,!Packaged"},
        {"Peas,!frozen", "Peas,!"},
        {"frozen,Peas", ",Peas"},
        {"Beans,frozen", "Beans,"},
        {"a,x,y,b", "a,,b"},
        {"a,x,b", "a,b"},
        {"Cod,PACKET", "Cod,Packaged"},
        {"Cod, Packet", "Cod, Packet"},
        {"Fishcake,Packets", "Fishcake,Packets"},
        {"Battered fish,dk", "Fish,Battered,dk"},
        {"Chips,wedge", "Chips,"},
        // Only the letter case would change: never written.
        {"Soup,peas", "Soup,peas"},
        {"Deleted,frozen,Packet", "Deleted,Packaged", kDeletedFolder},
    };
    // The ids stand in the order of the cases, so one index finds both the document and its
    // expected name.
    QVector<int32_t> ids;
    for (const auto &c : cases)
        ids << AddDocument(DocRow{.name = QString::fromUtf8(c.name), .folder = c.folder});
    Open();
    fdd.ApplySpecialNamesTransform();
    for (int i = 0; i < ids.size(); ++i)
        EXPECT_EQ(NameOf(ids[i]), QString::fromUtf8(cases[i].renamed)) << cases[i].name;
}

TEST_F(TermDecisions, ATermListedTwiceEndsTheRenamesBeforeAnyIsWritten)
{
    // The table is made again with no key or unique index, so that rows differing only in case can
    // be stored at all.
    Exec(QStringLiteral("DROP TABLE DocTerms2"));
    Exec(QStringLiteral("CREATE TABLE DocTerms2 (Term TEXT(255), NewTerm TEXT(255), Questions TEXT(255), "
                        "IsSplit YESNO, DelTerm YESNO, DelFood YESNO)"));
    AddTerm({.term = QStringLiteral("Packet"), .newTerm = QStringLiteral("Packaged")});
    // This row contradicts the one before it: the same term, case aside, would be both renamed and
    // dropped.
    AddTerm({.term = QStringLiteral("PACKET"), .delTerm = true});
    AddTerm({.term = QStringLiteral("Horse"), .delFood = true});
    // Both horse rows ask for the same thing, so this pair is a repeat without a contradiction.
    AddTerm({.term = QStringLiteral("horse"), .delFood = true});
    const int32_t peas = AddDocument(QStringLiteral("Peas,Packet"));
    const int32_t horse = AddDocument(QStringLiteral("Horse,steak"));
    Open();
    try {
        fdd.ApplySpecialNamesTransform();
        ADD_FAILURE() << "a repeated term was taken";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::DuplicateKey);
    }
    EXPECT_THROW(fdd.ApplyDeleteFoodsWhereInvalidTerms(), CxError);
    // The name still holds its old term, so neither of the two packet rows was applied before the
    // error.
    EXPECT_EQ(NameOf(peas), QStringLiteral("Peas,Packet"));
    EXPECT_EQ(FolderOf(horse), kFoodsFolder);
}

// Deleting means moving the document to the deleted folder; its row and its name stay. Only a
// whole part counts: "Seahorse" merely contains the term, and " horse" differs by its blank.
// Templates are checked as well as foods.
TEST_F(TermDecisions, AForbiddenTermAnywhereDeletesTheDocument)
{
    AddTerm({.term = QStringLiteral("Horse"), .delFood = true});
    AddTerm({.term = QStringLiteral("whale"), .delFood = -1});
    AddTerm({.term = QStringLiteral("Beef"), .delFood = false});
    AddTerm({.term = QStringLiteral("Pork")});
    const struct {
        const char *name;
        int32_t folder;
        int32_t after;
    } cases[] = {
        {"Horse,steak", kFoodsFolder, kDeletedFolder},
        {"Meat,HORSE", kFoodsFolder, kDeletedFolder},
        {"Stew,horse,dk", kTemplatesFolder, kDeletedFolder},
        {"Meat, horse", kFoodsFolder, kFoodsFolder},
        {"Seahorse,dried", kFoodsFolder, kFoodsFolder},
        {"Beef,steak", kFoodsFolder, kFoodsFolder},
        {"Pork", kFoodsFolder, kFoodsFolder},
        {"Whale", kDeletedFolder, kDeletedFolder},
    };
    QVector<int32_t> ids;
    for (const auto &c : cases)
        ids << AddDocument(DocRow{.name = QString::fromUtf8(c.name), .folder = c.folder});
    Open();
    fdd.ApplyDeleteFoodsWhereInvalidTerms();
    for (int i = 0; i < ids.size(); ++i)
        EXPECT_EQ(FolderOf(ids[i]), cases[i].after) << cases[i].name;
    EXPECT_EQ(NameOf(ids[0]), QStringLiteral("Horse,steak"));
}

// The document keeps the first alternative and its folder, and each further one becomes a copy in
// NewFoods. "a/b,c/d" first gives "a,c/d" and "b,c/d", then the second term splits in both, so
// "a,c" stays in foods and "a,d", "b,c" and "b,d" are new.
TEST_F(TermDecisions, SlashAlternativesBecomeOneDocumentEach)
{
    // An exception stays whole: a term kept unsplit, and a new text with a
    // slash that the table build left unsplit.
    AddTerm({.term = QStringLiteral("rare/medium"), .isSplit = false});
    // The exception is found by its new text: "Salad,apple/pear" stays whole though no row has
    // "apple/pear" as its term.
    AddTerm({.term = QStringLiteral("Fruit mix"), .newTerm = QStringLiteral("apple/pear"), .isSplit = false});
    AddTerm({.term = QStringLiteral("beef/lamb"), .isSplit = true});
    AddDocument(DocRow{.name = QStringLiteral("Juice,apple/orange,fresh"), .description = QStringLiteral("B1")});
    // "apple / pear" is not the excepted "apple/pear" because of its blanks, so it is split, and
    // the blanks go. "a//b" has three alternatives, the middle one empty, which yields the copy
    // "x,".
    AddDocuments({QStringLiteral("a/b,c/d"), QStringLiteral("Fruit,apple / pear"), QStringLiteral("x,a//b"),
                  QStringLiteral("Steak,rare/medium,beef/lamb"), QStringLiteral("Salad,apple/pear"),
                  QStringLiteral("Tea,black")});
    // A deleted document is expanded like the others: the original stays deleted as "Old,hot", but
    // its copy "Old,cold" lands in NewFoods.
    AddDocument(DocRow{.name = QStringLiteral("Old,hot/cold"), .folder = kDeletedFolder});
    Open();
    fdd.ApplySlashFoodsTransform();

    EXPECT_EQ(NamesIn(kFoodsFolder),
              (QStringList{"a,c", "Fruit,apple", "Juice,apple,fresh", "Salad,apple/pear", "Steak,rare/medium,beef",
                           "Tea,black", "x,a"}));
    EXPECT_EQ(NamesIn(QStringLiteral("NewFoods")),
              (QStringList{"a,d", "b,c", "b,d", "Fruit,pear", "Juice,orange,fresh", "Old,cold",
                           "Steak,rare/medium,lamb", "x,", "x,b"}));
    EXPECT_EQ(NamesIn(kDeletedFolder), QStringList{"Old,hot"});
    // A copy carries the document's content, its question codes too.
    EXPECT_EQ(Rows(QStringLiteral("SELECT Description FROM Documents WHERE Name='Juice,orange,fresh'")),
              QStringList{"B1"});

    // Nothing is left to expand.
    bool changed = true;
    // The flag goes in as true, so it can only come out false if the pass itself clears it.
    fdd.ApplySlashTransform(changed);
    EXPECT_FALSE(changed);
}

// One pass splits one slash term in a name, so two such terms take two passes: one document
// becomes two, then four. The third pass finds nothing, and that answer is what tells a caller to
// stop.
TEST_F(TermDecisions, EachPassReportsWhetherItChangedAnything)
{
    AddDocuments({QStringLiteral("Tea,black/green,hot/iced"), QStringLiteral("Tea,white")});
    Open();
    bool changed = false;
    fdd.ApplySlashTransform(changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(Names().filter(QStringLiteral("Tea")),
              (QStringList{"Tea,black,hot/iced", "Tea,green,hot/iced", "Tea,white"}));
    fdd.ApplySlashTransform(changed);
    EXPECT_TRUE(changed);
    fdd.ApplySlashTransform(changed);
    EXPECT_FALSE(changed);
    EXPECT_EQ(Names().filter(QStringLiteral("Tea")),
              (QStringList{"Tea,black,hot", "Tea,black,iced", "Tea,green,hot", "Tea,green,iced", "Tea,white"}));
}

TEST_F(TermDecisions, AFailingSlashPassIsUndoneWhole)
{
    const int32_t juice = AddDocument(QStringLiteral("Juice,apple/orange"));
    const int32_t tea = AddDocument(QStringLiteral("Tea,black/green"));
    // The trigger refuses only the insert of the tea's copy, so the pass gets well into its work
    // before it fails.
    SessionTest::RawStatement(WorkingPath(), "CREATE TRIGGER RefuseTea BEFORE INSERT ON Documents "
                                             "WHEN NEW.Name='Tea,green' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Open();
    EXPECT_THROW(fdd.ApplySlashFoodsTransform(), CxError);
    // The juice was expanded in the same pass, before the refused copy.
    EXPECT_EQ(NameOf(juice), QStringLiteral("Juice,apple/orange"));
    EXPECT_EQ(NameOf(tea), QStringLiteral("Tea,black/green"));
    // The count is one because the copy "Juice,orange" was taken back along with the change to the
    // original's name.
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM Documents WHERE Name LIKE 'Juice*'")), QStringList{"1"});

    // No transaction is left open: the next transform's rows are stored.
    SessionTest::RawStatement(WorkingPath(), "DROP TRIGGER RefuseTea");
    fdd.ApplySlashFoodsTransform();
    // The session is closed before the names are read, so they come from what was really stored in
    // the file.
    Close();
    // The template's own documents have no comma in their names, so this filter leaves just the
    // ones added here.
    EXPECT_EQ(Names().filter(QStringLiteral(",")),
              (QStringList{"Juice,apple", "Juice,orange", "Tea,black", "Tea,green"}));
}

} // namespace
