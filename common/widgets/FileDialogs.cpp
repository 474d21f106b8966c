// The program's one file dialog. Qt's own replace question is always switched
// off: where a caller asks for one, the dialog asks it in the program's words
// before it closes, so No leaves the user in the dialog to choose again. A
// save takes its file's extension from the chosen filter before that question,
// so that the question and the file are the one the save writes.
#include "common/widgets/FileDialogs.h"

#include "common/MessageBoxes.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace GlobalX {

namespace {

// The first extension a Qt name filter lists ("Web page (*.htm *.HTM)" ->
// "htm"); empty for a filter of any file ("*", "*.*").
QString filterExtension(const QString &nameFilter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(nameFilter);
    return match.hasMatch() ? match.captured(1) : QString();
}

bool hasOwnExtension(const QString &fileName)
{
    static const QRegularExpression extension(QStringLiteral(".\\.(?=[A-Za-z0-9]{0,4}[A-Za-z])[A-Za-z0-9]{1,5}$"));
    return extension.match(fileName).hasMatch();
}

class AskingFileDialog : public QFileDialog {
public:
    AskingFileDialog(QWidget *owner, const FileDialogRequest &request)
        : QFileDialog(owner, request.title, request.folder, request.filter), save_(request.save),
          overwritePrompt_(request.save && request.overwritePrompt), defaultSuffix_(request.defaultSuffix)
    {
        setOption(QFileDialog::DontUseNativeDialog, true);
        setOption(QFileDialog::DontConfirmOverwrite, true);
    }

    // The file a save keeps, as the last accepted name made it.
    QString SavedFile() const { return savedFile_; }

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        // A folder typed into the name box is opened by the dialog itself.
        if (save_ && !chosen.isEmpty() && !QFileInfo(chosen.constFirst()).isDir()) {
            const QString file = WithFilterExtension(chosen.constFirst(), selectedNameFilter(), defaultSuffix_);
            // No is the default: a second Enter keeps the file.
            if (overwritePrompt_ && QFileInfo(file).isFile() &&
                ShowMessage(ReplaceFileQuestion(QDir::toNativeSeparators(file)),
                            Msg::Exclamation + Msg::YesNo + Msg::DefaultButton2, windowTitle()) != Msg::ResultYes)
                return;
            savedFile_ = file;
        }
        QFileDialog::accept();
    }

private:
    bool save_;
    bool overwritePrompt_;
    QString defaultSuffix_;
    QString savedFile_;
};

} // namespace

QString ReplaceFileQuestion(const QString &path)
{
    return path + QStringLiteral(" already exists. Do you want to replace it?");
}

QString AskSaveFile(QWidget *owner, const QString &title, const QString &start, const QString &filter)
{
    FileDialogRequest request;
    request.title = title;
    request.filter = filter;
    const QFileInfo place(start);
    if (!start.isEmpty() && place.isDir()) {
        request.folder = start;
    } else if (!start.isEmpty()) {
        request.folder = place.absolutePath();
        request.proposedName = place.fileName();
    }
    request.save = true;
    request.overwritePrompt = true;
    return RunFileDialog(request, owner).path;
}

QString WithFilterExtension(const QString &path, const QString &nameFilter, const QString &fallback)
{
    if (path.isEmpty() || hasOwnExtension(QFileInfo(path).fileName()))
        return path;
    const QString own = fallback.startsWith(QLatin1Char('.')) ? fallback.mid(1) : fallback;
    QString extension = filterExtension(nameFilter);
    // The caller's spelling of the filter's extension, as its other files have it.
    if (extension.isEmpty() || extension.compare(own, Qt::CaseInsensitive) == 0)
        extension = own;
    return extension.isEmpty() ? path : path + QLatin1Char('.') + extension;
}

FileDialogAnswer RunFileDialog(const FileDialogRequest &request, QWidget *owner)
{
    AskingFileDialog dialog(owner, request);
    const QStringList filters = dialog.nameFilters();
    if (request.filterIndex > 0 && request.filterIndex < filters.size())
        dialog.selectNameFilter(filters.at(request.filterIndex));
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
    answer.path = request.save && !dialog.SavedFile().isEmpty() ? dialog.SavedFile() : dialog.selectedFiles().constFirst();
    answer.nameFilter = dialog.selectedNameFilter();
    return answer;
}

} // namespace GlobalX
