// The wizard's pages, its moves over the shown pages with the cabinet path's
// checks, the change reports of page 0, and the window parts the publishing run
// writes to while page 7 shows.
#include "exchange/publish/widgets/DataPublisherWiz.h"

#include "dbadmin/browser/CXListModule.h"
#include "dbadmin/lists/widgets/cxObjectsSelListBox.h"

#include "common/Cp1252.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "common/ShellServices.h"
#include "common/TextConversions.h"
#include "common/WindowPlacement.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/FileDialogs.h"
#include "common/widgets/FormsAndBusy.h"
#include "common/widgets/WindowPlacementUi.h"
#include "data/access/MyRecordset.h"
#include "datasources/DataSources.h"
#include "datasources/Server.h"
#include "datasources/cxsdrv.h"
#include "datasources/services/ChangeReports.h"
#include "docx/NewFile.h"
#include "session/DBClass.h"
#include "ui/support/widgets/ProgressBarEx.h"
#include "ui/support/widgets/ProgressBarExReportBar.h"
#include "ui/support/widgets/ProgressControlSupport.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QDir>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

// A change report's progress in the status panel, with the hourglass, shown
// for as long as the report is written however it ends.
class PublishReportProgress {
public:
    // Both widgets are borrowed and have to outlive this object; the report methods pass the
    // wizard and one of its own children.
    PublishReportProgress(QWidget *wizard, QWidget *progress) : wizard_(wizard), progress_(progress)
    {
        progress_->show();
        GlobalX::SetBusy(wizard_, true);
    }
    // Runs when the report raises as well, so neither the hourglass nor the bar is left behind.
    ~PublishReportProgress()
    {
        GlobalX::SetBusy(wizard_, false);
        progress_->hide();
    }
    // A copy would hide the bar at its own end while the report is still being written.
    PublishReportProgress(const PublishReportProgress &) = delete;
    PublishReportProgress &operator=(const PublishReportProgress &) = delete;

private:
    QWidget *wizard_;
    QWidget *progress_;
};

// Serves both as the window's object name and as the module name given to RunEntryPoint.
const QString kModule = QStringLiteral("DataPublisherWiz");

// The user's long date and their time with seconds, as the status panel shows
// when the database was published.
QString publishDateText(const Variant &value)
{
    // A database never published has no date, and its box stays blank.
    if (value.IsNull() || value.IsEmpty())
        return QString();
    const QDateTime when = value.ToDate().ToDateTime();
    if (!when.isValid())
        return QString();
    const QLocale locale;
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // The long form names the time zone; the panel's time does not.
    timeFormat.remove(QLatin1Char('t'));
    // Takes off the blank that stood before the zone: "h:mm:ss AP t" ends as "h:mm:ss AP".
    timeFormat = timeFormat.trimmed();
    return locale.toString(when.date(), QLocale::LongFormat) + QLatin1Char(' ') +
           locale.toString(when.time(), timeFormat);
}

// formLoad makes the id and country boxes writable again in developer mode; the revision box stays
// read-only and changes only from code.
QLineEdit *readOnlyBox(QWidget *parent, const QString &name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    // The button-face background of a box the user cannot type in.
    QPalette palette = box->palette();
    // Base is the colour a line edit paints behind its text. It is set once here and does not
    // follow a later setReadOnly.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    box->setPalette(palette);
    return box;
}

QLabel *wrappedLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

// A new changes report named after the data source the database is compared
// with, in the user's documents folder, where the user finds it again; "" after
// the box that says why none could be made.
QString newChangesReport(const QString &dataSource, const QString &extension)
{
    // Filled by the call below and read only when that call returns no path.
    Docx::FileFailure failure;
    const QString path = Docx::NewChangesReportFile(dataSource, extension, &failure);
    if (path.isEmpty())
        GlobalX::ErrorBox(Docx::ChangesReportFailureMessage(failure));
    return path;
}

int progressBarHeight(const QWidget *bar)
{
    // Two lines of text and 8 pixels of air: a font 16 pixels high gives 40.
    return bar->fontMetrics().height() * 2 + 8;
}

} // namespace

