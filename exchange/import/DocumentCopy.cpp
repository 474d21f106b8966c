// The copy engine between two program databases: the id and folder maps, the
// gathering, the folders, the ids and the table passes.
#include "exchange/import/DocumentCopy.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/NameRules.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "exchange/import/ImportRoutines.h"
#include "session/DBClass.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

// A whole number written as text ("12", " 12 "), as the id columns hold them.
bool wholeNumber(const QString &text, int32_t &value)
{
    // Plain integers are parsed exactly first. Text that parses but lies outside 32 bits, such as
    // "3000000000", falls through to the numeric check and fails the range test there. The output
    // is written on success alone, so a caller's preset value survives a refusal.
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (ok && n >= INT32_MIN && n <= INT32_MAX) {
        value = static_cast<int32_t>(n);
        return true;
    }
    // "12.0" and other numeric spellings of a whole number.
    const Variant v(text);
    if (!v.IsNumeric())
        return false;
    const double d = v.ToDouble();
    // "12.5" fails because its floor is 12, and a NaN fails because it is unequal to itself. The
    // range test has to come before the cast, since casting a double that does not fit into
    // int32_t is undefined.
    if (d != std::floor(d) || d < INT32_MIN || d > INT32_MAX)
        return false;
    value = static_cast<int32_t>(d);
    return true;
}

bool wholeNumber(const Variant &value, int32_t &out)
{
    // Null and Empty leave before the conversion to text, with the output untouched.
    if (value.IsNull() || value.IsEmpty())
        return false;
    return wholeNumber(GlobalX::NullToText(value), out);
}

bool isBlank(const Variant &value)
{
    // Null, Empty and a zero-length text count alike. The gathering relies on this to tell a local
    // food (blank FoodDSID) from one that names a data source.
    return value.IsNull() || value.IsEmpty() || GlobalX::NullToText(value).isEmpty();
}

QString text(const Variant &value)
{
    return value.IsNull() || value.IsEmpty() ? QString() : GlobalX::NullToText(value);
}

// The later-than-zero date of the recall copies; an unset date is the zero date.
bool afterZeroDate(const QDateTime &date)
{
    // The validity test comes first because callers pass a default QDateTime to mean "no
    // override". Such a date gives false here, and the copied DateCreated then stays.
    return date.isValid() && DateValue::FromDateTime(date).serial > 0;
}

void setIfPresent(MyRecordset &rs, const QString &column, const Variant &value)
{
    // A negative position means the recordset lacks the column, and the write is skipped. The row
    // handlers can therefore name columns that not every database has.
    const int c = rs.ColumnOf(column);
    if (c >= 0)
        rs.SetFieldValue(c, value);
}

// Stored by the text-column rule: right-trimmed, empty as Null, cut to size.
void setTextIfPresent(MyRecordset &rs, const QString &column, const QString &value)
{
    if (rs.ColumnOf(column) >= 0)
        GlobalDBFunctions::SetFieldString(*rs.Fields()->Item(Variant(column)), value);
}

QString idSql(const QString &table, const QString &column, const QString &idList)
{
    // With ids the result reads like "SELECT * FROM DocFoods WHERE ID IN (5,9)". An empty list
    // reads the whole table, so the caller must still filter the rows. The ids go in unquoted,
    // which works because IdList builds them from integers.
    QString sql = QStringLiteral("SELECT * FROM ") + table;
    if (!idList.isEmpty())
        sql += QStringLiteral(" WHERE ") + column + QStringLiteral(" IN (") + idList + QLatin1Char(')');
    return sql;
}

} // namespace

// The first entry for a key wins: a repeat returns false and leaves the stored value alone.
// AddReferencedDocuments uses that result to learn whether a template is new to the map.
bool DocumentIdMap::Add(int32_t key, int32_t value)
{
    if (index_.contains(key))
        return false;
    // The index stores the position in entries_, which equals the size before the append, so these
    // two lines must keep their order.
    index_.insert(key, entries_.size());
    entries_.append({key, value});
    return true;
}

// The fallback is what a caller gets for a key that is not mapped. Passing the key itself as the
// fallback keeps the old id.
int32_t DocumentIdMap::Value(int32_t key, int32_t fallback) const
{
    const auto it = index_.constFind(key);
    return it == index_.constEnd() ? fallback : entries_[*it].second;
}

void DocumentIdMap::Clear()
{
    // Both containers are emptied together because index_ holds positions in entries_.
    entries_.clear();
    index_.clear();
}

// The keys come in the order they were added, not sorted.
QVector<int32_t> DocumentIdMap::Keys() const
{
    QVector<int32_t> keys;
    keys.reserve(entries_.size());
    for (const auto &entry : entries_)
        keys.append(entry.first);
    return keys;
}

DocumentCopy::DocumentCopy(SteppedRun &run, MyDatabase &source)
    : run_(run), source_(source), randomDocId_(&ImportRoutines::RandomDocID)
{
}

DBClass &DocumentCopy::Target() const
{
    return run_.Db();
}

void DocumentCopy::SetRandomDocID(std::function<int32_t()> draw)
{
    // An empty function restores the standard draw, so RenewDocIDs can call randomDocId_ without
    // testing it.
    randomDocId_ = draw ? std::move(draw) : std::function<int32_t()>(&ImportRoutines::RandomDocID);
}

QString DocumentCopy::TaskLabels()
{
    // The labels are joined by a bar and match, in text and order, the three steps that
    // ImportSteps and ImportDocSteps return. A change to one belongs in the others too.
    return QStringLiteral("Finding document to import|Creating folders|Importing documents");
}

