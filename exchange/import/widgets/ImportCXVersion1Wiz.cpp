// The version-1 import wizard's pages and buttons. The drive list holds the
// mounted volumes; the search starts at the chosen mount point. Everything runs
// on the GUI thread: the search and the import pump events once a folder or a
// file, so Cancel and the close box are handled while they run.
#include "exchange/import/widgets/ImportCXVersion1Wiz.h"

#include "common/diagnostics/INIFile.h"

#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/CxError.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/FormsAndBusy.h"
#include "dbcontrol/DBCC.h"
#include "mainwin/rules/MountedVolumes.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Leads the user through five pages kept in a tab widget: welcome, drive, folders, ready and
// progress. Run builds the wizard, and StartWizard checks country and templates before showing it.
// Page changes go through SetPane, which also starts the work: going from page 1 to 2 searches the
// drive, and reaching page 4 imports the ticked folders. The wizard hands itself to Version1Import
// as event pump, cancel flag and progress bar, so cancelled_, set by Cancel and the close box, is
// how a click reaches the running work. Run returns that flag at the end.
class LineText : public Version1StatusText {
public:
    explicit LineText(QLineEdit *line) : line_(line) {}
    void SetText(const QString &text) override
    {
        line_->setText(text);
        // setText just schedules a paint, which would wait for the next pumped events; repaint
        // draws the line before the work goes on.
        line_->repaint();
    }

private:
    QLineEdit *line_;
};

QLabel *wrapped(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Adds an empty page and gives it a QVBoxLayout, which callers rely on when they use layout() at
// once and cast it. The tab needs no title because the tab bar is hidden.
QWidget *page(QTabWidget *panes, const QString &name)
{
    auto *w = new QWidget(panes);
    w->setObjectName(name);
    new QVBoxLayout(w);
    panes->addTab(w, QString());
    return w;
}

// The volume holding the home folder, else the first.
int homeVolume(const QStringList &mountPoints)
{
    // Both sides end in a slash so that only whole folder names match. With home "/home/ann/", the
    // mount "/" matches with length 1 and "/home" becomes "/home/" and wins with 6, while "/ho"
    // becomes "/ho/" and does not match.
    const QString home = QDir::homePath() + QLatin1Char('/');
    // Stays 0 when no mount matches, and for an empty list too, so the caller has to check for an
    // empty list before using the index.
    int best = 0;
    qsizetype longest = -1;
    for (int i = 0; i < mountPoints.size(); ++i) {
        QString mount = mountPoints[i];
        if (!mount.endsWith(QLatin1Char('/')))
            mount += QLatin1Char('/');
        if (home.startsWith(mount) && mount.size() > longest) {
            longest = mount.size();
            best = i;
        }
    }
    return best;
}

} // namespace

