// The B-Pix run. The item table is attached as Items and the bill-of-materials
// table as BOM for the run's duration. Folders are made outside any transaction
// (they stay when the items are cancelled); the new items and the update of
// every linked item share one transaction. An item is linked to its document by
// the trimmed item code in SourceID; an item without a code, or whose class is
// blank or names no folder, is left out and named in one closing message.
#include "links/BPixSynchronisation.h"

#include "links/LinkAppClass.h"
#include "links/LinkRunHost.h"

#include "common/CxError.h"
#include "common/IdPairs.h"
#include "common/NameRules.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/TransactionScope.h"
#include "session/DBClass.h"

#include <QSet>
#include <QStringList>
#include <cmath>

namespace BPixSynchronisation {

namespace {

const QString kBPixTasks = QStringLiteral("Connecting|Updating Folders|Updating Raw materials && Recipes");
const QString kBPixLinkedDescription = QStringLiteral("** EXTERNALLY LINKED ITEM **");
const QString kBPixNoTemplateText = QStringLiteral(
    "The Ingredient or recipe template does not exist. It will need to be created before the data can be updated.");
const QString kBPixNewItemsText = QStringLiteral("New Ingredients have been added: to map each new") +
                                  QStringLiteral(" ingredient to an appropriate food, from the") +
                                  QStringLiteral(" Tools menu click Map Ingredient to Foods.");
// Taken draws tolerated before the generator is held to be broken.
constexpr int kBPixTakenDrawLimit = 100;

// What one run carries from step to step.
struct BPixRun {
    BPixRun(DBClass &session, LinkRunHost &runHost)
        : db(session), host(runHost)
    {
    }
    DBClass &db;
    LinkRunHost &host;
    // The sizes of the documents' Name and SourceID columns (0: no limit).
    int32_t nameSize = 0;
    int32_t codeSize = 0;
    bool changed = false;
    bool newItems = false;
    // The items left out, in the order met, each named once.
    QStringList skipped;
    QSet<QString> skippedNames;
};

Variant bpixValue(MyRecordset &rs, const QString &column)
{
    return rs.FValue(column);
}

QString bpixText(MyRecordset &rs, const QString &column)
{
    return GlobalX::NullToText(rs.FValue(column));
}

void bpixSet(MyRecordset &rs, const QString &column, const Variant &value)
{
    rs.Fields()->Item(Variant(column))->setValue(value);
}

// The row count for the progress bar, learnt by moving to the last row and back.
int32_t bpixRowCount(MyRecordset &rs)
{
    if (rs.EOF_())
        return 0;
    rs.MoveLAst();
    rs.MoveFirst();
    return rs.RecordCount();
}

void bpixShowProgress(LinkRunHost &host, int32_t rows)
{
    host.SetProgressMax(rows);
    host.SetProgressValue(0);
    host.ShowProgress(true);
}

// One more row done; events are pumped every tenth row.
void bpixStepProgress(LinkRunHost &host)
{
    const int32_t value = host.ProgressValue() + 1;
    host.SetProgressValue(value);
    if (value % 10 == 0)
        host.DoEvents();
}

// A class gets a folder only when a folder can bear exactly its name: one
// that is blank, has surrounding blanks or a control character, or is too long
// for the folder-name column would get a folder of another name, which its
// items could never find (and a shortened one would be made again every run).
bool bpixClassCanHaveFolder(const QString &cls, int32_t nameSize)
{
    return !cls.isEmpty() && GlobalX::TrimBlanks(cls) == cls && !NameRules::HasControlCharacters(cls) &&
           (nameSize <= 0 || cls.size() <= nameSize);
}

// The folder of the item's class, or -1 when the item is left out: its code is
// blank or too long for SourceID (no run could find it again), its class is
// blank, or no folder has its class's name. A left-out item is
// noted for the closing message, once (both item steps may meet it).
int32_t bpixItemFolder(BPixRun &run, MyRecordset &item)
{
    const QString code = GlobalX::TrimBlanks(bpixText(item, QStringLiteral("IPROD")));
    const QString cls = bpixText(item, QStringLiteral("ICLAS"));
    int32_t folderId = -1;
    const bool codeFits = !code.isEmpty() && (run.codeSize <= 0 || code.size() <= run.codeSize);
    if (codeFits && !GlobalX::TrimBlanks(cls).isEmpty())
        folderId = run.db.FolderIdFromName(cls);
    if (folderId != -1)
        return folderId;
    const QString named = QStringLiteral("%1 \"%2\", class \"%3\"")
                              .arg(code, GlobalX::TrimBlanks(bpixText(item, QStringLiteral("Idesc"))), cls);
    if (!run.skippedNames.contains(named)) {
        run.skippedNames.insert(named);
        run.skipped << named;
    }
    return -1;
}

// The trimmed description; an item without one is named by its code, and a
// description longer than a document's name is cut to fit, so that one item's
// description does not stop the whole run.
QString bpixDocumentName(const BPixRun &run, MyRecordset &item)
{
    QString name = GlobalX::TrimBlanks(bpixText(item, QStringLiteral("Idesc")));
    if (name.isEmpty())
        name = GlobalX::TrimBlanks(bpixText(item, QStringLiteral("IPROD")));
    if (run.nameSize > 0 && name.size() > run.nameSize)
        name = GlobalX::TrimBlanks(name.left(run.nameSize));
    return name;
}

void SynchBPixFolders(BPixRun &run)
{
    int32_t nameSize = 0;
    {
        auto folders = run.db.OpenRecordset(QStringLiteral("Folders"), RecordsetType::Dynaset);
        nameSize = folders->Fields()->Item(Variant(QStringLiteral("Name")))->Size();
        folders->CloseRS();
    }
    auto rows = run.db.OpenRecordset(QStringLiteral("  SELECT ICLAS AS Name") + QStringLiteral(" FROM Items") +
                                         QStringLiteral(" Group By ICLAS;"),
                                     RecordsetType::Dynaset);
    if (const int32_t count = bpixRowCount(*rows); count > 0)
        bpixShowProgress(run.host, count);
    while (!rows->EOF_() && !run.host.IsCancelled()) {
        const QString name = bpixText(*rows, QStringLiteral("Name"));
        if (bpixClassCanHaveFolder(name, nameSize) && !run.db.FolderExists(name)) {
            QString made;
            int32_t madeId = -1;
            run.db.FolderAddNew(made, madeId, name, true);
        }
        bpixStepProgress(run.host);
        rows->MoveNext();
    }
    rows->CloseRS();
}

// The "Ingredient" template of the templates folder, else its "Recipe"; null
// when there is neither.
std::shared_ptr<MyRecordset> bpixTemplate(DBClass &db)
{
    for (const char *name : {"Ingredient", "Recipe"}) {
        auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM Documents WHERE Name=\"%1\" AND FolderId=%2;")
                                       .arg(QLatin1String(name))
                                       .arg(db.TemplatesFolderID()),
                                   RecordsetType::Dynaset);
        if (!rs->EOF_())
            return rs;
        rs->CloseRS();
    }
    return nullptr;
}

