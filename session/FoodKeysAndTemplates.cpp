// Food keys ("<data source id>:<food id>" for a data-source food, a bare
// document id for a food of the open database) with their stored columns and
// the display names built from them; the list of templates new documents are
// made from; and placeholder documents, which give the free-text food names of
// imported food items a document of their own and link the items to them.
#include "session/DBClass.h"

#include "common/diagnostics/WER.h"
#include "common/IdPairs.h"
#include "common/TextConversions.h"
#include "session/DataSources.h"
#include "session/DocumentStore.h"
#include "session/ProgressWindow.h"

#include <QRegularExpression>

namespace {

// Whole numbers as the program writes them in keys: an optional minus sign and
// digits, within 32 bits; nothing else, no blanks.
bool wholeNumber(const QString &text, int32_t &value)
{
    static const QRegularExpression digits(QStringLiteral("^-?[0-9]+$"));
    if (!digits.match(text).hasMatch())
        return false;
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

DataSourceServer *server()
{
    return InstalledDataSources().Server();
}

QString folderCondition(const Variant &folderId, const QString &documentColumn)
{
    if (folderId.IsEmpty() || folderId.IsNull())
        return {};
    return QStringLiteral(" AND ") + documentColumn + QStringLiteral(" IN (SELECT ID FROM Documents WHERE FolderId=") +
           QString::number(folderId.ToInt32()) + QLatin1Char(')');
}

} // namespace

bool DBClass::IsLocalFoodKey(const QString &foodKey)
{
    return !foodKey.contains(QLatin1Char(':'));
}

bool DBClass::FoodExists(const QString &foodKey)
{
    if (IsLocalFoodKey(foodKey)) {
        const bool numeric = !foodKey.isEmpty() && Variant(foodKey).IsNumeric();
        WER::ReportAssert(numeric, QStringLiteral("DBC981-") + foodKey);
        if (!numeric)
            return false;
        return DocExists(Variant(foodKey).ToInt32());
    }
    // A food id part that is no number names no food, whatever is installed.
    QString dataSourcePart, foodPart;
    GlobalX::SplitPair(foodKey, dataSourcePart, foodPart);
    int32_t dataSourceId = 0, foodId = 0;
    if (!wholeNumber(dataSourcePart, dataSourceId) || !wholeNumber(foodPart, foodId))
        return false;
    DataSourceServer *dataSources = server();
    return dataSources && dataSources->FoodExists(foodKey);
}

void DBClass::FoodKeyToColumns(const QString &foodKey, Variant &foodDSID, Variant &foodID)
{
    foodDSID = Variant::Null();
    foodID = Variant::Null();
    int32_t first = 0, second = 0;
    if (IsLocalFoodKey(foodKey)) {
        if (wholeNumber(foodKey, second))
            foodID = Variant(second);
        return;
    }
    QString dataSourcePart, foodPart;
    GlobalX::SplitPair(foodKey, dataSourcePart, foodPart);
    if (wholeNumber(dataSourcePart, first) && wholeNumber(foodPart, second)) {
        foodDSID = Variant(first);
        foodID = Variant(second);
    }
}

QString DBClass::FoodKeyFromColumns(const Variant &foodDSID, const Variant &foodID)
{
    const QString food = foodID.IsNull() || foodID.IsEmpty() ? QString() : QString::number(foodID.ToInt32());
    if (foodDSID.IsNull() || foodDSID.IsEmpty())
        return food;
    return QString::number(foodDSID.ToInt32()) + QLatin1Char(':') + food;
}

int32_t DBClass::DSIDFromName(const QString &name)
{
    DataSourceServer *dataSources = server();
    return dataSources ? dataSources->dsid(name) : -1;
}

QString DBClass::DSName(int32_t dataSourceId)
{
    DataSourceServer *dataSources = server();
    return dataSources ? dataSources->dsname(dataSourceId) : QString();
}

QString DBClass::DSFoodName(int32_t dataSourceId, int32_t foodId)
{
    DataSourceServer *dataSources = server();
    return dataSources ? dataSources->FoodName(dataSourceId, foodId)
                       : DataSourceServer::MissingFoodName(dataSourceId, foodId);
}

QString DBClass::FoodDisplayName(const QString &foodKey, bool isPrefix)
{
    if (foodKey.isEmpty())
        return {};
    QString dataSourcePart, foodPart;
    GlobalX::SplitPair(foodKey, dataSourcePart, foodPart);
    QString name;
    QString prefix;
    if (!IsLocalFoodKey(foodKey)) {
        const int32_t dataSourceId = Variant(dataSourcePart).ToInt32();
        name = DSFoodName(dataSourceId, Variant(foodPart).ToInt32());
        if (isPrefix) {
            DataSourceServer *dataSources = server();
            prefix = (dataSources ? dataSources->DSAbbreviation(dataSourceId) : QString()).toUpper().left(6);
        }
    } else {
        name = DocName(Variant(foodPart).ToInt32());
    }
    return isPrefix ? prefix + QLatin1Char(':') + name : name;
}

KeyedCollection<QString> DBClass::GetTemplates(int32_t docType)
{
    KeyedCollection<QString> templates;
    if (!mDB)
        return templates;
    QString sql = QStringLiteral("SELECT Name, ID FROM Documents WHERE FolderID=") + QString::number(mTemplatesFolderID);
    if (docType >= 0)
        sql += QStringLiteral(" AND DocType=") + QString::number(docType);
    sql += QStringLiteral(" ORDER BY TemplateRanking, Name;");
    auto rs = OpenRecordset(sql, RecordsetType::Snapshot);
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString name = GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
        if (!name.startsWith(QLatin1Char('_')))
            templates.Add(rs->FValue(QStringLiteral("ID")).ToString(), name);
    }
    rs->CloseRS();
    return templates;
}