ImportCXVersion1Wiz::ImportCXVersion1Wiz(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImportCXVersion1Wiz"));
    setWindowTitle(QStringLiteral("Import Cibolux Version 1 Documents"));
    auto *layout = new QVBoxLayout(this);

    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("TopPane"));
    top->setAutoFillBackground(true);
    top->setBackgroundRole(QPalette::Base);
    auto *topLayout = new QVBoxLayout(top);
    auto *instruction = new QLabel(QStringLiteral("Import documents created with Cibolux Version 1"), top);
    instruction->setObjectName(QStringLiteral("MAININSTRUCTION"));
    QFont big = instruction->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    instruction->setFont(big);
    topLayout->addWidget(instruction);
    layout->addWidget(top);

    panes_ = new QTabWidget(this);
    panes_->setObjectName(QStringLiteral("Panes"));
    // Without tabs to click, the user can change pages only by the buttons, and so through
    // SetPane's checks.
    panes_->tabBar()->hide();
    layout->addWidget(panes_, 1);

    // The order in which the pages are added gives them their indexes; SetPane's tests on 0 to 4
    // depend on it.
    QWidget *welcome = page(panes_, QStringLiteral("Page0"));
    welcome->layout()->addWidget(wrapped(QStringLiteral("Welcome to the Import Cibolux Version 1 Documents wizard."), welcome));
    welcome->layout()->addWidget(wrapped(
        QStringLiteral("This wizard guides you though the steps to import documents you created using Cibolux "
                       "Version 1 into your Cibolux Version 2 database."),
        welcome));
    welcome->layout()->addWidget(wrapped(
        QStringLiteral("Cibolux Version 1 stored your diets, recipes and foods as individual files.  In this new "
                       "version of Cibolux your data is stored in a Cibolux database."),
        welcome));
    // layout() returns a plain QLayout, which has no addStretch; the cast relies on page() having
    // installed a QVBoxLayout.
    static_cast<QVBoxLayout *>(welcome->layout())->addStretch();

    QWidget *drivePage = page(panes_, QStringLiteral("Page1"));
    drivePage->layout()->addWidget(wrapped(
        QStringLiteral("Cibolux is now ready to search for all folders containing Cibolux Version 1 documents on "
                       "the drive shown below. Select the drive you want to import documents from, then click Next."),
        drivePage));
    drivePage->layout()->addWidget(wrapped(QStringLiteral("Which drive to you want to import data from?"), drivePage));
    drive_ = new QComboBox(drivePage);
    drive_->setObjectName(QStringLiteral("Drive"));
    QStringList mounts;
    for (const auto &volume : InstalledMountedVolumes().List())
        mounts << volume.mountPoint;
    drive_->addItems(mounts);
    // The box and the list hold the mount points in the same order, so the index found in one can
    // be set in the other. With no volumes the box stays empty.
    if (!mounts.isEmpty())
        drive_->setCurrentIndex(homeVolume(mounts));
    drivePage->layout()->addWidget(drive_);
    // A read-only line edit without a frame looks like a label, but a long path does not widen it
    // as it would a QLabel.
    searchLabel_ = new QLineEdit(drivePage);
    searchLabel_->setObjectName(QStringLiteral("FoldersSearchlabel"));
    searchLabel_->setReadOnly(true);
    searchLabel_->setFrame(false);
    drivePage->layout()->addWidget(searchLabel_);
    static_cast<QVBoxLayout *>(drivePage->layout())->addStretch();

    QWidget *folderPage = page(panes_, QStringLiteral("Page2"));
    folderPage->layout()->addWidget(wrapped(
        QStringLiteral("The following folders contain Cibolux Version 1 documents. Click on the check boxes to "
                       "choose whether to import data from a folder or not, then click Next."),
        folderPage));
    folderPage->layout()->addWidget(wrapped(QStringLiteral("Which folders do you want to import data from?"), folderPage));
    folders_ = new QListWidget(folderPage);
    folders_->setObjectName(QStringLiteral("Folders"));
    // A long path keeps its end, the folder's own name, in sight.
    folders_->setTextElideMode(Qt::ElideMiddle);
    folders_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    folderPage->layout()->addWidget(folders_);

    QWidget *ready = page(panes_, QStringLiteral("Page3"));
    ready->layout()->addWidget(wrapped(
        QStringLiteral("Cibolux is now ready to start importing data. Click Finish to start importing data."), ready));
    static_cast<QVBoxLayout *>(ready->layout())->addStretch();

    QWidget *progress = page(panes_, QStringLiteral("Page4"));
    bar_ = new ProgressBarEx(progress);
    bar_->setObjectName(QStringLiteral("ProgressBar"));
    // The bar asks for no height of its own: room for the bar and its status line.
    bar_->setFixedHeight(bar_->fontMetrics().height() * 3 + 8);
    progress->layout()->addWidget(bar_);
    info_ = new QLineEdit(progress);
    info_->setObjectName(QStringLiteral("Info"));
    info_->setReadOnly(true);
    info_->setFrame(false);
    progress->layout()->addWidget(info_);
    static_cast<QVBoxLayout *>(progress->layout())->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    previous_ = new QPushButton(QStringLiteral("&Back"), this);
    previous_->setObjectName(QStringLiteral("PreviousBtn"));
    next_ = new QPushButton(QStringLiteral("&Next"), this);
    next_->setObjectName(QStringLiteral("NextBtn"));
    // Import takes Next's place; the two are never shown together.
    finish_ = new QPushButton(QStringLiteral("&Import"), this);
    finish_->setObjectName(QStringLiteral("FinishCmd"));
    finish_->hide();
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("CancelCmd"));
    for (QPushButton *b : {previous_, next_, finish_, cancel_}) {
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
        // press whichever has the focus. SetPane names the default button for each page instead.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(next_, &QPushButton::clicked, this, &ImportCXVersion1Wiz::NextBtn_Click);
    connect(previous_, &QPushButton::clicked, this, &ImportCXVersion1Wiz::PreviousBtn_Click);
    connect(finish_, &QPushButton::clicked, this, &ImportCXVersion1Wiz::FinishCmd_Click);
    connect(cancel_, &QPushButton::clicked, this, &ImportCXVersion1Wiz::CancelCmd_Click);

    GlobalX::PrepareDialog(this);
    resize(560, 400);
    searchLabel_->clear();
    searchLabel_->hide();
    cancelled_ = false;
    // Sets the buttons for the first page. The current page is already 0, so no search can start
    // here.
    SetPane(0);
}

