// The older program's import wizard over its conversion run. The source is
// proposed from the older program's usual folders, else from the runtime's own
// settings; the run pumps this form's events, so Cancel and the close box take
// effect in the middle of it.
#include "exchange/import/widgets/ImportRovani1DataWiz.h"

#include "common/CxError.h"
#include "common/IdPairs.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/ProgramFolders.h"
#include "common/RuntimeSettings.h"
#include "common/SettingsStore.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/FormsAndBusy.h"
#include "dbcontrol/DBCC.h"
#include "dbcontrol/Importers.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Yields an empty string for a key that was never written, so the constructor's fallback proposal
// can leave the Source field blank. Reading and writing go through the same title and section,
// which must stay paired or saved values are no longer found.
QString ReadRV(const QString &key)
{
    return GlobalX::ReadRuntimeSetting(GlobalX::ProductTitle(), QLatin1String(ImportRovani1DataWiz::kSettingsSection),
                                       key, QString());
}

void WriteRV(const QString &key, const QString &value)
{
    GlobalX::WriteRuntimeSetting(GlobalX::ProductTitle(), QLatin1String(ImportRovani1DataWiz::kSettingsSection), key,
                                 value);
}

// The caller passes the page as parent, and the page then owns the label. Word wrap lets the long
// sentences follow the width of the wizard instead of forcing it wider.
QLabel *WrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The order is the preference: the constructor takes the first path that is a file. With both
// ROVANI.DB files present, the one in Rovani4 is proposed; the one in Rovani3 is proposed only
// when the other is absent.
QStringList ImportRovani1DataWiz::DefaultSources()
{
    const QString home = QDir::homePath();
    return {home + QStringLiteral("/Rovani4/ROVANI.DB"), home + QStringLiteral("/Rovani3/ROVANI.DB")};
}

