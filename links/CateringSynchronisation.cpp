// The catering run's stages: new ingredients and changed ingredients in one
// transaction, new recipes and changed recipes in another, over the outside
// tables attached for the run.
#include "links/CateringSynchronisation.h"

#include "links/LinkAppClass.h"
#include "links/LinkRunHost.h"

#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/TransactionScope.h"
#include "session/DBClass.h"

#include <QHash>
#include <QRegularExpression>

#include <memory>
#include <vector>

namespace {

const QString kCateringDescription = QStringLiteral("** EXTERNALLY LINKED ITEM **");
const QString kCateringNewIngredientsText = QStringLiteral("New Ingredients have been added: to map each new") +
                                            QStringLiteral(" ingredient to an appropriate food, from the") +
                                            QStringLiteral(" Tools menu click Map Ingredient to Foods.");
const QString kCateringNoIngredientTemplate =
    QStringLiteral("The Ingredient template does not exist. It will need to be created before the data can be updated.");
const QString kCateringNoRecipeTemplate =
    QStringLiteral("The Recipe template does not exist. It will need to be created before the data can be updated.");
// The folder the catering templates were kept in before the templates folder
// held them; a database that has them there keeps using those.
constexpr int32_t kCateringTemplateFolder = 16;
// The update steps let the window breathe every this many rows.
constexpr int kCateringPumpEvery = 10;

QString cateringText(const Variant &value)
{
    return GlobalX::NullToText(value);
}

QString cateringIdText(const Variant &value)
{
    return QString::number(value.ToInt32());
}

// The template document of that name: the rows of its query in folder 16,
// else in the database's templates folder, where a database made from the
// standard template keeps them; null when neither holds one.
std::shared_ptr<MyRecordset> cateringTemplate(DBClass &session, MyDatabase &db, const QString &name)
{
    for (const int32_t folder : {kCateringTemplateFolder, session.TemplatesFolderID()}) {
        auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM Documents WHERE Name=\"") + name +
                                       QStringLiteral("\" AND FolderId=") + QString::number(folder) +
                                       QStringLiteral(";"),
                                   RecordsetType::Dynaset);
        if (!rs->EOF_())
            return rs;
        rs->CloseRS();
    }
    return nullptr;
}

// A new row of the documents recordset as a copy of the template row, column by column.
void cateringCopyTemplate(MyRecordset &documents, MyRecordset &templateRow)
{
    documents.AddNew();
    const int columns = std::min(documents.FieldCount(), templateRow.FieldCount());
    for (int c = 0; c < columns; ++c)
        documents.SetFieldValue(c, templateRow.FieldValue(c));
}

void cateringSet(MyRecordset &rs, const QString &field, const Variant &value)
{
    rs.Fields()->Item(Variant(field))->setValue(value);
}

// The stamp less one day, so that the same run's update step finds the new
// document and completes it.
Variant cateringDayBefore(const Variant &stamp)
{
    return Variant(DateValue{stamp.ToDate().serial - 1.0});
}

// Every recordset a step opens closes on every way out of it.
class CateringRecordsets {
public:
    CateringRecordsets() = default;
    CateringRecordsets(const CateringRecordsets &) = delete;
    CateringRecordsets &operator=(const CateringRecordsets &) = delete;
    ~CateringRecordsets()
    {
        for (const auto &rs : open_) {
            try {
                rs->CloseRS();
            } catch (...) {
            }
        }
    }
    std::shared_ptr<MyRecordset> Keep(std::shared_ptr<MyRecordset> rs)
    {
        if (rs)
            open_.push_back(rs);
        return rs;
    }

private:
    std::vector<std::shared_ptr<MyRecordset>> open_;
};

class CateringRun {
public:
    CateringRun(DBClass &session, MyDatabase &db, LinkRunHost &host, int32_t kind, bool isUpdateAll)
        : session_(session), db_(db), host_(host), kind_(kind), isUpdateAll_(isUpdateAll)
    {
    }

    bool Changed() const { return changed_; }

    // Stage one: documents for the new ingredients, then the changed ones.
    bool SynchIngredients()
    {
        TransactionScope stage(session_);
        SynchNewIngredients();
        if (!host_.IsCancelled())
            SynchChangedIngredients();
        if (host_.IsCancelled())
            return false;
        stage.Commit();
        return true;
    }

    // Stage two: documents for the new recipes, then the changed ones.
    bool SynchRecipes()
    {
        TransactionScope stage(session_);
        SynchNewRecipes();
        if (host_.IsCancelled())
            return false;
        SynchChangedRecipes();
        if (host_.IsCancelled())
            return false;
        stage.Commit();
        return true;
    }

