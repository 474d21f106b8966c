// The main window's side of the open document: the save offer that settles it
// before anything replaces it, opening a stored document or a new one from a
// template, saving, the caption and the document history, the recent
// databases, the document commands, and the editor's and the library's events.
#include "mainwin/MainWin.h"

#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/ProgramFolders.h"
#include "common/StartupFlags.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/FormsAndBusy.h"
#include "dbcontrol/DBCC.h"
#include "editor/widgets/CiboluxCC1.h"
#include "mainwin/DBView.h"
#include "mainwin/DocumentSideLinks.h"
#include "session/DBClass.h"
#include "ui/controls/UserControl.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <cmath>
#include <limits>

namespace {

const QString kMainWinDocumentModule = QStringLiteral("MainWin3");
const QString kCRLF = QStringLiteral("\r\n");

constexpr int32_t kProcOpenDocument = 201101;
constexpr int32_t kProcCreateNew = 201102;
constexpr int32_t kProcSave = 201103;
constexpr int32_t kProcSaveAs = 201104;
constexpr int32_t kProcEditorEvent = 201106;
constexpr int32_t kProcViewEvent = 201107;
constexpr int32_t kProcCommand = 201108;

// The window state as the program counts it: 0 normal, 1 minimised, 2 maximised.
int16_t windowStateOf(const QWidget *window)
{
    if (window->isMinimized())
        return 1;
    return window->isMaximized() ? 2 : 0;
}

// Keeps the window's state while it is not minimised, for the Word publisher's
// "come back" that was not preceded by a "step aside".
class WindowStateKeeper : public QObject {
public:
    WindowStateKeeper(MainWin *window) : QObject(window), window_(window) { window->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange) &&
            !window_->isMinimized())
            window_->savedWindowState = windowStateOf(window_);
        return false;
    }

private:
    MainWin *window_;
};

// Opens a document in the editor with its errors caught: true when the editor
// finished the open (it announces that last); otherwise the error's
// description, empty when the editor gave up without one.
bool openInEditor(CiboluxCC1 *doc, int32_t id, bool isnew, QString &description)
{
    bool finished = false;
    const QMetaObject::Connection watch =
        QObject::connect(doc, &CiboluxCC1::AfterOpenDocument, doc, [&finished] { finished = true; });
    try {
        doc->OpenDoc(id, isnew);
    } catch (const CxError &e) {
        description = e.Description();
    } catch (const std::exception &e) {
        description = QString::fromUtf8(e.what());
    }
    QObject::disconnect(watch);
    return finished;
}

} // namespace

