// The session's services as the control forwards them: each call goes to the
// held session unchanged. Members with a safe answer give it while no database
// is open; the others need one and raise the runtime's missing-object error.
// A name the user gives holding a control character is refused with the reason.
#include "dbcontrol/DBCC.h"

#include "common/MessageBoxes.h"
#include "common/NameRules.h"
#include "common/diagnostics/WER.h"
#include "nutrients/composition/Composition.h"
#include "session/DBClass.h"
#include "session/DocumentCalculation.h"
#include "values/NutVal.h"

namespace {

// A name typed for a folder or a document that the database may not hold is
// refused here, with the reason, before the session is asked.
bool refusedName(const QString &name)
{
    // Only control characters are looked for here. A false answer does not mean that the name is
    // usable: a duplicate, for example, still goes on to the session.
    if (!NameRules::HasControlCharacters(name))
        return false;
    // The message is shown before true is returned, so a caller only has to stop and set its
    // outputs; a second message there would tell the user twice.
    GlobalX::ShowError(NameRules::ControlCharactersText());
    return true;
}

} // namespace

// Without a session the answer is -1, which a caller must test for before using the result as a
// folder id.
int32_t DBCC::DeletedItemsFolderID() const
{
    return session_ ? session_->DeletedItemsFolderID() : -1;
}

int32_t DBCC::TemplatesFolderID() const
{
    return session_ ? session_->TemplatesFolderID() : -1;
}

int32_t DBCC::StartUpTemplateID() const
{
    return session_ ? session_->StartUpTemplateID() : -1;
}

// A closed database gives a Variant holding an empty string, not Null, so a test for Null alone
// does not cover that case.
Variant DBCC::PublishID() const
{
    return session_ ? session_->PublishID() : Variant(QString());
}

bool DBCC::IsAllowSelectionFromDatabase() const
{
    return session_ && session_->IsAllowSelectionFromDatabase();
}

bool DBCC::IsAllowSelectionFromDataSources() const
{
    return session_ && session_->IsAllowSelectionFromDataSources();
}

// False is also the answer while nothing is open, so it does not by itself mean that the database
// can be written to.
bool DBCC::IsReadOnly() const
{
    return session_ && session_->IsReadOnly();
}

void DBCC::Refresh(bool IsRefreshServer)
{
    if (!session_)
        return;
    // The session reloads first, because the bound controls updated below read through it. If the
    // reload throws, none of them is told to update.
    session_->Refresh(IsRefreshServer);
    // A copy, so that the comparison stays the same through the loop even if a control's update
    // changes this control's path.
    const QString ownPath = path();
    // The last index is read again on each pass, so a control registered during an update is
    // visited too. With three controls on databases A, A and B, Refresh(false) on the first
    // updates the bound controls of the first two, and Refresh(true) those of all three.
    for (int i = 0; i <= DatabaseControls::LastControlIndex(); ++i) {
        // The cast gives null for an emptied slot and for a registered control that is not a DBCC;
        // both are skipped.
        auto *control = dynamic_cast<DBCC *>(DatabaseControls::At(i));
        if (control && (IsRefreshServer || DatabaseControls::SameDatabase(control->path(), ownPath)))
            control->RefreshBoundControls();
    }
}

void DBCC::LoadFoodNames(bool force, bool &reloaded)
{
    // Without a session reloaded is not written, so the caller must set it before the call.
    if (!session_)
        return;
    session_->LoadFoodNames(force, reloaded);
}

// Without a session every id gives "?", so a test for an empty name does not detect a closed
// database.
QString DBCC::DocName(int32_t id)
{
    return session_ ? session_->DocName(id) : QStringLiteral("?");
}

QString DBCC::FolderName(int32_t id)
{
    return session_ ? session_->FolderName(id) : QStringLiteral("?");
}

// Without a session the statement is dropped and the caller gets no sign of it; code that depends
// on the change must make sure that a database is open.
void DBCC::ExecuteSQL(const QString &statement)
{
    if (session_)
        session_->ExecuteSQL(statement);
}

void DBCC::ExecuteSQL(const QString &statement, const QVector<Variant> &values)
{
    if (session_)
        session_->ExecuteSQL(statement, values);
}

