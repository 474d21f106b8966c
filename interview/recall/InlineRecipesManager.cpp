// The conversion in two passes over the DocFoods rows in record order: the
// first makes a recipe for each head row and notes the rows of its ingredient
// block, the second moves the noted rows into their recipes. Each pass is a
// transaction of its own, nested in one for the whole run, so that a run that
// ends early never leaves head rows pointing at recipes whose ingredients
// still stand in the record (a later run would no longer find those heads).
#include "interview/recall/InlineRecipesManager.h"

#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "common/diagnostics/WER.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/TransactionScope.h"
#include "datasources/Server.h"
#include "document/DocumentClass.h"
#include "session/DBClass.h"
#include "values/NutValText.h"

#include <QHash>

namespace {

// Probe categories of a data-source food that the fried-foods check reads:
// added fat, and the ones that ask for a recipe's ingredients (ingredients,
// main ingredients and Recipe2).
constexpr int32_t kInlineAddedFatProbe = 1;
constexpr int32_t kInlineRecipeProbes = 2 | 8 | 128;

const QString kInlineRecipeTemplate = QStringLiteral("Recipe");
const QString kInlineRecipesFolder = QStringLiteral("Recipes");
const QString kInlineIngredientMarker = QStringLiteral("- ");

// One DocFoods row as the passes read it.
struct InlineFoodRow {
    int32_t docId = 0;
    int32_t seqNo = 0;
    QString day;
    QString meal;
    QString quickList;
    QString foodName;
    QString quantity;
    Variant foodDSID;
    Variant foodID;
};

InlineFoodRow readInlineFoodRow(MyRecordset &rows)
{
    InlineFoodRow row;
    row.docId = GlobalX::LongOrDefault(rows.FValue(QStringLiteral("Id")), 0);
    row.seqNo = GlobalX::LongOrDefault(rows.FValue(QStringLiteral("SeqNo")), 0);
    row.day = GlobalX::NullToText(rows.FValue(QStringLiteral("Day")));
    row.meal = GlobalX::NullToText(rows.FValue(QStringLiteral("Meal")));
    row.quickList = GlobalX::NullToText(rows.FValue(QStringLiteral("Reserved5")));
    row.foodName = GlobalX::NullToText(rows.FValue(QStringLiteral("FoodName")));
    row.quantity = GlobalX::NullToText(rows.FValue(QStringLiteral("Qty")));
    row.foodDSID = rows.FValue(QStringLiteral("fooddsid"));
    row.foodID = rows.FValue(QStringLiteral("FoodID"));
    return row;
}

// Every column, and the quick-list text a second time as QL, in record order.
const QString kInlineRowsQuery = QStringLiteral(
    "SELECT DocFoods.*, DocFoods.Reserved5 AS QL FROM DocFoods ORDER BY DocFoods.ID, DocFoods.SeqNo;");

bool inlineHasValue(const Variant &value)
{
    return !value.IsNull() && !value.IsEmpty();
}

bool inlineIsDataSourceFood(const InlineFoodRow &row)
{
    return inlineHasValue(row.foodDSID) && inlineHasValue(row.foodID);
}

// The probe categories stored with the row's data-source food; 0 when its data
// source is not installed.
int32_t inlineProbeCategories(const InlineFoodRow &row)
{
    Server *server = SharedServer();
    return server ? server->GetQuestions(DBClass::FoodKeyFromColumns(row.foodDSID, row.foodID)) : 0;
}

bool inlineSameText(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// A row that goes on the head row's ingredient block: in the same document, of
// the same day and meal, with an empty quick-list text or one that begins with
// the ingredient marker.
bool inlineBlockGoesOn(const InlineFoodRow &head, const InlineFoodRow &row)
{
    return row.docId == head.docId &&
           (row.quickList.isEmpty() || row.quickList.startsWith(kInlineIngredientMarker)) &&
           inlineSameText(row.day, head.day) && inlineSameText(row.meal, head.meal);
}

quint64 inlineRowKey(int32_t docId, int32_t seqNo)
{
    return (quint64(quint32(docId)) << 32) | quint32(seqNo);
}

void inlineStep(StepProgress *progress)
{
    if (progress)
        progress->Increment();
}

// Counts the rows and starts the bar at the maximum the rows give.
int32_t inlineCountRows(MyRecordset &rows)
{
    if (rows.EOF_())
        return 0;
    rows.MoveLAst();
    rows.MoveFirst();
    return rows.RecordCount();
}

void tellNoInlineRecipesConverted(const QString &reason)
{
    GlobalX::WarningBox(reason + QStringLiteral(", so no inline recipes were converted."));
}

// The name of a record, asked once for all its rows.
class InlineRecordNames {
public:
    explicit InlineRecordNames(DBClass &session) : session_(session) {}
    QString Name(int32_t docId)
    {
        if (docId != docId_) {
            docId_ = docId;
            name_ = session_.DocName(docId);
        }
        return name_;
    }

private:
    DBClass &session_;
    int32_t docId_ = 0;
    QString name_;
};

// The second pass: each noted row goes to its recipe one place further on,
// without day, meal, time, frequency and ingredient marker.
void moveInlineIngredientRows(DBClass &db, const QHash<quint64, int32_t> &rowMap, StepProgress *progress)
{
    auto moved = db.OpenRecordset(QStringLiteral("SELECT * FROM DocFoods ORDER BY Id, SeqNo;"), RecordsetType::Dynaset);
    TransactionScope<DBClass> pass(db);
    for (; !moved->EOF_(); moved->MoveNext()) {
        const int32_t docId = GlobalX::LongOrDefault(moved->FValue(QStringLiteral("Id")), 0);
        const int32_t seqNo = GlobalX::LongOrDefault(moved->FValue(QStringLiteral("SeqNo")), 0);
        const auto recipe = rowMap.constFind(inlineRowKey(docId, seqNo));
        if (recipe != rowMap.constEnd()) {
            const QString quickList = GlobalX::NullToText(moved->FValue(QStringLiteral("Reserved5")));
            db.EditRecord(*moved);
            moved->Fields()->Item(QStringLiteral("Id"))->setValue(Variant(recipe.value()));
            // A 32-bit value: a number beyond the column's range is refused, not wrapped.
            moved->Fields()->Item(QStringLiteral("SeqNo"))->setValue(Variant(int32_t(seqNo + 1)));
            for (const char *column : {"Day", "Meal", "time", "Freq"})
                moved->Fields()->Item(QString::fromLatin1(column))->setValue(Variant::Null());
            if (quickList.startsWith(kInlineIngredientMarker))
                GlobalDBFunctions::SetFieldString(*moved->Fields()->Item(QStringLiteral("Reserved5")),
                                                  quickList.mid(kInlineIngredientMarker.size()));
            db.UpdateRecord(*moved);
        }
        inlineStep(progress);
    }
    pass.Commit();
    moved->CloseRS();
}

} // namespace

void InlineRecipesManager::Init(DBClass &session)
{
    mSession = &session;
}

bool InlineRecipesManager::IsIngredientText(const QString &text)
{
    return GlobalX::TrimBlanks(text).startsWith(kInlineIngredientMarker);
}

QString InlineRecipesManager::FirstNamePart(const QString &name)
{
    return GlobalX::TextBeforeOrAll(name, QStringLiteral(","));
}

std::unique_ptr<DocumentClass> InlineRecipesManager::CreateDoc(int32_t templateId, DBClass &session)
{
    auto doc = std::make_unique<DocumentClass>();
    doc->SetDB2(&session);
    bool opened = false;
    doc->OpenDoc(templateId, true, true, opened);
    if (!opened)
        return nullptr;
    return doc;
}

void InlineRecipesManager::ConvertAllInlineRecipesToStandardRecipes(int32_t questionMask,
                                                                    StepProgress *progress)
{
    WER::ReportAssert(mSession != nullptr, QStringLiteral("IRM.Convert"));
    if (!mSession)
        return;
    DBClass &db = *mSession;
    // Looked up before anything is read or written: without it no recipe can be made.
    const int32_t templateId = db.docid(kInlineRecipeTemplate, Variant(db.TemplatesFolderID()));
    if (templateId == -1) {
        tellNoInlineRecipesConverted(QStringLiteral("The database has no \"Recipe\" template in its templates folder"));
        return;
    }

    // Begun as a writer: the run reads the rows it is about to change.
    TransactionScope<DBClass> run(db, TransactionBegin::AsWriter);
    auto rows = db.OpenRecordset(kInlineRowsQuery, RecordsetType::Dynaset);
    const int32_t rowCount = inlineCountRows(*rows);
    if (progress) {
        progress->SetMax(2 * rowCount);
        progress->start();
    }

    // The first pass makes the recipes. The map takes (document, SeqNo) of
    // every ingredient row to the recipe made for its head row.
    QHash<quint64, int32_t> rowMap;
    {
        TransactionScope<DBClass> pass(db);
        auto measures = db.OpenRecordset(QStringLiteral("DocMeasures"), RecordsetType::Dynaset);
        InlineRecordNames records(db);
        int32_t folderId = -1;
        while (!rows->EOF_()) {
            const InlineFoodRow head = readInlineFoodRow(*rows);
            if (IsIngredientText(head.quickList) || !inlineIsDataSourceFood(head) ||
                (inlineProbeCategories(head) & questionMask) == 0) {
                inlineStep(progress);
                rows->MoveNext();
                continue;
            }

            if (folderId == -1)
                folderId = db.FolderExists(kInlineRecipesFolder) ? db.FolderIdFromName(kInlineRecipesFolder)
                                                                 : db.FolderAddNew2(kInlineRecipesFolder);
            QString amount;
            QString measure;
            CalcFunctions::SplitQuantityText(head.quantity, amount, measure);
            std::unique_ptr<DocumentClass> recipe = CreateDoc(templateId, db);
            if (!recipe) {
                tellNoInlineRecipesConverted(QStringLiteral("The \"Recipe\" template could not be opened"));
                return;
            }
            recipe->setDocName(head.foodName + QStringLiteral(",[") + records.Name(head.docId) +
                               QLatin1Char(']'));
            recipe->setFolderID(folderId);
            bool saved = false;
            recipe->Save(saved, false, true, 0);
            if (!saved) {
                // The save has told the user why; nothing of the run is kept.
                WER::ReportFatal(QStringLiteral("IRM.SaveRecipe"));
                return;
            }
            const int32_t recipeId = recipe->docid();
            // As the documents table holds it: a long dish name is cut there to
            // the column's size, and the dish row names its food as it is stored.
            const QString recipeName = GlobalX::NullToText(db.DB()->LookupValue(
                QStringLiteral("SELECT Name FROM Documents WHERE ID=?"), {Variant(recipeId)}));

            db.EditRecord(*rows);
            GlobalDBFunctions::SetFieldString(*rows->Fields()->Item(QStringLiteral("FoodName")), recipeName);
            rows->Fields()->Item(QStringLiteral("fooddsid"))->setValue(Variant::Null());
            rows->Fields()->Item(QStringLiteral("FoodID"))->setValue(Variant(recipeId));
            db.UpdateRecord(*rows);

            // The table keys a measure by its name, which may be neither Null nor
            // empty: a quantity that names no measure (a bare "2") gives the
            // recipe none. A measure the recipe took from its template stays as
            // the template gives it.
            if (!measure.isEmpty() && !db.MeasureExists(recipeId, measure)) {
                measures->AddNew();
                measures->Fields()->Item(QStringLiteral("Id"))->setValue(Variant(recipeId));
                GlobalDBFunctions::SetFieldString(*measures->Fields()->Item(QStringLiteral("Measure")), measure);
                measures->Fields()->Item(QStringLiteral("EPWeight"))->setValue(Variant(1.0f));
                db.UpdateRecord(*measures);
            }

            inlineStep(progress);
            rows->MoveNext();
            // The row that ends the block is looked at next as a head row.
            while (!rows->EOF_()) {
                const InlineFoodRow row = readInlineFoodRow(*rows);
                if (!inlineBlockGoesOn(head, row))
                    break;
                rowMap.insert(inlineRowKey(row.docId, row.seqNo), recipeId);
                inlineStep(progress);
                rows->MoveNext();
            }
        }
        pass.Commit();
        measures->CloseRS();
    }
    rows->CloseRS();

    moveInlineIngredientRows(db, rowMap, progress);
    run.Commit();
}

void InlineRecipesManager::FriedFoodsCheck(StepProgress *progress)
{
    WER::ReportAssert(mSession != nullptr, QStringLiteral("IRM.FriedFoods"));
    if (!mSession)
        return;
    DBClass &db = *mSession;
    auto rows = db.OpenRecordset(kInlineRowsQuery, RecordsetType::Snapshot);
    const int32_t rowCount = inlineCountRows(*rows);
    if (progress) {
        progress->SetMax(rowCount);
        progress->start();
    }
    int32_t typedDoc = 0;
    int16_t docType = 0;
    while (!rows->EOF_()) {
        const InlineFoodRow head = readInlineFoodRow(*rows);
        inlineStep(progress);
        rows->MoveNext();
        if (head.docId != typedDoc) {
            typedDoc = head.docId;
            docType = db.doctype(head.docId);
        }
        if (docType == 1 || IsIngredientText(head.quickList) || !inlineIsDataSourceFood(head))
            continue;
        const int32_t categories = inlineProbeCategories(head);
        if ((categories & kInlineAddedFatProbe) == 0 || (categories & kInlineRecipeProbes) != 0)
            continue;
        // The first ingredient named under a fried food. What the check is to
        // report is not settled: the comparison is made and nothing is kept.
        while (!rows->EOF_()) {
            const InlineFoodRow row = readInlineFoodRow(*rows);
            if (!inlineBlockGoesOn(head, row))
                break;
            inlineStep(progress);
            rows->MoveNext();
            if (row.quickList.isEmpty())
                continue;
            const QString first = GlobalX::TrimBlanks(FirstNamePart(row.foodName));
            const bool fryingFat = inlineSameText(first, QStringLiteral("oil")) ||
                                   inlineSameText(first, QStringLiteral("margarine")) ||
                                   inlineSameText(first, QStringLiteral("butter"));
            (void)fryingFat;
            break;
        }
    }
    rows->CloseRS();
}