// Prepares a copy of whole folders. The id map is not touched here, as AddFolderDocuments clears
// and fills it in the first step.
void DocumentCopy::BeginImport(const QVector<int32_t> &fromFolders)
{
    // Events go through after the first task too, as after every other.
    run_.SetPumpAfterFirstStep(true);
    // -1 means no common target folder, so documentsRow files the documents by folderMap_. The
    // reset also drops a folder left by an earlier BeginImportDoc.
    targetFolderId_ = -1;
    // Until CreateFolders runs, a folder maps to itself. That step then replaces the value with
    // the id of the folder made in the target. A folder listed twice is entered once.
    folderMap_.Clear();
    for (int32_t id : fromFolders)
        folderMap_.Add(id, id);
}

QVector<SteppedRun::Step> DocumentCopy::ImportSteps()
{
    // Three tasks as the dialog lists them; the run tests the cancel flag
    // between them, and each step tests it between its two halves.
    return {
        {QStringLiteral("Finding document to import"),
         [this] {
             // The pump lets a cancel arrive between the halves. The second half works on the id
             // map the first one filled, so the order is fixed.
             AddFolderDocuments();
             run_.Pump();
             if (!run_.Cancelled())
                 AddReferencedDocuments();
         }},
        {QStringLiteral("Creating folders"), [this] { CreateFolders(); }},
        {QStringLiteral("Importing documents"),
         [this] {
             // The target ids must be settled before NewDocId writes, because document ids,
             // template ids and food references are rewritten from the map's values. The empty
             // arguments leave folder, description and creation date without an override.
             RenewDocIDs();
             if (!run_.Cancelled())
                 NewDocId(QString(), QString(), QDateTime());
         }},
    };
}

// Prepares a copy of one document into a folder that already exists in the target. The map starts
// with this document, and AddReferencedDocuments adds what it needs.
void DocumentCopy::BeginImportDoc(int32_t docId, int32_t folderId)
{
    run_.SetPumpAfterFirstStep(true);
    idMap_.Clear();
    idMap_.Add(docId, docId);
    folderMap_.Clear();
    targetFolderId_ = folderId;
}

QVector<SteppedRun::Step> DocumentCopy::ImportDocSteps()
{
    // The folder task stays as an empty step so that the steps still line up with TaskLabels. The
    // source folders gathered on the way are not created, because documentsRow lets
    // targetFolderId_ override them.
    return {
        {QStringLiteral("Finding document to import"), [this] { AddReferencedDocuments(); }},
        {QStringLiteral("Creating folders"), [] {}},
        {QStringLiteral("Importing documents"),
         [this] {
             RenewDocIDs();
             if (!run_.Cancelled())
                 NewDocId(QString(), QString(), QDateTime());
         }},
    };
}

// ---- Collecting the chosen folders' documents

void DocumentCopy::AddFolderDocuments()
{
    run_.BeginRows(static_cast<int32_t>(folderMap_.Size()));
    idMap_.Clear();
    for (qsizetype i = 0; i < folderMap_.Size(); ++i) {
        AddDocumentsOfFolder(folderMap_.KeyAt(i));
        run_.IncrementBar();
        run_.Repaint();
    }
    run_.EndRows();
}

// Min and Max of the names describe a group fully only in two cases: equal names, or exactly two
// rows. With three different names under id 7 the middle one would go unmentioned, so the text
// becomes "Unable to import 3 documents where id=7".
QString DocumentCopy::DuplicateText(int32_t id, int32_t rowCount, const QString &smallestName, const QString &largestName)
{
    if (smallestName.compare(largestName, Qt::CaseInsensitive) == 0)
        return QStringLiteral("Unable to import document ") + smallestName;
    if (rowCount == 2)
        return QStringLiteral("Unable to import documents: ") + smallestName + QStringLiteral(", ") + largestName;
    return QStringLiteral("Unable to import ") + QString::number(rowCount) + QStringLiteral(" documents where id=") +
           QString::number(id);
}

// Adds the folder's documents to the id map, mapped to themselves for now. An id that occurs more
// than once in this folder is ambiguous, so it gets a warning instead of an entry.
void DocumentCopy::AddDocumentsOfFolder(int32_t folderId)
{
    ImportRoutines::OpenRecordsets open;
    // The grouping sees this folder alone. An id that occurs once in each of two folders passes
    // both times, and Add ignores the second. Later the written set in runPass keeps it to a
    // single copy.
    MyRecordset &rs = open.Keep(source_.OpenRecordset(
        QStringLiteral("SELECT ID, Count(*) AS RowsOfId, Min(Name) AS SmallestName, Max(Name) AS LargestName "
                       "FROM Documents WHERE FolderID=") +
            QString::number(folderId) + QStringLiteral(" GROUP BY ID ORDER BY ID"),
        RecordsetType::Snapshot));
    while (!rs.EOF_()) {
        const int32_t id = rs.FValue(QStringLiteral("ID")).ToInt32();
        const int32_t rows = rs.FValue(QStringLiteral("RowsOfId")).ToInt32();
        if (rows == 1) {
            idMap_.Add(id, id);
        } else {
            GlobalX::WarningBox(DuplicateText(id, rows, text(rs.FValue(QStringLiteral("SmallestName"))),
                                              text(rs.FValue(QStringLiteral("LargestName")))) +
                                QStringLiteral("\r\n\r\n") + DuplicateDetail());
        }
        rs.MoveNext();
    }
}

// ---- Gathering what the documents need