void MainWin::setUpDocuments()
{
    recentDatabases_.setSection(QStringLiteral("RecentDatabases"));
    new WindowStateKeeper(this);

    auto editorEvent = [this](const char *name, auto &&body) {
        DebugMod::RunEntryPoint(kProcEditorEvent, kMainWinDocumentModule, QLatin1String(name), body);
    };
    connect(doc_, &CiboluxCC1::AnalysisChanged, this,
            [this, editorEvent] { editorEvent("Doc_AnalysisChanged", [this] { Doc_AnalysisChanged(); }); });
    connect(doc_, &CiboluxCC1::RequestOpenDocument, this, [this, editorEvent](QString &id, bool &newWindow) {
        editorEvent("Doc_RequestOpenDocument", [&] { Doc_RequestOpenDocument(id, newWindow); });
    });
    connect(doc_, &CiboluxCC1::Word97PublisherChange, this, [this, editorEvent](int16_t &status, Variant &value) {
        editorEvent("Doc_Word97PublisherChange", [&] { Doc_Word97PublisherChange(status, value); });
    });
    connect(doc_, &CiboluxCC1::StatusMessageChange, this, [this, editorEvent](QString &text) {
        editorEvent("Doc_StatusMessageChange", [&] { Doc_StatusMessageChange(text); });
    });
    connect(doc_, &CiboluxCC1::RequestSaveChanges, this, [this, editorEvent](bool &cancel, bool &prompt) {
        editorEvent("Doc_RequestSaveChanges", [&] { Doc_RequestSaveChanges(cancel, prompt); });
    });
    connect(doc_, &CiboluxCC1::RequestSaveAndClose, this,
            [this, editorEvent] { editorEvent("Doc_RequestSaveAndClose", [this] { Doc_RequestSaveAndClose(); }); });
    connect(doc_, &CiboluxCC1::BeforeRecalc, this,
            [this, editorEvent](bool &cancel) { editorEvent("Doc_BeforeRecalc", [&] { Doc_BeforeRecalc(cancel); }); });
    connect(doc_, &CiboluxCC1::ShowAnalysisChange, this,
            [this, editorEvent] { editorEvent("Doc_ShowAnalysisChange", [this] { Doc_ShowAnalysisChange(); }); });

    connect(view_, &DBView::Click, this, [this] {
        DebugMod::RunEntryPoint(kProcViewEvent, kMainWinDocumentModule, QStringLiteral("DBView_Click"), [this] { DBView_Click(); });
    });
    connect(view_, &DBView::RequestOpenDocument, this, [this](int32_t id) {
        DebugMod::RunEntryPoint(kProcViewEvent, kMainWinDocumentModule, QStringLiteral("DBView_RequestOpenDocument"),
                                [&] { DBView_RequestOpenDocument(id); });
    });
    connect(view_, &DBView::UserAction, this, [this](int16_t action, const QString &param1, const QString &param2) {
        DebugMod::RunEntryPoint(kProcViewEvent, kMainWinDocumentModule, QStringLiteral("DBView_UserAction"),
                                [&] { DBView_UserAction(action, param1, param2); });
    });

    // The document commands of the File menu.
    connectCommand("SaveCmd", &MainWin::SaveCmd_Click);
    connectCommand("SaveAsCmd", &MainWin::SaveAsCmd_Click);
    connectCommand("PublishCmd", &MainWin::PublishCmd_Click);
    connectCommand("Save1Cmd", &MainWin::Save1Cmd_Click);
    connectCommand("SaveAllCmd", &MainWin::SaveAllCmd_Click);
    connect(this, &MainWin::ControlArrayClick, this, [this](const QString &array, int index) {
        if (array == QLatin1String("NewDoc"))
            DebugMod::RunEntryPoint(kProcCommand, kMainWinDocumentModule, QStringLiteral("NewDoc_Click"),
                                    [&] { NewDoc_Click(ControlArrayEntry(array, index)); });
        else if (array == QLatin1String("RecentDatabases"))
            DebugMod::RunEntryPoint(kProcCommand, kMainWinDocumentModule, QStringLiteral("RecentDatabases_Click"),
                                    [&] { RecentDatabases_Click(static_cast<int16_t>(index)); });
    });
}

void MainWin::connectCommand(const char *name, void (MainWin::*handler)())
{
    QAction *action = Command(QLatin1String(name));
    if (!action)
        return;
    const QString procName = QLatin1String(name) + QStringLiteral("_Click");
    connect(action, &QAction::triggered, this, [this, handler, procName] {
        DebugMod::RunEntryPoint(kProcCommand, kMainWinDocumentModule, procName, [this, handler] { (this->*handler)(); });
    });
}

bool MainWin::hasOpenDatabase() const
{
    const ::DBClass *session = db_->DBClass();
    return session && session->DB();
}

bool MainWin::openStartUpDocument()
{
    if (!hasOpenDatabase())
        return false;
    const int32_t templateId = db_->StartUpTemplateID();
    if (!db_->DocExists(templateId))
        return false;
    doc_->OpenDoc(templateId, true);
    return doc_->isnew() && doc_->Properties(QStringLiteral("BasedOnTemplateID")).ToInt32() == templateId;
}

// ---- Settling, opening, creating and saving

QString MainWin::DocumentName() const
{
    return doc_->DocName();
}

void MainWin::SaveChanges(bool &cancel, bool prompt)
{
    cancel = false;
    if (!hasOpenDatabase() || db_->IsReadOnly() || !doc_->Dirty() || DebugMod::StressTestRunning)
        return;
    int answer = GlobalX::Msg::ResultYes;
    if (prompt && !MainModule::SaveTestMode)
        answer = GlobalX::AskYesNoCancel(QStringLiteral("Save Changes to ") + DocumentName() + QStringLiteral("?"),
                                         QStringLiteral("Save"));
    if (answer == GlobalX::Msg::ResultCancel) {
        cancel = true;
    } else if (answer == GlobalX::Msg::ResultYes) {
        if (!MainModule::SaveTestMode && (doc_->isnew() || doc_->IsReadOnly())) {
            bool success = false;
            SaveAs(success);
            cancel = !success;
        } else {
            Save(cancel);
        }
    }
}