void SynchBPixNewItems(BPixRun &run)
{
    auto templ = bpixTemplate(run.db);
    if (!templ) {
        run.host.HideWindow();
        run.host.ErrorBox(kBPixNoTemplateText);
        run.host.SetCancelled(true);
        return;
    }
    const Variant templateId = bpixValue(*templ, QStringLiteral("ID"));
    auto documents = run.db.OpenRecordset(QStringLiteral("Documents"), RecordsetType::Dynaset);
    run.newItems = false;
    // The stored SourceID is the trimmed code, so the code is trimmed to match it.
    auto items = run.db.OpenRecordset(
        QStringLiteral("  SELECT Items.*, Documents.SourceID") +
            QStringLiteral(" FROM Items LEFT JOIN Documents ON trim(Items.IPROD) = Documents.SourceID") +
            QStringLiteral(" WHERE (((Documents.SourceID) Is Null));"),
        RecordsetType::Dynaset);
    if (const int32_t count = bpixRowCount(*items); count > 0)
        bpixShowProgress(run.host, count);
    while (!items->EOF_() && !run.host.IsCancelled()) {
        const int32_t folderId = bpixItemFolder(run, *items);
        if (folderId != -1) {
            documents->AddNew();
            for (int column = 0; column < templ->FieldCount(); ++column)
                documents->SetFieldValue(column, templ->FieldValue(column));
            bpixSet(*documents, QStringLiteral("Id"), Variant(NewDocId(run.db)));
            bpixSet(*documents, QStringLiteral("Name"),
                    Variant(bpixDocumentName(run, *items)));
            bpixSet(*documents, QStringLiteral("FolderId"), Variant(folderId));
            bpixSet(*documents, QStringLiteral("BasedOnTemplateID"), templateId);
            bpixSet(*documents, QStringLiteral("Description"), Variant(kBPixLinkedDescription));
            bpixSet(*documents, QStringLiteral("SourceID"),
                    Variant(GlobalX::TrimBlanks(bpixText(*items, QStringLiteral("IPROD")))));
            bpixSet(*documents, QStringLiteral("cobj"), Variant::Null());
            bpixSet(*documents, QStringLiteral("CalcMethod"), Variant(int32_t(1)));
            bpixSet(*documents, QStringLiteral("MapTo"), Variant::Null());
            run.changed = true;
            documents->Update();
            run.newItems = true;
        }
        items->MoveNext();
        bpixStepProgress(run.host);
    }
    items->CloseRS();
    documents->CloseRS();
    templ->CloseRS();
}