DataPublisherWiz::DataPublisherWiz(PublishEngine engine, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      engine_(std::move(engine)), hidden_(kPageCount, false)
{
    // The controls have to exist before formLoad sets their texts and states. No session is known
    // yet; fill or BuildCXS brings it.
    setObjectName(kModule);
    // Both dialogs are held as functions, so the click handlers call whatever is set here. A
    // dismissed input box gives an empty text, the same as an emptied one.
    inputBox_ = [](QWidget *owner, const QString &prompt, const QString &text) {
        bool ok = false;
        const QString answer = QInputDialog::getText(owner, QString(), prompt, QLineEdit::Normal, text, &ok);
        return ok ? answer : QString();
    };
    saveDialog_ = GlobalX::AskSaveFile;
    buildControls();
    formLoad();
}

DataPublisherWiz::~DataPublisherWiz() = default;

// Every widget gets a parent and is deleted with it, so nothing is freed by hand. Pages 1 and 2
// are created but stay blank; fill marks them hidden, which keeps the numbers of the later pages.
void DataPublisherWiz::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 8);

    picture1_ = new QFrame(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    // Without this the frame would not paint the white set in its palette.
    picture1_->setAutoFillBackground(true);
    QPalette headerPalette = picture1_->palette();
    headerPalette.setColor(QPalette::Window, Qt::white);
    picture1_->setPalette(headerPalette);
    auto *headerLayout = new QHBoxLayout(picture1_);
    headerLayout->setContentsMargins(12, 10, 12, 10);
    mainInstruction_ = wrappedLabel(picture1_, QStringLiteral("MAININSTRUCTION"),
                                    QStringLiteral("Publish analyses for recipes and foods in this database"));
    QFont headerFont = mainInstruction_->font();
    headerFont.setBold(true);
    mainInstruction_->setFont(headerFont);
    headerLayout->addWidget(mainInstruction_);
    outer->addWidget(picture1_);

    panes_ = new QStackedWidget(this);
    panes_->setObjectName(QStringLiteral("Panes"));
    auto *panesBox = new QHBoxLayout;
    panesBox->setContentsMargins(12, 4, 12, 4);
    panesBox->addWidget(panes_);
    outer->addLayout(panesBox, 1);

    QVector<QWidget *> pages;
    // All pages are added in order before any is filled, so a page's number is also its index in
    // the stack; CurrentPage and setPage rely on that.
    for (int i = 0; i < kPageCount; ++i) {
        auto *page = new QWidget(panes_);
        page->setObjectName(QStringLiteral("Page%1").arg(i));
        panes_->addWidget(page);
        pages << page;
    }

    // Page 0: what the wizard does, and the status panel.
    {
        auto *layout = new QVBoxLayout(pages[0]);
        layout->addWidget(wrappedLabel(
            pages[0], QStringLiteral("MainLabel"),
            QStringLiteral("This wizard guides you through the steps to publish this database so that the foods and "
                           "recipes in it can be used as foods/ingredients in other databases. You can also package "
                           "the datasource into a Cibolux cabinet file for easy distribution to other users.")));
        statusPane_ = new QFrame(pages[0]);
        statusPane_->setObjectName(QStringLiteral("StatusPane"));
        auto *grid = new QGridLayout(statusPane_);
        grid->setContentsMargins(0, 8, 0, 0);
        revision_ = readOnlyBox(statusPane_, QStringLiteral("Revision"));
        lastPublished_ = readOnlyBox(statusPane_, QStringLiteral("LastPublished"));
        firstPublished_ = readOnlyBox(statusPane_, QStringLiteral("FirstPublished"));
        publishId_ = readOnlyBox(statusPane_, QStringLiteral("PublishID"));
        countryId_ = readOnlyBox(statusPane_, QStringLiteral("CountryID"));
        const std::pair<QString, QLineEdit *> rows[] = {{QStringLiteral("Revision:"), revision_},
                                                        {QStringLiteral("Last Published:"), lastPublished_},
                                                        {QStringLiteral("First Published:"), firstPublished_},
                                                        {QStringLiteral("Publish ID:"), publishId_},
                                                        {QStringLiteral("Country"), countryId_}};
        int row = 0;
        for (const auto &[caption, box] : rows) {
            auto *label = new QLabel(caption, statusPane_);
            // The labels are named after their boxes, as in RevisionLabel, except that CountryID
            // gives CountryLabel.
            label->setObjectName(box->objectName() == QLatin1String("CountryID")
                                     ? QStringLiteral("CountryLabel")
                                     : box->objectName() + QStringLiteral("Label"));
            label->setBuddy(box);
            grid->addWidget(label, row, 0);
            grid->addWidget(box, row, 1);
            ++row;
        }
        grid->setColumnStretch(1, 1);
        auto *buttons = new QHBoxLayout;
        showChanges_ = new QPushButton(QStringLiteral("&Show Changes Since Last Published"), statusPane_);
        showChanges_->setObjectName(QStringLiteral("CommandShowChanges"));
        setPublishIdCmd_ = new QPushButton(QStringLiteral("set publishid"), statusPane_);
        setPublishIdCmd_->setObjectName(QStringLiteral("SetPublishIDCmd"));
        buttons->addWidget(showChanges_);
        buttons->addWidget(setPublishIdCmd_);
        buttons->addStretch(1);
        // row is 5 after the five captions, so the buttons take row 5 and the progress bar row 6,
        // each across both columns.
        grid->addLayout(buttons, row++, 0, 1, 2);
        progress_ = new ProgressBarEx(statusPane_);
        progress_->setObjectName(QStringLiteral("Progress"));
        // The bar has no size of its own to offer a layout: room for the bar and its status line.
        progress_->setMinimumHeight(progressBarHeight(progress_));
        // Shown only while a change report is written, by PublishReportProgress.
        progress_->hide();
        grid->addWidget(progress_, row++, 0, 1, 2);
        layout->addWidget(statusPane_);
        layout->addStretch(1);
    }

    // Page 3: the folders.
    {
        auto *layout = new QVBoxLayout(pages[3]);
        layout->addWidget(wrappedLabel(pages[3], QStringLiteral("Label19"),
                                       QStringLiteral("Which folders contain the documents you want to publish?")));
        folders_ = new cxObjectsSelListBox(pages[3]);
        folders_->setObjectName(QStringLiteral("FoldersToPublish"));
        folders_->setObjectType(CXListModule::Folders);
        layout->addWidget(folders_, 1);
    }

    // Page 4: the nutrients.
    {
        auto *layout = new QVBoxLayout(pages[4]);
        layout->addWidget(wrappedLabel(
            pages[4], QStringLiteral("Label1"),
            QStringLiteral("Which nutrients && components do you wish to include in the published datasource?")
                .replace(QStringLiteral("&&"), QStringLiteral("&"))));
        // A check box reads a single & as a shortcut mark, so the pair has to stay. The label
        // above has no buddy and shows its text as it stands, which is why its pair is cut down to
        // one.
        includeAll_ = new QCheckBox(QStringLiteral("Include all nutrients && components"), pages[4]);
        includeAll_->setObjectName(QStringLiteral("IncludeAll"));
        layout->addWidget(includeAll_);
        nutrients_ = new QListWidget(pages[4]);
        nutrients_->setObjectName(QStringLiteral("Nutrients"));
        layout->addWidget(nutrients_, 1);
    }

    // Page 5: the cabinet.
    {
        auto *layout = new QVBoxLayout(pages[5]);
        layout->addWidget(wrappedLabel(
            pages[5], QStringLiteral("Label20"),
            QStringLiteral("Create a Cibolux cabinet file to send this datasource to other users. When your user "
                           "opens this file the data source will automatically be installed.")));
        createCabFile_ = new QCheckBox(QStringLiteral("Create a Cibolux Cabinet File"), pages[5]);
        createCabFile_->setObjectName(QStringLiteral("CreateCABFile"));
        layout->addWidget(createCabFile_);
        cabLabel1_ = wrappedLabel(pages[5], QStringLiteral("CabLabel1"),
                                  QStringLiteral("What is the pathname for the cabinet file?"));
        layout->addWidget(cabLabel1_);
        auto *pathRow = new QHBoxLayout;
        cabFileName_ = new QLineEdit(pages[5]);
        cabFileName_->setObjectName(QStringLiteral("CABFileName"));
        cabFileBrowse_ = new QPushButton(QStringLiteral("&Browse..."), pages[5]);
        cabFileBrowse_->setObjectName(QStringLiteral("CABFileBrowse"));
        pathRow->addWidget(cabFileName_, 1);
        pathRow->addWidget(cabFileBrowse_);
        layout->addLayout(pathRow);
        layout->addStretch(1);
        // Disabled to match the unticked box. The enabled state of the path box is what GoToPage
        // and Choices read as the wish for a cabinet, so it must keep step with the check box.
        cabLabel1_->setEnabled(false);
        cabFileName_->setEnabled(false);
        cabFileBrowse_->setEnabled(false);
    }

    // Page 6: ready.
    {
        auto *layout = new QVBoxLayout(pages[6]);
        layout->addWidget(wrappedLabel(pages[6], QStringLiteral("Label9"), QStringLiteral("Ready to publish this database.")));
        layout->addStretch(1);
    }

    // Page 7: the run's status line and bar.
    {
        auto *layout = new QVBoxLayout(pages[7]);
        msg_ = new QLineEdit(pages[7]);
        msg_->setObjectName(QStringLiteral("Msg"));
        // Read-only, without a frame and in the window's colour, the box looks like a plain line
        // of text.
        msg_->setReadOnly(true);
        msg_->setFrame(false);
        QPalette palette = msg_->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        msg_->setPalette(palette);
        layout->addWidget(msg_);
        progressBar_ = new ProgressBarEx(pages[7]);
        progressBar_->setObjectName(QStringLiteral("ProgressBar"));
        progressBar_->setMinimumHeight(progressBarHeight(progressBar_));
        progressBar_->hide();
        layout->addWidget(progressBar_);
        layout->addStretch(1);
    }

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(12, 0, 12, 0);
    buttonRow->addStretch(1);
    previousBtn_ = new QPushButton(QStringLiteral("&Previous"), this);
    previousBtn_->setObjectName(QStringLiteral("PreviousBtn"));
    nextBtn_ = new QPushButton(QStringLiteral("&Next"), this);
    nextBtn_->setObjectName(QStringLiteral("NextBtn"));
    // Enter presses Next.
    nextBtn_->setDefault(true);
    cancelCmd_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelCmd_->setObjectName(QStringLiteral("CancelCmd"));
    buttonRow->addWidget(previousBtn_);
    buttonRow->addWidget(nextBtn_);
    buttonRow->addSpacing(8);
    buttonRow->addWidget(cancelCmd_);
    outer->addLayout(buttonRow);

    // Wraps a handler's body so that each click runs through RunEntryPoint under the handler's
    // name. The lambda keeps only the pointer to the name, so pass string literals, which live as
    // long as the program.
    const auto handler = [this](const char *name, auto body) {
        return [this, name, body] { DebugMod::RunEntryPoint(-1, kModule, QString::fromLatin1(name), body); };
    };
    connect(nextBtn_, &QPushButton::clicked, this, handler("NextBtn_Click", [this] { GoToPage(CurrentPage() + 1); }));
    connect(previousBtn_, &QPushButton::clicked, this,
            handler("PreviousBtn_Click", [this] { GoToPage(CurrentPage() - 1); }));
    connect(cancelCmd_, &QPushButton::clicked, this, handler("CancelCmd_Click", [this] { cancelClick(); }));
    connect(showChanges_, &QPushButton::clicked, this,
            handler("CommandShowChanges_Click", [this] { showChanges(); }));
    connect(setPublishIdCmd_, &QPushButton::clicked, this,
            handler("SetPublishIDCmd_Click", [this] { setPublishIdClick(); }));
    // clicked comes from the user's own click and not from a setChecked in code.
    connect(includeAll_, &QCheckBox::clicked, this, handler("IncludeAll_Click", [this] { includeAllClick(); }));
    connect(createCabFile_, &QCheckBox::clicked, this,
            handler("CreateCABFile_Click", [this] { createCabinetClick(); }));
    connect(cabFileBrowse_, &QPushButton::clicked, this,
            handler("CABFileBrowse_Click", [this] { browseCabinet(); }));

    setMinimumSize(560, 420);
    resize(600, 440);
}

