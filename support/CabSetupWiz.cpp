// The wizard's pages and moves. Chosen names are remembered as one text of
// names each enclosed in vertical bars ("|A||B|"), kept in the wizard's own
// settings file when a build starts. The data sources offered are the ".CXS"
// files of the common data folder, where the installer and the publisher put
// them, and of the program's Data folder; each is packed from the folder it was
// listed from.
#include "support/CabSetupWiz.h"

#include "common/FileFilters.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "common/RuntimeSettings.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/FileDialogs.h"
#include "datasources/ExtDir.h"
#include "ui/support/widgets/ProgressBarEx.h"
#include "ui/support/widgets/ProgressControlSupport.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <map>

namespace {

// Names the module in each DebugMod::RunEntryPoint call here and also serves as the dialog's
// object name.
const QString kCabWizModule = QStringLiteral("CabSetupWiz");
// Both the title of the wizard's message boxes and the application name its settings are read and
// written under, so changing the text for the sake of the messages would also move the remembered
// choices.
const QString kCabWizTitle = QString::fromLatin1(CabinetWizardSettings::Application);
const QString kCabWizSection = QString::fromLatin1(CabinetWizardSettings::Section);
// Item data of a component entry: the value 1 makes a selected entry appear on the recipe-folders
// page, and listComponents stores 0 for a data source. The role after it holds the folder the
// entry was listed from, which BuildCabinet hands to the builder.
constexpr int kCabWizItemData = Qt::UserRole;
constexpr int kCabWizItemFolder = Qt::UserRole + 1;
// The inner height the wizard starts with, and its width, in twips.
constexpr int kCabWizInnerHeight = 4260;
constexpr int kCabWizInnerWidth = 7860;
// Width of the coloured strip at the left, in twips like the two sizes above. A twip is 1/1440
// inch, so at 96 dots per inch 1620 twips come to 1620 / 15 = 108 pixels.
constexpr int kCabWizPictureWidth = 1620;

// SkipIntro falls back to "0", which Prepare takes as "show the introduction". Another key with no
// stored value gives an empty string, which means nothing remembered or no cabinet path.
QString cabWizSetting(const QString &key)
{
    return GlobalX::ReadRuntimeSetting(kCabWizTitle, kCabWizSection, key, key == QLatin1String("SkipIntro") ? QStringLiteral("0") : QString());
}

void writeCabWizSetting(const QString &key, const QString &value)
{
    GlobalX::WriteRuntimeSetting(kCabWizTitle, kCabWizSection, key, value);
}

// The bars around the name make this a whole-name match: in "|Sea Salt||Flour|" the search for
// "|Flour|" succeeds, while "|Salt|" is not found because a space and not a bar stands before
// "Salt". A bar cannot be part of a Windows file name, so it cannot blur the borders. Case is
// ignored, as it is for the keys in listComponents.
bool cabWizRemembers(const QString &remembered, const QString &name)
{
    return remembered.contains(QLatin1Char('|') + name + QLatin1Char('|'), Qt::CaseInsensitive);
}

// The selected entries of a list, each enclosed in vertical bars, in list order.
QString cabWizSelectedNames(const QListWidget *list)
{
    QString names;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            names += QLatin1Char('|') + list->item(i)->text() + QLatin1Char('|');
    return names;
}

bool cabWizAnySelected(const QListWidget *list)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            return true;
    return false;
}

// The label belongs to its parent widget, which deletes it. Plain text format keeps Qt from
// reading characters such as "<" in the text as markup, and word wrap lets the long paragraphs fit
// the page width.
QLabel *cabWizLabel(QWidget *parent, const QString &name, const QString &text, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// The mode decides what the helpers above can return: a MultiSelection list can yield several
// names and each click toggles one entry, while a SingleSelection list yields at most one.
QListWidget *cabWizList(QWidget *parent, const QString &name, QAbstractItemView::SelectionMode mode)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(mode);
    return list;
}

} // namespace

