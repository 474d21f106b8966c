// The main window's document-side links: the window's own members where they
// are built, least forms for the work still to come.
#include "mainwin/DocumentSideLinks.h"

#include "dbcontrol/DBCC.h"
#include "mainwin/MainWin.h"
#include "mainwin/ToolWindows.h"

namespace {

DocumentSideLinks leastLinks;
DocumentSideLinks *installed = nullptr;

} // namespace

bool DocumentSideLinks::IsGraphWindowOpen(MainWin &window)
{
    return window.IsGraphWindowOpen();
}

bool DocumentSideLinks::IsLabelWindowOpen(MainWin &window)
{
    return window.LabelWindow() != nullptr;
}

void DocumentSideLinks::RefreshGraphWindow(MainWin &) {}

void DocumentSideLinks::RefreshLabelWindow(MainWin &) {}

void DocumentSideLinks::SyncAnalysisPaneButton(MainWin &, bool) {}

void DocumentSideLinks::RefreshFileMenu(MainWin &) {}

void DocumentSideLinks::RefreshLabelCommands(MainWin &) {}

bool DocumentSideLinks::IsPrintPreview(MainWin &window)
{
    return window.IsPrintPreview();
}

void DocumentSideLinks::LeavePrintPreview(MainWin &) {}

bool DocumentSideLinks::SaveToServer(MainWin &window)
{
    return window.SaveToServer();
}

bool DocumentSideLinks::StartNextInterview(MainWin &)
{
    return false;
}

void DocumentSideLinks::OpenDatabase(MainWin &window, const QString &path)
{
    window.OpenDatabase(path);
}

DocumentSideLinks &InstalledDocumentSideLinks()
{
    return installed ? *installed : leastLinks;
}

void SetDocumentSideLinks(DocumentSideLinks *links)
{
    installed = links;
}