std::shared_ptr<::Nutrients> DBCC::Nutrients()
{
    return session_ ? session_->Nutrients() : nullptr;
}

void DBCC::CalcAmount(std::shared_ptr<Composition> &c, const QString &FoodName, const QString &foodid,
                      const Variant &Amount, const QString &measure, float MeasureG, const QString &Freq,
                      QString &newfoodname, QString &newiid, float &newmeasureg, int32_t &mapstatus,
                      int32_t &errorcode, const std::shared_ptr<CxObject> &rf, bool IsBackground)
{
    // Made before the session is tested, because the branch below uses it too. As c is a
    // reference, the caller receives the new object.
    if (!c)
        c = std::make_shared<Composition>();
    // Only the composition is filled in here. The name, id, weight, map status and error code keep
    // the values the caller put in them, so they must be set before the call.
    if (!session_) {
        c->SetNutrients2Unknown();
        return;
    }
    session_->CalcAmount(c, FoodName, foodid, Amount, measure, MeasureG, Freq, newfoodname, newiid, newmeasureg,
                         mapstatus, errorcode, rf, IsBackground);
}

void DBCC::CalcAmount(Composition &composition, const QString &foodName, const QString &foodKey,
                      const QString &amountText, const QString &measureText, float measureGrams,
                      const QString &frequency, QString &newFoodName, QString &newFoodId, float &newMeasureGrams,
                      int32_t &mapStatus, int32_t &errorCode)
{
    // Goes to the calculator directly, since the caller's composition is a plain reference and the
    // session is given a shared pointer. The result is null without a session, without a
    // calculator, or when the calculator is not a DocumentCalculator; all three end in the branch
    // below.
    auto calculator = session_ ? std::dynamic_pointer_cast<DocumentCalculator>(session_->DocCalc()) : nullptr;
    if (!calculator) {
        // Nothing calculated: unknown values, and the food counts as not found.
        composition.SetNutrients2Unknown();
        // Unlike the overload above, this one sets the status and the error code itself. The new
        // name, id and weight stay as they were.
        mapStatus = 0;
        errorCode = 1;
        return;
    }
    calculator->CalcAmt(composition, foodName, foodKey, amountText, measureText, measureGrams, frequency, newFoodName,
                        newFoodId, newMeasureGrams, mapStatus, errorCode, nullptr, false);
}

void DBCC::CalcWeight(float &wt, const QString &foodid, const QString &Qty, const QString &Freq)
{
    if (!session_) {
        // Unknown is an ordinary negative number, -32, so it must be tested for before any sum:
        // added to a 100 g weight it would give 68.
        wt = NV::Unknown;
        return;
    }
    session_->CalcWeight(wt, foodid, Qty, Freq);
}

void DBCC::NutVal(const QString &foodid, int32_t NutId, float &n100, float &nmj, float &n100dw,
                  const QString &NUnits, float &nwtperunit, float &nkjperunit, QString &Qty)
{
    // Comes before the guard below, so an empty food key is reported even when the nutrient id is
    // negative or no database is open.
    WER::ReportAssert(!foodid.isEmpty(), QStringLiteral("DBC72385423"));
    // Id 0 passes and -1 does not. Each output is overwritten in this branch, so figures from an
    // earlier food cannot remain in the caller's variables.
    if (NutId < 0 || !session_) {
        n100 = nmj = n100dw = nwtperunit = nkjperunit = NV::Unknown;
        Qty.clear();
        return;
    }
    session_->NutVal(foodid, NutId, n100, nmj, n100dw, NUnits, nwtperunit, nkjperunit, Qty);
}

// No safe answer here: without a session RequireSession throws, and names and weights stay as the
// caller passed them.
void DBCC::GetMeasureList(const QString &foodid, QStringList &names, QVector<float> &weights,
                          bool IsIncludeCommonMeasures, bool IsAllowPercents, bool IsShowCommonMeasuresFirst)
{
    RequireSession().GetMeasureList(foodid, names, weights, IsIncludeCommonMeasures, IsAllowPercents,
                                    IsShowCommonMeasuresFirst);
}