int32_t DocumentCopy::ReadSourcePublishID(bool mustExist)
{
    // The result is -1 when the table has no row, the column is missing or its value is not a
    // whole number. MapFoodKey and the gathering read -1 as "not published". The mustExist
    // argument affects the reporting of an empty table, not the result.
    ImportRoutines::OpenRecordsets open;
    MyRecordset &rs = open.Keep(source_.OpenRecordset(QStringLiteral("SELECT * FROM Properties"), RecordsetType::Snapshot));
    if (rs.EOF_()) {
        if (mustExist)
            WER::ReportAssert(false, QStringLiteral("ifcxd878374"));
        return -1;
    }
    int32_t id = -1;
    if (rs.ColumnOf(QStringLiteral("PublishID")) < 0 || !wholeNumber(rs.FValue(QStringLiteral("PublishID")), id))
        return -1;
    return id;
}

QString DocumentCopy::NoTemplateText(const QString &name)
{
    return QStringLiteral("Unable to import ") + name + QLatin1Char('.');
}

// Follows template, MapTo and local food references from the documents in the map until nothing
// new turns up, collecting the folders needed on the way. A cancel ends the walk early and skips
// the name check.
void DocumentCopy::AddReferencedDocuments()
{
    // documentsRow reads this set outside recall mode, so the gathering has to run before NewDocId
    // there. A fresh set also drops the marks of an earlier run.
    addedTemplates_ = QSet<int32_t>();
    int32_t shownMax = static_cast<int32_t>(idMap_.Size());
    run_.BeginRows(shownMax);
    sourcePublishId_ = ReadSourcePublishID(true);
    // Builds the key form used for published foods: source 12 and document 345 give "12:345".
    const QString publishPrefix = QString::number(sourcePublishId_) + QLatin1Char(':');
    // Whether the target reaches source document f through the data source
    // the source was published as; then f stays behind.
    const auto publishedInTarget = [&](int32_t f) {
        return sourcePublishId_ != -1 && Target().FoodExists(publishPrefix + QString::number(f));
    };
    // The map grows while it is walked, so the loop goes by position and reads the size anew each
    // time. If document 5 uses template 2, and template 2 contains food 9, the map grows from 5 to
    // 5,2 and then to 5,2,9. Circular references end because a known id is not added again.
    for (qsizetype pos = 0; pos < idMap_.Size(); ++pos) {
        if (run_.Cancelled())
            break;
        const int32_t d = idMap_.KeyAt(pos);
        ImportRoutines::OpenRecordsets open;
        MyRecordset &doc = open.Keep(source_.OpenRecordset(
            QStringLiteral("SELECT * FROM Documents WHERE ID=") + QString::number(d), RecordsetType::Snapshot));
        if (!doc.EOF_()) {
            int32_t folder = 0;
            const bool folderKnown = wholeNumber(doc.FValue(QStringLiteral("FolderID")), folder);
            WER::ReportAssert(folderKnown, QStringLiteral("ICXW762123"));
            // A template brought in by reference does not need its source folder, since
            // documentsRow puts it in the target's templates folder. Other documents do, even when
            // they were reached through a food or MapTo reference.
            if (folderKnown && !folderMap_.Contains(folder) && !addedTemplates_->contains(d))
                folderMap_.Add(folder, folder);
            int32_t t = 0;
            // Without a template the references of this document are not followed. Its id stays in
            // the map, and runPass leaves the row out later.
            if (!wholeNumber(doc.FValue(QStringLiteral("BasedOnTemplateID")), t)) {
                GlobalX::WarningBox(NoTemplateText(text(doc.FValue(QStringLiteral("Name")))));
            } else {
                // A template counts as added only if it was not in the map yet. One that the user
                // chose directly keeps its name and goes to its mapped folder like an ordinary
                // document.
                if (idMap_.Add(t, t))
                    addedTemplates_->insert(t);
                QString mapTo;
                if (doc.ColumnOf(QStringLiteral("MapTo")) >= 0) {
                    // A MapTo value that cannot be read counts as no mapping, so the foods below
                    // are still gathered.
                    try {
                        mapTo = text(doc.FValue(QStringLiteral("MapTo")));
                    } catch (const CxError &) {
                        mapTo.clear();
                    }
                }
                int32_t m = 0;
                if (wholeNumber(mapTo, m) && !idMap_.Contains(m) && !publishedInTarget(m))
                    idMap_.Add(m, m);
                MyRecordset &foods = open.Keep(source_.OpenRecordset(
                    QStringLiteral("SELECT FoodID, FoodDSID FROM DocFoods WHERE ID=") + QString::number(d),
                    RecordsetType::Snapshot));
                while (!foods.EOF_()) {
                    int32_t f = 0;
                    // A filled FoodDSID means the food belongs to a data source and is not
                    // gathered. A local food is skipped if it is in the map already or if the
                    // target can reach the published one.
                    if (isBlank(foods.FValue(QStringLiteral("FoodDSID"))) && wholeNumber(foods.FValue(QStringLiteral("FoodID")), f) &&
                        !idMap_.Contains(f) && !publishedInTarget(f))
                        idMap_.Add(f, f);
                    foods.MoveNext();
                }
            }
        }
        // The bar's maximum follows the growing map.
        if (idMap_.Size() > shownMax) {
            shownMax = static_cast<int32_t>(idMap_.Size());
            // BeginRows starts the bar again with the larger maximum, so the steps already done
            // are replayed. At position 3 with the map grown from 4 to 6, three increments are
            // repeated and RowDone below supplies the fourth.
            run_.BeginRows(shownMax);
            for (qsizetype i = 0; i < pos; ++i)
                run_.IncrementBar();
        }
        run_.RowDone();
    }
    run_.EndRows();
    // The names are checked once the map is complete. After a cancel it may be partial, and the
    // check is skipped.
    if (!run_.Cancelled())
        RequireShownDocumentNames();
}

