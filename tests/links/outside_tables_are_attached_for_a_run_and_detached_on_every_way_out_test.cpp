// A run attaches the outside application's tables under the names its queries
// read, reading the outside file in place, and detaches them on every way out;
// a table of the database's own is never dropped for a link, and an outside
// file is never written.
#include "tests/links/LinkFixtures.h"

#include "common/CxError.h"
#include "links/LinkAppClass.h"

#include <QCryptographicHash>
#include <QDir>
#include <stdexcept>

using namespace LinkTest;

namespace {

// EXPECT_TRUE is used because an ASSERT cannot return from a function with a result. After a
// failed open the hash of empty data still comes back, so two failed reads would compare equal;
// the recorded failure is what then fails the test.
QByteArray linkTestFileHash(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

struct AttachCase {
    const char *label;
    int32_t kind;
    const char *file;
    // Paired by index with the sources below: attached[1] "KHRecipe" must be a link to sources[1]
    // "R_Recipe", so both lists need the same length and order.
    QStringList attached;
    QStringList sources;
};

// Also used by the TEST_F tests below, which run without a parameter and so must not call
// GetParam().
class AttachingTables : public ::testing::TestWithParam<AttachCase> {
protected:
    // Fills the files of all three applications, so which tables get attached depends on the kind
    // passed, not on which file happens to be there.
    void placeFiles()
    {
        database.KitchenHand().AddIngredients({{25, QStringLiteral("Flour")}});
        database.CaterWare().AddIngredients({{7, QStringLiteral("Milk")}});
        database.BPix().AddItems({{QStringLiteral("RM1"), QStringLiteral("Oats"), QStringLiteral("A")}});
    }
    bool exists(const QString &table) { return database.Session().DB()->TableDefs()->Exists(table); }

    LinkDatabase database;
};

// The union of the attached names of the three kinds, 3 + 3 + 2 = 8. Checking the whole list also
// catches tables of a kind that was not asked for; a new table of a kind belongs here too.
const QStringList kEveryAttachedName = {"KHIngredient", "KHRecipe", "KHRecipeItem", "CWIngredient",
                                        "CWRecipe",     "CWRecipeItem", "BOM",       "Items"};

} // namespace

TEST_P(AttachingTables, EachKindAttachesItsTablesFromTheFileAndDetachesThem)
{
    const AttachCase &c = GetParam();
    placeFiles();
    const QString path = database.Beside(QString::fromLatin1(c.file));
    // Taken after the rows are added and before the first attach, so any later difference comes
    // from attaching or detaching.
    const QByteArray before = linkTestFileHash(path);
    auto db = database.Session().DB();
    {
        // The inner block ends this object's life before the checks that follow it; its destructor
        // does the detaching.
        LinkAppClass::AttachedTables attached(db, path, c.kind);
        for (int i = 0; i < c.attached.size(); ++i) {
            auto table = db->TableDefs()->Item(Variant(c.attached[i]));
            EXPECT_EQ(table->Connect(), QStringLiteral(";DATABASE=") + path) << c.attached[i].toStdString();
            EXPECT_EQ(table->SourceTableName(), c.sources[i]);
        }
        // Checks both directions: for kind 4, BOM and Items must exist and the six KH and CW names
        // must not.
        for (const QString &name : kEveryAttachedName)
            EXPECT_EQ(exists(name), c.attached.contains(name)) << name.toStdString();
        // Attaching again replaces the earlier links.
        LinkAppClass::LinkTables(*db, path, c.kind);
        EXPECT_TRUE(exists(c.attached.first()));
    }
    for (const QString &name : kEveryAttachedName)
        EXPECT_FALSE(exists(name)) << name.toStdString() << " left attached";
    EXPECT_EQ(linkTestFileHash(path), before) << "the outside file was written";
}

// The label becomes the last part of the test's name, so it must be unique and hold only letters,
// digits and underscores. The order of the braces follows AttachCase: attached names first, then
// their source tables.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AttachingTables,
    ::testing::Values(AttachCase{"KitchenHand", 1, "KHDATA.MDB", {"KHIngredient", "KHRecipe", "KHRecipeItem"},
                                 {"R_Ingredient", "R_Recipe", "R_RecipeItem"}},
                      AttachCase{"CaterWare", 2, "Caterd97.MDB", {"CWIngredient", "CWRecipe", "CWRecipeItem"},
                                 {"STOCK", "RecMain", "RecTran"}},
                      AttachCase{"BPix", 4, "MFGPro.MDB", {"BOM", "Items"}, {"BOM_Tbl", "ItemTbl"}}),
    [](const ::testing::TestParamInfo<AttachCase> &info) { return std::string(info.param.label); });

TEST_F(AttachingTables, AnErrorInTheRunStillDetachesTheTables)
{
    placeFiles();
    auto db = database.Session().DB();
    // The ASSERT proves there was something to detach. The throw then unwinds the block, so the
    // destructor of attached has run before EXPECT_THROW sees the exception.
    EXPECT_THROW(
        {
            LinkAppClass::AttachedTables attached(db, database.Beside(QStringLiteral("KHDATA.MDB")),
                                                  LinkAppClass::KitchenHandLink);
            ASSERT_TRUE(exists(QStringLiteral("KHRecipe")));
            throw std::runtime_error("a step failed");
        },
        std::runtime_error);
    for (const QString &name : kEveryAttachedName)
        EXPECT_FALSE(exists(name)) << name.toStdString();
}

