// The navigation pane: the folder tree and document list, the list following
// the folder clicked in the tree, the where-used tree following the document
// chosen in the list, and the clicks, open requests and document actions
// passed on to the main window.
#include "mainwin/DBView.h"

#include "common/diagnostics/DebugMod.h"
#include "dbcontrol/DBCC.h"
#include "editor/widgets/DocWhereUsedCtl.h"
#include "ui/support/widgets/DatabaseBrowserViews.h"
#include "ui/support/widgets/DocumentsView.h"
#include "ui/support/widgets/FoldersView.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

constexpr int kTwipsPerPixel = 15;

} // namespace

DBView::DBView(QWidget *parent) : QWidget(parent)
{
    split_ = new QSplitter(Qt::Vertical, this);
    split_->setObjectName(QStringLiteral("SplitterBar"));
    split_->setChildrenCollapsible(false);
    folders_ = InstalledDatabaseBrowserViews().NewFoldersView(split_);
    folders_->setObjectName(QStringLiteral("Folders"));
    // The list keeps most of the lower part; the where-used tree of the chosen
    // document takes the rest below it.
    auto *lower = new QWidget(split_);
    documents_ = InstalledDatabaseBrowserViews().NewDocumentsView(lower);
    documents_->setObjectName(QStringLiteral("Documents"));
    whereUsed_ = new DocWhereUsedCtl(lower);
    whereUsed_->setObjectName(QStringLiteral("WhereUsed"));
    auto *lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addWidget(documents_, 3);
    lowerLayout->addWidget(whereUsed_, 1);
    split_->addWidget(folders_);
    split_->addWidget(lower);
    // The folder tree keeps the height the user gave it; the list takes the rest.
    split_->setStretchFactor(0, 0);
    split_->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split_);
    split_->installEventFilter(this);
    // From the user's drag on, the folder tree keeps the height the user chose.
    connect(split_, &QSplitter::splitterMoved, this, [this] { givenTop_ = -1; });
    connect(folders_, &FoldersView::Click, this, [this] {
        DebugMod::RunEntryPoint(-1, QStringLiteral("DBView"), QStringLiteral("Folders_Click"),
                                [this] { documents_->setFolderID(folders_->id()); });
    });
    connect(folders_, &FoldersView::UserAction, this, [this](int16_t action, const QString &text1, const QString &text2) {
        DebugMod::RunEntryPoint(-1, QStringLiteral("DBView"), QStringLiteral("Folders_UserAction"), [&] {
            documents_->setFolderID(folders_->id());
            emit UserAction(static_cast<int16_t>(action + 10), text1, text2);
        });
    });
    connect(documents_, &DocumentsView::Click, this, [this] {
        DebugMod::RunEntryPoint(-1, QStringLiteral("DBView"), QStringLiteral("Documents_Click"), [this] {
            const int32_t id = docid();
            if (id >= 0)
                whereUsed_->SetSearchFoodID(QString::number(id));
        });
        emit Click();
    });
    connect(whereUsed_, &DocWhereUsedCtl::OpenDocument, this, [this](int32_t &id) {
        DebugMod::RunEntryPoint(-1, QStringLiteral("DBView"), QStringLiteral("WhereUsed_OpenDocument"),
                                [this, id] { emit RequestOpenDocument(id); });
    });
    // A rebuild may change what the tree shows; the pane lays itself out again after it.
    connect(whereUsed_, &DocWhereUsedCtl::UpdateComplete, this, [lowerLayout] {
        DebugMod::RunEntryPoint(-1, QStringLiteral("DBView"), QStringLiteral("WhereUsed_UpdateComplete"),
                                [lowerLayout] {
                                    lowerLayout->invalidate();
                                    lowerLayout->activate();
                                });
    });

    // F2 renames the selected document in place, when the list is one whose
    // items can be edited.
    if (auto *list = documents_->findChild<QListWidget *>(QStringLiteral("List"))) {
        list_ = list;
        list->installEventFilter(this);
        connect(list, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
            DebugMod::RunEntryPoint(-1, QStringLiteral("DBView"), QStringLiteral("Docs_AfterLabelEdit"),
                                    [this, item] { finishRename(item); });
        });
    }
}

bool DBView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == split_ && event->type() == QEvent::Resize && givenTop_ >= 0)
        placeGivenTop();
    if (watched == list_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_F2 && list_->currentItem() && control_) {
        QListWidgetItem *item = list_->currentItem();
        renaming_ = item->text();
        const QSignalBlocker quiet(list_);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        list_->editItem(item);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DBView::finishRename(QListWidgetItem *item)
{
    if (!(item->flags() & Qt::ItemIsEditable))
        return;
    const QString oldName = renaming_;
    const QString newName = item->text();
    const int32_t id = item->data(Qt::UserRole).toInt();
    {
        const QSignalBlocker quiet(list_);
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        if (newName == oldName || newName.trimmed().isEmpty()) {
            item->setText(oldName);
            return;
        }
    }
    bool done = false;
    control_->RenameDocument(id, newName, done);
    if (!done) {
        // The database refused the name and said why: the list shows the old one.
        const QSignalBlocker quiet(list_);
        item->setText(oldName);
        return;
    }
    emit UserAction(1, QString::number(id), newName);
}

void DBView::Update(DBCC *control)
{
    control_ = control;
    folders_->SetDataSource(control);
    documents_->SetDataSource(control);
    documents_->setFolderID(folders_->id());
    whereUsed_->SetDB(control);
}

void DBView::Refresh()
{
    const int32_t folder = documents_->FolderID();
    // Rebinding reads the list again; the folder shown comes back after it.
    documents_->SetDataSource(control_);
    documents_->setFolderID(folder);
}

int32_t DBView::docid() const
{
    const std::optional<int32_t> id = documents_->docid();
    return id ? *id : -1;
}

int32_t DBView::SplitterBarTop() const
{
    const QList<int> sizes = split_->sizes();
    if (sizes.isEmpty())
        return 0;
    // The twips last given, while the bar still stands where they put it.
    if (givenTop_ >= 0 && sizes.first() == givenTop_ / kTwipsPerPixel)
        return givenTop_;
    return sizes.first() * kTwipsPerPixel;
}

void DBView::setSplitterBarTop(int32_t twips)
{
    givenTop_ = twips;
    placeGivenTop();
}

void DBView::placeGivenTop()
{
    // The bar itself takes its width out of the two panes' share.
    const int total = qMax(0, (split_->height() > 0 ? split_->height() : height()) - split_->handleWidth());
    const int top = qBound(0, givenTop_ / kTwipsPerPixel, total);
    split_->setSizes({top, total - top});
}

void DBView::RenameDocument(int32_t id, const QString &newName)
{
    if (!control_)
        return;
    bool done = false;
    control_->RenameDocument(id, newName, done);
    if (!done)
        return;
    Refresh();
    emit UserAction(1, QString::number(id), newName);
}

void DBView::DeleteDocument(int32_t id)
{
    if (!control_)
        return;
    bool deleted = false;
    control_->DeleteDocument(id, deleted, true);
    if (!deleted)
        return;
    Refresh();
    emit UserAction(3, QString(), QString());
}
