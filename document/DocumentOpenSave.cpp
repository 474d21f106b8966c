// Opening a document from its row (or starting a new one from a template),
// saving it in one transaction under its own id or a fresh random one, and
// saving it under a new name in a folder.
#include "document/DocumentClass.h"
#include "document/SaveChecks.h"
#include "document/SaveDraws.h"

#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/IdPairs.h"
#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/TransactionScope.h"
#include "session/DBClass.h"

#include <QDateTime>
#include <cmath>

namespace {

SaveDraws::IdDraw &scriptedIdDraw()
{
    static SaveDraws::IdDraw draw;
    return draw;
}

SaveDraws::FaultDraw &scriptedFaultDraw()
{
    static SaveDraws::FaultDraw draw;
    return draw;
}

// Redraws before the generator is taken to be broken.
constexpr int kIdRedraws = 100;

// The field wrapper is made afresh for each call and owned only by the pointer
// returned: it lives to the end of the caller's statement.
std::shared_ptr<MyField> recordField(MyRecordset &rs, const QString &name)
{
    return rs.Fields()->Item(name);
}

// A candidate the documents table does not hold yet, starting from `first`;
// each taken candidate is logged and drawn again.
int32_t freeDocumentId(DBClass &session, int32_t first)
{
    int32_t candidate = first;
    int redraws = 0;
    while (session.DocExists(candidate)) {
        DebugMod::LogLine(QStringLiteral("Warning: A non unique Document ID was generated (") +
                          QString::number(candidate) + QStringLiteral(")."));
        candidate = DocumentClass::NewDocumentId();
        ++redraws;
        WER::ReportAssert(redraws < kIdRedraws, QStringLiteral("Doc.NewDocumentId"));
        if (redraws >= kIdRedraws)
            throw CxError(CxErr::InvalidProcedureCall, QStringLiteral("No free document id was found."),
                          QStringLiteral("Cibolux.Document"));
    }
    return candidate;
}

// Writes the bare documents row of a new document: its id, name, folder,
// creation date and template.
void addDocumentsRow(DBClass &session, int32_t id, const QString &name, int32_t folderId, DateValue created,
                     const Variant &basedOnTemplateId)
{
    auto rs = session.OpenRecordset(QStringLiteral("SELECT * FROM Documents WHERE ID=") + QString::number(id), 0);
    rs->setLockEdits(false);
    rs->AddNew();
    GlobalDBFunctions::SetFieldLong(*recordField(*rs, QStringLiteral("id")), id);
    GlobalDBFunctions::SetFieldString(*recordField(*rs, QStringLiteral("Name")), name);
    GlobalDBFunctions::SetFieldLong(*recordField(*rs, QStringLiteral("folderid")), folderId);
    GlobalDBFunctions::SetFieldDate(*recordField(*rs, QStringLiteral("DateCreated")), created);
    // A document based on no template keeps the column empty rather than
    // failing its first save.
    if (!basedOnTemplateId.IsNull())
        GlobalDBFunctions::SetFieldLong(*recordField(*rs, QStringLiteral("BasedOnTemplateID")), basedOnTemplateId.ToInt32());
    session.UpdateRecord(*rs);
    rs->CloseRS();
}

// On a server the save's transaction first takes the document's row, waiting
// for another session's transaction that holds it, so that what it reads next
// is that session's committed row and the row it then writes is the one it
// read. (A file's write transaction has taken the whole file already.)
void claimRowOnServer(DBClass &session, int32_t id)
{
    auto db = session.DB();
    if (id == -1 || !db || !db->IsSQLServerDatabase())
        return;
    db->Execute(QStringLiteral("UPDATE Documents SET ID = ID WHERE ID = ") + QString::number(id),
                Variant(int32_t(128)));
}

// Another user's write held the database for longer than the wait for it.
bool lockedOut(const CxError &e)
{
    return e.Number() == DaoErr::Locked;
}

// The save's message, with Retry: true when the user asks to save again.
bool askRetryLocked(const QString &text)
{
    return GlobalX::AskRetry(text + QStringLiteral("\r\n\r\nThe database is in use by another user. Click Retry to "
                                                   "try again, or Cancel to leave the document unsaved."));
}

DBClass &sessionFor(DBClass *session, const char *member)
{
    WER::ReportAssert(session != nullptr, QStringLiteral("Doc.%1").arg(QLatin1String(member)));
    if (!session)
        throw CxError(CxErr::ObjectNotSet);
    return *session;
}

} // namespace

