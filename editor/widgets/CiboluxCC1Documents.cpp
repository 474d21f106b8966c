// How a document comes into the editor and goes back to the database: open and
// new (with the proposed name and folder of a new document), the header kept in
// the document, save and save as with their checks and questions, and the
// autosave with the recovery keys. Failures reach the caller's handler.
#include "editor/widgets/CiboluxCC1.h"

#include "analysis/widgets/Summaries2.h"
#include "common/MessageBoxes.h"
#include "common/NameRules.h"
#include "common/ProductVariant.h"
#include "common/SettingsStore.h"
#include "common/StartupFlags.h"
#include "common/TextConversions.h"
#include "common/diagnostics/CxErrObj.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/ControlHelpers.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/widgets/DocumentControl.h"
#include "editor/NewDocumentProposals.h"
#include "editor/OpenDocumentRules.h"
#include "editor/widgets/DocInfo.h"
#include "editor/widgets/EditorPanes.h"
#include "dbadmin/lists/widgets/cxObjectsComboBox.h"
#include "session/DBClass.h"
#include "ui/controls/CXTabStrip.h"
#include "ui/controls/CxTextBox.h"
#include "ui/controls/CxTitle.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace {

// Carries documents between the database, the document control and the header boxes. Opening loads
// the control first, then fills the boxes, chooses the pane and at last clears the modified marks,
// which filling the boxes has set. Saving runs the other way: each save path starts with
// StoreEditorProperties, which copies the editor's settings into the control, and the control then
// writes the document. Save2 and SaveAs2 check and ask before they write and end in afterSave,
// while Save and SaveAs put no question of their own. AutoSave leaves the modified mark alone and
// notes the database path for a recovery.
const QString kBasedOnTemplateId = QStringLiteral("BasedOnTemplateID");
const QString kCrLf = QStringLiteral("\r\n");

// Index i names both the property and its box in userIdBox_, so the two orders must stay the same.
const QString kUserIdKeys[4] = {QStringLiteral("UserID"), QStringLiteral("UserID2"), QStringLiteral("UserID3"),
                                QStringLiteral("UserID4")};

QString NoNameMessage()
{
    return QStringLiteral("No name is specified.") + kCrLf + kCrLf +
           QStringLiteral("In the Name box, type the name you want for the document.");
}

QString NoFolderMessage()
{
    return QStringLiteral("No folder is selected.") + kCrLf + kCrLf +
           QStringLiteral("In the Folder box, select a folder from the drop-down list, or create a new folder.");
}

QString TemplateInUseQuestion()
{
    return QStringLiteral("You are saving changes to a document template."
                          " If you continue, these changes will be reflected in all the documents already based on"
                          " this template and any new documents you create using this template."
                          " If you want to save a copy of this template you should use the Save As command instead.") +
           kCrLf + kCrLf + QStringLiteral("Do you want to continue?");
}

QString TemplateQuestion()
{
    return QStringLiteral("You are saving changes to a document template."
                          " If you continue, these changes will be reflected in any new documents you create using"
                          " this template."
                          " If you want to save a copy of this template you should use the Save As command instead.") +
           kCrLf + kCrLf + QStringLiteral("Do you want to continue?");
}

// The template a document is based on; -1 when the value is not a number.
int32_t TemplateIdOf(const Variant &value)
{
    // Callers use the -1 like any other id. OpenDoc, for example, then reads the remembered pane
    // under \Templates\-1.
    return value.IsNumeric() ? value.ToInt32() : -1;
}

// Clears the loading flag however the open ends; a failure must not leave the
// grid believing the editor is still loading.
class LoadingFlag {
public:
    explicit LoadingFlag(bool &flag) : flag_(flag) { flag_ = true; }
    // Sets false rather than the earlier value, so a second LoadingFlag nested on the same flag
    // would end the loading state too early. The two scopes in OpenDoc follow one another and do
    // not overlap.
    ~LoadingFlag() { flag_ = false; }
    // The destructor of a copy would clear the flag while the first object is still in its scope.
    LoadingFlag(const LoadingFlag &) = delete;
    LoadingFlag &operator=(const LoadingFlag &) = delete;

private:
    bool &flag_;
};

} // namespace

// Nothing to connect: the header's change handling belongs to the events side,
// and the autosave timer stays stopped (the editor autosaves when its host asks).
void CiboluxCC1::setUpDocuments() {}

// ---- Open and new

