// The folder picker and the special folders. The documents folder and the data
// root are the helper library's; the data root is made when it is missing.
// A folder that cannot be had is reported with the shell's status and error
// numbers: 1 for a folder that does not exist, E_INVALIDARG for an unknown id.
#include "ui/support/widgets/SHFolders.h"

#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/ProductIdentity.h"
#include "common/ProgramFolders.h"
#include "common/diagnostics/WER.h"

#include <QDir>
#include <QFileDialog>

namespace SHFolders {

namespace {

constexpr int32_t kFolderMissing = 1;
constexpr int32_t kInvalidArgument = static_cast<int32_t>(0x80070057u);

FolderPicker &folderPicker()
{
    static FolderPicker picker;
    return picker;
}

// The folder of the identifier with the shell's status: 0 when it is there.
QString lookUp(QWidget *owner, int32_t csidl, int32_t &status)
{
    QString path;
    switch (csidl) {
    case CSIDL_PERSONAL:
        path = GlobalX::MyDocumentsFolder(owner);
        break;
    case CSIDL_LOCAL_APPDATA:
    case CSIDL_COMMON_APPDATA:
        path = GlobalX::DataRoot();
        if (!path.isEmpty())
            QDir().mkpath(path);
        break;
    default:
        status = kInvalidArgument;
        return QString();
    }
    status = Win32API::FolderExists(path) ? 0 : kFolderMissing;
    return path;
}

} // namespace

void SetFolderPickerForTests(FolderPicker picker)
{
    folderPicker() = std::move(picker);
}

QString BrowseForFolder(QWidget *owner)
{
    const QString title = GlobalX::ProductTitle();
    if (folderPicker())
        return folderPicker()(owner, title);
    return QFileDialog::getExistingDirectory(owner, title, QString(), QFileDialog::ShowDirsOnly);
}

QString SpecialFolderPath(QWidget *owner, int32_t csidl)
{
    int32_t status = 0;
    int32_t error = 0;
    QString path;
    try {
        path = lookUp(owner, csidl, status);
    } catch (const CxError &failure) {
        error = failure.Number();
    }
    if (status != 0 || error != 0) {
        WER::ReportFatal(QStringLiteral("GX98498433-%1-%2").arg(status).arg(error));
        return QString();
    }
    WER::ReportAssert(error == 0, QStringLiteral("SHF8872378-%1").arg(error));
    WER::ReportAssert(status == 0, QStringLiteral("SHF74674"));
    WER::ReportAssert(!path.isEmpty(), QStringLiteral("GX98498433423"));
    WER::ReportAssert(Win32API::FolderExists(path), QStringLiteral("GX98498433454423"));
    return path;
}

} // namespace SHFolders