// The food rows of the made item's document: one a bill-of-materials line whose
// component has a document, numbered from 0.
void bpixWriteFoodRows(BPixRun &run, MyRecordset &docFoods, int32_t id)
{
    const QString idText = QString::number(id);
    run.db.ExecuteSQL(QStringLiteral("DELETE FROM DocFoods WHERE Id=") + idText + QStringLiteral(";"));
    auto lines = run.db.OpenRecordset(
        QStringLiteral("SELECT d.ID AS DOCID,i.ID AS FOODID, b.BQREQ AS AMT,items.IUMS AS MEAS,i.Name AS FOODNAME ") +
            QStringLiteral(" FROM BOM b, Documents d, Documents i, Items") +
            QStringLiteral(" WHERE trim(b.BPROD) = d.SourceID") + QStringLiteral(" AND trim(b.BCHLD) = i.SourceID") +
            QStringLiteral(" AND trim(b.BCHLD) = trim(items.IPROD)") + QStringLiteral(" AND d.ID = ") + idText +
            QStringLiteral(";"),
        RecordsetType::Dynaset);
    int32_t seqNo = 0;
    for (; !lines->EOF_(); lines->MoveNext()) {
        docFoods.AddNew();
        bpixSet(docFoods, QStringLiteral("Id"), bpixValue(*lines, QStringLiteral("DOCID")));
        bpixSet(docFoods, QStringLiteral("SeqNo"), Variant(seqNo++));
        bpixSet(docFoods, QStringLiteral("FoodID"), bpixValue(*lines, QStringLiteral("FOODID")));
        bpixSet(docFoods, QStringLiteral("Qty"),
                Variant(bpixText(*lines, QStringLiteral("AMT")) + QStringLiteral(" *") +
                        bpixText(*lines, QStringLiteral("MEAS"))));
        bpixSet(docFoods, QStringLiteral("FoodName"), Variant(bpixText(*lines, QStringLiteral("FOODNAME"))));
        docFoods.Update();
    }
    lines->CloseRS();
}

// The item's unit of measure as a measure of its document: the row of that
// name is updated, or added; rows of other names stay.
void bpixWriteMeasure(BPixRun &run, int32_t id, const QString &ums)
{
    const QString measure = QStringLiteral("*") + ums;
    auto measures = run.db.OpenRecordset(QStringLiteral("SELECT * FROM DocMeasures WHERE Id=") + QString::number(id) +
                                             QStringLiteral(" AND Measure=") + GlobalDBFunctions::SQLQuote(measure),
                                         RecordsetType::Dynaset);
    if (measures->EOF_())
        measures->AddNew();
    else
        measures->Edit();
    bpixSet(*measures, QStringLiteral("Id"), Variant(id));
    bpixSet(*measures, QStringLiteral("Measure"), Variant(measure));
    measures->Update();
    run.changed = true;
    measures->CloseRS();
}

