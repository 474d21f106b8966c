// The XML documents page: its steps, its two per-database settings
// ("XMLPublisher"), the publication with its six messages, each of which ends
// on the last step saying the publication did not complete, and the refusal of
// the window's close while the publication runs.
#include "labelpublishing/widgets/PublishXMLDocumentsWizard.h"

#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/INIFile.h"
#include "data/access/MyDatabase.h"
#include "dbadmin/browser/widgets/FoldersLB.h"
#include "labelpublishing/DocFoodNames.h"
#include "labelpublishing/XMLDocumentor.h"
#include "session/LabelPublishing.h"
#include "session/DBClass.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Drives a recipe publication as a walk over wizard panes, of which 0, 3, 5, 6, 7 and 8 are used.
// Next and Back both lead to ValidatePublishPage, which shows the step, sets the page state and
// saves the settings; reaching step 7 runs the whole publication inside that call and then moves
// on to step 8. Init has to come first, because the folder list, the settings and the publication
// all use the session it stores. The publishing_ flag links the run to the event filter, which
// refuses the frame's close while it is set.
const QString kXmlModule = QStringLiteral("PublishXMLDocumentsWizard");

QString xmlSection()
{
    return QString::fromLatin1(PublishXMLDocumentsWizard::SettingsSection);
}

// The publisher folder: cx.ini's "XmlPublisherPath", else the program's own.
QString publisherFolder()
{
    const QString stored = IniSettings.value(QStringLiteral("XmlPublisherPath"));
    return stored.isEmpty() ? GlobalX::ProgramFolder() + QStringLiteral("/XMLPublisher") : stored;
}

} // namespace

PublishXMLDocumentsWizard::PublishXMLDocumentsWizard(QWidget *parent) : LabelWizardPage(parent)
{
    setObjectName(QString::fromLatin1(TypeName));
    AddText(Step(0), "Label3",
            QStringLiteral("This wizard guides you though the steps to publish recipe information from your Cibolux "
                           "database."));
    AddText(Step(3), "Label19", QStringLiteral("Which folders contain the documents you want to publish?"));
    AddText(Step(3), "Label8",
            QStringLiteral("Cibolux will publish data for recipes in the folders that you select below. Documents in "
                           "other folders will not be published."));
    foldersToPublish_ = Add(Step(3), "FoldersToPublish", new FoldersLB);
    foldersToPublish_->setMinimumHeight(140);
    AddText(Step(5), "Label20", QStringLiteral("Cibolux will publish data to location specified below."));
    AddText(Step(5), "Label1", QStringLiteral("What is the pathname for the folder to use?"));
    folderPath_ = Add(Step(5), "FolderPath", new QLineEdit);
    AddText(Step(6), "Label9", QStringLiteral("Cibolux is now ready to publish this data."));
    msg_ = Add(Step(7), "Msg", new QLineEdit(QStringLiteral(".")));
    msg_->setReadOnly(true);
    progress_ = Add(Step(7), "Progress", new ProgressBarEx);
    progress_->hide();
    finishedText_ = AddText(Step(8), "Label11", FinishedLine());
    // Has to follow the last Add: the stretch goes to the end of each step's layout and keeps the
    // widgets together at the top. The cast relies on every step being laid out by a QVBoxLayout.
    for (int i = 0; i < kSteps; ++i)
        static_cast<QVBoxLayout *>(Step(i)->layout())->addStretch();
}

PublishXMLDocumentsWizard::~PublishXMLDocumentsWizard()
{
    // window() returns the page itself when it stands alone, and then there is no frame to detach
    // from. Removing a filter that was never installed does nothing in Qt, so a page destroyed
    // before Init passes through here as well.
    if (QWidget *frame = window(); frame && frame != this)
        frame->removeEventFilter(this);
}

void PublishXMLDocumentsWizard::Init(DBClass *session)
{
    for (int i : {0, 3, 5, 6, 7, 8})
        Panes()->setTabVisible(i, true);
    for (int i : {1, 2, 4})
        Panes()->setTabVisible(i, false);
    Panes()->setCurrentIndex(0);
    SetCaptions(QStringLiteral("Cibolux XML Publisher"), QStringLiteral("Publish Cibolux recipes data for web deployment."));
    // The frame's close is refused while the publication runs.
    if (QWidget *frame = Host())
        frame->installEventFilter(this);

    session_ = session;
    foldersToPublish_->SetDB2(session);
    // The key is set before GetSettings so that the ticks are read from this page's own entry.
    // Both settings must be loaded before the ValidatePublishPage call at the end of Init, since
    // that call already saves them back.
    foldersToPublish_->setRegKey(QStringLiteral("XMLPublisherFolders"));
    foldersToPublish_->GetSettings();
    folderPath_->setText(session->GetUserSetting(xmlSection(), QStringLiteral("FolderPath"), Variant(QString()),
                                                 Win32API::SettingType::Text));
    setCurrentState(1);
    ValidatePublishPage(0);
}

