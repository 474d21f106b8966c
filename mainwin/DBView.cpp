// The navigation pane: the folder tree and document list, the list following
// the folder clicked in the tree.
#include "mainwin/DBView.h"

#include "common/diagnostics/DebugMod.h"
#include "dbcontrol/DBCC.h"
#include "ui/support/widgets/DatabaseBrowserViews.h"
#include "ui/support/widgets/DocumentsView.h"
#include "ui/support/widgets/FoldersView.h"

#include <QVBoxLayout>

DBView::DBView(QWidget *parent) : QWidget(parent)
{
    folders_ = InstalledDatabaseBrowserViews().NewFoldersView(this);
    folders_->setObjectName(QStringLiteral("Folders"));
    documents_ = InstalledDatabaseBrowserViews().NewDocumentsView(this);
    documents_->setObjectName(QStringLiteral("Documents"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(folders_, 1);
    layout->addWidget(documents_, 2);
    connect(folders_, &FoldersView::Click, this, [this] {
        DebugMod::RunEntryPoint(-1, QStringLiteral("DBView"), QStringLiteral("Folders_Click"),
                                [this] { documents_->setFolderID(folders_->id()); });
    });
}

void DBView::Update(DBCC *control)
{
    folders_->SetDataSource(control);
    documents_->SetDataSource(control);
    documents_->setFolderID(folders_->id());
}