void SynchBPixItems(BPixRun &run)
{
    auto rows = run.db.OpenRecordset(QStringLiteral("SELECT d.ID, I.* ") +
                                         QStringLiteral("FROM Documents d, Items I") +
                                         QStringLiteral(" WHERE d.SourceID=trim(I.IPROD);"),
                                     RecordsetType::Dynaset);
    bpixShowProgress(run.host, bpixRowCount(*rows));
    auto docFoods = run.db.OpenRecordset(QStringLiteral("DocFoods"), RecordsetType::Dynaset);
    while (!rows->EOF_() && !run.host.IsCancelled()) {
        const int32_t folderId = bpixItemFolder(run, *rows);
        if (folderId != -1) {
            const int32_t id = bpixValue(*rows, QStringLiteral("ID")).ToInt32();
            bpixWriteFoodRows(run, *docFoods, id);
            if (const QString ums = bpixText(*rows, QStringLiteral("IUMS")); !GlobalX::TrimBlanks(ums).isEmpty())
                bpixWriteMeasure(run, id, ums);
            auto document = run.db.OpenRecordset(QStringLiteral("SELECT * FROM Documents WHERE Id=") +
                                                     QString::number(id),
                                                 RecordsetType::Dynaset);
            if (document->EOF_()) {
                WER::ReportFatal(QStringLiteral("LDF7567666112"));
            } else {
                document->Edit();
                bpixSet(*document, QStringLiteral("Name"),
                        Variant(bpixDocumentName(run, *rows)));
                bpixSet(*document, QStringLiteral("FolderId"), Variant(folderId));
                bpixSet(*document, QStringLiteral("ServeValue"), Variant::Null());
                bpixSet(*document, QStringLiteral("ServeType"), Variant(QStringLiteral("NUMSERVES")));
                bpixSet(*document, QStringLiteral("cobj"), Variant::Null());
                document->Update();
                run.changed = true;
            }
            document->CloseRS();
        }
        bpixStepProgress(run.host);
        rows->MoveNext();
    }
    docFoods->CloseRS();
    rows->CloseRS();
    run.host.ShowProgress(false);
}

} // namespace

int32_t RandomId()
{
    GlobalX::Randomize();
    return static_cast<int32_t>(std::nearbyint(GlobalX::Rnd() * 2147483640.0)) + 1;
}

int32_t NewDocId(DBClass &db)
{
    for (int taken = 0;;) {
        const int32_t id = RandomId();
        if (!db.DocExists(id))
            return id;
        DebugMod::LogLine(QStringLiteral("Warning: A non unique Document ID was generated (") + QString::number(id) +
                          QStringLiteral(")."));
        if (++taken >= kBPixTakenDrawLimit) {
            WER::ReportAssert(false, QStringLiteral("DC89798797"));
            throw CxError(CxErr::DuplicateKey, QStringLiteral("No free document id could be drawn."));
        }
    }
}

QString SkippedItemsText(const QStringList &items)
{
    return QStringLiteral("These items were not synchronised: each needs a code, and an item class that is the "
                          "name of a folder.\r\n\r\n") +
           items.join(QStringLiteral("\r\n"));
}

void SynchBPix(DBClass &db, LinkRunHost &host, const QString &path, bool isUpdateAll, bool &updated)
{
    (void)isUpdateAll; // every linked item is written again on every run
    updated = false;
    const std::shared_ptr<MyDatabase> database = db.DB();
    WER::ReportAssert(database != nullptr, QStringLiteral("LDF87871"));
    if (!database)
        return;
    BPixRun run(db, host);
    {
        auto documents = db.OpenRecordset(QStringLiteral("Documents"), RecordsetType::Dynaset);
        run.nameSize = documents->Fields()->Item(Variant(QStringLiteral("Name")))->Size();
        run.codeSize = documents->Fields()->Item(Variant(QStringLiteral("SourceID")))->Size();
        documents->CloseRS();
    }
    host.BeginRun(kBPixTasks);

    bool committed = false;
    {
        const LinkAppClass::AttachedTables attached(database, path, LinkAppClass::BPixLink);
        host.Repaint();
        host.NextTask();
        SynchBPixFolders(run);
        host.NextTask();
        TransactionScope<DBClass> items(db);
        SynchBPixNewItems(run);
        if (!host.IsCancelled())
            SynchBPixItems(run);
        if (host.IsCancelled()) {
            db.Rollback(false);
        } else {
            items.Commit();
            committed = true;
        }
    }
    host.HideWindow();
    if (committed && run.newItems)
        host.InformationBox(kBPixNewItemsText, QString());
    if (committed && !run.skipped.isEmpty())
        host.InformationBox(SkippedItemsText(run.skipped), QString());
    updated = run.changed;
}

} // namespace BPixSynchronisation

void RunBPixSynchronisation(DBClass &db, LinkRunHost &host, bool isUpdateAll, bool &updated)
{
    updated = false;
    const QString path = LinkAppClass().DataFilePath(&db);
    if (path.isEmpty()) {
        host.HideWindow();
        throw CxError(CxErr::FileNotFound, QStringLiteral("the data file ") + LinkAppClass::BPixDataFileName() +
                                               QStringLiteral(" cannot be found beside the database."));
    }
    BPixSynchronisation::SynchBPix(db, host, path, isUpdateAll, updated);
}
