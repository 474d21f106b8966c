// The stress-test window: its controls, the settings it keeps in the runtime's own
// per-user settings (one INI file per application name, one group per section),
// the keep-awake heartbeat, and the cycle that opens the next document and runs
// the ticked actions on the target.
#include "startwindows/StressTestFrm.h"

#include "common/ControlLookups.h"
#include "common/ProductIdentity.h"
#include "common/RuntimeSettings.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/TimerClass.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/ForceClose.h"
#include "common/widgets/WindowPlacementUi.h"
#include "startwindows/DisableControls.h"
#include "startwindows/StressTestTarget.h"
#include "support/UpdateServiceFrm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace {

const QString kStressTestFrmModule = QStringLiteral("StressTestFrm");
const QString kSection = QStringLiteral("StressTestWizard");
const QString kHeartbeatApplication = QStringLiteral("Vigilo");
const QString kHeartbeatSection = QStringLiteral("CX");
const QString kHeartbeatKey = QStringLiteral("KeepAwakeTime");

constexpr int32_t kStressTestProcFormLoad = 112001;
constexpr int32_t kProcFormMouseDown = 112002;
constexpr int32_t kProcFormUnload = 112003;
constexpr int32_t kProcInjectErrorCmd = 112004;
constexpr int32_t kProcKeepAwakeTimer = 112005;
constexpr int32_t kProcSimulateErrorCmd = 112006;
constexpr int32_t kProcStartCmd = 112007;
constexpr int32_t kProcStopCmd = 112008;
constexpr int32_t kProcCycleTimer = 112009;

constexpr int kFirstCycleMs = 500;
constexpr int kNextCycleMs = 300;
constexpr int kFirstKeepAwakeMs = 10;
constexpr int kKeepAwakeMs = 2000;
constexpr float kBuildCheckAfterSeconds = 20.0f;
constexpr int kUpdateCheckTimeoutSeconds = 10;

QPointer<StressTestFrm> &loadedForm()
{
    static QPointer<StressTestFrm> form;
    return form;
}

std::unique_ptr<QSettings> runtimeSettings(const QString &application)
{
    return GlobalX::RuntimeSettings(application);
}

QString readRuntimeSetting(const QString &application, const QString &section, const QString &key,
                           const QString &defaultValue)
{
    return GlobalX::ReadRuntimeSetting(application, section, key, defaultValue);
}

void writeRuntimeSetting(const QString &application, const QString &section, const QString &key, const QString &value)
{
    GlobalX::WriteRuntimeSetting(application, section, key, value);
}

QRect screenPixels()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