    bool NewIngredients() const { return newIngredients_; }

private:
    QString query(int number, const QString &recipeId = {}) const
    {
        QString text = LinkAppClass().GetQuery(number, kind_);
        text = GlobalX::ReplaceAll(text, LinkAppClass::IsUpdateAllPlaceholder(),
                                   isUpdateAll_ ? QStringLiteral("True") : QStringLiteral("False"));
        if (!recipeId.isEmpty())
            text = GlobalX::ReplaceAll(text, LinkAppClass::RecipeIdPlaceholder(), recipeId);
        return text;
    }

    void setChanged() { changed_ = true; }

    // The rows of an update step, with the bar set up for their number (moved to
    // the last and back to learn it).
    void showProgressFor(MyRecordset &rows)
    {
        if (rows.EOF_())
            return;
        rows.MoveLAst();
        const int32_t count = rows.RecordCount();
        rows.MoveFirst();
        host_.SetProgressMax(count);
        host_.SetProgressValue(0);
        host_.ShowProgress(true);
    }

    void stepProgress()
    {
        const int32_t done = host_.ProgressValue() + 1;
        host_.SetProgressValue(done);
        if (done % kCateringPumpEvery == 0)
            host_.DoEvents();
    }

    // The linked document of an update row, for editing; null (after a fatal
    // report) when the documents table does not hold it.
    std::shared_ptr<MyRecordset> linkedDocument(CateringRecordsets &open, const Variant &id, const QString &tag)
    {
        auto doc = open.Keep(
            db_.OpenRecordset(QStringLiteral("SELECT * FROM Documents WHERE Id=") + cateringIdText(id),
                              RecordsetType::Dynaset));
        if (doc->EOF_()) {
            WER::ReportFatal(tag);
            return nullptr;
        }
        return doc;
    }

    void SynchNewIngredients()
    {
        CateringRecordsets open;
        auto templateRow = open.Keep(cateringTemplate(session_, db_, QStringLiteral("Ingredient")));
        if (!templateRow)
            templateRow = open.Keep(cateringTemplate(session_, db_, QStringLiteral("Recipe")));
        if (!templateRow) {
            host_.HideWindow();
            host_.ErrorBox(kCateringNoIngredientTemplate);
            host_.SetCancelled(true);
            return;
        }
        bool madeFolder = false;
        const int32_t folderId =
            CateringSynchronisation::GetFolderId(session_, QStringLiteral("Ingredients"), madeFolder);
        if (madeFolder)
            setChanged();
        const Variant templateId = templateRow->FValue(QStringLiteral("Id"));
        auto documents = open.Keep(db_.OpenRecordset(QStringLiteral("Documents"), RecordsetType::Dynaset));
        newIngredients_ = false;
        auto rows = open.Keep(db_.OpenRecordset(query(LinkAppClass::NewIngredientsQuery), RecordsetType::Dynaset));
        while (!rows->EOF_() && !host_.IsCancelled()) {
            startNewDocument(*documents, *templateRow, *rows, folderId, templateId);
            cateringSet(*documents, QStringLiteral("cobj"), Variant::Null());
            cateringSet(*documents, QStringLiteral("CalcMethod"), Variant(int16_t(1)));
            cateringSet(*documents, QStringLiteral("MapTo"), Variant::Null());
            setChanged();
            documents->Update();
            newIngredients_ = true;
            rows->MoveNext();
        }
    }

    // A new document of an outside record, added to the documents recordset as
    // a copy of the template: the record's id, its name with its code, the
    // folder, the template, created a day before the record's stamp, and the
    // linked items' description.
    static void startNewDocument(MyRecordset &documents, MyRecordset &templateRow, MyRecordset &record,
                                 int32_t folderId, const Variant &templateId)
    {
        cateringCopyTemplate(documents, templateRow);
        cateringSet(documents, QStringLiteral("Id"), record.FValue(QStringLiteral("Id")));
        cateringSet(documents, QStringLiteral("Name"), Variant(recordName(record)));
        cateringSet(documents, QStringLiteral("folderid"), Variant(folderId));
        cateringSet(documents, QStringLiteral("BasedOnTemplateID"), templateId);
        const Variant stamp = record.FValue(QStringLiteral("LastModified"));
        if (!stamp.IsNull())
            cateringSet(documents, QStringLiteral("DateCreated"), cateringDayBefore(stamp));
        cateringSet(documents, QStringLiteral("Description"), Variant(kCateringDescription));
    }

