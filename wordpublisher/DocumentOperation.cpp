// The lock test comes first so that a refused operation reads nothing and asks
// nothing of the editor.
#include "wordpublisher/DocumentOperation.h"

#include "wordpublisher/PublishedMarks.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"

namespace WordPublisher {

bool IsFileFreeToChange(const QString &path)
{
    if (!Docx::IsOpenInAnotherProgram(path))
        return true;
    GlobalX::InformationBox(Docx::OpenInAnotherProgramMessage());
    return false;
}

OperationOutcome RunDocumentOperation(const QString &path, const std::function<bool(Docx::DocxPackage &)> &change)
{
    if (!IsFileFreeToChange(path))
        return OperationOutcome::Locked;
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