void DataPublisherWiz::formLoad()
{
    DebugMod::RunEntryPoint(-1, kModule, QStringLiteral("Form_Load"), [this] {
        // Cancel keeps the arrow while the rest of the wizard shows the hourglass.
        cancelCmd_->setCursor(Qt::ArrowCursor);
        setPublishIdCmd_->setVisible(DebugMod::DeveloperMode);
        setWindowTitle(QStringLiteral("Publish Cibolux Database"));
        GlobalX::PrepareDialog(this);
        // In developer mode the id and the country can be typed. Choices takes the boxes' text, so
        // what is typed there is what gets published.
        publishId_->setReadOnly(!DebugMod::DeveloperMode);
        countryId_->setReadOnly(!DebugMod::DeveloperMode);
        // Holds only until fill puts in the system's country code.
        countryId_->setText(QStringLiteral("0"));
        // Cleared here, at construction, and not in PublishData or BuildCXS, so a wizard that was
        // cancelled once stays cancelled; each new request takes a new wizard.
        cancelRequested_ = false;
        setPage(0);
    });
}

void DataPublisherWiz::DisableUI()
{
    try {
        ProgressControls::DisableWithChildren(this);
    } catch (...) {
        // Disabling is best effort: a control that refuses stays as it is.
    }
}

