// The Export window's controls and the export it runs from its Export button.
// The run is one long call inside the button's handler: the writers pump the
// window's events every few items, which is how Stop and the close box reach
// the stop flag they read.
#include "exchange/export/widgets/ExportCXDataAsMDBWiz.h"

#include "common/FileFilters.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "common/ShellServices.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/FileDialogs.h"
#include "common/widgets/FormsAndBusy.h"
#include "exchange/export/ExportFile.h"
#include "exchange/export/ExportSchema.h"
#include "exchange/export/InstalledSources.h"
#include "session/DBClass.h"
#include "session/DatabaseControls.h"
#include "ui/controls/BottomPane.h"
#include "ui/support/widgets/ProgressBarEx.h"
#include "ui/support/widgets/ProgressPane.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

const QString kModule = QStringLiteral("ExportCXDataAsMDBWiz");
const QString kExportSection = QStringLiteral("\\Export");
// The bar after the last entry ends the list. SetCurrentTask can only step the pane forward one
// label at a time, so the order here has to follow the order in which the export's tasks run.
const QString kTaskLabels = QStringLiteral("Preparing data to export|Exporting documents|Exporting food analyses|"
                                           "Exporting document analyses|Exporting food items/ingredients|");

// Where the controls lie, in twips of the window's inside.
constexpr QSize kWindowTwips{7560, 7080};
constexpr QRect kLabel11{240, 180, 7080, 330};
constexpr QRect kLabel13{240, 600, 7080, 660};
constexpr QRect kLabel12{240, 1380, 7080, 255};
constexpr QRect kPathBox{240, 1680, 5640, 330};
constexpr QRect kBrowse{6000, 1665, 1320, 360};
constexpr QRect kVersionFrame{240, 2190, 3480, 1050};
// From here on, some rectangles are relative to a frame and not to the window: the two option
// buttons lie inside kVersionFrame, and the pane and bar inside kProgressFrame.
constexpr QRect kAccess2000{150, 300, 3210, 285};
constexpr QRect kAccess97{150, 630, 3210, 285};
constexpr QRect kDeepTables{3960, 2310, 3360, 285};
constexpr QRect kTreatUnknown{3960, 2640, 3360, 285};
constexpr QRect kCheck3{3960, 2970, 3360, 285};
constexpr QRect kProgressFrame{240, 3390, 7080, 2670};
constexpr QRect kProgressPane{150, 270, 6780, 1560};
constexpr QRect kProgressBar{150, 1890, 6780, 660};
constexpr int kBottomTwips = 600;
constexpr QRect kPicture1{4440, 96, 3000, 420};
// Both buttons are placed within picture1_, itself placed within the bottom pane. The second one's
// right edge in the window is 4440 + 1500 + 1380 = 7320 twips, which matches the labels' right
// edge at 240 + 7080.
constexpr QRect kExportCmd{0, 45, 1380, 345};
constexpr QRect kCloseCmd{1500, 45, 1380, 345};
// Escape's button, as the designer left it: beyond the window's right edge.
constexpr QRect kCancelCmd{9000, 6600, 1095, 345};

// A twip is 1/1440 of an inch, so at 96 dots an inch a pixel is 15 twips and the window's 7560 by
// 7080 comes to 504 by 472 pixels.
QRect px(const QWidget *w, const QRect &twips)
{
    return GlobalX::TwipsRectInPixels(w, twips);
}

// The parent owns the label and is also the widget its rectangle is converted for. The height is
// fixed by the rectangle and does not grow with the wrapped text, so a longer text needs a taller
// rectangle.
QLabel *wrappedLabel(QWidget *parent, const char *name, const QString &text, const QRect &twips)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(px(parent, twips));
    return label;
}

} // namespace

// For a server database, databaseFolder is ignored altogether.
QString ProposedExportPath(const QString &databaseFolder, const QString &databaseName, bool isServerDatabase)
{
    const QString folder = isServerDatabase ? Win32API::DefaultFolder() : databaseFolder;
    return GlobalX::MakeFilePath(folder, databaseName, ExportFileExtension());
}