void CiboluxCC1::OpenDoc(int32_t docid, bool isnew, bool interview)
{
    // With isnew, docid names the document the new one is made from: NewDoc passes the start-up
    // template here. An unknown id, or no database, is reported before any event is raised, so the
    // document shown stays as it is.
    DBCC *db = DB();
    if (!db || !db->DocExists(docid)) {
        WER::ReportAssert(false, QStringLiteral("CXCC43-") + QString::number(docid));
        return;
    }
    // A listener cannot count on AfterOpenDocument to follow: when the control reports no success,
    // the method returns without it.
    emit BeforeOpenDocument();

    bool success = false;
    {
        LoadingFlag loading(loading_);
        doc_->OpenDoc(docid, isnew, success, interview);
        // The document control hosts a new document on every open, also a failed one.
        if (const std::shared_ptr<DocumentClass> document = doc_->Doc())
            document->setFoodItems(foodItemsGrid_);
        foodItemsGrid_->CancelRefresh();
    }
    if (!success)
        return;

    {
        LoadingFlag loading(loading_);
        LoadEditorProperties();
        Resize();
        foodItemsGrid_->CancelRefresh();
        foodItemsGrid_->setIsModifyDesign(doc_->istemplate());
        // The folder box needs its database before either header path runs, because both refill it
        // and the one for a new document also searches its list.
        folderBox_->SetDB(doc_->DB());

        if (isnew)
            proposeNewDocumentHeader(docid);
        else
            showStoredDocumentHeader();
        // As the header's change handling does; the title must not wait for it.
        UpdateTitle();

        const int32_t templateId = TemplateIdOf(doc_->DataProperty(kBasedOnTemplateId));
        basedOnBox_->setText(db->DocName(templateId));

        // The pane is remembered for each template and not for each document: all documents based
        // on template 12 share the key \Templates\12. The -1 is the default for a template with
        // nothing stored.
        const auto remembered = static_cast<int16_t>(db->GetUserSettingLong(
            QStringLiteral("\\Templates\\") + QString::number(templateId), QStringLiteral("CurrentTab"), -1));
        // An empty result means that no other pane is called for, and the current one stays.
        const std::optional<int16_t> pane = OpenDocumentRules::OpeningView(
            isnew, IsInterviewMode(), static_cast<int16_t>(tabStrip_->TabCount()), remembered,
            static_cast<int16_t>(view_), [this](int16_t index) { return IsTabVisible(index); });
        if (pane)
            setView(*pane);

        foodItemsGrid_->CancelRefresh();
        Refresh2(false, false);
        summaries_->SetDefaultView();
        summaries_->Refresh2(true);

        // This must come after the boxes are filled. Setting the name runs NameBox_Change, which
        // marks the document modified and the header edited; left standing, IsHeaderEdited would
        // let Save2 pass over its naming dialog for a new document.
        setDirty(false);
        IsHeaderEdited = false;
    }

    const OpenDocumentRules::HeaderRows rows =
        OpenDocumentRules::HeaderRowsFor(IsInterviewMode(), MainModule::IsMenuvo());
    dLabel_->setText(rows.descriptionCaption);
    for (QWidget *w : {static_cast<QWidget *>(nLabel_), static_cast<QWidget *>(nameBox_),
                       static_cast<QWidget *>(fLabel_), static_cast<QWidget *>(folderBox_)})
        w->setVisible(rows.nameAndFolder);
    for (QWidget *w : {static_cast<QWidget *>(bLabel_), static_cast<QWidget *>(basedOnBox_),
                       static_cast<QWidget *>(changeTemplateCmd_)})
        w->setVisible(rows.basedOn);
    dLabel_->setVisible(rows.description);
    descriptionBox_->setVisible(rows.description);

    ApplyUserIdConfig();
    ApplyFieldLengths();
    // A new document takes what is typed next in its name, also when its General
    // pane was current already and so was not shown again: the box that had the
    // keyboard before (the navigation pane's search) must not take it.
    if (isnew && view_ == PaneGeneral && PaneWidget(PaneGeneral)->isVisible())
        FocusGeneralBox();
    syncDietHistoryWizard(true);
    emit AfterOpenDocument();
}

