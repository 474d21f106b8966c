// Steps 2a, 2b and 3d of the post-interview processing, and the older form of
// 2b: the quick-list text goes into the recorded food names where it says more
// than the description, every distinct name becomes one local food that its
// rows point at, and the local foods are filed by their description's last
// keyword. The older form keeps its local foods inside the study database and
// gives each a base food of an installed data source.
#include "interview/studytools/PostInterviewProcessingTasks.h"

#include "common/MessageBoxes.h"
#include "common/NameRules.h"
#include "common/Publics.h"
#include "common/TextConversions.h"
#include "common/WordForms.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/JetText.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"
#include "data/access/TransactionScope.h"
#include "datasources/DataSources.h"
#include "datasources/Server.h"
#include "datasources/cxsdrv.h"
#include "document/DocumentClass.h"
#include "session/DBClass.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

namespace {

const QString kLfStep2bCaption = QStringLiteral("Step 2b: Convert interview food descriptions to local foods");
const QString kLfStep3dCaption = QStringLiteral("Step 3d: Move FDDFoods to specifiedFolder");

const QString kLfTemplateName = QStringLiteral("FDDFood");
const QString kLfRecipeTemplateName = QStringLiteral("Recipe");
constexpr int32_t kLfTemplatePreferredId = 20;

const QString kLfNewFoodsFolder = QStringLiteral("FDDFoods");
const QString kLfDKFolder = QStringLiteral("FDDFoods-DK");
const QString kLfOtherFolder = QStringLiteral("FDDFoods-Other");
const QString kLfStdFolder = QStringLiteral("FDDFoods-Std");
const QString kLfSpecialFolder = QStringLiteral("FDDFoods-Special");

// The folders the older conversion files its local foods in.
const QString kLfOlderDKFolder = QStringLiteral("DKFoods");
const QString kLfOlderOtherFolder = QStringLiteral("OtherFoods");
const QString kLfOlderFoodsFolder = QStringLiteral("Foods");
const QString kLfOlderSpecialFolder = QStringLiteral("SpecialFoods");

// The data sources the older conversion looks for base foods in.
constexpr int32_t kLfSkarnBaseSource = 31;
constexpr int32_t kLfOtherBaseSource = 7;

const QString kLfNoTemplateText =
    QStringLiteral("No local documents template has been specified. This must be specified first.");
const QString kLfNoFolderText =
    QStringLiteral("No local documents folder has been specified or the folder cannot be created.");

const QString kLfRowsQuery = QStringLiteral("SELECT id,FoodName,Qty,FoodId,FoodDSID,FoodDSRevision "
                                            " FROM DocFoods "
                                            " WHERE NOT foodname Is Null"
                                            " ORDER BY FoodName");

// ---- Progress

void lfStartProgress(StepProgress *progress, int32_t rowCount)
{
    if (!progress)
        return;
    progress->SetMax(rowCount);
    progress->start();
}

void lfStepProgress(StepProgress *progress)
{
    if (progress)
        progress->Increment();
}

// The whole count: a dynaset counts the rows visited so far.
int32_t lfCountRows(MyRecordset &rows)
{
    if (rows.EOF_())
        return 0;
    rows.MoveLAst();
    rows.MoveFirst();
    return rows.RecordCount();
}

// ---- Values and names

bool lfHasValue(const Variant &value)
{
    return !value.IsNull() && !value.IsEmpty();
}

// A column that holds that number; an empty or non-numeric value never does.
bool lfHoldsNumber(const Variant &value, int32_t number)
{
    return lfHasValue(value) && value.IsNumeric() && value.ToDouble() == double(number);
}

QString lfWithoutTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

// The defined size of the documents' name column (0 when it cannot be told).
int32_t lfDocumentNameSize(DBClass &db)
{
    auto documents = db.DB()->TableDefs()->Item(Variant(QStringLiteral("Documents")));
    return documents->Fields()->Item(Variant(QStringLiteral("Name")))->Size();
}

// The name a local food of this recorded name takes, as the documents table
// keeps it (trailing blanks go); empty when the name cannot name a document:
// blank, holding a control character, or longer than the name column, which
// would cut it so that the next row of the name no longer finds it.
QString lfLocalFoodName(const QString &foodName, int32_t nameSize)
{
    const QString name = lfWithoutTrailingBlanks(foodName);
    if (NameRules::IsBlank(name) || NameRules::HasControlCharacters(name) || (nameSize > 0 && name.size() > nameSize))
        return QString();
    return name;
}

// Food names that could not become local foods, told once when the walk is done.
class LfUnusableNames {
public:
    void Add(const QString &name)
    {
        if (NameRules::IsBlank(name))
            return;
        for (const QString &n : names_)
            if (n == name)
                return;
        names_ << name;
    }
    void Tell(int32_t nameSize) const
    {
        if (names_.isEmpty())
            return;
        GlobalX::ErrorBox(QStringLiteral("%1 food names cannot name a local food: they are longer than %2 characters "
                                         "or hold control characters. Their rows were left as they were.")
                              .arg(names_.size())
                              .arg(nameSize),
                          QString(), names_.join(QStringLiteral("\r\n")));
    }

private:
    QStringList names_;
};

// ---- Folders and the local foods' template

int32_t lfEnsureFolder(DBClass &db, const QString &name)
{
    if (!db.FolderExists(name))
        db.FolderAddNew2(name);
    return db.FolderIdFromName(name);
}

// The id of "FDDFood" in the templates folder, made from "Recipe" with the
// preferred id when missing; -1 when there is none after that.
int32_t lfLocalFoodsTemplate(DBClass &db)
{
    const Variant templates(db.TemplatesFolderID());
    const int32_t existing = db.docid(kLfTemplateName, templates);
    if (existing != -1)
        return existing;
    const int32_t recipe = db.docid(kLfRecipeTemplateName, templates);
    if (recipe != -1) {
        DocumentClass made;
        made.SetDB2(&db);
        bool opened = false;
        made.OpenDoc(recipe, true, true, opened);
        if (opened) {
            made.setDocName(kLfTemplateName);
            made.setFolderID(db.TemplatesFolderID());
            bool saved = false;
            made.Save(saved, false, true, kLfTemplatePreferredId);
        }
    }
    return db.docid(kLfTemplateName, templates);
}

// A new document of the template, named, filed and not yet saved; null when
// the template would not open.
std::unique_ptr<DocumentClass> lfNewLocalFood(DBClass &db, int32_t templateId, const QString &name, int32_t folderId)
{
    auto doc = std::make_unique<DocumentClass>();
    doc->SetDB2(&db);
    bool opened = false;
    doc->OpenDoc(templateId, true, true, opened);
    WER::ReportAssert(opened, QStringLiteral("FIA92373"));
    if (!opened)
        return nullptr;
    doc->setDocName(name);
    doc->setFolderID(folderId);
    return doc;
}

// Saves the new local food; -1 (and the user told) when it could not be saved.
int32_t lfSaveLocalFood(DocumentClass &doc)
{
    bool saved = false;
    doc.Save(saved, true, true, 0);
    if (!saved) {
        GlobalX::ErrorBox(QStringLiteral("Unable to save ") + doc.DocName() + QStringLiteral("."));
        return -1;
    }
    return doc.docid();
}

std::shared_ptr<MyField> lfField(MyRecordset &rows, const QString &name)
{
    return rows.Fields()->Item(Variant(name));
}

// ---- Step 2a: the study columns and the qualified food names

void lfAppendStudyColumns(DBClass &db)
{
    auto table = db.DB()->TableDefs()->Item(Variant(QStringLiteral("DocFoods")));
    auto fields = table->Fields();
    const Variant text(int32_t(DaoType::Text));
    const Variant textSize(int32_t(255));
    if (!fields->Exists(QStringLiteral("Brand")))
        fields->Append(table->CreateField(QStringLiteral("Brand"), text, textSize));
    if (!fields->Exists(QStringLiteral("FDDname")))
        fields->Append(table->CreateField(QStringLiteral("FDDName"), text, textSize));
    if (!fields->Exists(QStringLiteral("InterviewQuestion")))
        fields->Append(table->CreateField(QStringLiteral("InterviewQuestion"), Variant(int32_t(DaoType::Long))));
}

// The name without the quick-list text an earlier run or tool put into it.
// A qualifier of the current form (",<-" text "->") comes off whole, base and
// brand kept, so that the quick-list text can be written anew; in an older
// name the description is the text after the first "->" (up to the next).
QString lfWithoutQualifier(const QString &name)
{
    if (!name.contains(QLatin1String("->")))
        return name;
    if (!name.contains(QLatin1String(",<-"))) {
        const QString description = name.section(QStringLiteral("->"), 1, 1);
        // An arrow that leaves no description is not an older qualifier.
        return NameRules::IsBlank(description) ? name : description;
    }
    QString current = name;
    for (;;) {
        QString qualifier, base, brand;
        PostInterviewProcessingTasks::SplitFoodName(current, qualifier, base, brand);
        const QString rebuilt = current.contains(QLatin1String("::")) ? base + QStringLiteral("::") + brand : base;
        // Each pass takes one qualifier off; a name that sheds nothing is done.
        if (rebuilt == current || !base.contains(QLatin1String(",<-")))
            return rebuilt;
        current = rebuilt;
    }
}

// The name with the row's quick-list text as its qualifier, when that text
// holds a word the description does not already say; otherwise the name.
QString lfQualifiedName(const QString &foodName, const QString &quickList)
{
    using JetText::Like;
    QString ql = quickList;
    // The addition and ingredient markers.
    if (Like(ql, u"+ *") || Like(ql, u"- *"))
        ql = ql.mid(2);
    ql = GlobalX::ReplaceAll(ql, QStringLiteral("-"), QStringLiteral(" "));
    ql = GlobalX::ReplaceAll(ql, QStringLiteral(","), QStringLiteral(" "));

    QStringList words = ql.split(QLatin1Char(' '));
    // A leading amount says nothing about the food.
    if (!ql.isEmpty() && Variant(words.first()).IsNumeric()) {
        words.first().clear();
        ql = GlobalX::TrimBlanks(words.join(QLatin1Char(' ')));
    }

    QString keywordText = GlobalX::ReplaceAll(foodName, QStringLiteral(" "), QStringLiteral(","));
    keywordText = GlobalX::ReplaceAll(keywordText, QStringLiteral("::"), QStringLiteral(","));
    const QString framed = QLatin1Char(',') + keywordText + QLatin1Char(',');
    const QStringList keywords = keywordText.split(QLatin1Char(','));
    const auto framedHolds = [&framed](const QString &word) {
        return framed.contains(QLatin1Char(',') + word + QLatin1Char(','), Qt::CaseInsensitive);
    };

    QString lastWord;
    bool newWords = false;
    for (QString &word : words) {
        lastWord = word;
        if (word.isEmpty())
            continue;
        const QString plural = GlobalX::Plural(word);
        const QString singular = GlobalX::Singular(word);
        if (framedHolds(word) || framedHolds(plural) || framedHolds(singular)) {
            word.clear();
            continue;
        }
        // A word within two edits of a longer keyword is taken as that keyword misspelt.
        for (const QString &keyword : keywords) {
            if (keyword.size() <= 3)
                continue;
            const int distance = std::min({GlobalX::EditDistance(keyword, word), GlobalX::EditDistance(keyword, plural),
                                           GlobalX::EditDistance(keyword, singular)});
            if (distance < 3) {
                word.clear();
                break;
            }
        }
        if (!word.isEmpty())
            newWords = true;
    }
    if (!newWords)
        return foodName;

    // A quick-list text that is almost the description's first keyword, or a
    // description that is almost the last word, adds nothing.
    const int distance = std::min({99, GlobalX::EditDistance(ql, PostInterviewProcessingTasks::FirstKeyword(foodName)),
                                   GlobalX::EditDistance(foodName, GlobalX::Plural(lastWord)),
                                   GlobalX::EditDistance(foodName, GlobalX::Singular(lastWord))});
    if (distance < 2)
        return foodName;

    // Everything from the first "::" on stays behind the qualifier.
    const qsizetype brandAt = foodName.indexOf(QLatin1String("::"));
    const QString description = brandAt < 0 ? foodName : foodName.left(brandAt);
    const QString brandPart = brandAt < 0 ? QString() : foodName.mid(brandAt);
    return description + QStringLiteral(",<-") + ql + QStringLiteral("->") + brandPart;
}

// Whether documents are diet records, asked once a document.
class LfDietRecords {
public:
    explicit LfDietRecords(DBClass &db) : db_(db) {}
    bool Is(int32_t docId)
    {
        const auto known = kinds_.constFind(docId);
        if (known != kinds_.constEnd())
            return known.value();
        const bool diet = db_.doctype(docId) == 2;
        kinds_.insert(docId, diet);
        return diet;
    }

private:
    DBClass &db_;
    QHash<int32_t, bool> kinds_;
};

// ---- The older conversion's base food

// The food key of the installed food the local food of that name stands for;
// empty when there is none. current is the food the row points at.
QString lfOlderBaseFood(DBClass &db, const QString &current, const QString &name)
{
    Server *server = SharedServer();
    if (!server)
        return QString();
    const int32_t source = db.IsSkarn() ? kLfSkarnBaseSource : kLfOtherBaseSource;
    const QString found = server->foodid2(name, source);
    QString base;
    if (current.isEmpty() || !server->FoodExists(current)) {
        base = found;
    } else if (found.isEmpty() || found == current) {
        base = current;
    } else if (!JetText::Equal(server->FoodName1(current), name)) {
        base = found;
    } else {
        // The row's food bears the name too: the last visible food of that
        // name in the data source, else the row's food.
        base = current;
        if (const std::shared_ptr<cxsdrv> reader = server->Registry().Item(source)) {
            for (int16_t i = 0; i < reader->count(); ++i)
                if (!reader->IsHidden1(i) && JetText::Equal(reader->FoodNames(i), name))
                    base = QString::number(reader->id()) + QLatin1Char(':') + QString::number(reader->FoodIDs(i));
        }
    }
    if (db.IsQuelt()) {
        const QString quelt = server->foodid2(name, kLfSkarnBaseSource);
        if (!quelt.isEmpty())
            base = quelt;
    }
    return base;
}

// The local food takes its analysis from the base food's map-to food, with
// that food's measures and the base food's ingredient-list settings.
void lfMapToBaseFood(DocumentClass &doc, const QString &base)
{
    if (base.isEmpty()) {
        doc.setDataProperty(QStringLiteral("CalcMethod"), Variant(int16_t(0)));
        doc.setDataProperty(QStringLiteral("MapToID"), Variant(QString()));
        return;
    }
    QString sourceId, userId1, userId2, mapTo;
    if (Server *server = SharedServer())
        server->GetAdvancedInfo(base, sourceId, userId1, userId2, mapTo);
    doc.setDataProperty(QStringLiteral("MapToID"), Variant(mapTo));
    doc.setDataProperty(QStringLiteral("CalcMethod"), Variant(int16_t(mapTo.isEmpty() ? 3 : 1)));
    // Without a map-to food there are no measures to copy.
    if (!mapTo.isEmpty())
        doc.SetMeasuresTo(mapTo, QStringLiteral("$Source:Default"));
    doc.SetIListInfo(base);
}

bool lfIsDKName(const QString &name)
{
    return JetText::Like(name, u"*,dk") || JetText::Like(name, u"*,dk,*");
}

bool lfIsOtherName(const QString &name)
{
    return JetText::Like(name, u"*,other") || JetText::Like(name, u"*,other,*");
}

} // namespace