CabSetupWiz::CabSetupWiz(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(kCabWizModule);
    // The save dialog is called through this member, so browseClick uses whatever function is
    // stored here.
    saveDialog_ = GlobalX::AskSaveFile;
    // The dialog registers itself as the builder's host before a build can start. buildControls
    // must then run before formLoad and before Prepare, since those work on the finished window
    // and its widgets.
    builder_.SetHost(this);
    buildControls();
    formLoad();
}

CabSetupWiz::~CabSetupWiz() = default;

void CabSetupWiz::buildControls()
{
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *picture = new QFrame(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    // A child widget does not paint its palette's window colour by itself; without this the strip
    // would show the dialog's background instead of the blue set below.
    picture->setAutoFillBackground(true);
    QPalette picturePalette = picture->palette();
    picturePalette.setColor(QPalette::Window, QColor(0, 0, 128));
    picture->setPalette(picturePalette);
    picture->setFixedWidth(GlobalX::TwipsRectInPixels(this, QRect(0, 0, kCabWizPictureWidth, 0)).width());
    outer->addWidget(picture);

    auto *side = new QVBoxLayout;
    side->setContentsMargins(12, 10, 12, 10);
    outer->addLayout(side, 1);

    panes_ = new QStackedWidget(this);
    panes_->setObjectName(QStringLiteral("Panes"));
    side->addWidget(panes_, 1);
    QWidget *pages[kBuildPage + 1];
    // The loop index is the object name's number, the place in pages and the index in panes_, so a
    // page constant can go straight to setCurrentIndex. Adding or moving a page means changing the
    // constants and the blocks below together.
    for (int i = 0; i <= kBuildPage; ++i) {
        pages[i] = new QWidget(panes_);
        pages[i]->setObjectName(QStringLiteral("Page%1").arg(i));
        panes_->addWidget(pages[i]);
    }

    {
        auto *layout = new QVBoxLayout(pages[0]);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(cabWizLabel(pages[0], QStringLiteral("Label1"),
                                      QStringLiteral("Welcome to the Cibolux Package and Deployment wizard."), true));
        layout->addWidget(cabWizLabel(
            pages[0], QStringLiteral("Label2"),
            QStringLiteral("This wizard will guide you though the steps to select the components you want to package "
                           "and then build a Cibolux cabinet for you. You will also be able to immediately deploy the "
                           "cabinet.")));
        layout->addWidget(cabWizLabel(
            pages[0], QStringLiteral("Label3"),
            QStringLiteral("This wizard will create a single Cibolux cabinet file containing the components that you "
                           "select. You can then distribute this file using email, posting to a web site, copying to "
                           "floppy disk, or sending over a network. To install the data, your recipient opens the "
                           "cabinet file to install your components on their computer.")));
        layout->addWidget(cabWizLabel(
            pages[0], QStringLiteral("Label4"),
            QStringLiteral("This wizard will guide you thought he steps to package your Cibolux components so that "
                           "they can be easily sent to other Cibolux users.")));
        layout->addStretch(1);
        // The box is filled from the stored setting by Prepare, and a click stores the new state
        // at once through skipIntroClick, so the choice is kept even when the wizard is cancelled.
        skipIntro_ = new QCheckBox(QStringLiteral("Do not show this page in future."), pages[0]);
        skipIntro_->setObjectName(QStringLiteral("SkipIntro"));
        layout->addWidget(skipIntro_);
    }

    {
        auto *layout = new QVBoxLayout(pages[1]);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(cabWizLabel(pages[1], QStringLiteral("Label5"),
                                      QStringLiteral("Which components do you want to include in this cabinet?"), true));
        layout->addWidget(cabWizLabel(
            pages[1], QStringLiteral("Label6"),
            QStringLiteral("You may include any of the following components in the cabinet. Please note that you "
                           "cannot distribute data for which you do not hold copyright.")));
        auto *lists = new QHBoxLayout;
        folders_ = cabWizList(pages[1], QStringLiteral("Folders"), QAbstractItemView::SingleSelection);
        components_ = cabWizList(pages[1], QStringLiteral("Components"), QAbstractItemView::MultiSelection);
        databases_ = cabWizList(pages[1], QStringLiteral("Databases"), QAbstractItemView::SingleSelection);
        // The database list lies exactly over the data-source list: one of the two shows.
        auto *stacked = new QStackedWidget(pages[1]);
        stacked->setObjectName(QStringLiteral("ComponentLists"));
        // Adding a list to the stack makes the stack its parent widget. foldersClick depends on
        // this, as it finds the stack again through components_->parentWidget().
        stacked->addWidget(components_);
        stacked->addWidget(databases_);
        lists->addWidget(folders_, 1);
        lists->addWidget(stacked, 1);
        layout->addLayout(lists, 1);
    }

    {
        auto *layout = new QVBoxLayout(pages[2]);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(cabWizLabel(pages[2], QStringLiteral("Label8"),
                                      QStringLiteral("Which components do you want to include analyses only?"), true));
        layout->addWidget(cabWizLabel(
            pages[2], QStringLiteral("Label9"),
            QStringLiteral("The following folders contain recipes. You can either package the complete recipes or "
                           "create a single data source file containing the analyses. ")));
        layout->addWidget(cabWizLabel(pages[2], QStringLiteral("Label10"), QStringLiteral("Important"), true));
        layout->addWidget(cabWizLabel(pages[2], QStringLiteral("Label7"), QStringLiteral("Label7")));
        cxsFolders_ = cabWizList(pages[2], QStringLiteral("CXSFolders"), QAbstractItemView::MultiSelection);
        layout->addWidget(cxsFolders_, 1);
    }

    {
        auto *layout = new QVBoxLayout(pages[3]);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(cabWizLabel(
            pages[3], QStringLiteral("Label11"),
            QStringLiteral("What is the pathname for the Cibolux cabinet file you want to create?"), true));
        auto *row = new QHBoxLayout;
        cabinetFile_ = new QLineEdit(pages[3]);
        cabinetFile_->setObjectName(QStringLiteral("cabinetfile"));
        browse_ = new QPushButton(QStringLiteral("&Browse..."), pages[3]);
        browse_->setObjectName(QStringLiteral("BrowseCmd"));
        row->addWidget(cabinetFile_, 1);
        row->addWidget(browse_);
        layout->addLayout(row);
        layout->addStretch(1);
    }

    {
        auto *layout = new QVBoxLayout(pages[4]);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(
            cabWizLabel(pages[4], QStringLiteral("Label12"), QStringLiteral("Ready to start building cabinet."), true));
        layout->addStretch(1);
    }

    {
        auto *layout = new QVBoxLayout(pages[5]);
        layout->setContentsMargins(0, 0, 0, 0);
        info_ = new QLineEdit(pages[5]);
        info_->setObjectName(QStringLiteral("Info"));
        info_->setReadOnly(true);
        info_->setFrame(false);
        QPalette palette = info_->palette();
        // A line edit paints its background with the Base colour. Giving it the window colour,
        // with no frame and no editing, makes the status look like a label while its text can
        // still be selected and copied.
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        info_->setPalette(palette);
        layout->addWidget(info_);
        progressBar_ = new ProgressBarEx(pages[5]);
        progressBar_->setObjectName(QStringLiteral("ProgressBar"));
        // The bar offers no size of its own: room for the bar and its status line.
        progressBar_->setMinimumHeight(progressBar_->fontMetrics().height() * 2 + 8);
        // The bar stays hidden until BuildPageChanged receives a page that asks for progress to be
        // shown.
        progressBar_->hide();
        layout->addWidget(progressBar_);
        layout->addStretch(1);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    previousBtn_ = new QPushButton(QStringLiteral("&Previous"), this);
    previousBtn_->setObjectName(QStringLiteral("PreviousBtn"));
    nextBtn_ = new QPushButton(QStringLiteral("&Next"), this);
    nextBtn_->setObjectName(QStringLiteral("NextBtn"));
    finishCmd_ = new QPushButton(QStringLiteral("&Finish"), this);
    finishCmd_->setObjectName(QStringLiteral("FinishCmd"));
    cancelCmd_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelCmd_->setObjectName(QStringLiteral("CancelCmd"));
    for (QPushButton *button : {previousBtn_, nextBtn_, finishCmd_, cancelCmd_}) {
        // Push buttons in a dialog are auto-default unless told otherwise, and the focused one
        // would then answer Enter. With this off, Enter goes to Next while turnTo has made it the
        // default button.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    side->addLayout(buttons);

    // Wraps a slot body so that it runs through DebugMod::RunEntryPoint under the given name. The
    // inner lambda outlives this method, so it copies name and body; the name pointer stays valid
    // because the callers pass string literals.
    const auto handler = [this](const char *name, auto body) {
        return [this, name, body] { DebugMod::RunEntryPoint(-1, kCabWizModule, QString::fromLatin1(name), body); };
    };
    connect(nextBtn_, &QPushButton::clicked, this, handler("NextBtn_Click", [this] { nextClick(); }));
    connect(previousBtn_, &QPushButton::clicked, this, handler("PreviousBtn_Click", [this] { previousClick(); }));
    connect(finishCmd_, &QPushButton::clicked, this, handler("FinishCmd_Click", [this] { finishClick(); }));
    connect(cancelCmd_, &QPushButton::clicked, this, handler("CancelCmd_Click", [this] { reject(); }));
    connect(browse_, &QPushButton::clicked, this, handler("BrowseCmd_Click", [this] { browseClick(); }));
    // The clicked signal comes from the user and not from setChecked, so Prepare can set the box
    // without writing the setting back.
    connect(skipIntro_, &QCheckBox::clicked, this, handler("SkipIntro_Click", [this] { skipIntroClick(); }));
    // itemClicked is likewise not sent for setCurrentRow, which is why Prepare calls foldersClick
    // itself after choosing the first row.
    connect(folders_, &QListWidget::itemClicked, this, handler("Folders_Click", [this] { foldersClick(); }));
    connect(components_, &QListWidget::itemSelectionChanged, this,
            handler("Components_Click", [this] { updateFinish(); }));
    connect(cabinetFile_, &QLineEdit::textChanged, this, handler("cabinetfile_Change", [this] { updateFinish(); }));
}

void CabSetupWiz::formLoad()
{
    DebugMod::RunEntryPoint(-1, kCabWizModule, QStringLiteral("Form_Load"), [this] {
        setWindowTitle(QStringLiteral("Package and Deployment Wizard"));
        GlobalX::PrepareDialog(this);
        resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, kCabWizInnerWidth, kCabWizInnerHeight)).size());
    });
}