StressTestFrm::StressTestFrm(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("StressTestFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Stress Tests"));

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    addCheckBox(this, QStringLiteral("Check2"), QStringLiteral("query"), false, true);
    addCheckBox(this, QStringLiteral("Import"), QStringLiteral("import..."), false, true);
    layout->addWidget(addCheckBox(this, QStringLiteral("Export"), QStringLiteral("show export..."), false, false));
    layout->addWidget(addCheckBox(this, QStringLiteral("ShowDBPropertiesDlg"), QStringLiteral("show db properties dlg"),
                                  false, false));

    auto *errorButtons = new QHBoxLayout;
    simulateErrorCmd_ = new QPushButton(QStringLiteral("Simulate Error"), this);
    simulateErrorCmd_->setObjectName(QStringLiteral("SimulateErrorCmd"));
    injectErrorCmd_ = new QPushButton(QStringLiteral("Inject Errors"), this);
    injectErrorCmd_->setObjectName(QStringLiteral("InjectErrorCmd"));
    errorButtons->addWidget(simulateErrorCmd_);
    errorButtons->addWidget(injectErrorCmd_);
    layout->addLayout(errorButtons);

    auto *documents = new QGroupBox(QStringLiteral("Documents"), this);
    documents->setObjectName(QStringLiteral("DocumentsFrame"));
    auto *documentsLayout = new QGridLayout(documents);
    struct Box {
        const char *name;
        const char *caption;
        bool checked;
        bool hidden;
    };
    const Box documentBoxes[] = {
        {"DeleteDoc", "Delete", false, false},   {"OpenDoc", "Open ", true, true},
        {"CycleTabs", "Cycle tabs", true, false}, {"RenameDoc", "Rename", false, false},
        {"DoSaveAs", "Save As", false, false},   {"DoSave", "Save", false, false},
        {"ModifyDoc", "Modify doc", false, false}, {"Print", "Print doc", false, false},
        {"Email", "Email doc", false, false},    {"Send", "Send to folder", false, false},
    };
    int cell = 0;
    for (const Box &b : documentBoxes) {
        QCheckBox *box = addCheckBox(documents, QString::fromLatin1(b.name), QString::fromLatin1(b.caption), b.checked,
                                     b.hidden);
        if (!b.hidden) {
            documentsLayout->addWidget(box, cell / 2, cell % 2);
            ++cell;
        }
    }
    layout->addWidget(documents);

    auto *folders = new QGroupBox(QStringLiteral("Folders"), this);
    folders->setObjectName(QStringLiteral("FoldersFrame"));
    auto *foldersLayout = new QHBoxLayout(folders);
    foldersLayout->addWidget(addCheckBox(folders, QStringLiteral("AddFolder"), QStringLiteral("New"), false, false));
    foldersLayout->addWidget(addCheckBox(folders, QStringLiteral("DeleteFolder"), QStringLiteral("Delete"), false, false));
    foldersLayout->addWidget(addCheckBox(folders, QStringLiteral("RenameFolder"), QStringLiteral("Rename"), false, false));
    layout->addWidget(folders);

    auto *delayRow = new QHBoxLayout;
    auto *delayLabel = new QLabel(QStringLiteral("Delay"), this);
    delayLabel->setObjectName(QStringLiteral("DelayLabel"));
    delay_ = new QLineEdit(QStringLiteral("20"), this);
    delay_->setObjectName(QStringLiteral("OpenDocDelay"));
    delayLabel->setBuddy(delay_);
    delayRow->addWidget(delayLabel);
    delayRow->addWidget(delay_);
    layout->addLayout(delayRow);

    auto *runButtons = new QHBoxLayout;
    startCmd_ = new QPushButton(QStringLiteral("Start"), this);
    startCmd_->setObjectName(QStringLiteral("StartCmd"));
    stopCmd_ = new QPushButton(QStringLiteral("Stop"), this);
    stopCmd_->setObjectName(QStringLiteral("StopCmd"));
    stopCmd_->setEnabled(false);
    runButtons->addWidget(startCmd_);
    runButtons->addWidget(stopCmd_);
    layout->addLayout(runButtons);

    auto *gotoMode = new QGroupBox(QStringLiteral("Goto next mode"), this);
    gotoMode->setObjectName(QStringLiteral("GotoNextModeFrame"));
    auto *gotoLayout = new QHBoxLayout(gotoMode);
    random_ = new QRadioButton(QStringLiteral("Random"), gotoMode);
    random_->setObjectName(QStringLiteral("RandomOpt"));
    repeat_ = new QRadioButton(QStringLiteral("Repeat"), gotoMode);
    repeat_->setObjectName(QStringLiteral("RepeatOpt"));
    sequential_ = new QRadioButton(QStringLiteral("Sequential"), gotoMode);
    sequential_->setObjectName(QStringLiteral("SequentialOpt"));
    sequential_->setChecked(true);
    gotoLayout->addWidget(random_);
    gotoLayout->addWidget(repeat_);
    gotoLayout->addWidget(sequential_);
    layout->addWidget(gotoMode);

    auto *viewMode = new QGroupBox(QStringLiteral("Folder/Search View"), this);
    viewMode->setObjectName(QStringLiteral("ViewFrame"));
    auto *viewLayout = new QHBoxLayout(viewMode);
    folderView_ = new QRadioButton(QStringLiteral("Folder View"), viewMode);
    folderView_->setObjectName(QStringLiteral("FolderViewOpt"));
    searchView_ = new QRadioButton(QStringLiteral("Search View"), viewMode);
    searchView_->setObjectName(QStringLiteral("SearchViewOpt"));
    folderView_->setChecked(true);
    viewLayout->addWidget(folderView_);
    viewLayout->addWidget(searchView_);
    layout->addWidget(viewMode);

    status_ = new QLabel(QStringLiteral("."), this);
    status_->setObjectName(QStringLiteral("Status"));
    layout->addWidget(status_);

    keepAwakeTimer_ = new QTimer(this);
    keepAwakeTimer_->setObjectName(QStringLiteral("KeepAwake"));
    cycleTimer_ = new QTimer(this);
    cycleTimer_->setObjectName(QStringLiteral("Timer"));

    connect(startCmd_, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(kProcStartCmd, kStressTestFrmModule, QStringLiteral("StartCmd_Click"), [this] { Start(); });
    });
    connect(stopCmd_, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(kProcStopCmd, kStressTestFrmModule, QStringLiteral("StopCmd_Click"), [this] { Stop(); });
    });
    connect(simulateErrorCmd_, &QPushButton::clicked, this, [this] { simulateError(); });
    connect(injectErrorCmd_, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(kProcInjectErrorCmd, kStressTestFrmModule, QStringLiteral("InjectErrorCmd_Click"),
                                [this] { toggleInjectErrors(); });
    });
    connect(cycleTimer_, &QTimer::timeout, this, [this] { RunCycle(); });
    connect(keepAwakeTimer_, &QTimer::timeout, this, [this] {
        DebugMod::RunEntryPoint(kProcKeepAwakeTimer, kStressTestFrmModule, QStringLiteral("KeepAwake_Timer"), [this] { keepAwake(); });
    });

    DebugMod::RunEntryPoint(kStressTestProcFormLoad, kStressTestFrmModule, QStringLiteral("Form_Load"), [this] { load(); });
}

