// The label publishing page: its steps, its per-database settings ("PLI"),
// the page switch with the destination checks, the driver that opens the label
// database and runs the publication twice, and the changes report. An end that
// did not publish says so on the last step in place of the finished line.
#include "labelpublishing/widgets/PublishLabellingInfoWizard.h"

#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "common/ShellServices.h"
#include "common/diagnostics/DebugMod.h"
#include "data/access/MyDatabase.h"
#include "dbadmin/GetDBDlg.h"
#include "dbadmin/lists/widgets/cxObjectsSelListBox.h"
#include "labelpublishing/ChangesReport.h"
#include "labelpublishing/LabelDestinations.h"
#include "session/DBClass.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Takes the user from choosing folders to a finished or stopped publication. Init fills the steps
// from the session and its stored settings and must come before Action, since later work uses
// session_ without a check. Action turns the frame's codes into moves for ValidatePublishPage,
// which checks input, sets the frame's state and, on step 7, runs PublishLabellingInfo within the
// same call. That run writes to the chosen destination and then to the session's own database, the
// one ShowChangesSincelastPublished compares with. Button and timer signals come in through
// handler.
const QString kPliModule = QStringLiteral("PublishLabellingInfoWizard");
constexpr int32_t kFolderObjects = 4;

// The one way in for the page's signals: each body runs inside DebugMod::RunEntryPoint under the
// module's name and its own. A new connection should use it too, so that its work is run and named
// in the same way.
template <class Body>
void handler(const char *name, Body &&body)
{
    DebugMod::RunEntryPoint(-1, kPliModule, QString::fromLatin1(name), std::forward<Body>(body));
}

QString pliSection()
{
    return QString::fromLatin1(PublishLabellingInfoWizard::SettingsSection);
}

// A line box with its Browse button to its right.
QWidget *pathRow(QLineEdit *box, QPushButton *browse)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box, 1);
    layout->addWidget(browse);
    return row;
}

} // namespace