void CabSetupWiz::DisableUI()
{
    try {
        ProgressControls::DisableWithChildren(this);
    } catch (...) {
        // Disabling is best effort: a control that refuses stays as it is.
    }
}

QString CabSetupWiz::cabfilepath() const
{
    return cabinetFile_->text();
}

// Setting the text fires textChanged and so updates the Finish button. Prepare fills the same
// field from the stored setting, so a path meant to last has to be set after Prepare has run.
void CabSetupWiz::setcabfilepath(const QString &path)
{
    cabinetFile_->setText(path);
}

// Each name once, sorted; a name in both folders is taken from the common data
// folder.
void CabSetupWiz::listComponents()
{
    std::map<QString, std::pair<QString, QString>> found; // lower-case name: name, folder
    for (const QString &folder : {GlobalX::CommonDataFolder(), GlobalX::DataFolder()}) {
        // The common data folder is searched first and try_emplace keeps an existing entry, which
        // gives that folder priority. With "Foods" there and "FOODS" in the Data folder, both have
        // the key "foods", and the list shows "Foods" with the common folder. The lower-case key
        // also makes the order of the map independent of case.
        ExtDir dir;
        dir.FindFor(folder, QStringLiteral("*.cxs"), 0);
        for (int16_t i = 0; i < dir.count(); ++i) {
            const QString name = GlobalX::FileBaseName(dir.file(i));
            found.try_emplace(name.toLower(), name, folder);
        }
    }
    for (const auto &[key, entry] : found) {
        // The item is created inside the list because setSelected has an effect only on an item
        // that already belongs to one.
        auto *item = new QListWidgetItem(entry.first, components_);
        item->setData(kCabWizItemData, 0);
        item->setData(kCabWizItemFolder, entry.second);
        item->setSelected(cabWizRemembers(rememberedComponents_, entry.first));
    }
}