    // A linked document being edited takes its outside record's name with its
    // code, and the record's stamp as its creation date.
    static void refreshLinkedDocument(MyRecordset &doc, MyRecordset &record)
    {
        cateringSet(doc, QStringLiteral("Name"), Variant(recordName(record)));
        const Variant stamp = record.FValue(QStringLiteral("LastModified"));
        if (!stamp.IsNull())
            cateringSet(doc, QStringLiteral("DateCreated"), Variant(stamp.ToDate()));
    }

    static QString recordName(MyRecordset &record)
    {
        return CateringSynchronisation::FormatName(cateringText(record.FValue(QStringLiteral("Name"))),
                                                   cateringText(record.FValue(QStringLiteral("UserId"))));
    }

    // The measure row "*" + the measure of a linked ingredient: the row of that
    // name is updated, else one is added; rows of other names stay.
    void writeMeasure(const Variant &id, const QString &measure, const Variant &weight)
    {
        const QString name = QStringLiteral("*") + measure;
        CateringRecordsets open;
        auto rs = open.Keep(db_.OpenRecordset(QStringLiteral("SELECT * FROM DocMeasures WHERE Id=") +
                                                  cateringIdText(id) + QStringLiteral(" AND Measure=") +
                                                  GlobalDBFunctions::SQLQuote(name),
                                              RecordsetType::Dynaset));
        if (rs->EOF_())
            rs->AddNew();
        else
            rs->Edit();
        cateringSet(*rs, QStringLiteral("Id"), Variant(id.ToInt32()));
        cateringSet(*rs, QStringLiteral("Measure"), Variant(name));
        if (!weight.IsNull())
            cateringSet(*rs, QStringLiteral("EPWeight"), weight);
        rs->Update();
        setChanged();
    }

    void SynchChangedIngredients()
    {
        CateringRecordsets open;
        auto rows = open.Keep(db_.OpenRecordset(query(LinkAppClass::ChangedIngredientsQuery), RecordsetType::Dynaset));
        showProgressFor(*rows);
        while (!rows->EOF_() && !host_.IsCancelled()) {
            const Variant id = rows->FValue(QStringLiteral("Id"));
            const QString measure = cateringText(rows->FValue(QStringLiteral("Measure")));
            if (!measure.isEmpty())
                writeMeasure(id, measure, rows->FValue(QStringLiteral("EPWeight")));
            CateringRecordsets docOpen;
            if (auto doc = linkedDocument(docOpen, id, QStringLiteral("LDF44C8787817"))) {
                doc->Edit();
                refreshLinkedDocument(*doc, *rows);
                cateringSet(*doc, QStringLiteral("cobj"), Variant::Null());
                doc->Update();
                setChanged();
            }
            stepProgress();
            rows->MoveNext();
        }
        host_.ShowProgress(false);
    }

    void SynchNewRecipes()
    {
        CateringRecordsets open;
        auto templateRow = open.Keep(cateringTemplate(session_, db_, QStringLiteral("Recipe")));
        if (!templateRow) {
            host_.ErrorBox(kCateringNoRecipeTemplate);
            host_.SetCancelled(true);
            return;
        }
        bool madeFolder = false;
        const int32_t folderId = CateringSynchronisation::GetFolderId(session_, QStringLiteral("Recipes"), madeFolder);
        if (madeFolder)
            setChanged();
        const Variant templateId = templateRow->FValue(QStringLiteral("Id"));
        auto documents = open.Keep(db_.OpenRecordset(QStringLiteral("Documents"), RecordsetType::Dynaset));
        auto rows = open.Keep(db_.OpenRecordset(query(LinkAppClass::NewRecipesQuery), RecordsetType::Dynaset));
        const bool hasServes = rows->ColumnOf(QStringLiteral("NumServes")) >= 0;
        while (!rows->EOF_() && !host_.IsCancelled()) {
            startNewDocument(*documents, *templateRow, *rows, folderId, templateId);
            // A CaterWare recipe selects no number of serves: it keeps the template's.
            if (hasServes)
                cateringSet(*documents, QStringLiteral("ServeValue"), rows->FValue(QStringLiteral("NumServes")));
            cateringSet(*documents, QStringLiteral("ServeType"), Variant(QStringLiteral("NUMSERVES")));
            cateringSet(*documents, QStringLiteral("cobj"), Variant::Null());
            documents->Update();
            setChanged();
            host_.DoEvents();
            rows->MoveNext();
        }
    }