CalcFunctions::FoodMeasures DBCC::TypedMeasures(const QString &foodid, bool IsIncludeCommonMeasures,
                                              bool IsAllowPercents, bool IsShowCommonMeasuresFirst)
{
    return RequireSession().TypedMeasures(foodid, IsIncludeCommonMeasures, IsAllowPercents,
                                          IsShowCommonMeasuresFirst);
}

std::shared_ptr<CxObject> DBCC::ReferenceSource()
{
    return session_ ? session_->ReferenceSource() : nullptr;
}

QString DBCC::MissingReferenceFile()
{
    return session_ ? session_->MissingReferenceFile() : QString();
}

QString DBCC::DSFoodID(const QString &FoodName, const QString &dsid)
{
    return RequireSession().DSFoodID(FoodName, dsid);
}

std::optional<KeyedCollection<QString>> DBCC::GetTemplates(int32_t doctype)
{
    // The caller must test the optional before reading it, as no value is not the same as a
    // database without templates.
    if (!session_)
        return std::nullopt;
    return session_->GetTemplates(doctype);
}

void DBCC::TouchUpdateID()
{
    RequireSession().TouchUpdateID();
}

bool DBCC::FolderExists(const QString &name)
{
    return RequireSession().FolderExists(name);
}

int32_t DBCC::FolderIdFromName(const QString &FolderName)
{
    return RequireSession().FolderIdFromName(FolderName);
}

int32_t DBCC::docid(const QString &DocName, const Variant &FolderID)
{
    return AssertSession().docid(DocName, FolderID);
}

// IsDeleted is not preset here. When no database is open the call throws and the flag keeps the
// caller's value, so it should start as false; the same holds for DeleteDocument and DeleteFolder.
void DBCC::DeleteFolderContents(int32_t folderId, bool &IsDeleted)
{
    RequireSession().DeleteFolderContents(folderId, IsDeleted);
}

void DBCC::DeleteDocument(int32_t docId, bool &IsDeleted, bool IsShowMessages)
{
    RequireSession().DeleteDocument(docId, IsDeleted, IsShowMessages);
}

void DBCC::CanDeleteDocument(int32_t docId, bool &IsOkayToDelete, bool IsShowMessages)
{
    RequireSession().CanDeleteDocument(docId, IsOkayToDelete, IsShowMessages);
}

void DBCC::FolderAddNew(QString &NewFolderName, int32_t &newfolderid, const QString &BaseName)
{
    // The name is checked before the session is asked for, so a refused name gives the message,
    // not an error, even with no database open. NewFolderName is then left alone and the id of -1
    // marks the refusal.
    if (refusedName(BaseName)) {
        newfolderid = -1;
        return;
    }
    RequireSession().FolderAddNew(NewFolderName, newfolderid, BaseName, true);
}

void DBCC::DeleteFolder(int32_t folderId, bool &IsDeleted)
{
    RequireSession().DeleteFolder(folderId, IsDeleted);
}

// A refusal is shown to the user but not reported to the caller, which must read the name again to
// know whether it changed.
void DBCC::RenameFolder(int32_t folderId, const QString &newName)
{
    if (refusedName(newName))
        return;
    RequireSession().RenameFolder(folderId, newName);
}

bool DBCC::DocExists(int32_t docid)
{
    return AssertSession().DocExists(docid);
}

bool DBCC::FolderExists2(int32_t FolderID)
{
    return AssertSession().FolderExists2(FolderID);
}

void DBCC::SetDocFolder(int32_t docId, int32_t folderId)
{
    RequireSession().SetDocFolder(docId, folderId);
}

void DBCC::RenameDocument(int32_t docId, const QString &newName, bool &done)
{
    // Cleared first, so that both a refused name and a missing session leave it false, whatever
    // the caller passed in.
    done = false;
    if (refusedName(newName))
        return;
    RequireSession().RenameDocument(docId, newName, done);
}

void DBCC::MoveDocument(int32_t docId, int32_t folderId)
{
    RequireSession().MoveDocument(docId, folderId);
}

std::shared_ptr<MyRecordset> DBCC::DocumentsTable()
{
    return RequireSession().DocumentsTable();
}

int32_t DBCC::DSIDFromName(const QString &name)
{
    return RequireSession().DSIDFromName(name);
}

QString DBCC::DSName(int32_t dsid)
{
    return RequireSession().DSName(dsid);
}

