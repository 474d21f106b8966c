// The local-copies process. Keys and names of data-source foods come from
// files the user installed, so every look-up and redirection binds them as
// values; a copy is saved in its own transaction and each redirection runs at
// once, so a stop or an error keeps what was done before it.
#include "dbdialogs/LocalCopies.h"

#include "common/MessageBoxes.h"
#include "common/diagnostics/WER.h"
#include "data/access/MyRecordset.h"
#include "document/DocumentClass.h"
#include "session/DBClass.h"
#include "session/DataSources.h"
#include "session/DatabaseControls.h"

#include <QPair>
#include <QVector>
#include <memory>

namespace LocalCopies {

namespace {

// Turns the data-source foods used in DocFoods into documents of the open database and rewrites
// the rows to point at them. RunCommand refuses special databases and reports the count.
// CreateLocalCopies settles the template and folder, reads the distinct food pairs, then for each
// pair reuses a document found by ExistingCopy or builds one with MakeCopy before it redirects the
// rows. An id of -1 stands for "none". A redirected row loses its FoodDSID, so a later run picks
// up just what an earlier one left.
bool IsInstalled(int32_t dataSourceId)
{
    DataSourceServer *server = InstalledDataSources().Server();
    return server && !server->dsname(dataSourceId).isEmpty();
}

// Folds Null and Empty into -1, so a look-up without a result can be tested like any other missing
// id.
int32_t ToId(const Variant &value)
{
    return value.IsNull() || value.IsEmpty() ? -1 : value.ToInt32();
}

// The copy already made for this key in the folder, or -1.
int32_t ExistingCopy(DBClass &session, int32_t folderId, const QString &key, const QString &name)
{
    // Folder, key and name must all match. A copy that was renamed or moved to another folder is
    // not found, and a new one is made for the food.
    const Variant id = session.DB()->LookupValue(
        QStringLiteral("SELECT ID FROM Documents WHERE FolderID=? AND MapTo=? AND Name=?"),
        {Variant(folderId), Variant(key), Variant(name)});
    return ToId(id);
}

// A new document from the template; -1 when it could not be saved.
int32_t MakeCopy(DatabaseControl &control, int32_t templateId, int32_t folderId, const QString &key,
                 const QString &name, bool installed)
{
    auto document = std::make_unique<DocumentClass>();
    document->SetDB(&control);
    bool opened = false;
    document->OpenDoc(templateId, true, true, opened);
    WER::ReportAssert(opened, QStringLiteral("FIA92373"));
    if (!opened) {
        GlobalX::ErrorBox(QStringLiteral("Unable to save ") + name + QLatin1Char('.'));
        return -1;
    }
    document->setFolderID(folderId);
    document->setDocName(name);
    document->setDataProperty(QStringLiteral("MapToID"), Variant(key));
    document->setDataProperty(QStringLiteral("CalcMethod"), Variant(int16_t(1)));
    // A food whose source is not installed still gets its document, but without these two calls.
    if (installed) {
        document->SetMeasuresTo(key, QString());
        document->SetIListInfo(key);
    }
    // Starts false, so a Save that returns without setting it counts as a failure and the caller
    // gets -1.
    bool saved = false;
    document->Save(saved, false, false, 0);
    if (!saved) {
        GlobalX::ErrorBox(QStringLiteral("Unable to save ") + document->DocName() + QLatin1Char('.'));
        return -1;
    }
    return document->docid();
}

} // namespace

QString ConfirmationText()
{
    return QStringLiteral("IMPORTANT: This action will create a new food in the current database for all foods which "
                          "are used as ingredients in your current documents. This step cannot be undone. It is "
                          "recommended you make a backup of your database first. Do you want to continue?");
}

QString ReportText(int created)
{
    if (created <= 0)
        return QStringLiteral("No ingredients need to be converted.");
    return QStringLiteral("Conversion complete. ") + QString::number(created) +
           (created == 1 ? QStringLiteral(" document created.") : QStringLiteral(" documents created."));
}

Outcome CreateLocalCopies(DatabaseControl &control, int32_t templateId, int32_t &folderId, const QString &folderText,
                          LocalCopiesProgress &progress)
{
    Outcome outcome;
    DBClass *session = control.DBClass();
    if (!session)
        return outcome;
    if (templateId == -1) {
        GlobalX::ErrorBox(
            QStringLiteral("No local documents template has been specified. This must be specified first."));
        return outcome;
    }
    // The typed text counts only when no folder is chosen; an existing folderId wins over it.
    if (folderId == -1 && !folderText.trimmed().isEmpty()) {
        QString madeName;
        int32_t made = -1;
        session->FolderAddNew(madeName, made, folderText.trimmed(), true);
        // Anything but a positive id becomes -1, so a failed creation ends in the error box below.
        folderId = made > 0 ? made : -1;
    }
    if (folderId == -1) {
        GlobalX::ErrorBox(
            QStringLiteral("No local documents folder has been specified or the folder cannot be created."));
        return outcome;
    }
    // Set once the choices hold, before any pair is read, so a run that finds nothing or is
    // stopped still gets its closing report.
    outcome.ran = true;
    progress.Show();
    // The pairs are read whole before the first redirection changes the rows they come from.
    QVector<QPair<int32_t, int32_t>> pairs;
    {
        // The grouping yields each food once however many rows use it: food 345 of source 12 in
        // twenty rows is one pair, one copy and one UPDATE.
        auto rows = session->OpenRecordset(QStringLiteral("SELECT FoodID, FoodDSID FROM DocFoods WHERE FoodDSID IS "
                                                          "NOT NULL GROUP BY FoodID, FoodDSID;"),
                                           RecordsetType::Snapshot);
        for (; !rows->EOF_(); rows->MoveNext())
            pairs.append({ToId(rows->FValue(QStringLiteral("FoodDSID"))), ToId(rows->FValue(QStringLiteral("FoodID")))});
        rows->CloseRS();
    }
    if (!pairs.isEmpty())
        progress.Start(static_cast<int>(pairs.size()));
    for (const auto &[dataSourceId, foodId] : pairs) {
        // Tested between pairs, so a copy just made is also redirected before the run ends.
        if (progress.IsStopped()) {
            outcome.stopped = true;
            break;
        }
        const QString name = session->DSFoodName(dataSourceId, foodId);
        // A food without a name is passed over and its rows keep their data-source reference.
        if (!name.isEmpty()) {
            // Source 12 and food 345 give "12:345". ExistingCopy searches by this same text, so a
            // change of format would miss the copies made earlier.
            const QString key = QString::number(dataSourceId) + QLatin1Char(':') + QString::number(foodId);
            const QString localName = name + QStringLiteral(" *");
            int32_t copyId = ExistingCopy(*session, folderId, key, localName);
            if (copyId == -1) {
                copyId = MakeCopy(control, templateId, folderId, key, localName, IsInstalled(dataSourceId));
                // Counts new documents; a reused copy is redirected to without being counted.
                if (copyId != -1)
                    ++outcome.created;
            }
            // After a failed copy the rows stay as they were and the loop goes on with the next
            // pair.
            if (copyId != -1) {
                const QString copyName = session->DocName(copyId);
                // Both ids are needed in the condition, since two sources may use the same FoodID.
                // Setting FoodDSID to NULL makes FoodID mean a document and takes the row out of
                // the next run's SELECT.
                session->ExecuteSQL(
                    QStringLiteral("UPDATE DocFoods SET FoodDSID=NULL, FoodID=?, FoodName=? WHERE FoodID=? AND "
                                   "FoodDSID=?"),
                    {Variant(copyId), Variant(copyName), Variant(foodId), Variant(dataSourceId)});
            }
        }
        // Stands outside the name test so that skipped pairs also advance the bar towards the
        // maximum given to Start.
        progress.Increment();
    }
    progress.Hide();
    return outcome;
}

int RunCommand(DatabaseControl &control, int32_t templateId, int32_t &folderId, const QString &folderText,
               LocalCopiesProgress &progress)
{
    DBClass *session = control.DBClass();
    if (!session)
        return 0;
    // Checked before CreateLocalCopies, which could already add a folder.
    if (session->IsPostInterviewProcessingDatabase2()) {
        GlobalX::ErrorBox(QStringLiteral("Cannot perform operation for special databases"));
        return 0;
    }
    const Outcome outcome = CreateLocalCopies(control, templateId, folderId, folderText, progress);
    // When ran is false a box has already told the user why, or there was no session.
    if (outcome.ran)
        GlobalX::InformationBox(ReportText(outcome.created));
    return outcome.created;
}

} // namespace LocalCopies