void DocumentCopy::RequireShownDocumentNames()
{
    ImportRoutines::OpenRecordsets open;
    // One scan of the table, filtered through idMap_, covers the chosen documents and those added
    // by reference, in order of id.
    MyRecordset &rs =
        open.Keep(source_.OpenRecordset(QStringLiteral("SELECT ID, Name, BasedOnTemplateID FROM Documents ORDER BY ID"),
                                        RecordsetType::Snapshot));
    while (!rs.EOF_()) {
        int32_t id = 0;
        // A document without a template is left out with its own warning.
        if (wholeNumber(rs.FValue(QStringLiteral("ID")), id) && idMap_.Contains(id) &&
            !isBlank(rs.FValue(QStringLiteral("BasedOnTemplateID"))))
            NameRules::RequireImportedName(text(rs.FValue(QStringLiteral("Name"))),
                                           QStringLiteral("The document %1 in the table Documents").arg(id),
                                           source_.name(), QStringLiteral("field Name"));
        rs.MoveNext();
    }
}

// ---- Creating the folders

void DocumentCopy::CreateFolders()
{
    // The source names are held in memory, so that the check and the creation below can both use
    // them without querying the source again.
    QHash<int32_t, QString> sourceFolders;
    {
        ImportRoutines::OpenRecordsets open;
        MyRecordset &rs =
            open.Keep(source_.OpenRecordset(QStringLiteral("SELECT ID, Name FROM Folders"), RecordsetType::Snapshot));
        while (!rs.EOF_()) {
            sourceFolders.insert(rs.FValue(QStringLiteral("ID")).ToInt32(), text(rs.FValue(QStringLiteral("Name"))));
            rs.MoveNext();
        }
    }
    // Every name before the first folder is made.
    for (qsizetype i = 0; i < folderMap_.Size(); ++i) {
        const auto it = sourceFolders.constFind(folderMap_.KeyAt(i));
        // A folder missing from the source is passed over here. The creating loop below reports it
        // and throws.
        if (it != sourceFolders.constEnd())
            NameRules::RequireImportedName(*it, QStringLiteral("The folder %1 in the table Folders").arg(it.key()),
                                           source_.name(), QStringLiteral("field Name"));
    }
    run_.BeginRows(static_cast<int32_t>(folderMap_.Size()));
    for (qsizetype i = 0; i < folderMap_.Size(); ++i) {
        const auto it = sourceFolders.constFind(folderMap_.KeyAt(i));
        WER::ReportAssert(it != sourceFolders.constEnd(), QStringLiteral("IFCX87872"));
        if (it == sourceFolders.constEnd())
            throw CxError(3021, QStringLiteral("The folder ") + QString::number(folderMap_.KeyAt(i)) +
                                    QStringLiteral(" is missing from the database imported from."),
                          QStringLiteral("CreateFolders"));
        QString name;
        int32_t id = -1;
        // The new folder's id comes back in id and replaces the map's value. The key stays the
        // source id, because documentsRow looks a folder up by the FolderID of the source row.
        Target().FolderAddNew(name, id, *it, false);
        folderMap_.SetValueAt(i, id);
        run_.IncrementBar();
        run_.Repaint();
    }
    // One notice goes out after the last folder instead of one per folder.
    run_.AdviseFolderChanged(0);
    run_.EndRows();
}

// ---- Choosing target ids

void DocumentCopy::RenewDocIDs()
{
    // The target's ids read once: the target does not change during this step.
    QSet<int32_t> taken;
    {
        ImportRoutines::OpenRecordsets open;
        MyRecordset &rs = open.Keep(Target().OpenRecordset(QStringLiteral("SELECT ID FROM Documents"), RecordsetType::Snapshot));
        const int c = rs.ColumnOf(QStringLiteral("ID"));
        while (!rs.EOF_()) {
            taken.insert(rs.FieldValue(c).ToInt32());
            rs.MoveNext();
        }
    }
    // Ids handed out during this run need their own set, since the target does not hold them yet.
    // Say the target holds 5 and the source brings 5 and 8: if 5 is redrawn as 8, the source's 8
    // must then be redrawn as well.
    QSet<int32_t> inUse;
    inUse.reserve(idMap_.Size());
    run_.BeginRows(static_cast<int32_t>(idMap_.Size()));
    for (qsizetype pos = 0; pos < idMap_.Size(); ++pos) {
        if (run_.Cancelled())
            break;
        // The value starts as the source id, so a document whose id clashes with nothing keeps it.
        int32_t v = idMap_.ValueAt(pos);
        if (taken.contains(v) || inUse.contains(v)) {
            for (;;) {
                v = randomDocId_();
                if (!taken.contains(v) && !inUse.contains(v))
                    break;
                DebugMod::LogLine(QStringLiteral("Warning: A non unique Document ID was generated (") + QString::number(v) +
                                  QStringLiteral(")."));
                // The counter is not reset here, so clashes add up over the calls on this object.
                // The first 99 lead to another draw and the 100th throws, which keeps the loop
                // from running without end.
                ++nonUniqueDraws_;
                WER::ReportAssert(nonUniqueDraws_ < 100, QStringLiteral("DC89798797"));
                if (nonUniqueDraws_ >= 100)
                    throw CxError(3022, QStringLiteral("No unique document id could be drawn."),
                                  QStringLiteral("RenewDocIDs"));
            }
            idMap_.SetValueAt(pos, v);
            // Events are pumped for redrawn entries at positions 0, 100, 200 and so on. Entries
            // that keep their id do not reach this line.
            if (pos % 100 == 0)
                run_.Pump();
        }
        // Kept ids are recorded as well as drawn ones, or a later draw could hit them.
        inUse.insert(v);
        run_.IncrementBar();
    }
    run_.EndRows();
}