void MainWin::Save(bool &cancel)
{
    DebugMod::ProcFrame frame(kProcSave);
    SetStatusMsg(QStringLiteral("Saving"));
    GlobalX::SetBusy(this, true);
    cancel = false;
    doc_->CreateMissingDocuments(this, cancel);
    if (!cancel) {
        bool saved = false;
        doc_->Save2(this, saved);
        cancel = !saved;
    }
    if (!cancel) {
        InstalledDocumentSideLinks().RefreshFileMenu(*this);
        view_->Refresh();
        SetCaption();
    }
    GlobalX::SetBusy(this, false);
    SetStatusMsg(QString());
}

void MainWin::SaveAs(bool &success)
{
    DebugMod::ProcFrame frame(kProcSaveAs);
    success = false;
    if (!hasOpenDatabase() || db_->IsReadOnly())
        return;
    bool cancel = false;
    doc_->CreateMissingDocuments(this, cancel);
    if (!cancel) {
        // No hourglass over the editor's dialog.
        doc_->SaveAs2(this, success);
        if (success) {
            GlobalX::SetBusy(this, true);
            InstalledDocumentSideLinks().RefreshFileMenu(*this);
            view_->Refresh();
            SetCaption();
            GlobalX::SetBusy(this, false);
        }
    }
    SetStatusMsg(QString());
}

void MainWin::OpenDocument(int32_t id, bool &success)
{
    DebugMod::ProcFrame frame(kProcOpenDocument);
    success = false;
    DocumentSideLinks &links = InstalledDocumentSideLinks();
    if (links.IsPrintPreview(*this))
        links.LeavePrintPreview(*this);
    if (!hasOpenDatabase() || !db_->DocExists(id)) {
        GlobalX::InformationBox(QStringLiteral("This document does not exist."));
        return;
    }
    GlobalX::SetBusy(this, true);
    SetStatusMsg(QStringLiteral("Opening ") + db_->DocName(id) + QStringLiteral("..."));

    QString description;
    success = openInEditor(doc_, id, false, description) && !doc_->isnew() && doc_->docid() == id;
    if (!success) {
        GlobalX::InformationBox(QStringLiteral("Unable to open document.") +
                                (description.isEmpty() ? QString() : kCRLF + kCRLF + description));
        const int32_t templateId = db_->StartUpTemplateID();
        QString fallbackDescription;
        const bool fellBack =
            db_->DocExists(templateId) && openInEditor(doc_, templateId, true, fallbackDescription) && doc_->isnew();
        if (!fellBack) {
            WER::ReportAssert(false, QStringLiteral("MW7766-") +
                                         (fallbackDescription.isEmpty() ? description : fallbackDescription));
            // Back here only while another report is under way.
            SetStatusMsg(QString());
            GlobalX::SetBusy(this, false);
            close();
            return;
        }
    }
    SetCaption();
    doc_->setVisible(true);
    syncAnalysisPane();
    links.RefreshLabelCommands(*this);
    SetStatusMsg(QString());
    GlobalX::SetBusy(this, false);
}

void MainWin::CreateNew(int32_t templateId, bool &cancel)
{
    DebugMod::ProcFrame frame(kProcCreateNew);
    bool offerCancelled = false;
    SaveChanges(offerCancelled, true);
    if (offerCancelled) {
        cancel = true;
        return;
    }
    DocumentSideLinks &links = InstalledDocumentSideLinks();
    if (links.IsPrintPreview(*this))
        links.LeavePrintPreview(*this);

    GlobalX::SetBusy(this, true);
    doc_->Clear();
    QString description;
    if (!openInEditor(doc_, templateId, true, description) || !doc_->isnew())
        WER::ReportAssert(false, QStringLiteral("MW545488-") + description);
    doc_->setProperties(QStringLiteral("BasedOnTemplateID"), Variant(templateId));
    doc_->setDirty(false);
    syncAnalysisPane();
    SetCaption();
    links.RefreshLabelCommands(*this);
    GlobalX::SetBusy(this, false);
    cancel = false;
    if (hasOpenDatabase() && db_->DBClass()->IsDocWizard(templateId))
        doc_->ShowDietHistoryWizard();
}

void MainWin::FileOpen()
{
    bool cancel = false;
    SaveChanges(cancel, true);
    if (cancel)
        return;
    int32_t id = 0;
    bool cancelled = true;
    db_->ShowOpenDlg(this, id, cancelled);
    if (cancelled)
        return;
    bool success = false;
    OpenDocument(id, success);
}

