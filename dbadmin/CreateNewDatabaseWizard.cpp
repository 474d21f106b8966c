// The create-new-database page. Its steps follow the label-publishing page's
// design; the table of what each target step does to the frame's state and to
// the shown tab is kept as the page has always had it, so steps 4, 7 and 9 only
// set the state. Its description always reads the ".CXT" file of a name.
#include "dbadmin/CreateNewDatabaseWizard.h"

#include "common/ProgramFolders.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "dbadmin/GetDBDlg.h"
#include "dbadmin/lists/widgets/cxObjectsListBox.h"
#include "dbadmin/rules/DatabaseTemplates.h"
#include "session/DBClass.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Builds a nine-step wizard page on a tab widget with a hidden tab bar and moves through it on the
// frame's commands. Action turns a command into a target step, goToStep skips hidden tabs and then
// sets the frame's state, the shown tab or both. The page knows its frame only as an ancestor with
// a CurrentState property and talks to it through named Qt properties, so it also works with no
// frame. Two handlers serve the controls: one shows the chosen template's description, the other
// picks the destination file.
const QString kWizardPageModule = QStringLiteral("CreateNewdatabaseWizard");
// Tabs run from 0 to 8; goToStep also accepts 9, the position after the last tab.
constexpr int kWizardSteps = 9;

// Routes a handler through the common entry point under this page's module name. The page has no
// procedure numbers of its own and passes -1 for each.
template <class Body>
void pageHandler(const char *name, Body &&body)
{
    DebugMod::RunEntryPoint(-1, kWizardPageModule, QString::fromLatin1(name), std::forward<Body>(body));
}

// Returns the control with its own type, so a caller can create, name, place and keep it in one
// expression. The step must already have a layout; adding to it also makes the step the control's
// parent and owner.
template <class Control>
Control *add(QWidget *step, const char *name, Control *control)
{
    control->setObjectName(QString::fromLatin1(name));
    step->layout()->addWidget(control);
    return control;
}

QLabel *label(QWidget *step, const char *name, const char *text)
{
    auto *shown = add(step, name, new QLabel(QString::fromUtf8(text)));
    shown->setWordWrap(true);
    return shown;
}

} // namespace

// Has to run before a wizard can create this page by its type name. The factory makes the page
// without a parent.
void CreateNewDatabaseWizard::Register()
{
    Wizard::RegisterPage(QString::fromLatin1(TypeName), [] { return new CreateNewDatabaseWizard; });
}

CreateNewDatabaseWizard::CreateNewDatabaseWizard(QWidget *parent) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(TypeName));
    panes_ = new QTabWidget(this);
    panes_->setObjectName(QStringLiteral("Panes"));
    // With the bar hidden the user cannot switch tabs directly; the steps change through goToStep.
    panes_->tabBar()->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panes_);
    QWidget *steps[kWizardSteps];
    for (int i = 0; i < kWizardSteps; ++i) {
        steps[i] = new QWidget;
        // The layout installs itself on the step given as its parent. The add() helper depends on
        // that, since it reaches the layout through step->layout().
        new QVBoxLayout(steps[i]);
        panes_->addTab(steps[i], QStringLiteral("."));
    }

    label(steps[0], "Label3", "create a new database wizard");
    label(steps[0], "LBCaption", "Select the type of database you want to create:");
    templates_ = add(steps[0], "DBTemplates", new cxObjectsListBox);
    description_ = add(steps[0], "DBDescription", new QPlainTextEdit);
    description_->setReadOnly(true);
    description_->setPlainText(QStringLiteral("Click an item for more information.\r\n"));

    label(steps[3], "Label19", "Which folders contain the documents you want to publish?");
    label(steps[3], "Label8", "Cibolux will publish nutrition labelling data for all documents in the folders that "
                              "you select below. Documents in other folders will not be published.");
    add(steps[4], "OptionMSAccess", new QRadioButton(QStringLiteral("As Microsoft Access database")));
    add(steps[4], "OptionTabFiles", new QRadioButton(QStringLiteral("Tab delimited text files")));
    label(steps[4], "Label5", "Which format would you like to publish labelling information in?");
    label(steps[5], "Label20", "Cibolux will publish data to location specified below.");
    label(steps[5], "Label1", "What is the pathname for the folder to create labelling files?");
    add(steps[5], "FolderPath", new QLineEdit);
    add(steps[5], "CommandFolderBrowse", new QPushButton(QStringLiteral("&Browse...")));
    label(steps[5], "CabLabel1", "What is the pathname for the Microsoft Access database?");
    destFileName_ = add(steps[5], "DestFileName", new QLineEdit);
    auto *destBrowse = add(steps[5], "DestFileBrowse", new QPushButton(QStringLiteral("&Browse...")));
    auto *version = add(steps[5], "VersionFrame", new QGroupBox(QStringLiteral("Database Version")));
    auto *versionLayout = new QVBoxLayout(version);
    for (const auto &[name, text] : {std::pair{"Access97Btn", "Microsoft Access 97"}, std::pair{"Access2000Btn", "Microsoft Access 2000"}}) {
        // Parented to the group box, these two exclude each other but not radio buttons on other
        // parents, because Qt groups radio buttons by parent.
        auto *option = new QRadioButton(QString::fromLatin1(text), version);
        option->setObjectName(QString::fromLatin1(name));
        versionLayout->addWidget(option);
    }
    label(steps[6], "Label9", "Cibolux is now ready to publish this data.");
    add(steps[7], "Msg", new QLineEdit(QStringLiteral(".")));
    add(steps[7], "Progress", new ProgressBarEx);
    label(steps[8], "Label11", "Finished publishing data.");
    add(steps[8], "OpenMSAccessCmd", new QCheckBox(QStringLiteral("View this data with Microsoft Access")));
    add(steps[8], "ViewResultsCmd", new QPushButton(QStringLiteral("View results in Microsoft Access")));
    // The stretch comes after the last control, so the controls stay at the top and spare height
    // collects below them. The cast holds because each step was given a QVBoxLayout above; QLayout
    // itself has no addStretch.
    for (QWidget *step : steps)
        static_cast<QVBoxLayout *>(step->layout())->addStretch();

    // Checking the destination file is left for the page that needs it.
    fileExistsTimer_ = new QTimer(this);
    fileExistsTimer_->setObjectName(QStringLiteral("FileExistsTimer"));
    fileExistsTimer_->setInterval(200);

    connect(templates_, &cxObjectsListBox::Click, this,
            [this] { pageHandler("DBTemplates_Click", [this] { showTemplateDescription(); }); });
    connect(destBrowse, &QPushButton::clicked, this,
            [this] { pageHandler("DestFileBrowse_Click", [this] { DestFileBrowse(); }); });

    PropertyBag design;
    // The list takes its settings from a property bag, here filled with ObjectType alone.
    design.WriteProperty(QStringLiteral("ObjectType"), Variant(int32_t(0)), Variant(int32_t(-1)));
    templates_->LoadProperties(design);
}