ImportRovani1DataWiz::ImportRovani1DataWiz(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImportRovani1DataWiz"));
    setWindowTitle(QStringLiteral("Import Rovani/1 Data"));
    // The file dialog is reached through this callable, and SourceBrowse_Click relies on its
    // result being empty when the user cancels.
    openDialog = [](QWidget *owner, const QString &title, const QString &start, const QString &filter) {
        return QFileDialog::getOpenFileName(owner, title, start, filter);
    };
    // Evaluated by RunImport for each run rather than here, so the command reflects the settings
    // at that moment. The settings object is only lent to ConverterCommand and is gone when the
    // lambda returns.
    converterCommand = [] {
        const std::unique_ptr<QSettings> settings = Win32API::OpenSettingsFile(
            Win32API::RegRoot::CurrentUser, QStringLiteral("Ombrix Software"), GlobalX::ProductTitle());
        return Rovani::ConverterCommand(settings.get(), GlobalX::ProgramFolder());
    };

    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("TopPane"));
    // A child widget does not paint its own background by default; without this the white set in
    // the palette below would not show.
    top->setAutoFillBackground(true);
    QPalette palette = top->palette();
    palette.setColor(QPalette::Window, Qt::white);
    top->setPalette(palette);
    auto *instruction = new QLabel(QStringLiteral("Import from Rovani/1 database"), top);
    instruction->setObjectName(QStringLiteral("MAININSTRUCTION"));
    QFont bold = instruction->font();
    // The heading is scaled from the font in use, so it follows the user's font size: 9 points
    // become 10.8.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    bold.setBold(true);
    instruction->setFont(bold);
    auto *topLayout = new QHBoxLayout(top);
    topLayout->addWidget(instruction);

    // Pages are created without a parent, and addWidget hands their ownership to the stack. The
    // order of the addWidget calls fixes the stack indices 0, 1 and 2 that SetPane maps source,
    // ready and progress to, so a page added or moved here needs a change there too.
    pages_ = new QStackedWidget(this);
    // The source page.
    auto *sourcePage = new QWidget;
    sourcePage->setObjectName(QStringLiteral("pANE0"));
    auto *sourceLayout = new QVBoxLayout(sourcePage);
    sourceLayout->addWidget(WrappedLabel(
        QStringLiteral("Welcome to the Rovani/1 Import Wizard. This wizard will guide you though the steps to import "
                       "the foods, recipes and diets in your Rovani/1 database into ") +
            GlobalX::ProductTitle() + QLatin1Char('.'),
        sourcePage));
    sourceLayout->addWidget(WrappedLabel(QStringLiteral("Which Rovani/1 database do you want to convert?"), sourcePage));
    auto *sourceRow = new QHBoxLayout;
    source_ = new QLineEdit(sourcePage);
    source_->setObjectName(QStringLiteral("Source"));
    sourceBrowse_ = new QPushButton(QStringLiteral("&Browse..."), sourcePage);
    sourceBrowse_->setObjectName(QStringLiteral("SourceBrowse"));
    sourceRow->addWidget(source_, 1);
    sourceRow->addWidget(sourceBrowse_);
    sourceLayout->addLayout(sourceRow);
    auto *note = WrappedLabel(
        QStringLiteral("Note: Rovani/1 keeps all its data in a single file, ROVANI.DB, usually in the folder "
                       "Rovani4 or Rovani3 of your home folder. To import an additional database, give its file "
                       "name here."),
        sourcePage);
    note->setObjectName(QStringLiteral("Note"));
    sourceLayout->addWidget(note);
    runMorvane_ = new QCheckBox(QStringLiteral("Run MORVANE"), sourcePage);
    runMorvane_->setObjectName(QStringLiteral("RunMORVANE"));
    sourceLayout->addWidget(runMorvane_);
    sourceLayout->addStretch(1);
    // Indices 1 and 2 are pages this wizard does not have.
    pages_->addWidget(sourcePage);
    // The ready page.
    auto *readyPage = new QWidget;
    readyPage->setObjectName(QStringLiteral("pANE3"));
    auto *readyLayout = new QVBoxLayout(readyPage);
    readyLayout->addWidget(WrappedLabel(GlobalX::ProductTitle() +
                                            QStringLiteral(" is now ready to import data from the Rovani/1 database."),
                                        readyPage));
    readyLayout->addStretch(1);
    pages_->addWidget(readyPage);
    // The progress page.
    auto *progressPage = new QWidget;
    progressPage->setObjectName(QStringLiteral("pANE4"));
    auto *progressLayout = new QVBoxLayout(progressPage);
    progressBar_ = new ProgressBarEx(progressPage);
    progressBar_->setObjectName(QStringLiteral("ProgressBar"));
    // The bar lays out its own bar and status line; give it their height.
    progressBar_->setMinimumHeight(40);
    // Stays hidden until the run asks for the bar through SetVisible.
    progressBar_->setVisible(false);
    info_ = new QLineEdit(progressPage);
    info_->setObjectName(QStringLiteral("Info"));
    info_->setReadOnly(true);
    info_->setFrame(false);
    progressLayout->addWidget(info_);
    progressLayout->addWidget(progressBar_);
    progressLayout->addStretch(1);
    pages_->addWidget(progressPage);

    cancelCmd_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelCmd_->setObjectName(QStringLiteral("CancelCmd"));
    finishCmd_ = new QPushButton(QStringLiteral("&Import"), this);
    finishCmd_->setObjectName(QStringLiteral("FinishCmd"));
    previousBtn_ = new QPushButton(QStringLiteral("&Previous"), this);
    previousBtn_->setObjectName(QStringLiteral("PreviousBtn"));
    nextBtn_ = new QPushButton(QStringLiteral("&Next"), this);
    nextBtn_->setObjectName(QStringLiteral("NextBtn"));
    // Push buttons in a dialog are auto-default in Qt, so Enter could press one that merely has
    // the focus or comes first, Cancel included. With that off, SetPane alone makes one of these
    // four the default: Import, on the ready page.
    for (QPushButton *b : {cancelCmd_, finishCmd_, previousBtn_, nextBtn_})
        b->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(previousBtn_);
    // The Import button takes the Next button's place.
    buttons->addWidget(nextBtn_);
    buttons->addWidget(finishCmd_);
    buttons->addWidget(cancelCmd_);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(top);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(12, 8, 12, 0);
    body->addWidget(pages_, 1);
    body->addLayout(buttons);
    layout->addLayout(body, 1);

    connect(cancelCmd_, &QPushButton::clicked, this, &ImportRovani1DataWiz::CancelCmd_Click);
    connect(finishCmd_, &QPushButton::clicked, this, &ImportRovani1DataWiz::FinishCmd_Click);
    connect(nextBtn_, &QPushButton::clicked, this, [this] { SetPane(ReadyPage); });
    connect(previousBtn_, &QPushButton::clicked, this, [this] {
        if (currentPane_ != SourcePage)
            SetPane(SourcePage);
    });
    connect(sourceBrowse_, &QPushButton::clicked, this, &ImportRovani1DataWiz::SourceBrowse_Click);
    // Connected before the constructor fills the field, so Source_Change already runs during
    // construction and needs finishCmd_ to exist by then.
    connect(source_, &QLineEdit::textChanged, this, &ImportRovani1DataWiz::Source_Change);
    // clicked is emitted for a click but not for setChecked, so the preset tick below does not
    // overwrite the stored setting.
    connect(runMorvane_, &QCheckBox::clicked, this,
            [this] { WriteRV(QStringLiteral("RunMORVANE"), runMorvane_->isChecked() ? QStringLiteral("1") : QStringLiteral("0")); });

    // Form load.
    GlobalX::PrepareDialog(this);
    finishCmd_->hide();
    runMorvane_->hide();
    runMorvane_->setChecked(true);
    GlobalX::Randomize();
    resize(560, 300);
    // An existing file in a usual folder wins over the path saved last time. The saved path is
    // used only when neither is found, and it is not checked here; SetPane tests it when the user
    // leaves the source page.
    QString proposed;
    for (const QString &path : DefaultSources())
        if (QFileInfo(path).isFile()) {
            proposed = path;
            break;
        }
    if (proposed.isEmpty())
        proposed = ReadRV(QStringLiteral("Source"));
    source_->setText(proposed);
    source_->selectAll();
    // SetPane ignores a request for the page already current. A value that is no page makes the
    // first call take effect and set up the buttons.
    currentPane_ = -1;
    SetPane(SourcePage);
}

