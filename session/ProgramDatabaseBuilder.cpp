// Building program databases of any version from the schema declaration, with
// their settings record, special folders and sample content. Values go in as
// bound parameters through the data-access layer, in one transaction.
#include "session/ProgramDatabaseBuilder.h"

#include "common/ShellServices.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyTableDef.h"
#include "data/access/TransactionScope.h"
#include "session/ProgramSchema.h"
#include "session/SchemaSteps.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <utility>
#include <vector>

namespace ProgramDatabase {

namespace {

using Row = std::vector<std::pair<QString, Variant>>;

// Inserts rows into the tables as they are in the database: a value for a
// field the table does not have at this version is left out.
class Inserter {
public:
    explicit Inserter(MyDatabase &db) : db_(db) {}

    // Names, placeholders and values grow together, so the nth question mark is bound to the nth
    // value kept. With ID and Colour given and no Colour in the table, the statement becomes
    // INSERT INTO [T] ([ID]) VALUES (?). At least one name must exist in the table, and a misspelt
    // name is left out as quietly as one from another version.
    void Insert(const QString &table, const Row &row)
    {
        const QSet<QString> &present = fieldsOf(table);
        QStringList names, marks;
        QVector<Variant> values;
        for (const auto &[name, value] : row) {
            // Compared in lower case on both sides, which is why rows below may say "notes",
            // "isvisible" or "fooddsid" whatever case the schema uses.
            if (!present.contains(name.toLower()))
                continue;
            names << QLatin1Char('[') + name + QLatin1Char(']');
            marks << QStringLiteral("?");
            values << value;
        }
        db_.Execute(QStringLiteral("INSERT INTO [") + table + QStringLiteral("] (") + names.join(QLatin1Char(',')) +
                        QStringLiteral(") VALUES (") + marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                    Variant(int32_t(128)), values);
    }

private:
    // Reads a table's fields once and answers from the cache afterwards. A field added later goes
    // unnoticed by the same Inserter, so create it after the schema changes are done. The returned
    // reference points into the hash and must be used before another table is looked up.
    const QSet<QString> &fieldsOf(const QString &table)
    {
        auto it = fields_.find(table);
        if (it == fields_.end()) {
            QSet<QString> names;
            auto fields = db_.TableDefs()->Item(Variant(table))->Fields();
            for (int i = 0; i < fields->count(); ++i)
                names.insert(fields->Item(Variant(int32_t(i)))->name().toLower());
            it = fields_.insert(table, names);
        }
        return *it;
    }