// ---- Rewriting a food reference

QString DocumentCopy::MapFoodKey(int32_t publishId, const QString &reference)
{
    if (reference.isEmpty())
        return QString();
    if (reference.contains(QLatin1Char(':')))
        return reference;
    // The published food comes before a local copy. This matches the gathering, which leaves a
    // document behind when the target can reach it this way.
    if (publishId != -1) {
        const QString key = QString::number(publishId) + QLatin1Char(':') + reference;
        if (Target().FoodExists(key))
            return key;
    }
    int32_t id = 0;
    if (wholeNumber(reference, id)) {
        // An empty result means the link is lost, which the callers must handle. docFoodsRow and
        // overrideMappingsRow store Null for it.
        if (!idMap_.Contains(id))
            return QString();
        return QString::number(idMap_.Value(id));
    }
    return reference;
}

// ---- The copy

QString DocumentCopy::IdList(const DocumentIdMap &map)
{
    if (map.Size() < 1 || map.Size() >= 20)
        return QString();
    QStringList ids;
    for (qsizetype i = 0; i < map.Size(); ++i)
        ids << QString::number(map.KeyAt(i));
    return ids.join(QLatin1Char(','));
}

// Source ids "A1" and "7" give "A1:7", and with the second one empty the name is "A1:". With both
// empty, the description keeps the name recognisable after the invalid mark.
QString DocumentCopy::RecallName(const QString &sourceId, const QString &sourceId2, const QString &description)
{
    if (!sourceId.isEmpty() || !sourceId2.isEmpty())
        return sourceId + QLatin1Char(':') + sourceId2;
    return QStringLiteral("::invalid::") + description;
}

const QVector<DocumentCopy::Pass> &DocumentCopy::Passes()
{
    // For tables whose rows need no change beyond the new document id, which runPass has already
    // set.
    const auto none = [](DocumentCopy &, PassContext &, MyRecordset &, MyRecordset &) { return true; };
    // Documents has to stay first: its pass fills the written set, and the later passes copy rows
    // only for documents in it. The table is shared by all DocumentCopy objects, so the handlers
    // capture nothing and receive the object as an argument. The second entry names the column
    // with the document id, which is ID in some tables and DocID in others.
    static const QVector<Pass> passes = {
        {QStringLiteral("Documents"), QStringLiteral("ID"), PassCondition::Always,
         [](DocumentCopy &c, PassContext &x, MyRecordset &t, MyRecordset &s) { return c.documentsRow(x, t, s); }},
        {QStringLiteral("DocNutrients"), QStringLiteral("ID"), PassCondition::Always, none},
        {QStringLiteral("DocOverrideMappings"), QStringLiteral("DocID"), PassCondition::BothHaveTable,
         [](DocumentCopy &c, PassContext &x, MyRecordset &t, MyRecordset &s) { return c.overrideMappingsRow(x, t, s); }},
        {QStringLiteral("DocMeasures"), QStringLiteral("ID"), PassCondition::Always, none},
        {QStringLiteral("DocFoods"), QStringLiteral("ID"), PassCondition::Always,
         [](DocumentCopy &c, PassContext &x, MyRecordset &t, MyRecordset &s) { return c.docFoodsRow(x, t, s); }, true,
         false, false, true},
        {QStringLiteral("DocNutLabelDefs"), QStringLiteral("DocID"), PassCondition::SourceHasTable, none},
        {QStringLiteral("DocCharacterisingIngredients"), QStringLiteral("DocID"), PassCondition::SourceHasTable, none, true,
         true},
        {QStringLiteral("DocGoals"), QStringLiteral("ID"), PassCondition::Always, none},
        {QStringLiteral("DocTabs"), QStringLiteral("ID"), PassCondition::Always, none},
        {QStringLiteral("DocFoodItemsGridCols"), QStringLiteral("ID"), PassCondition::Always, none, false, false, true},
    };
    return passes;
}

bool DocumentCopy::sourceHasTable(const QString &table)
{
    return GlobalDBFunctions::TableExists(source_, table);
}

QString DocumentCopy::addedTemplateName(const QString &copiedName, int32_t size)
{
    const int32_t templates = Target().TemplatesFolderID();
    // The copied name gives way to the mark and the number, so a name that
    // filled its column still fits.
    const auto made = [&](const QString &suffix) {
        // With a column size of 10, "Breakfast" becomes "_Breakfast". If that is taken, the suffix
        // " (1)" leaves 10 - 1 - 4 = 5 characters, giving "_Break (1)". The lower bound of 0
        // covers a column too short for the suffix.
        QString base = copiedName;
        if (size > 0)
            base = base.left(std::max<qsizetype>(0, size - 1 - suffix.size()));
        return QStringLiteral("_") + base + suffix;
    };
    // A docid result of -1 means the name is free in the templates folder. The first candidate has
    // no number, and then (1), (2) and so on are tried until one is free.
    QString name = made(QString());
    for (int n = 1; Target().docid(name, Variant(templates)) != -1; ++n)
        name = made(QStringLiteral(" (") + QString::number(n) + QLatin1Char(')'));
    return name;
}