void MainWin::SetCaption()
{
    if (!hasOpenDatabase())
        return;
    QString name = db_->DBClass()->DatabaseName();
    if (name.isEmpty())
        name = QStringLiteral("New");
    QString caption = GlobalX::ProductTitle();
    // A database named as the program's folder is the program's own.
    if (name.compare(GlobalX::FileBaseName(GlobalX::ProgramFolder()), Qt::CaseInsensitive) != 0)
        caption += QStringLiteral(" [") + name + QStringLiteral("]");
    if (db_->IsReadOnly())
        caption += QStringLiteral(" Read-only");
    setWindowTitle(caption);

    if (doc_->isnew() || doc_->IsFile())
        history_.Add(QString(), 0);
    else
        history_.Add(doc_->DocName(), doc_->docid());
    InstalledDocumentSideLinks().RefreshFileMenu(*this);
}

void MainWin::DisableUI()
{
    setEnabled(false);
    for (QWidget *child : findChildren<QWidget *>()) {
        if (auto *control = qobject_cast<UserControl *>(child))
            control->DisableUI();
        else if (child->metaObject()->indexOfMethod("DisableUI()") >= 0)
            QMetaObject::invokeMethod(child, "DisableUI");
        child->setEnabled(false);
    }
    for (QAction *action : findChildren<QAction *>())
        action->setEnabled(false);
}

void MainWin::syncAnalysisPane()
{
    const bool shown = doc_->ShowSummary();
    if (QAction *pane = Command(QStringLiteral("AnalysesPaneCmd")))
        pane->setChecked(shown);
    InstalledDocumentSideLinks().SyncAnalysisPaneButton(*this, shown);
}

// ---- The document history

void MainWin::BrowseTo(int16_t index)
{
    // A history entry opens as Back and Next open theirs.
    if (index < 1 || index > history_.count())
        return;
    goTo(index);
}

// ---- The recent databases

void MainWin::AddRecentDatabase(const QString &path)
{
    if (IsRecentDatabaseCandidate(path))
        recentDatabases_.Add(path);
    FillRecentDatabases();
}

void MainWin::FillRecentDatabases()
{
    // The entries of File > Open's recent-database array, one for each database
    // of the list but the open one; the array grows and hides, never shrinks.
    const QString array = QStringLiteral("RecentDatabases");
    const QVector<RecentDatabaseItem> items = RecentDatabaseItems(recentDatabases_, db_->DatabasePath());
    bool anyShown = false;
    for (int16_t i = 1; i <= items.size(); ++i) {
        QAction *item = LoadControlArrayEntry(array, i);
        if (!item)
            break;
        const RecentDatabaseItem &entry = items[i - 1];
        item->setVisible(entry.visible);
        if (entry.visible) {
            item->setText(entry.caption);
            item->setData(entry.path);
            anyShown = true;
        }
    }
    for (int i = int(items.size()) + 1; i < ControlArrayUBound(array); ++i)
        if (QAction *item = ControlArrayEntry(array, i))
            item->setVisible(false);
    if (QAction *separator = Command(QStringLiteral("RecentDatabasesSep")))
        separator->setVisible(anyShown);
}

void MainWin::RecentDatabases_Click(int16_t index)
{
    bool cancel = false;
    SaveChanges(cancel, true);
    if (cancel)
        return;
    // The list, not the item's Tag: another window may have changed it since.
    InstalledDocumentSideLinks().OpenDatabase(*this, recentDatabases_.FileName(index));
}

// ---- The editor's events

void MainWin::Doc_AnalysisChanged()
{
    DocumentSideLinks &links = InstalledDocumentSideLinks();
    if (links.IsGraphWindowOpen(*this))
        links.RefreshGraphWindow(*this);
    if (links.IsLabelWindowOpen(*this))
        links.RefreshLabelWindow(*this);
}

void MainWin::Doc_RequestOpenDocument(QString &documentId, bool &newWindow)
{
    // Documents open only in the one editor of the window.
    if (newWindow)
        return;
    // The editor sends ids of the open database; any other text opens nothing.
    bool isNumber = false;
    const double value = documentId.trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value))
        return;
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<int32_t>::min() || rounded > std::numeric_limits<int32_t>::max())
        return;
    bool cancel = false;
    SaveChanges(cancel, true);
    if (cancel)
        return;
    bool success = false;
    OpenDocument(static_cast<int32_t>(rounded), success);
}

