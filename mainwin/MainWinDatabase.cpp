// The main window's side: switching to another database, copying the open one
// to a file, and the interview's server commit.
#include "mainwin/MainWin.h"

#include "dbcontrol/DBCC.h"
#include "session/DBClass.h"

#include <QFileInfo>

void MainWin::CopyDatabaseToFile(const QString &targetPath)
{
    // The least form: a plain copy only; cabinets come with the sending commands.
    ::DBClass *session = db_ ? db_->DBClass() : nullptr;
    if (!session)
        return;
    bool success = false;
    session->CopyDatabase(targetPath, success, false);
}
