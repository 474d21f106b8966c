// The "Create new documents" dialog. OK takes the folder picked in the folder
// box, whose "..." button makes a new one; with none picked the dialog stays open.
#include "editor/widgets/MissingDocsFrm.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "dbcontrol/DBCC.h"
#include "dbadmin/browser/CXListModule.h"
#include "dbadmin/lists/widgets/cxObjectsComboBox.h"
#include "editor/MissingDocsRules.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kMissingDocsFrmModule = QStringLiteral("MissingDocsFrm");
} // namespace

MissingDocsFrm::MissingDocsFrm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MissingDocsFrm"));
    setWindowTitle(QStringLiteral("Create new documents"));
    setModal(true);
    // setWindowFlags replaces the whole set of flags, so each hint the title bar needs has to be
    // named here. It also hides a visible window, which does no harm before the first showing.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    label2_ = new QLabel(QStringLiteral("The following items do not exist. Create now?"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    missingDocsList_ = new QListWidget(this);
    missingDocsList_->setObjectName(QStringLiteral("MissingDocsList"));

    auto *folderLabel = new QLabel(QStringLiteral("&Folder:"), this);
    folderLabel->setObjectName(QStringLiteral("FolderLabel"));
    folderBox_ = new cxObjectsComboBox(this);
    folderBox_->setObjectName(QStringLiteral("FolderBox"));
    folderBox_->setObjectType(cxObjectsComboBox::OrdinaryFolders);
    // The buddy is the combo inside the box, not the box around it, so that Alt+F puts the focus
    // where the user can pick. The template label and the tab order below use the inner combos for
    // the same reason.
    folderLabel->setBuddy(folderBox_->Combo());
    auto *templateLabel = new QLabel(QStringLiteral("&Template:"), this);
    templateLabel->setObjectName(QStringLiteral("TemplateLabel"));
    docTemplate_ = new cxObjectsComboBox(this);
    docTemplate_->setObjectName(QStringLiteral("DocTemplate"));
    docTemplate_->setObjectType(CXListModule::AllTemplates);
    templateLabel->setBuddy(docTemplate_->Combo());
    // The boxes place their drop-down by hand and have no size of their own.
    for (cxObjectsComboBox *box : {folderBox_, docTemplate_})
        box->setMinimumSize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 3600, 0)).width(),
                            box->Combo()->sizeHint().height());

    okCmd_ = new QPushButton(QStringLiteral("OK"), this);
    okCmd_->setObjectName(QStringLiteral("OKCmd"));
    okCmd_->setDefault(true);
    cancelCmd_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelCmd_->setObjectName(QStringLiteral("CancelCmd"));
    // Two buttons of an item-by-item question that the dialog never asks.
    commandYes_ = new QPushButton(QStringLiteral("&Create"), this);
    commandYes_->setObjectName(QStringLiteral("CommandYes"));
    // Hidden and left out of every layout below, so it takes no room; the dialog still owns it as
    // its parent.
    commandYes_->hide();
    commandNo_ = new QPushButton(QStringLiteral("&Skip"), this);
    commandNo_->setObjectName(QStringLiteral("CommandNo"));
    commandNo_->hide();

    auto *boxes = new QGridLayout;
    boxes->addWidget(folderLabel, 0, 0);
    boxes->addWidget(folderBox_, 0, 1);
    boxes->addWidget(templateLabel, 1, 0);
    boxes->addWidget(docTemplate_, 1, 1);
    boxes->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okCmd_);
    buttons->addWidget(cancelCmd_);
    auto *column = new QVBoxLayout(this);
    column->addWidget(label2_);
    // The stretch of 1 gives the list the spare height; the boxes and buttons keep their own.
    column->addWidget(missingDocsList_, 1);
    column->addLayout(boxes);
    column->addLayout(buttons);
    setTabOrder(folderBox_->Combo(), docTemplate_->Combo());
    setTabOrder(docTemplate_->Combo(), okCmd_);
    setTabOrder(okCmd_, cancelCmd_);

    connect(okCmd_, &QPushButton::clicked, this, [this] { run(QStringLiteral("OKCmd_Click"), &MissingDocsFrm::OKCmd_Click); });
    connect(cancelCmd_, &QPushButton::clicked, this,
            [this] { run(QStringLiteral("CancelCmd_Click"), &MissingDocsFrm::CancelCmd_Click); });
    connect(folderBox_, &cxObjectsComboBox::Change, this,
            [this] { run(QStringLiteral("FolderBox_Change"), &MissingDocsFrm::FolderBox_Change); });
    connect(folderBox_, &cxObjectsComboBox::Click, this,
            [this] { run(QStringLiteral("FolderBox_Click"), &MissingDocsFrm::FolderBox_Click); });
    connect(docTemplate_, &cxObjectsComboBox::Click, this,
            [this] { run(QStringLiteral("DocTemplate_Click"), &MissingDocsFrm::DocTemplate_Click); });

    // Runs last, when all controls and layouts exist, because PrepareDialog is handed the finished
    // dialog.
    DebugMod::RunEntryPoint(-1, kMissingDocsFrmModule, QStringLiteral("Form_Load"),
                            [this] { GlobalX::PrepareDialog(this); });
}

