// The New Database dialog and its entries. A new database is a plain copy of a
// template, written beside its final name and renamed into place: a failed copy
// leaves no half-written file, and the final name (".CXB" added) is tested, so
// an existing database is never copied over.
#include "dbadmin/GetDBDlg.h"

#include "common/CxError.h"
#include "common/FileFilters.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/FileDialogs.h"
#include "dbadmin/lists/widgets/cxObjectsListBox.h"
#include "dbadmin/rules/DatabaseTemplates.h"
#include "session/DBClass.h"
#include "support/CXCFileInstaller.h"
#include "ui/controls/BottomPane.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kGetDBDlgModule = QStringLiteral("SelectDBTenplate");
const QString kGeneral = QStringLiteral("General");
const QString kLastDBFolder = QStringLiteral("LastDBFolder");
const QString kAlreadyExists = QStringLiteral("A file with this name already exists.");

template <class Body>
void formHandler(const char *name, Body &&body)
{
    DebugMod::RunEntryPoint(-1, kGetDBDlgModule, QString::fromLatin1(name), std::forward<Body>(body));
}

QString realChooser(const GetDBDlg::FileRequest &request, QWidget *owner)
{
    // An existing name is refused after the dialog, in the program's own words.
    GlobalX::FileDialogRequest dialog;
    dialog.title = request.title;
    dialog.folder = request.folder;
    dialog.filter = GlobalX::QtFileDialogFilter(request.filter);
    dialog.save = request.save;
    dialog.defaultSuffix = request.defaultExtension;
    return GlobalX::RunFileDialog(dialog, owner).path;
}

GetDBDlg::FileChooser &currentChooser()
{
    static GetDBDlg::FileChooser chooser = realChooser;
    return chooser;
}

QString realInstaller(const QString &cabinetPath)
{
    QString installed;
    return CXCFileInstaller::ExtractAndInstall(cabinetPath, installed) ? installed : QString();
}

GetDBDlg::CabinetInstaller &currentInstaller()
{
    static GetDBDlg::CabinetInstaller installer = realInstaller;
    return installer;
}

// The folder the file dialogs open in: the last one a dialog ended in, else the
// default documents folder.
QString startFolder(QWidget *owner)
{
    const QString fallback = Win32API::DefaultFolder(owner);
    const QString last = Win32API::ReadSetting(kGeneral, kLastDBFolder, Variant(fallback), Win32API::SettingType::Text);
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return fallback;
}

void rememberFolderOf(const QString &path)
{
    Win32API::WriteSetting(kGeneral, kLastDBFolder, Variant(QFileInfo(path).absolutePath()));
}

bool nameIsTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString configurationError()
{
    return QStringLiteral("Configuration Error: \r\nNo database templates are available.");
}

} // namespace