void PostInterviewProcessingTasks::UpdateFoodNamesWithQLAndBrandFix()
{
    WER::ReportAssert(mStudyDB != nullptr, QStringLiteral("PIP.UpdateFoodNames"));
    if (!mStudyDB)
        return;
    DBClass &db = *mStudyDB;
    GlobalX::InformationBox(QStringLiteral("ready?"));
    lfAppendStudyColumns(db);

    TransactionScope<DBClass> scope(db, TransactionBegin::AsWriter);
    auto rows = db.OpenRecordset(
        QStringLiteral("SELECT Id,Reserved5 AS QL, FoodName, Note, Brand, FDDname FROM DocFoods WHERE NOT FoodName IS NULL;"),
        RecordsetType::Dynaset);
    lfStartProgress(mProgress, lfCountRows(*rows));
    LfDietRecords dietRecords(db);
    int32_t nameSize = 0;
    int unfitted = 0;
    for (; !rows->EOF_(); rows->MoveNext()) {
        const int32_t doc = GlobalX::LongOrDefault(rows->FValue(QStringLiteral("Id")), 0);
        const QString stored = GlobalX::NullToText(rows->FValue(QStringLiteral("FoodName")));
        // Only diet records' rows are written, and a blank name has nothing to say.
        if (NameRules::IsBlank(stored) || !dietRecords.Is(doc)) {
            lfStepProgress(mProgress);
            continue;
        }
        const QString fn = lfWithoutQualifier(stored);
        QString name = fn;
        const bool described = !fn.contains(QLatin1String("->"));
        if (described)
            name = lfQualifiedName(fn, GlobalX::NullToText(rows->FValue(QStringLiteral("QL"))));
        if (nameSize == 0)
            nameSize = lfField(*rows, QStringLiteral("FoodName"))->Size();
        // A qualified name the column cannot hold stays unqualified: cutting it
        // would lose the brand at its end.
        if (name != fn && nameSize > 0 && name.size() > nameSize) {
            name = fn;
            ++unfitted;
        }

        const qsizetype brandAt = fn.indexOf(QLatin1String("::"));
        const QString fdd = brandAt < 0 ? fn : fn.left(brandAt);
        const QString brand = brandAt < 0 ? QString() : fn.section(QStringLiteral("::"), 1, 1);
        const bool columnsDiffer =
            described && (!JetText::Equal(GlobalX::NullToText(rows->FValue(QStringLiteral("FDDname"))), fdd) ||
                          !JetText::Equal(GlobalX::NullToText(rows->FValue(QStringLiteral("Brand"))), brand));
        if (name != stored || columnsDiffer) {
            db.EditRecord(*rows);
            if (name != stored)
                lfField(*rows, QStringLiteral("FoodName"))->setValue(Variant(name));
            if (columnsDiffer) {
                GlobalDBFunctions::SetFieldString(*lfField(*rows, QStringLiteral("FDDname")), fdd);
                GlobalDBFunctions::SetFieldString(*lfField(*rows, QStringLiteral("Brand")), brand);
            }
            db.UpdateRecord(*rows);
        }
        lfStepProgress(mProgress);
    }
    rows->CloseRS();
    scope.Commit();
    if (unfitted == 0)
        GlobalX::InformationBox(QStringLiteral("done"));
    else
        GlobalX::InformationBox(QStringLiteral("done\r\n\r\n%1 food names were left without their quick-list text: "
                                               "with it they would be longer than %2 characters.")
                                    .arg(unfitted)
                                    .arg(nameSize));
}

