// The changes report file and the label database of a publication.
#include "labelpublishing/ChangesReport.h"

#include "common/CxError.h"

QString NotPublishedMessage()
{
    return QStringLiteral("This database has not been published using Cibolux version 3.02 or later.");
}

QString AccessFileRefusedReason()
{
    return QStringLiteral("it is a Microsoft Access file, which this program can read but not write.");
}

ChangesReportFile WriteChangesSinceLastPublished(DBClass &session, PublishProgress *progress, PublishCancel *cancel)
{
    (void)session, (void)progress, (void)cancel;
    return {};
}

std::shared_ptr<MyDatabase> OpenLabelDatabase(DBClass &session, const QString &path)
{
    (void)session, (void)path;
    return {};
}

bool IsAccessFile(const QString &path)
{
    (void)path;
    return false;
}
