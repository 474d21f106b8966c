// The small definitions fixture, program databases of the current schema and
// the recorders that the nutrient database tests share.
#include "ModelDbFixtures.h"

#include "common/ProductVariant.h"
#include "common/ProgramFolders.h"
#include "common/TextConversions.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyField.h"
#include "data/access/MyIndex.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"
#include "nutrients/model/NutrientChecks.h"
#include "nutrients/modeldb/DefinitionsDatabase.h"

#include <array>

namespace ModelDb {

namespace {
using namespace CatalogueFlag;

// clang-format off
constexpr std::array<CatalogueCategory, 3> kCategories = {{
    {.ID = 1, .Name = "Energy", .DisplayOrder = 10},
    {.ID = 2, .Name = "Macro-Nutrients", .DisplayOrder = 20},
    {.ID = 16, .Name = "Characterising Components", .GroupType = 4, .DisplayOrder = 30},
}};

// Row repeats the position in the array, 0 to 19, so a row added in the middle means renumbering
// those after it. Several rows are edge cases that tests lean on: 750 has neither Edit nor Enable,
// 9 has Edit without Enable and a ShortName of 52 characters where the program table's field takes
// 50, 1005 lacks Calc, and 261 names category 99, which kCategories does not hold. The texts of 9
// and 260 carry quotes, ampersands and angle brackets.
constexpr std::array<CatalogueRow, 20> kRows = {{
    {.Row = 0, .CategoryID = 1, .Id = 112, .Name = "EnergySE", .Units = "kJ", .DisplayOrder = 10, .USDANutrientNumber = 268, .NuttabID = "ENERC", .Flags = Edit | Enable | Energy | Mand | Nip, .LabelDisplayOrder = 10},
    {.Row = 1, .CategoryID = 1, .Id = 111, .Name = "EnergyDF", .Units = "kJ", .DisplayOrder = 20, .USDANutrientNumber = 268, .Flags = Edit | Enable | Energy},
    {.Row = 2, .CategoryID = 1, .Id = 1, .Name = "EnergyNoDF", .Units = "kJ", .DisplayOrder = 30, .Flags = Edit | Enable | Energy},
    {.Row = 3, .CategoryID = 1, .Id = 1067, .Name = "EnergySE", .Units = "Cals", .DisplayOrder = 40, .Flags = Enable | Calc},
    {.Row = 4, .CategoryID = 1, .Id = 1069, .Name = "EnergyDF", .Units = "Cals", .DisplayOrder = 40, .Flags = Enable | Calc},
    {.Row = 5, .CategoryID = 1, .Id = 1068, .Name = "EnergyNoDF", .Units = "Cals", .DisplayOrder = 50, .Flags = Enable | Calc},
    {.Row = 6, .CategoryID = 2, .Id = 0, .Name = "Weight", .Units = "g", .DisplayOrder = 5, .Flags = Edit | Enable},
    {.Row = 7, .CategoryID = 2, .Id = 3, .Name = "Protein", .Units = "g", .DecimalPlaces = 1, .DisplayOrder = 10, .USDANutrientNumber = 203, .NuttabID = "PROT", .Flags = Edit | Enable | Mand | Nip, .LabelDisplayOrder = 20, .ANZFALabelMinValue = 0.1f, .ANZFALabelDecimalPlaces = 1},
    {.Row = 8, .CategoryID = 2, .Id = 4, .Name = "Total fat", .Units = "g", .DisplayOrder = 20, .Flags = Edit | Enable | Mand | Nip, .LabelDisplayOrder = 30, .ANZFALabelDecimalPlaces = 2, .AnzfaDI = 70},
    {.Row = 9, .CategoryID = 2, .Id = 8, .Name = "Saturated fat", .Units = "g", .DisplayOrder = 30, .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 40, .LabelParentNutID = 4},
    {.Row = 10, .CategoryID = 2, .Id = 110, .Name = "CarbohydrateSE", .Units = "g", .DisplayOrder = 40, .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 50},
    {.Row = 11, .CategoryID = 2, .Id = 5, .Name = "Carbohydrate-available", .Units = "g", .DisplayOrder = 40, .USDANutrientNumber = 205, .NuttabID = "CHOAVL", .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 50},
    {.Row = 12, .CategoryID = 2, .Id = 68, .Name = "Carbohydrate,Total (By Difference)", .Units = "g", .DisplayOrder = 50, .USDANutrientNumber = 205, .NuttabID = "CHOAVL", .Flags = Edit | Enable},
    {.Row = 13, .CategoryID = 2, .Id = 27, .Name = "Sugars", .Units = "g", .DisplayOrder = 60, .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 60, .LabelParentNutID = 110, .CalcNutID = 1057},
    {.Row = 14, .CategoryID = 2, .Id = 18, .Name = "Sodium", .Units = "mg", .DisplayOrder = 70, .Flags = Edit | Enable | Nip, .LabelDisplayOrder = 70},
    {.Row = 15, .CategoryID = 2, .Id = 750, .Name = "Never loaded", .DisplayOrder = 80, .Flags = Nip, .LabelDisplayOrder = 80},
    {.Row = 16, .CategoryID = 2, .Id = 9, .Name = "Monounsaturated fat", .ShortName = "Monounsaturated fatty acids, total of every cis form", .Units = "g", .DisplayOrder = 90, .Flags = Edit, .Description = "Fats 'n' oils & more: <18:1> >= 5%"},
    {.Row = 17, .CategoryID = 2, .Id = 1005, .Name = "Calculated but not marked", .Units = "g", .DisplayOrder = 100, .Flags = Edit | Enable},
    {.Row = 18, .CategoryID = 16, .Id = 260, .Name = "Fish & 'chips' <b> >= 5g", .DisplayOrder = 10, .Flags = Edit | Enable, .DataType = NutrientDataType::YesNo, .LabelStatement = "Contains 'fish' & <chips> >= 5%"},
    {.Row = 19, .CategoryID = 99, .Id = 261, .Name = "Row of no category", .DisplayOrder = 10, .Flags = Edit | Enable},
}};
// clang-format on

void field(MyTableDef &table, const char *name, int32_t type, int32_t size = 0)
{
    // A size of 0 means no size is given: an empty Variant is passed in its place, as for the
    // number and Boolean fields.
    table.Fields()->Append(table.CreateField(QString::fromLatin1(name), Variant(type), size ? Variant(size) : Variant()));
}

// Keeps "not given" apart from false: nullopt is written as Null, false as a real value.
Variant flag(const std::optional<bool> &value)
{
    return value ? Variant(*value) : Variant::Null();
}
} // namespace

// The span views a constant array with static storage, so it stays valid after the call and
// callers need not copy the rows.
std::span<const CatalogueCategory> FixtureCategories()
{
    return kCategories;
}

std::span<const CatalogueRow> FixtureRows()
{
    return kRows;
}

ProgramFolder::ProgramFolder()
{
    // folder_ is a member and so already exists when this body runs, which is why its path can be
    // handed over here.
    GlobalX::SetProgramFolderOverride(folder_.path());
}

ProgramFolder::~ProgramFolder()
{
    // Runs before folder_ is destroyed, so the override is gone by the time the temporary folder
    // is removed.
    GlobalX::SetProgramFolderOverride(QString());
}

QString ProgramFolder::WriteDefinitions(const NutrientsDB::SeedOptions &options) const
{
    const QString path = File(NutrientsDB::DefinitionsFileName);
    // The categories and rows are the same at each call, so files written to two folders differ
    // through the options alone.
    NutrientsDB::WriteDefinitionsDatabase(path, FixtureCategories(), FixtureRows(), options);
    return path;
}

// Creates the file, opens it and builds the table in memory; the database gets the table when it
// is appended at the end, with its fields and key in place. The database is returned open, so
// closing it is up to the caller.
std::shared_ptr<MyDatabase> NewProgramDatabase(const QString &path, bool withIsPublished)
{
    DAODBEngine::CreateDatabase(path);
    auto db = DAODBEngine::OpenDatabase(path);
    auto t = db->CreateTableDef(QStringLiteral("Nutrients"));
    field(*t, "id", DaoType::Long);
    field(*t, "Name", DaoType::Text, 100);
    field(*t, "ShortName", DaoType::Text, 50);
    field(*t, "Units", DaoType::Text, 20);
    field(*t, "DisplayOrder", DaoType::Single);
    field(*t, "DecimalPlaces", DaoType::Integer);
    field(*t, "AltDisplayName", DaoType::Text, 100);
    field(*t, "INFOODSTagName", DaoType::Text, 20);
    field(*t, "CanBeEnabled", DaoType::Boolean);
    field(*t, "CanSetAsGoal", DaoType::Boolean);
    field(*t, "IsEnabledForView", DaoType::Boolean);
    field(*t, "IsEnabledForEdit", DaoType::Boolean);
    // From here to ShowInSummaryView the flags are Integer fields, not Boolean, so AddProgramRow
    // writes show as the number -1 or 0.
    field(*t, "IsEnergy", DaoType::Integer);
    field(*t, "IsEnergyRatio", DaoType::Integer);
    field(*t, "IsPMSFatRatio", DaoType::Integer);
    field(*t, "IsRDI", DaoType::Integer);
    field(*t, "ShowInSummaryView", DaoType::Integer);
    if (withIsPublished) {
        auto published = t->CreateField(QStringLiteral("IsPublished"), Variant(DaoType::Boolean));
        // A row inserted without a value for IsPublished therefore reads false and not Null. The
        // default is set before the field is appended.
        published->setDefaultvalue(Variant(false));
        t->Fields()->Append(published);
    }
    auto key = t->CreateIndex(QStringLiteral("PrimaryKey"));
    key->setFields(QStringLiteral("+id"));
    key->setPrimary(true);
    // With id unique, a second row of the same id is refused, and ProgramFlags can expect at most
    // one row.
    key->setUnique(true);
    t->Indexes()->Append(key);
    db->TableDefs()->Append(t);
    return db;
}

void AddProgramRow(MyDatabase &db, const ProgramRow &row)
{
    // Asks the table itself, so the same call serves databases made with and without IsPublished.
    // Without the column, row.published is ignored.
    const bool hasPublished = db.TableDefs()->Item(QStringLiteral("Nutrients"))->Fields()->Exists(QStringLiteral("IsPublished"));
    // The order must match the column list of the statement below, since values are bound by
    // position. Id 3 gets the name "Old name 3", which differs from the fixture's "Protein", so a
    // later copy of the definitions is visible. An empty shortName becomes Null; show becomes -1
    // for true, 0 for false and Null when not given.
    QVector<Variant> values = {Variant(row.id), Variant(QStringLiteral("Old name %1").arg(row.id)),
                               row.shortName.isEmpty() ? Variant::Null() : Variant(row.shortName),
                               flag(row.view), flag(row.edit),
                               row.show ? Variant(int16_t(*row.show ? -1 : 0)) : Variant::Null()};
    // %1 and %2 stand for one further column and its placeholder, and have to be filled together:
    // six columns with six values, or seven with seven.
    QString statement = QStringLiteral(
        "INSERT INTO Nutrients (id, Name, ShortName, IsEnabledForView, IsEnabledForEdit, ShowInSummaryView%1) "
        "VALUES (?, ?, ?, ?, ?, ?%2)");
    if (hasPublished) {
        statement = statement.arg(QStringLiteral(", IsPublished"), QStringLiteral(", ?"));
        values << flag(row.published);
    } else {
        // Both markers must still be replaced, or they would stay in the SQL text.
        statement = statement.arg(QString(), QString());
    }
    db.Execute(statement, Variant(128), values);
}

std::optional<std::pair<bool, bool>> ProgramFlags(MyDatabase &db, int32_t id)
{
    auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM Nutrients WHERE id=") + QString::number(id),
                               RecordsetType::Snapshot);
    std::optional<std::pair<bool, bool>> flags;
    // Being at the end straight after opening means there is no such row; flags then stays
    // nullopt, which a caller can tell from a row with both flags off.
    if (!rs->EOF_())
        flags = std::make_pair(GlobalX::ToBoolean(rs->FValue(QStringLiteral("IsEnabledForView")), false),
                               GlobalX::ToBoolean(rs->FValue(QStringLiteral("IsEnabledForEdit")), false));
    rs->CloseRS();
    return flags;
}