void DBCC::CreatePlaceHolderDocuments(const Variant &FolderID, const QString &PlaceholderFolderName,
                                      ProgressWindow *progress)
{
    RequireSession().CreatePlaceHolderDocuments(FolderID, PlaceholderFolderName, progress);
}

QString DBCC::DSFoodName(int32_t dsid, int32_t foodid)
{
    return RequireSession().DSFoodName(dsid, foodid);
}

// Here success is not cleared beforehand, unlike done in RenameDocument; if no database is open
// the error leaves it as it was.
void DBCC::CopyDatabase(const QString &newdb, bool &success, bool IsReadOnly)
{
    RequireSession().CopyDatabase(newdb, success, IsReadOnly);
}

// The transaction belongs to the session held now, which other controls on the same database may
// share. The path must not be switched before CommitTrans or Rollback, or that call would reach a
// different session.
void DBCC::BeginTrans()
{
    RequireSession().BeginTrans();
}

void DBCC::CommitTrans()
{
    RequireSession().CommitTrans();
}

void DBCC::Rollback()
{
    RequireSession().Rollback(false);
}

// Needs an open database even for a data-source key, although IsDataSourceFoodKey can recognise
// such a key without one.
bool DBCC::FoodExists(const QString &foodid)
{
    return RequireSession().FoodExists(foodid);
}

void DBCC::UpdateRecord(MyRecordset &recordset)
{
    RequireSession().UpdateRecord(recordset);
}

void DBCC::EditRecord(MyRecordset &recordset)
{
    RequireSession().EditRecord(recordset);
}

std::shared_ptr<MyRecordset> DBCC::OpenRecordset(const QString &source, int32_t type)
{
    return RequireSession().OpenRecordset(source, type);
}

bool DBCC::IsUsedAsTemplate(int32_t docId)
{
    return RequireSession().IsUsedAsTemplate(docId);
}

bool DBCC::IsUsedAsIngredient(int32_t docId)
{
    return RequireSession().IsUsedAsIngredient(docId);
}

int32_t DBCC::DocFolderID(int32_t docId)
{
    return RequireSession().DocFolderID(docId);
}

void DBCC::CreateCABFile(const QString &cabfilepath)
{
    RequireSession().CreateCABFile(cabfilepath);
}

// Throws without a session, where PublishID gives an answer, so the two cannot be swapped while
// the database may be closed.
bool DBCC::IsPublishedDatabase() const
{
    return RequireSession().IsPublishedDatabase();
}

QString DBCC::SenderEmailAddress()
{
    return session_ ? session_->SenderEmailAddress() : QString();
}

void DBCC::setSenderEmailAddress(const QString &a)
{
    RequireSession().setSenderEmailAddress(a);
}

void DBCC::EmptyCache()
{
    RequireSession().EmptyCache();
}

void DBCC::SaveUserSetting(const QString &Section, const QString &key, const Variant &value)
{
    if (session_)
        session_->SaveUserSetting(Section, key, value);
}

void DBCC::SaveUserSettingBoolean(const QString &Section, const QString &key, bool value)
{
    if (session_)
        session_->SaveUserSettingBoolean(Section, key, value);
}

bool DBCC::GetUserSettingBoolean(const QString &Section, const QString &key, bool Default)
{
    return session_ && session_->GetUserSettingBoolean(Section, key, Default);
}

// With a Default of 5 a closed database still gives 0, so settings read before the database opens
// must be read again afterwards.
int32_t DBCC::GetUserSettingLong(const QString &Section, const QString &key, int32_t Default)
{
    return session_ ? session_->GetUserSettingLong(Section, key, Default) : 0;
}

QString DBCC::GetUserSetting(const QString &Section, const QString &key, const Variant &Default, int vt,
                             bool TryPreviousVersion)
{
    return session_ ? session_->GetUserSetting(Section, key, Default, vt, TryPreviousVersion) : QString();
}

::DBClass &DBCC::AssertSession() const
{
    // The report has to come first, because RequireSession throws when the session is missing.
    // docid, DocExists and FolderExists2 come through here, so a call to them without a database
    // is reported as well as raising the error.
    WER::ReportAssert(session_ != nullptr, QStringLiteral("DBCC56565"));
    return RequireSession();
}