// Resets the wizard for a new run on the same dialog object. The lists are emptied first so that a
// second run does not add the entries again, and the remembered names are read before
// listComponents, which uses them to select entries.
void CabSetupWiz::Prepare()
{
    databases_->clear();
    components_->clear();
    rememberedComponents_ = cabWizSetting(QStringLiteral("Components"));
    rememberedRecipeFolders_ = cabWizSetting(QStringLiteral("CXSFolders"));
    listComponents();
    databases_->addItem(QStringLiteral("Current Database"));
    resize(width(), GlobalX::TwipsRectInPixels(this, QRect(0, 0, 0, kCabWizInnerHeight)).height());

    const bool skip = cabWizSetting(QStringLiteral("SkipIntro")) == QLatin1String("1");
    skipIntro_->setChecked(skip);
    // No page counts as current now. ShowPage would otherwise return early if the wanted page were
    // still current from the last run, and rememberPage would overwrite the names just read with
    // the state of the lists.
    currentPage_ = -1;
    folders_->clear();
    folders_->addItems({QStringLiteral("Data Sources"), QStringLiteral("Sample Databases"),
                        QStringLiteral("Database Templates"), QStringLiteral("Nutrition Information Resources"),
                        QStringLiteral("Reference Data Sources")});
    folders_->setCurrentRow(0);
    foldersClick();
    cabinetFile_->setText(cabWizSetting(QStringLiteral("CXCFile")));
    ShowPage(skip ? kComponentsPage : 0);
}