// The text is a run of description and pattern pairs parted by bars, starting "SQLite database
// (*.sqlite)|*.sqlite|". browseCmdClick turns it into Qt's form before the dialog sees it.
QString ExportFileFilter()
{
    return QStringLiteral("SQLite database (*.") + ExportFileExtension() + QStringLiteral(")|*.") +
           ExportFileExtension() + QLatin1Char('|') + GlobalX::FileDialogFilter(GlobalX::FileKind::AllFiles);
}

ExportCXDataAsMDBWiz::ExportCXDataAsMDBWiz(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(kModule);
    setWindowTitle(QStringLiteral("Export Cibolux Data"));
    // This is only the default: SetSaveDialog can replace it, and browseCmdClick calls whichever
    // is set. An empty path means that nothing was chosen.
    saveDialog_ = [](QWidget *owner, const QString &title, const QString &filter, const QString &current) {
        // Replacing is asked about by Export itself.
        GlobalX::FileDialogRequest request;
        request.title = title;
        request.filter = filter;
        request.proposedName = current;
        request.save = true;
        return GlobalX::RunFileDialog(request, owner).path;
    };
    // The controls have to exist before formLoad runs, because it hides one of the check boxes and
    // sets up the timer. The control pointers have no initial values, so nothing may use them
    // before this call.
    buildControls();
    DebugMod::RunEntryPoint(-1, kModule, QStringLiteral("Form_Load"), [this] { formLoad(); });
}

ExportCXDataAsMDBWiz::~ExportCXDataAsMDBWiz() = default;