double SaveDraws::NextIdFraction()
{
    return scriptedIdDraw() ? scriptedIdDraw()() : GlobalX::Rnd();
}

int32_t SaveDraws::NextFaultDraw()
{
    return scriptedFaultDraw() ? scriptedFaultDraw()() : GlobalX::RandomUpTo(10);
}

SaveDraws::IdDraw SaveDraws::ReplaceIdDraw(IdDraw draw)
{
    IdDraw previous = std::move(scriptedIdDraw());
    scriptedIdDraw() = std::move(draw);
    return previous;
}

SaveDraws::FaultDraw SaveDraws::ReplaceFaultDraw(FaultDraw draw)
{
    FaultDraw previous = std::move(scriptedFaultDraw());
    scriptedFaultDraw() = std::move(draw);
    return previous;
}

int32_t DocumentClass::NewDocumentId()
{
    // The default rounding mode takes a half to the even neighbour.
    return static_cast<int32_t>(std::nearbyint(SaveDraws::NextIdFraction() * 2147483640.0)) + 1;
}

void DocumentClass::OpenDoc(int32_t docid, bool isnew, bool IsFullRead, bool &success)
{
    success = false;
    if (!db2()) {
        WER::ReportAssert(false, QStringLiteral("Doc.OpenDoc"));
        return;
    }
    DBClass &session = *db2();
    if (!session.DocExists(docid))
        return;

    mModified = false;
    mDocId = docid;
    mIsNew = isnew;
    mIsFile = false;
    mAnalysis.reset();
    mNutLabelDefs2.reset();
    ResetStore();

    // A new document from a wizard template starts without the template's rows.
    const bool readFoodRows = !(isnew && session.IsDocWizard(docid));
    LoadFromDatabase(docid, IsFullRead, success, readFoodRows);
    if (!success)
        return;

    if (isnew) {
        if (session.DocFolderID(docid) == session.TemplatesFolderID())
            setDataProperty(QStringLiteral("BasedOnTemplateID"), docid);
        const int32_t templateId = GlobalX::LongOrDefault(DataProperty(QStringLiteral("BasedOnTemplateID")), -1);
        mDocName = templateId == -1 ? QStringLiteral("New Document") : session.DocName(templateId);
    } else if (!session.DB()) {
        mDocName = QStringLiteral("?");
    } else {
        auto rs = session.OpenRecordset(
            QStringLiteral("Select name from documents WHERE Id=") + QString::number(docid) + QStringLiteral(";"),
            RecordsetType::Snapshot);
        mDocName = rs->EOF_() ? QStringLiteral("?") + QString::number(docid)
                              : GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
        rs->CloseRS();
    }
    mIsInterviewMode = false;
    mModified = false;
}

