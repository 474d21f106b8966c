// The checks of a program database file by the declared schema, the standard
// templates a repaired file is given again, and the declared schema as the data
// layer's repair asks for it.
#include "session/ProgramFileChecks.h"

#include "common/TextConversions.h"
#include "data/access/DeclaredSchema.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"
#include "data/access/TransactionScope.h"
#include "session/ProgramDatabaseBuilder.h"
#include "session/ProgramSchema.h"

#include <QSet>
#include <algorithm>
#include <iterator>
#include <limits>

namespace ProgramSchema {

namespace {

const QString kSettingsTable = QStringLiteral("Properties");

// What every row the program writes to a table holds beside the table's keys:
// the document it belongs to and what it is of that document (a grid column's
// number and id, a tab's place, a goal's nutrient). Each of them has been in
// its table since the table was made, so that no genuine row of an older file
// lacks it; a row of a narrower table read in the table's place fills the
// first fields only and leaves the rest empty.
struct RowFields {
    const char *table;
    const char *fields[3];
};
constexpr RowFields kFilledFields[] = {
    {"DocFoods", {"Id", "SeqNo"}},
    {"DocNutrients", {"Id", "Nutrient"}},
    {"DocMeasures", {"Id", "Measure"}},
    {"DocFoodItemsGridCols", {"Id", "ColNo", "colid"}},
    {"DocGoals", {"ID", "Nutrient"}},
    {"DocTabs", {"ID", "SeqNo", "TabID"}},
    {"DocAnalyses", {"DocID"}},
    {"DocCellFormats", {"DocID", "RowNo", "ColNo"}},
    {"DocNutLabelDefs", {"DocID", "NutID"}},
    {"DocCharacterisingIngredients", {"DocID"}},
    {"DocOverrideMappings", {"DocID", "Type"}},
    {"DocPIFInfo", {"DocID"}},
    {"cx_labels", {"DocID"}},
    {"cx_labelnutrients", {"DocID"}},
    {"EnabledMeasures", {"Measure"}},
};

// The whole numbers the program writes to fields where it writes only some:
// a folder's kind (a standard folder, the deleted-items folder, the templates
// folder), a pane's place among the nine of a document window (and the tenth
// a reader ignores), and a grid column's place, counted from 1.
struct WrittenRange {
    const char *table;
    const char *field;
    int64_t low;
    int64_t high;
};
constexpr WrittenRange kWrittenRanges[] = {
    {"Folders", "FolderType", 0, 2},
    {"DocTabs", "SeqNo", 0, 9},
    {"DocTabs", "TabID", 0, 9},
    {"DocFoodItemsGridCols", "ColNo", 1, std::numeric_limits<int16_t>::max()},
    {"DocFoodItemsGridCols", "colid", 1, std::numeric_limits<int16_t>::max()},
};

class RepairSchema final : public DeclaredSchema {
public:
    QList<QPair<QString, QString>> VersionFields() const override
    {
        return {{kSettingsTable, QStringLiteral("DBVersion")}, {kSettingsTable, QStringLiteral("ID")}};
    }

    QList<TableSchema> TablesAt(int version) const override
    {
        QList<TableSchema> tables;
        if (version < 1 || version > CurrentVersion)
            return tables;
        for (const SchemaTable &t : Tables())
            if (t.PresentAt(version))
                tables << t.At(version);
        return tables;
    }

    // The open's own refusals of a file that is no program database, and the
    // tables it would take for damage.
    QStringList Refusals(MyDatabase &database) const override
    {
        if (!GlobalDBFunctions::TableExists(database, kSettingsTable))
            return {QStringLiteral("table %1 is missing").arg(kSettingsTable)};
        const std::optional<int> version = StatedVersion(database);
        if (!version)
            return {QStringLiteral("table %1 holds no settings record that states its version").arg(kSettingsTable)};
        return *version == CurrentVersion ? Lacks(database, *version) : QStringList();
    }

    QStringList FilledFields(const QString &table) const override
    {
        for (const RowFields &t : kFilledFields)
            if (table.compare(QLatin1String(t.table), Qt::CaseInsensitive) == 0) {
                QStringList fields;
                for (const char *f : t.fields)
                    if (f)
                        fields << QString::fromLatin1(f);
                return fields;
            }
        return {};
    }

    QList<Written> WrittenValues(const QString &table) const override
    {
        QList<Written> written;
        for (const WrittenRange &r : kWrittenRanges)
            if (table.compare(QLatin1String(r.table), Qt::CaseInsensitive) == 0)
                written << Written{QString::fromLatin1(r.field), r.low, r.high};
        return written;
    }

