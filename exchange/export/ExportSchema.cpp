// The export template's tables and columns. The column types follow the
// program database's own where a column is copied from it, so that a copied
// value keeps its type.
#include "exchange/export/ExportSchema.h"

#include "session/ProgramSchema.h"

namespace ExportSchema {

namespace {

using namespace DaoType;

// Turns one literal list into database tables. Tables builds the list on its first call and then
// hands out the same object, so a pointer from FindTable stays good until the program's statics
// are destroyed. CreateTables walks the list in order, converts each entry with AsTableSchema and
// passes it to ProgramSchema::CreateTable. A column added here therefore reaches both lookup and
// creation with no other change in this code. Table and column names are read as Latin-1.
QList<Table> Declare()
{
    return {
        {"NUTRIENTS",
         {{"id", Long}, {"Name", Text}, {"Units", Text}, {"INFOODSTagName", Text}, {"USDANutrientNo", Text},
          {"FSANZNutrient", Text}}},
        {"DataSources", {{"dsid", Long}, {"Name", Text}, {"version", Long}}},
        {"Templates", {{"TemplateId", Long}, {"TemplateName", Text}}},
        {"Folders", {{"FolderID", Long}, {"FolderName", Text}}},
        {"Documents",
         {{"DocID", Long},        {"UserID1", Text},      {"UserID2", Text},          {"UserID3", Text},
          {"UserID4", Text},      {"Name", Text},         {"FolderID", Long},         {"DocType", Integer},
          {"TemplateID", Long},   {"Method", Memo},       {"Description", Memo},      {"Notes", Memo},
          {"Gender", Text},       {"Age", Single},        {"Weight", Single},         {"Height", Single},
          {"Pregnancy", Text},    {"Lactation", Boolean}, {"Activity", Text},         {"DateCreated", Date},
          {"DateLastModified", Date}, {"VolumeML", Single}, {"VolumeG", Single},      {"IsLiquid", Boolean},
          {"YieldWeight", Single}, {"NumberOfServes", Single}, {"ServeWeight", Single}, {"FolderName", Text},
          {"TemplateName", Text}}},
        {"Foods", {{"FoodID", Text}, {"Name", Text}, {"FoodGroup", Text}}},
        {"FoodAnalyses",
         {{"FoodID", Text},
          {"nutrientid", Long},
          {"FoodName", Text},
          {"NutrientName", Text},
          {"NutrientUnit", Text},
          {"IsUnknown", Boolean},
          {"value", Double}}},
        {"DocAnalyses",
         {{"DocID", Long},
          {"DocName", Text},
          {"NutrientId", Long},
          {"NutrientName", Text},
          {"NutrientUnit", Text},
          {"IsUnknown", Boolean},
          {"Per100g", Double},
          {"AvgDay", Double}}},
        {"DocFoods",
         {{"DocID", Long},
          {"DocName", Text},
          {"FoodGroup", Text},
          {"SeqNo", Integer},
          {"Day", Text},
          {"Meal", Text},
          {"time", Text},
          {"FoodName", Text},
          {"Qty", Text},
          {"Freq", Text},
          {"Note", Text},
          {"FoodID", Text},
          {"Weight", Single}}},
    };
}

} // namespace

const QList<Table> &Tables()
{
    // Initialised once, even when several threads make the first call together.
    static const QList<Table> all = Declare();
    return all;
}

const Table *FindTable(const QString &name)
{
    // The loop variable has to stay a reference: its address is returned, and a copy would be gone
    // by then.
    for (const Table &t : Tables())
        if (name.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

TableSchema AsTableSchema(const Table &table)
{
    // Only the name and the fields are filled in, in declared order; whatever else a TableSchema
    // holds keeps its default.
    TableSchema schema;
    schema.name = QString::fromLatin1(table.name);
    for (const Column &c : table.columns) {
        FieldSchema f;
        f.name = QString::fromLatin1(c.name);
        f.type = c.type;
        // Only Text carries a length: "Name" gets 255, while "DocID", a Long, and "Method", a
        // Memo, get 0.
        f.size = c.type == DaoType::Text ? 255 : 0;
        // Copied text may be empty; the engine would refuse it otherwise.
        f.allowZeroLength = DaoType::IsText(c.type);
        schema.fields.append(f);
    }
    return schema;
}

void CreateTables(MyDatabase &database)
{
    // No transaction is opened here. If creating the third table, Templates, throws, NUTRIENTS and
    // DataSources have already been created, and undoing them is up to the caller.
    for (const Table &t : Tables())
        ProgramSchema::CreateTable(database, AsTableSchema(t));
}

} // namespace ExportSchema