ImportCXVersion1Wiz::~ImportCXVersion1Wiz() = default;

int ImportCXVersion1Wiz::Page() const
{
    return panes_->currentIndex();
}

void ImportCXVersion1Wiz::StartWizard(DBCC &control, QWidget *owner)
{
    cancel_->setCursor(Qt::ArrowCursor);
    const int16_t code = InstalledVersion1CountryCode().Code();
    // Stays empty for every code but 61 and 64, and an empty name is what turns the user away
    // below.
    QString country;
    if (code == 61)
        country = QStringLiteral("Australia");
    else if (code == 64)
        country = QStringLiteral("New Zealand");
    if (country.isEmpty()) {
        // The support line is the installation's to give (cx.ini's "SupportTelephone"):
        // without one the message names none rather than a number that may be wrong.
        const QString telephone = IniSettings.value(QStringLiteral("SupportTelephone")).trimmed();
        GlobalX::ShowError(QStringLiteral("Cibolux is unable to import data.\r\n\r\nThe country code ") +
                           QString::number(code) + QStringLiteral(" is not yet supported. Please contact technical support") +
                           (telephone.isEmpty() ? QString() : QStringLiteral(" on ") + telephone) +
                           QStringLiteral(" for more information."));
        return;
    }
    if (!GlobalX::AskYesNo(QStringLiteral("Cibolux has detected that you are working in ") + country +
                           QStringLiteral(". Cibolux will map all standard foods in the documents you import") +
                           QStringLiteral(" to the appropriate data for ") + country +
                           QStringLiteral(". If this is not correct you need to change") +
                           QStringLiteral(" the country settings for your computer before continuing. To continue, "
                                          "click Yes.")))
        return;
    // Has to be set before TemplateID is called; the search and the import also reach the database
    // through it.
    control_ = &control;
    QStringList missing;
    // All three are looked up before anything is reported, so one message can name them together,
    // for example "Recipe; Food Record".
    for (const QString &name : {QStringLiteral("Food"), QStringLiteral("Recipe"), QStringLiteral("Food Record")})
        if (TemplateID(name) == -1)
            missing << name;
    if (!missing.isEmpty()) {
        GlobalX::ShowError(QStringLiteral("Unable to import data.\r\rThe following templates need to be created: ") +
                           missing.join(QStringLiteral("; ")) + QStringLiteral("."));
        return;
    }
    // setParent without flags would turn the dialog into a child widget inside the owner; passing
    // its own flags keeps it a window. When called from Run the parent is already the owner and
    // this is skipped.
    if (owner && owner != parentWidget())
        setParent(owner, windowFlags());
    setWindowModality(Qt::ApplicationModal);
    // Blocks until the window is hidden, so the control behind control_ has to live at least that
    // long.
    exec();
}