PublishLabellingInfoWizard::PublishLabellingInfoWizard(QWidget *parent) : LabelWizardPage(parent)
{
    setObjectName(QString::fromLatin1(TypeName));

    QWidget *folders = Step(3);
    AddText(folders, "Label8",
            QStringLiteral("Cibolux will publish nutrition labelling data for all documents in the folders that you "
                           "select below. Documents in other folders will not be published."));
    AddText(folders, "Label19", QStringLiteral("Which folders contain the documents you want to publish?"));
    foldersToPublish_ = Add(folders, "FoldersToPublish", new cxObjectsSelListBox);
    // Set here in the constructor, so the list knows its kind of object before Init gives it a
    // session.
    foldersToPublish_->setObjectType(kFolderObjects);
    foldersToPublish_->setMinimumHeight(120);
    auto *changesRow = new QWidget;
    auto *changesLayout = new QHBoxLayout(changesRow);
    changesLayout->setContentsMargins(0, 0, 0, 0);
    commandShowChanges_ = new QPushButton(QStringLiteral("&Show Changes Since Last Published"));
    commandShowChanges_->setObjectName(QStringLiteral("CommandShowChanges"));
    showChangesProgressBar_ = new ProgressBarEx;
    showChangesProgressBar_->setObjectName(QStringLiteral("ShowChangesProgressBar"));
    showChangesProgressBar_->hide();
    changesLayout->addWidget(commandShowChanges_);
    changesLayout->addWidget(showChangesProgressBar_, 1);
    // The button keeps its own width while the bar is hidden.
    changesLayout->addStretch();
    folders->layout()->addWidget(changesRow);

    QWidget *format = Step(4);
    AddText(format, "Label5", QStringLiteral("Which format would you like to publish labelling information in?"));
    optionMSAccess_ = Add(format, "OptionMSAccess", new QRadioButton(QStringLiteral("As Microsoft Access database")));
    optionTabFiles_ = Add(format, "OptionTabFiles", new QRadioButton(QStringLiteral("Tab delimited text files")));

    QWidget *destination = Step(5);
    AddText(destination, "Label20", QStringLiteral("Cibolux will publish data to location specified below."));
    pictureMSAccess_ = Add(destination, "PictureMSAccess", new QWidget);
    auto *access = new QVBoxLayout(pictureMSAccess_);
    access->setContentsMargins(0, 0, 0, 0);
    auto *accessText = new QLabel(QStringLiteral("What is the pathname for the Microsoft Access database?"));
    accessText->setObjectName(QStringLiteral("CabLabel1"));
    access->addWidget(accessText);
    destFileName_ = new QLineEdit;
    destFileName_->setObjectName(QStringLiteral("DestFileName"));
    destFileBrowse_ = new QPushButton(QStringLiteral("&Browse..."));
    destFileBrowse_->setObjectName(QStringLiteral("DestFileBrowse"));
    access->addWidget(pathRow(destFileName_, destFileBrowse_));
    versionFrame_ = new QGroupBox(QStringLiteral("Database Version"));
    versionFrame_->setObjectName(QStringLiteral("VersionFrame"));
    auto *versions = new QVBoxLayout(versionFrame_);
    access2000Btn_ = new QRadioButton(QStringLiteral("Microsoft Access 2000"));
    access2000Btn_->setObjectName(QStringLiteral("Access2000Btn"));
    access97Btn_ = new QRadioButton(QStringLiteral("Microsoft Access 97"));
    access97Btn_->setObjectName(QStringLiteral("Access97Btn"));
    versions->addWidget(access2000Btn_);
    versions->addWidget(access97Btn_);
    access->addWidget(versionFrame_);
    pictureTabFiles_ = Add(destination, "PictureTabFiles", new QWidget);
    auto *files = new QVBoxLayout(pictureTabFiles_);
    files->setContentsMargins(0, 0, 0, 0);
    auto *filesText = new QLabel(QStringLiteral("What is the pathname for the folder to create labelling files?"));
    filesText->setObjectName(QStringLiteral("Label1"));
    files->addWidget(filesText);
    folderPath_ = new QLineEdit;
    folderPath_->setObjectName(QStringLiteral("FolderPath"));
    commandFolderBrowse_ = new QPushButton(QStringLiteral("&Browse..."));
    commandFolderBrowse_->setObjectName(QStringLiteral("CommandFolderBrowse"));
    files->addWidget(pathRow(folderPath_, commandFolderBrowse_));
    files->addStretch();
    // The two destination panels share step 5. The database panel shows at first, and
    // showDestinationPanel later keeps just one of them visible.
    pictureTabFiles_->hide();
    fileExistsTimer_ = new QTimer(this);
    fileExistsTimer_->setObjectName(QStringLiteral("FileExistsTimer"));
    // Each change of the path restarts the timer, so the file check runs once, 200 ms after the
    // last keystroke, and not for each letter typed.
    fileExistsTimer_->setInterval(200);

    AddText(Step(6), "Label9", QStringLiteral("Cibolux is now ready to publish this data."));
    progress_ = Add(Step(7), "Progress", new ProgressBarEx);
    msg_ = Add(Step(7), "Msg", new QLineEdit);
    msg_->setReadOnly(true);
    finishedText_ = AddText(Step(8), "Label11", FinishedLine());
    viewResultsCmd_ = Add(Step(8), "ViewResultsCmd", new QPushButton(QStringLiteral("View results in Microsoft Access")));
    viewResultsCmd_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // Comes after all controls are added, so that the stretch lies below them and keeps them at
    // the top. The cast holds because the base constructor gives each step a QVBoxLayout.
    for (int i = 0; i < kSteps; ++i)
        static_cast<QVBoxLayout *>(Step(i)->layout())->addStretch();

    connect(commandShowChanges_, &QPushButton::clicked, this,
            [this] { handler("CommandShowChanges_Click", [this] { ShowChangesSincelastPublished(); }); });
    connect(destFileBrowse_, &QPushButton::clicked, this,
            [this] { handler("DestFileBrowse_Click", [this] { destFileBrowseClicked(); }); });
    connect(commandFolderBrowse_, &QPushButton::clicked, this,
            [this] { handler("CommandFolderBrowse_Click", [this] { commandFolderBrowseClicked(); }); });
    connect(destFileName_, &QLineEdit::textChanged, this,
            [this] { handler("DestFileName_Change", [this] { fileExistsTimer_->start(); }); });
    connect(fileExistsTimer_, &QTimer::timeout, this,
            [this] { handler("FileExistsTimer_Timer", [this] { fileExistsTimerFired(); }); });
    connect(viewResultsCmd_, &QPushButton::clicked, this,
            [this] { handler("ViewResultsCmd_Click", [this] { viewResultsClicked(); }); });
}