StressTestFrm::~StressTestFrm()
{
    delete stopwatch_;
}

QCheckBox *StressTestFrm::addCheckBox(QWidget *parent, const QString &name, const QString &caption, bool checked,
                                      bool hidden)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    if (hidden)
        box->hide();
    checkBoxes_ << box;
    return box;
}

void StressTestFrm::load()
{
    GlobalX::PrepareDialog(this);

    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    const QRect screen = screenPixels();
    const QString app = SettingsApplication();
    int left = readRuntimeSetting(app, kSection, QStringLiteral("L"), QString::number(x() * tx)).toInt() / tx;
    int top = readRuntimeSetting(app, kSection, QStringLiteral("T"), QString::number(y() * ty)).toInt() / ty;
    // A window saved on a screen that is no longer there comes back on this one.
    if (left < 0 || left > screen.width())
        left = 0;
    if (top < 0 || top > screen.height())
        top = 0;
    move(left, top);

    restoreSettings();
    running_ = false;
    startCmd_->setText(QStringLiteral("Start"));
    showInjectCaption();
    keepAwakeTimer_->start(kFirstKeepAwakeMs);
}

StressTestFrm *StressTestFrm::ShowStressTestWizard(StressTestTarget *target, bool start)
{
    StressTestFrm *form = loadedForm();
    if (!form) {
        form = new StressTestFrm(target ? target->TargetWindow() : nullptr);
        loadedForm() = form;
    }
    form->target_ = target;
    form->targetWindow_ = target ? target->TargetWindow() : nullptr;
    if (start)
        form->Start();
    form->show();
    form->raise();
    return form;
}

StressTestFrm *StressTestFrm::Loaded()
{
    return loadedForm();
}

void StressTestFrm::Start()
{
    cycleTimer_->setInterval(kFirstCycleMs);
    DebugMod::StressTestRunning = true;
    running_ = true;
    startCmd_->setEnabled(false);
    stopCmd_->setEnabled(true);
    cycleTimer_->start();
    setStatus(QStringLiteral("Waiting"));
}

void StressTestFrm::Stop()
{
    running_ = false;
    DebugMod::StressTestRunning = false;
    startCmd_->setEnabled(true);
    stopCmd_->setEnabled(false);
    setStatus(QStringLiteral("Stopping"));
}