    // One food row of a recipe as the items query gives it.
    struct CateringItem {
        Variant foodId, foodName, amount, measure;
    };
    using CateringItems = QHash<int32_t, std::vector<CateringItem>>;

    // The items of every recipe from one run of the items query, each recipe's
    // in the query's order: the query run once a recipe scans the outside
    // file's tables, which have no index to find a recipe's items by, every
    // time. The recipe's key is compared with itself in place of one value.
    CateringItems readRecipeItems()
    {
        QString text = query(LinkAppClass::RecipeItemsQuery);
        static const QRegularExpression keyed(QStringLiteral("([A-Za-z_][A-Za-z0-9_]*![A-Za-z_][A-Za-z0-9_]*)\\s*=\\s*") +
                                              QRegularExpression::escape(LinkAppClass::RecipeIdPlaceholder()));
        text.replace(keyed, QStringLiteral("\\1=\\1"));
        CateringItems items;
        CateringRecordsets open;
        auto rows = open.Keep(session_.OpenRecordset(text, RecordsetType::Snapshot));
        while (!rows->EOF_()) {
            items[rows->FValue(QStringLiteral("Id")).ToInt32()].push_back(
                {rows->FValue(QStringLiteral("FoodId")), rows->FValue(QStringLiteral("FoodName")),
                 rows->FValue(QStringLiteral("Amt")), rows->FValue(QStringLiteral("Meas"))});
            rows->MoveNext();
        }
        return items;
    }

    // The recipe's food rows, deleted and written again in the items query's order.
    void writeRecipeItems(MyRecordset &docFoods, const Variant &recipeId, const std::vector<CateringItem> &items)
    {
        session_.DB()->Execute(QStringLiteral("DELETE FROM DocFoods WHERE Id=") + cateringIdText(recipeId) +
                                   QStringLiteral(";"),
                               Variant(int32_t(128)));
        int32_t seqNo = 0;
        for (const CateringItem &item : items) {
            QString foodName;
            if (!item.foodId.IsNull() && session_.DocExists(item.foodId.ToInt32()))
                foodName = session_.DocName(item.foodId.ToInt32());
            else
                foodName = cateringText(item.foodName);
            docFoods.AddNew();
            cateringSet(docFoods, QStringLiteral("Id"), recipeId);
            cateringSet(docFoods, QStringLiteral("SeqNo"), Variant(seqNo));
            cateringSet(docFoods, QStringLiteral("FoodID"), item.foodId);
            cateringSet(docFoods, QStringLiteral("Qty"),
                        Variant(cateringText(item.amount) + QStringLiteral(" *") + cateringText(item.measure)));
            cateringSet(docFoods, QStringLiteral("FoodName"), Variant(foodName));
            docFoods.Update();
            ++seqNo;
        }
    }

    void SynchChangedRecipes()
    {
        CateringRecordsets open;
        auto rows = open.Keep(session_.OpenRecordset(query(LinkAppClass::ChangedRecipesQuery), RecordsetType::Dynaset));
        showProgressFor(*rows);
        auto docFoods = open.Keep(session_.OpenRecordset(QStringLiteral("DocFoods"), RecordsetType::Dynaset));
        const bool hasServes = rows->ColumnOf(QStringLiteral("NumServes")) >= 0;
        const CateringItems items = rows->EOF_() ? CateringItems() : readRecipeItems();
        const std::vector<CateringItem> none;
        while (!rows->EOF_() && !host_.IsCancelled()) {
            const Variant id = rows->FValue(QStringLiteral("Id"));
            const auto recipeItems = items.constFind(id.ToInt32());
            writeRecipeItems(*docFoods, id, recipeItems == items.constEnd() ? none : recipeItems.value());
            CateringRecordsets docOpen;
            if (auto doc = linkedDocument(docOpen, id, QStringLiteral("LDF7567666112"))) {
                doc->Edit();
                refreshLinkedDocument(*doc, *rows);
                if (hasServes)
                    cateringSet(*doc, QStringLiteral("ServeValue"), rows->FValue(QStringLiteral("NumServes")));
                cateringSet(*doc, QStringLiteral("ServeType"), Variant(QStringLiteral("NUMSERVES")));
                cateringSet(*doc, QStringLiteral("cobj"), Variant::Null());
                doc->Update();
                setChanged();
            }
            stepProgress();
            rows->MoveNext();
        }
        host_.ShowProgress(false);
    }

