// The least forms of the main window's document-side links.
#include "mainwin/DocumentSideLinks.h"

#include "dbcontrol/DBCC.h"
#include "mainwin/MainWin.h"

namespace {

DocumentSideLinks leastLinks;
DocumentSideLinks *installed = nullptr;

} // namespace

bool DocumentSideLinks::IsGraphWindowOpen(MainWin &)
{
    return false;
}

bool DocumentSideLinks::IsLabelWindowOpen(MainWin &)
{
    return false;
}

void DocumentSideLinks::RefreshGraphWindow(MainWin &) {}

void DocumentSideLinks::RefreshLabelWindow(MainWin &) {}

void DocumentSideLinks::SyncAnalysisPaneButton(MainWin &, bool) {}

void DocumentSideLinks::RefreshFileMenu(MainWin &) {}

void DocumentSideLinks::RefreshLabelCommands(MainWin &) {}

bool DocumentSideLinks::IsPrintPreview(MainWin &)
{
    return false;
}

void DocumentSideLinks::LeavePrintPreview(MainWin &) {}

bool DocumentSideLinks::SaveToServer(MainWin &)
{
    return false;
}

bool DocumentSideLinks::StartNextInterview(MainWin &)
{
    return false;
}

void DocumentSideLinks::OpenDatabase(MainWin &window, const QString &path)
{
    DBCC *db = window.DB();
    const QString previous = db->DatabasePath();
    db->SetDatabasePath(path);
    if (db->iserror() && !previous.isEmpty())
        db->SetDatabasePath(previous);
}

DocumentSideLinks &InstalledDocumentSideLinks()
{
    return installed ? *installed : leastLinks;
}

void SetDocumentSideLinks(DocumentSideLinks *links)
{
    installed = links;
}