void PostInterviewProcessingTasks::CreateLocalFoodsFromDocFoodDescriptions()
{
    Publics::BreakInIDE();
    if (!requireLocalFoods(kLfStep2bCaption))
        return;
    DBClass &study = *mStudyDB;
    DBClass &local = *mLocalFoodsDB;
    // The rows name their local food by this data source; without it they
    // would point at the study's own documents.
    const Variant dataSource = local.PublishID();
    if (!lfHasValue(dataSource)) {
        GlobalX::ErrorBox(kLfStep2bCaption + QStringLiteral(" needs the local foods database \"") + kLocalFoodsFileName +
                          QStringLiteral("\" to be published as a data source. Nothing was changed."));
        return;
    }

    // One transaction of the workspace over both databases: the study's as
    // the writer, the local foods' inside it.
    TransactionScope<DBClass> studyScope(study, TransactionBegin::AsWriter);
    TransactionScope<DBClass> localScope(local);
    const int32_t templateId = lfLocalFoodsTemplate(local);
    if (templateId == -1) {
        GlobalX::ErrorBox(kLfNoTemplateText);
        return;
    }
    const int32_t folderId = lfEnsureFolder(local, kLfNewFoodsFolder);
    const int32_t nameSize = lfDocumentNameSize(local);
    const Variant revision(local.version());

    auto rows = study.OpenRecordset(kLfRowsQuery, RecordsetType::Dynaset);
    lfStartProgress(mProgress, lfCountRows(*rows));
    LfUnusableNames unusable;
    for (; !rows->EOF_(); rows->MoveNext()) {
        const QString foodName = GlobalX::NullToText(rows->FValue(QStringLiteral("FoodName")));
        const QString name = lfLocalFoodName(foodName, nameSize);
        if (name.isEmpty()) {
            unusable.Add(foodName);
            lfStepProgress(mProgress);
            continue;
        }
        int32_t id = local.docid(name);
        if (id == -1) {
            // A local food that is not saved leaves its rows as they were.
            std::unique_ptr<DocumentClass> food = lfNewLocalFood(local, templateId, name, folderId);
            id = food ? lfSaveLocalFood(*food) : -1;
            if (id != -1) {
                study.EditRecord(*rows);
                lfField(*rows, QStringLiteral("FoodId"))->setValue(Variant(id));
                lfField(*rows, QStringLiteral("FoodDSID"))->setValue(dataSource);
                study.UpdateRecord(*rows);
            }
        } else if (!lfHoldsNumber(rows->FValue(QStringLiteral("FoodId")), id) ||
                   !lfHoldsNumber(rows->FValue(QStringLiteral("FoodDSID")), kLocalFoodsDataSourceId)) {
            study.EditRecord(*rows);
            lfField(*rows, QStringLiteral("FoodID"))->setValue(Variant(id));
            lfField(*rows, QStringLiteral("FoodDSID"))->setValue(dataSource);
            lfField(*rows, QStringLiteral("FoodDSRevision"))->setValue(revision);
            study.UpdateRecord(*rows);
        }
        lfStepProgress(mProgress);
    }
    rows->CloseRS();
    localScope.Commit();
    studyScope.Commit();
    unusable.Tell(nameSize);
}

