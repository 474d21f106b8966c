// Food keys: a key with ":" names a data-source food, one without names a
// document of the open database; each is stored as two columns and read back
// unchanged; a key that names nothing is not found; and the name shown for a
// key, with the data source's abbreviation in capitals before it when asked.
#include "FoodNamesTestSupport.h"

using namespace SessionTest;
using namespace FoodNamesTest;

namespace {

// Members are destroyed in reverse order, so the session goes first, then the data-source server
// and last the folder with the database file. Keep the session declared after the things it uses.
class FoodKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = folder_.Path(QStringLiteral("Keys.CXB"));
        MakeFoodsDatabase(path_);
        auto db = DAODBEngine::OpenDatabase(path_, false, false, false, false);
        AddDocument(*db, 1001, kKitchenFolder, kRecipeTemplate, QStringLiteral("Pumpkin Soup"));
        // Document 1002 is given no name, which lets the lookup by key be tested apart from the
        // name.
        Execute(*db, QStringLiteral("INSERT INTO Documents (ID, FolderId, BasedOnTemplateID, DocType) VALUES (1002, 10, "
                                    "101, 1)"));
        db->CloseDB();
        server_->Add(7, QStringLiteral("AUSNUT 2007 Foods"), QStringLiteral("au07"),
                     {{5, QStringLiteral("Banana")}, {6, QStringLiteral("Cherry"), true}});
        server_->Add(9, QStringLiteral("Kelmora"), QStringLiteral("kelmora2009"), {{1, QStringLiteral("Kale")}});
        session_.OpenDB2(path_);
        ASSERT_FALSE(session_.iserror());
    }
    // The cache of food names belongs to the class and outlives the session. Without this, a name
    // from this database could be shown in a later test.
    void TearDown() override { DBClass::DiscardFoodNameCache(); }

    Folder folder_;
    QString path_;
    InstalledServer server_;
    DBClass session_;
};

} // namespace

TEST(FoodKeyKinds, OnlyTheColonDecides)
{
    // The key is not checked any further: an empty key and "abc" count as local, and a lone colon
    // as a data-source key.
    const struct {
        const char *key;
        bool local;
    } cases[] = {{"", true}, {"1234", true}, {"501:1234", false}, {"501:12:3", false}, {":", false}, {"abc", true}};
    for (const auto &c : cases)
        EXPECT_EQ(DBClass::IsLocalFoodKey(QString::fromLatin1(c.key)), c.local) << c.key;
}

TEST_F(FoodKeys, EveryKeyGoesIntoItsColumnsAndComesBackUnchanged)
{
    // Keys with three parts or with letters give two Nulls and read back as an empty key, without
    // an error. A negative data-source id is kept, so "-3:7" comes back whole.
    const struct {
        const char *key;
        Variant dsid, id;
        const char *readBack;
    } cases[] = {
        {"501:1234", Variant(int32_t(501)), Variant(int32_t(1234)), "501:1234"},
        {"98765", Variant::Null(), Variant(int32_t(98765)), "98765"},
        {"", Variant::Null(), Variant::Null(), ""},
        {"501:12:3", Variant::Null(), Variant::Null(), ""},
        {"abc", Variant::Null(), Variant::Null(), ""},
        {"-3:7", Variant(int32_t(-3)), Variant(int32_t(7)), "-3:7"},
    };
    auto db = session_.DB();
    int16_t seq = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        Variant dsid, id;
        DBClass::FoodKeyToColumns(QString::fromLatin1(c.key), dsid, id);
        // Null is compared first, and the numbers only where one is expected.
        EXPECT_EQ(dsid.IsNull(), c.dsid.IsNull());
        EXPECT_EQ(id.IsNull(), c.id.IsNull());
        if (!c.dsid.IsNull()) {
            EXPECT_EQ(dsid.ToInt32(), c.dsid.ToInt32());
        }
        if (!c.id.IsNull()) {
            EXPECT_EQ(id.ToInt32(), c.id.ToInt32());
        }
        // The pair goes through the real columns, so their types and Null handling are tested
        // along with the two conversions. The sequence number rises with each case and picks out
        // the row just written.
        Execute(*db, QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, fooddsid, FoodID) VALUES (1001, ?, ?, ?)"),
                {Variant(seq), dsid, id});
        auto rs = db->OpenRecordset(QStringLiteral("SELECT fooddsid, FoodID FROM DocFoods WHERE SeqNo=") +
                                        QString::number(seq),
                                    RecordsetType::Snapshot);
        EXPECT_EQ(DBClass::FoodKeyFromColumns(rs->FValue(QStringLiteral("FoodDSID")), rs->FValue(QStringLiteral("FoodID"))),
                  QString::fromLatin1(c.readBack));
        rs->CloseRS();
        ++seq;
    }
}

