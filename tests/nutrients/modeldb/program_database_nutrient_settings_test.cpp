// Preparing the nutrient collection for a program database: the database's
// choices of nutrients in use, shown and published, the default energy and
// carbohydrate, the enabled-id table, the plain energy and carbohydrate names,
// the Menuvo panel, and the database's table brought in line with the
// definitions (not for a database opened read-only).
#include "ModelDbFixtures.h"

#include "common/diagnostics/TimerClass.h"
#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "data/access/DAODBEngine.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"
#include "nutrients/modeldb/DefinitionsDatabase.h"
#include "nutrients/modeldb/NutrientsDatabase.h"

#include <QFile>
#include <gtest/gtest.h>

namespace ProgramDatabaseNutrientSettingsTest {

using namespace ModelDb;

namespace {

// Runs NutrientsDB::LoadFor on a small program database and checks both sides of the result: the
// records in the returned collection and the rows left in the table Nutrients. SetUp writes the
// definitions and opens the database as db_, which the helpers share. A test first adds its rows,
// then calls prepare(), then reads records from the collection or columns back from the table;
// rows added after prepare() would not affect the collection it returned. Derived fixtures change
// whether the table starts with IsPublished, or supply sets of ids in use.
class ProgramDatabaseSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.WriteDefinitions();
        // withIsPublished() is called here and not in a constructor, where a derived class's
        // override would not yet take effect.
        db_ = NewProgramDatabase(folder_.File(QStringLiteral("test.CXB")), withIsPublished());
    }
    void TearDown() override
    {
        // db_ is null if SetUp failed before the assignment, and already closed in the test that
        // closes it on purpose.
        if (db_ && db_->IsOpen())
            db_->CloseDB();
    }
    virtual bool withIsPublished() const { return true; }

    // Rows that put the ids in use (view and edit set).
    void use(std::initializer_list<int32_t> ids)
    {
        for (int32_t id : ids)
            AddProgramRow(*db_, {.id = id, .view = true, .edit = true});
    }
    // The session lives only for this call, while the returned collection outlives it.
    NutrientsRef prepare()
    {
        DatabaseNutrientSession session(db_);
        return NutrientsDB::LoadFor(session);
    }
    // Reads the table itself, not the collection, so it shows what was really written. An id
    // without a row gives a default Variant.
    Variant column(int32_t id, const QString &name)
    {
        auto rs = db_->OpenRecordset(QStringLiteral("SELECT * FROM Nutrients WHERE id=") + QString::number(id),
                                     RecordsetType::Snapshot);
        // The value is taken out before the recordset is closed.
        Variant v = rs->EOF_() ? Variant() : rs->FValue(name);
        rs->CloseRS();
        return v;
    }

    ProgramFolder folder_;
    std::shared_ptr<MyDatabase> db_;
};

// Starts with a table that has no IsPublished column, to show when preparation adds it and when it
// does not.
class OlderProgramDatabase : public ProgramDatabaseSettings {
protected:
    bool withIsPublished() const override { return false; }
};

} // namespace

TEST_F(ProgramDatabaseSettings, AppliesTheDatabasesChoicesToTheRecords)
{
    AddProgramRow(*db_, {.id = 3, .view = true, .edit = false, .show = true}); // IsPublished has no value (a server's bit column may be empty)
    // Edit without view is enough to put a nutrient in use, just as view without edit is for id 3.
    AddProgramRow(*db_, {.id = 4, .view = false, .edit = true, .show = false, .published = false});
    AddProgramRow(*db_, {.id = 9, .view = true, .edit = false, .show = true, .published = true}); // cannot be enabled
    // Neither view nor edit is set, so the row is not in use although it asks to be shown.
    AddProgramRow(*db_, {.id = 8, .view = false, .edit = false, .show = true, .published = true});
    auto nutrients = prepare();

    // Shown depends on being in use: 8 and 9 have show set but end up not shown. Published does
    // not depend on it: both stay published. Id 3 has an empty IsPublished and counts as
    // published.
    struct Expected {
        int32_t id;
        bool inUse, shown, published;
    };
    for (const Expected &e : {Expected{3, true, true, true}, Expected{4, true, false, false},
                              Expected{9, false, false, true}, Expected{8, false, false, true},
                              Expected{18, false, false, false}}) { // 18's row is new: the column's default
        const Nutrient &n = *nutrients->Item2(e.id);
        EXPECT_EQ(n.IsEnabledForDB, e.inUse) << e.id;
        EXPECT_EQ(n.ShowInSummaryView, e.shown) << e.id;
        EXPECT_EQ(n.IsPublished, e.published) << e.id;
    }
}

