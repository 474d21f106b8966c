// The main window's document-side links: the window's own members where they
// are built, least forms for the work still to come.
#include "mainwin/DocumentSideLinks.h"

#include "analysis/graphs/widgets/GraphForm.h"
#include "dbcontrol/DBCC.h"
#include "labelediting/widgets/LabelForm.h"
#include "mainwin/MainWin.h"

namespace {

// Stateless, so one shared object serves every window, and a reference to it stays valid until
// static destruction.
DocumentSideLinks leastLinks;
// Borrowed and never deleted here: whoever installs an object must keep it alive until it is
// replaced or reset with null.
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

void DocumentSideLinks::RefreshGraphWindow(MainWin &window)
{
    // The pointer is null while no graph window is open, and the refresh is then skipped.
    if (GraphForm *graphs = window.GraphWindow())
        graphs->Refresh2();
}

void DocumentSideLinks::RefreshLabelWindow(MainWin &window)
{
    if (LabelForm *label = window.LabelWindow())
        label->Refresh2();
}

void DocumentSideLinks::SyncAnalysisPaneButton(MainWin &window, bool shown)
{
    (void)shown; // the button follows the editor's own answer
    // The overload without an argument is chosen on purpose; passing shown would select the bool
    // one.
    window.SyncAnalysisPaneButton();
}

void DocumentSideLinks::RefreshFileMenu(MainWin &window)
{
    window.RefreshFileMenu();
}

void DocumentSideLinks::RefreshLabelCommands(MainWin &window)
{
    window.RefreshLabelCommands();
}

bool DocumentSideLinks::IsPrintPreview(MainWin &window)
{
    return window.IsPrintPreview();
}

void DocumentSideLinks::LeavePrintPreview(MainWin &window)
{
    // The same command also turns the preview on, so without this check a call outside the preview
    // would start one.
    if (window.IsPrintPreview())
        window.PrintpreviewCmd_Click();
}

bool DocumentSideLinks::SaveToServer(MainWin &window)
{
    return window.SaveToServer();
}

bool DocumentSideLinks::StartNextInterview(MainWin &window)
{
    return window.StartNextInterview();
}

void DocumentSideLinks::OpenDatabase(MainWin &window, const QString &path)
{
    // The bool result is dropped, so callers cannot tell from this link whether the path was
    // opened.
    window.OpenDatabase(path);
}

DocumentSideLinks &InstalledDocumentSideLinks()
{
    // Chosen anew on each call; a reference kept from before a switch still points to the earlier
    // object.
    return installed ? *installed : leastLinks;
}

void SetDocumentSideLinks(DocumentSideLinks *links)
{
    installed = links;
}