    QStringList MakeStartable(MyDatabase &database) const override { return MakeStandardTemplatesAgain(database); }
};

// Whether the table, and each of its fields named, is in the database as a
// database of that version holds it.
bool held(MyDatabase &database, int version, const QString &table, const QStringList &fields)
{
    const SchemaTable *t = Table(table);
    if (!t || !t->PresentAt(version) || !GlobalDBFunctions::TableExists(database, table))
        return false;
    return std::all_of(fields.begin(), fields.end(), [&](const QString &name) {
        const SchemaField *f = t->Field(name);
        return f && f->PresentAt(version);
    });
}

// The ids the rows of the database name as a folder or a document. Templates
// made again take none of them, so that no kept row (a recipe's food, the tabs
// of a document the damage took, a document of a lost folder) comes to stand
// for one of the new ones.
QSet<int32_t> idsNamed(MyDatabase &database, int version)
{
    struct Column {
        QString table;
        QString field;
        QString condition; // a field that must be Null for the value to name a document
    };
    QList<Column> columns = {
        {QStringLiteral("Folders"), QStringLiteral("ID"), {}},
        {QStringLiteral("Documents"), QStringLiteral("ID"), {}},
        {QStringLiteral("Documents"), QStringLiteral("FolderId"), {}},
        {QStringLiteral("Documents"), QStringLiteral("BasedOnTemplateID"), {}},
        {QStringLiteral("DocFoods"), QStringLiteral("FoodID"), QStringLiteral("fooddsid")},
    };
    for (const char *field : {"DeletedItemsfolder", "TemplatesFolder", "StartUpTemplateID", "DefaultLocalDocFolder",
                              "DefaultLocalDocTemplate"})
        columns << Column{kSettingsTable, QString::fromLatin1(field), {}};
    for (const DocumentChildTable &child : DocumentChildTables)
        columns << Column{QString::fromLatin1(child.table), QString::fromLatin1(child.ownerColumn), {}};
    for (const SchemaTable &t : Tables())
        if (t.Field(QStringLiteral("DocID")))
            columns << Column{t.name, QStringLiteral("DocID"), {}};

    QSet<int32_t> ids;
    QSet<QString> read;
    for (const Column &c : columns) {
        QStringList fields = {c.field};
        if (!c.condition.isEmpty())
            fields << c.condition;
        const QString key = (c.table + QLatin1Char('.') + c.field).toLower();
        if (read.contains(key) || !held(database, version, c.table, fields))
            continue;
        read.insert(key);
        QString sql = QStringLiteral("SELECT [%1] AS v FROM [%2] WHERE [%1] Is Not Null").arg(c.field, c.table);
        if (!c.condition.isEmpty())
            sql += QStringLiteral(" AND [%1] Is Null").arg(c.condition);
        auto rs = database.OpenRecordset(sql, QVector<Variant>{});
        for (; !rs->EOF_(); rs->MoveNext()) {
            const Variant v = rs->FValue(QStringLiteral("v"));
            if (v.IsNumeric() && v.ToDouble() >= std::numeric_limits<int32_t>::min() &&
                v.ToDouble() <= std::numeric_limits<int32_t>::max())
                ids.insert(v.ToInt32());
        }
        rs->CloseRS();
    }
    return ids;
}

// The first id from `from` on that nothing names, named from then on.
int32_t takeFreeId(QSet<int32_t> &named, int32_t from)
{
    int32_t id = std::max(from, int32_t(1));
    while (named.contains(id))
        ++id;
    named.insert(id);
    return id;
}

bool anyRow(MyDatabase &database, const QString &statement, const QVector<Variant> &values)
{
    return !database.LookupValue(statement, values).IsEmpty();
}

} // namespace

std::optional<int> StatedVersion(MyDatabase &database)
{
    auto rs = database.OpenRecordset(kSettingsTable, RecordsetType::Snapshot, false);
    const QString field = GlobalDBFunctions::RecordsetFieldExists(*rs, QStringLiteral("DBVersion"))
                              ? QStringLiteral("DBVersion")
                              : QStringLiteral("ID");
    std::optional<int> version;
    if (!rs->EOF_() && GlobalDBFunctions::RecordsetFieldExists(*rs, field) && rs->FValue(field).IsNumeric() &&
        rs->FValue(field).ToDouble() >= 1)
        version = int(std::min(rs->FValue(field).ToDouble(), double(std::numeric_limits<int>::max())));
    rs->CloseRS();
    return version;
}

QStringList Lacks(MyDatabase &database, int version)
{
    QStringList lacks;
    QSet<QString> held;
    for (const QString &name : database.Engine().TableNames())
        held.insert(name.toLower());
    for (const SchemaTable &t : Tables()) {
        if (!t.PresentAt(version))
            continue;
        if (!held.contains(t.name.toLower())) {
            lacks << QStringLiteral("table %1 is missing").arg(t.name);
            continue;
        }
        const std::optional<TableSchema> has = database.Engine().Table(t.name);
        if (!has || has->IsLinked())
            continue;
        for (const SchemaField &f : t.fields)
            if (f.PresentAt(version) && !has->Field(f.field.name))
                lacks << QStringLiteral("table %1 lacks the field %2").arg(t.name, f.field.name);
    }
    return lacks;
}

QStringList MakeStandardTemplatesAgain(MyDatabase &database)
{
    const std::optional<int> version = StatedVersion(database);
    if (!version || *version > CurrentVersion)
        return {};
    for (const char *table : {"Folders", "Documents", "DocTabs", "DocFoodItemsGridCols"})
        if (!held(database, *version, QString::fromLatin1(table), {}))
            return {};
    if (!held(database, *version, kSettingsTable,
              {QStringLiteral("TemplatesFolder"), QStringLiteral("StartUpTemplateID")}))
        return {};

    auto settings = database.OpenRecordset(kSettingsTable, RecordsetType::Snapshot, false);
    const int32_t templatesFolder = GlobalX::LongOrDefault(settings->FValue(QStringLiteral("TemplatesFolder")), 0);
    const int32_t startUp = GlobalX::LongOrDefault(settings->FValue(QStringLiteral("StartUpTemplateID")), 0);
    settings->CloseRS();
    // The start-up steps look for these two as the session reads them.
    if (anyRow(database, QStringLiteral("SELECT ID FROM Documents WHERE ID=?"), {Variant(startUp)}))
        return {};
    auto offered = database.OpenRecordset(QStringLiteral("SELECT Name FROM Documents WHERE FolderID=?"),
                                          QVector<Variant>{Variant(templatesFolder)});
    bool anyOffered = false;
    for (; !offered->EOF_() && !anyOffered; offered->MoveNext())
        anyOffered = !GlobalX::NullToText(offered->FValue(QStringLiteral("Name"))).startsWith(QLatin1Char('_'));
    offered->CloseRS();
    if (anyOffered)
        return {};

    TransactionScope transaction(database);
    QSet<int32_t> namedIds = idsNamed(database, *version);
    ProgramDatabase::StandardTemplateIds ids;
    ids.templatesFolderId = templatesFolder;
    const QString templatesFolderName = QString::fromLatin1(ProgramDatabase::TemplatesFolderName);
    if (!anyRow(database, QStringLiteral("SELECT ID FROM Folders WHERE ID=?"), {Variant(templatesFolder)})) {
        // A settings record that names no folder for templates is given the
        // folder of that name where the file holds one, else a new one.
        if (templatesFolder <= 0) {
            const Variant named = database.LookupValue(QStringLiteral("SELECT ID FROM Folders WHERE Name=?"),
                                                       {Variant(templatesFolderName)});
            ids.makeTemplatesFolder = named.IsEmpty() || named.IsNull();
            ids.templatesFolderId = ids.makeTemplatesFolder ? takeFreeId(namedIds, ProgramDatabase::TemplatesFolderId)
                                                            : named.ToInt32();
            database.Execute(QStringLiteral("UPDATE Properties SET TemplatesFolder=?"), Variant(int32_t(128)),
                             {Variant(ids.templatesFolderId)});
        } else {
            ids.makeTemplatesFolder = true;
        }
    }
    QStringList names;
    for (int n = 0; n < int(std::size(ProgramDatabase::StandardTemplates)); ++n) {
        const ProgramDatabase::StandardTemplate &t = ProgramDatabase::StandardTemplates[n];
        names << QString::fromLatin1(t.name);
        ids.folderIds[n] = anyRow(database, QStringLiteral("SELECT ID FROM Folders WHERE Name=?"),
                                  {Variant(QString::fromLatin1(t.folderName))})
                               ? 0
                               : takeFreeId(namedIds, t.folderId);
    }
    for (int n = 0; n < int(std::size(ProgramDatabase::StandardTemplates)); ++n)
        ids.documentIds[n] = takeFreeId(namedIds, ProgramDatabase::StandardTemplates[n].id);
    ProgramDatabase::AddStandardTemplates(database, ids);
    transaction.Commit();

    const QString list = names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
                         names.last();
    QString line = QStringLiteral("The document templates were missing: the standard templates %1 have been made again")
                       .arg(list);
    if (ids.makeTemplatesFolder)
        line += QStringLiteral(", in a new folder ") + templatesFolderName;
    return {line + QLatin1Char('.')};
}

void InstallForRepair()
{
    if (!InstalledDeclaredSchema())
        InstallDeclaredSchema(std::make_shared<RepairSchema>());
}

} // namespace ProgramSchema