void StressTestFrm::DisableUI()
{
    StartWindows::DisableWindowAndControls(this);
}

QString StressTestFrm::Status() const
{
    return status_->text();
}

void StressTestFrm::setStatus(const QString &text)
{
    status_->setText(text);
}

QCheckBox *StressTestFrm::CheckBox(const QString &name) const
{
    for (QCheckBox *box : checkBoxes_)
        if (box->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return box;
    return nullptr;
}

QString StressTestFrm::SettingsApplication()
{
    return GlobalX::ProductTitle();
}

QString StressTestFrm::PublishedBuildPath()
{
    return readRuntimeSetting(SettingsApplication(), kSection, QStringLiteral("PublishedBuildPath"), QString());
}

bool StressTestFrm::IsPublishedBuildNewer(const QString &publishedPath, const QString &runningPath)
{
    if (publishedPath.isEmpty() || runningPath.isEmpty())
        return false;
    const QFileInfo published(publishedPath);
    const QFileInfo running(runningPath);
    if (!published.isFile() || !running.isFile())
        return false;
    const QDateTime publishedTime = published.lastModified();
    const QDateTime runningTime = running.lastModified();
    return publishedTime.isValid() && runningTime.isValid() && publishedTime > runningTime;
}

void StressTestFrm::RunCycle()
{
    DebugMod::RunEntryPoint(kProcCycleTimer, kStressTestFrmModule, QStringLiteral("Timer_Timer"), [this] {
        // The actions pump events; a tick that arrives inside a cycle (Stop and
        // Start pressed during one action) is left to the cycle under way, which
        // arms the timer again when it ends.
        if (inCycle_) {
            cycleTimer_->stop();
            return;
        }
        inCycle_ = true;
        QPointer<StressTestFrm> self(this);
        try {
            runCycleBody();
        } catch (...) {
            if (self)
                self->inCycle_ = false;
            throw;
        }
        if (self)
            inCycle_ = false;
    });
}

void StressTestFrm::runCycleBody()
{
    QPointer<StressTestFrm> self(this);
    setStatus(QString());
    cycleTimer_->stop();
    if (!DebugMod::StressTestRunning || DebugMod::ReportingOrClosing)
        return;

    if (!stopwatch_) {
        stopwatch_ = new TimerClass;
        stopwatch_->Reset();
    }
    if (stopwatch_->ElapsedTime() > kBuildCheckAfterSeconds && !DebugMod::IdeMode) {
        if (buildCheckSaysClose())
            DebugMod::ForceClose();
        if (!self)
            return;
        stopwatch_->Reset();
    }

    if (DebugMod::ReportingOrClosing || !running_ || !targetVisible())
        return;
    target_->FocusTarget();
    setStatus(QStringLiteral("Open"));
    if (sequential_->isChecked())
        target_->GotoNextItem();
    else if (random_->isChecked())
        target_->GotoRandomItem();
    else
        target_->GotoFirstItem();
    if (!self || !DebugMod::StressTestRunning || DebugMod::ReportingOrClosing)
        return;

    const QList<QCheckBox *> boxes = checkBoxes_;
    for (QCheckBox *box : boxes) {
        if (box->checkState() == Qt::Unchecked)
            continue;
        const QString name = box->objectName();
        setStatus(QStringLiteral("Invoke ") + name);
        if (!targetWindow_)
            return;
        target_->TestAction(name, QString());
        if (!self)
            return;
        Publics::TestPause(0);
        if (!self)
            return;
        setStatus(name + QStringLiteral(" finished"));
        if (!DebugMod::StressTestRunning)
            return;
    }

    setStatus(QStringLiteral("Started timer"));
    cycleTimer_->setInterval(kNextCycleMs);
    cycleTimer_->start();
}

bool StressTestFrm::targetVisible() const
{
    return target_ && targetWindow_ && target_->IsTargetVisible();
}

bool StressTestFrm::buildCheckSaysClose()
{
    setStatus(QStringLiteral("Checking EXE"));
    bool newer = false;
    {
        UpdateServiceFrm updates;
        updates.CheckForUpdate(kUpdateCheckTimeoutSeconds);
        newer = updates.IsUpdateAvailable();
    }
    return newer || IsPublishedBuildNewer(PublishedBuildPath(), QCoreApplication::applicationFilePath());
}

void StressTestFrm::simulateError()
{
    // The handler is installed even with "-noerrh": the point of the button is a
    // real error report.
    DebugMod::ProcFrame frame(kProcSimulateErrorCmd);
    if (DebugMod::ReportingOrClosing)
        return;
    try {
        setStatus(QStringLiteral("Sim.Error"));
        DebugMod::TestDivideByZero();
    } catch (...) {
        DebugMod::HandleCaughtError(frame, kStressTestFrmModule, QStringLiteral("SimulateErrorCmd_Click"));
    }
}

void StressTestFrm::toggleInjectErrors()
{
    DebugMod::InjectErrorsOn = !DebugMod::InjectErrorsOn;
    showInjectCaption();
}

void StressTestFrm::showInjectCaption()
{
    injectErrorCmd_->setText(DebugMod::InjectErrorsOn ? QStringLiteral("Stop Errors") : QStringLiteral("Inject Errors"));
}

void StressTestFrm::keepAwake()
{
    saveSettings();
    keepAwakeTimer_->setInterval(kKeepAwakeMs);
    writeRuntimeSetting(kHeartbeatApplication, kHeartbeatSection, kHeartbeatKey,
                        QDateTime::currentDateTime().toString(Qt::ISODate));
}

void StressTestFrm::saveSettings()
{
    writeRuntimeSetting(kHeartbeatApplication, kHeartbeatSection, kHeartbeatKey, QString());
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    const QRect frame = frameGeometry();
    auto settings = runtimeSettings(SettingsApplication());
    settings->beginGroup(kSection);
    settings->setValue(QStringLiteral("L"), QString::number(frame.x() * tx));
    settings->setValue(QStringLiteral("T"), QString::number(frame.y() * ty));
    settings->setValue(QStringLiteral("W"), QString::number(frame.width() * tx));
    settings->setValue(QStringLiteral("H"), QString::number(frame.height() * ty));
    for (QCheckBox *box : checkBoxes_)
        settings->setValue(box->objectName(), box->checkState() == Qt::Unchecked ? QStringLiteral("0") : QStringLiteral("1"));
    settings->setValue(QStringLiteral("OpenDocDelay"), delay_->text());
    settings->endGroup();
}

void StressTestFrm::restoreSettings()
{
    auto settings = runtimeSettings(SettingsApplication());
    settings->beginGroup(kSection);
    delay_->setText(settings->value(QStringLiteral("OpenDocDelay"), QString()).toString());
    for (QCheckBox *box : checkBoxes_)
        box->setChecked(settings->value(box->objectName(), QStringLiteral("0")).toString().trimmed().toInt() != 0);
    // The script a forced close starts, so that the test machine takes the new build.
    DebugMod::ReinstallScriptPath = settings->value(QStringLiteral("ReinstallScriptPath"), QString()).toString();
    settings->endGroup();
}

void StressTestFrm::mousePressEvent(QMouseEvent *event)
{
    // Only a press on the window's own background pauses the test; presses on
    // labels and frames reach here too, so look at what lies under the pointer.
    const bool background = childAt(event->position().toPoint()) == nullptr;
    DebugMod::RunEntryPoint(kProcFormMouseDown, kStressTestFrmModule, QStringLiteral("Form_MouseDown"), [background] {
        if (background)
            DebugMod::StressTestRunning = false;
    });
    QWidget::mousePressEvent(event);
}

void StressTestFrm::closeEvent(QCloseEvent *event)
{
    DebugMod::RunEntryPoint(kProcFormUnload, kStressTestFrmModule, QStringLiteral("Form_Unload"), [this] {
        saveSettings();
        // The heartbeat stops with the window.
        writeRuntimeSetting(kHeartbeatApplication, kHeartbeatSection, kHeartbeatKey, QString());
    });
    keepAwakeTimer_->stop();
    cycleTimer_->stop();
    running_ = false;
    event->accept();
}
