// The program's one file dialog. Qt's own replace question is always switched
// off: where a caller asks for one, the dialog asks it in the program's words
// before it closes, so No leaves the user in the dialog to choose again.
#include "common/widgets/FileDialogs.h"

#include "common/MessageBoxes.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace GlobalX {

namespace {

class AskingFileDialog : public QFileDialog {
public:
    AskingFileDialog(QWidget *owner, const FileDialogRequest &request)
        : QFileDialog(owner, request.title, request.folder, request.filter),
          overwritePrompt_(request.save && request.overwritePrompt)
    {
        setOption(QFileDialog::DontUseNativeDialog, true);
        setOption(QFileDialog::DontConfirmOverwrite, true);
    }

    void accept() override
    {
        if (overwritePrompt_) {
            const QStringList chosen = selectedFiles();
            // A folder typed into the name box is opened by the dialog itself.
            // No is the default: a second Enter keeps the file.
            if (!chosen.isEmpty() && QFileInfo(chosen.constFirst()).isFile() &&
                ShowMessage(ReplaceFileQuestion(QDir::toNativeSeparators(chosen.constFirst())),
                            Msg::Exclamation + Msg::YesNo + Msg::DefaultButton2, windowTitle()) != Msg::ResultYes)
                return;
        }
        QFileDialog::accept();
    }

private:
    bool overwritePrompt_;
};

} // namespace

QString ReplaceFileQuestion(const QString &path)
{
    return path + QStringLiteral(" already exists. Do you want to replace it?");
}

FileDialogAnswer RunFileDialog(const FileDialogRequest &request, QWidget *owner)
{
    AskingFileDialog dialog(owner, request);
    const QStringList filters = dialog.nameFilters();
    if (request.filterIndex > 0 && request.filterIndex < filters.size())
        dialog.selectNameFilter(filters.at(request.filterIndex));
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (request.save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    if (!request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);
    FileDialogAnswer answer;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return answer;
    answer.path = dialog.selectedFiles().constFirst();
    answer.nameFilter = dialog.selectedNameFilter();
    return answer;
}

} // namespace GlobalX