// Each control gets the window or one of its frames as parent, so Qt deletes it with the window
// and the plain pointers kept here are never deleted by hand. The signals are connected last, once
// the controls they name have been made.
void ExportCXDataAsMDBWiz::buildControls()
{
    setFixedSize(px(this, QRect(QPoint(0, 0), kWindowTwips)).size());

    // The export is a SQLite file (Access files are read here, never written):
    // the window says so, and offers no Access version to choose.
    label11_ = wrappedLabel(this, "Label11", QStringLiteral("Export to a SQLite database"), kLabel11);
    label11_->setProperty("Tag", QStringLiteral("MAININSTRUCTION"));
    label13_ = wrappedLabel(this, "Label13",
                            QStringLiteral("Cibolux will create a new SQLite database containing all the data from "
                                           "your Cibolux database along with food composition and related data. Any "
                                           "program that reads SQLite files can open it."),
                            kLabel13);
    label12_ = wrappedLabel(this, "Label12", QStringLiteral("What is the pathname of the database you wish to create?"),
                            kLabel12);
    exportFilePathBox_ = new QLineEdit(this);
    exportFilePathBox_->setObjectName(QStringLiteral("ExportFilePathBox"));
    exportFilePathBox_->setGeometry(px(this, kPathBox));
    browseCmd_ = new QPushButton(QStringLiteral("&Browse"), this);
    browseCmd_->setObjectName(QStringLiteral("BrowseCmd"));
    browseCmd_->setGeometry(px(this, kBrowse));

    versionFrame_ = new QGroupBox(QStringLiteral("Database Version"), this);
    versionFrame_->setObjectName(QStringLiteral("Frame1"));
    versionFrame_->setGeometry(px(this, kVersionFrame));
    access2000Btn_ = new QRadioButton(QStringLiteral("Microsoft Access 2000"), versionFrame_);
    access2000Btn_->setObjectName(QStringLiteral("Access2000Btn"));
    access2000Btn_->setGeometry(px(this, kAccess2000));
    access97Btn_ = new QRadioButton(QStringLiteral("Microsoft Access 97"), versionFrame_);
    access97Btn_->setObjectName(QStringLiteral("Access97Btn"));
    access97Btn_->setGeometry(px(this, kAccess97));
    // The two settings are read apart, so both or neither may come up set.
    access2000Btn_->setAutoExclusive(false);
    access97Btn_->setAutoExclusive(false);
    // With automatic exclusion off, a click on a button that is already set would clear it, so the
    // handler sets it again and clears the other. It listens to clicked, which setChecked does not
    // emit, so neither these calls nor the settings loaded by StartWizard set it off.
    const auto pick = [this](QRadioButton *chosen, QRadioButton *other) {
        connect(chosen, &QRadioButton::clicked, this, [chosen, other] {
            chosen->setChecked(true);
            other->setChecked(false);
        });
    };
    pick(access2000Btn_, access97Btn_);
    pick(access97Btn_, access2000Btn_);
    // Both choices write the same SQLite file; their settings are still read.
    versionFrame_->hide();

    isV2Compatible_ = new QCheckBox(QStringLiteral("Generate deep tables for nutrients"), this);
    isV2Compatible_->setObjectName(QStringLiteral("isV2Compatible"));
    isV2Compatible_->setGeometry(px(this, kDeepTables));
    treatUnknownValuesAsKnown_ = new QCheckBox(QStringLiteral("Set value to 0 for all missing values"), this);
    treatUnknownValuesAsKnown_->setObjectName(QStringLiteral("TreatUnknownValuesAsKnown"));
    treatUnknownValuesAsKnown_->setGeometry(px(this, kTreatUnknown));
    check3_ = new QCheckBox(QStringLiteral("View exported data using Microsoft Access"), this);
    check3_->setObjectName(QStringLiteral("Check3"));
    check3_->setGeometry(px(this, kCheck3));
    // Nothing reads it (the question after the export decides), so it is not offered.
    check3_->hide();

    progressFrame_ = new QGroupBox(QStringLiteral("Progress"), this);
    progressFrame_->setObjectName(QStringLiteral("Frame2"));
    progressFrame_->setGeometry(px(this, kProgressFrame));
    progressP_ = new ProgressPane(progressFrame_);
    progressP_->setObjectName(QStringLiteral("ProgressP"));
    progressP_->setGeometry(px(this, kProgressPane));
    // The pane stays hidden until ExportData shows it, and the bar below until a step calls
    // SetMaximum.
    progressP_->hide();
    progressBar_ = new ProgressBarEx(progressFrame_);
    progressBar_->setObjectName(QStringLiteral("ProgressBar"));
    progressBar_->setGeometry(px(this, kProgressBar));
    progressBar_->SetShowStatusMessage(true);
    progressBar_->hide();

    const QRect inside = px(this, QRect(QPoint(0, 0), kWindowTwips));
    // Only the height of the converted rectangle is used, so its width of 1 has no meaning. At 15
    // twips a pixel the band is 40 pixels high and starts at 472 - 40 = 432.
    const int band = px(this, QRect(0, 0, 1, kBottomTwips)).height();
    bottomPane1_ = new BottomPane(this);
    bottomPane1_->setObjectName(QStringLiteral("BottomPane1"));
    bottomPane1_->setGeometry(0, inside.height() - band, inside.width(), band);
    picture1_ = new QWidget(bottomPane1_);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setGeometry(px(this, kPicture1));
    exportCmd_ = new QPushButton(QStringLiteral("&Export"), picture1_);
    exportCmd_->setObjectName(QStringLiteral("ExportCmd"));
    exportCmd_->setGeometry(px(this, kExportCmd));
    exportCmd_->setDefault(true);
    // This button's caption is also its state: closeCmdClick compares the text to decide what a
    // click does. It goes from "Cancel" to "Stop" while an export runs and to "Close" afterwards,
    // so a changed or translated caption must be changed in the comparisons too.
    closeCmd_ = new QPushButton(QStringLiteral("Cancel"), picture1_);
    closeCmd_->setObjectName(QStringLiteral("CloseCmd"));
    closeCmd_->setGeometry(px(this, kCloseCmd));
    cancelCmd_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelCmd_->setObjectName(QStringLiteral("CancelCmd"));
    cancelCmd_->setGeometry(px(this, kCancelCmd));
    // The buttons keep the arrow while the window shows the hourglass.
    closeCmd_->setCursor(Qt::ArrowCursor);

    testTimer_ = new QTimer(this);
    testTimer_->setObjectName(QStringLiteral("TestTimer"));

    // Apart from the two option buttons, every signal connected here runs its handler through
    // RunEntryPoint, under the name of the control and event.
    connect(browseCmd_, &QPushButton::clicked, this,
            [this] { DebugMod::RunEntryPoint(-1, kModule, QStringLiteral("BrowseCmd_Click"), [this] { browseCmdClick(); }); });
    connect(exportCmd_, &QPushButton::clicked, this,
            [this] { DebugMod::RunEntryPoint(-1, kModule, QStringLiteral("ExportCmd_Click"), [this] { exportCmdClick(); }); });
    connect(closeCmd_, &QPushButton::clicked, this,
            [this] { DebugMod::RunEntryPoint(-1, kModule, QStringLiteral("CloseCmd_Click"), [this] { closeCmdClick(); }); });
    connect(cancelCmd_, &QPushButton::clicked, this,
            [this] { DebugMod::RunEntryPoint(-1, kModule, QStringLiteral("CancelCmd_Click"), [this] { cancelCmdClick(); }); });
    connect(treatUnknownValuesAsKnown_, &QCheckBox::clicked, this, [this] {
        DebugMod::RunEntryPoint(-1, kModule, QStringLiteral("TreatUnknownValuesAsKnown_Click"),
                                [this] { treatUnknownAsKnown_ = treatUnknownValuesAsKnown_->isChecked(); });
    });
    connect(testTimer_, &QTimer::timeout, this,
            [this] { DebugMod::RunEntryPoint(-1, kModule, QStringLiteral("TestTimer_Timer"), [this] { testTimerTimer(); }); });
}