// Children are found at every depth. One whose meta-object lists a DisableUI() method has it
// called directly, before it is disabled. Each child is also disabled by itself, so enabling the
// dialog again would not bring the children back.
void ImportCXVersion1Wiz::DisableUI()
{
    setEnabled(false);
    for (QWidget *child : findChildren<QWidget *>()) {
        if (child->metaObject()->indexOfMethod("DisableUI()") >= 0)
            QMetaObject::invokeMethod(child, "DisableUI", Qt::DirectConnection);
        child->setEnabled(false);
    }
}

// Looks in the templates folder only; StartWizard takes -1 to mean that there is no such template.
int32_t ImportCXVersion1Wiz::TemplateID(const QString &name)
{
    return control_->docid(name, Variant(control_->TemplatesFolderID()));
}

bool ImportCXVersion1Wiz::anyTicked() const
{
    for (int i = 0; i < folders_->count(); ++i)
        if (folders_->item(i)->checkState() == Qt::Checked)
            return true;
    return false;
}

// A page number out of range changes nothing but the cursor. Each way out has to end the busy
// state begun here, the early returns included.
void ImportCXVersion1Wiz::SetPane(int page)
{
    GlobalX::SetBusy(this, true);
    cancel_->setCursor(Qt::BusyCursor);
    const int from = panes_->currentIndex();
    if (page >= 0 && page < panes_->count()) {
        // Refused before any button is changed, so the folder page stays usable as it was. The
        // busy state ends first, so it is not on while the message shows.
        if (page == 3 && !anyTicked()) {
            GlobalX::SetBusy(this, false);
            GlobalX::InformationBox(QStringLiteral("No folders have been selected."));
            cancel_->unsetCursor();
            return;
        }
        // On page 3 Next gives way to Import. On page 4 Next is visible again but disabled, as is
        // Back, which leaves the Cancel button, now reading Close.
        next_->setEnabled(page <= 2);
        next_->setVisible(page != 3);
        next_->setDefault(page <= 2);
        previous_->setEnabled(page >= 1 && page <= 3);
        finish_->setEnabled(page == 3);
        finish_->setVisible(page == 3);
        finish_->setDefault(page == 3);
        cancel_->setEnabled(true);
        cancel_->setText(page == 4 ? QStringLiteral("&Close") : QStringLiteral("&Cancel"));
        // Only the step forward from the drive page searches; coming back from page 3 keeps the
        // list and its ticks. The tab has not switched yet, so the search's status line on page 1
        // stays in view.
        if (page == 2 && from == 1) {
            searchFolders();
            // After a cancel the window is already hidden. With nothing found, the buttons were
            // already set for page 2, so SetPane(1) sets them back for the drive page, which is
            // still the current one.
            if (cancelled_ || folders_->count() == 0) {
                if (!cancelled_)
                    SetPane(1);
                GlobalX::SetBusy(this, false);
                cancel_->unsetCursor();
                return;
            }
        }
        panes_->setCurrentIndex(page);
        if (page == 3)
            finish_->setFocus();
        if (page == 4) {
            // importDocuments sets and clears the busy state itself, so this one is ended before
            // the call and the method returns right after it.
            GlobalX::SetBusy(this, false);
            cancel_->unsetCursor();
            importDocuments();
            return;
        }
    }
    GlobalX::SetBusy(this, false);
    cancel_->unsetCursor();
}