int32_t DataPublisherWiz::RandomID(int32_t lower)
{
    return Publishing::RandomID(lower);
}

// The folders of the database but its templates and deleted items, ticked where
// they are published already.
void DataPublisherWiz::fillFolders(DBClass &session)
{
    // The database is set first, because the loop ticks the lines that the list then holds.
    folders_->SetDB2(&session);
    for (int16_t i = 0; i < folders_->ListCount(); ++i)
        folders_->setSelected(i, session.FolderIsPublished(folders_->ItemData(i).toInt()));
}

void DataPublisherWiz::fill(DBClass &session)
{
    // Borrowed for the wizard's use: showChanges and startPublishing work on it later, so the
    // session has to outlive them.
    session_ = &session;
    fillFolders(session);
    // The panel may be hidden, but its boxes are filled below all the same, because Choices reads
    // the id, revision and country from them.
    statusPane_->setVisible(session.IsPublishedDatabase() || DebugMod::DeveloperMode);
    // Next on page 0 therefore leads straight to page 3.
    hidden_[1] = true;
    hidden_[2] = true;
    hidden_[4] = false;

    // Emptied first, so that a second fill does not list the nutrients twice.
    nutrients_->clear();
    const QVector<Publishing::NutrientLine> lines =
        engine_.nutrientLines ? engine_.nutrientLines(session) : QVector<Publishing::NutrientLine>{};
    for (const Publishing::NutrientLine &line : lines) {
        auto *item = new QListWidgetItem(line.text, nutrients_);
        // The id travels with the line; -1 marks a heading, and both Choices and includeAllClick
        // tell headings apart by it.
        item->setData(Qt::UserRole, line.itemData);
        if (line.itemData == -1) {
            // A heading can be neither selected nor ticked.
            item->setFlags(Qt::ItemIsEnabled);
            QFont heading = item->font();
            heading.setBold(true);
            item->setFont(heading);
        } else {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(line.ticked ? Qt::Checked : Qt::Unchecked);
        }
    }
    if (nutrients_->count() > 0)
        nutrients_->setCurrentRow(0);

    const Publishing::PublishState state = Publishing::PublishState::Read(session);
    const QString country = QString::number(Win32API::GetCountryCode());
    // Both tests are needed: a Null IsPublished counts as published, yet such a database may have
    // no id, and then it is offered the values of a first publication.
    if (state.isPublished && !state.publishId.IsNull() && !state.publishId.IsEmpty()) {
        cabFileName_->setText(state.lastPublishFileName);
        lastPublished_->setText(publishDateText(state.lastPublished));
        firstPublished_->setText(publishDateText(state.firstPublished));
        // One above the last revision: a stored 3 shows 4, which the run then writes back to
        // Properties.
        revision_->setText(QString::number(state.revision + 1));
        publishId_->setText(state.publishId.ToString());
        countryId_->setText(country);
    } else {
        // Drawn from 2048 upwards, so it lies above the ids below 1024 that PublishNow2 refuses to
        // ordinary users.
        publishId_->setText(QString::number(RandomID(2048)));
        countryId_->setText(country);
        firstPublished_->clear();
        lastPublished_->clear();
        revision_->setText(QStringLiteral("1"));
        // When no documents folder is known, the bare database name is offered. The suggestion
        // shows even while the path box is disabled.
        const QString folder = Win32API::DefaultFolder(this);
        cabFileName_->setText(folder.isEmpty() ? session.DatabaseName()
                                               : folder + QLatin1Char('/') + session.DatabaseName());
    }
}