void ExportCXDataAsMDBWiz::formLoad()
{
    GlobalX::PrepareDialog(this);
    exportStopped_ = false;
    treatUnknownValuesAsKnown_->hide();
    treatUnknownAsKnown_ = false;
    // In a stress test the export starts by itself after half a second. The timer needs a running
    // event loop to fire, which StartWizard provides through exec() after it has filled in the
    // path.
    testTimer_->setInterval(500);
    if (DebugMod::StressTestRunning)
        testTimer_->start();
}

void ExportCXDataAsMDBWiz::StartWizard(DatabaseControl &db, QWidget *ownerfrm)
{
    // The window keeps a share of the session, so the session outlives the modal display and the
    // export. ExportData uses session_ without testing it, so the window is not shown when there
    // is none.
    session_ = db.SharedSession();
    if (!session_)
        return;
    setWindowTitle(QStringLiteral("Export from ") + session_->DatabaseName());
    // This choice comes from the program's settings, while the path and the two version choices
    // below come from the database's user settings.
    isV2Compatible_->setChecked(Win32API::ReadSettingBool(QStringLiteral("Export"), QStringLiteral("IsV2Compatible"), false));
    const QString proposed =
        ProposedExportPath(session_->DatabaseLocation(), session_->DatabaseName(), session_->IsSQLServerDatabase());
    exportFilePathBox_->setText(session_->GetUserSetting(kExportSection, QStringLiteral("DestPath"), Variant(proposed),
                                                         Win32API::SettingType::Text));
    access2000Btn_->setChecked(session_->GetUserSettingBoolean(kExportSection, QStringLiteral("Access2000"), true));
    access97Btn_->setChecked(session_->GetUserSettingBoolean(kExportSection, QStringLiteral("Access97"), false));
    if (ownerfrm && parentWidget() != ownerfrm)
        setParent(ownerfrm, windowFlags());
    // Changing the parent hides a widget and, without flags passed along, would turn the dialog
    // into an embedded child; hence windowFlags() above. exec() then shows it, and its loop ends
    // when any of the handlers hides the window.
    setWindowModality(Qt::ApplicationModal);
    exec();
}

void ExportCXDataAsMDBWiz::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void ExportCXDataAsMDBWiz::browseCmdClick()
{
    const QString filter = GlobalX::QtFileDialogFilter(ExportFileFilter());
    const QString chosen = saveDialog_(this, QStringLiteral("Export To"), filter, exportFilePathBox_->text());
    if (!chosen.isEmpty())
        exportFilePathBox_->setText(chosen);
}

