// The export file's temporary copy and replacement. The copy is made by
// exclusive creation so that two exports into one folder never share a file,
// and the rename replaces the destination in one step.
#include "exchange/export/ExportFile.h"

#include "common/CxError.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ExportFile {

namespace {

// Does all the writing on a private copy, so that the destination is touched only by the last
// call, the rename. WriteExportFile drives the steps: CopyTemplate makes the copy, fill writes to
// it, and Discard cleans up when opening, filling or committing does not succeed. Expected
// failures come back as a Result with a message, while an exception raised once the transaction is
// under way reaches the caller after the clean-up.
QString CannotCreate(const QString &destination, const QString &why, const QString &templatePath)
{
    return QStringLiteral("Cannot create file ") + destination + QStringLiteral(": ") + why +
           QStringLiteral(" (Template=") + templatePath + QLatin1Char(')');
}

// The template's bytes in a new file beside the destination; empty on failure.
QString CopyTemplate(const QString &templatePath, const QString &destination, QString &why)
{
    QFile source(templatePath);
    if (!source.open(QIODevice::ReadOnly)) {
        why = source.exists() ? source.errorString() : QStringLiteral("File not found");
        return {};
    }
    const QFileInfo dest(destination);
    // The copy lies in the destination's own folder because a rename replaces a file in one step
    // only within one file system. For "out.mdb" the name is ".out.mdb." and six generated
    // characters.
    QTemporaryFile copy(dest.absolutePath() + QStringLiteral("/.") + dest.fileName() + QStringLiteral(".XXXXXX"));
    // Otherwise the file would vanish when this object goes out of scope. From here on, each
    // failing path has to remove it by name.
    copy.setAutoRemove(false);
    if (!copy.open()) {
        why = copy.errorString();
        return {};
    }
    const QString path = copy.fileName();
    const QByteArray bytes = source.readAll();
    // The write may only fill a buffer; the flush makes a full disk show up here, while the copy
    // can still be dropped.
    if (copy.write(bytes) != bytes.size() || !copy.flush()) {
        why = copy.errorString();
        copy.close();
        QFile::remove(path);
        return {};
    }
    copy.close();
    // A read-only template gives a writable export.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return path;
}

// Errors from the rollback and the close are swallowed, so that the file is still deleted and the
// first error is the one the caller sees. The pointer comes by reference, so the reset also lets
// go of the caller's database before the removal.
void Discard(std::shared_ptr<MyDatabase> &db, const QString &path, bool rollback)
{
    if (db) {
        try {
            if (rollback)
                db->Rollback();
        } catch (...) {
        }
        try {
            db->CloseDB();
        } catch (...) {
        }
        db.reset();
    }
    QFile::remove(path);
}

} // namespace

QString AccessFileRefusal(const QString &path)
{
    return QStringLiteral("The file ") + path +
           QStringLiteral(" is a Microsoft Access file, which this program can read but not write. Choose another file.");
}

bool IsAccessFile(const QString &path) { return DAODBEngine::KindOfFile(path) == DAODBEngine::FileKind::Access; }

Result WriteExportFile(const QString &templatePath, const QString &destination,
                       const std::function<bool(MyDatabase &)> &fill)
{
    if (IsAccessFile(destination))
        return {Outcome::Failed, AccessFileRefusal(destination)};
    QString why;
    const QString temporary = CopyTemplate(templatePath, destination, why);
    if (temporary.isEmpty())
        return {Outcome::Failed, CannotCreate(destination, why, templatePath)};

    std::shared_ptr<MyDatabase> db;
    try {
        db = DAODBEngine::OpenDatabase(temporary, true, false, false, false);
    } catch (const CxError &e) {
        // The open threw before db was assigned, so there is nothing to roll back or close and
        // only the file goes.
        Discard(db, temporary, false);
        return {Outcome::Failed, QStringLiteral("Unable to export data: ") + e.Description()};
    }

    bool completed = false;
    try {
        db->BeginTrans();
        completed = fill(*db);
        // Inside the try, so a commit that throws is cleaned up like a failed fill.
        if (completed)
            db->CommitTrans();
    } catch (...) {
        Discard(db, temporary, true);
        // A bare throw passes on the original exception with its type.
        throw;
    }
    if (!completed) {
        Discard(db, temporary, true);
        return {Outcome::Stopped, {}};
    }
    // Closed before the rename, so that the file is no longer open when it takes its final name.
    db->CloseDB();
    db.reset();

    // rename() replaces an existing destination in one step.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(destination).constData()) != 0) {
        // Taken before the removal below, which can change errno.
        const QString error = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporary);
        return {Outcome::Failed, QStringLiteral("Cannot delete file ") + destination + QStringLiteral(": ") + error};
    }
    return {Outcome::Written, {}};
}

} // namespace ExportFile