bool DataPublisherWiz::PublishData(DBClass &session)
{
    // Only startPublishing sets this again, from inside exec, so a wizard that is closed or
    // cancelled before the run returns false.
    published_ = false;
    fill(session);
    // The first page the user meets is the one that says what the wizard does.
    setPage(0);
    // The read-only boxes come first in the tab order; the user starts at Next.
    nextBtn_->setFocus();
    setWindowModality(Qt::ApplicationModal);
    // Returns once the dialog is hidden, whether by the end of the run, by Cancel or by closing
    // the window.
    exec();
    return published_;
}

// Shows the run page without an event loop of its own: the build is called directly, and clicks
// are handled only when the build pumps events.
std::shared_ptr<cxsdrv> DataPublisherWiz::BuildCXS(DBClass &session)
{
    // Set without fill: the build takes nothing from the pages' controls.
    session_ = &session;
    setWindowTitle(QStringLiteral("Preparing Data"));
    mainInstruction_->setText(QStringLiteral("Preparing database ") + session.DatabaseName() +
                              QStringLiteral("..."));
    nextBtn_->hide();
    showChanges_->hide();
    previousBtn_->hide();
    // setPage and not GoToPage, which would start a publishing run on this page.
    setPage(kRunPage);
    // Esc does nothing during the build; the Cancel button still works.
    escapeCancels_ = false;
    GlobalX::SetBusy(this, true);
    // Replaces the arrow that formLoad gave the button.
    cancelCmd_->setCursor(Qt::BusyCursor);

    // May be null when no main window is loaded; then nothing is disabled, and the wizard is not
    // put on top.
    QWidget *main = GlobalX::FindLoadedForm(QStringLiteral("MainWin"));
    if (main)
        main->setEnabled(false);
    // Over the main window without taking the focus from it.
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    if (main)
        Win32API::ShowTopmost(this);
    show();
    // Paints at once, since no event loop runs before the build starts.
    repaint();

    std::shared_ptr<cxsdrv> built;
    // Undoes the window changes however the build ends. The main window is enabled before the
    // wizard hides, so that it can take the activation when the wizard goes.
    struct Restore {
        DataPublisherWiz *wizard;
        QWidget *main;
        ~Restore()
        {
            GlobalX::SetBusy(wizard, false);
            if (main)
                main->setEnabled(true);
            wizard->hide();
        }
    } restore{this, main};
    if (engine_.build)
        built = engine_.build(session, *this);
    // A cancel can arrive when the build is already complete; the result is dropped then too, so
    // that a cancelled call gives null.
    if (cancelRequested_)
        built.reset();
    return built;
}