void ImportCXVersion1Wiz::searchFolders()
{
    folders_->clear();
    searchLabel_->clear();
    searchLabel_->show();
    cancel_->setCursor(Qt::BusyCursor);
    // Clicks are handled while the search pumps events; with Next or Back enabled, one could
    // change the page or start a second search inside this one.
    next_->setEnabled(false);
    previous_->setEnabled(false);
    // Copied before events are pumped, so the message below names the drive that was searched even
    // if the choice changes meanwhile.
    const QString drive = drive_->currentText();
    // Version1Import reads this flag through the wizard, so one left set from before would stop
    // the search at its start.
    cancelled_ = false;
    LineText label(searchLabel_);
    Version1Import search(*control_->DBClass(), *this, *this, &label);
    QStringList found;
    try {
        search.SearchFolders(drive, found);
    } catch (const CxError &) {
        // The program has begun to close: the search ends as a cancel does.
        cancelled_ = true;
    }
    if (cancelled_) {
        hide();
        return;
    }
    for (const QString &folder : found) {
        // Given the list as parent, the item adds itself to it and is owned by it. Its text is the
        // full path, which importDocuments reads back as the folder to import.
        auto *item = new QListWidgetItem(folder, folders_);
        item->setToolTip(folder);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    searchLabel_->hide();
    folders_->setCurrentRow(-1);
    if (found.isEmpty())
        GlobalX::InformationBox(QStringLiteral("No Cibolux Version 1 documents were found on drive ") + drive);
    next_->setEnabled(true);
    next_->setDefault(true);
    next_->setFocus();
    previous_->setEnabled(true);
    cancel_->unsetCursor();
}

void ImportCXVersion1Wiz::importDocuments()
{
    cancelled_ = false;
    QStringList ticked;
    for (int i = 0; i < folders_->count(); ++i)
        if (folders_->item(i)->checkState() == Qt::Checked)
            ticked << folders_->item(i)->text();
    GlobalX::SetBusy(this, true);
    // Declared before the import that keeps a reference to it, since the interfaces have to
    // outlive the import.
    LineText info(info_);
    // No search text is given, as the folders are already known. The wizard goes in three times:
    // as pump, cancel flag and progress bar.
    Version1Import run(*control_->DBClass(), *this, *this, nullptr, &info, this);
    const Version1Import::Outcome outcome = run.ImportDocuments(ticked);
    GlobalX::SetBusy(this, false);
    // Hiding ends the wait in StartWizard, but exec cannot return before this method does, so the
    // messages below still come first.
    hide();
    if (outcome == Version1Import::Outcome::Failed) {
        GlobalX::ShowError(QStringLiteral("Error importing:") + run.ErrorText());
        return;
    }
    // A cancelled import ends without a message.
    if (outcome == Version1Import::Outcome::Finished) {
        GlobalX::InformationBox(QStringLiteral("Finished importing data"));
        // A click on the button or the close box too late to stop the run may have set the flag; a
        // finished import does not count as cancelled.
        cancelled_ = false;
    }
}

void ImportCXVersion1Wiz::NextBtn_Click()
{
    SetPane(panes_->currentIndex() + 1);
}

void ImportCXVersion1Wiz::PreviousBtn_Click()
{
    SetPane(panes_->currentIndex() - 1);
}

void ImportCXVersion1Wiz::FinishCmd_Click()
{
    // Reaching page 4 is what starts the import in SetPane, so this one click shows the progress
    // page and runs the whole import before returning.
    SetPane(4);
}

// Stops nothing by itself: a running search or import ends when it next reads the flag, and exec
// returns only after that work has unwound.
void ImportCXVersion1Wiz::CancelCmd_Click()
{
    cancelled_ = true;
    hide();
}

void ImportCXVersion1Wiz::closeEvent(QCloseEvent *event)
{
    // Closing counts as Cancel. The flag is set before the base class hides the window, so work
    // still running can see it.
    cancelled_ = true;
    QDialog::closeEvent(event);
}

// Called back from the running search or import; handling events here is what lets a click on
// Cancel reach cancelled_.
void ImportCXVersion1Wiz::Pump()
{
    DebugMod::SafeDoEvents();
}

void ImportCXVersion1Wiz::Show(int32_t max)
{
    // The bar gets its maximum before it is started.
    bar_->SetMax(max);
    bar_->start();
}

void ImportCXVersion1Wiz::Increment()
{
    bar_->Increment();
}

void ImportCXVersion1Wiz::Repaint()
{
    repaint();
}

// The wizard lives on the stack, so its pages and lists go when this returns. False does not prove
// that anything was imported: it is also the answer when StartWizard turned the user away before
// showing the window.
bool ImportCXVersion1Wiz::Run(DBCC &control, QWidget *owner)
{
    ImportCXVersion1Wiz wizard(owner);
    wizard.StartWizard(control, owner);
    return wizard.Cancelled();
}
