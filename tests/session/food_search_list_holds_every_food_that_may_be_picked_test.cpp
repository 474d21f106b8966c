// The food-name list every food search reads: the database's documents based on
// recipe-type templates outside the templates, deleted-items and underscore
// folders, in name order, then the selected data sources' visible foods; kept
// until the settings record's stamp changes, even when another connection
// changes it; and a food list of its own for more documents than 16 bits can
// count. (How data sources are left out at 32,000 names is the registry's, tested
// with the data sources.)
#include "FoodNamesTestSupport.h"

using namespace SessionTest;
using namespace FoodNamesTest;

namespace {

// Each test gets a database file of its own, but the list under test is reached without a session
// and outlives one. A test therefore fills the file first, opens a session next and reads the list
// last.
class FoodSearchList : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests add the documents and data sources themselves, so a test that needs an empty
        // list can have one: with nothing admitted, the list holds slot 0 alone.
        path_ = folder_.Path(QStringLiteral("Foods.CXB"));
        MakeFoodsDatabase(path_);
    }
    // The list does not belong to a session, so one left behind could be found by the next test.
    // Discarding it makes the next load build a new one.
    void TearDown() override { DBClass::DiscardFoodNameCache(); }

    // Documents of every kind in every kind of folder, and two data sources of which 7 is selected.
    void addKitchen()
    {
        auto db = DAODBEngine::OpenDatabase(path_, false, false, false, false);
        AddDocument(*db, 1001, kKitchenFolder, kRecipeTemplate, QStringLiteral("Pumpkin Soup"));
        AddDocument(*db, 1002, kKitchenFolder, kFoodTemplate, QStringLiteral("apple"));
        AddDocument(*db, 1003, kKitchenFolder, kIngredientTemplate, QStringLiteral("Flour"));
        AddDocument(*db, 1004, kKitchenFolder, kBakedGoodTemplate, QStringLiteral("Muffin"));
        // Document 1005 is based on a diet-record template and has type 2, so no expected list
        // names it.
        AddDocument(*db, 1005, kKitchenFolder, kDietRecordTemplate, QStringLiteral("Diary Day 1"), 2);
        // This template's name does not keep the document out: Zucchini Slice is expected in the
        // list like the other foods.
        AddDocument(*db, 1006, kKitchenFolder, kHiddenTemplate, QStringLiteral("Zucchini Slice"));
        // No recipe-type template answers to 999, so Orphan is left out although its folder is an
        // ordinary one.
        AddDocument(*db, 1007, kKitchenFolder, 999, QStringLiteral("Orphan"));
        // This folder's name is _Old. The underscore keeps the soup out of the shared list, while
        // a list asked for with GetDocFoodNames does hold it.
        AddDocument(*db, 1008, kOldFolder, kRecipeTemplate, QStringLiteral("Old Soup"));
        AddDocument(*db, 1009, ProgramDatabase::TemplatesFolderId, kRecipeTemplate, QStringLiteral("Template Copy"));
        AddDocument(*db, 1010, ProgramDatabase::DeletedItemsFolderId, kRecipeTemplate, QStringLiteral("Deleted Soup"));
        // Folder 77 does not exist in this database, and the document turns up in neither kind of
        // list.
        AddDocument(*db, 1011, 77, kRecipeTemplate, QStringLiteral("In No Folder"));
        Execute(*db, QStringLiteral("INSERT INTO SelectFromDataSources (dsid, dsname, IsSelected) VALUES (7, 'AUSNUT', "
                                    "True)"));
        Execute(*db, QStringLiteral("INSERT INTO SelectFromDataSources (dsid, dsname, IsSelected) VALUES (8, 'Other', "
                                    "False)"));
        db->CloseDB();
        // Cherry carries the extra flag that hides a food, so two of the three are expected.
        // Banana is added before almond, yet the list must give almond first, which also shows
        // that case does not count in the order.
        server_->Add(7, QStringLiteral("AUSNUT"), QStringLiteral("au07"),
                     {{5, QStringLiteral("Banana")}, {6, QStringLiteral("Cherry"), true}, {9, QStringLiteral("almond")}});
        // Source 8 is not selected, so Kale stays out of the shared list. It appears when a caller
        // asks for source 8 by its number.
        server_->Add(8, QStringLiteral("Other"), QStringLiteral("ot"), {{1, QStringLiteral("Kale")}});
    }
    void setSwitches(bool fromDatabase, bool fromDataSources)
    {
        ExecuteOn(path_, QStringLiteral("UPDATE Properties SET IsAllowSelectionFromDatabase=?, "
                                        "IsAllowSelectionFromDataSources=?"),
                  {Variant(fromDatabase), Variant(fromDataSources)});
    }
    void selectAll(const QVector<int32_t> &ids)
    {
        auto db = DAODBEngine::OpenDatabase(path_, false, false, false, false);
        for (int32_t id : ids)
            Execute(*db, QStringLiteral("INSERT INTO SelectFromDataSources (dsid, dsname, IsSelected) VALUES (?, ?, "
                                        "True)"),
                    {Variant(id), Variant(QStringLiteral("Source %1").arg(id))});
        db->CloseDB();
    }
    // This hands out a reference, so each call shows the arrays as the latest load or discard left
    // them. A test that needs the earlier state must copy it first.
    static Publics::FoodNameArrays &cache() { return Publics::SharedFoodNames(); }

    Folder folder_;
    QString path_;
    // The data sources are in place before SetUp runs. The last test of this file has to do
    // without them and so does not use this fixture.
    InstalledServer server_;
};