TEST_F(AttachingTables, AFileWithoutTheTablesFailsAndLeavesNothingAttached)
{
    // KitchenHand's file without its recipe table: the ingredients attach, the
    // recipes cannot.
    OutsideFile partial(database.Beside(QStringLiteral("KHDATA.MDB")),
                        {QStringLiteral("CREATE TABLE R_Ingredient (C_ID LONG, C_Desc TEXT(100))")});
    auto db = database.Session().DB();
    // A constructor that throws leaves no finished object, so the destructor of AttachedTables
    // does not run. The links made before the failure must therefore be taken back on the way out
    // of the constructor itself.
    EXPECT_THROW(LinkAppClass::AttachedTables(db, partial.Path(), LinkAppClass::KitchenHandLink), CxError);
    for (const QString &name : kEveryAttachedName)
        EXPECT_FALSE(exists(name)) << name.toStdString();
    // A missing file fails the same way.
    EXPECT_THROW(LinkAppClass::AttachedTables(db, database.Beside(QStringLiteral("gone.MDB")),
                                              LinkAppClass::CaterWareLink),
                 CxError);
    EXPECT_FALSE(exists(QStringLiteral("CWIngredient")));
}

TEST_F(AttachingTables, AGenuineAccessFileIsReadInPlaceAndNeverWritten)
{
    const QString path = database.Beside(QStringLiteral("KHDATA.MDB"));
    ASSERT_TRUE(QFile::copy(TestSupport::FixturesDir() + QStringLiteral("/access/nwind.mdb"), path));
    // QFile::copy takes over the permissions of its source. With the copy made writable, an equal
    // hash at the end shows that nothing wrote to it, not merely that writing was refused.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray before = linkTestFileHash(path);
    auto db = database.Session().DB();

    // Links Products under a name KitchenHand's tables use. UnlinkTables gets only the kind, so it
    // can remove this link although it was not made by LinkTables.
    LinkAppClass::LinkTable(*db, QStringLiteral("KHIngredient"), LinkAppClass::ConnectText(path),
                            QStringLiteral("Products"));
    auto rows = db->OpenRecordset(QStringLiteral("SELECT Count(*) AS N FROM KHIngredient"), RecordsetType::Snapshot);
    EXPECT_GT(rows->FValue(QStringLiteral("N")).ToInt32(), 0);
    rows->CloseRS();
    // Only one of the kind's three tables is attached here, so detaching has to cope with names
    // that are absent.
    LinkAppClass::UnlinkTables(*db, LinkAppClass::KitchenHandLink);
    EXPECT_FALSE(exists(QStringLiteral("KHIngredient")));

    // The file has no KitchenHand tables: the attach fails and nothing stays.
    EXPECT_THROW(LinkAppClass::AttachedTables(db, path, LinkAppClass::KitchenHandLink), CxError);
    EXPECT_FALSE(exists(QStringLiteral("KHIngredient")));
    // Covers the successful read as well as the failed attach.
    EXPECT_EQ(linkTestFileHash(path), before);
}

TEST_F(AttachingTables, ATableOfTheDatabasesOwnIsNeverDroppedForALink)
{
    placeFiles();
    // Takes one of the two names the BPix kind needs, so the attach meets a real table where it
    // wants to put a link.
    database.Execute(QStringLiteral("CREATE TABLE Items (Code TEXT(20))"));
    database.Execute(QStringLiteral("INSERT INTO Items (Code) VALUES ('mine')"));
    auto db = database.Session().DB();
    EXPECT_THROW(LinkAppClass::AttachedTables(db, database.Beside(QStringLiteral("MFGPro.MDB")),
                                              LinkAppClass::BPixLink),
                 CxError);
    // Called directly as well, since this path must also tell a link from a real table of the same
    // name.
    LinkAppClass::UnlinkTables(*db, LinkAppClass::BPixLink);
    // Reading the row back shows that the table is still the original; exists() alone would also
    // accept a link or a new empty table.
    EXPECT_EQ(database.Rows(QStringLiteral("SELECT Code FROM Items")), QStringList({"mine"}));
    EXPECT_FALSE(exists(QStringLiteral("BOM")));
}

TEST_F(AttachingTables, AKindWithoutTablesIsAnAssertionAndAttachesNothing)
{
    auto db = database.Session().DB();
    TestSupport::ExpectReports reports;
    // KHDATA.MDB is not placed in this test, yet no CxError comes as it does for a missing file
    // with a valid kind: the kind is turned down by a report, and the call returns normally.
    LinkAppClass::LinkTables(*db, database.Beside(QStringLiteral("KHDATA.MDB")), LinkAppClass::CbordLink);
    const QStringList signatures = reports.Signatures();
    // The size is tested first so that first() is not called on an empty list.
    EXPECT_TRUE(signatures.size() == 1 && signatures.first().endsWith(QStringLiteral("-A-LDF765661")))
        << signatures.join(QLatin1Char(' ')).toStdString();
    for (const QString &name : kEveryAttachedName)
        EXPECT_FALSE(exists(name));
}