void PublishXMLDocumentsWizard::Action(int32_t code)
{
    DebugMod::RunWithHandler(-1, kXmlModule, QStringLiteral("Action"), [&] {
        if (code == 1) {
            // An output folder of blanks cannot be published to: refused here,
            // before anything is marked.
            if (CurrentStep() == 5 && folderPath_->text().trimmed().isEmpty()) {
                // Trimming serves the test only; the path is stored and used as typed. Returning
                // here keeps the user on step 5 and skips the save that a page change makes.
                GlobalX::InformationBox(QStringLiteral("Path required."));
                return;
            }
            ValidatePublishPage(CurrentStep() + 1);
        } else if (code == 2) {
            ValidatePublishPage(CurrentStep() - 1);
        }
    });
}

// Action passes the plain neighbour of the current step, for example 0 + 1 = 1, which is a hidden
// pane, so the number goes through TargetStep before it is used. A result without a case changes
// neither pane nor state, but the settings are still saved.
void PublishXMLDocumentsWizard::ValidatePublishPage(int n)
{
    n = TargetStep(n);
    switch (n) {
    case 0:
        setCurrentState(1);
        Panes()->setCurrentIndex(0);
        break;
    case 3:
    case 5:
    case 6:
        setCurrentState(2);
        Panes()->setCurrentIndex(n);
        break;
    case 7: {
        Panes()->setCurrentIndex(7);
        setCurrentState(3);
        bool published = false;
        try {
            published = PublishXMLDocuments();
        } catch (...) {
            // Ending has already hidden the bar and cleared this flag while the exception left
            // PublishXMLDocuments. What sets this path apart is state 6 and the rethrow, which
            // leaves pane 7 showing and skips both step 8 and the save.
            publishing_ = false;
            setCurrentState(6);
            throw;
        }
        // Set for both outcomes, because the label may still hold the text of an earlier run.
        finishedText_->setText(published ? FinishedLine() : NotCompletedLine());
        setCurrentState(5);
        ValidatePublishPage(8);
        break;
    }
    case 8:
        setCurrentState(5);
        Panes()->setCurrentIndex(8);
        break;
    default:
        break;
    }
    storeSettings();
}

void PublishXMLDocumentsWizard::storeSettings()
{
    foldersToPublish_->SaveSettings();
    session_->SaveUserSetting(xmlSection(), QStringLiteral("FolderPath"), Variant(folderPath_->text()));
}