// An entry joins name, key, folder, data source and two codes with bars. For a document the key is
// its ID and the data source is blank: apple|1002|Kitchen| and so on. The order ignores case, so
// apple comes before Flour.
const QStringList kKitchenEntries = {
    QStringLiteral("apple|1002|Kitchen||c81|11"),        QStringLiteral("Flour|1003|Kitchen||c82|12"),
    QStringLiteral("Muffin|1004|Kitchen||c88|14"),       QStringLiteral("Pumpkin Soup|1001|Kitchen||c84|13"),
    QStringLiteral("Zucchini Slice|1006|Kitchen||c88|16"),
};
// For a data source's food the key is source and food number, so 7:9 is food 9 of source 7; the
// folder is blank and the source's name is given.
const QStringList kAusnutEntries = {QStringLiteral("almond|7:9||AUSNUT|d01|4"),
                                    QStringLiteral("Banana|7:5||AUSNUT|d01|4")};

} // namespace

TEST_F(FoodSearchList, AdmittedDocumentsInNameOrderThenTheSelectedDataSourcesVisibleFoods)
{
    // The rows must be there before OpenDB2, because the open itself loads the list.
    addKitchen();
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path_);
    ASSERT_FALSE(session.iserror());
    // The two parts follow one another and are not merged by name: almond comes after Zucchini
    // Slice.
    EXPECT_EQ(Entries(cache()), kKitchenEntries + kAusnutEntries);
    // Names and status are parallel arrays, where one index means the same food in both, so their
    // sizes must agree.
    EXPECT_EQ(cache().names.size(), cache().status.size());
    // Slot 0 is a blank name and the foods start at index 1. Entries leaves that slot out, which
    // is why counts taken from names subtract one.
    EXPECT_EQ(cache().names.at(0), QString());
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
}

TEST_F(FoodSearchList, EachSwitchLeavesOutItsPart)
{
    addKitchen();
    const struct {
        bool fromDatabase, fromDataSources;
        QStringList expected;
    } cases[] = {
        {true, true, kKitchenEntries + kAusnutEntries},
        {false, true, kAusnutEntries},
        {true, false, kKitchenEntries},
        {false, false, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromDatabase << " " << c.fromDataSources);
        // The switches are read when the list is built, so they are set before the session opens.
        setSwitches(c.fromDatabase, c.fromDataSources);
        DBClass session;
        session.OpenDB2(path_);
        EXPECT_EQ(Entries(cache()), c.expected);
        EXPECT_EQ(cache().names.size() - 1, c.expected.size()); // slot 0 is there even with no foods
        session.CloseDB();
    }
}

TEST_F(FoodSearchList, AStampChangedByAnotherConnectionRebuildsTheListAndNothingElseDoes)
{
    addKitchen();
    DBClass session;
    session.OpenDB2(path_);
    // The open asked source 7 for its names once. The count tells a kept list from one rebuilt
    // with the same contents.
    ASSERT_EQ(server_->sources[0]->getNamesCalls, 1);

    RawConnection other(path_);
    // The new document goes in without a change to UpdateID, so the list must stay as it was,
    // without Banana Bread.
    ASSERT_EQ(other.AddDocuments(1, 2001, kKitchenFolder, kFoodTemplate, QStringLiteral("Banana Bread")), QString());
    // Starting from true proves that the load itself writes false when it keeps the list.
    bool reloaded = true;
    session.LoadFoodNames(false, reloaded);
    EXPECT_FALSE(reloaded);
    EXPECT_EQ(Entries(cache()), kKitchenEntries + kAusnutEntries);
    EXPECT_EQ(server_->sources[0]->getNamesCalls, 1);

    // UpdateID is the stamp. It is changed through the other connection, so the session can learn
    // of it only by reading the record again.
    ASSERT_EQ(other.Run(QStringLiteral("UPDATE Properties SET UpdateID=918273;")), QString());
    session.LoadFoodNames(false, reloaded);
    EXPECT_TRUE(reloaded);
    // Index 1 is the second food: apple, then Banana Bread 00001, then Flour.
    EXPECT_EQ(Entries(cache()).at(1), QStringLiteral("Banana Bread 00001|2001|Kitchen||c81|11"));
    // Five kitchen documents, the new one and two data source foods make eight.
    EXPECT_EQ(cache().names.size() - 1, kKitchenEntries.size() + 1 + kAusnutEntries.size());
    EXPECT_EQ(server_->sources[0]->getNamesCalls, 2);

    // The rebuild has taken over the new stamp, so a second load finds nothing to do.
    session.LoadFoodNames(false, reloaded);
    EXPECT_FALSE(reloaded);
    DBClass::DiscardFoodNameCache();
    session.LoadFoodNames(false, reloaded);
    EXPECT_TRUE(reloaded);
    // A first argument of true rebuilds the list even though the stamp is unchanged.
    session.LoadFoodNames(true, reloaded);
    EXPECT_TRUE(reloaded);
}