PublishLabellingInfoWizard::~PublishLabellingInfoWizard() = default;

void PublishLabellingInfoWizard::Init(DBClass *session, bool unused)
{
    (void)unused;
    Panes()->setCurrentIndex(3);
    SetCaptions(QStringLiteral("Publish Labelling Information"), QStringLiteral("Publish labelling information"));

    session_ = session;
    foldersToPublish_->SetDB2(session);
    // The list's rows are read only after SetDB2 has given it the session. Each row's item data is
    // the folder's id, by which the session tells whether the folder is published;
    // storeFolderTicks writes the ticks back by the same id.
    for (int16_t row = 0; row < foldersToPublish_->ListCount(); ++row)
        foldersToPublish_->setSelected(row,
                                       session->FolderIsPublishedForLabels(foldersToPublish_->ItemData(row).toInt()));
    foldersToPublish_->setListIndex(-1);

    const LabelDestinations::Defaults defaults = LabelDestinations::DefaultsOf(*session);
    // An empty stored text counts as no setting. If the folder box is empty when a database
    // publication succeeds, saveSettings stores the empty text and the next Init shows the default
    // folder again.
    auto text = [&](const char *key, const QString &fallback) {
        const QString stored = session->GetUserSetting(pliSection(), QString::fromLatin1(key), Variant(QString()),
                                                       Win32API::SettingType::Text);
        return stored.isEmpty() ? fallback : stored;
    };
    auto flag = [&](const char *key, bool fallback) {
        return session->GetUserSettingBoolean(pliSection(), QString::fromLatin1(key), fallback);
    };
    destFileName_->setText(text("LabelPublishingDestPath", defaults.database));
    // Started by hand because setText sends no change signal when the text stays the same, for
    // instance when both the box and the path are empty. Without this the version buttons could
    // keep an outdated state.
    fileExistsTimer_->start();
    // The two buttons share a parent and so exclude each other. With nothing stored the database
    // format is chosen; if both flags were stored as true, the second call would win and leave the
    // text files chosen.
    optionMSAccess_->setChecked(flag("LabelPublishingMSAccess", true));
    optionTabFiles_->setChecked(flag("LabelPublishingTabFiles", false));
    folderPath_->setText(text("LabelPublishingFolderPath", defaults.folder));
    access2000Btn_->setChecked(flag("Access2000", true));
    access97Btn_->setChecked(flag("Access97", false));
    for (int i = 0; i < 3; ++i)
        Panes()->setTabVisible(i, false);
    // Hiding tabs may move the current one; the folders step stays in front.
    Panes()->setCurrentIndex(3);
}

// Code 1 moves one step forward and code 2 one step back; any other code does nothing. The handler
// around the move also covers a whole publication, since that runs inside the move to step 7.
void PublishLabellingInfoWizard::Action(int32_t code)
{
    DebugMod::RunWithHandler(-1, kPliModule, QStringLiteral("Action"), [&] {
        if (code == 1)
            ValidatePublishPage(CurrentStep() + 1);
        else if (code == 2)
            ValidatePublishPage(CurrentStep() - 1);
    });
}