// Every placeholder is saved inside one transaction and the links inside a
// second: an error in either rolls its own back and reaches the caller with its
// number; placeholders of a committed first transaction stay. A database
// without a "Recipe" template, a document store that cannot make a document
// and a save that fails are such errors, each saying what was not done.
void DBClass::CreatePlaceHolderDocuments(const Variant &folderId, const QString &placeholderFolderName,
                                         ProgressWindow *progress)
{
    auto names = OpenRecordset(QStringLiteral("SELECT FoodName FROM DocFoods WHERE FoodID Is Null AND FoodName Is Not "
                                              "Null") +
                                   folderCondition(folderId, QStringLiteral("DocFoods.Id")) +
                                   QStringLiteral(" GROUP BY FoodName;"),
                               RecordsetType::Snapshot);
    if (names->EOF_()) {
        names->CloseRS();
        return;
    }
    bool inTransaction = false;
    try {
        // The folder is looked up before it is made: begun as a writer, the run
        // waits for another user's write rather than failing at its first write.
        BeginWriteTrans();
        inTransaction = true;
        const int32_t folder = placeholderFolder(placeholderFolderName);
        std::unique_ptr<StoredDocument> document;
        int32_t templateId = -1;
        if (progress) {
            progress->ShowProgress(names->RecordCount(), QString());
        }
        for (; !names->EOF_(); names->MoveNext()) {
            const QString name = GlobalX::NullToText(names->FValue(QStringLiteral("FoodName")));
            if (docid(name) == -1) {
                if (templateId == -1) {
                    templateId = docid(QStringLiteral("Recipe"), Variant(mTemplatesFolderID));
                    if (templateId == -1)
                        throw CxError(CxErr::InvalidProcedureCall,
                                      QStringLiteral("The database has no \"Recipe\" template, so no placeholder "
                                                     "documents were made."));
                    document = InstalledDocumentStore().NewDocument(*this);
                    if (!document)
                        throw CxError(CxErr::InvalidProcedureCall,
                                      QStringLiteral("No document can be made here, so no placeholder documents were "
                                                     "made."));
                }
                bool success = false;
                document->OpenDoc(templateId, true, true, success);
                if (success) {
                    document->setDocName(name);
                    document->setFolderID(folder);
                    document->SaveAs(name, folder, success);
                }
                if (!success)
                    throw CxError(CxErr::InvalidProcedureCall,
                                  QStringLiteral("The placeholder document \"") + name +
                                      QStringLiteral("\" could not be saved, so no placeholder documents were made."));
            }
            if (progress)
                progress->StepProgress(-1, QString());
        }
        CommitTrans();
        inTransaction = false;

        BeginTrans();
        inTransaction = true;
        ExecuteSQL(QStringLiteral("UPDATE DocFoods INNER JOIN Documents ON DocFoods.FoodName = Documents.Name "
                                  "SET DocFoods.FoodID = Documents.ID, DocFoods.fooddsid = Null "
                                  "WHERE DocFoods.FoodID Is Null") +
                   folderCondition(folderId, QStringLiteral("DocFoods.Id")) + QLatin1Char(';'));
        CommitTrans();
        inTransaction = false;
        names->CloseRS();
    } catch (...) {
        names->CloseRS();
        InstalledProgressWindow().CloseProgress();
        if (inTransaction)
            Rollback(false);
        throw;
    }
}

// The folder of that name, else a new one made from it, with the folder notice.
int32_t DBClass::placeholderFolder(const QString &name)
{
    if (FolderExists(name))
        return FolderIdFromName(name);
    QString newName;
    int32_t id = -1;
    FolderAddNew(newName, id, name, true);
    return id;
}