void CiboluxCC1::proposeNewDocumentHeader(int32_t templateDocId)
{
    DBCC *db = DB();
    const int32_t templatesFolder = db->TemplatesFolderID();
    // The kind takes effect at the box's next refill, which setting its id runs.
    folderBox_->setObjectType(cxObjectsComboBox::OrdinaryFolders);
    folderBox_->setEnabled(true);
    const int32_t shown = folderBox_->id();
    // The templates folder is not carried over to a new document. With templates folder 3, a shown
    // 3 becomes -1, while a shown 8 is set again as 8, just to run the refill.
    folderBox_->setId(shown == templatesFolder ? -1 : shown);

    const Variant based = doc_->DataProperty(kBasedOnTemplateId);
    // A value that is not a number is reported but does not stop the proposal, which goes on with
    // template -1.
    WER::ReportAssert(based.IsNumeric(), QStringLiteral("CXCC874873874"));
    const int32_t templateId = TemplateIdOf(based);

    NewDocumentProposals::FolderLookups lookups;
    // findData gives -1 for an id that is not in the list. The refill above must have run by now,
    // or the answer would come from the list of the former folder kind.
    lookups.listed = [this](int32_t id) { return folderBox_->Combo()->findData(id) >= 0; };
    lookups.folderIdFromName = [db](const QString &name) { return db->FolderIdFromName(name); };
    lookups.isSamplesFolder = [db](int32_t id) { return db->DBClass()->IsSamplesFolder(id); };
    const int32_t remembered = NewDocumentProposals::RememberedFolder(db->DatabasePath(), templateId);
    // The box's id is read again here, after the step above, so a templates folder shown before
    // arrives as -1.
    folderBox_->setId(NewDocumentProposals::ProposedFolder(folderBox_->id(), templatesFolder, remembered,
                                                           db->DocName(templateId), lookups));

    // The callback tells whether a name is taken. It asks for the name without giving a folder,
    // unlike the check in Save2, which looks in the chosen folder.
    nameBox_->setText(NewDocumentProposals::ProposedName(
        db->DocName(templateDocId), [db](const QString &name) { return db->docid(name) != -1; }));

    // LoadEditorProperties has just filled these boxes from the document's properties; a new
    // document must not start with the user ids of the one it was made from.
    for (QLineEdit *box : userIdBox_)
        box->clear();
    uid_->setText(QString::number(doc_->docid()));
    // NameBox_Change passes over a name that differs only in letter case, so the control is given
    // the exact spelling here.
    doc_->setDocName(nameBox_->text());
    GlobalX::SelectAllText(nameBox_);
}

void CiboluxCC1::showStoredDocumentHeader()
{
    nameBox_->setText(doc_->DocName());
    // The folder itself is selected by Refresh2.
    showFolderOf(doc_->FolderID());
    uid_->setText(QString::number(doc_->docid()));
}

void CiboluxCC1::showFolderOf(int32_t folderId)
{
    DBCC *db = DB();
    const OpenDocumentRules::FolderBoxSetup setup = OpenDocumentRules::StoredDocumentFolderBox(
        folderId, db->FolderName(folderId), db->DeletedItemsFolderID(), db->TemplatesFolderID());
    folderBox_->setObjectType(setup.objectType);
    // Setting the id the box already has runs its refill, and only that makes the new object type
    // take effect. The given folder is not selected here: Save2 and SaveAs2 do it right after this
    // call, and an open leaves it to Refresh2.
    folderBox_->setId(folderBox_->id());
    folderBox_->setEnabled(setup.enabled);
}

void CiboluxCC1::NewDoc()
{
    // The -1 means that there is no start-up template. It is reported and nothing is opened.
    const int32_t templateId = DB()->StartUpTemplateID();
    if (templateId == -1) {
        WER::ReportAssert(false, QStringLiteral("CXCC8781"));
        return;
    }
    OpenDoc(templateId, true);
}

void CiboluxCC1::UpdateTitle()
{
    // Name and folder come from the boxes and not from the stored document, so typed text shows
    // before a save. Code that fills the boxes must do so before it calls this.
    label_->SetCaption(OpenDocumentRules::TitleCaption(nameBox_->text(), doc_->isnew(), folderBox_->Text()));
}

// ---- The header in the document

void CiboluxCC1::StoreEditorProperties()
{
    doc_->setDataProperty(QStringLiteral("TabNames"), tabNames_);
    doc_->setDataProperty(QStringLiteral("IsTabVisible"), isTabVisible_);
    doc_->setDataProperty(QStringLiteral("ShowSummary"), Variant(showSummary_));
    doc_->setDataProperty(QStringLiteral("DocType"), Variant(style_));
    // Only the stored value is trimmed; the box keeps the text as it was typed.
    for (int i = 0; i < 4; ++i)
        doc_->setDataProperty(kUserIdKeys[i], Variant(GlobalX::TrimBlanks(userIdBox_[i]->text())));
    doc_->setDataProperty(QStringLiteral("FoodGroup"), Variant(GlobalX::TrimBlanks(foodGroupBox_->text())));
}