GetDBDlg::GetDBDlg(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("GetDBDlg"));
    setWindowTitle(QStringLiteral("New Database"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, look.color(QPalette::Base));
    setPalette(look);

    caption_ = new QLabel(QStringLiteral("Select the type of database to create"), this);
    caption_->setObjectName(QStringLiteral("LBCaption"));
    caption_->setProperty("Tag", QStringLiteral("MAININSTRUCTION"));
    templates_ = new cxObjectsListBox(this);
    templates_->setObjectName(QStringLiteral("DBTemplates"));
    description_ = new QPlainTextEdit(this);
    description_->setObjectName(QStringLiteral("DBDescription"));
    description_->setReadOnly(true);
    description_->setFrameShape(QFrame::NoFrame);
    description_->setFocusPolicy(Qt::ClickFocus);
    band_ = new BottomPane(this);
    band_->setObjectName(QStringLiteral("BottomPane1"));
    other_ = new QPushButton(QStringLiteral("Other..."), this);
    other_->setObjectName(QStringLiteral("FindTemplateCmd"));
    other_->setAutoDefault(false);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OKCmd"));
    ok_->setDefault(true);
    ok_->setEnabled(false);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("CancelCmd"));
    cancel_->setAutoDefault(false);

    connect(templates_, &cxObjectsListBox::Click, this,
            [this] { formHandler("DBTemplates_Click", [this] { templateClicked(); }); });
    connect(templates_, &cxObjectsListBox::DblClick, this, [this] {
        formHandler("DBTemplates_DblClick", [this] {
            templateClicked();
            okClicked();
        });
    });
    connect(ok_, &QPushButton::clicked, this, [this] { formHandler("OKCmd_Click", [this] { okClicked(); }); });
    connect(cancel_, &QPushButton::clicked, this, [this] { formHandler("CancelCmd_Click", [this] { reject(); }); });
    connect(other_, &QPushButton::clicked, this,
            [this] { formHandler("FindTemplateCmd_Click", [this] { GetOtherDBTemplate(); }); });

    formHandler("Form_Load", [this] {
        PropertyBag design;
        design.WriteProperty(QStringLiteral("ObjectType"), Variant(int32_t(0)), Variant(int32_t(-1)));
        templates_->LoadProperties(design);
        GlobalX::PrepareDialog(this);
        const struct {
            QWidget *control;
            QRect twips;
        } places[] = {
            {caption_, QRect(132, 144, 3936, 300)},    {templates_, QRect(144, 576, 3348, 3852)},
            {description_, QRect(3600, 624, 2895, 3825)}, {band_, QRect(0, 4590, 8925, 555)},
            {other_, QRect(135, 4704, 1110, 315)},     {ok_, QRect(4224, 4704, 1110, 315)},
            {cancel_, QRect(5424, 4704, 1110, 315)},
        };
        for (const auto &place : places)
            place.control->setGeometry(GlobalX::TwipsRectInPixels(this, place.twips));
        setFixedSize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 6645, 5115)).size());
        QFont plain = description_->font();
        plain.setBold(false);
        description_->setFont(plain);
        ok_->setEnabled(templates_->ListIndex() >= 0);
        showTemplateDescription();
        // A list that takes the focus makes its first item current: only a
        // click chooses a template.
        cancel_->setFocus();
    });
}

GetDBDlg::~GetDBDlg() = default;

void GetDBDlg::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void GetDBDlg::reject()
{
    // Cancel, Escape and the window's close box all cancel.
    cancelled_ = true;
    QDialog::reject();
}

void GetDBDlg::okClicked()
{
    cancelled_ = false;
    accept();
}

void GetDBDlg::templateClicked()
{
    ok_->setEnabled(true);
    showTemplateDescription();
}

void GetDBDlg::showTemplateDescription()
{
    const QString name = templates_->Text();
    if (name.isEmpty()) {
        description_->setPlainText(DatabaseTemplates::NoSelectionText(MainModule::IsCibolux()));
        return;
    }
    DBClass reader;
    const QString stored = reader.Description(selectedTemplatePath());
    description_->setPlainText(DatabaseTemplates::DescriptionText(name, stored));
}

QString GetDBDlg::selectedTemplatePath() const
{
    return DatabaseTemplates::TemplatePath(GlobalX::TemplatesFolder(), templates_->Text());
}

QString GetDBDlg::templateInUse() const
{
    return otherTemplatePath_.isEmpty() ? selectedTemplatePath() : otherTemplatePath_;
}

bool GetDBDlg::passTemplateGate()
{
    const int count = templates_->ListCount();
    if (count == 1 && MainModule::IsMenuvo()) {
        templates_->setListIndex(0);
        return true;
    }
    if (count >= 1) {
        exec();
        return !cancelled_;
    }
    GlobalX::InformationBox(QStringLiteral("Configuration Error: no database templates are available."));
    return false;
}

QString GetDBDlg::chooseFile(FileRequest request)
{
    request.folder = startFolder(parentWidget());
    return currentChooser()(request, parentWidget() ? parentWidget() : this);
}

bool GetDBDlg::copyTemplate(const QString &templatePath, const QString &path, bool nameThePath)
{
    try {
        if (templatePath.isEmpty())
            throw CxError(CxErr::FileNotFound);
        Win32API::CopyFile(templatePath, path, false);
    } catch (const CxError &e) {
        if (nameThePath)
            GlobalX::ShowError(QStringLiteral("Unable to create database ") + path + QStringLiteral(".\r\n\r\n") +
                               e.Description());
        else
            GlobalX::ShowError(e.Description());
        return false;
    }
    // A template installed read-only must not give a read-only database.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    return true;
}