// Setting the step at the end is what completes most moves, so a return before it keeps the user
// where they are. The frame's state is set before the checks: a refused move to step 5 or 6 leaves
// state 2, which is also the state of the step the user is still on.
void PublishLabellingInfoWizard::ValidatePublishPage(int n)
{
    // Done before the switch, so that the cases see the step really landed on and not a hidden
    // one.
    n = TargetStep(n);
    switch (n) {
    case 3:
        setCurrentState(1);
        break;
    case 4:
        setCurrentState(2);
        if (optionMSAccess_->isChecked())
            optionMSAccess_->setFocus();
        else if (optionTabFiles_->isChecked())
            optionTabFiles_->setFocus();
        break;
    case 5:
        setCurrentState(2);
        if (!optionMSAccess_->isChecked() && !optionTabFiles_->isChecked()) {
            GlobalX::InformationBox(QStringLiteral("Must select export option."));
            return;
        }
        showDestinationPanel();
        break;
    case 6: {
        setCurrentState(2);
        // Only a move forward from the destination checks it.
        if (CurrentStep() == 5) {
            // The check returns the reason for a refusal, and an empty text means the path is
            // accepted. Only the path of the chosen format is checked; the other box may hold
            // anything.
            const QString refusal = optionMSAccess_->isChecked() ? LabelDestinations::CheckDatabasePath(destFileName_->text())
                                                                 : LabelDestinations::CheckFolderPath(folderPath_->text());
            if (!refusal.isEmpty()) {
                GlobalX::InformationBox(refusal);
                return;
            }
        }
        break;
    }
    case 7: {
        setCurrentState(3);
        // Step 7 is brought to the front here, because the publication runs before this case ends
        // and its bar and message line are on that step.
        Panes()->setCurrentIndex(7);
        bool published = false;
        try {
            published = PublishLabellingInfo();
        } catch (...) {
            // State 3 refuses the window's close: after an error the frame
            // hides itself, or the user could not leave it.
            setCurrentState(6);
            // Passed on after the state is set, so that the handler around Action still gets the
            // error.
            throw;
        }
        // Asked before the result is used: a stopped run also returns false, but it ends in state
        // 6 without reaching the last step.
        if (IsCancel()) {
            setCurrentState(6);
            return;
        }
        // A run that failed without a stop request still gets to step 8, with the other line and
        // no button. After text files were published the button is hidden too, since it opens a
        // database.
        finishedText_->setText(published ? FinishedLine() : NotCompletedLine());
        viewResultsCmd_->setVisible(published && optionMSAccess_->isChecked());
        setCurrentState(5);
        Panes()->setCurrentIndex(8);
        return;
    }
    case 8:
        setCurrentState(5);
        viewResultsCmd_->setVisible(optionMSAccess_->isChecked());
        break;
    default:
        break;
    }
    // Filters out a step past the end: code 1 on step 8 asks for 9, which passes through
    // TargetStep and the default case unchanged and moves nothing.
    if (n >= 0 && n < kSteps)
        Panes()->setCurrentIndex(n);
}

void PublishLabellingInfoWizard::showDestinationPanel()
{
    const bool access = optionMSAccess_->isChecked();
    pictureMSAccess_->setVisible(access);
    pictureTabFiles_->setVisible(!access);
    (access ? destFileName_ : folderPath_)->setFocus();
}

// Writes every row, ticked or not, so that clearing a tick also takes the folder out of the
// publication. The ticks are stored before the run and stay stored if it is stopped or fails.
void PublishLabellingInfoWizard::storeFolderTicks()
{
    for (int16_t row = 0; row < foldersToPublish_->ListCount(); ++row)
        session_->setFolderIsPublishedForLabels(foldersToPublish_->ItemData(row).toInt(),
                                                foldersToPublish_->Selected(row));
}

