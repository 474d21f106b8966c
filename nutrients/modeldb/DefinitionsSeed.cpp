// The definitions database written from catalogue rows: its tables declared
// here once, every row inserted with bound parameters inside one transaction,
// the new file renamed over the old one only when it is complete.
#include "nutrients/modeldb/DefinitionsSeed.h"

#include "common/CxError.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyIndex.h"
#include "data/access/MyTableDef.h"
#include "data/access/TransactionScope.h"
#include "nutrients/catalogue/CatalogueTables.h"
#include "nutrients/modeldb/DefinitionsDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QVector>
#include <cstdio>
#include <vector>

namespace NutrientsDB {

namespace {

// One column of a table declaration. The size matters for text columns alone; a column that leaves
// it at 0 is declared without one.
struct Column {
    const char *name;
    int32_t type;
    int32_t size = 0;
};

// Declares one table with its primary key. The key is a DAO field list: "+" means ascending, and
// ";" separates fields, as in "+Retn_Code;+nutrientid". Fields and index are attached first
// because appending the definition to TableDefs is the step that creates the table.
void createTable(MyDatabase &db, const QString &name, const std::vector<Column> &columns, const QString &primaryKey)
{
    auto table = db.CreateTableDef(name);
    for (const Column &c : columns) {
        // {"Name", Text, 255} passes 255, while {"ID", Long} passes an empty Variant, so the
        // engine gets no size at all rather than a size of 0.
        Variant size = c.size > 0 ? Variant(c.size) : Variant();
        table->Fields()->Append(table->CreateField(QString::fromLatin1(c.name), Variant(c.type), size));
    }
    auto key = table->CreateIndex(QStringLiteral("PrimaryKey"));
    key->setFields(primaryKey);
    key->setPrimary(true);
    key->setUnique(true);
    table->Indexes()->Append(key);
    db.TableDefs()->Append(table);
}

// The one list of the Nutrients columns: createTables declares the table from it and fill builds
// the INSERT from it. Its order is a contract with insertRow, which supplies its values by
// position, so a column added, moved or removed here needs the same change there.
std::vector<Column> nutrientColumns(const SeedOptions &options)
{
    using namespace DaoType;
    std::vector<Column> columns = {
        {"ID", Long},
        {"Name", Text, 255},
        {"ShortName", Text, 255},
        {"Units", Text, 50},
        {"Category", Long},
        {"DisplayOrder", Integer},
        {"IsCalculated", Boolean},
        {"IsEnabledForEdit", Boolean},
        {"CanBeEnabled", Boolean},
        {"IsRDI", Boolean},
        {"IsEnergy", Boolean},
        {"CanSetAsGoal", Boolean},
        {"INFOODSTagName", Text, 50},
        {"IsEnergyRatio", Boolean},
        {"IsPMSFatRatio", Boolean},
        {"AltDisplayName", Text, 255},
        {"Description", Memo},
        {"AltNameWhenParentIsVisible", Text, 255},
        {"ParentNutID", Long},
        {"LabelDisplayOrder", Long},
        {"LabelParentNutID", Long},
        {"BaseNutrientID", Long},
        {"LabelName", Text, 255},
        {"ANZFALabelMinValue", Single},
        {"LabelDecimalPlaces", Integer},
        {"USDA_NDB_NO", Integer},
        {"ANZFANutID", Text, 50},
        {"IsMandatoryNutrientForLabelling", Boolean},
        {"IsCharacterisingComponent", Boolean},
        {"CanShowInNIP", Boolean},
        {"AnzfaDailyIntakeRefValue", Single},
        {"AnzfaRDIRefValue", Single},
        {"CalcNutID", Integer},
        {"IsAdvisoryOrWarning", Boolean},
        {"IsAllergen", Boolean},
        {"LabelStatement", Memo},
    };
    // The option-dependent columns stand after the 36 fixed ones, DataType and DecimalPlaces
    // before SeqNo. insertRow appends their values under the same conditions and in the same
    // order; with both options on, a row has 39 values.
    if (options.optionalColumns) {
        columns.push_back({"DataType", Long});
        columns.push_back({"DecimalPlaces", Integer});
    }
    if (options.rowOrderColumn)
        columns.push_back({"SeqNo", Long});
    return columns;
}

// Needs a new, empty database and must run before fill, with the same options. No relation between
// the tables is declared, so a nutrient row may name a category that has no row in NutrientGroups.
void createTables(MyDatabase &db, const SeedOptions &options)
{
    using namespace DaoType;
    createTable(db, QStringLiteral("NutrientGroups"),
                {{"ID", Long}, {"Name", Text, 50}, {"GroupType", Long}, {"DisplayOrder", Long}},
                QStringLiteral("+ID"));
    createTable(db, QStringLiteral("Nutrients"), nutrientColumns(options), QStringLiteral("+ID"));
    // The standard measures and the retention-factor profiles live in this file
    // too; no retention-factor rows are shipped yet.
    createTable(db, QStringLiteral("Measures"),
                {{"measureid", Long},
                 {"Name", Text, 50},
                 {"FmbName", Text, 255},
                 {"ConvFactor", Single},
                 {"isvolume", Boolean},
                 {"IsWeight", Boolean},
                 {"FullName", Text, 255},
                 {"altname", Text, 50},
                 {"Enabled", Boolean},
                 {"SeqNo", Long}},
                QStringLiteral("+measureid"));
    createTable(db, QStringLiteral("RetentionFactorProfiles"),
                {{"Retn_Code", Long}, {"desc", Text, 255}, {"FoodPart", Text, 255}, {"ProcessPart", Text, 255}},
                QStringLiteral("+Retn_Code"));
    // The key spans both fields: a profile may have many nutrients, but only one factor for each
    // of them.
    createTable(db, QStringLiteral("RetentionFactors"),
                {{"Retn_Code", Long}, {"nutrientid", Long}, {"Retn_Factor", Single}},
                QStringLiteral("+Retn_Code;+nutrientid"));
}

// Empty texts are stored as no value, as the definitions keep them.
Variant text(const char *utf8)
{
    // A null pointer also becomes an empty QString here, so it is stored as Null just like "".
    const QString t = QString::fromUtf8(utf8);
    return t.isEmpty() ? Variant::Null() : Variant(t);
}

// Builds an INSERT with one "?" per column: table T with columns A and B gives "INSERT INTO T
// (A,B) VALUES (?,?)". Table and column names go in unquoted, so they must be plain identifiers;
// only values can be bound.
QString insertStatement(const QString &table, const QStringList &columns)
{
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QLatin1Char(',')),
                                                                marks.join(QLatin1Char(',')));
}