TEST_F(FoodSearchList, TheLabellingEditionShowsEachDocumentsSourceId)
{
    {
        auto db = DAODBEngine::OpenDatabase(path_, false, false, false, false);
        AddDocument(*db, 3001, kKitchenFolder, kFoodTemplate, QStringLiteral("Tomato Sauce"), 1,
                    Variant(QStringLiteral("A12")));
        // A null source ID must give the bare name, with no separator after it, in either edition.
        AddDocument(*db, 3002, kKitchenFolder, kFoodTemplate, QStringLiteral("Mayonnaise"), 1, Variant::Null());
        AddDocument(*db, 3003, kOldFolder, kFoodTemplate, QStringLiteral("Aioli"), 1, Variant(QStringLiteral("B7")));
        db->CloseDB();
    }
    for (int edition : {4, 3}) {
        SCOPED_TRACE(edition);
        ExecuteOn(path_, QStringLiteral("UPDATE Properties SET StatusID=?"), {Variant(int16_t(edition))});
        DBClass session;
        session.OpenDB2(path_);
        // Edition 3 adds the source ID to the name, as in Tomato Sauce -- A12; edition 4 shows the
        // name alone.
        const QString sauce = edition == 3 ? QStringLiteral("Tomato Sauce -- A12") : QStringLiteral("Tomato Sauce");
        EXPECT_EQ(cache().names.mid(1), (QStringList{QStringLiteral("Mayonnaise"), sauce}));
        Publics::FoodNameArrays own;
        session.GetDocFoodNames({-1}, own);
        // A list of the caller's own shows plain names in both editions, and it includes Aioli
        // from the underscore folder.
        EXPECT_EQ(own.names.mid(1), (QStringList{QStringLiteral("Aioli"), QStringLiteral("Mayonnaise"),
                                                 QStringLiteral("Tomato Sauce")}));
        session.CloseDB();
    }
}

// A database without an edition code takes the one the open chooses, stored in
// a file the user may write and for the session only in a read-only one; the
// first list already follows that code.
TEST_F(FoodSearchList, TheEditionTheOpenChoosesDecidesTheFirstList)
{
    {
        auto db = DAODBEngine::OpenDatabase(path_, false, false, false, false);
        AddDocument(*db, 3001, kKitchenFolder, kFoodTemplate, QStringLiteral("Tomato Sauce"), 1,
                    Variant(QStringLiteral("A12")));
        db->CloseDB();
    }
    // This description leads the open to choose edition 3; any other wording used here gives 4.
    const QString labelling = QStringLiteral("Use to create nutrition information panels and ingredient statements "
                                             "that comply with the new Australia New Zealand Food Standards Code.");
    const struct {
        const char *description;
        bool readOnly;
        const char *name;
        int32_t edition;
        const char *stored;
    } cases[] = {
        {"labelling", false, "Tomato Sauce -- A12", 3, "3"},
        {"labelling", true, "Tomato Sauce -- A12", 3, "0"},
        {"plain", false, "Tomato Sauce", 4, "4"},
        {"plain", true, "Tomato Sauce", 4, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.description) + (c.readOnly ? " read-only" : " writable"));
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
        // StatusID 0 means that no edition is stored. It is set again for each case because a
        // writable open stores the one it chose.
        ExecuteOn(path_, QStringLiteral("UPDATE Properties SET StatusID=0, Description=?"),
                  {Variant(std::string(c.description) == "labelling" ? labelling : QStringLiteral("Our recipes"))});
        // Write access goes only after the update above, which needs it.
        if (c.readOnly)
            QFile::setPermissions(path_, QFile::ReadOwner);
        DBClass session;
        session.OpenDB2(path_);
        ASSERT_FALSE(session.iserror());
        EXPECT_EQ(cache().names.mid(1), QStringList{QString::fromLatin1(c.name)});
        EXPECT_EQ(session.DatabaseApplicationEdition(), c.edition);
        session.CloseDB();
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
        // The file is opened afresh to see what was really stored. After the read-only labelling
        // case the session answers 3 while the file still holds 0.
        auto db = DAODBEngine::OpenDatabase(path_, false, true, false, false);
        auto rs = db->OpenRecordset(QStringLiteral("Properties"), RecordsetType::Snapshot);
        EXPECT_EQ(rs->FValue(QStringLiteral("StatusID")).ToString(), QString::fromLatin1(c.stored));
        rs->CloseRS();
        db->CloseDB();
    }
}