int DataPublisherWiz::CurrentPage() const
{
    return panes_->currentIndex();
}

void DataPublisherWiz::setPage(int page)
{
    // Shows the page as asked, without looking at hidden_; GoToPage does the skipping.
    panes_->setCurrentIndex(page);
    // Page 6 is the last stop before the run, so its button reads Finish.
    nextBtn_->setText(page > 5 ? QStringLiteral("&Finish") : QStringLiteral("&Next"));
    // With pages 1 and 2 hidden, this leaves Previous on for pages 3 to 6 and off for the first
    // page and the run.
    previousBtn_->setEnabled(page >= 2 && page <= 6);
}

void DataPublisherWiz::GoToPage(int page)
{
    // Finish on page 6 asks for the run page and lands here. Next is disabled first, because the
    // run pumps events and a second click would start another run inside it. startPublishing
    // returns only when the run is over.
    if (page >= kRunPage) {
        nextBtn_->setEnabled(false);
        panes_->setCurrentIndex(kRunPage);
        escapeCancels_ = false;
        showChanges_->setEnabled(false);
        startPublishing();
        return;
    }
    page = std::max(page, 0);
    const int current = CurrentPage();
    // Hidden pages are skipped in the direction of the move: Next from 0 asks for 1 and ends on 3,
    // Previous from 3 asks for 2 and ends on 0. The bounds are tested before hidden_ is read,
    // which keeps the index in range.
    if (page > current) {
        while (page < kRunPage && hidden_[page])
            ++page;
    } else {
        while (page > 0 && hidden_[page])
            --page;
    }
    // Only a wanted cabinet has its path checked, on the way to the ready page. A refusal leaves
    // the user on the page they came from.
    if (page == 6 && cabFileName_->isEnabled() && !cabinetPathAccepted())
        return;
    setPage(page);
}

bool DataPublisherWiz::cabinetPathAccepted()
{
    const QString path = cabFileName_->text().trimmed();
    if (path.isEmpty()) {
        GlobalX::InformationBox(QStringLiteral("Cibolux cabinet file name required."));
        return false;
    }
    const QString folder = GlobalX::FolderOfFile(path);
    // A bare file name skips the folder checks. A path such as D:/Out/ names a folder but no file
    // and is stopped by the second test.
    if (!folder.isEmpty()) {
        if (!Win32API::FolderExists(folder)) {
            GlobalX::InformationBox(QStringLiteral("Folder does not exist."));
            return false;
        }
        if (GlobalX::FileBaseName(path).isEmpty()) {
            GlobalX::InformationBox(QStringLiteral("Cabinet file name required."));
            return false;
        }
    }
    // Asked last, so the user is questioned only about a path that is otherwise accepted. Any
    // answer but Yes refuses it.
    if (GlobalX::FileExists(path) &&
        GlobalX::ShowMessage(QStringLiteral("A file with this name already exists. Replace?"),
                             GlobalX::Msg::YesNo | GlobalX::Msg::Question) != GlobalX::Msg::ResultYes)
        return false;
    return true;
}

// Takes the controls as they stand now. The texts go over unparsed; PublishNow2 checks them and
// decides what an empty or unusable one means.
Publishing::PublishChoices DataPublisherWiz::Choices() const
{
    Publishing::PublishChoices choices;
    choices.publishId = publishId_->text();
    choices.revision = revision_->text();
    choices.country = countryId_->text();
    for (int16_t i = 0; i < folders_->ListCount(); ++i)
        choices.folders.push_back({folders_->ItemData(i).toInt(), folders_->Selected(i)});
    for (int i = 0; i < nutrients_->count(); ++i) {
        const QListWidgetItem *item = nutrients_->item(i);
        const int id = item->data(Qt::UserRole).toInt();
        // Headings hold -1 and are no nutrients, so they are left out.
        if (id != -1)
            choices.nutrients.push_back({id, item->checkState() == Qt::Checked});
    }
    // Read from the path box and not from the check box; createCabinetClick keeps the two in step.
    choices.createCabinet = cabFileName_->isEnabled();
    choices.cabinetPath = cabFileName_->text();
    return choices;
}