void insertCategory(MyDatabase &db, const CatalogueCategory &c)
{
    static const QStringList columns = {QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("GroupType"),
                                        QStringLiteral("DisplayOrder")};
    db.Execute(insertStatement(QStringLiteral("NutrientGroups"), columns), Variant(128),
               {Variant(c.ID), text(c.Name), Variant(c.GroupType), Variant(c.DisplayOrder)});
}

// Inserts one nutrient row. The statement comes from the caller, so its text is built once for the
// whole catalogue, and it must have been made from nutrientColumns with the same options.
void insertRow(MyDatabase &db, const CatalogueRow &row, int32_t groupType, const SeedOptions &options,
               const QString &statement)
{
    using namespace CatalogueFlag;
    // Turns one bit of Flags into a Boolean value. Comparing with 0 gives plain true for a set bit
    // wherever it sits: Flags 5 tested with bit 4 gives true, with bit 2 false.
    auto flag = [&row](uint32_t bit) { return Variant((row.Flags & bit) != 0); };
    // The values follow nutrientColumns position by position. Those cast to int16_t go into
    // Integer columns and must fit in 16 bits. IsCharacterisingComponent has no flag of its own:
    // it is true when the row's category has GroupType 4.
    QVector<Variant> values = {
        Variant(row.Id),
        text(row.Name),
        text(row.ShortName),
        text(row.Units),
        Variant(row.CategoryID),
        Variant(int16_t(row.DisplayOrder)),
        flag(Calc),
        flag(Edit),
        flag(Enable),
        flag(Rdi),
        flag(Energy),
        flag(Goal),
        text(row.InFoodsId),
        flag(ERatio),
        flag(Pms),
        text(row.AltDisplayName),
        text(row.Description),
        text(row.AltNameWhenParentIsVisible),
        Variant(row.ParentNutID),
        Variant(int32_t(row.LabelDisplayOrder)),
        Variant(row.LabelParentNutID),
        Variant(row.BaseNutrientID),
        text(row.LabelName),
        Variant(row.ANZFALabelMinValue),
        Variant(int16_t(row.ANZFALabelDecimalPlaces)),
        Variant(row.USDANutrientNumber),
        text(row.NuttabID),
        flag(Mand),
        Variant(groupType == 4),
        flag(Nip),
        Variant(row.AnzfaDI),
        Variant(row.AnzfaRDI),
        Variant(row.CalcNutID),
        flag(Warning),
        flag(Allergen),
        text(row.LabelStatement),
    };
    if (options.optionalColumns) {
        values << Variant(row.DataType) << Variant(row.DecimalPlaces);
    }
    if (options.rowOrderColumn)
        values << Variant(row.Row);
    db.Execute(statement, Variant(128), values);
}