// A row of a document with a template (the pass leaves the others out).
bool DocumentCopy::documentsRow(PassContext &x, MyRecordset &t, MyRecordset &s)
{
    if (RecallMode()) {
        setIfPresent(t, QStringLiteral("FolderID"), Variant(x.recallFolderId));
        setIfPresent(t, QStringLiteral("BasedOnTemplateID"), Variant(x.recallTemplateId));
        // These values are read from the target row, which CopyRowFrom has already filled when
        // this handler is called.
        const QString sourceId = text(t.FValue(QStringLiteral("SourceID")));
        const QString sourceId2 =
            t.ColumnOf(QStringLiteral("SourceID2")) >= 0 ? text(t.FValue(QStringLiteral("SourceID2"))) : QString();
        // A long database name is cut to the column rather than refused.
        setTextIfPresent(t, QStringLiteral("Name"), RecallName(sourceId, sourceId2, x.description));
        if (afterZeroDate(x.dateCreatedOverride))
            setIfPresent(t, QStringLiteral("DateCreated"), Variant(DateValue::FromDateTime(x.dateCreatedOverride)));
    } else {
        // The template reference follows the template to its new id. If the template is not in the
        // map, the source id is kept.
        const int32_t sourceTemplate = s.FValue(QStringLiteral("BasedOnTemplateID")).ToInt32();
        setIfPresent(t, QStringLiteral("BasedOnTemplateID"), Variant(idMap_.Value(sourceTemplate, sourceTemplate)));
        const int32_t id = s.FValue(QStringLiteral("ID")).ToInt32();
        if (addedTemplates_->contains(id)) {
            // The column size lets addedTemplateName shorten the name before it is stored.
            const int32_t size = t.Fields()->Item(Variant(QStringLiteral("Name")))->Size();
            setIfPresent(t, QStringLiteral("Name"), Variant(addedTemplateName(text(s.FValue(QStringLiteral("Name"))), size)));
            setIfPresent(t, QStringLiteral("FolderID"), Variant(Target().TemplatesFolderID()));
        } else {
            int32_t folder = 0;
            const bool known = wholeNumber(s.FValue(QStringLiteral("FolderID")), folder);
            WER::ReportAssert(known, QStringLiteral("ICXW8787237"));
            if (known)
                setIfPresent(t, QStringLiteral("FolderID"), Variant(folderMap_.Value(folder, folder)));
            // This is written after the mapped folder, so it wins in a single-document import.
            // Added templates take the other branch and still go to the templates folder.
            if (targetFolderId_ != -1)
                setIfPresent(t, QStringLiteral("FolderID"), Variant(targetFolderId_));
        }
    }
    // A given description replaces the copied one. The recall import passes its dbguid here and
    // afterwards finds the copies by it.
    if (!x.description.isEmpty())
        setTextIfPresent(t, QStringLiteral("Description"), x.description);
    if (t.ColumnOf(QStringLiteral("MapTo")) >= 0) {
        try {
            // A source without the column yields an empty reference. If reading, mapping or
            // storing raises a CxError, MapTo becomes Null and the document is still copied.
            const QString mapTo =
                s.ColumnOf(QStringLiteral("MapTo")) >= 0 ? text(s.FValue(QStringLiteral("MapTo"))) : QString();
            GlobalDBFunctions::SetFieldString(*t.Fields()->Item(Variant(QStringLiteral("MapTo"))),
                                              MapFoodKey(x.publishId, mapTo));
        } catch (const CxError &) {
            setIfPresent(t, QStringLiteral("MapTo"), Variant::Null());
        }
    }
    // The copy starts out unpublished, whatever the source row said, so the copied publishing
    // state is reset.
    setIfPresent(t, QStringLiteral("cobj"), Variant::Null());
    setIfPresent(t, QStringLiteral("IsPublished"), Variant(false));
    setIfPresent(t, QStringLiteral("IsIncrementalPublish"), Variant(false));
    setIfPresent(t, QStringLiteral("LastPublishRevisionNo"), Variant::Null());
    // A ranking copied from the source is kept; 1 is filled in when the value is Null.
    const int ranking = t.ColumnOf(QStringLiteral("TemplateRanking"));
    if (ranking >= 0 && t.FieldValue(ranking).IsNull())
        t.SetFieldValue(ranking, Variant(int16_t(1)));
    return true;
}

bool DocumentCopy::overrideMappingsRow(PassContext &x, MyRecordset &t, MyRecordset &s)
{
    // The mapping is rewritten when both tables have the column; otherwise the row is stored as it
    // was copied.
    const int c = t.ColumnOf(QStringLiteral("MapFoodID"));
    if (c >= 0 && s.ColumnOf(QStringLiteral("MapFoodID")) >= 0) {
        // A document that did not come along maps to nothing; the column takes
        // no empty text, and refusing the row would undo the whole copy.
        const QString key = MapFoodKey(x.publishId, text(s.FValue(QStringLiteral("MapFoodID"))));
        t.SetFieldValue(c, key.isEmpty() ? Variant::Null() : Variant(key));
    }
    return true;
}