void ExportCXDataAsMDBWiz::exportCmdClick()
{
    // The path is read once for the checks, the questions and the later viewing. The checks run
    // from cheapest to most intrusive, and each return before ExportData leaves the window open
    // with its buttons unchanged.
    const QString path = exportFilePathBox_->text();
    // Without a name there is no file to create, and nothing is tried.
    if (path.trimmed().isEmpty()) {
        GlobalX::ErrorBox(QStringLiteral("Cannot create file ") + path + QStringLiteral(": No file name was given (Template=") +
                          TemplatePath() + QLatin1Char(')'));
        return;
    }
    // An Access file can be read here but never written: refused before any
    // question, and the window stays for another choice.
    if (ExportFile::IsAccessFile(path)) {
        GlobalX::ErrorBox(ExportFile::AccessFileRefusal(path));
        return;
    }
    if (GlobalX::FileExists(path)) {
        // A stress test has nobody to answer, so it reports the replacement and goes on.
        if (DebugMod::StressTestRunning)
            GlobalX::InformationBox(QStringLiteral("replacing file..."));
        else if (!GlobalX::AskYesNo(QStringLiteral("The file ") + path + QStringLiteral(" already exists. Replace?")))
            return;
    }
    // The export processes window events while it runs, so an enabled button could start a second
    // export inside the first. The new caption makes the other button set the stop flag without
    // hiding the window.
    exportCmd_->setEnabled(false);
    closeCmd_->setText(QStringLiteral("Stop"));
    ExportData();
    if (!exportStopped_) {
        // An empty path means that the program was not found, and then no question is asked.
        const QString access = Win32API::GetAppPath(QStringLiteral("MSACCESS.EXE"));
        if (!access.isEmpty() && !DebugMod::StressTestRunning &&
            GlobalX::AskYesNo(QStringLiteral("View exported data with Microsoft Access?")))
            Win32API::StartProgram(access, {path});
    }
    closeCmd_->setText(QStringLiteral("Close"));
    // Hiding ends the exec() in StartWizard, which then returns to its caller.
    hide();
}

void ExportCXDataAsMDBWiz::ExportData()
{
    // An earlier Cancel or a failed run may have left the flag set, and the writers would then
    // stop at once.
    exportStopped_ = false;
    GlobalX::SetBusy(this, true);
    repaint();
    progressP_->show();
    progressP_->SetTaskLabels(kTaskLabels);
    progressP_->start();
    // The count restarts together with the pane's task list; SetCurrentTask relies on the two
    // being in step.
    currentTask_ = 0;

    ExportWriting::ExportOptions options;
    options.deepTables = isV2Compatible_->isChecked();
    options.installedSources = ExportWriting::InstalledSourcesOfServer();
    // The window itself serves as task list, progress bar and event pump. The writers get the
    // address of the flag, not its value, so they see a Stop that is clicked in the middle of the
    // run.
    options.tasks = this;
    options.progress = this;
    options.pump = this;
    options.stop = &exportStopped_;
    // WriteExportFile calls this with the output database, and the writer lives only for that
    // call. The lambda holds references to locals of ExportData, so it must not be kept after the
    // run.
    const auto fill = [&](MyDatabase &out) {
        ExportWriting::ExportWriter writer(*session_, out, *session_->Nutrients(), options);
        return writer.WriteAll();
    };

    DebugMod::RunWithHandler(-1, kModule, QStringLiteral("ExportData"), [&] {
        ExportFile::Result result;
        try {
            result = ExportFile::WriteExportFile(TemplatePath(), exportFilePathBox_->text(), fill);
        } catch (...) {
            // The file steps have removed their copy; an error is no export, so
            // nothing offers to open one.
            exportStopped_ = true;
            // The busy state is ended here as well as at the normal end, since the rethrown error
            // skips that line and the hourglass would stay.
            GlobalX::SetBusy(this, false);
            throw;
        }
        // Any other outcome leaves the flag as it stands. A Stop clicked too late for the writers
        // to notice therefore still counts as stopped, and no viewing is offered.
        if (result.outcome == ExportFile::Outcome::Failed) {
            GlobalX::ErrorBox(result.message);
            exportStopped_ = true;
        } else if (result.outcome == ExportFile::Outcome::Stopped) {
            exportStopped_ = true;
        }
        GlobalX::SetBusy(this, false);
    });
}

