// The folder chooser of an import from another program database: the source's
// refusals (too old a schema, another edition, a file that will not open), its
// standard folders with their documents, and the hand-over of the ticked
// folders to the import window. Handlers run as entry points of the form.
#include "exchange/import/widgets/ImportFromCiboluxDatabaseFrm.h"

#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"
#include "exchange/import/widgets/ImportFromCiboluxDatabaseProgressDlg.h"
#include "session/DBClass.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

const QString kFormName = QStringLiteral("ImportFromCiboluxDatabaseFrm");
const QString kRefused = QStringLiteral("Unable to import data.\r\n\r\n");

// Places and sizes in twips of the window's inside.
const QSize kWindow(6495, 4170);
// The documents' title has two lines, as a long folder name needs.
const QRect kLabel19(120, 300, 3000, 255);
const QRect kFolders(120, 585, 3000, 2985);
const QRect kDocumentsLabel(3255, 75, 3120, 480);
const QRect kDocuments(3255, 585, 3120, 2985);
const QRect kAllFolders(120, 3720, 2400, 315);
const QRect kImport(3855, 3705, 1215, 375);
const QRect kCancel(5160, 3705, 1215, 375);

template <class Body>
void handler(const char *name, Body &&body)
{
    DebugMod::RunEntryPoint(-1, kFormName, QString::fromLatin1(name), std::forward<Body>(body));
}

int32_t idOf(const QListWidgetItem *item)
{
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

} // namespace

ImportFromCiboluxDatabaseFrm::ImportFromCiboluxDatabaseFrm()
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      label19_(new QLabel(this)), importFromFolders_(new QListWidget(this)), documentsLabel_(new QLabel(this)),
      fromDocuments_(new QListWidget(this)), allFolderCB_(new QCheckBox(this)), importCmd_(new QPushButton(this)),
      cancelCmd_(new QPushButton(this))
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Import From Cibolux Database"));
    setFixedSize(GlobalX::TwipsRectInPixels(this, QRect(QPoint(0, 0), kWindow)).size());

    const auto place = [this](QWidget *control, const char *name, const QRect &twips) {
        control->setObjectName(QLatin1String(name));
        control->setGeometry(GlobalX::TwipsRectInPixels(this, twips));
    };
    place(label19_, "Label19", kLabel19);
    label19_->setText(QStringLiteral("Select folders to import:"));
    place(importFromFolders_, "ImportFromFolders", kFolders);
    place(documentsLabel_, "DocumentsLabel", kDocumentsLabel);
    documentsLabel_->setText(QStringLiteral("Contains:"));
    documentsLabel_->setWordWrap(true);
    documentsLabel_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    place(fromDocuments_, "FromDocuments", kDocuments);
    place(allFolderCB_, "AllFolderCB", kAllFolders);
    allFolderCB_->setText(QStringLiteral("All Folders"));
    place(importCmd_, "ImportCmd", kImport);
    importCmd_->setText(QStringLiteral("Import"));
    importCmd_->setDefault(true);
    importCmd_->setEnabled(false);
    place(cancelCmd_, "CancelCmd", kCancel);
    cancelCmd_->setText(QStringLiteral("Cancel"));

    // A tick and a change of the highlighted folder are both the list's click.
    connect(importFromFolders_, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (filling_)
            return;
        // Ticking a folder highlights it too, so its documents show.
        filling_ = true;
        importFromFolders_->setCurrentItem(item);
        filling_ = false;
        handler("ImportFromFolders_Click", [this] { ImportFromFolders_Click(); });
    });
    connect(importFromFolders_, &QListWidget::currentRowChanged, this, [this] {
        if (!filling_)
            handler("ImportFromFolders_Click", [this] { ImportFromFolders_Click(); });
    });
    connect(allFolderCB_, &QCheckBox::clicked, this, [this] { handler("AllFolderCB_Click", [this] { AllFolderCB_Click(); }); });
    connect(importCmd_, &QPushButton::clicked, this, [this] { handler("ImportCmd_Click", [this] { ImportCmd_Click(); }); });
    connect(cancelCmd_, &QPushButton::clicked, this, [this] { handler("CancelCmd_Click", [this] { CancelCmd_Click(); }); });

    handler("Form_Load", [this] { GlobalX::PrepareDialog(this); });
}

ImportFromCiboluxDatabaseFrm::~ImportFromCiboluxDatabaseFrm() = default;