TEST_F(FoodKeys, AKeyIsFoundOnlyWhenItsFoodIsThere)
{
    // Removing 1001 gives a key that is well formed but whose document is gone. Document 1002 is
    // found even though it has no name.
    ExecuteOn(path_, QStringLiteral("DELETE FROM Documents WHERE ID=1001"));
    const struct {
        const char *key;
        bool found;
        bool asksDataSources;
    } cases[] = {
        {"1002", true, false},    {"1001", false, false}, {"4242", false, false}, {"7:5", true, true},
        {"7:6", true, true},      {"7:8", false, true},   {"99:1", false, true},  {"501:12:3", false, false},
        {"7:x", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        // The server's counter runs on through all cases, so the difference is taken for each key.
        // "7:x" and "501:12:3" are turned down without asking the data sources, while "99:1" is
        // asked for although there is no source 99.
        const int asked = server_->foodExistsCalls;
        EXPECT_EQ(session_.FoodExists(QString::fromLatin1(c.key)), c.found);
        EXPECT_EQ(server_->foodExistsCalls - asked, c.asksDataSources ? 1 : 0);
    }
}

TEST_F(FoodKeys, ALocalKeyThatIsNoNumberIsTheCallersFault)
{
    for (const QString &key : {QStringLiteral("abc"), QString()}) {
        // Starts as true, so the false below can only come from the call. The report carries the
        // key, which tells the caller what was passed.
        bool found = true;
        const QStringList reports = WithReports([&] { found = session_.FoodExists(key); });
        EXPECT_FALSE(found);
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports.first().contains(QStringLiteral("DBC981-") + key)) << reports.first().toStdString();
    }
}

TEST_F(FoodKeys, DisplayNamesWithAndWithoutTheDataSourcesAbbreviation)
{
    // With the prefix asked for, a document gets a bare colon and a data-source food its
    // abbreviation in capitals, cut to six characters as the case "9:1" shows. A missing food in a
    // known source leaves only "AU07:", while a missing source puts a message in place of the
    // name.
    const struct {
        const char *key;
        bool prefix;
        const char *shown;
    } cases[] = {
        {"", false, ""},
        {"", true, ""},
        {"1001", false, "Pumpkin Soup"},
        {"1001", true, ":Pumpkin Soup"},
        {"4242", false, ""},
        {"7:5", false, "Banana"},
        {"7:5", true, "AU07:Banana"},
        {"9:1", true, "KELMOR:Kale"},
        {"7:77", true, "AU07:"},
        {"99:1", false, "unknown:datasource is missing <99:1>"},
        {"99:1", true, ":unknown:datasource is missing <99:1>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(session_.FoodDisplayName(QString::fromLatin1(c.key), c.prefix), QString::fromLatin1(c.shown))
            << c.key << " " << c.prefix;
}

TEST_F(FoodKeys, AKeyWhosePartsAreNoNumbersRaisesTheConversionError)
{
    // FoodExists answers false for keys like these, but FoodDisplayName raises TypeMismatch, so a
    // caller must check the key or be ready for the error.
    for (const QString &key : {QStringLiteral("7:abc"), QStringLiteral("x:1"), QStringLiteral("abc")}) {
        try {
            session_.FoodDisplayName(key, true);
            ADD_FAILURE() << key.toStdString();
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), CxErr::TypeMismatch) << key.toStdString();
        }
    }
}

TEST_F(FoodKeys, DataSourceLookupsByIdAndName)
{
    // The name is matched without regard to case. An unknown name gives -1, and an unknown id an
    // empty name.
    EXPECT_EQ(session_.DSIDFromName(QStringLiteral("kelmora")), 9);
    EXPECT_EQ(session_.DSIDFromName(QStringLiteral("Nuttab")), -1);
    EXPECT_EQ(session_.DSName(7), QStringLiteral("AUSNUT 2007 Foods"));
    EXPECT_EQ(session_.DSName(8), QString());
    EXPECT_EQ(session_.DSFoodName(9, 1), QStringLiteral("Kale"));
    // The source is there and only the food is missing, so the answer is empty and not the message
    // about a missing data source.
    EXPECT_EQ(session_.DSFoodName(9, 2), QString());
}

TEST(FoodKeysWithoutDataSources, EveryDataSourceFoodIsMissing)
{
    // Null brings back the least default. The session has no database open either, which shows
    // that keys of data-source foods are answered without one.
    SetDataSources(nullptr);
    DBClass session;
    EXPECT_EQ(session.DSIDFromName(QStringLiteral("AUSNUT")), -1);
    EXPECT_EQ(session.DSName(7), QString());
    // The message names the key as "<7:5>", and the display name below puts only a colon before
    // it, as there is no source to take an abbreviation from.
    EXPECT_EQ(session.DSFoodName(7, 5), QStringLiteral("unknown:datasource is missing <7:5>"));
    EXPECT_EQ(session.FoodDisplayName(QStringLiteral("7:5"), true), QStringLiteral(":unknown:datasource is missing <7:5>"));
    EXPECT_FALSE(session.FoodExists(QStringLiteral("7:5")));
}
