// The installed maker of folder trees and document lists, and its default.
#include "ui/support/widgets/DatabaseBrowserViews.h"

#include "session/ServiceSlot.h"
#include "ui/support/widgets/DocumentsView.h"
#include "ui/support/widgets/FoldersView.h"

// Hands out folder trees and document lists through a replaceable maker. Callers ask the installed
// maker, held in a ServiceSlot, for a view; unless a subclass overrides the factory methods, they
// get the least forms, created under the given parent.
FoldersView *DatabaseBrowserViews::NewFoldersView(QWidget *parent)
{
    return new LeastFoldersView(parent);
}

DocumentsView *DatabaseBrowserViews::NewDocumentsView(QWidget *parent)
{
    return new LeastDocumentsView(parent);
}

DatabaseBrowserViews &InstalledDatabaseBrowserViews()
{
    return ServiceSlot<DatabaseBrowserViews>::InUse();
}

void SetDatabaseBrowserViews(std::shared_ptr<DatabaseBrowserViews> views)
{
    ServiceSlot<DatabaseBrowserViews>::Install(std::move(views));
}
