// What the main window's document side asks of the window's other sides and
// of work still to come: the graphs and label windows, the Analysis Pane
// button, the File menu and label commands, the print preview, and the server
// and database steps. The defaults reach the window's own members; those of
// work still to come do nothing and claim no success, until the part that
// builds them installs its links (SetDocumentSideLinks). Tests install fakes.
#pragma once

#include <QString>

class MainWin;

class DocumentSideLinks {
public:
    virtual ~DocumentSideLinks() = default;

    virtual bool IsGraphWindowOpen(MainWin &window);
    virtual bool IsLabelWindowOpen(MainWin &window);
    virtual void RefreshGraphWindow(MainWin &window);
    virtual void RefreshLabelWindow(MainWin &window);
    // The main toolbar's "ANALYSISPANE" button pressed while shown.
    virtual void SyncAnalysisPaneButton(MainWin &window, bool shown);
    // The document-dependent File menu entries, toolbar states (Back and Next
    // included) and the New entries.
    virtual void RefreshFileMenu(MainWin &window);
    virtual void RefreshLabelCommands(MainWin &window);
    // The print preview, which an opening document ends.
    virtual bool IsPrintPreview(MainWin &window);
    virtual void LeavePrintPreview(MainWin &window);
    // The interview's server commit and the next interview's server database.
    virtual bool SaveToServer(MainWin &window);
    virtual bool StartNextInterview(MainWin &window);
    // Switches the window to the database (falling back to the previous one).
    virtual void OpenDatabase(MainWin &window, const QString &path);
};

DocumentSideLinks &InstalledDocumentSideLinks();
// nullptr puts the least forms back.
void SetDocumentSideLinks(DocumentSideLinks *links);