void DataPublisherWiz::startPublishing()
{
    // However the run ends, the wizard goes, so that PublishData returns.
    struct Over {
        DataPublisherWiz *wizard;
        ~Over() { wizard->hide(); }
    } over{this};
    // Without a session or a publish function nothing runs and published_ stays false, as it also
    // does when the run raises.
    if (session_ && engine_.publish)
        published_ = engine_.publish(*session_, Choices(), *this);
}

void DataPublisherWiz::cancelClick()
{
    // Only leaves the request: work in progress goes on until it next asks CancelRequested. With
    // no work running, hiding ends exec and the wizard returns false.
    cancelRequested_ = true;
    hide();
}

void DataPublisherWiz::reject()
{
    // Only the Cancel button and Esc (while it is the cancel button) get here.
    cancelClick();
}

void DataPublisherWiz::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // While escapeCancels_ is off, Esc is swallowed here, so that QDialog does not turn it
        // into a reject.
        if (escapeCancels_)
            cancelClick();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DataPublisherWiz::closeEvent(QCloseEvent *event)
{
    // While events run from inside a report or the run, a close of the window
    // becomes a request to cancel, which that work answers at its next check.
    if (event->spontaneous() && pumping_ && !DebugMod::ReportingOrClosing) {
        // Reached only for a close that comes from the window system while Pump is running. The
        // event is ignored because the work below on the stack still writes to this window.
        cancelRequested_ = true;
        event->ignore();
        return;
    }
    event->accept();
    hide();
}

void DataPublisherWiz::includeAllClick()
{
    // Works both ways: unticking the box clears every nutrient's tick.
    const Qt::CheckState state = includeAll_->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < nutrients_->count(); ++i) {
        QListWidgetItem *item = nutrients_->item(i);
        // Headings are skipped, since giving one a check state would make it show a check box.
        if (item->data(Qt::UserRole).toInt() >= 0)
            item->setCheckState(state);
    }
}

void DataPublisherWiz::createCabinetClick()
{
    const bool on = createCabFile_->isChecked();
    // The path text stays when the box is unticked, and Choices still passes it on to be stored.
    cabFileName_->setEnabled(on);
    cabFileBrowse_->setEnabled(on);
    cabLabel1_->setEnabled(on);
}

void DataPublisherWiz::browseCabinet()
{
    const QString chosen = saveDialog_(this, QStringLiteral("Cibolux Cabinet File"), cabFileName_->text(),
                                       QStringLiteral("Cibolux Cabinet File (*.CXC);;All Files (*)"));
    // A dismissed dialog gives an empty text and leaves the path as it was.
    if (!chosen.isEmpty())
        cabFileName_->setText(chosen);
}

void DataPublisherWiz::setPublishIdClick()
{
    // The answers go into the boxes unchecked; PublishNow2 parses them when the run starts.
    publishId_->setText(inputBox_(this, QStringLiteral("publish id"), publishId_->text()));
    revision_->setText(inputBox_(this, QStringLiteral("rev"), revision_->text()));
}

void DataPublisherWiz::showChanges()
{
    // No session is known until fill or BuildCXS has run.
    if (!session_)
        return;
    const Variant storedId = session_->PublishID();
    // Tested before the question whether the database is published, so this id goes to the
    // interview comparison either way. The comparison is on the trimmed text of the id.
    if (!storedId.IsNull() && !storedId.IsEmpty() && storedId.ToString().trimmed() == QLatin1String("31")) {
        GlobalX::InformationBox(QStringLiteral("showing changes for interview system."));
        showInterviewChanges();
        return;
    }
    if (!session_->IsPublishedDatabase()) {
        GlobalX::InformationBox(QStringLiteral("This database has not been published."));
        return;
    }
    Server *server = SharedServer();
    // The registry is asked by the id's text. A missing server and an unknown id end in the same
    // box, since either way there is nothing to compare with.
    if (!server || !server->Registry().Exists(storedId.ToString())) {
        const QString dbPath = session_->DatabasePath();
        GlobalX::ErrorBox(
            QStringLiteral("The datasource created when this database was last published cannot be found."), QString(),
            QStringLiteral("If it was last published using an earlier version of Cibolux or on a different computer,") +
                QStringLiteral("the file '") + GlobalX::FileBaseName(dbPath) +
                QStringLiteral(".CXS' will need to be copied  to '") + GlobalX::FolderOfFile(dbPath) +
                QStringLiteral("' before you ") + QStringLiteral("can use this command."));
        return;
    }
    const QString file = newChangesReport(server->Registry().Item(storedId.ToString())->name(), QStringLiteral("htm"));
    if (file.isEmpty())
        return;
    {
        // The inner block ends the progress and the hourglass before the report is opened. The bar
        // is declared after shown, so it goes first, while its widget is still on view.
        const PublishReportProgress shown(this, progress_);
        ProgressBarExReportBar bar(progress_);
        ChangeReports::CompareToDatasource(*session_, file, &bar);
    }
    openReport(file);
}