// Walks up to the nearest ancestor that declares CurrentState. indexOfProperty finds properties
// declared with Q_PROPERTY, not ones added at run time with setProperty, so a frame has to declare
// it. Null when the page stands alone.
QWidget *CreateNewDatabaseWizard::host() const
{
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (w->metaObject()->indexOfProperty("CurrentState") >= 0)
            return w;
    return nullptr;
}

// Without a frame the state is dropped silently. The name here must match the one host() looks
// for.
void CreateNewDatabaseWizard::setCurrentState(int32_t state)
{
    if (QWidget *frame = host())
        frame->setProperty("CurrentState", int(state));
}

// Without a frame, or when the frame has no such property, the answer is false: an invalid
// QVariant converts to false.
bool CreateNewDatabaseWizard::IsCancel() const
{
    QWidget *frame = host();
    return frame && frame->property("IsCancel").toBool();
}

void CreateNewDatabaseWizard::setWizardCaption(const QString &caption)
{
    if (QWidget *frame = host())
        frame->setWindowTitle(caption);
}

void CreateNewDatabaseWizard::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

int CreateNewDatabaseWizard::CurrentStep() const
{
    return panes_->currentIndex();
}

// Code 1 goes forward and 2 goes back; other codes are ignored. The step is counted from the tab
// shown, so a target that sets just the state does not move the starting point.
void CreateNewDatabaseWizard::Action(int32_t code)
{
    if (code == 1)
        goToStep(CurrentStep() + 1);
    else if (code == 2)
        goToStep(CurrentStep() - 1);
}

void CreateNewDatabaseWizard::goToStep(int target)
{
    if (target < 0)
        target = 0;
    // Fixed before the loop, which changes target. Going forward from 1 with tab 2 hidden gives 2,
    // then 3; going back from 3 with tab 2 hidden gives 2, then 1.
    const bool forward = target > CurrentStep();
    // The range is tested before the tab is asked for. Forward from tab 8 the target is 9, so the
    // loop does not run and 9 reaches the switch as it is.
    while (target >= 0 && target < kWizardSteps && !panes_->isTabVisible(target))
        target += forward ? 1 : -1;
    // Skipping back over hidden tabs can run off the front: with tabs 0 and 1 hidden, going back
    // from 2 ends at -1 and is brought to 0.
    if (target < 0)
        target = 0;
    switch (target) {
    case 0:
        setCurrentState(1);
        break;
    case 1:
    case 2:
    case 3:
        panes_->setCurrentIndex(target);
        break;
    case 4:
        setCurrentState(2);
        break;
    case 5:
    case 6:
        setCurrentState(2);
        panes_->setCurrentIndex(target);
        break;
    case 7:
        setCurrentState(3);
        break;
    case 8:
        setCurrentState(5);
        panes_->setCurrentIndex(8);
        break;
    case 9:
        setCurrentState(5);
        break;
    default:
        // Beyond the last tab there is nothing to show.
        break;
    }
}

void CreateNewDatabaseWizard::showTemplateDescription()
{
    // Emptied first, so the previous template's text is gone before the file of the new one is
    // read.
    description_->clear();
    const QString name = templates_->Text();
    DBClass reader;
    // The list's text is the file name without its extension: an entry named Sample is read from
    // Sample.CXT in the templates folder.
    const QString stored = reader.Description(QDir(GlobalX::TemplatesFolder()).filePath(name + QStringLiteral(".CXT")));
    description_->setPlainText(DatabaseTemplates::DescriptionText(name, stored));
}

void CreateNewDatabaseWizard::DestFileBrowse()
{
    GetDBDlg::FileRequest request;
    request.title = QStringLiteral("Publish Labelling Information");
    request.save = true;
    // The dialog starts in the folder of the path already typed: C:/Data/labels.mdb gives C:/Data.
    // A relative path is resolved against the current directory.
    request.folder = QFileInfo(destFileName_->text()).absolutePath();
    request.filter = QStringLiteral("Microsoft Access database (*.MDB)|*.MDB|All Files (*.*)|*.*");
    const QString chosen = GetDBDlg::ChooseFile(request, this);
    // An empty result means nothing was chosen; the typed path then stays and the timer is not
    // started.
    if (!chosen.isEmpty()) {
        destFileName_->setText(chosen);
        fileExistsTimer_->start();
    }
}
