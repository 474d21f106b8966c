// The database-wide commands the main window starts through the control: each
// binds its form, wizard or link object to this control or its session, runs
// it and tidies up; the work itself is the called component's. The document
// Open and Save As dialogs are driven the same way.
#include "dbcontrol/DBCC.h"

#include "common/MessageBoxes.h"
#include "common/StartupFlags.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/DialogPreparation.h"
#include "dbcontrol/ApplicationLinks.h"
#include "dbcontrol/Importers.h"
#include "dbcontrol/OpenSaveAsDialog.h"
#include "session/DBClass.h"
#include "session/ExportPublishing.h"
#include "session/LabelPublishing.h"

namespace {

// Places the page of that type in the wizard window, binds it to the session
// through its Init, shows the window modally and unloads it, also when the
// page cannot be bound, so that the next wizard finds the window free.
template <class BindPage>
void runWizardPage(const QString &pageType, BindPage bind)
{
    struct Unload {
        ~Unload() { GlobalX::UnloadWizard(); }
    } unload;
    QWidget *page = nullptr;
    GlobalX::InitWizard(page, pageType);
    if (!page || !bind(page))
        throw CxError(CxErr::NoSuchMember, QString(), pageType);
    GlobalX::ShowWizard();
}

// Late-bound by name as the pages declare it, "Init(DBClass*)"; written here,
// outside the control, where the name is the session's class.
bool initPage(QWidget *page, DBClass *session)
{
    return QMetaObject::invokeMethod(page, "Init", Qt::DirectConnection, Q_ARG(DBClass *, session));
}

bool initPage(QWidget *page, DBClass *session, bool unused)
{
    return QMetaObject::invokeMethod(page, "Init", Qt::DirectConnection, Q_ARG(DBClass *, session),
                                     Q_ARG(bool, unused));
}

} // namespace

void DBCC::xPublishData()
{
    InstalledExportPublishing().PublishData(RequireSession());
}

void DBCC::PublishXMLDocumentsWizard()
{
    ::DBClass *session = &RequireSession();
    runWizardPage(QStringLiteral("PublishXMLDocumentsWizard"), [session](QWidget *page) { return initPage(page, session); });
}

bool DBCC::IsXMLPublisherInstalled()
{
    if (!MainModule::XmlPublisherOn)
        return false;
    try {
        // Made only to see that it can be; released at once.
        InstalledLabelPublishing().NewXMLDocumentor();
    } catch (const CxError &e) {
        GlobalX::InformationBox(QStringLiteral("Unable to configure XML publisher: ") + e.Description() +
                                QStringLiteral(" (") + QString::number(e.Number()) + QLatin1Char(')'));
        return false;
    }
    return true;
}

void DBCC::PublishLabellingInfo()
{
    ::DBClass *session = &RequireSession();
    runWizardPage(QStringLiteral("PublishLabellingInfoWizard"),
                  [session](QWidget *page) { return initPage(page, session, false); });
}

void DBCC::ImportFromCiboluxDatabase(QWidget *f, const QString &fromdb)
{
    InstalledImporters().ImportFromCiboluxDatabase(f, RequireSession(), fromdb);
}

void DBCC::ImportFromtCXSFile(QWidget *f, const QString &cxs)
{
    InstalledImporters().ImportFromDataSource(f, RequireSession(), cxs);
}

void DBCC::ExportDataAsMDBWizard(QWidget *ownerfrm)
{
    InstalledExportPublishing().StartExportWizard(*this, ownerfrm);
}

void DBCC::ImportRovani1Data()
{
    InstalledImporters().ImportRovani1Data(*this);
    DebugMod::SafeDoEvents();
}

void DBCC::ImportCXVersion1Data(QWidget *ownerfrm)
{
    const bool cancelled = InstalledImporters().ImportCXVersion1Data(*this, ownerfrm);
    if (!cancelled)
        Refresh(false);
}

// Without installed links no application is linked, so there is nothing to
// synchronise or map.
Variant DBCC::IsLinked()
{
    ApplicationLinks *links = InstalledApplicationLinks();
    return Variant(links && links->IsLinked(*this));
}

Variant DBCC::LinkName()
{
    ApplicationLinks *links = InstalledApplicationLinks();
    return Variant(links ? links->LinkName(*this) : QString());
}

void DBCC::Synchronise(bool IsUpdateAll, bool isnewingredient, qintptr hWnd)
{
    if (ApplicationLinks *links = InstalledApplicationLinks())
        links->Synchronise(*this, IsUpdateAll, isnewingredient, hWnd);
}

void DBCC::MapIngredients()
{
    if (ApplicationLinks *links = InstalledApplicationLinks())
        links->MapIngredients(*this);
}

bool DBCC::CanAutoSynchronise()
{
    ApplicationLinks *links = InstalledApplicationLinks();
    return links && links->CanAutoSynchronise(*this);
}

bool DBCC::ReadyToSynchroniseUnasked()
{
    ApplicationLinks *links = InstalledApplicationLinks();
    return links && links->ReadyToSynchroniseUnasked(*this);
}

namespace {

// Binds a child of the form to the control by its SetDataSource; a form
// without that child cannot be used.
void bindChild(QWidget *form, const char *name, DBCC *control)
{
    QObject *child = form ? form->findChild<QObject *>(QLatin1String(name)) : nullptr;
    if (!child || !QMetaObject::invokeMethod(child, "SetDataSource", Qt::DirectConnection,
                                             Q_ARG(DatabaseControl *, control)))
        throw CxError(CxErr::NoSuchMember, QString(), QLatin1String(name));
}

// A loaded form bound to the control, unloaded when it goes out of scope.
std::unique_ptr<OpenSaveAsForm> loadDocumentDialog(DBCC *control)
{
    std::unique_ptr<OpenSaveAsForm> dialog = InstalledOpenSaveAsDialogs().NewOpenSaveAsDialog();
    if (dialog) {
        bindChild(dialog->Form(), "Folders", control);
        bindChild(dialog->Form(), "DocList", control);
    }
    return dialog;
}

} // namespace

void DBCC::ShowSaveAsDlg(QWidget *f, QString &DocName, int32_t &FolderID, bool &IsCancelled)
{
    std::unique_ptr<OpenSaveAsForm> dialog = loadDocumentDialog(this);
    if (!dialog) {
        IsCancelled = true; // no form: nothing was chosen
        return;
    }
    dialog->setDocName(DocName);
    dialog->setFolderID(FolderID);
    dialog->ShowSaveAsDialog(*this, f);
    IsCancelled = dialog->Cancelled();
    if (!IsCancelled) {
        DocName = dialog->DocName();
        FolderID = dialog->FolderID();
    }
}

void DBCC::ShowOpenDlg(QWidget *f, int32_t &docid, bool &IsCancelled)
{
    std::unique_ptr<OpenSaveAsForm> dialog = loadDocumentDialog(this);
    if (!dialog) {
        IsCancelled = true;
        return;
    }
    dialog->ShowOpenDialog(*this, f);
    // A double click beside the documents accepts the dialog with none chosen:
    // there is nothing to open, as after Cancel.
    IsCancelled = dialog->Cancelled() || dialog->docid() == -1;
    if (!IsCancelled)
        docid = dialog->docid();
}