TEST_F(FoodSearchList, AFoodListOfItsOwnKeepsUnderscoreFoldersAndItsOwnDataSources)
{
    addKitchen();
    DBClass session;
    session.OpenDB2(path_);
    const QStringList shared = Entries(cache());
    Publics::FoodNameArrays own;
    // Names already in the caller's arrays must be replaced, not added to.
    own.names = QStringList{QStringLiteral("left over"), QStringLiteral("from before")};
    // Here -1 asks for the open database's documents and 8 for that data source. Source 8 is not
    // selected and source 7, which is, was not asked for, so the selection plays no part.
    session.GetDocFoodNames({-1, 8}, own);
    QStringList expected = kKitchenEntries;
    // Index 3 lies after apple, Flour and Muffin and before Pumpkin Soup.
    expected.insert(3, QStringLiteral("Old Soup|1008|_Old||c84|13"));
    expected << QStringLiteral("Kale|8:1||Other|d01|4");
    EXPECT_EQ(Entries(own), expected);
    EXPECT_EQ(Entries(cache()), shared);
}

TEST_F(FoodSearchList, AFoodListOfItsOwnAnswersMoreDocumentsThan16BitsCount)
{
    RawConnection raw(path_);
    // A signed 16-bit count ends at 32767, so 32768 documents is the first number beyond it. The
    // underscore folder keeps them all out of the shared list, which therefore has size 1.
    ASSERT_EQ(raw.AddDocuments(32768, 100000, kOldFolder, kRecipeTemplate, QStringLiteral("Stock")), QString());
    DBClass session;
    session.OpenDB2(path_);
    ASSERT_FALSE(session.iserror());
    EXPECT_EQ(cache().names.size(), 1);
    Publics::FoodNameArrays own;
    session.GetDocFoodNames({-1}, own);
    ASSERT_EQ(own.names.size(), 32769);
    // The IDs run from 100000, so the last is 100000 + 32767 = 132767. The numbers in the names
    // are padded to five digits, which makes name order the same as number order.
    EXPECT_EQ(Entries(own).last(), QStringLiteral("Stock 32768|132767|_Old||c84|13"));
    EXPECT_EQ(own.status.size(), 32769u);
}

TEST_F(FoodSearchList, RefreshEmptiesTheListAndReopens)
{
    addKitchen();
    DBClass session;
    session.OpenDB2(path_);
    // The rename leaves the stamp alone, so a list kept by its stamp would still say apple.
    ExecuteOn(path_, QStringLiteral("UPDATE Documents SET Name='Pear' WHERE ID=1002"));

    // With false the data sources are not refreshed, but the database is reopened and its list
    // rebuilt all the same.
    session.Refresh(false);
    EXPECT_EQ(server_->refreshes, 0);
    EXPECT_TRUE(session.IsOpen());
    EXPECT_EQ(Entries(cache()).last(), kAusnutEntries.last());
    EXPECT_TRUE(Entries(cache()).contains(QStringLiteral("Pear|1002|Kitchen||c81|11")));

    session.Refresh(true);
    EXPECT_EQ(server_->refreshes, 1);
    // The total is still seven, so reopening does not add the foods a second time.
    EXPECT_EQ(cache().names.size() - 1, kKitchenEntries.size() + kAusnutEntries.size());
}

TEST(FoodSearchListWithoutDataSources, RefreshStillReopensTheDatabase)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Alone.CXB"));
    MakeFoodsDatabase(path);
    ExecuteOn(path, QStringLiteral("INSERT INTO Documents (ID, FolderId, BasedOnTemplateID, Name, DocType) VALUES "
                                   "(1, 10, 101, 'Egg', 1)"));
    DBClass session;
    session.OpenDB2(path);
    // Asking for a data source refresh when none are installed must not stop the reopening.
    session.Refresh(true);
    EXPECT_TRUE(session.IsOpen());
    EXPECT_EQ(Entries(Publics::SharedFoodNames()), QStringList{QStringLiteral("Egg|1|Kitchen||c81|11")});
    // There is no fixture here to discard the shared list, so the test does it itself.
    DBClass::DiscardFoodNameCache();
}
