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
    // tables and fields of the file's own version it would take for damage.
    QStringList Refusals(MyDatabase &database) const override
    {
        if (!GlobalDBFunctions::TableExists(database, kSettingsTable))
            return {QStringLiteral("table %1 is missing").arg(kSettingsTable)};
        const std::optional<int> version = StatedVersion(database);
        if (!version)
            return {QStringLiteral("table %1 holds no settings record that states its version").arg(kSettingsTable)};
        return *version <= CurrentVersion ? Lacks(database, *version) : QStringList();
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

    QStringList MakeStartable(MyDatabase &database) const override
    {
        // The templates first: the folders made again take the templates
        // folder the templates may have made again.
        QStringList made = MakeStandardTemplatesAgain(database);
        made << MakeStandardLayoutsAgain(database);
        made << MakeStandardFoldersAgain(database);
        return made;
    }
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

// "A", "A and B", "A, B and C", as a report's line names them.
QString spokenList(const QStringList &names)
{
    return names.size() < 2 ? names.join(QString())
                            : names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
                                  names.last();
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

    QString line = QStringLiteral("The document templates were missing: the standard templates %1 have been made again")
                       .arg(spokenList(names));
    if (ids.makeTemplatesFolder)
        line += QStringLiteral(", in a new folder ") + templatesFolderName;
    return {line + QLatin1Char('.')};
}

QStringList MakeStandardFoldersAgain(MyDatabase &database)
{
    const std::optional<int> version = StatedVersion(database);
    if (!version || *version > CurrentVersion ||
        !held(database, *version, QStringLiteral("Folders"), {QStringLiteral("Name"), QStringLiteral("FolderType")}) ||
        !held(database, *version, QStringLiteral("Documents"), {QStringLiteral("FolderId")}))
        return {};
    auto idsOf = [&database](const QString &statement) {
        QSet<int32_t> ids;
        auto rs = database.OpenRecordset(statement, QVector<Variant>{});
        for (; !rs->EOF_(); rs->MoveNext()) {
            const Variant v = rs->FValue(QStringLiteral("v"));
            if (v.IsNumeric() && v.ToDouble() >= 1 && v.ToDouble() <= std::numeric_limits<int32_t>::max())
                ids.insert(v.ToInt32());
        }
        rs->CloseRS();
        return ids;
    };
    const QSet<int32_t> folders = idsOf(QStringLiteral("SELECT ID AS v FROM Folders"));
    // The special folders go by the ids the settings record names.
    int32_t special[2] = {ProgramDatabase::BaseFolders[0].id, ProgramDatabase::BaseFolders[1].id};
    QSet<int32_t> named = idsOf(QStringLiteral("SELECT FolderId AS v FROM Documents"));
    const char *settingsFields[2] = {"TemplatesFolder", "DeletedItemsfolder"};
    for (int i = 0; i < 2; ++i) {
        if (!held(database, *version, kSettingsTable, {QString::fromLatin1(settingsFields[i])}))
            continue;
        const QSet<int32_t> ids = idsOf(QStringLiteral("SELECT [%1] AS v FROM Properties").arg(QLatin1String(settingsFields[i])));
        if (ids.size() == 1)
            special[i] = *ids.begin();
        named += ids;
    }
    QList<int32_t> missing;
    for (int32_t id : named)
        if (!folders.contains(id))
            missing << id;
    if (missing.isEmpty())
        return {};
    std::sort(missing.begin(), missing.end());

    TransactionScope transaction(database);
    QSet<int32_t> namedIds = idsNamed(database, *version);
    struct Standard {
        int32_t id;
        QString name;
        int32_t folderType;
    };
    QList<Standard> standard;
    for (int i = 0; i < int(std::size(ProgramDatabase::BaseFolders)); ++i) {
        const ProgramDatabase::BaseFolder &f = ProgramDatabase::BaseFolders[i];
        standard << Standard{i < 2 ? special[i] : f.id, QString::fromLatin1(f.name), f.folderType};
    }
    for (const ProgramDatabase::StandardTemplate &t : ProgramDatabase::StandardTemplates)
        standard << Standard{t.folderId, QString::fromLatin1(t.folderName), 0};
    QStringList made;
    for (const Standard &f : standard) {
        if (anyRow(database, QStringLiteral("SELECT ID FROM Folders WHERE Name=?"), {Variant(f.name)}))
            continue;
        // Its own id where no folder holds it; else one nothing names.
        const bool free = !anyRow(database, QStringLiteral("SELECT ID FROM Folders WHERE ID=?"), {Variant(f.id)});
        const int32_t id = free ? f.id : takeFreeId(namedIds, f.id);
        namedIds.insert(id);
        ProgramDatabase::AddFolder(database, id, f.name, f.folderType);
        missing.removeAll(id);
        made << f.name;
    }
    QStringList recovered;
    for (int32_t id : std::as_const(missing)) {
        const QString name = QStringLiteral("Folder %1").arg(id);
        ProgramDatabase::AddFolder(database, id, name, 0);
        recovered << name;
    }
    transaction.Commit();

    QString line = QStringLiteral("Folders that documents are in were missing: ");
    if (!made.isEmpty())
        line += QStringLiteral("the standard %1 %2 %3 been made again")
                    .arg(made.size() == 1 ? QStringLiteral("folder") : QStringLiteral("folders"), spokenList(made),
                         made.size() == 1 ? QStringLiteral("has") : QStringLiteral("have"));
    if (!made.isEmpty() && !recovered.isEmpty())
        line += QStringLiteral(", and ");
    if (!recovered.isEmpty())
        line += QStringLiteral("the %1%2 that held documents %3 been made again without %4 names, as %5")
                    .arg(made.isEmpty() ? QString() : QStringLiteral("other "),
                         recovered.size() == 1 ? QStringLiteral("folder") : QStringLiteral("folders"),
                         recovered.size() == 1 ? QStringLiteral("has") : QStringLiteral("have"),
                         recovered.size() == 1 ? QStringLiteral("its") : QStringLiteral("their"), spokenList(recovered));
    return {line + QLatin1Char('.')};
}

QStringList MakeStandardLayoutsAgain(MyDatabase &database)
{
    const std::optional<int> version = StatedVersion(database);
    if (!version || *version > CurrentVersion)
        return {};
    for (const char *table : {"Documents", "DocTabs", "DocFoodItemsGridCols"})
        if (!held(database, *version, QString::fromLatin1(table), {}))
            return {};
    if (!held(database, *version, kSettingsTable, {QStringLiteral("TemplatesFolder")}))
        return {};
    const Variant folder = database.LookupValue(QStringLiteral("SELECT TemplatesFolder FROM Properties"), {});
    if (!folder.IsNumeric())
        return {};
    struct Kept {
        int32_t id;
        const ProgramDatabase::StandardTemplate *standard;
    };
    QList<Kept> kept;
    for (const ProgramDatabase::StandardTemplate &t : ProgramDatabase::StandardTemplates) {
        auto rs = database.OpenRecordset(QStringLiteral("SELECT ID FROM Documents WHERE FolderId=? AND Name=? AND "
                                                        "DocType=? ORDER BY ID"),
                                         QVector<Variant>{folder, Variant(QString::fromLatin1(t.name)),
                                                          Variant(t.docType)});
        for (; !rs->EOF_(); rs->MoveNext())
            kept << Kept{GlobalX::LongOrDefault(rs->FValue(QStringLiteral("ID")), 0), &t};
        rs->CloseRS();
    }
    QStringList tabs, columns;
    TransactionScope transaction(database);
    for (const Kept &k : std::as_const(kept)) {
        const bool noTabs = !anyRow(database, QStringLiteral("SELECT ID FROM DocTabs WHERE ID=?"), {Variant(k.id)});
        const bool noColumns =
            !anyRow(database, QStringLiteral("SELECT Id FROM DocFoodItemsGridCols WHERE Id=?"), {Variant(k.id)});
        if (!noTabs && !noColumns)
            continue;
        ProgramDatabase::AddStandardLayout(database, k.id, *k.standard, noTabs, noColumns);
        if (noTabs)
            tabs << QString::fromLatin1(k.standard->name);
        if (noColumns)
            columns << QString::fromLatin1(k.standard->name);
    }
    transaction.Commit();

    auto line = [](const QStringList &names, const char *what) {
        return QStringLiteral("The %1 of the %2 %3 were missing: the standard %1 have been made again.")
            .arg(QLatin1String(what), names.size() == 1 ? QStringLiteral("template") : QStringLiteral("templates"),
                 spokenList(names));
    };
    QStringList lines;
    if (!tabs.isEmpty())
        lines << line(tabs, "tabs");
    if (!columns.isEmpty())
        lines << line(columns, "grid columns");
    return lines;
}

void InstallForRepair()
{
    if (!InstalledDeclaredSchema())
        InstallDeclaredSchema(std::make_shared<RepairSchema>());
}

} // namespace ProgramSchema