void PostInterviewProcessingTasks::MoveFDDFoodsToSpecifiedFolder()
{
    if (!requireLocalFoods(kLfStep3dCaption))
        return;
    DBClass &db = *mLocalFoodsDB;
    TransactionScope<DBClass> scope(db, TransactionBegin::AsWriter);
    const int32_t dkId = lfEnsureFolder(db, kLfDKFolder);
    const int32_t otherId = lfEnsureFolder(db, kLfOtherFolder);
    const int32_t stdId = lfEnsureFolder(db, kLfStdFolder);
    const auto idText = [](int32_t id) { return QString::number(id); };
    auto docs = db.OpenRecordset(QStringLiteral("SELECT id,Name,FolderID ") + QStringLiteral(" FROM Documents ") +
                                     QStringLiteral(" WHERE FolderId=") + idText(db.FolderIdFromName(kLfNewFoodsFolder)) +
                                     QStringLiteral(" OR FolderId=") + idText(dkId) + QStringLiteral(" OR FolderId=") +
                                     idText(otherId) + QStringLiteral(" OR FolderId=") + idText(stdId) +
                                     QStringLiteral(" ORDER BY Name"),
                                 RecordsetType::Dynaset);
    lfStartProgress(mProgress, lfCountRows(*docs));
    bool moved = false;
    for (; !docs->EOF_(); docs->MoveNext()) {
        const QString base = BaseFoodName(GlobalX::NullToText(docs->FValue(QStringLiteral("Name"))));
        const int32_t target = lfIsDKName(base) ? dkId : lfIsOtherName(base) ? otherId : stdId;
        if (!lfHoldsNumber(docs->FValue(QStringLiteral("FolderID")), target)) {
            db.EditRecord(*docs);
            lfField(*docs, QStringLiteral("FolderID"))->setValue(Variant(target));
            db.UpdateRecord(*docs);
            moved = true;
        }
        lfStepProgress(mProgress);
    }
    docs->CloseRS();
    scope.Commit();
    // The session's own reads of the documents see the new folders.
    if (moved)
        db.requeryDocumentsTable();
}

