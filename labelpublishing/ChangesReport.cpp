// The changes report file and the label database of a publication. The report
// is made in the per-user temporary folder with exclusive creation, so no
// other user can have planted the name; an Access file is never written.
#include "labelpublishing/ChangesReport.h"

#include "common/CxError.h"
#include "common/ProgramFolders.h"
#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyDatabase.h"
#include "session/DBClass.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <QTextStream>

QString NotPublishedMessage()
{
    return QStringLiteral("This database has not been published using Cibolux version 3.02 or later.");
}

QString AccessFileRefusedReason()
{
    return QStringLiteral("it is a Microsoft Access file, which this program can read but not write.");
}

std::unique_ptr<QFile> CreateTemporaryReport()
{
    const QString folder = Win32API::TempFolder();
    if (folder.isEmpty())
        throw CxError(CxErr::PathFileAccessError, QStringLiteral("No private temporary folder can be had."));
    auto file = std::make_unique<QTemporaryFile>(folder + QStringLiteral("cxXXXXXX.TXT"));
    file->setAutoRemove(false);
    if (!file->open())
        throw CxError(CxErr::PathFileAccessError, file->errorString());
    return file;
}

ChangesReportFile WriteChangesSinceLastPublished(DBClass &session, PublishProgress *progress, PublishCancel *cancel)
{
    ChangesReportFile out;
    std::unique_ptr<QFile> file = CreateTemporaryReport();
    out.path = file->fileName();
    if (!IsExistLabelInfoTables(*session.DB()))
        return out;
    out.published = true;
    QTextStream stream(file.get());
    stream.setEncoding(QStringConverter::Utf8);
    PublishLabelsSettings settings;
    settings.changesReport = &stream;
    settings.compareWith = session.DB();
    settings.progress = progress;
    settings.cancel = cancel;
    out.result = PublishLabels(session, settings);
    stream.flush();
    file->close();
    return out;
}

bool IsAccessFile(const QString &path)
{
    return DAODBEngine::KindOfFile(path) == DAODBEngine::FileKind::Access;
}

std::shared_ptr<MyDatabase> OpenLabelDatabase(DBClass &session, const QString &path)
{
    if (IsAccessFile(path))
        throw CxError(DaoErr::CannotOpenFile, AccessFileRefusedReason(), QStringLiteral("DAO"));
    if (!QFileInfo::exists(path))
        DAODBEngine::CreateDatabaseForOtherPrograms(path);
    auto database = DAODBEngine::OpenDatabase(path, true);
    session.CreateLabelInfoTables(*database, false);
    return database;
}