ImportRovani1DataWiz::~ImportRovani1DataWiz() = default;

// The session is borrowed for the time the dialog is up. exec returns only after a running Import
// click has unwound, so the pointer stays valid for the whole conversion; afterwards it is null
// and RunImport refuses to start.
void ImportRovani1DataWiz::StartWizard(DBClass &session)
{
    session_ = &session;
    exec();
    session_ = nullptr;
}

// Switches the page and brings the buttons in line with it. A move forward from the source page
// can be refused, in which case the page and the buttons stay as they were, so a caller must not
// assume that the change happened.
void ImportRovani1DataWiz::SetPane(int page)
{
    if (page == currentPane_)
        return;
    const bool forward = page > currentPane_ && page != SourcePage;
    // Only leaving the source page checks the path. Going back is never blocked, and the later
    // move from ready to progress passes without a second check. A folder's name fails the isFile
    // test just as a missing file does.
    if (forward && currentPane_ == SourcePage) {
        const QString source = source_->text();
        if (source.isEmpty()) {
            GlobalX::InformationBox(QStringLiteral("Source Rovani/1 database is required."), QString());
            return;
        }
        if (!QFileInfo(source).isFile()) {
            GlobalX::InformationBox(QStringLiteral("Database ") + source + QStringLiteral(" does not exist."), QString());
            return;
        }
    }
    currentPane_ = page;
    pages_->setCurrentIndex(page == SourcePage ? 0 : page == ReadyPage ? 1 : 2);
    if (page == ReadyPage) {
        nextBtn_->setEnabled(false);
        nextBtn_->hide();
        finishCmd_->show();
        finishCmd_->setDefault(true);
        finishCmd_->setFocus();
    } else {
        // This branch also serves the progress page, where it enables Next again; the run's
        // onProgressPage callback therefore disables the buttons after calling SetPane.
        nextBtn_->setEnabled(true);
        nextBtn_->show();
        finishCmd_->hide();
    }
    previousBtn_->setEnabled(page != SourcePage);
    finishCmd_->setEnabled(!source_->text().isEmpty());
}

// Keeps Import in step with the field. Next stays enabled on an empty path, as SetPane answers
// that with a message.
void ImportRovani1DataWiz::Source_Change()
{
    finishCmd_->setEnabled(!source_->text().isEmpty());
}

void ImportRovani1DataWiz::SourceBrowse_Click()
{
    const QString chosen = openDialog(this, QStringLiteral("Source Database"), source_->text(),
                                      QStringLiteral("Rovani/1 Database (*.db);;All Files (*)"));
    if (!chosen.isEmpty())
        source_->setText(chosen);
}

void ImportRovani1DataWiz::SaveSource()
{
    WriteRV(QStringLiteral("Source"), source_->text());
}

