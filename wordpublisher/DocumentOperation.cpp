// The lock test comes first so that a refused operation reads nothing and asks
// nothing of the editor.
#include "wordpublisher/DocumentOperation.h"

#include "wordpublisher/PublishedMarks.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"

#include <QDir>
#include <QFileInfo>

namespace WordPublisher {

bool IsFileFreeToChange(const QString &path)
{
    if (!Docx::IsOpenInAnotherProgram(path))
        return true;
    GlobalX::InformationBox(Docx::OpenInAnotherProgramMessage(path));
    return false;
}

OperationOutcome RunDocumentOperation(const QString &path, const std::function<bool(Docx::DocxPackage &)> &change)
{
    if (!IsFileFreeToChange(path))
        return OperationOutcome::Locked;
    // A file moved away is named with the folder it was in, which is where the user will look.
    const QFileInfo file(path);
    if (!file.isFile())
        throw CxError(CxErr::FileNotFound, file.fileName() + QStringLiteral(" is no longer in ") +
                                               QDir::toNativeSeparators(file.absolutePath()) + QLatin1Char('.'));
    // Refused before anything is read or asked, so no work is lost at the save.
    if (const QString unwritable = Docx::UnwritableFileMessage(path); !unwritable.isEmpty())
        throw CxError(CxErr::PermissionDenied, unwritable);
    Docx::DocxPackage package;
    QString failure;
    if (!package.ReadFile(path, &failure))
        throw CxError(CxErr::PathFileAccessError, failure);
    ReadPublishedMarks(package);
    if (!change(package))
        return OperationOutcome::NothingWritten;
    WritePublishedMarks(package);
    if (!package.Save(path, &failure))
        throw CxError(CxErr::PathFileAccessError, failure);
    return OperationOutcome::Written;
}

} // namespace WordPublisher
