// The least document list: the folder's documents by name, reloaded by a 100 ms
// timer after the folder changes, Click on a release over a selected document
// or Enter, DblClick on any double click.
#include "ui/support/widgets/DocumentsView.h"

#include "common/TextConversions.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/WindowPlacementUi.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

namespace {

// Lists one folder's documents in a QListWidget and turns mouse and key input into Click and
// DblClick. A folder change clears the selection and starts a single-shot timer, whose timeout
// fills the list from the database; Refresh, SetFolder and FlushReload fill it without waiting.
// Each row carries its document id, and the selection, not the current row, answers which document
// is chosen.
constexpr int kReloadDelayMs = 100;

class DocumentList : public QListWidget {
public:
    using QListWidget::QListWidget;
    // Both callbacks must be set before input arrives, as the handlers call them without a test.
    std::function<void()> onClick;
    std::function<void()> onDoubleClick;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The base class goes first, so the selection tested next already reflects this click.
        QListWidget::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) && !selectedItems().isEmpty())
            onClick();
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        QListWidget::mouseDoubleClickEvent(event);
        onDoubleClick();
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            onClick();
            // Not taken: a dialog's default button acts on it too.
            event->ignore();
            return;
        }
        QListWidget::keyPressEvent(event);
    }
};

} // namespace

int32_t DocumentsView::Width2() const
{
    // Pixels to twips: 200 pixels at 15 twips each are 3000.
    return width() * Win32API::TwipsPerPixelX();
}

int32_t DocumentsView::Height2() const
{
    return height() * Win32API::TwipsPerPixelY();
}

LeastDocumentsView::LeastDocumentsView(QWidget *parent) : DocumentsView(parent)
{
    auto *list = new DocumentList(this);
    list->setObjectName(QStringLiteral("List"));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->onClick = [this] { emit Click(); };
    list->onDoubleClick = [this] { emit DblClick(); };
    list_ = list;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);

    reloadTimer_ = new QTimer(this);
    reloadTimer_->setSingleShot(true);
    reloadTimer_->setInterval(kReloadDelayMs);
    connect(reloadTimer_, &QTimer::timeout, this, [this] { reload(); });
}

void LeastDocumentsView::SetDataSource(DatabaseControl *control)
{
    control_ = control;
    // Refreshed together with control_, because reload trusts the pointer only while this object
    // lives.
    controlObject_ = control ? control->ControlObject() : nullptr;
    setDataSource(QString());
    // Passes the early return in setFolderID even when the id is already -1, so rows from the
    // previous source are cleared by the reload.
    setFolderID(-1);
}

void LeastDocumentsView::setFolderID(int32_t folderId)
{
    if (folderId == folderId_ && folderId != -1)
        return;
    folderId_ = folderId;
    // What is selected belongs to the folder being left: nothing may be chosen
    // from it while the new folder's documents are on their way.
    list_->clearSelection();
    // Starting a running timer begins its wait again, so several quick folder changes lead to one
    // reload, for the last folder.
    reloadTimer_->start();
}

void LeastDocumentsView::SetFolder(int32_t folderId)
{
    folderId_ = folderId;
    Refresh();
}

void LeastDocumentsView::Refresh()
{
    // A reload still waiting would otherwise read the same folder a second time.
    reloadTimer_->stop();
    reload();
}

int32_t LeastDocumentsView::count() const
{
    return list_->count();
}

int32_t LeastDocumentsView::CurrentIndex() const
{
    const QList<QListWidgetItem *> selected = list_->selectedItems();
    // List rows count from 0, positions from 1: the top row gives 1.
    return selected.isEmpty() ? -1 : list_->row(selected.front()) + 1;
}

void LeastDocumentsView::FlushReload()
{
    // With no reload waiting, the list is left as it is and the database is not read.
    if (!reloadTimer_->isActive())
        return;
    reloadTimer_->stop();
    reload();
}

void LeastDocumentsView::reload()
{
    // Emptied before the checks, so a missing database or folder -1 leaves an empty list, not the
    // old rows.
    list_->clear();
    // controlObject_ is tested first: it becomes null when the control is destroyed, while
    // control_ would keep the old address.
    DBClass *db = controlObject_ && control_ ? control_->DBClass() : nullptr;
    if (!db || !db->DB() || folderId_ == -1)
        return;
    // Ordering by ID after Name gives documents with equal names a fixed order.
    auto rs = db->OpenRecordset(QStringLiteral("SELECT ID, Name FROM Documents WHERE FolderId=") +
                                    QString::number(folderId_) + QStringLiteral(" ORDER BY Name, ID"),
                                RecordsetType::Snapshot);
    for (; !rs->EOF_(); rs->MoveNext()) {
        auto *item = new QListWidgetItem(GlobalX::NullToText(rs->FValue(QStringLiteral("Name"))), list_);
        // docid reads the id back from this role, so both must use the same one.
        item->setData(Qt::UserRole, rs->FValue(QStringLiteral("ID")).ToInt32());
    }
    rs->CloseRS();
}

std::optional<int32_t> LeastDocumentsView::docid() const
{
    const QList<QListWidgetItem *> selected = list_->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return selected.front()->data(Qt::UserRole).toInt();
}

QString LeastDocumentsView::DocName() const
{
    const QList<QListWidgetItem *> selected = list_->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

void LeastDocumentsView::Find(const QString &text)
{
    list_->clearSelection();
    QListWidgetItem *found = nullptr;
    // An empty text names no document.
    for (int row = 0; !text.isEmpty() && row < list_->count() && !found; ++row) {
        // The first match in list order ends the loop: "re" selects "Recipes" before "Report".
        if (list_->item(row)->text().startsWith(text, Qt::CaseInsensitive))
            found = list_->item(row);
    }
    if (found) {
        // In single-selection mode, making the item current also selects it, which the assertion
        // below relies on.
        list_->setCurrentItem(found);
        list_->scrollToItem(found);
    }
    const qsizetype selected = list_->selectedItems().size();
    // Exactly one row must be selected after a match, and none otherwise.
    WER::ReportAssert(found ? selected == 1 : selected == 0, QStringLiteral("DV767686"));
}