// Does nothing while no run is held, as before the first import or after one that returned. A run
// that ended in an exception is still held, so a later Cancel can clear its files.
void ImportRovani1DataWiz::DeleteTempFiles()
{
    if (run_)
        run_->DeleteTempFiles();
}

// Can be entered from Pump while ConvertDatabase is still on the stack. The flag is not set back
// anywhere in these methods, so a cancelled form is not meant for another import.
void ImportRovani1DataWiz::CancelCmd_Click()
{
    SaveSource();
    cancelled_ = true;
    DeleteTempFiles();
    // Unloaded: the form closes now and is deleted by its caller once the
    // Import click, should one be running, has returned.
    reject();
}

// The flag tells a run in progress that the user has left; the base class then rejects the visible
// dialog, which ends exec.
void ImportRovani1DataWiz::closeEvent(QCloseEvent *event)
{
    cancelled_ = true;
    event->accept();
    QDialog::closeEvent(event);
}

void ImportRovani1DataWiz::FinishCmd_Click()
{
    cancelCmd_->setCursor(Qt::ArrowCursor);
    GlobalX::SetBusy(this, true);
    try {
        // The path was tested on leaving the source page, but the file may have been moved or
        // deleted since.
        if (QFileInfo(source_->text()).isFile()) {
            RunImport();
            DeleteTempFiles();
        } else {
            GlobalX::InformationBox(QStringLiteral("File ") + source_->text() + QStringLiteral(" does not exist."),
                                    QString());
        }
    } catch (const CxError &e) {
        // The busy state is lifted before the message, so the box does not appear under it. The
        // form stays open after an error; if the progress page was reached, Close is the one
        // button left enabled.
        GlobalX::SetBusy(this, false);
        GlobalX::ErrorBox(e.Description());
        return;
    }
    GlobalX::SetBusy(this, false);
}

void ImportRovani1DataWiz::RunImport()
{
    // Saved before the conversion, so the path is proposed again even if the run fails.
    SaveSource();
    if (!session_) {
        GlobalX::InformationBox(QStringLiteral("No database is open, so no Rovani/1 data can be imported."));
        return;
    }
    const QPointer<ImportRovani1DataWiz> self(this);
    // The form fills all four roles of the run's Ui, so the run calls back into the methods below.
    // The form owns the run, which keeps those pointers valid while it works.
    run_ = std::make_unique<RovaniConversion>(*session_, RovaniConversion::Ui{this, this, this, this},
                                              converterCommand());
    run_->onProgressPage = [this] {
        // SetPane must come first: it enables Next, Previous and Import again, and the lines after
        // it turn them off so that no second import or page change starts during the run. The
        // direct repaint shows the page without waiting for the event loop.
        SetPane(ProgressPage);
        nextBtn_->setEnabled(false);
        previousBtn_->setEnabled(false);
        finishCmd_->setEnabled(false);
        cancelCmd_->setText(QStringLiteral("&Close"));
        repaint();
    };
    const bool succeeded = run_->ConvertDatabase(source_->text());
    run_.reset();
    if (!self)
        return;
    // Hidden first, so the closing message stands alone. A cancelled run ends without that message
    // even if the conversion reports success.
    hide();
    if (succeeded && !cancelled_)
        GlobalX::InformationBox(QStringLiteral("Finished importing Rovani/1 data."), QString());
    accept();
}

void ImportRovani1DataWiz::SetStatus(const QString &text)
{
    info_->setText(text);
    // Painted at once, since the conversion may not return to the event loop before the next
    // status.
    info_->repaint();
}

void ImportRovani1DataWiz::SetVisible(bool visible)
{
    progressBar_->setVisible(visible);
}

void ImportRovani1DataWiz::Start(int maximum)
{
    progressBar_->SetMax(maximum);
    progressBar_->start();
}

void ImportRovani1DataWiz::SetValue(int value)
{
    progressBar_->SetValue(value);
}

// Delivers waiting clicks and paints in the middle of the conversion, so the handlers of Cancel
// and the close box run nested inside ConvertDatabase.
void ImportRovani1DataWiz::Pump()
{
    QCoreApplication::processEvents();
}

// With no session open the wizard is not shown, and the form is just released. deleteLater leaves
// the deletion to the event loop instead of destroying the form on the spot.
void RunImportRovani1DataWiz(DBCC &control)
{
    auto *form = new ImportRovani1DataWiz;
    if (control.DBClass())
        form->StartWizard(*control.DBClass());
    form->deleteLater();
    QCoreApplication::processEvents();
}