bool PublishXMLDocumentsWizard::PublishXMLDocuments()
{
    // Cleans up on every way out, early returns and exceptions included. Without it a refused run
    // would leave publishing_ set and the frame could no longer be closed.
    struct Ending {
        PublishXMLDocumentsWizard *page;
        ~Ending()
        {
            page->progress_->hide();
            page->publishing_ = false;
        }
    } ending{this};
    (void)ending;

    // A missing documentor and one of another type both give a null pointer after the cast, and
    // are turned into the same error as a failed creation. Ending here happens before publishing_
    // is set and before any folder is marked.
    try {
        documentor_ = std::dynamic_pointer_cast<XMLDocumentor>(InstalledLabelPublishing().NewXMLDocumentor());
        if (!documentor_)
            throw CxError(CxErr::CannotCreateObject, QStringLiteral("The XML documentor is not installed"));
    } catch (const CxError &e) {
        GlobalX::ErrorBox(QStringLiteral("Unable to publish data: ") + e.Description());
        return false;
    }
    connect(documentor_.get(), &XMLDocumentor::ProgressPercent, this, [this](int32_t percent) {
        progress_->SetValue(percent);
    });
    publishing_ = true;
    setCurrentState(4);

    // Writes the mark of every listed folder, not just the ticked ones, so that a folder unticked
    // since the last run loses its mark. Nothing further down undoes the marks when a later check
    // ends the run.
    for (int16_t row = 0; row < foldersToPublish_->ListCount(); ++row)
        session_->setFolderIsPublishedForLabels(foldersToPublish_->ItemData(row).toInt(),
                                                foldersToPublish_->Selected(row));
    const QString output = folderPath_->text();
    const QFileInfo place(output);
    // Tested ahead of the folder check so that a plain file at this path gets its own message and
    // CreateFolder is not tried on it.
    if (place.exists() && !place.isDir()) {
        GlobalX::ErrorBox(QStringLiteral("A file with this name already exists: ") + output);
        return false;
    }
    if (!Win32API::FolderExists(output)) {
        msg_->setText(QStringLiteral("Creating folder..."));
        try {
            Win32API::CreateFolder(output);
        } catch (const CxError &e) {
            GlobalX::InformationBox(e.Description());
            return false;
        }
        msg_->clear();
    }
    // Looks again after the creation: CreateFolder reports failure by throwing, and this also
    // stops the run if it returned without the folder being there.
    if (!Win32API::FolderExists(output)) {
        GlobalX::ErrorBox(QStringLiteral("Folder does not exist: ") + output);
        return false;
    }

    progress_->SetValue(0);
    progress_->show();
    msg_->setText(QStringLiteral("Updating current database..."));
    // The first callback receives the number of steps and sizes the bar, the second advances it by
    // one. repaint() draws at once, without waiting for control to return to the event loop.
    DocFoodNames::RefreshDocFoodNames(*session_, {[this](int32_t maximum) {
                                                      progress_->SetMax(maximum);
                                                      repaint();
                                                  },
                                                  [this] { progress_->Increment(); }});
    progress_->SetValue(0);
    msg_->setText(QStringLiteral("Updating current database..."));
    // The destination is the session's own database, so this run renews the program's label tables
    // rather than an outside file. Skipped documents are reported to the user afterwards, but they
    // do not end the publication.
    PublishLabelsSettings tables;
    tables.destination = session_->DB();
    tables.withoutNumericColumns = true;
    const PublishLabelsResult result = RunPublishLabels(*session_, tables, progress_);
    TellSkippedDocuments(result.skippedDocuments);
    progress_->SetValue(0);
    msg_->setText(QStringLiteral("Publishing..."));
    msg_->repaint();
    // The documentor reports percentages, so the bar needs a range of 100 for its values to be set
    // unchanged: 40 fills it to 40 of 100. The earlier phases sized the same bar by their own
    // counts.
    progress_->SetMax(100);

    for (int16_t row = 0; row < foldersToPublish_->ListCount(); ++row)
        if (foldersToPublish_->Selected(row))
            documentor_->AddFolderId(foldersToPublish_->ItemData(row).toInt());
    documentor_->SetDatabasePath(session_->DatabasePath());
    const QString publisher = publisherFolder();
    if (!Win32API::FolderExists(publisher)) {
        GlobalX::ErrorBox(QStringLiteral("Folder ") + publisher + QStringLiteral(" does not exist."));
        return false;
    }
    documentor_->SetPublisherFolder(publisher);
    documentor_->SetOutputFolder(output);
    // In developer mode a CxError from the documentor is shown with its number and ends as an
    // ordinary "not completed" result on step 8. Otherwise it travels up through
    // ValidatePublishPage, which sets state 6, to the handler in Action.
    if (DebugMod::DeveloperMode) {
        try {
            documentor_->Run();
        } catch (const CxError &e) {
            GlobalX::ErrorBox(QStringLiteral("Error running Documentor: ") + e.Description() + QStringLiteral(" (") +
                              QString::number(e.Number()) + QLatin1Char(')'));
            return false;
        }
    } else {
        documentor_->Run();
    }
    progress_->hide();
    msg_->clear();
    return true;
}

bool PublishXMLDocumentsWizard::eventFilter(QObject *watched, QEvent *event)
{
    // Both actions are needed. A close event starts out accepted, so ignore() is what keeps the
    // frame open, while returning true stops the event from reaching the frame's own handler.
    // Events of other objects, and closes outside a run, go on to the base class.
    if (event->type() == QEvent::Close && publishing_ && watched == Host()) {
        event->ignore();
        GlobalX::InformationBox(QStringLiteral("Waiting for action to end..."));
        return true;
    }
    return LabelWizardPage::eventFilter(watched, event);
}