void CabSetupWiz::StartWizard(QWidget *owner)
{
    // Passing the current window flags keeps the dialog a separate window; setParent without them
    // would turn it into a plain child embedded in the owner. The new owner also deletes the
    // dialog when it is itself destroyed, as Qt parents do.
    if (owner && owner != parentWidget())
        setParent(owner, windowFlags());
    Prepare();
    setWindowModality(Qt::ApplicationModal);
    exec();
}

// Moves between pages with the checks of a forward move. Asking for the current page does nothing,
// and a move back is never checked, so the user can leave a page whose input is not yet
// acceptable. A refused move leaves currentPage_ unchanged, and callers can test that.
void CabSetupWiz::ShowPage(int16_t page)
{
    if (page == currentPage_)
        return;
    if (page > currentPage_ && !mayMoveForward())
        return;
    turnTo(page);
}

// Changes the page without any check. The old page's choices are saved before anything else,
// because FillRecipeFolders clears its list and selects again from the remembered names.
void CabSetupWiz::turnTo(int16_t page)
{
    rememberPage(currentPage_);
    if (page == kRecipeFoldersPage)
        FillRecipeFolders();
    currentPage_ = page;
    panes_->setCurrentIndex(page);
    if (page != kReadyPage) {
        nextBtn_->setEnabled(true);
        nextBtn_->setDefault(true);
    } else {
        // On the ready page Next starts the build, so it stops being the default button and a
        // stray Enter does not set it off.
        nextBtn_->setDefault(false);
    }
    previousBtn_->setEnabled(page != 0);
    updateFinish();
}

// A move forward is checked only from the components page and the cabinet page.
bool CabSetupWiz::mayMoveForward()
{
    if (currentPage_ == kComponentsPage && !cabWizAnySelected(components_)) {
        GlobalX::ShowMessage(QStringLiteral("You must select at least one component."), GlobalX::Msg::OKOnly, kCabWizTitle);
        return false;
    }
    if (currentPage_ == kCabinetPage)
        return cabinetPathAccepted();
    return true;
}

// Tests run from cheap to final: an empty text, a folder that does not exist, a path without a
// file name, and then the question about replacing a file. The first that fails keeps the user on
// the cabinet page.
bool CabSetupWiz::cabinetPathAccepted()
{
    const QString path = cabinetFile_->text();
    if (path.isEmpty()) {
        GlobalX::ShowMessage(QStringLiteral("Cabinet file name required."), GlobalX::Msg::OKOnly, kCabWizTitle);
        return false;
    }
    if (!Win32API::FolderExists(GlobalX::FolderOfFile(path))) {
        GlobalX::InformationBox(QStringLiteral("Folder does not exist."));
        return false;
    }
    if (GlobalX::FileBaseName(path).isEmpty()) {
        GlobalX::InformationBox(QStringLiteral("Cabinet file name required."));
        return false;
    }
    // The file the build would replace: the path with ".CXC" added where it has
    // another extension.
    const QFileInfo target(CabinetBuilder::TargetPath(path));
    // exists() follows a symbolic link and is false when the link's target is gone, so isSymLink()
    // is asked as well: the name is taken even then. Answering no refuses the move, so another
    // name can be typed.
    if ((target.exists() || target.isSymLink()) &&
        !GlobalX::AskYesNo(QStringLiteral("A file with this name already exists. Replace?")))
        return false;
    return true;
}

