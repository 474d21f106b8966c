// The "Create New" dialog: a name box with the proposed name and the folder the
// template's name suggests (or the one used last); OK while both are given.
#include "document/widgets/QuickCreate.h"

#include "common/MessageBoxes.h"
#include "common/SettingsStore.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/ControlHelpers.h"
#include "data/access/MyRecordset.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "session/DBClass.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kSection = QStringLiteral("General");
const QString kFolderSetting = QStringLiteral("NewDocFolderID");
} // namespace

QuickCreate::QuickCreate(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("QuickCreate"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *nameLabel = new QLabel(QStringLiteral("&Name"), this);
    nameLabel->setObjectName(QStringLiteral("Label18"));
    nameBox_ = new QLineEdit(this);
    nameBox_->setObjectName(QStringLiteral("NameBox"));
    nameLabel->setBuddy(nameBox_);
    auto *folderLabel = new QLabel(QStringLiteral("Folder"), this);
    folderLabel->setObjectName(QStringLiteral("Label15"));
    folderBox_ = new QComboBox(this);
    folderBox_->setObjectName(QStringLiteral("FolderBox"));
    okCmd_ = new QPushButton(QStringLiteral("OK"), this);
    okCmd_->setObjectName(QStringLiteral("OKCmd"));
    okCmd_->setDefault(true);
    cancelCmd_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelCmd_->setObjectName(QStringLiteral("CancelCmd"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(nameBox_, 0, 1);
    grid->addWidget(folderLabel, 1, 0);
    grid->addWidget(folderBox_, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okCmd_);
    buttons->addWidget(cancelCmd_);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    setTabOrder(nameBox_, folderBox_);
    setTabOrder(folderBox_, okCmd_);
    setTabOrder(okCmd_, cancelCmd_);

    connect(nameBox_, &QLineEdit::textChanged, this, [this] { UpdateOKButton(); });
    connect(folderBox_, &QComboBox::currentIndexChanged, this, [this] { UpdateOKButton(); });
    // The OK check reads the database: its errors are reported, never left to Qt.
    connect(okCmd_, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(-1, QStringLiteral("QuickCreate"), QStringLiteral("OKCmd_Click"),
                                [this] { OKCmd_Click(); });
    });
    connect(cancelCmd_, &QPushButton::clicked, this, &QDialog::reject);
}

int32_t QuickCreate::FolderID() const
{
    const QVariant id = folderBox_->currentData();
    return id.isValid() ? id.toInt() : -1;
}

void QuickCreate::setFolderID(int32_t folderId) { folderBox_->setCurrentIndex(folderBox_->findData(folderId)); }

// A name already used in the chosen folder is refused; the dialog stays open.
void QuickCreate::OKCmd_Click()
{
    if (nameBox_->text().trimmed().isEmpty() || FolderID() == -1)
        return;
    if (database_ && database_->docid(nameBox_->text(), Variant(FolderID())) != -1) {
        GlobalX::ErrorBox(QStringLiteral("A document with this name already exists."));
        return;
    }
    accept();
}

void QuickCreate::UpdateOKButton()
{
    okCmd_->setEnabled(!nameBox_->text().trimmed().isEmpty() && !folderBox_->currentText().trimmed().isEmpty());
}

// The ordinary folders: not the templates or deleted-items folders, none named "_...".
void QuickCreate::fillFolders(DBCC &database)
{
    folderBox_->clear();
    ::DBClass *session = database.DBClass();
    if (!session || !session->DB())
        return;
    auto rs = session->OpenRecordset(QStringLiteral("SELECT ID, Name FROM Folders ORDER BY Name"),
                                     RecordsetType::Snapshot);
    for (; !rs->EOF_(); rs->MoveNext()) {
        const int32_t folderId = rs->FValue(QStringLiteral("ID")).ToInt32();
        const QString name = GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
        if (folderId == session->TemplatesFolderID() || folderId == session->DeletedItemsFolderID()
            || name.startsWith(QLatin1Char('_')))
            continue;
        folderBox_->addItem(name, folderId);
    }
    rs->CloseRS();
    folderBox_->setCurrentIndex(-1);
}

int32_t QuickCreate::NewDoc(DBCC &database, int32_t templateId, const QString &proposedName)
{
    nameBox_->setText(proposedName);
    database_ = &database;
    const bool templateExists = database.DBClass() && database.DocExists(templateId);
    WER::ReportAssert(templateExists, QStringLiteral("QuickCreate.NewDoc"));
    if (!templateExists)
        return -1;
    fillFolders(database);

    // A template named like a folder, or like one without its final "s", files
    // its documents there; otherwise the folder used last is offered.
    QString templateName = database.DocName(templateId);
    int32_t folder = database.FolderIdFromName(templateName);
    if (folder == -1)
        folder = database.FolderIdFromName(templateName + QStringLiteral("s"));
    if (folder == -1)
        folder = Win32API::ReadSettingLong(kSection, kFolderSetting, -1);
    setFolderID(folder);
    GlobalX::SelectAllText(nameBox_);
    UpdateOKButton();
    setWindowTitle(QStringLiteral("Create New ") + GlobalX::SentenceCase(templateName));

    if (exec() != QDialog::Accepted)
        return -1;

    DocumentClass document;
    document.SetDB(&database);
    bool opened = false;
    document.OpenDoc(templateId, true, true, opened);
    WER::ReportAssert(opened, QStringLiteral("QuickCreate.OpenDoc"));
    if (!opened)
        return -1;
    const int32_t chosenFolder = FolderID();
    Win32API::WriteSetting(kSection, kFolderSetting, Variant(chosenFolder));
    document.setFolderID(chosenFolder);
    document.setDocName(nameBox_->text());
    bool saved = false;
    document.Save(saved, false, true, 0);
    WER::ReportAssert(saved, QStringLiteral("QuickCreate.Save"));
    return saved ? document.docid() : -1;
}

int32_t QuickCreateDialogs::NewDoc(DBCC &database, int32_t templateId, const QString &proposedName)
{
    QuickCreate dialog(QApplication::activeWindow());
    return dialog.NewDoc(database, templateId, proposedName);
}

void InstallQuickCreate() { SetNewDocumentDialogs(std::make_shared<QuickCreateDialogs>()); }