// When the search finds nothing, the plain path in the program folder is returned instead of an
// empty text, so a message about the template can still name a file.
QString ExportCXDataAsMDBWiz::TemplatePath() const
{
    const QString folder = GlobalX::ProgramFolder();
    const QString found = GlobalX::LocateNamedFile(folder, ExportSchema::TemplateFileName());
    return found.isEmpty() ? folder + QLatin1Char('/') + ExportSchema::TemplateFileName() : found;
}

// The pane can only move on by one, so a jump is made in single steps: from task 1 to task 3 it
// calls NextTask twice. A task equal to or below the current one does not move the pane.
void ExportCXDataAsMDBWiz::SetCurrentTask(int task)
{
    // Each step's end hides its bar; the next analysis step shows it again.
    while (currentTask_ < task) {
        progressP_->NextTask();
        ++currentTask_;
    }
    // isHidden() tells whether the bar itself was hidden, whatever the state of the window.
    // isVisible() would also be false when the window has been closed during the run, and the bar
    // would not be reset.
    if (!progressBar_->isHidden()) {
        progressBar_->hide();
        progressBar_->SetValue(0);
    }
    repaint();
}

// Starts the bar for one step of the export. A negative count is taken as 0.
void ExportCXDataAsMDBWiz::SetMaximum(int32_t maximum)
{
    progressBar_->show();
    progressBar_->SetMax(std::max<int32_t>(maximum, 0));
    progressBar_->start();
    // A step of fewer items than pump once shows its bar all the same.
    repaint();
}

void ExportCXDataAsMDBWiz::SetValue(int32_t value)
{
    progressBar_->SetValue(std::max<int32_t>(value, 0));
}

// Button and close handlers can run inside this call, in the middle of an export. They only set
// the flag and perhaps hide the window; the writer then carries on from here and must find the
// window and session still alive.
void ExportCXDataAsMDBWiz::Pump()
{
    DebugMod::SafeDoEvents();
}

void ExportCXDataAsMDBWiz::closeCmdClick()
{
    const QString caption = closeCmd_->text();
    if (caption.compare(QStringLiteral("Stop"), Qt::CaseInsensitive) == 0) {
        // The window stays open here: the export is still on the call stack, and exportCmdClick
        // hides the window once it has unwound.
        exportStopped_ = true;
        return;
    }
    // Cancel before any export leaves nothing exported.
    if (caption.compare(QStringLiteral("Cancel"), Qt::CaseInsensitive) == 0)
        exportStopped_ = true;
    // With the caption "Close" the flag is left alone, so ExportStopped() keeps telling how the
    // last export ended.
    hide();
}

// Unlike a click on "Stop", this hides the window at once even while an export is running; the
// export ends when its writer next reads the flag.
void ExportCXDataAsMDBWiz::cancelCmdClick()
{
    exportStopped_ = true;
    hide();
}

void ExportCXDataAsMDBWiz::testTimerTimer()
{
    // The timer repeats, so it is stopped before the export starts. Otherwise it would fire again
    // while a run longer than half a second processes events, and start another export inside it.
    testTimer_->stop();
    exportCmdClick();
}

void ExportCXDataAsMDBWiz::closeEvent(QCloseEvent *event)
{
    // The close is never refused: it stops a running export and hides the window.
    exportStopped_ = true;
    // QDialog's own closeEvent, which would go through reject(), is not called, so the flag and
    // the hiding are handled here directly.
    event->accept();
    hide();
}

void ExportCXDataAsMDBWiz::reject()
{
    // Qt calls reject() for Escape. The base version is not called, so the window is hidden only
    // through the button's click, and Escape does nothing while the button is disabled.
    if (cancelCmd_->isEnabled())
        cancelCmd_->click();
}
