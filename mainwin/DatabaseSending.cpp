// The least form of sending: the desktop's mail program and the mounted volumes.
#include "mainwin/DatabaseSending.h"

#include "common/ShellServices.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace {

const QString kMailProgram = QStringLiteral("xdg-email");

std::shared_ptr<DatabaseSending> &installedSending()
{
    static std::shared_ptr<DatabaseSending> sending;
    return sending;
}

} // namespace

bool DatabaseSending::ComposeMail(const DatabaseFileNames::MailMessage &message, QString &error)
{
    if (Win32API::StartProgram(kMailProgram, DatabaseFileNames::MailProgramArguments(message)))
        return true;
    error = QStringLiteral("The mail program ") + kMailProgram + QStringLiteral(" could not be started.");
    return false;
}

bool DatabaseSending::IsDriveReady(const QString &driveRoot)
{
    const QStorageInfo volume(driveRoot);
    const QFileInfo root(driveRoot);
    return volume.isValid() && volume.isReady() && !volume.isReadOnly() && root.isDir() && root.isWritable();
}

DatabaseSending &InstalledDatabaseSending()
{
    static DatabaseSending least;
    return installedSending() ? *installedSending() : least;
}

void SetDatabaseSending(std::shared_ptr<DatabaseSending> sending)
{
    installedSending() = std::move(sending);
}