void PostInterviewProcessingTasks::CreateLocalFoodsFromDocFoodsFoodNamesXXX()
{
    Publics::BreakInIDE();
    WER::ReportAssert(mStudyDB != nullptr, QStringLiteral("PIP.CreateLocalFoodsXXX"));
    if (!mStudyDB)
        return;
    DBClass &db = *mStudyDB;
    TransactionScope<DBClass> scope(db, TransactionBegin::AsWriter);
    const int32_t templateId = lfLocalFoodsTemplate(db);
    if (templateId == -1) {
        GlobalX::ErrorBox(kLfNoTemplateText);
        return;
    }
    if (lfEnsureFolder(db, kLfNewFoodsFolder) == -1) {
        GlobalX::ErrorBox(kLfNoFolderText);
        return;
    }
    for (const QString &folder : {kLfStdFolder, kLfOtherFolder, kLfDKFolder, kLfSpecialFolder}) {
        if (db.FolderExists(folder))
            continue;
        QString madeName;
        int32_t madeId = -1;
        db.FolderAddNew(madeName, madeId, folder, true);
    }
    const int32_t dkId = lfEnsureFolder(db, kLfOlderDKFolder);
    const int32_t otherId = lfEnsureFolder(db, kLfOlderOtherFolder);
    const int32_t foodsId = lfEnsureFolder(db, kLfOlderFoodsFolder);
    const int32_t specialId = lfEnsureFolder(db, kLfOlderSpecialFolder);
    const int32_t nameSize = lfDocumentNameSize(db);

    auto rows = db.OpenRecordset(kLfRowsQuery, RecordsetType::Dynaset);
    lfStartProgress(mProgress, lfCountRows(*rows));
    LfUnusableNames unusable;
    for (; !rows->EOF_(); rows->MoveNext()) {
        const QString foodName = GlobalX::NullToText(rows->FValue(QStringLiteral("FoodName")));
        const QString name = lfLocalFoodName(foodName, nameSize);
        const Variant foodId = rows->FValue(QStringLiteral("FoodId"));
        const Variant foodDSID = rows->FValue(QStringLiteral("FoodDSID"));
        int32_t id = name.isEmpty() ? -1 : db.docid(name);
        if (name.isEmpty()) {
            unusable.Add(foodName);
        } else if (id != -1) {
            // A row points at a document of its own database by its id alone.
            if (!lfHoldsNumber(foodId, id) || lfHasValue(foodDSID)) {
                db.EditRecord(*rows);
                lfField(*rows, QStringLiteral("FoodID"))->setValue(Variant(id));
                lfField(*rows, QStringLiteral("FoodDSID"))->setValue(Variant::Null());
                db.UpdateRecord(*rows);
            }
        } else {
            const QString base = lfOlderBaseFood(db, DBClass::FoodKeyFromColumns(foodDSID, foodId), name);
            const int32_t folderId = lfIsDKName(name) ? dkId : lfIsOtherName(name) ? otherId
                                                          : !base.isEmpty()        ? foodsId
                                                                                   : specialId;
            std::unique_ptr<DocumentClass> food = lfNewLocalFood(db, templateId, name, folderId);
            if (food) {
                lfMapToBaseFood(*food, base);
                // A local food that is not saved leaves its rows as they were.
                id = lfSaveLocalFood(*food);
                if (id != -1) {
                    db.EditRecord(*rows);
                    lfField(*rows, QStringLiteral("FoodId"))->setValue(Variant(id));
                    lfField(*rows, QStringLiteral("FoodDSId"))->setValue(Variant::Null());
                    db.UpdateRecord(*rows);
                }
            }
        }
        lfStepProgress(mProgress);
        DebugMod::SafeDoEvents();
    }
    rows->CloseRS();
    scope.Commit();
    unusable.Tell(nameSize);
}
