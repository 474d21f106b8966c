// The changes report file and the label database of a publication. The report
// is made new under a name that says what it is, with exclusive creation, so a
// file or link planted under the name is never written; an Access file is
// never written.
#include "labelpublishing/ChangesReport.h"

#include "common/CxError.h"
#include "docx/NewFile.h"
#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyDatabase.h"
#include "session/DBClass.h"

#include <QFileInfo>
#include <QTextStream>

// Prepares the two outputs of a publication, the text report of changes and the label database.
// WriteChangesSinceLastPublished creates the report file first and then runs PublishLabels with
// the program database as the side to compare with. OpenLabelDatabase stands apart: it refuses an
// Access file before touching it, creates a missing file, and then opens and completes it.
QString NotPublishedMessage()
{
    return QStringLiteral("This database has not been published using Cibolux version 3.02 or later.");
}

QString AccessFileRefusedReason()
{
    return QStringLiteral("it is a Microsoft Access file, which this program can read but not write.");
}

std::unique_ptr<QFile> CreateChangesReport(const DBClass &session)
{
    Docx::FileFailure failure;
    const QString path =
        Docx::NewChangesReportFile(session.DatabaseName() + QStringLiteral(" labels"), QStringLiteral("TXT"), &failure);
    if (path.isEmpty())
        throw CxError(failure.number, failure.description);
    auto file = std::make_unique<QFile>(path);
    // The file has already been created under its unique name, so opening must find it;
    // ExistingOnly makes a vanished file an error instead of silently creating another.
    if (!file->open(QIODevice::WriteOnly | QIODevice::ExistingOnly))
        throw CxError(CxErr::PathFileAccessError, file->errorString());
    return file;
}

ChangesReportFile WriteChangesSinceLastPublished(DBClass &session, PublishProgress *progress, PublishCancel *cancel)
{
    ChangesReportFile out;
    std::unique_ptr<QFile> file = CreateChangesReport(session);
    out.path = file->fileName();
    // The report file exists by now, so a database that was never published still returns its
    // path, with published left false and no text written here.
    if (!IsExistLabelInfoTables(*session.DB()))
        return out;
    out.published = true;
    // Declared after the file and so destroyed before it: if PublishLabels throws, the buffered
    // text is still flushed into an open file.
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
    // A new file goes through the same opening and table completion as an existing one.
    if (!QFileInfo::exists(path))
        DAODBEngine::CreateDatabaseForOtherPrograms(path);
    auto database = DAODBEngine::OpenDatabase(path, true);
    session.CreateLabelInfoTables(*database, false);
    return database;
}