void insertMeasure(MyDatabase &db, const MeasureDefinition &m)
{
    static const QString statement = insertStatement(
        QStringLiteral("Measures"),
        {QStringLiteral("measureid"), QStringLiteral("Name"), QStringLiteral("FmbName"), QStringLiteral("ConvFactor"),
         QStringLiteral("isvolume"), QStringLiteral("IsWeight"), QStringLiteral("FullName"), QStringLiteral("altname"),
         QStringLiteral("Enabled"), QStringLiteral("SeqNo")});
    db.Execute(statement, Variant(128),
               {Variant(m.measureid), text(m.Name), text(m.FmbName), Variant(m.ConvFactor), Variant(m.isvolume),
                Variant(m.IsWeight), text(m.FullName), text(m.altname), Variant(m.Enabled), Variant(m.SeqNo)});
}

// Finds the GroupType of a category; the first match wins if an id occurs twice. An unknown
// category gives 0, so its rows are stored with IsCharacterisingComponent false instead of
// stopping the write.
int32_t groupTypeOf(std::span<const CatalogueCategory> categories, int32_t categoryId)
{
    for (const CatalogueCategory &c : categories)
        if (c.ID == categoryId)
            return c.GroupType;
    return 0;
}

void fill(MyDatabase &db, std::span<const CatalogueCategory> categories, std::span<const CatalogueRow> rows,
          const SeedOptions &options, std::span<const MeasureDefinition> measures)
{
    QStringList columns;
    for (const Column &c : nutrientColumns(options))
        columns << QString::fromLatin1(c.name);
    const QString statement = insertStatement(QStringLiteral("Nutrients"), columns);

    // Everything up to Commit belongs to one transaction. An exception from an insert skips
    // Commit, and WriteDefinitionsDatabase then deletes the whole working file.
    TransactionScope transaction(db);
    for (size_t i = 0; i < categories.size(); ++i)
        insertCategory(db, categories[options.reverseRowOrder ? categories.size() - 1 - i : i]);
    for (size_t i = 0; i < rows.size(); ++i) {
        // With three rows and reverseRowOrder set, i = 0, 1, 2 reads rows 2, 1, 0. The index
        // cannot wrap below zero, as i stays under the size. SeqNo still receives row.Row, so the
        // catalogue's order survives the reversed storage.
        const CatalogueRow &row = rows[options.reverseRowOrder ? rows.size() - 1 - i : i];
        insertRow(db, row, groupTypeOf(categories, row.CategoryID), options, statement);
    }
    for (const MeasureDefinition &m : measures)
        insertMeasure(db, m);
    transaction.Commit();
}

} // namespace