void MainWin::Doc_Word97PublisherChange(int16_t &status, Variant &value)
{
    switch (status) {
    case 10: // step aside
        savedWindowState = windowStateOf(this);
        setWindowState((windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen)) | Qt::WindowMinimized);
        break;
    case 1: // come back
        if (savedWindowState < 0 || savedWindowState > 2)
            savedWindowState = 2;
        setWindowState(savedWindowState == 2   ? Qt::WindowMaximized
                       : savedWindowState == 1 ? Qt::WindowMinimized
                                               : Qt::WindowNoState);
        break;
    case 2: { // open a document
        const int32_t id = GlobalX::LongOrDefault(value, -1);
        if (!hasOpenDatabase() || !db_->DocExists(id)) {
            GlobalX::ShowError(QStringLiteral("Document not found."));
            return;
        }
        bool cancel = false;
        SaveChanges(cancel, true);
        if (cancel)
            return;
        if (!GlobalX::AskYesNo(QStringLiteral("Open ") + db_->DocName(id) + QStringLiteral("?"), QString()))
            return;
        bool success = false;
        OpenDocument(id, success);
        doc_->Refresh2();
        doc_->setDirty(false);
        break;
    }
    default:
        break;
    }
}

void MainWin::Doc_StatusMessageChange(QString &text)
{
    SetStatusMsg(text);
}

void MainWin::Doc_RequestSaveChanges(bool &cancel, bool &prompt)
{
    SaveChanges(cancel, prompt);
}

void MainWin::Doc_RequestSaveAndClose()
{
    DocumentSideLinks &links = InstalledDocumentSideLinks();
    if (links.SaveToServer(*this))
        links.StartNextInterview(*this);
}

void MainWin::Doc_BeforeRecalc(bool &cancel)
{
    // Recalculate for the graphs window alone: a label window or no graphs
    // window needs no fresh analysis unless the editor's own pane shows.
    DocumentSideLinks &links = InstalledDocumentSideLinks();
    cancel = links.IsLabelWindowOpen(*this) || !links.IsGraphWindowOpen(*this);
}

void MainWin::Doc_ShowAnalysisChange()
{
    syncAnalysisPane();
}

// ---- The navigation pane's events

void MainWin::DBView_RequestOpenDocument(int32_t id)
{
    bool cancel = false;
    SaveChanges(cancel, true);
    if (cancel)
        return;
    bool success = false;
    OpenDocument(id, success);
    // The where-used request: the grid marks the rows of the selected document.
    if (success && (MainModule::ExtendedFeaturesOn || DebugMod::DeveloperMode))
        doc_->FindFood(QString::number(view_->docid()));
}

void MainWin::DBView_Click()
{
    OpenSelectedDocument();
}

void MainWin::DBView_UserAction(int16_t action, const QString &param1, const QString &param2)
{
    // The open document deleted from the database: saving stores it anew.
    if (!doc_->isnew() && hasOpenDatabase() && !db_->DocExists(doc_->docid()))
        doc_->setisnew(true);
    doc_->Refresh2(false, false);
    if (action == 1 && param1.compare(QString::number(doc_->docid()), Qt::CaseInsensitive) == 0 && !doc_->isnew())
        doc_->setDocName(param2);
    SetCaption();
    RefreshNewDocumentMenu();
}

// ---- The document commands

void MainWin::NewDoc_Click(QAction *item)
{
    if (!item)
        return;
    bool isNumber = false;
    const int32_t templateId = item->data().toInt(&isNumber);
    if (!isNumber)
        return;
    bool cancel = false;
    CreateNew(templateId, cancel);
    if (!cancel)
        RefreshNewDocumentMenu();
}

void MainWin::PublishCmd_Click()
{
    if (doc_->isnew()) {
        QString name = doc_->DocName();
        const QString question = QStringLiteral("You must save ") + GlobalX::SentenceCase(name) +
                                 QStringLiteral(" before") + kCRLF +
                                 QStringLiteral("it can be published for the first time.") + kCRLF + kCRLF +
                                 QStringLiteral("Save now?");
        if (GlobalX::AskYesNo(question, QString())) {
            bool cancel = false;
            Save(cancel);
            if (cancel)
                return;
        }
    }
    if (doc_->isnew())
        return;
    GlobalX::SetBusy(this, true);
    doc_->PublishWithMSWord(true);
    GlobalX::SetBusy(this, false);
}

void MainWin::Save1Cmd_Click()
{
    GlobalX::InformationBox(QStringLiteral("save 1 - just save the doc; remember if new then use defsault name"),
                            QString());
}

void MainWin::SaveAllCmd_Click()
{
    GlobalX::InformationBox(
        QStringLiteral("save all - display dialog listing all changed docs; with option to 'show changes' and revert"),
        QString());
}
