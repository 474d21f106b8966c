// The installed registry of database controls and the one comparison of
// database paths that the session and the controls share.
#include "session/SessionControl.h"

#include "common/ServerAddress.h"
#include "common/CommandLine.h"
#include "session/ServiceSlot.h"

#include <QDir>
#include <QFileInfo>

// Keeps the one registry of database controls and decides whether two paths mean the same
// database. The comparison rules out empty paths, then compares addresses as text, and asks the
// file system only when both paths are files.
SessionControls &InstalledSessionControls()
{
    return ServiceSlot<SessionControls>::InUse();
}

void SetSessionControls(std::shared_ptr<SessionControls> controls)
{
    ServiceSlot<SessionControls>::Install(std::move(controls));
}

namespace {

bool isAddress(const QString &path)
{
    return GlobalX::IsServerPath(path) || MainModule::IsUrl(path);
}

QString fileIdentity(const QString &path)
{
    const QFileInfo fi(path);
    const QString canonical = fi.canonicalFilePath();
    // The canonical path is empty for a file that does not exist, hence the fallback.
    return canonical.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : canonical;
}

} // namespace

bool IsSameDatabasePath(const QString &first, const QString &second)
{
    if (first.isEmpty() || second.isEmpty())
        return false;
    // One address is enough to choose the text comparison, so no address is resolved as a file.
    if (isAddress(first) || isAddress(second))
        return first.compare(second, Qt::CaseInsensitive) == 0;
    return fileIdentity(first) == fileIdentity(second);
}