// Points a food item at the published food or at the local copy. It works on the target row, which
// already holds the copied values.
bool DocumentCopy::docFoodsRow(PassContext &x, MyRecordset &t, MyRecordset &s)
{
    (void)s;
    const int dsColumn = t.ColumnOf(QStringLiteral("FoodDSID"));
    const int idColumn = t.ColumnOf(QStringLiteral("FoodID"));
    if (dsColumn < 0 || idColumn < 0)
        return true;
    // A row with a FoodDSID already names its data source, and one without a FoodID links to
    // nothing. Both stay as copied.
    const Variant foodId = t.FieldValue(idColumn);
    if (!t.FieldValue(dsColumn).IsNull() || foodId.IsNull())
        return true;
    const QString k = MapFoodKey(x.publishId, text(foodId));
    // A local food that is not among the copies stays an unlinked food item
    // under its name.
    if (k.isEmpty()) {
        t.SetFieldValue(dsColumn, Variant::Null());
        t.SetFieldValue(idColumn, Variant::Null());
        return true;
    }
    // The key is split at the colon: "12:5" gives FoodDSID 12 and FoodID 5, while "90" gives a
    // Null FoodDSID and FoodID 90. Without a whole number before the colon, the data source
    // becomes Null.
    const qsizetype colon = k.indexOf(QLatin1Char(':'));
    int32_t ds = 0;
    if (colon > 0 && wholeNumber(k.left(colon), ds))
        t.SetFieldValue(dsColumn, Variant(ds));
    else
        t.SetFieldValue(dsColumn, Variant::Null());
    const QString idPart = colon >= 0 ? k.mid(colon + 1) : k;
    int32_t id = 0;
    // An id that is not a whole number is stored as text.
    t.SetFieldValue(idColumn, wholeNumber(idPart, id) ? Variant(id) : Variant(idPart));
    return true;
}

// Copies one table row by row: add a row, take over the source values, set the new document id,
// let the pass adjust it, then store it. A cancel ends the loop between two rows.
void DocumentCopy::runPass(const Pass &pass, PassContext &x, const QString &idList)
{
    ImportRoutines::OpenRecordsets open;
    MyRecordset &s = open.Keep(source_.OpenRecordset(idSql(pass.table, pass.documentColumn, idList), RecordsetType::Snapshot));
    if (pass.restartsBar)
        run_.BeginRows(GlobalDBFunctions::FullRecordCount(s));
    MyRecordset &t = open.Keep(Target().OpenRecordset(pass.table, RecordsetType::Dynaset));
    t.setLockEdits(false);
    const int sourceDoc = s.ColumnOf(pass.documentColumn);
    const int targetDoc = t.ColumnOf(pass.documentColumn);
    const bool isDocuments = pass.table.compare(QStringLiteral("Documents"), Qt::CaseInsensitive) == 0;
    while (!s.EOF_() && !run_.Cancelled()) {
        int32_t doc = 0;
        // A document is written once (a damaged source may hold its id in two
        // folders), and its child rows only once it was.
        const bool copied = wholeNumber(s.FieldValue(sourceDoc), doc) && idMap_.Contains(doc) &&
                            (isDocuments ? !x.written.contains(doc) : x.written.contains(doc));
        if (copied && (!isDocuments || !isBlank(s.FValue(QStringLiteral("BasedOnTemplateID"))))) {
            t.AddNew();
            t.CopyRowFrom(s, true);
            // This must follow CopyRowFrom, which would otherwise leave the source id in the
            // column, and it comes before the pass's handler sees the row.
            t.SetFieldValue(targetDoc, Variant(idMap_.Value(doc)));
            if (pass.change(*this, x, t, s)) {
                // Passes that report row errors show the message and go on with the next row. In
                // the others the exception leaves runPass and breaks off the copy.
                if (pass.reportsRowErrors) {
                    try {
                        t.Update();
                    } catch (const CxError &e) {
                        GlobalX::ErrorBox(QStringLiteral("unbale to import all..") + e.Description());
                    }
                } else {
                    t.Update();
                }
                // The set holds source ids, since child rows are matched by the id in the source.
                // A document is entered after Update, so one whose Update throws does not get
                // child rows.
                if (isDocuments)
                    x.written.insert(doc);
            }
        } else if (copied) {
            // Left out for want of a template: the warning as the gathering gave it.
            GlobalX::WarningBox(NoTemplateText(text(s.FValue(QStringLiteral("Name")))));
        }
        if (pass.pumps)
            run_.RowDone();
        else
            run_.IncrementBar();
        s.MoveNext();
    }
    // The repair works on the rows this pass has stored, so it runs after the loop and is skipped
    // on a cancel.
    if (pass.repairsGridCols && !run_.Cancelled())
        Target().FixDocFoodItemsGridColsBug(false);
}

// Writes the documents in the id map and their child rows to the target in one transaction. The id
// map must be final by now, and CreateFolders must have run if the documents are to go into newly
// made folders.
void DocumentCopy::NewDocId(const QString &folderName, const QString &description, const QDateTime &dateCreatedOverride)
{
    PassContext x;
    x.description = description;
    x.dateCreatedOverride = dateCreatedOverride;
    if (!folderName.isEmpty()) {
        // The folder is created if needed and its id is then looked up by name, so new and
        // existing folders take the same path.
        if (!Target().FolderExists(folderName)) {
            QString name;
            int32_t id = -1;
            Target().FolderAddNew(name, id, folderName, true);
        }
        x.recallFolderId = Target().FolderIdFromName(folderName);
        WER::ReportAssert(x.recallFolderId != -1, QStringLiteral("IMD98439483284"));
    }
    if (RecallMode())
        x.recallTemplateId = Target().docid(QStringLiteral("24 hour recall"), Variant(Target().TemplatesFolderID()));
    run_.Pump();
    // Cleared before the work starts, so that a copy that fails or is cancelled does not leave the
    // previous result behind.
    copied_.clear();
    run_.InTransaction([&] {
        x.publishId = ReadSourcePublishID(false);
        const QString idList = IdList(idMap_);
        // The bar's maximum is a rough figure: 100 plus the full row counts of four tables, even
        // when idList narrows what is read. A pass that restarts the bar replaces it.
        int32_t total = 100;
        for (const char *table : {"Documents", "DocFoods", "DocNutrients", "DocFoodItemsGridCols"}) {
            const Variant n = source_.LookupValue(QStringLiteral("SELECT Count(*) FROM ") + QLatin1String(table), {});
            total += n.IsNull() || n.IsEmpty() ? 0 : n.ToInt32();
        }
        run_.BeginRows(total);
        for (const Pass &pass : Passes()) {
            if (run_.Cancelled())
                break;
            // A pass is skipped when a table it depends on is missing, because runPass would
            // otherwise try to open it. The second condition tests the source alone and relies on
            // the target having the table.
            if (pass.condition == PassCondition::BothHaveTable && (!sourceHasTable(pass.table) || !Target().TableExists(pass.table)))
                continue;
            if (pass.condition == PassCondition::SourceHasTable && !sourceHasTable(pass.table))
                continue;
            runPass(pass, x, idList);
            run_.IncrementBar();
        }
    });
    // After a cancel, written may hold documents, but copied_ stays empty.
    if (!run_.Cancelled())
        copied_ = x.written;
    run_.EndRows();
    run_.Repaint();
}

