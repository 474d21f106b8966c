// New files named after their document, created exclusively.
#include "docx/NewFile.h"

namespace Docx {

QString FileNameOfDocument(const QString &documentName) { return documentName; }

QString WriteNewFile(const QString &, const QString &, const QString &, const QByteArray &, FileFailure *failure)
{
    if (failure)
        *failure = {75, QStringLiteral("The file writer is not available yet.")};
    return {};
}

QString MoveToNewFile(const QString &, const QString &, const QString &, const QString &, FileFailure *failure)
{
    if (failure)
        *failure = {75, QStringLiteral("The file writer is not available yet.")};
    return {};
}

} // namespace Docx