TEST_F(ProgramDatabaseSettings, BuildsTheEnabledIdTable)
{
    use({3, 18, 1067});
    auto nutrients = prepare();
    EXPECT_TRUE(nutrients->IsEnabledNutrient(3));
    EXPECT_TRUE(nutrients->IsEnabledNutrient(18));
    EXPECT_FALSE(nutrients->IsEnabledNutrient(4));
    EXPECT_TRUE(nutrients->IsEnabledNutrient(0)); // the weight counts everywhere
    // 1067 is in use and larger, yet it does not raise the maximum; of the three ids, 18 is the
    // highest that counts.
    EXPECT_EQ(nutrients->MaxEnabledNutrientId(), 18);
    // Protein, id 3, belongs to this group and is enough to enable it.
    EXPECT_TRUE(nutrients->IsEnabledForGroup(QStringLiteral("Macro-Nutrients")));
    EXPECT_FALSE(nutrients->IsEnabledForGroup(QStringLiteral("Energy"))); // 1067 is calculated: not for editing
}

// One set of ids in use, with the ids expected as default energy and default carbohydrate.
struct DefaultsCase {
    std::vector<int32_t> inUse;
    int32_t energy;
    int32_t carbohydrate;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// DefaultsCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const DefaultsCase &c, std::ostream *os)
{
    *os << "in use";
    for (int32_t id : c.inUse)
        *os << ' ' << id;
    *os << ": energy " << c.energy << ", carbohydrate " << c.carbohydrate;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class DatabaseDefaults : public ProgramDatabaseSettings, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(DatabaseDefaults, FollowTheNutrientsInUse)
{
    // Added one at a time because use() takes an initializer_list, which a vector cannot be
    // converted to.
    for (int32_t id : GetParam().inUse)
        use({id});
    auto nutrients = prepare();
    EXPECT_EQ(nutrients->DefaultEnergyForDB()->id, GetParam().energy);
    EXPECT_EQ(nutrients->DefaultCHOForDB()->id, GetParam().carbohydrate);
}

// For energy 112 goes before 111, and 111 before 1; for carbohydrate 110 goes before 5. With {1,
// 110} the defaults are therefore 1 and 110. With nothing in use, or only 1068 and 68, which are
// not candidates, they fall back to 111 and 5.
INSTANTIATE_TEST_SUITE_P(EnergyAndCarbohydrate, DatabaseDefaults,
                         ::testing::Values(DefaultsCase{{112, 111, 1, 110, 5}, 112, 110},
                                           DefaultsCase{{111, 1, 5}, 111, 5},
                                           DefaultsCase{{1, 110}, 1, 110},
                                           DefaultsCase{{}, 111, 5},
                                           DefaultsCase{{1068, 68}, 111, 5}));

TEST_F(ProgramDatabaseSettings, OneEnergyKindInUseIsNamedEnergy)
{
    // 112 and 1067 together still count as one kind of energy, and 110 is the only carbohydrate.
    use({112, 1067, 110});
    auto nutrients = prepare();
    // All six energy records are renamed, not just the two in use.
    for (int32_t id : {1, 1068, 111, 1069, 112, 1067}) {
        const Nutrient &n = *nutrients->Item2(id);
        EXPECT_EQ(n.Name, "Energy") << id;
        EXPECT_EQ(n.ShortName, "Energy") << id;
        EXPECT_EQ(n.FullName, "Energy (" + n.Units + ")") << id;
        // The definition's own name survives in OriginalName, so the renaming loses nothing.
        EXPECT_NE(n.OriginalName, "Energy") << id;
    }
    for (int32_t id : {5, 110, 68})
        EXPECT_EQ(nutrients->Item2(id)->Name, "Carbohydrate") << id;
    EXPECT_EQ(nutrients->Item2(68)->OriginalName, "Carbohydrate,Total (By Difference)");
}

TEST_F(ProgramDatabaseSettings, TwoEnergyKindsKeepTheirNames)
{
    // With two kinds of each in use, a plain "Energy" or "Carbohydrate" would be ambiguous.
    use({111, 112, 5, 110});
    auto nutrients = prepare();
    EXPECT_EQ(nutrients->Item2(111)->Name, "EnergyDF");
    EXPECT_EQ(nutrients->Item2(112)->Name, "EnergySE");
    EXPECT_EQ(nutrients->Item2(5)->Name, "Carbohydrate-available");
    EXPECT_EQ(nutrients->Item2(110)->Name, "CarbohydrateSE");
}

TEST_F(ProgramDatabaseSettings, CiboluxKeepsTheLabelListOfTheDefinitions)
{
    use({111, 5});
    auto nutrients = prepare();
    // The list still has 112 and 110, although the database uses 111 and 5 instead.
    EXPECT_EQ(nutrients->LabelNuts()->Ids(), (std::vector<int32_t>{112, 3, 4, 8, 110, 5, 27, 18, 750}));
    EXPECT_FALSE(nutrients->Item2(111)->IsMandatoryNutrient);
}

TEST_F(ProgramDatabaseSettings, MenuvoFixesThePanelNutrients)
{
    // Has to be in place before prepare(), because the panel is fixed while the collection is
    // loaded.
    ProgramName menuvo(QStringLiteral("mv"));
    use({111, 5, 3, 4, 8, 27, 18});
    auto nutrients = prepare();
    // Compared with the definitions' list, 111 stands in the place of 112, and 110 and 750 are
    // gone.
    EXPECT_EQ(nutrients->LabelNuts()->Ids(), (std::vector<int32_t>{111, 3, 4, 8, 5, 27, 18}));
    EXPECT_TRUE(nutrients->Item2(111)->IsMandatoryNutrient);
    EXPECT_EQ(nutrients->Item2(111)->LabelName, "Energy");
    const Nutrient &carbohydrate = *nutrients->Item2(5);
    EXPECT_TRUE(carbohydrate.IsMandatoryNutrient);
    EXPECT_EQ(carbohydrate.LabelName, "Carbohydrate");
    // One less than the order of 27, which puts carbohydrate directly before it on the panel.
    EXPECT_EQ(carbohydrate.LabelDisplayOrder, nutrients->Item2(27)->LabelDisplayOrder - 1);
    EXPECT_EQ(nutrients->Item2(27)->LabelParentNutID, 5);
}

TEST_F(ProgramDatabaseSettings, BringsTheTableInLineWithTheDefinitions)
{
    AddProgramRow(*db_, {.id = 3, .view = true, .edit = true, .show = true, .published = false});
    // Spoils two copied columns: one whose definition has a value, and one whose definition is
    // empty.
    db_->Execute(QStringLiteral("UPDATE Nutrients SET INFOODSTagName = 'PROCNT', Units = 'kg' WHERE id = 3"), Variant(128));
    prepare();

    // One row for every definitions row, whatever its id.
    EXPECT_EQ(ProgramRowCount(*db_), int(FixtureRows().size()));
    EXPECT_EQ(GlobalX::NullToText(column(3, QStringLiteral("Name"))), "Protein");
    EXPECT_EQ(GlobalX::NullToText(column(3, QStringLiteral("Units"))), "g");
    // An empty definition value is copied too, so it clears the 'PROCNT' set above.
    EXPECT_TRUE(column(3, QStringLiteral("INFOODSTagName")).IsNull());
    EXPECT_EQ(column(3, QStringLiteral("DecimalPlaces")).ToInt32(), 1);
    EXPECT_EQ(column(3, QStringLiteral("DisplayOrder")).ToSingle(), 10.0f);
    EXPECT_TRUE(GlobalX::ToBoolean(column(112, QStringLiteral("IsEnergy")), false));
    // The second argument is the opposite of the expected answer, here and for id 112, so a value
    // that fell back to it would fail the test.
    EXPECT_FALSE(GlobalX::ToBoolean(column(3, QStringLiteral("IsEnergy")), true));
    // 750 is never loaded into the collection but still gets its row: the copy follows the
    // definitions table, not the loaded records.
    EXPECT_EQ(GlobalX::NullToText(column(750, QStringLiteral("Name"))), "Never loaded");
    // The database's own choices are not touched by the copy.
    EXPECT_EQ(ProgramFlags(*db_, 3), std::make_optional(std::make_pair(true, true)));
    EXPECT_FALSE(GlobalX::ToBoolean(column(3, QStringLiteral("IsPublished")), true));
    // The row of 18 was made by the copy, which leaves the choice empty instead of writing No.
    EXPECT_TRUE(column(18, QStringLiteral("IsEnabledForView")).IsNull());
    // A short name longer than the column is cut to the column's size.
    const QString cut = GlobalX::NullToText(column(9, QStringLiteral("ShortName")));
    // The full text has 52 characters, so the stored name ends in "cis fo".
    EXPECT_EQ(cut, QStringLiteral("Monounsaturated fatty acids, total of every cis form").left(50));
}

TEST_F(ProgramDatabaseSettings, ACancelledDefinitionsQuestionRefusesTheOpen)
{
    use({3});
    // SetUp wrote this file; removing it makes the load ask its question.
    QFile::remove(folder_.File(NutrientsDB::DefinitionsFileName));
    GlobalX::ClearRecordedMessages();
    RecordedChecks checks;
    NutrientsRef nutrients;
    try {
        nutrients = prepare();
        FAIL() << "a database opened without nutrient definitions";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::PathFileAccessError);
        EXPECT_TRUE(e.Description().startsWith(QStringLiteral("Cibolux cannot open nutrient data file:")));
    }
    // The exception comes before the assignment, so the caller is left without a collection, not
    // with an empty one.
    EXPECT_EQ(nutrients, nullptr);
    EXPECT_EQ(GlobalX::RecordedMessages().size(), 1u);
    EXPECT_TRUE(checks.Tags().isEmpty());
    // A copy that had run would have added the other definitions' rows.
    EXPECT_EQ(ProgramRowCount(*db_), 1); // nothing written
}

TEST_F(ProgramDatabaseSettings, CancelAtTheCopyQuestionLeavesTheTableAsItIs)
{
    use({3});
    GlobalX::ClearRecordedMessages();
    DatabaseNutrientSession session(db_);
    auto rs = session.OpenRecordset(QStringLiteral("SELECT * FROM Nutrients"));
    // Called directly with a path that does not exist. Unlike LoadFor in the test above, it
    // returns normally after the question is cancelled, so the caller keeps its recordset and
    // closes it.
    NutrientsDB::SyncDatabaseTable(folder_.File(QStringLiteral("missing.MDB")), *rs);
    rs->CloseRS();
    EXPECT_EQ(GlobalX::RecordedMessages().size(), 1u);
    EXPECT_EQ(ProgramRowCount(*db_), 1);
    // Still the name the row was added with; a copy would have made it "Protein".
    EXPECT_EQ(GlobalX::NullToText(column(3, QStringLiteral("Name"))), "Old name 3");
}

TEST_F(ProgramDatabaseSettings, NeedsAnOpenDatabase)
{
    db_->CloseDB();
    RecordedChecks checks;
    DatabaseNutrientSession session(db_);
    Nutrients nutrients;
    EXPECT_THROW(NutrientsDB::InitFor(nutrients, session), CxError);
    // The closed database is reported as one failed check as well as by the exception.
    EXPECT_EQ(checks.Tags(), QStringList{QStringLiteral("NU923923821")});
}

TEST_F(OlderProgramDatabase, GetsTheIsPublishedColumnWithItsExistingRowsUnpublished)
{
    // The row has to exist before prepare() adds the column, since the test is about what old rows
    // then hold.
    use({3});
    auto table = db_->TableDefs()->Item(QStringLiteral("Nutrients"));
    ASSERT_FALSE(GlobalDBFunctions::TableFieldExists(*table, QStringLiteral("IsPublished")));
    auto nutrients = prepare();
    // Fetched again, so that the check looks at the table as it stands after the column was added.
    table = db_->TableDefs()->Item(QStringLiteral("Nutrients"));
    EXPECT_TRUE(GlobalDBFunctions::TableFieldExists(*table, QStringLiteral("IsPublished")));
    EXPECT_EQ(GlobalDBFunctions::TableFieldType(*table, QStringLiteral("IsPublished")), DaoType::Boolean);
    // A Yes/No column is never empty: rows that were there read No.
    EXPECT_FALSE(nutrients->Item2(3)->IsPublished);
}

TEST_F(OlderProgramDatabase, ADatabaseOpenedReadOnlyIsReadButNotChanged)
{
    use({111, 3});
    // The path is read while the database is still open, for opening it again below.
    const QString path = db_->name();
    db_->CloseDB();
    db_ = DAODBEngine::OpenDatabase(path, false, true);
    // Without this the test could pass through an ordinary writable database and prove nothing
    // about read-only ones.
    ASSERT_FALSE(db_->Updatable());

    auto nutrients = prepare();
    EXPECT_TRUE(nutrients->Item2(3)->IsEnabledForDB);
    // With no column to read, the nutrient counts as published. In the writable case above the
    // added column makes the same row read No.
    EXPECT_TRUE(nutrients->Item2(3)->IsPublished);
    EXPECT_EQ(nutrients->DefaultEnergyForDB()->id, 111);
    // Still the two rows from use(): no definitions were copied in.
    EXPECT_EQ(ProgramRowCount(*db_), 2);
    EXPECT_FALSE(GlobalDBFunctions::TableFieldExists(*db_->TableDefs()->Item(QStringLiteral("Nutrients")),
                                                     QStringLiteral("IsPublished")));
}

TEST(ProgramDatabaseWithShippedDefinitions, AFreshDatabaseGetsEveryShippedDefinition)
{
    ProgramFolder folder;
    // Asserted, because without the file the load would stop at the missing-file question.
    ASSERT_TRUE(QFile::copy(QStringLiteral(CX_SHIPPED_NUTRIENTS_MDB), folder.File(NutrientsDB::DefinitionsFileName)));
    auto db = NewProgramDatabase(folder.File(QStringLiteral("fresh.CXB")));
    for (int32_t id : {0, 112, 3, 4, 8, 110, 27, 18})
        AddProgramRow(*db, {.id = id, .view = true, .edit = true});
    DatabaseNutrientSession session(db);

    TimerClass watch;
    // This first load fills the table; the second one finds it already in line. Both times are
    // only recorded as test properties, so a slow machine does not fail the test.
    NutrientsRef nutrients = NutrientsDB::LoadFor(session);
    const float first = watch.ElapsedTime();
    watch.Reset();
    nutrients = NutrientsDB::LoadFor(session);
    const float second = watch.ElapsedTime();
    RecordProperty("FirstOpenSeconds", QString::number(first, 'f', 3).toStdString());
    RecordProperty("SecondOpenSeconds", QString::number(second, 'f', 3).toStdString());

    EXPECT_EQ(nutrients->count(), 475);
    // Eight rows were added by hand, so the copy made the other 467.
    EXPECT_EQ(ProgramRowCount(*db), 475);
    EXPECT_EQ(nutrients->DefaultEnergyForDB()->id, 112);
    EXPECT_EQ(nutrients->DefaultCHOForDB()->id, 110);
    // 112 is the only energy in use, so it takes the plain name.
    EXPECT_EQ(nutrients->Item2(112)->Name, "Energy");
    db->CloseDB();
}

} // namespace ProgramDatabaseNutrientSettingsTest