void CiboluxCC1::LoadEditorProperties()
{
    tabNames_ = doc_->DataProperty(QStringLiteral("TabNames"));
    isTabVisible_ = doc_->DataProperty(QStringLiteral("IsTabVisible"));
    const Variant docType = doc_->DataProperty(QStringLiteral("DocType"));
    // A document without a DocType gets style 2. A stored 0 is a value like any other and stays 0.
    setStyle(docType.IsNull() || docType.IsEmpty() ? 2 : docType.ToInt32());
    for (int i = 0; i < 4; ++i)
        userIdBox_[i]->setText(GlobalX::NullToText(doc_->DataProperty(kUserIdKeys[i])));
    foodGroupBox_->setText(GlobalX::NullToText(doc_->DataProperty(QStringLiteral("FoodGroup"))));
}

// ---- Save and save as

QString CiboluxCC1::trimNameBox()
{
    // The text goes back only when trimming changed it, because setting it runs NameBox_Change and
    // so marks the document modified. A name of blanks alone ends up empty and meets the
    // empty-name checks of the callers.
    const QString trimmed = GlobalX::TrimBlanks(nameBox_->text());
    if (trimmed != nameBox_->text())
        nameBox_->setText(trimmed);
    return trimmed;
}

void CiboluxCC1::Save2(QWidget *owner, bool &success)
{
    // Stays false on every early return below, so the caller sees a cancel and a refused name in
    // the same way.
    success = false;
    StoreEditorProperties();
    trimNameBox();
    // The control needs the folder before the checks, since the template question further down
    // compares doc_->FolderID().
    doc_->setFolderID(folderBox_->id());
    DBCC *db = DB();

    // A new document is named in the dialog until the user has typed a name of their own.
    if (doc_->isnew() && (folderBox_->Text().isEmpty() || nameBox_->text().isEmpty() || !IsHeaderEdited) &&
        !MainModule::SaveTestMode) {
        QString name = nameBox_->text();
        int32_t folderId = folderBox_->id();
        // The dialog works on local copies, and the flag starts as true: unless the dialog clears
        // it, the save ends here with the name box and the folder as they were.
        bool cancelled = true;
        db->ShowSaveAsDlg(owner, name, folderId, cancelled);
        if (cancelled)
            return;
        nameBox_->setText(name);
        doc_->setFolderID(folderId);
        // The order matters: the box is first refilled with the kind of folder that suits the
        // chosen one, and then the folder is selected in that list.
        showFolderOf(doc_->FolderID());
        folderBox_->setId(folderId);
    }

    // The checks read the boxes again, so a name from the dialog passes through the same ones as a
    // name typed in the header. A refusal brings up the General pane, where the user can correct
    // it.
    if (nameBox_->text().isEmpty()) {
        GlobalX::ShowError(NoNameMessage());
        setView(PaneGeneral);
        return;
    }
    // A name typed here must not hold a control character; one the document was
    // stored under (by another program) stays savable.
    if (NameRules::HasControlCharacters(nameBox_->text()) &&
        (doc_->isnew() || nameBox_->text() != db->DocName(doc_->docid()))) {
        GlobalX::ShowError(NameRules::ControlCharactersText());
        setView(PaneGeneral);
        return;
    }
    if (folderBox_->Text().isEmpty()) {
        GlobalX::ShowError(NoFolderMessage());
        setView(PaneGeneral);
        return;
    }

    if (!doc_->isnew()) {
        // Empty means that no question applied; only an answered No stops the save. Use as a
        // template is tested first, so a template that already has documents gets the stronger
        // warning and not both.
        std::optional<bool> goOn;
        if (db->IsUsedAsTemplate(doc_->docid()))
            goOn = GlobalX::AskYesNo(TemplateInUseQuestion());
        else if (doc_->FolderID() == db->TemplatesFolderID())
            goOn = GlobalX::AskYesNo(TemplateQuestion());
        if (goOn && !*goOn)
            return;
    }

    // The name may be held by nobody or by this very document. For stored document 40, a result of
    // -1 or 40 passes and 41 is refused; a new document passes only with -1.
    const int32_t sameName = db->docid(nameBox_->text(), folderBox_->id());
    const bool free = sameName == -1 || (!doc_->isnew() && sameName == doc_->docid());
    if (!free) {
        GlobalX::ErrorBox(QStringLiteral("Cannot save ") + nameBox_->text() +
                          QStringLiteral(". A document with this name already exists in ") + folderBox_->Text() +
                          QStringLiteral("."));
        return;
    }

    // A change from "soup" to "Soup" has stayed in the box until now, because NameBox_Change does
    // not pass on a change of case alone.
    doc_->setDocName(GlobalX::TrimBlanks(nameBox_->text()));
    doc_->Save(success, true);
    if (!success)
        return;

    docInfo_->Update(doc_);
    foodItemsGrid_->setIsModifyDesign(doc_->istemplate());
    setDirty(false);
    IsHeaderEdited = false;
    // A document saved into the templates folder can no longer be moved with the folder box.
    folderBox_->setEnabled(doc_->FolderID() != db->TemplatesFolderID());
    UpdateTitle();
    success = true;
    trimNameBox();
    afterSave(QStringLiteral("CXCC1"), QStringLiteral("CXCC2"), QStringLiteral("CXCC3"), QStringLiteral("CXCC13-"));
    saveDietHistoryAnswers();
}