int ProgramRowCount(MyDatabase &db)
{
    // A count without grouping gives one row even for an empty table, so the value is read with no
    // test for the end. The alias n is the name FValue looks up.
    auto rs = db.OpenRecordset(QStringLiteral("SELECT count(*) AS n FROM Nutrients"), RecordsetType::Snapshot);
    const int n = rs->FValue(QStringLiteral("n")).ToInt32();
    rs->CloseRS();
    return n;
}

RecordedChecks::RecordedChecks()
{
    // The handler that was set before is kept for the destructor and is not called meanwhile. The
    // lambda holds this, so the object must stay where it was built for as long as the handler is
    // installed.
    previous_ = NutrientChecks::SetAssertHandler([this](const QString &tag) { tags_ << tag; });
}

RecordedChecks::~RecordedChecks()
{
    // Puts the earlier handler back, so nested recorders have to end in the reverse order of their
    // creation, as scoped objects do.
    NutrientChecks::SetAssertHandler(std::move(previous_));
}

// saved_ is filled before the body sets the new name; the other way round, the destructor would
// restore the test's own name.
ProgramName::ProgramName(const QString &name) : saved_(MainModule::ProgramName())
{
    MainModule::SetProgramName(name);
}

ProgramName::~ProgramName()
{
    MainModule::SetProgramName(saved_);
}

} // namespace ModelDb