void DataPublisherWiz::showInterviewChanges()
{
    QString folder = ProgramSetting(QStringLiteral("ReferenceCXSFolder"));
    // The setting wins; the folder under the data root is used only when the setting is empty.
    if (folder.isEmpty())
        folder = GlobalX::DataRoot() + QStringLiteral("/Ombrix Software/Cibolux/Database Files");
    const QString reference = GlobalX::LocateNamedFile(folder, QStringLiteral("Kelmora2009.CXS"));
    cxsdrv reader;
    bool opened = false;
    // A file that is not found and one that cannot be read both leave opened false and end in the
    // one box below.
    if (!reference.isEmpty()) {
        try {
            reader.Init(reference, false, false);
            opened = true;
        } catch (const std::exception &) {
            opened = false;
        }
    }
    if (!opened) {
        GlobalX::ErrorBox(QStringLiteral("The reference data source ") + folder + QStringLiteral("/Kelmora2009.CXS") +
                          QStringLiteral(" cannot be read."));
        return;
    }
    // The reader has to be open by now, because its name becomes the report's name; it stays open
    // for the comparison.
    const QString file = newChangesReport(reader.name(), QStringLiteral("TXT"));
    if (file.isEmpty())
        return;
    QFile out(file);
    // ExistingOnly writes into the file that newChangesReport has just made, and fails if that
    // file has gone instead of creating another.
    if (!out.open(QIODevice::WriteOnly | QIODevice::ExistingOnly)) {
        GlobalX::ErrorBox(QStringLiteral("Unable to write the report file ") + QDir::toNativeSeparators(file) +
                          QStringLiteral(": ") + out.errorString() + QLatin1Char('.'));
        return;
    }
    {
        const PublishReportProgress shown(this, progress_);
        // Written as the HTML report is, in the system's text encoding.
        QString text;
        // The report is gathered in memory, so that it can be encoded as a whole before anything
        // is written.
        QTextStream ts(&text);
        ProgressBarExReportBar bar(progress_);
        ChangeReports::CompareToInterviewDS(*session_, ts, &bar, &reader);
        ts.flush();
        out.write(Cp1252::Encode(text));
    }
    // Closed before it is opened for the user, so that the viewer finds the whole text on disk.
    out.close();
    openReport(file);
}

void DataPublisherWiz::openReport(const QString &file)
{
    // Lets a waiting click on Cancel or a close of the window be handled first. A cancelled report
    // is not opened, but its file stays in the folder.
    Pump();
    if (cancelRequested_)
        return;
    Win32API::OpenReportForUser(file);
}

// ---- The window parts the publishing run and the build write to

void DataPublisherWiz::SetStatus(const QString &text)
{
    msg_->setText(text);
    // Painted at once, because the run keeps control and an ordinary update would wait for the
    // next pump.
    msg_->repaint();
}

void DataPublisherWiz::ShowBar(int32_t max)
{
    progressBar_->show();
    // The maximum is set before start, so that the timing begins with the bar's full length known.
    progressBar_->SetMax(max);
    progressBar_->start();
}

void DataPublisherWiz::SetBarValue(int32_t value)
{
    progressBar_->SetValue(value);
}

void DataPublisherWiz::HideBar()
{
    progressBar_->hide();
}

void DataPublisherWiz::Pump()
{
    // Tells closeEvent that work is running beneath it.
    pumping_ = true;
    // Clears the mark even when one of the handled events raises; a mark left set would turn a
    // later close into a mere cancel request.
    struct Clear {
        bool &flag;
        ~Clear() { flag = false; }
    } clear{pumping_};
    DebugMod::SafeDoEvents();
}

void DataPublisherWiz::SetBusy(bool busy)
{
    // The qualified name matters: a plain SetBusy would call this method again without end.
    GlobalX::SetBusy(this, busy);
}