void DocumentClass::Save(bool &success, bool AllowDuplicates, bool IsUpdateDocHistory, int32_t PreferredDocId)
{
    (void)AllowDuplicates;
    success = false;
    if (!SaveChecks::SaveMayStart(*this))
        return;
    DBClass &session = sessionFor(db2(), "Save");
    // Asked before the transaction begins, so that no lock waits on the answer.
    if (!ConfirmSaveOverOtherVersion())
        return;
    // A failed save leaves the document as it was: the row writer records dates
    // and the user in the store as it goes.
    const PropertyStore storeBefore = mStore;
    const bool modifiedBefore = mModified;
    bool committed = false;
    try {
        TransactionScope transaction(session, TransactionBegin::AsWriter);
        claimRowOnServer(session, mIsNew ? -1 : mDocId);
        WER::ReportAssert(!mIsFile, QStringLiteral("Doc.Save IsFile"));
        int32_t id = mDocId;
        if (mIsNew) {
            const int32_t drawn = NewDocumentId();
            id = freeDocumentId(session, PreferredDocId != 0 ? PreferredDocId : drawn);
            addDocumentsRow(session, id, mDocName, mFolderID, DateValue::FromDateTime(QDateTime::currentDateTime()),
                            DataProperty(QStringLiteral("BasedOnTemplateID")));
        }
        if (IsUpdateDocHistory)
            session.UpdateDocHistory(id);
        session.setIsModified(true);
        if (DebugMod::StressTestRunning && DebugMod::InjectErrorsOn && SaveDraws::NextFaultDraw() == 1)
            throw CxError(CxErr::DivisionByZero);
        SaveToDatabase(id);
        transaction.Commit();
        committed = true;

        // Written: whatever fails from here on does not undo the save.
        mDocId = id;
        mIsNew = false;
        success = true;
        if (!(session.IsPostInterviewProcessingDatabase2() && DebugMod::DeveloperMode) && AppEventHub)
            AppEventHub->AdviseDocumentChanged(mDocId);
        session.RequeryCaches();
    } catch (const CxError &e) {
        if (!committed) {
            success = false;
            mStore = storeBefore;
            mModified = modifiedBefore;
        }
        if (!DebugMod::ErrorHandlersOn)
            throw;
        if (!committed && lockedOut(e)) {
            if (askRetryLocked(QStringLiteral("Unable to save document.\r\n\r\n") + e.Description()))
                Save(success, AllowDuplicates, IsUpdateDocHistory, PreferredDocId);
            return;
        }
        if (committed)
            GlobalX::ErrorBox(e.Description());
        else
            GlobalX::ErrorBox(QStringLiteral("Unable to save document.\r\n\r\n") + e.Description());
    }
}

void DocumentClass::SaveAs(const QString &name, int32_t folderId, bool &success)
{
    success = false;
    if (!SaveChecks::SaveAsMayStart(*this, name))
        return;
    DBClass &session = sessionFor(db2(), "SaveAs");
    const PropertyStore storeBefore = mStore;
    const bool modifiedBefore = mModified;
    const QString nameBefore = mDocName;
    const int32_t folderBefore = mFolderID;
    try {
        // The row writer writes the document's own name and folder: the copy
        // takes the ones it is saved under.
        mDocName = name;
        mFolderID = folderId;
        // The new row is written inside the transaction, so that a copy is
        // absent or whole whatever ends the save.
        TransactionScope transaction(session, TransactionBegin::AsWriter);
        int32_t id = session.docid(name, folderId);
        claimRowOnServer(session, id);
        if (id == -1) {
            id = freeDocumentId(session, NewDocumentId());
            addDocumentsRow(session, id, name, folderId, DateCreated(),
                            DataProperty(QStringLiteral("BasedOnTemplateID")));
        }
        session.UpdateDocHistory(id);
        SaveToDatabase(id);
        transaction.Commit();

        mIsFile = false;
        mIsNew = false;
        mDocId = id;
        success = true;
    } catch (const CxError &e) {
        success = false;
        mStore = storeBefore;
        mModified = modifiedBefore;
        mDocName = nameBefore;
        mFolderID = folderBefore;
        if (!DebugMod::ErrorHandlersOn)
            throw;
        if (lockedOut(e)) {
            if (askRetryLocked(QStringLiteral("Unable to save document: ") + e.Description()))
                SaveAs(name, folderId, success);
            return;
        }
        GlobalX::ErrorBox(QStringLiteral("Unable to save document: ") + e.Description());
    }
}