// Just the two pages with remembered selections matter; for others, including -1 before the first
// page, nothing changes.
void CabSetupWiz::rememberPage(int16_t page)
{
    if (page == kRecipeFoldersPage)
        rememberedRecipeFolders_ = cabWizSelectedNames(cxsFolders_);
    else if (page == kComponentsPage)
        rememberedComponents_ = cabWizSelectedNames(components_);
}

// Rebuilds the list from the components selected at this moment, so going back and changing the
// selection changes this page too. An entry that stays keeps its choice through the remembered
// names.
void CabSetupWiz::FillRecipeFolders()
{
    cxsFolders_->clear();
    for (int i = 0; i < components_->count(); ++i) {
        const QListWidgetItem *component = components_->item(i);
        if (!component->isSelected() || component->data(kCabWizItemData).toInt() != 1)
            continue;
        auto *item = new QListWidgetItem(component->text(), cxsFolders_);
        item->setSelected(cabWizRemembers(rememberedRecipeFolders_, component->text()));
    }
}

// A folder left unselected is one to be packed with its complete recipes, not just its analyses,
// which is what the confirmation before a build asks about. An empty list gives false, so no
// question is asked.
bool CabSetupWiz::hasUnchosenRecipeFolder() const
{
    for (int i = 0; i < cxsFolders_->count(); ++i)
        if (!cxsFolders_->item(i)->isSelected())
            return true;
    return false;
}

// What a build stores: the choices as the lists show them now, so that a build
// started from the components page keeps what the user just chose.
void CabSetupWiz::writeSettings()
{
    // The remembered names otherwise change only when a page is left, so the page still showing
    // must be read here before they are written.
    rememberPage(currentPage_);
    writeCabWizSetting(QStringLiteral("Components"), rememberedComponents_);
    writeCabWizSetting(QStringLiteral("CXSFolders"), rememberedRecipeFolders_);
    writeCabWizSetting(QStringLiteral("CXCFile"), cabinetFile_->text());
}

// Finish is offered from any page once there is a cabinet name and at least one selected
// component. It runs after each page change and each change of the two inputs.
void CabSetupWiz::updateFinish()
{
    finishCmd_->setEnabled(!cabinetFile_->text().isEmpty() && cabWizAnySelected(components_));
}

void CabSetupWiz::BuildCabinet()
{
    // The wizard packs data sources only: its database list is never shown.
    QVector<CabinetComponent> components;
    // Unselected entries are passed too, marked by the third value, so the builder receives the
    // whole list and not just the choices.
    for (int i = 0; i < components_->count(); ++i) {
        const QListWidgetItem *item = components_->item(i);
        components.push_back({item->text(), item->data(kCabWizItemFolder).toString(), item->isSelected(),
                              item->data(kCabWizItemData).toInt()});
    }
    builder_.SetComponents(components);
    builder_.SetDatabases({});
    builder_.setcabfilepath(cabinetFile_->text());
    builder_.BuildCabinet();
}

void CabSetupWiz::ShowBuildPage()
{
    // The build page follows whatever page the build starts from, without the
    // checks of a move forward: Finish checks nothing more.
    barStarted_ = false;
    if (currentPage_ != kBuildPage)
        turnTo(kBuildPage);
}