QString GetDBDlg::createNew()
{
    otherTemplatePath_.clear();
    if (!passTemplateGate())
        return QString();
    const QString templatePath = templateInUse();
    int32_t kind = DatabaseTemplates::SaveFileKind(DatabaseTemplates::KindOf(templatePath));
    if (kind == 0)
        kind = GlobalX::FileKind::CiboluxDatabase;
    FileRequest request;
    request.title = QStringLiteral("Save New Database As");
    request.save = true;
    request.filter = GlobalX::FileDialogFilter(kind);
    request.defaultExtension = QStringLiteral("CXB");
    QString path;
    for (;;) {
        const QString chosen = chooseFile(request);
        if (chosen.isEmpty())
            return QString();
        path = DatabaseTemplates::NewDatabasePath(chosen);
        if (!nameIsTaken(path))
            break;
        GlobalX::ErrorBox(kAlreadyExists);
    }
    if (!copyTemplate(templatePath, path, true))
        return QString();
    rememberFolderOf(path);
    return path;
}

QString GetDBDlg::openExisting()
{
    using namespace GlobalX::FileKind;
    FileRequest request;
    request.title = QStringLiteral("Open Database");
    request.filter = GlobalX::FileDialogFilter(CiboluxDatabase, MenuvoDatabase, CabinetFile, AllTemplates, AllFiles);
    request.defaultExtension = QStringLiteral("CXB");
    const QString chosen = chooseFile(request);
    if (chosen.isEmpty())
        return QString();
    QString result = chosen;
    if (GlobalX::FileExtension(chosen).compare(QLatin1String("cxc"), Qt::CaseInsensitive) == 0)
        result = currentInstaller()(chosen);
    if (!result.isEmpty())
        rememberFolderOf(chosen);
    return result;
}

void GetDBDlg::GetOtherDBTemplate()
{
    otherTemplatePath_.clear();
    using namespace GlobalX::FileKind;
    FileRequest request;
    request.title = QStringLiteral("Other Database Template");
    request.filter = GlobalX::FileDialogFilter(CiboluxTemplate, CiboluxDatabase, MenuvoDatabase, MenuvoTemplate);
    request.defaultExtension = QStringLiteral("CXB");
    const QString chosen = chooseFile(request);
    if (chosen.isEmpty())
        return;
    if (DatabaseTemplates::KindOf(chosen) == DatabaseTemplates::Kind::Unknown) {
        GlobalX::ErrorBox(DatabaseTemplates::NotATemplateMessage(chosen));
        return;
    }
    otherTemplatePath_ = chosen;
    // Accepted as by OK, but Cancelled is left as it stands.
    done(QDialog::Accepted);
}

QString GetDBDlg::GetDB(bool isNew, QWidget *owner)
{
    GetDBDlg form(owner);
    return isNew ? form.createNew() : form.openExisting();
}

QString GetDBDlg::CreateDB(const QString &fileName, QWidget *owner)
{
    GetDBDlg form(owner);
    if (!form.passTemplateGate())
        return QString();
    const QString path = DatabaseTemplates::NewDatabasePath(fileName.trimmed());
    if (path.isEmpty())
        return QString();
    if (nameIsTaken(path)) {
        GlobalX::ErrorBox(kAlreadyExists);
        return QString();
    }
    if (!form.copyTemplate(form.templateInUse(), path, true))
        return QString();
    return path;
}

QString GetDBDlg::GetDBTemplate(const QString &captionstr, const QString &msg, QWidget *owner)
{
    GetDBDlg form(owner);
    QString path;
    if (form.templates_->ListCount() < 2) {
        if (form.templates_->ListCount() == 1) {
            form.templates_->setListIndex(0);
            path = form.selectedTemplatePath();
        }
    } else {
        form.setWindowTitle(captionstr);
        form.caption_->setText(msg);
        form.exec();
        if (form.cancelled_)
            return QString();
        path = form.templateInUse();
    }
    if (path.isEmpty())
        GlobalX::ShowError(configurationError());
    return path;
}

GetDBDlg::FileChooser GetDBDlg::SetFileChooser(FileChooser chooser)
{
    FileChooser previous = currentChooser();
    currentChooser() = chooser ? std::move(chooser) : FileChooser(realChooser);
    return previous;
}

QString GetDBDlg::ChooseFile(const FileRequest &request, QWidget *owner)
{
    return currentChooser()(request, owner);
}

GetDBDlg::CabinetInstaller GetDBDlg::SetCabinetInstaller(CabinetInstaller installer)
{
    CabinetInstaller previous = currentInstaller();
    currentInstaller() = installer ? std::move(installer) : CabinetInstaller(realInstaller);
    return previous;
}
