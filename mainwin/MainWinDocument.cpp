// The main window's side of the open document: the editor's requests answered,
// the save offer before anything replaces the document, opening a stored
// document or a new one from a template, saving, and the caption.
#include "mainwin/MainWin.h"

#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/StartupFlags.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/FormsAndBusy.h"
#include "dbcontrol/DBCC.h"
#include "editor/widgets/CiboluxCC1.h"
#include "mainwin/DBView.h"
#include "session/DBClass.h"
#include "startwindows/StressTestFrm.h"
#include "ui/support/widgets/DocumentsView.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace {

const QString kModule = QStringLiteral("MainWin");

constexpr int32_t kProcOpenDocument = 201101;
constexpr int32_t kProcDocumentsClick = 201105;
constexpr int32_t kProcEditorRequest = 201106;

} // namespace

void MainWin::setUpDocuments()
{
    connect(view_->Documents(), &DocumentsView::Click, this, [this] {
        DebugMod::RunEntryPoint(kProcDocumentsClick, kModule, QStringLiteral("DBView_Click"), [this] {
            const std::optional<int32_t> id = view_->Documents()->docid();
            if (!id || (!doc_->isnew() && *id == doc_->docid()))
                return;
            bool cancel = false;
            SaveChanges(cancel, true);
            if (cancel)
                return;
            bool success = false;
            OpenDocument(*id, success);
        });
    });
    connect(doc_, &CiboluxCC1::RequestOpenDocument, this, [this](QString &documentId, bool &newWindow) {
        (void)newWindow; // one window holds the one open document
        DebugMod::RunEntryPoint(kProcEditorRequest, kModule, QStringLiteral("Doc_RequestOpenDocument"), [&] {
            bool cancel = false;
            SaveChanges(cancel, true);
            if (cancel)
                return;
            bool success = false;
            OpenDocument(documentId.toInt(), success);
        });
    });
    connect(doc_, &CiboluxCC1::RequestSaveChanges, this, [this](bool &cancel, bool &prompt) {
        DebugMod::RunEntryPoint(kProcEditorRequest, kModule, QStringLiteral("Doc_RequestSaveChanges"),
                                [&] { SaveChanges(cancel, prompt); });
    });
    connect(doc_, &CiboluxCC1::StatusMessageChange, this, [this](QString &message) { SetStatusMsg(message); });
}

bool MainWin::openStartUpDocument()
{
    const ::DBClass *session = db_->DBClass();
    if (!session || !session->DB())
        return false;
    const int32_t templateId = db_->StartUpTemplateID();
    if (!db_->DocExists(templateId))
        return false;
    doc_->OpenDoc(templateId, true);
    return doc_->isnew() && doc_->Properties(QStringLiteral("BasedOnTemplateID")).ToInt32() == templateId;
}

void MainWin::SaveChanges(bool &cancel, bool prompt)
{
    cancel = false;
    const ::DBClass *session = db_->DBClass();
    if (!session || !session->DB() || db_->IsReadOnly() || !doc_->Dirty() || StressTestFrm::Loaded())
        return;
    if (prompt && !MainModule::SaveTestMode) {
        const int answer = GlobalX::AskYesNoCancel(
            QStringLiteral("Save Changes to ") + doc_->DocName() + QStringLiteral("?"), QStringLiteral("Save"));
        if (answer == GlobalX::Msg::ResultCancel) {
            cancel = true;
            return;
        }
        if (answer == GlobalX::Msg::ResultNo)
            return;
    }
    if (!MainModule::SaveTestMode && (doc_->isnew() || doc_->IsReadOnly())) {
        bool saved = false;
        doc_->SaveAs2(this, saved);
        cancel = !saved;
        SetCaption();
        return;
    }
    Save(cancel);
}

void MainWin::Save(bool &cancel)
{
    SetStatusMsg(QStringLiteral("Saving"));
    GlobalX::SetBusy(this, true);
    cancel = false;
    doc_->CreateMissingDocuments(this, cancel);
    if (!cancel) {
        bool saved = false;
        doc_->Save2(this, saved);
        cancel = !saved;
        if (saved) {
            view_->Documents()->setFolderID(-1);
            view_->Update(db_);
            SetCaption();
        }
    }
    GlobalX::SetBusy(this, false);
    SetStatusMsg(QString());
}

void MainWin::SaveAs()
{
    bool saved = false;
    doc_->SaveAs2(this, saved);
    if (saved) {
        view_->Update(db_);
        SetCaption();
    }
}

void MainWin::OpenDocument(int32_t id, bool &success)
{
    DebugMod::ProcFrame frame(kProcOpenDocument);
    success = false;
    if (!db_->DocExists(id)) {
        GlobalX::InformationBox(QStringLiteral("This document does not exist."));
        return;
    }
    GlobalX::SetBusy(this, true);
    SetStatusMsg(QStringLiteral("Opening ") + db_->DocName(id) + QStringLiteral("..."));
    try {
        doc_->OpenDoc(id);
        success = !doc_->isnew() && doc_->docid() == id;
    } catch (const std::exception &e) {
        GlobalX::InformationBox(QStringLiteral("Unable to open document.\r\n\r\n") + QString::fromUtf8(e.what()));
        success = false;
    }
    if (!success && !openStartUpDocument())
        WER::ReportAssert(false, QStringLiteral("MW7766-") + QString::number(id));
    SetCaption();
    doc_->show();
    SetStatusMsg(QString());
    GlobalX::SetBusy(this, false);
}

void MainWin::CreateNew(int32_t templateId, bool &cancel)
{
    bool offered = false;
    SaveChanges(offered, true);
    if (offered) {
        cancel = true;
        return;
    }
    GlobalX::SetBusy(this, true);
    doc_->Clear();
    doc_->OpenDoc(templateId, true);
    if (!doc_->isnew())
        WER::ReportAssert(false, QStringLiteral("MW545488-") + QString::number(templateId));
    doc_->setDirty(false);
    SetCaption();
    GlobalX::SetBusy(this, false);
    cancel = false;
}

void MainWin::SetCaption()
{
    const ::DBClass *session = db_->DBClass();
    QString caption = GlobalX::ProductTitle();
    if (session && session->DB()) {
        const QString name = session->DatabaseName();
        caption += QStringLiteral(" [") + (name.isEmpty() ? QStringLiteral("New") : name) + QStringLiteral("]");
        if (db_->IsReadOnly())
            caption += QStringLiteral(" Read-only");
    }
    setWindowTitle(caption);
}