void ImportFromCiboluxDatabaseFrm::Import(QWidget *owner, DBClass &session, const QString &path)
{
    owner_ = owner;
    const QString baseName = GlobalX::FileBaseName(path);
    // A file that is no database fails its first read: it is named as one
    // that will not open, not reported as a fault of the program.
    const auto unableToOpen = [&path](const CxError &e) {
        GlobalX::ErrorBox(QStringLiteral("Unable to open ") + path + QStringLiteral(".\r\n\r\n") + e.Description());
    };
    int32_t version = 0;
    try {
        version = session.DBVersion2(path);
    } catch (const CxError &e) {
        unableToOpen(e);
        return;
    }
    if (version < session.CanImportFromVersion()) {
        GlobalX::ErrorBox(kRefused + QStringLiteral("The database '") + baseName +
                          QStringLiteral("' was created using an earlier version of Cibolux. ") +
                          QStringLiteral("You will need to open this database using the current version of Cibolux "
                                         "before data can be imported from it."));
        return;
    }
    int16_t edition = 0;
    try {
        edition = session.DatabaseApplicationEdition2(path);
    } catch (const CxError &e) {
        unableToOpen(e);
        return;
    }
    if (edition != session.DatabaseApplicationEdition()) {
        GlobalX::ErrorBox(kRefused + QStringLiteral("The database '") + baseName +
                          QStringLiteral("' was based on a different database type."));
        return;
    }
    std::shared_ptr<MyDatabase> source;
    try {
        source = DAODBEngine::OpenDatabase(path, false, true, false, false);
    } catch (const CxError &e) {
        unableToOpen(e);
        return;
    }
    session_ = &session;
    source_ = std::move(source);
    fillFolders();
    if (owner)
        setParent(owner, windowFlags());
    setWindowModality(Qt::ApplicationModal);
    exec();
}

void ImportFromCiboluxDatabaseFrm::fillFolders()
{
    filling_ = true;
    importFromFolders_->clear();
    auto rs = source_->OpenRecordset(QStringLiteral("SELECT * FROM Folders ORDER BY Name;"), RecordsetType::Snapshot);
    while (!rs->EOF_()) {
        const QString name = rs->FValue(QStringLiteral("Name")).ToString();
        const Variant type = rs->FValue(QStringLiteral("FolderType"));
        // Only standard folders the user sees: not the deleted-items or
        // templates folder, nor a hidden one.
        if (!name.startsWith(QLatin1Char('_')) && !type.IsNull() && type.ToInt32() == 0) {
            auto *item = new QListWidgetItem(name, importFromFolders_);
            item->setData(Qt::UserRole, rs->FValue(QStringLiteral("ID")).ToInt32());
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        rs->MoveNext();
    }
    rs->CloseRS();
    importFromFolders_->setCurrentRow(-1);
    filling_ = false;
    // The list taking the focus would highlight its first folder.
    allFolderCB_->setFocus();
}

QVector<int32_t> ImportFromCiboluxDatabaseFrm::CheckedFolders() const
{
    QVector<int32_t> ids;
    for (int i = 0; i < importFromFolders_->count(); ++i)
        if (importFromFolders_->item(i)->checkState() == Qt::Checked)
            ids << idOf(importFromFolders_->item(i));
    return ids;
}

void ImportFromCiboluxDatabaseFrm::ImportFromFolders_Click()
{
    importCmd_->setEnabled(!CheckedFolders().isEmpty());
    ShowFolderDocuments();
}

void ImportFromCiboluxDatabaseFrm::ShowFolderDocuments()
{
    fromDocuments_->clear();
    documentsLabel_->setText(QString());
    const QListWidgetItem *folder = importFromFolders_->currentItem();
    if (!folder || !source_)
        return;
    auto rs = source_->OpenRecordset(QStringLiteral("SELECT Id,Name FROM Documents WHERE FolderID=") +
                                         QString::number(idOf(folder)) + QStringLiteral(" ORDER BY Name;"),
                                     RecordsetType::Snapshot);
    while (!rs->EOF_()) {
        auto *item = new QListWidgetItem(rs->FValue(QStringLiteral("Name")).ToString(), fromDocuments_);
        item->setData(Qt::UserRole, rs->FValue(QStringLiteral("Id")).ToInt32());
        rs->MoveNext();
    }
    rs->CloseRS();
    documentsLabel_->setText(QStringLiteral("Contents of ") + folder->text() + QLatin1Char(':'));
}

void ImportFromCiboluxDatabaseFrm::AllFolderCB_Click()
{
    const bool wanted = GlobalX::BitToBool(allFolderCB_->isChecked() ? 1 : 0);
    filling_ = true;
    for (int i = 0; i < importFromFolders_->count(); ++i)
        importFromFolders_->item(i)->setCheckState(wanted ? Qt::Checked : Qt::Unchecked);
    if (importFromFolders_->count() > 0)
        importFromFolders_->setCurrentRow(0);
    filling_ = false;
    // Highlighting the first folder is the list's click, also when it already was.
    ImportFromFolders_Click();
}

void ImportFromCiboluxDatabaseFrm::ImportCmd_Click()
{
    const QVector<int32_t> folders = CheckedFolders();
    hide();
    // A fresh import window for every import, gone again once it returns.
    auto progress = std::make_unique<ImportFromCiboluxDatabaseProgressDlg>();
    progress->Import(owner_, *session_, *source_, folders);
}

void ImportFromCiboluxDatabaseFrm::CancelCmd_Click()
{
    hide();
}

void ImportFromCiboluxDatabaseFrm::reject()
{
    // Escape and the close box are Cancel: nothing is imported.
    CancelCmd_Click();
    QDialog::reject();
}

void ImportFromCiboluxDatabaseFrm::DisableUI()
{
    try {
        GlobalX::DisableControlAndChildren(this);
    } catch (...) {
        // Disabling is best effort: a control that refuses stays as it is.
    }
}