// The one way from a signal to its handler: RunEntryPoint gets the module and procedure name along
// with the call. The name is plain text that nothing checks against the handler, so rename both
// together.
void MissingDocsFrm::run(const QString &procedureName, void (MissingDocsFrm::*handler)())
{
    DebugMod::RunEntryPoint(-1, kMissingDocsFrmModule, procedureName, [this, handler] { (this->*handler)(); });
}

// Without a database control the dialog is not shown. Otherwise exec blocks until OK or Cancel
// hides the dialog. Its return value is not used, because hiding sets no result code; the caller
// reads Accepted, Cancelled, FolderID and TemplateID afterwards.
void MissingDocsFrm::ShowDlg(DBCC *db)
{
    db_ = db;
    WER::ReportAssert(db != nullptr, QStringLiteral("QC87348375"));
    if (!db)
        return;
    folderBox_->SetDB(db);
    docTemplate_->SetDB(db);
    okCmd_->setEnabled(true);
    // Cleared after the boxes are bound: a Change or Click sent during SetDB would run the
    // handlers below and mark a folder as chosen before the user has touched anything.
    isFolderChosen_ = false;
    accepted_ = false;
    exec();
}

void MissingDocsFrm::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

// Reads the box itself, not a copy taken at OK. After a cancel it still gives whatever the box
// holds, so check Accepted first.
int32_t MissingDocsFrm::FolderID() const
{
    return folderBox_->id();
}

int32_t MissingDocsFrm::TemplateID() const
{
    return docTemplate_->id();
}

// Suggests a folder for the picked template only while isFolderChosen_ is false. The flag is set
// at the end whether or not a folder was found, so at most the first template click of a showing
// makes a suggestion.
void MissingDocsFrm::DocTemplate_Click()
{
    if (!isFolderChosen_ && db_) {
        const QString templateName = db_->DocName(docTemplate_->id());
        // The rule does not know the database; it gets the folder lookup as a function. The lambda
        // uses db_, which was checked above.
        const int32_t folderId = MissingDocsRules::SuggestedFolder(
            templateName, [this](const QString &name) { return db_->FolderIdFromName(name); });
        // On -1 the box keeps its present folder. Setting the id may raise Change, whose handler
        // only sets the same flag and enables OK.
        if (folderId != -1)
            folderBox_->setId(folderId);
    }
    isFolderChosen_ = true;
}

void MissingDocsFrm::FolderBox_Change()
{
    isFolderChosen_ = true;
    okCmd_->setEnabled(true);
}

void MissingDocsFrm::FolderBox_Click()
{
    isFolderChosen_ = true;
    okCmd_->setEnabled(true);
}

// The folder box takes no typing: a new folder comes from its "..." button, so
// OK only needs a folder chosen.
void MissingDocsFrm::OKCmd_Click()
{
    if (folderBox_->id() == -1)
        return;
    // Hiding ends the event loop that exec runs, but ShowDlg goes on only after this handler has
    // returned. The two flags set below are therefore in place before the caller can read them.
    hide();
    accepted_ = true;
    cancelled_ = false;
}

void MissingDocsFrm::CancelCmd_Click()
{
    hide();
    accepted_ = false;
    cancelled_ = true;
}

// Replaces the base reject, which would close the dialog without setting the flags. The handler
// hides the dialog itself, and that also lets the window's close button finish closing.
void MissingDocsFrm::reject()
{
    run(QStringLiteral("CancelCmd_Click"), &MissingDocsFrm::CancelCmd_Click);
}