    DBClass &session_;
    MyDatabase &db_;
    LinkRunHost &host_;
    int32_t kind_;
    bool isUpdateAll_;
    bool newIngredients_ = false;
    bool changed_ = false;
};

} // namespace

namespace CateringSynchronisation {

QString FormatName(const QString &name, const QString &userCode)
{
    const QString code = GlobalX::TrimBlanks(userCode);
    QString formatted = GlobalX::TrimBlanks(name);
    if (!code.isEmpty())
        formatted += QStringLiteral(" (") + code + QStringLiteral(")");
    return formatted;
}

int32_t GetFolderId(DBClass &session, const QString &folderName, bool &changed)
{
    const QString sql =
        QStringLiteral("SELECT Id FROM Folders WHERE Name=\"") + folderName + QStringLiteral("\";");
    auto rs = session.DB()->OpenRecordset(sql, RecordsetType::Snapshot);
    if (!rs->EOF_()) {
        const int32_t id = rs->FValue(QStringLiteral("Id")).ToInt32();
        rs->CloseRS();
        return id;
    }
    rs->CloseRS();
    QString madeName;
    int32_t madeId = -1;
    session.FolderAddNew(madeName, madeId, folderName, false);
    changed = true;
    return madeId;
}

QString MissingTemplateText(DBClass &session)
{
    const std::shared_ptr<MyDatabase> db = session.DB();
    if (!db)
        return {};
    const auto found = [&](const QString &name) {
        CateringRecordsets open;
        return open.Keep(cateringTemplate(session, *db, name)) != nullptr;
    };
    // New ingredients are copied from "Ingredient", else from "Recipe".
    if (found(QStringLiteral("Recipe")))
        return {};
    return found(QStringLiteral("Ingredient")) ? kCateringNoRecipeTemplate : kCateringNoIngredientTemplate;
}

QString UnableToSynchroniseText(const QString &linkName, const QString &description)
{
    return QStringLiteral("Unable to synchronise with ") + linkName + QStringLiteral(": ") + description;
}

void SynchKHOrCW(DBClass &session, LinkRunHost &host, const QString &path, bool isUpdateAll, bool &updated)
{
    updated = false;
    const std::shared_ptr<MyDatabase> db = session.DB();
    WER::ReportAssert(db != nullptr, QStringLiteral("LDF87871"));
    if (!db)
        return;
    int32_t kind = LinkAppClass().LinkApp(&session);
    const QString base = GlobalX::FileBaseName(path);
    if (base.compare(QStringLiteral("Caterd97"), Qt::CaseInsensitive) == 0) {
        kind = LinkAppClass::CaterWareLink;
    } else if (base.compare(QStringLiteral("KHDATA"), Qt::CaseInsensitive) == 0) {
        kind = LinkAppClass::KitchenHandLink;
    } else {
        // Only the two catering files are read by this run: another file would
        // be read under tables it does not have, so the run ends here.
        host.ErrorBox(QStringLiteral("Cannot link to ") + path +
                      QStringLiteral(": link application type could not be determined."));
        return;
    }

    // Told once, before anything is attached or written: a run that would stop
    // for want of a template after its ingredients leaves half a link.
    const QString missing = MissingTemplateText(session);
    if (!missing.isEmpty()) {
        host.ErrorBox(missing);
        return;
    }

    host.BeginRun(QStringLiteral("Connecting|Updating Ingredients|Updating Recipes"));

    CateringRun run(session, *db, host, kind, isUpdateAll);
    bool committed = false;
    bool newIngredients = false;
    try {
        LinkAppClass::AttachedTables attached(db, path, kind);
        host.Repaint();
        host.NextTask();
        committed = run.SynchIngredients();
        newIngredients = committed && run.NewIngredients();
        if (!host.IsCancelled()) {
            host.NextTask();
            host.Repaint();
            committed = run.SynchRecipes() || committed;
        }
    } catch (const CxError &e) {
        // The failed stage's scope has rolled it back and the tables are
        // detached: nothing of that stage is left behind.
        host.HideWindow();
        // An error report or a forced close under way says all there is to say.
        if (!DebugMod::ReportingOrClosing)
            host.ErrorBox(UnableToSynchroniseText(LinkAppClass::KindName(kind), e.Description()));
        updated = committed;
        return;
    }
    host.HideWindow();
    if (newIngredients)
        host.InformationBox(kCateringNewIngredientsText, QString());
    updated = run.Changed();
}

} // namespace CateringSynchronisation
