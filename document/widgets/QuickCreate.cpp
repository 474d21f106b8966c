// The "Create New" dialog: a name box with the proposed name and the folder the
// template's name suggests (or the one used last); OK while both are given. The
// folder box is the folder combo, so "..." makes a folder and selects it. A
// document that cannot be opened or saved gives -1: the document has told why.
#include "document/widgets/QuickCreate.h"

#include "common/MessageBoxes.h"
#include "common/SettingsStore.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "dbadmin/lists/widgets/cxObjectsComboBox.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "session/DBClass.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kSection = QStringLiteral("General");
const QString kFolderSetting = QStringLiteral("NewDocFolderID");

// The name as the Documents table keeps it: text fields drop their trailing
// blanks, so a name typed with them must be checked without them, or it would
// pass the check and be stored as a second document of the same name.
QString NameAsStored(const QString &typed)
{
    qsizetype n = typed.size();
    while (n > 0 && typed[n - 1] == u' ')
        --n;
    return typed.left(n);
}
} // namespace

QuickCreate::QuickCreate(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("QuickCreate"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const auto place = [this](QWidget *control, int left, int top, int width, int height) {
        control->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(left, top, width, height)));
    };

    nameBox_ = new QLineEdit(this);
    nameBox_->setObjectName(QStringLiteral("NameBox"));
    place(nameBox_, 1125, 135, 3750, 330);
    folderBox_ = new cxObjectsComboBox(this);
    folderBox_->setObjectName(QStringLiteral("FolderBox"));
    folderBox_->setObjectType(cxObjectsComboBox::OrdinaryFolders);
    place(folderBox_, 1125, 540, 3750, 325);
    okCmd_ = new QPushButton(QStringLiteral("OK"), this);
    okCmd_->setObjectName(QStringLiteral("OKCmd"));
    okCmd_->setDefault(true);
    place(okCmd_, 2475, 990, 1140, 330);
    cancelCmd_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelCmd_->setObjectName(QStringLiteral("CancelCmd"));
    cancelCmd_->setAutoDefault(false);
    place(cancelCmd_, 3735, 990, 1140, 330);
    auto *nameLabel = new QLabel(QStringLiteral("&Name"), this);
    nameLabel->setObjectName(QStringLiteral("Label18"));
    nameLabel->setBuddy(nameBox_);
    place(nameLabel, 135, 180, 1095, 330);
    auto *folderLabel = new QLabel(QStringLiteral("Folder"), this);
    folderLabel->setObjectName(QStringLiteral("Label15"));
    place(folderLabel, 135, 630, 870, 240);
    setTabOrder(nameBox_, folderBox_);
    setTabOrder(folderBox_, okCmd_);
    setTabOrder(okCmd_, cancelCmd_);
    setFixedSize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 4965, 1380)).size());

    connect(nameBox_, &QLineEdit::textChanged, this, [this] { UpdateOKButton(); });
    connect(folderBox_, &cxObjectsComboBox::Click, this, [this] {
        DebugMod::RunEntryPoint(-1, QStringLiteral("QuickCreate"), QStringLiteral("FolderBox_Click"),
                                [this] { UpdateOKButton(); });
    });
    // The OK check reads the database: its errors are reported, never left to Qt.
    connect(okCmd_, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(-1, QStringLiteral("QuickCreate"), QStringLiteral("OKCmd_Click"),
                                [this] { OKCmd_Click(); });
    });
    connect(cancelCmd_, &QPushButton::clicked, this, &QDialog::reject);
    GlobalX::PrepareDialog(this);
}

int32_t QuickCreate::FolderID() const
{
    return folderBox_->id();
}

void QuickCreate::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

// A name already used in the chosen folder is refused; the dialog stays open.
void QuickCreate::OKCmd_Click()
{
    if (nameBox_->text().trimmed().isEmpty() || FolderID() == -1)
        return;
    if (database_ && database_->docid(NameAsStored(nameBox_->text()), Variant(FolderID())) != -1) {
        GlobalX::ErrorBox(QStringLiteral("A document with this name already exists."));
        return;
    }
    accept();
}

void QuickCreate::UpdateOKButton()
{
    okCmd_->setEnabled(!nameBox_->text().trimmed().isEmpty() && !folderBox_->Text().trimmed().isEmpty());
}

int32_t QuickCreate::NewDoc(DBCC &database, int32_t templateId, const QString &proposedName)
{
    nameBox_->setText(proposedName);
    database_ = &database;
    const bool templateExists = database.DBClass() && database.DocExists(templateId);
    WER::ReportAssert(templateExists, QStringLiteral("QuickCreate.NewDoc"));
    if (!templateExists)
        return -1;
    folderBox_->SetDB(&database);

    // A template named like a folder, or like one without its final "s", files
    // its documents there; otherwise the folder used last is offered.
    QString templateName = database.DocName(templateId);
    int32_t folder = database.FolderIdFromName(templateName);
    if (folder == -1)
        folder = database.FolderIdFromName(templateName + QStringLiteral("s"));
    if (folder == -1)
        folder = Win32API::ReadSettingLong(kSection, kFolderSetting, -1);
    folderBox_->setId(folder);
    GlobalX::SelectAllText(nameBox_);
    UpdateOKButton();
    setWindowTitle(QStringLiteral("Create New ") + GlobalX::SentenceCase(templateName));

    if (exec() != QDialog::Accepted)
        return -1;

    DocumentClass document;
    document.SetDB(&database);
    bool opened = false;
    document.OpenDoc(templateId, true, true, opened);
    if (!opened)
        return -1;
    const int32_t chosenFolder = FolderID();
    Win32API::WriteSetting(kSection, kFolderSetting, Variant(chosenFolder));
    document.setFolderID(chosenFolder);
    document.setDocName(nameBox_->text());
    bool saved = false;
    document.Save(saved, false, true, 0);
    return saved ? document.docid() : -1;
}

int32_t QuickCreateDialogs::NewDoc(DBCC &database, int32_t templateId, const QString &proposedName)
{
    QuickCreate dialog(QApplication::activeWindow());
    return dialog.NewDoc(database, templateId, proposedName);
}

void InstallQuickCreate() { SetNewDocumentDialogs(std::make_shared<QuickCreateDialogs>()); }
