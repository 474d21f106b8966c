// Where the windows that show the open database's folders and documents (the
// Open and Save As dialog, the main window's navigation pane) get their folder
// tree and document list. The default makes the least forms of FoldersView.h
// and DocumentsView.h; the database browser installs its full views here.
#pragma once

#include <memory>

class DocumentsView;
class FoldersView;
class QWidget;

class DatabaseBrowserViews {
public:
    virtual ~DatabaseBrowserViews() = default;
    virtual FoldersView *NewFoldersView(QWidget *parent);
    virtual DocumentsView *NewDocumentsView(QWidget *parent);
};

// The maker once installed, else the default.
DatabaseBrowserViews &InstalledDatabaseBrowserViews();
// Null goes back to the default.
void SetDatabaseBrowserViews(std::shared_ptr<DatabaseBrowserViews> views);