void CiboluxCC1::SaveAs2(QWidget *owner, bool &success)
{
    StoreEditorProperties();
    success = false;
    QString name = trimNameBox();
    int32_t folderId = folderBox_->id();
    DBCC *db = DB();

    bool cancelled = true;
    db->ShowSaveAsDlg(owner, name, folderId, cancelled);
    if (cancelled)
        return;
    name = GlobalX::TrimBlanks(name);
    if (name.isEmpty()) {
        GlobalX::ShowError(NoNameMessage());
        return;
    }
    if (NameRules::HasControlCharacters(name)) {
        GlobalX::ShowError(NameRules::ControlCharactersText());
        return;
    }

    // Also refuses the document's own name in its own folder: that is a save, not a copy.
    if (db->docid(name, folderId) != -1) {
        QString shown = name;
        GlobalX::ErrorBox(QStringLiteral("This document cannot be saved as ") + GlobalX::SentenceCase(shown) +
                          QStringLiteral(" in ") + db->FolderName(folderId) +
                          QStringLiteral(". A document with this name already exists in this folder."));
        return;
    }

    // Each step goes on past a failure of the one before; the first failure is kept.
    std::optional<CxError> failure;
    const auto resume = [&failure](const auto &step) {
        try {
            step();
        } catch (const CxError &e) {
            if (!failure)
                failure = e;
        }
    };
    bool wasNew = false;
    resume([&] { wasNew = doc_->isnew(); });
    resume([&] { doc_->setDocName(name); });
    resume([&] { doc_->setFolderID(folderId); });
    // Marked as new, the document is written as a separate one and does not replace the document
    // that was opened. The mark it had was read into wasNew before this, for restore.
    resume([&] { doc_->setisnew(true); });
    resume([&] { doc_->Save(success); });

    // The document control goes back to the document the header shows when the
    // copy was not written, so that the next save writes that document again.
    const auto restore = [&] {
        // The boxes still show the opened document at this point, since they take the copy's name
        // and folder only after the write has succeeded. Filling them earlier would leave nothing
        // to go back to.
        doc_->setDocName(nameBox_->text());
        doc_->setFolderID(db->FolderIdFromName(folderBox_->Text()));
        doc_->setisnew(wasNew);
    };
    if (!success) {
        restore();
        return;
    }
    if (failure) {
        restore();
        // Reached when Save reported success although one of the steps threw. The control is back
        // on the old name by now, and the caller gets the first failure.
        CxErrObj(*failure).Raise(QStringLiteral("787"));
    }

    foodItemsGrid_->setIsModifyDesign(doc_->FolderID() == db->TemplatesFolderID());
    nameBox_->setText(doc_->DocName());
    showFolderOf(folderId);
    folderBox_->setId(folderId);
    WER::ReportAssert(!nameBox_->text().isEmpty(), QStringLiteral("CXCC651"));
    UpdateTitle();
    // Must follow the changes to the boxes, as setting the name marks the document modified again.
    setDirty(false);
    IsHeaderEdited = false;
    success = true;
    afterSave(QStringLiteral("CXCC101a"), QStringLiteral("CXCC201a"), QStringLiteral("CXCC301a"),
              QStringLiteral("CXCC1301a"));
    saveDietHistoryAnswers();
}

