// A published file: written new in the user's own temporary folder, so no file
// another user planted is written or handed on, then opened by the desktop.
// The file is the user's work: one that nothing opens stays and is named.
#include "reports/ReportPublishing.h"

#include "common/CxError.h"
#include "common/ProgramFolders.h"
#include "common/ShellServices.h"

#include <QFile>

namespace ReportPublishing {

Result WriteAndOpen(const Writer &write)
{
    Result result;
    const QString folder = Win32API::TempFolder();
    if (folder.isEmpty()) {
        result.number = CxErr::PathNotFound;
        result.description = CxError::StandardDescription(result.number);
        return result;
    }
    result.path = write(folder, &result.description, &result.number);
    if (result.path.isEmpty() || !QFile::exists(result.path)) {
        if (result.number == 0)
            result.number = CxErr::PathFileAccessError;
        if (result.description.isEmpty())
            result.description = CxError::StandardDescription(result.number);
        result.path.clear();
        return result;
    }
    result.outcome = Win32API::OpenForUser(result.path) ? Outcome::Opened : Outcome::NotOpened;
    return result;
}

} // namespace ReportPublishing