// Returns true only if both runs went through and no stop was requested. The stop request is asked
// for again between the stages, so that a stop during one stage keeps the next from starting.
bool PublishLabellingInfoWizard::PublishLabellingInfo()
{
    if (IsCancel())
        return false;
    // Keeps a comparison from being started with the button while the publication runs.
    commandShowChanges_->setEnabled(false);
    storeFolderTicks();
    if (IsCancel())
        return false;

    // A failed run leaves destination_ set, so what an earlier attempt held is let go before the
    // file is opened again.
    destination_.reset();
    const bool access = optionMSAccess_->isChecked();
    if (access) {
        destination_ = LabelDestinations::OpenLabelDatabase(destFileName_->text(), access97Btn_->isChecked());
        // Without an open database there is nothing to write to; the false sends the page to its
        // last step with the line that publishing did not complete.
        if (!destination_)
            return false;
        msg_->setText(QStringLiteral("Preparing tables..."));
        // The tables are prepared before the first run, which writes its data to this database.
        session_->CreateLabelInfoTables(*destination_, false);
        msg_->clear();
    }
    if (IsCancel())
        return false;
    // Exactly one kind of destination is filled in: a database leaves the folder empty, and a
    // folder leaves destination_ null.
    const QString folder = access ? QString() : folderPath_->text();
    if (!access && !Win32API::FolderExists(folder)) {
        msg_->setText(QStringLiteral("Creating folder..."));
        Win32API::CreateFolder(folder);
        msg_->clear();
    }

    progress_->start();
    progress_->show();
    msg_->setText(QStringLiteral("Publishing..."));
    PublishLabelsSettings publish;
    publish.destination = destination_;
    publish.destinationFolder = folder;
    const PublishLabelsResult published = RunPublishLabels(*session_, publish, progress_);
    bool failed = published.failed();
    progress_->SetValue(0);
    // Repeats the publication with the session's own database as the destination, which gives
    // later change reports their point of comparison. It is left out after a stop or a failure, so
    // that database is not brought up to data the user's destination never fully received.
    if (!IsCancel() && !failed) {
        msg_->setText(QStringLiteral("Updating current database..."));
        PublishLabelsSettings update;
        update.destination = session_->DB();
        failed = RunPublishLabels(*session_, update, progress_).failed();
    }
    progress_->hide();
    // Also reached after a stop without a failure. Closing and letting go here means the page no
    // longer holds the label database when the last step offers to open it.
    if (!failed && destination_) {
        destination_->CloseDB();
        destination_.reset();
    }
    // The second run skips the same documents: one message names them.
    TellSkippedDocuments(published.skippedDocuments);
    // A stop during the second run counts as not published, even though the first run has already
    // written its data.
    if (IsCancel() || failed)
        return false;
    // Saved only after success, so a stopped or failed run leaves the settings of the last good
    // one for the next Init.
    saveSettings();
    msg_->clear();
    return true;
}

// Section and keys must match those Init reads, or a choice is lost without notice. Both paths are
// stored whichever format is in use, so switching formats later brings back the other path.
void PublishLabellingInfoWizard::saveSettings()
{
    session_->SaveUserSetting(pliSection(), QStringLiteral("LabelPublishingDestPath"), Variant(destFileName_->text()));
    session_->SaveUserSetting(pliSection(), QStringLiteral("LabelPublishingFolderPath"), Variant(folderPath_->text()));
    session_->SaveUserSettingBoolean(pliSection(), QStringLiteral("LabelPublishingTabFiles"), optionTabFiles_->isChecked());
    session_->SaveUserSettingBoolean(pliSection(), QStringLiteral("LabelPublishingMSAccess"), optionMSAccess_->isChecked());
    session_->SaveUserSettingBoolean(pliSection(), QStringLiteral("Access2000"), access2000Btn_->isChecked());
    session_->SaveUserSettingBoolean(pliSection(), QStringLiteral("Access97"), access97Btn_->isChecked());
}