void CiboluxCC1::afterSave(const QString &tagDocument, const QString &tagFolder, const QString &tagName,
                           const QString &tagStoredName)
{
    DBCC *db = DB();
    const int32_t id = doc_->docid();
    const QString name = GlobalX::TrimBlanks(nameBox_->text());
    // Box, control and database must agree on the trimmed name after a save. A mismatch is only
    // reported and the save stands; the tags tell whether Save2 or SaveAs2 was running.
    WER::ReportAssert(db->DocExists(id), tagDocument);
    WER::ReportAssert(db->FolderExists2(doc_->FolderID()), tagFolder);
    WER::ReportAssert(GlobalX::TrimBlanks(doc_->DocName()) == name, tagName);
    WER::ReportAssert(GlobalX::TrimBlanks(db->DocName(id)) == name, tagStoredName);

    // Saving a template leaves LastSaveFolder at the ordinary folder used before.
    if (folderBox_->id() != db->TemplatesFolderID())
        db->SaveUserSetting(QString(), QStringLiteral("LastSaveFolder"), Variant(folderBox_->id()));
    const Variant based = doc_->DataProperty(kBasedOnTemplateId);
    WER::ReportAssert(based.IsNumeric(), QStringLiteral("CXCC874873874"));
    // proposeNewDocumentHeader reads this back for the next document based on the same template.
    // Both sides must build the key from the same database path and TemplateIdOf.
    NewDocumentProposals::RememberFolder(db->DatabasePath(), TemplateIdOf(based), doc_->FolderID());
}

void CiboluxCC1::Save()
{
    StoreEditorProperties();
    DBCC *db = DB();
    // These conditions are reported but do not stop the save, so the caller must bring a header
    // that is already valid.
    WER::ReportAssert(!nameBox_->text().isEmpty(), QStringLiteral("CXCC67"));
    if (!doc_->isnew())
        WER::ReportAssert(db->docid(nameBox_->text()) == doc_->docid(), QStringLiteral("CXCC37"));
    WER::ReportAssert(db->FolderExists(folderBox_->Text()), QStringLiteral("CXCC7676"));
    doc_->setDocName(nameBox_->text());
    // The result is not handed back. After a failed write the modified mark simply stays as it
    // was.
    bool success = false;
    doc_->Save(success);
    if (!success)
        return;
    foodItemsGrid_->setIsModifyDesign(doc_->istemplate());
    setDirty(false);
    IsHeaderEdited = false;
    UpdateTitle();
    if (db->FolderIdFromName(folderBox_->Text()) != db->TemplatesFolderID())
        db->SaveUserSetting(QString(), QStringLiteral("LastSaveFolder"), Variant(folderBox_->id()));
    saveDietHistoryAnswers();
}

void CiboluxCC1::SaveAs(QString &name, int32_t &folderId)
{
    StoreEditorProperties();
    bool success = false;
    // Name and folder are passed on unchecked, and the header boxes are not changed afterwards.
    doc_->SaveAs(name, folderId, success);
    if (!success)
        return;
    DBCC *db = DB();
    // The stored row tells where the copy went; the document keeps its old folder.
    foodItemsGrid_->setIsModifyDesign(db->DocFolderID(doc_->docid()) == db->TemplatesFolderID());
    setDirty(false);
    IsHeaderEdited = false;
}

// ---- Autosave

void CiboluxCC1::AutoSave()
{
    if (!Dirty2())
        return;
    AutoSave2();
    // Written only once AutoSave2 has returned; an exception from it leaves the earlier recovery
    // keys in place.
    Win32API::WriteSetting(QStringLiteral("General"), QStringLiteral("RecoverDBPath"), Variant(DB()->DatabasePath()));
    Win32API::WriteSetting(QStringLiteral("General"), QStringLiteral("RecoverType"), Variant(QString()));
}

void CiboluxCC1::AutoSave2()
{
    // Nothing is checked or asked here, so an empty name passes too. The document takes over what
    // the boxes show, and the modified mark stays, so a real save is still due.
    StoreEditorProperties();
    const QString name = trimNameBox();
    doc_->setFolderID(folderBox_->id());
    doc_->setDocName(name);
    doc_->AutoSave();
}