    // Held by reference: the database has to stay open and alive as long as the Inserter is used.
    MyDatabase &db_;
    // Keyed by the table name as the caller spells it, with the field names in lower case.
    QHash<QString, QSet<QString>> fields_;
};

// Expects the version's declared tables to exist already, since it adds to Documents and creates
// further tables beside them. Each flag is tied to a version range and does nothing outside it, so
// a caller may set flags that do not apply to the version being built.
void applyVariants(MyDatabase &db, int version, const Variants &v)
{
    auto documents = db.TableDefs()->Item(Variant(QStringLiteral("Documents")));
    if (v.descriptionA && version < 5)
        SchemaSteps::AppendField(*documents, SchemaSteps::TextField(QStringLiteral("DescriptionA"), 255));
    // The tables and fields are taken as declared for version 5 although the database is older,
    // giving a file caught between two versions: a version 4 database gains Nutrients3 and
    // ServesPerPack but still records version 4.
    if (v.partlyVersion5 && version < 5) {
        for (const char *t : {"DocNutLabelDefs", "Nutrients3", "DocCharacterisingIngredients"})
            SchemaSteps::CreateDeclaredTable(db, QString::fromLatin1(t), 5);
        for (const char *f : {"ServesPerPack", "IsShowDIInNIP", "IListCalculationMethod"})
            SchemaSteps::AppendField(*documents, SchemaSteps::DeclaredField(QStringLiteral("Documents"),
                                                                            QString::fromLatin1(f), 5));
    }
    // Built by hand because this form of the field is a Memo, and for version 5 alone; no other
    // version gets it here.
    if (v.preparationInstructionsMemo && version == 5) {
        FieldSchema memo;
        memo.name = QStringLiteral("PreparationInstructions");
        memo.type = DaoType::Memo;
        SchemaSteps::AppendField(*documents, memo);
    }
    if (v.olderLabelProperties && version < 6) {
        // Starts from the version 6 definition so that the rest of the table's declaration is
        // kept, then replaces its field list with the shorter run.
        TableSchema t = ProgramSchema::Table(QStringLiteral("LabelProperties"))->At(6);
        t.fields = SchemaSteps::DeclaredRun(QStringLiteral("LabelProperties"), QStringLiteral("Name"),
                                            QStringLiteral("NutrientCase"));
        // remove_if just moves the fields to keep to the front and returns where they end; erase
        // then cuts off the remainder. Without the erase, leftover entries would still be created
        // as fields.
        t.fields.erase(std::remove_if(t.fields.begin(), t.fields.end(),
                                      [](const FieldSchema &f) {
                                          return f.name == QLatin1String("IsShowNIPGridlines") ||
                                                 f.name == QLatin1String("ShowStorageInstructions");
                                      }),
                       t.fields.end());
        ProgramSchema::CreateTable(db, t);
    }
    // Applies to versions 7, 8 and 9; at 10 the flag has no effect.
    if (v.documentHistoryTable && version >= 7 && version < 10) {
        TableSchema t;
        t.name = QStringLiteral("DocumentHistory");
        for (const char *f : {"DocID", "VersionGUID", "ModifiedAt"})
            t.fields << SchemaSteps::DeclaredField(QStringLiteral("DocHistory"), QString::fromLatin1(f), 7);
        // The fields are borrowed from DocHistory, where they may be required or have defaults.
        // Both are cleared so that a row here can leave any of the three out and get no value
        // filled in.
        for (FieldSchema &f : t.fields) {
            f.required = false;
            f.defaultValue.clear();
        }
        ProgramSchema::CreateTable(db, t);
    }
}

// Works through the caller's Inserter, so writing several folders reads the field list of Folders
// once. A publishing flag the version's table does not have is dropped by Insert.
void addFolder(Inserter &in, int32_t id, const QString &name, int32_t folderType)
{
    in.Insert(QStringLiteral("Folders"), {{QStringLiteral("ID"), Variant(id)},
                                          {QStringLiteral("Name"), Variant(name)},
                                          {QStringLiteral("FolderType"), Variant(folderType)},
                                          {QStringLiteral("IsPublished"), Variant(false)},
                                          {QStringLiteral("IsPublishedForLabels"), Variant(false)}});
}

// Takes the name and kind from the first entry of BaseFolders but the id from the caller, so a
// database where that id is taken can use another. Reordering BaseFolders would give this folder
// the wrong name and kind.
void addTemplatesFolder(Inserter &in, int32_t id)
{
    addFolder(in, id, QString::fromLatin1(BaseFolders[0].name), BaseFolders[0].folderType);
}

} // namespace

// The templates folder must stay first, because addTemplatesFolder reads entry 0. CreateIn writes
// all three.
const BaseFolder BaseFolders[3] = {
    {TemplatesFolderId, TemplatesFolderName, 1},
    {DeletedItemsFolderId, "Deleted Items", 2},
    {MyDocumentsFolderId, "My Documents", 0},
};

// Uses an Inserter of its own, so the fields of Folders are read again on each call, and opens no
// transaction; a caller writing more than this row brings its own.
void AddFolder(MyDatabase &database, int32_t id, const QString &name, int32_t folderType)
{
    Inserter in(database);
    addFolder(in, id, name, folderType);
}

// Spreads the ids out instead of counting up: 0 gives 100003, 1 gives 107922, 2 gives 115841. They
// stay clear of the template documents 10 to 13. The result fits 32 bits up to n = 271168.
int32_t SampleDocumentId(int n)
{
    return 100003 + n * 7919;
}

// Gives 10, 27, 44 and so on, starting above the base folders 1 to 3 and the standard templates'
// folders 4 to 7, so sample folders can share a database with both.
int32_t SampleFolderId(int n)
{
    return 10 + n * 17;
}

void CreateIn(MyDatabase &database, int version, const Variants &variants)
{
    // One transaction for the whole build: the new file is complete or empty, and
    // the tables' definitions are written in one go rather than one commit each.
    TransactionScope transaction(database);
    ProgramSchema::CreateTables(database, version);
    // Runs after the declared tables exist and before the Inserter is made, so the field lists it
    // caches include what the variants add.
    applyVariants(database, version, variants);
    Inserter in(database);
    for (const BaseFolder &f : BaseFolders)
        addFolder(in, f.id, QString::fromLatin1(f.name), f.folderType);
    // Old versions keep their number in the record's ID: version 5 writes ID = 5, version 6 writes
    // DBVersion = 6. DBClass::DBVersion2 relies on this split when it reads a file.
    const QString versionField = version < 6 ? QStringLiteral("ID") : QStringLiteral("DBVersion");
    // The one settings row. It lists fields of all versions and leaves Insert to drop those this
    // version lacks. StartUpTemplateID stays 0 until AddStandardTemplates points it at a document.
    in.Insert(QStringLiteral("Properties"),
              {{versionField, Variant(int16_t(version))},
               {QStringLiteral("DeletedItemsfolder"), Variant(DeletedItemsFolderId)},
               {QStringLiteral("TemplatesFolder"), Variant(TemplatesFolderId)},
               {QStringLiteral("StartUpTemplateID"), Variant(int32_t(0))},
               {QStringLiteral("PublishID"), Variant::Null()},
               {QStringLiteral("PublishRevision"), Variant(int32_t(0))},
               {QStringLiteral("IsPublished"), Variant(false)},
               {QStringLiteral("IsAllowSelectionFromDatabase"), Variant(true)},
               {QStringLiteral("IsAllowSelectionFromDataSources"), Variant(true)},
               {QStringLiteral("RefDataSourcePathName"),
                Variant(QStringLiteral("Nutrient Reference Values for Australia and New Zealand"))},
               {QStringLiteral("UpdateID"), Variant(int32_t(0))}});
    // Reached when every step above succeeded; an exception leaves the scope uncommitted.
    transaction.Commit();
}

// The path must be free, as the file is created before it is opened. If the build fails, the
// database is closed and the same exception passed on; the created file stays on disk, so a retry
// under that path has to remove it first.
void CreateFile(const QString &path, int version, const Variants &variants)
{
    DAODBEngine::CreateDatabase(path);
    auto db = DAODBEngine::OpenDatabase(path, true, false, false, false);
    try {
        CreateIn(*db, version, variants);
    } catch (...) {
        db->CloseDB();
        throw;
    }
    db->CloseDB();
}

namespace {

// The grid columns a new document of a template starts with, in twips, keyed as
// the grid stores them (its column number plus one); a negative width is a
// hidden column at that width for when the user shows it. A food record shows
// its day, meal and time; recipes and foods keep them hidden. The Description
// and Freq columns wait until the user shows them, and the Note column fills
// what the others leave.
struct TemplateGridColumn {
    int16_t colNo;
    int32_t recordWidth;
    int32_t recipeWidth;
};
constexpr TemplateGridColumn TemplateGridColumns[] = {
    {8, 500, -500},     // Day
    {9, 500, -500},     // Meal
    {10, 500, -500},    // Time
    {12, -2000, -2000}, // Description
    {13, 2500, 2500},   // Food
    {14, 1500, 1500},   // Quantity, wide enough for "1 1/2 cup, chopped"
    {16, -500, -500},   // Freq
};
// Must match the docType of "Food Record" in StandardTemplates; addGridColumns picks the widths by
// it.
constexpr int16_t FoodRecordDocType = 2;

// Every pane a document of the kind may show has its tab, but the advanced
// pane, which holds nothing yet.
void addTabs(Inserter &in, int32_t id, const StandardTemplate &t)
{
    // The position of a caption is its tab's SeqNo and TabID, so inserting or moving one renumbers
    // the tabs after it. The second caption alone depends on the template: "Foods" or
    // "Ingredients".
    const QString captions[9] = {QStringLiteral("General"),     QString::fromLatin1(t.itemsCaption),
                                 QStringLiteral("Method"),      QStringLiteral("Overrides"),
                                 QStringLiteral("Measures"),    QStringLiteral("Goals"),
                                 QStringLiteral("Description"), QStringLiteral("Notes"),
                                 QStringLiteral("Advanced")};
    // Nine rows, matching the captions; the last, index 8, is "Advanced" and is written as not
    // visible.
    for (int16_t i = 0; i < 9; ++i)
        in.Insert(QStringLiteral("DocTabs"), {{QStringLiteral("ID"), Variant(id)},
                                              {QStringLiteral("SeqNo"), Variant(i)},
                                              {QStringLiteral("TabID"), Variant(int32_t(i))},
                                              {QStringLiteral("Caption"), Variant(captions[i])},
                                              {QStringLiteral("isvisible"), Variant(i != 8)}});
}

// Column 8 is written with width 500 for a Food Record and -500 for a Recipe, while column 13 gets
// 2500 for both. ColNo and colid carry the same number.
void addGridColumns(Inserter &in, int32_t id, const StandardTemplate &t)
{
    for (const TemplateGridColumn &c : TemplateGridColumns)
        in.Insert(QStringLiteral("DocFoodItemsGridCols"),
                  {{QStringLiteral("Id"), Variant(id)},
                   {QStringLiteral("ColNo"), Variant(c.colNo)},
                   {QStringLiteral("colid"), Variant(int32_t(c.colNo))},
                   {QStringLiteral("Width"), Variant(t.docType == FoodRecordDocType ? c.recordWidth : c.recipeWidth)}});
}

} // namespace

// The order matters: AddStandardTemplates ranks the entries 1 to 4 and makes the first the
// start-up template. The folder ids 4 to 7 follow those of BaseFolders. Entries with docType 1
// share captions and column widths and differ in name and folder.
const StandardTemplate StandardTemplates[4] = {
    {10, "Food Record", 2, "Foods", 4, "Food Records"},
    {11, "Recipe", 1, "Ingredients", 5, "Recipes"},
    {12, "Food", 1, "Ingredients", 6, "Foods"},
    {13, "Ingredient", 1, "Ingredients", 7, "Ingredients"},
};

// Leaves makeTemplatesFolder false and the templates folder at its default id, because a database
// built by CreateIn already has that folder. The id arrays have four places, so a fifth template
// would need them widened.
StandardTemplateIds ShippedTemplateIds()
{
    StandardTemplateIds ids;
    for (int i = 0; i < int(std::size(StandardTemplates)); ++i) {
        ids.documentIds[i] = StandardTemplates[i].id;
        ids.folderIds[i] = StandardTemplates[i].folderId;
    }
    return ids;
}

// Rows are added and none removed, so ask just for the part the document does not have yet. There
// is no transaction here; the caller provides one if tabs and columns must arrive together.
void AddStandardLayout(MyDatabase &database, int32_t id, const StandardTemplate &t, bool tabs, bool gridColumns)
{
    Inserter in(database);
    if (tabs)
        addTabs(in, id, t);
    if (gridColumns)
        addGridColumns(in, id, t);
}

void AddStandardTemplates(MyDatabase &database, const StandardTemplateIds &ids)
{
    Inserter in(database);
    // Folders, documents, tabs, columns and the start-up setting are committed together, so a
    // failure halfway does not leave a template without its layout.
    TransactionScope transaction(database);
    // Written first because each template document below names this folder as its FolderId.
    if (ids.makeTemplatesFolder)
        addTemplatesFolder(in, ids.templatesFolderId);
    int16_t ranking = 0;
    for (int n = 0; n < int(std::size(StandardTemplates)); ++n) {
        const StandardTemplate &t = StandardTemplates[n];
        const int32_t id = ids.documentIds[n];
        // An id of 0 means the database already has a folder of that name, so none is written.
        if (ids.folderIds[n] != 0)
            addFolder(in, ids.folderIds[n], QString::fromLatin1(t.folderName), 0);
        // A template names itself in BasedOnTemplateID. The ranking is raised before use, so the
        // first template gets 1 and the fourth 4.
        in.Insert(QStringLiteral("Documents"), {{QStringLiteral("ID"), Variant(id)},
                                                {QStringLiteral("FolderId"), Variant(ids.templatesFolderId)},
                                                {QStringLiteral("BasedOnTemplateID"), Variant(id)},
                                                {QStringLiteral("Icon"), Variant(int32_t(t.docType))},
                                                {QStringLiteral("Name"), Variant(QString::fromLatin1(t.name))},
                                                {QStringLiteral("DocType"), Variant(t.docType)},
                                                {QStringLiteral("TemplateRanking"), Variant(++ranking)},
                                                {QStringLiteral("IsLiquid"), Variant(false)}});
        addTabs(in, id, t);
        addGridColumns(in, id, t);
    }
    // There is no WHERE because the settings table holds a single row. With the shipped ids this
    // sets 10, the Food Record.
    database.Execute(QStringLiteral("UPDATE Properties SET StartUpTemplateID = ") +
                     QString::number(ids.documentIds[0]));
    transaction.Commit();
}

// The version passed in must be the database's own, as it decides whether GUIDs and history rows
// are written. Ids start again from n = 0 on each call, so call it once per database.
void AddSampleContent(MyDatabase &database, int version, const SampleContent &content)
{
    Inserter in(database);
    {
        // The inner block ends this transaction before the history statement at the bottom, which
        // then reads committed documents and runs on its own.
        TransactionScope transaction(database);
        for (int f = 0; f < content.folders; ++f)
            in.Insert(QStringLiteral("Folders"), {{QStringLiteral("ID"), Variant(SampleFolderId(f))},
                                                  {QStringLiteral("Name"), Variant(QStringLiteral("Folder %1").arg(f))},
                                                  {QStringLiteral("FolderType"), Variant(int32_t(0))},
                                                  {QStringLiteral("IsPublished"), Variant(f % 2 == 0)}});
        for (int d = 0; d < content.documents; ++d) {
            const int32_t id = SampleDocumentId(d);
            // Documents are dealt out in turn: with three folders, documents 0, 3, 6 and 9 go to
            // folder 10 and document 1 to folder 27. Without folders they go to My Documents,
            // which also avoids a division by zero.
            const int32_t folder = content.folders > 0 ? SampleFolderId(d % content.folders) : MyDocumentsFolderId;
            // One row serves all versions: DescriptionA and IListName carry the same text, and
            // Insert keeps whichever the table has. Some values are null on purpose to cover that
            // case: Version for documents 0, 3, 6 and TemplateRanking for 0, 4, 8; document 5 gets
            // ranking 5, document 7 gets 0.
            Row doc{{QStringLiteral("ID"), Variant(id)},
                    {QStringLiteral("FolderId"), Variant(folder)},
                    {QStringLiteral("BasedOnTemplateID"), Variant(int32_t(0))},
                    {QStringLiteral("Icon"), Variant(int32_t(0))},
                    {QStringLiteral("Name"), Variant(QStringLiteral("Document %1").arg(d))},
                    {QStringLiteral("Description"), Variant(QStringLiteral("Sample document %1").arg(d))},
                    {QStringLiteral("notes"), Variant(QStringLiteral("Notes of document %1").arg(d))},
                    {QStringLiteral("DocType"), Variant(int16_t(d % 2 == 0 ? 1 : 2))},
                    {QStringLiteral("ServeValue"), Variant(100.0f + d)},
                    {QStringLiteral("IsLiquid"), Variant(false)},
                    {QStringLiteral("Version"), d % 3 == 0 ? Variant::Null() : Variant(int16_t(3))},
                    {QStringLiteral("TemplateRanking"), d % 4 == 0 ? Variant::Null() : Variant(int16_t(d % 7))},
                    {QStringLiteral("MapTo"), Variant(QStringLiteral("MAP%1").arg(d))},
                    {QStringLiteral("CalcMethod"), Variant(int16_t(1))},
                    {QStringLiteral("DescriptionA"), Variant(QStringLiteral("Ingredient list name %1").arg(d))},
                    {QStringLiteral("IListName"), Variant(QStringLiteral("Ingredient list name %1").arg(d))},
                    {QStringLiteral("PreparationInstructions"), Variant(QStringLiteral("Heat before serving."))}};
            // Each document gets a GUID of its own, which the history statement at the end copies.
            if (version >= 7)
                doc.emplace_back(QStringLiteral("VersionGUID"), Variant(Win32API::NewGuidText()));
            in.Insert(QStringLiteral("Documents"), doc);
            // SeqNo starts at 2, so three foods are numbered 2, 3 and 4. The food ids restart at
            // 5000 for each document, so all documents use the same foods.
            for (int r = 0; r < content.foodsPerDocument; ++r)
                in.Insert(QStringLiteral("DocFoods"), {{QStringLiteral("Id"), Variant(id)},
                                                       {QStringLiteral("SeqNo"), Variant(int16_t(r + 2))},
                                                       {QStringLiteral("Day"), Variant(QStringLiteral("1"))},
                                                       {QStringLiteral("Meal"), Variant(QStringLiteral("Lunch"))},
                                                       {QStringLiteral("FoodID"), Variant(int32_t(5000 + r))},
                                                       {QStringLiteral("fooddsid"), Variant(int32_t(1))},
                                                       {QStringLiteral("FoodDSRevision"), Variant(int32_t(2))},
                                                       {QStringLiteral("FoodName"), Variant(QStringLiteral("Food %1").arg(r))},
                                                       {QStringLiteral("Qty"), Variant(QStringLiteral("%1 cups, chopped").arg(r + 1))}});
            // The weights rise by 50 per measure: 50 for the first, 100 for the second.
            for (int m = 0; m < content.measuresPerDocument; ++m)
                in.Insert(QStringLiteral("DocMeasures"), {{QStringLiteral("Id"), Variant(id)},
                                                          {QStringLiteral("Measure"), Variant(QStringLiteral("serve %1").arg(m))},
                                                          {QStringLiteral("EPWeight"), Variant(50.0f * (m + 1))},
                                                          {QStringLiteral("Description"), Variant(QStringLiteral("measure"))}});
            in.Insert(QStringLiteral("DocNutrients"), {{QStringLiteral("Id"), Variant(id)},
                                                       {QStringLiteral("Nutrient"), Variant(int32_t(112))},
                                                       {QStringLiteral("Value"), Variant(123.5f)}});
            in.Insert(QStringLiteral("DocFoodItemsGridCols"), {{QStringLiteral("Id"), Variant(id)},
                                                               {QStringLiteral("ColNo"), Variant(int16_t(9))},
                                                               {QStringLiteral("colid"), Variant(int32_t(9))},
                                                               {QStringLiteral("Caption"), Variant(QStringLiteral("Energy"))},
                                                               {QStringLiteral("Width"), Variant(int32_t(900))}});
        }
        transaction.Commit();
    }
    // Adds a row just for documents without one, so ten new documents give ten rows and a repeat
    // adds none. It looks at the whole Documents table, so templates written earlier get a history
    // row too.
    if (version >= 7)
        database.Execute(QStringLiteral("INSERT INTO DocHistory (DocID, VersionGUID) SELECT d.ID, d.VersionGUID FROM "
                                        "Documents AS d WHERE NOT EXISTS (SELECT * FROM DocHistory AS h WHERE h.DocID=d.ID);"),
                         Variant(int32_t(128)));
}

} // namespace ProgramDatabase