std::span<const MeasureDefinition> ShippedMeasures()
{
    // The ids are those older databases' own unit names stand for; the 15 ml
    // tablespoon is "tb", the 20 ml one has a name of its own.
    static const MeasureDefinition kMeasures[] = {
        {5, "g", "", 1.0f, false, true, "gram", "", true, 1},
        {10, "kg", "", 1000.0f, false, true, "kilogram", "", true, 2},
        {13, "ml", "", 1.0f, true, false, "millilitre", "", true, 3},
        {11, "l", "", 1000.0f, true, false, "litre", "", true, 4},
        {18, "tsp", "", 5.0f, true, false, "teaspoon (5 ml)", "", true, 5},
        {16, "tb", "", 15.0f, true, false, "tablespoon (15 ml)", "", true, 6},
        {17, "tbsp", "", 20.0f, true, false, "tablespoon (20 ml)", "", true, 7},
        {1, "cup", "", 250.0f, true, false, "cup (250 ml)", "", true, 8},
    };
    // The returned span points into the static array, so it stays valid for the whole run.
    return kMeasures;
}

// Builds the database under a temporary name beside the target, then renames it into place. Any
// failure before the rename leaves an existing file at path untouched and reaches the caller as an
// exception. The target's folder must exist and be writable.
void WriteDefinitionsDatabase(const QString &path, std::span<const CatalogueCategory> categories,
                              std::span<const CatalogueRow> rows, const SeedOptions &options,
                              std::span<const MeasureDefinition> measures)
{
    const QFileInfo target(path);
    QString working;
    {
        // A fresh name in the target's folder, so that the final rename stays
        // on one file system.
        QTemporaryFile reserve(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                               QStringLiteral(".XXXXXX"));
        if (!reserve.open())
            throw CxError(CxErr::PathFileAccessError, QStringLiteral("Cannot write in ") + target.absolutePath());
        // The unique name exists only once open has succeeded. The temporary file itself is
        // deleted when this block ends; only its name is kept, for the engine to create the
        // database under.
        working = reserve.fileName();
    }
    QFile::remove(working);

    try {
        DAODBEngine::CreateDatabase(working);
        std::shared_ptr<MyDatabase> db = DAODBEngine::OpenDatabase(working, true, false, false, false);
        try {
            createTables(*db, options);
            fill(*db, categories, rows, options, measures);
        } catch (...) {
            // The database is closed before the outer handler deletes its file, and the original
            // exception travels on unchanged.
            db->CloseDB();
            throw;
        }
        // Closing comes before the rename, so that the file is complete and no longer in use when
        // it takes the target's name.
        db->CloseDB();
    } catch (...) {
        QFile::remove(working);
        throw;
    }
    // std::rename is used because QFile::rename refuses to overwrite an existing file, whereas the
    // POSIX call replaces it in one step.
    if (std::rename(QFile::encodeName(working).constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        QFile::remove(working);
        throw CxError(CxErr::PathFileAccessError, QStringLiteral("Cannot replace ") + path);
    }
}

// Joins the rows of all catalogue tables into one list, in table order, since the writer takes a
// single span. The row count only reserves memory; the tables themselves decide what is written.
void WriteCatalogueDatabase(const QString &path, const SeedOptions &options)
{
    std::vector<CatalogueRow> rows;
    rows.reserve(size_t(CatalogueRowCount()));
    for (const CatalogueTable &table : CatalogueTables())
        rows.insert(rows.end(), table.Rows.begin(), table.Rows.end());
    WriteDefinitionsDatabase(path, CatalogueCategories(), rows, options, ShippedMeasures());
}

} // namespace NutrientsDB