// ---- The interview recall import

void Import24HourRecall(SteppedRun &run, MyDatabase &fromdb, const QString &dbguid, const QString &copytofoldername,
                        const QDateTime &datecreatedoverride)
{
    // The recall import fills the id map itself and does not call AddReferencedDocuments or
    // CreateFolders. Templates and foods are therefore not followed, and a local food that is
    // neither in the map nor published in the target becomes an unlinked item.
    DocumentCopy copy(run, fromdb);
    // The documents of the standard folders the user sees; with none, all.
    QSet<int32_t> shown;
    {
        ImportRoutines::OpenRecordsets open;
        MyRecordset &rs = open.Keep(
            fromdb.OpenRecordset(QStringLiteral("SELECT ID, Name, FolderType FROM Folders"), RecordsetType::Snapshot));
        while (!rs.EOF_()) {
            const Variant type = rs.FValue(QStringLiteral("FolderType"));
            // Shown folders have type 0 and a name without a leading underscore. The Null and
            // Empty tests come before the conversion to a number.
            if (!type.IsNull() && !type.IsEmpty() && type.ToInt32() == 0 &&
                !text(rs.FValue(QStringLiteral("Name"))).startsWith(QLatin1Char('_')))
                shown.insert(rs.FValue(QStringLiteral("ID")).ToInt32());
            rs.MoveNext();
        }
    }
    QVector<int32_t> all;
    QString originalUser, recallUser;
    bool haveOriginal = false, haveRecall = false;
    {
        ImportRoutines::OpenRecordsets open;
        MyRecordset &rs = open.Keep(fromdb.OpenRecordset(QStringLiteral("SELECT * FROM Documents ORDER BY ID"),
                                                         RecordsetType::Snapshot));
        // The user name column is optional. Without it the names read below are empty.
        const bool hasUser = rs.ColumnOf(QStringLiteral("UserName")) >= 0;
        while (!rs.EOF_()) {
            const int32_t id = rs.FValue(QStringLiteral("ID")).ToInt32();
            int32_t folder = 0;
            if (wholeNumber(rs.FValue(QStringLiteral("FolderID")), folder) && shown.contains(folder))
                copy.IdMap().Add(id, id);
            // Collected for the fallback after the loop, which takes over all documents when no
            // shown folder contains one.
            all.append(id);
            const QString name = text(rs.FValue(QStringLiteral("Name")));
            const QString user = hasUser ? text(rs.FValue(QStringLiteral("UserName"))) : QString();
            // The rows come in order of id, so the lowest id with a matching name decides. Case is
            // ignored: "Visit::ORIGINAL" matches too.
            if (!haveOriginal && name.endsWith(QStringLiteral("::original"), Qt::CaseInsensitive)) {
                haveOriginal = true;
                originalUser = user;
            }
            if (!haveRecall && name.compare(QStringLiteral("$24 hour recall$"), Qt::CaseInsensitive) == 0) {
                haveRecall = true;
                recallUser = user;
            }
            rs.MoveNext();
        }
    }
    if (copy.IdMap().IsEmpty())
        for (int32_t id : all)
            copy.IdMap().Add(id, id);
    // The "::original" document takes precedence over "$24 hour recall$". If neither exists the
    // expected name is empty, and a non-empty user name found below is then shown.
    const QString expectedUser = haveOriginal ? originalUser : (haveRecall ? recallUser : QString());
    // The ids are renewed before the copy, as in the import steps, because NewDocId writes the
    // map's values.
    copy.RenewDocIDs();
    copy.NewDocId(copytofoldername, dbguid, datecreatedoverride);
    // The first copy's user name against the interview's own; the name is a
    // value of the query, never part of its text.
    const std::shared_ptr<MyDatabase> target = run.Db().DB();
    const Variant found =
        target->LookupValue(QStringLiteral("SELECT Count(*) FROM Documents WHERE Description=?"), {Variant(dbguid)});
    // Without a document carrying this description there is no user name to compare, so the
    // function ends without a message.
    if (found.IsNull() || found.IsEmpty() || found.ToInt32() == 0)
        return;
    const QString user =
        text(target->LookupValue(QStringLiteral("SELECT UserName FROM Documents WHERE Description=?"), {Variant(dbguid)}));
    if (user.compare(expectedUser, Qt::CaseInsensitive) != 0)
        GlobalX::InformationBox(QStringLiteral("username:") + user);
}

void Import24HourRecall(DBClass &db, MyDatabase &fromdb, const QString &dbguid, const QString &copytofoldername,
                        const QDateTime &datecreatedoverride)
{
    // For callers without a run of their own: it makes one with an empty text and hands over to
    // the function above.
    SteppedRun run(db, QString());
    Import24HourRecall(run, fromdb, dbguid, copytofoldername, datecreatedoverride);
}