// Applies one state of the build to the page: status text, progress and which buttons may be used.
// These button states replace the ones turnTo set.
void CabSetupWiz::BuildPageChanged(const CabinetBuildPage &page)
{
    info_->setText(page.status);
    if (page.progressShown) {
        // Range and start are set once per build, as ShowBuildPage clears the flag; later calls
        // just move the value.
        if (!barStarted_) {
            progressBar_->SetMax(CabinetBuildPage::ProgressMax);
            progressBar_->start();
            barStarted_ = true;
        }
        progressBar_->SetValue(page.progress);
    }
    progressBar_->setVisible(page.progressShown);
    nextBtn_->setEnabled(page.nextEnabled);
    previousBtn_->setEnabled(page.previousEnabled);
    finishCmd_->setEnabled(page.finishEnabled);
    cancelCmd_->setEnabled(page.cancelEnabled);
    // An empty caption means the button keeps the text it has.
    if (!page.nextCaption.isEmpty())
        nextBtn_->setText(page.nextCaption);
    // The build runs inside a button's click handler, so paint events would wait in the queue;
    // repaint draws the new state at once.
    repaint();
}

// Next has three meanings: on the build page it closes the wizard, on the ready page it builds and
// then closes it, and elsewhere it moves one page forward.
void CabSetupWiz::nextClick()
{
    if (currentPage_ == kBuildPage) {
        accept();
        return;
    }
    if (currentPage_ == kReadyPage) {
        if (hasUnchosenRecipeFolder() &&
            !GlobalX::AskYesNo(QStringLiteral("The wizard will create a cabinet which may contain\r\n"
                                              "confidential data for your recipes or products. You\r\n"
                                              "should only continue if you want to include this\r\n"
                                              "data. Do you want to continue?"),
                               kCabWizTitle))
            return;
        // The choices are stored before the build, so they are remembered whatever its outcome.
        writeSettings();
        BuildCabinet();
        accept();
        return;
    }
    ShowPage(static_cast<int16_t>(currentPage_ + 1));
    // An empty recipe-folders page is passed over. The list is filled on entering the page, so the
    // page must be entered before its count means anything. If the step was refused, currentPage_
    // is still the earlier page and this test fails, so a refusal cannot be skipped past.
    if (currentPage_ == kRecipeFoldersPage && cxsFolders_->count() == 0)
        ShowPage(kCabinetPage);
}

void CabSetupWiz::previousClick()
{
    if (currentPage_ <= 0)
        return;
    ShowPage(static_cast<int16_t>(currentPage_ - 1));
    // The same pass-over in the other direction: from the cabinet page the first step lands on the
    // recipe-folders page, and if that is empty a second one goes on to the components page.
    if (currentPage_ == kRecipeFoldersPage && cxsFolders_->count() == 0)
        ShowPage(kComponentsPage);
}

// Builds straight from the current page with the choices made so far. Unlike Next on the ready
// page, it does not close the dialog afterwards.
void CabSetupWiz::finishClick()
{
    if (hasUnchosenRecipeFolder() &&
        !GlobalX::AskYesNo(QStringLiteral("Important: The wizard will create a cabinet which\r\n"
                                          "contains recipe/product information.\r\n"
                                          "Continue?"),
                           kCabWizTitle))
        return;
    writeSettings();
    BuildCabinet();
}

void CabSetupWiz::browseClick()
{
    const QString filter = GlobalX::QtFileDialogFilter(GlobalX::FileDialogFilter(GlobalX::FileKind::CabinetFile));
    const QString chosen = saveDialog_(this, QStringLiteral("Save As"), cabinetFile_->text(), filter);
    // An empty result means no file was chosen, and the typed path is then left alone. A chosen
    // one fires textChanged, which updates Finish.
    if (!chosen.isEmpty())
        cabinetFile_->setText(chosen);
}

void CabSetupWiz::foldersClick()
{
    const QListWidgetItem *current = folders_->currentItem();
    // Choosing one of the other categories leaves the data-source list in place.
    if (!current || current->text() != QLatin1String("Data Sources"))
        return;
    auto *lists = qobject_cast<QStackedWidget *>(components_->parentWidget());
    if (lists)
        lists->setCurrentWidget(components_);
}

void CabSetupWiz::skipIntroClick()
{
    // Stored as "1" or "0", the form Prepare compares with at the next start.
    writeCabWizSetting(QStringLiteral("SkipIntro"), skipIntro_->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}