void PublishLabellingInfoWizard::ShowChangesSincelastPublished()
{
    // Paints the page at once, before the work below keeps the event loop from doing it.
    repaint();
    std::shared_ptr<MyDatabase> program = session_->DB();
    // The comparison needs the label tables that a publication keeps in the session's own
    // database; without them the user is told and no report is created.
    if (!IsExistLabelInfoTables(*program)) {
        GlobalX::InformationBox(QStringLiteral("This database has not been published using Cibolux version 3.02 or later."));
        return;
    }
    // A new file named after the database, where the user finds it again.
    const std::unique_ptr<QFile> made = CreateChangesReport(*session_);
    QFile &file = *made;
    reportPath_ = file.fileName();
    showChangesProgressBar_->start();
    showChangesProgressBar_->SetValue(0);
    showChangesProgressBar_->SetActionName(QString());
    showChangesProgressBar_->show();
    {
        QTextStream report(&file);
        report.setEncoding(QStringConverter::Utf8);
        // Sets a report and a database to compare with, but no destination and no folder, unlike
        // the two runs of PublishLabellingInfo.
        PublishLabelsSettings compare;
        compare.changesReport = &report;
        compare.compareWith = program;
        const PublishLabelsResult result = RunPublishLabels(*session_, compare, showChangesProgressBar_);
        // The stream holds text back in a buffer, so it is written out here. The block then ends
        // the stream before the file it writes to is closed.
        report.flush();
        showChangesProgressBar_->hide();
        TellSkippedDocuments(result.skippedDocuments);
    }
    file.close();
    // The report is opened only once the file is closed, so the program showing it finds the whole
    // text. After a stop it is not opened.
    if (!IsCancel())
        Win32API::OpenReportForUser(reportPath_);
}

void PublishLabellingInfoWizard::fileExistsTimerFired()
{
    // The timer repeats by itself; without the stop the file would be checked every 200 ms.
    fileExistsTimer_->stop();
    // The version can be chosen only while the path names no existing file. The buttons keep their
    // choice when disabled, and it is still passed on and saved.
    const bool fresh = !GlobalX::FileExists(destFileName_->text());
    versionFrame_->setEnabled(fresh);
    access2000Btn_->setEnabled(fresh);
    access97Btn_->setEnabled(fresh);
}

void PublishLabellingInfoWizard::destFileBrowseClicked()
{
    GetDBDlg::FileRequest request;
    request.title = QStringLiteral("Publish Labelling Information");
    request.save = true;
    request.folder = GlobalX::FolderOfFile(destFileName_->text());
    request.filter = QStringLiteral("Microsoft Access database (*.MDB)|*.MDB|All Files (*.*)|*.*|");
    const QString chosen = GetDBDlg::ChooseFile(request, this);
    // An empty answer means no file was chosen, and the path in the box stays as it was.
    if (chosen.isEmpty())
        return;
    destFileName_->setText(chosen);
    // Choosing the same path again sends no change signal, yet the file may have appeared or gone
    // since, so the check is started here as well.
    fileExistsTimer_->start();
}

void PublishLabellingInfoWizard::commandFolderBrowseClicked()
{
    GetDBDlg::FileRequest request;
    request.title = QStringLiteral("Publish Labelling Information");
    request.save = true;
    request.folder = folderPath_->text();
    request.filter = QStringLiteral("Tab Delimited File (*.TXT)|*.TXT|All Files (*.*)|*.*|");
    const QString chosen = GetDBDlg::ChooseFile(request, this);
    if (chosen.isEmpty())
        return;
    // The dialog asks for a file, but only its folder is kept: picking Foods.txt sets the box to
    // the folder that holds it, and the file name is dropped.
    folderPath_->setText(GlobalX::FolderOfFile(chosen));
}

void PublishLabellingInfoWizard::viewResultsClicked()
{
    // The label database opens with the desktop's handler for its file, and
    // the wizard stays on its last page for the user to close: the handler may
    // answer only later, even once its program has ended, that nothing took the
    // file, and that box, naming the file, then stands over the wizard it came
    // from, as the page's other boxes do.
    const QString database = destFileName_->text();
    // The message is put together now and captured by value, because the callback may run after
    // this method has returned and the path box may by then name another file.
    const QString noProgram = QStringLiteral("Unable to find Microsoft Access on this computer to open ") +
                              QDir::toNativeSeparators(QFileInfo(database).absoluteFilePath()) + QLatin1Char('.');
    Win32API::OpenForUserSaying(database, [noProgram] { GlobalX::InformationBox(noProgram); });
}
