// The browser's document list over a one-column QListWidget. A reload fetches all
// rows at once and adds them in batches of a tenth of a second, 10 ms apart, with
// the list hidden until it is complete; changes are coalesced by a 100 ms timer.
#include "dbadmin/browser/widgets/BrowserDocumentsView.h"

#include "common/MessageBoxes.h"
#include "common/OLEDragDropObject.h"
#include "common/ProductIdentity.h"
#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/CutItemToolTips.h"
#include "common/widgets/WindowPlacementUi.h"
#include "session/DBClass.h"
#include "ui/controls/DragPayloadMime.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTimer>
#include <QHash>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include "ui/grid/widgets/GridKeys.h"

using namespace DocumentList;

namespace {

constexpr int kResizeDelayMs = 200;
constexpr int16_t kKeyDelete = 46;
constexpr int16_t kKeyF2 = 113;

// The system's key code of a Qt key, for the keys the hosts look at.
int16_t KeyCode(int key)
{
    // Qt numbers keys such as Delete, F2 and the arrows far above 16 bits, so they are translated
    // one by one. A result of 0 means a key the hosts get no code for.
    switch (key) {
    case Qt::Key_Delete: return kKeyDelete;
    case Qt::Key_F2: return kKeyF2;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Up: return 38;
    case Qt::Key_Down: return 40;
    default: break;
    }
    // Qt gives letters and digits the same numbers as the system does, so they pass unchanged: A
    // is 65 in both, 0 is 48.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<int16_t>(key);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<int16_t>(key);
    return 0;
}

// The picture of a document kind: a page with a corner folded, in a colour of
// its icon number, drawn once per number.
QIcon DocumentIcon(int32_t icon)
{
    // The cache lives as long as the program and is shared by all views. It holds pixmap icons, so
    // it belongs to the GUI thread.
    static QHash<int32_t, QIcon> made;
    auto found = made.constFind(icon);
    if (found != made.constEnd())
        return *found;
    static const QColor colours[] = {QColor(0x4a, 0x7e, 0xbb), QColor(0x5a, 0x9e, 0x4b), QColor(0xc0, 0x7a, 0x2c),
                                     QColor(0x9b, 0x4f, 0x96), QColor(0xb8, 0x3b, 0x3b), QColor(0x3b, 0x9b, 0x9b)};
    // The number is made unsigned before the remainder so that a negative icon cannot give a
    // negative index. With six colours, icon 8 takes entry 2 and icon -1 becomes 4294967295 and
    // takes entry 3.
    const QColor colour = colours[static_cast<uint32_t>(icon) % std::size(colours)];
    QPixmap page(16, 16);
    page.fill(Qt::transparent);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPolygon outline({QPoint(3, 1), QPoint(10, 1), QPoint(13, 4), QPoint(13, 14), QPoint(3, 14)});
    painter.setPen(colour.darker(140));
    painter.setBrush(Qt::white);
    painter.drawPolygon(outline);
    painter.fillRect(QRect(5, 6, 6, 2), colour);
    painter.fillRect(QRect(5, 9, 6, 2), colour);
    // The painter must let go of the pixmap before an icon is made from it.
    painter.end();
    return *made.insert(icon, QIcon(page));
}

std::function<Qt::DropAction(QDrag *, Qt::DropActions)> &DragRunner()
{
    // One runner serves all views. While it is empty, startDrag() uses the system's own drag loop.
    static std::function<Qt::DropAction(QDrag *, Qt::DropActions)> runner;
    return runner;
}

} // namespace

// The list the user works in; it hands its mouse and keys to the view.
class BrowserDocumentList : public QListWidget {
public:
    BrowserDocumentList(BrowserDocumentsView *view, QWidget *parent) : QListWidget(parent), view_(view) {}

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // Kept as the point from which mouseMoveEvent() measures how far the pointer has gone with
        // a button down.
        pressPos_ = event->position().toPoint();
        QListWidget::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The base class settles the selection first, because mouseReleasedOver() reads it to tell
        // a click from a release on another row.
        QListWidget::mouseReleaseEvent(event);
        const QPoint pos = event->position().toPoint();
        view_->mouseReleasedOver(itemAt(pos), event->button(), event->globalPosition().toPoint());
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        const QPoint pos = event->position().toPoint();
        const Qt::MouseButtons buttons = event->buttons() & (Qt::LeftButton | Qt::RightButton);
        // A jitter of the hand while clicking is no drag.
        const bool dragging =
            buttons && (pos - pressPos_).manhattanLength() >= QApplication::startDragDistance();
        // The view hears of a button only once the pointer has gone the drag distance. With a
        // distance of 10, a move of 4 across and 5 down counts 9 and is still passed on as a plain
        // hover, which updates the position tip.
        view_->mouseMovedOver(itemAt(pos), dragging ? buttons : Qt::NoButton);
        // During a drag the base class is left out, since it would stretch the selection over the
        // rows the pointer crosses.
        if (!dragging)
            QListWidget::mouseMoveEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        QListWidget::mouseDoubleClickEvent(event);
        emit view_->DblClick();
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        // A taken key stops here: the delete or rename has already run, and the base class must
        // not act on the same key again.
        if (view_->keyTaken(event->key(), event->modifiers())) {
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // Not taken: a dialog's default button acts on it too.
            event->ignore();
            return;
        }
        QListWidget::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent *event) override
    {
        int16_t code = KeyCode(event->key());
        int16_t shift = static_cast<int16_t>(GridInput::ShiftStateOf(event->modifiers()));
        emit view_->KeyUp(code, shift);
        QListWidget::keyReleaseEvent(event);
    }
    // Drags start from the mouse handling above.
    void startDrag(Qt::DropActions) override {}

private:
    BrowserDocumentsView *view_;
    QPoint pressPos_;
};

BrowserDocumentsView::BrowserDocumentsView(QWidget *parent) : DocumentsView(parent), clock_(SteadyClock())
{
    auto *docs = new BrowserDocumentList(this, this);
    docs->setObjectName(QStringLiteral("Docs"));
    docs->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The user's clicks and keys never open an editor by themselves; editing starts from
    // DocRename(), which checks first whether a rename is allowed.
    docs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Moves must arrive with no button down as well, or the position tip would not follow the
    // pointer.
    docs->setMouseTracking(true);
    // Lets the list measure one row and use its size for the others, which matters with very many
    // documents.
    docs->setUniformItemSizes(true);
    docs->setIconSize(QSize(16, 16));
    // The selection stays visible while the list does not have the focus.
    QPalette palette = docs->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    docs->setPalette(palette);
    GlobalX::ShowCutItemsAsToolTips(docs);
    docs_ = docs;

    notifyMsg_ = new QLabel(QStringLiteral("This folder is empty."), this);
    notifyMsg_->setObjectName(QStringLiteral("NotifyMsg"));
    notifyMsg_->setEnabled(false);
    notifyMsg_->hide();
    // The note and the list are siblings on the same spot. With the note underneath, it can be
    // seen just while the list is hidden.
    notifyMsg_->stackUnder(docs_);

    loadTimer_ = new QTimer(this);
    loadTimer_->setObjectName(QStringLiteral("LoadDocListTimer"));
    // One shot for each batch: loadBatch() starts the timer again while rows remain, so batches
    // cannot pile up when one runs long.
    loadTimer_->setSingleShot(true);
    loadTimer_->setInterval(kBatchIntervalMs);
    connect(loadTimer_, &QTimer::timeout, this, [this] { loadBatch(); });

    refreshTimer_ = new QTimer(this);
    refreshTimer_->setObjectName(QStringLiteral("Timer"));
    refreshTimer_->setSingleShot(true);
    refreshTimer_->setInterval(kRefreshDelayMs);
    connect(refreshTimer_, &QTimer::timeout, this, [this] { applyPendingFolder(); });

    resizeTimer_ = new QTimer(this);
    resizeTimer_->setObjectName(QStringLiteral("ResizeTimer"));
    resizeTimer_->setSingleShot(true);
    resizeTimer_->setInterval(kResizeDelayMs);

    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("DocumentsContextMenu"));
    deleteCmd_ = menu_->addAction(QStringLiteral("&Delete"));
    deleteCmd_->setObjectName(QStringLiteral("DeleteCmd"));
    deleteCmd_->setShortcut(QKeySequence(Qt::Key_Delete));
    // The shortcut is tied to the menu itself, so it shows beside the entry without catching
    // Delete in the list. There the key goes through keyTaken(), which also tells the hosts. The
    // same holds for F2 below.
    deleteCmd_->setShortcutContext(Qt::WidgetShortcut);
    connect(deleteCmd_, &QAction::triggered, this, [this] { DocDelete(); });
    renameCmd_ = menu_->addAction(QStringLiteral("&Rename"));
    renameCmd_->setObjectName(QStringLiteral("RenameCmd"));
    renameCmd_->setShortcut(QKeySequence(Qt::Key_F2));
    renameCmd_->setShortcutContext(Qt::WidgetShortcut);
    connect(renameCmd_, &QAction::triggered, this, [this] { DocRename(); });
    showSep_ = menu_->addSeparator();
    showSep_->setObjectName(QStringLiteral("BeforeShowIDSep"));
    showSep_->setVisible(false);
    showMenu_ = menu_->addMenu(QStringLiteral("&Show"));
    showMenu_->setObjectName(QStringLiteral("ShowMenu"));
    showMenu_->menuAction()->setVisible(false);
    // The order is that of the view types 0, 1 and 2; the position of a caption is the number
    // given to SetShowType().
    const QString captions[3] = {QStringLiteral("Name Only"), QStringLiteral("Name + ID"), QStringLiteral("ID + Name")};
    for (int i = 0; i < 3; ++i) {
        showTypeCmd_[i] = showMenu_->addAction(captions[i]);
        showTypeCmd_[i]->setObjectName(QStringLiteral("ShowType%1").arg(i));
        showTypeCmd_[i]->setCheckable(true);
        connect(showTypeCmd_[i], &QAction::triggered, this, [this, i] {
            // Must come before Refresh(), which reads the view type back from the saved setting
            // and would otherwise fill the list in the old form. It also sets the ticks anew, as
            // choosing a ticked entry would untick it.
            SetShowType(i);
            Refresh();
        });
    }

    // The list reports changes of text, data, icon and flags alike. The flag lets through just the
    // change that ends a rename, not those made while rows are loaded.
    connect(docs_, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (renaming_)
            commitRename(item, renameOldText_);
    });
    // The delegate hands over the typed text before it closes the editor, so an accepted name has
    // been dealt with by now. After Escape or an unchanged name no item change comes, and this is
    // what ends the rename.
    connect(docs_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { renaming_ = false; });

    if (AppEventHub)
        connect(AppEventHub, &AppEvents::DocumentChanged, this, [this](int32_t id) { documentChanged(id); });
}

// The database behind the control, or null when there is none. The guard empties itself when the
// control's object is destroyed, and control_ must not be followed after that, so it is tested
// first. Callers ask again each time rather than keep the pointer.
DBClass *BrowserDocumentsView::session() const
{
    if (!controlObject_ || !control_)
        return nullptr;
    return control_->DBClass();
}

void BrowserDocumentsView::SetDataSource(DatabaseControl *control)
{
    control_ = control;
    controlObject_ = control ? control->ControlObject() : nullptr;
    setDataSource(QString());
    if (DBClass *db = session()) {
        const bool labelling = db->DatabaseApplicationEdition() == 3;
        showSep_->setVisible(labelling);
        showMenu_->menuAction()->setVisible(labelling);
    }
    setFolderID(kAllFolders);
}

void BrowserDocumentsView::setFolderID(int32_t folderId)
{
    // The new folder is only noted here. It takes effect in applyPendingFolder(), so several quick
    // changes cost one reload.
    if (rules_.SetFolderID(folderId))
        scheduleRefresh();
}

// Unlike setFolderID() this does not wait: the folder is set and the list reloaded before the call
// returns, though the rows still come in batches.
void BrowserDocumentsView::SetFolder(int32_t folderId)
{
    rules_.SetFolder(folderId);
    Refresh();
}

void BrowserDocumentsView::setFilter(const QString &text)
{
    filter_ = text;
    // Each change starts the wait over. With the 100 ms delay, texts set at 0, 60 and 120 ms give
    // a single reload at 220 ms. The timer is shared with folder changes, so both end in the same
    // reload.
    refreshTimer_->stop();
    refreshTimer_->start();
}

void BrowserDocumentsView::scheduleRefresh()
{
    refreshTimer_->stop();
    refreshTimer_->setInterval(kRefreshDelayMs);
    refreshTimer_->start();
}

void BrowserDocumentsView::applyPendingFolder()
{
    refreshTimer_->stop();
    // The folder is applied first because Refresh() fetches the rows of whatever rules_.FolderID()
    // then gives.
    rules_.ApplyPendingFolder();
    Refresh();
}

void BrowserDocumentsView::FlushReload()
{
    // Does a waiting reload at once and nothing if none waits. The rows are fetched on return but
    // may not all be listed yet; IsLoaded() tells.
    if (refreshTimer_->isActive())
        applyPendingFolder();
}

// Empties the list, fetches the rows in one go and leaves the adding to loadBatch(). Item pointers
// held from before the call are invalid afterwards, and the selection is lost.
void BrowserDocumentsView::Refresh()
{
    // A reload still waiting would only repeat this one.
    refreshTimer_->stop();
    DBClass *db = session();
    if (db) {
        SetShowType(static_cast<int>(db->GetUserSettingLong(QStringLiteral("View"), QStringLiteral("DocShowType"), 0)));
    } else {
        SetShowType(kNameAndId);
    }
    const double started = clock_();
    filter_ = filter_.trimmed();
    // A developer's search stops at its first "/".
    if (DebugMod::DeveloperMode && !filter_.isEmpty())
        filter_ = filter_.section(QLatin1Char('/'), 0, 0);
    docs_->hide();
    // Cleared before the items go, so that an editor still open cannot count as a rename of a row
    // that no longer exists.
    renaming_ = false;
    docs_->clear();
    loadTimer_->stop();
    if (!db || !db->DB()) {
        // Starting with no rows drops those left over from an unfinished load, and the list is
        // shown empty.
        loader_.Start({}, QString(), showType_);
        notifyMsg_->hide();
        docs_->show();
        return;
    }
    notifyMsg_->setText(QStringLiteral("Searching..."));
    notifyMsg_->show();
    // Painted at once, since the fetch below holds up the event loop and an ordinary update would
    // appear only after it.
    notifyMsg_->repaint();
    loader_.Start(FetchRows(db, rules_.FolderID()), filter_, showType_);
    // The first batch waits for the timer too, which gives the window a chance to handle its
    // events. The time logged below therefore covers the fetch and not the adding of rows.
    loadTimer_->start();
    DebugMod::LogLine(QStringLiteral("REFRESH Docs=") + QString::number(clock_() - started, 'f', 3) +
                      QStringLiteral("secs"));
}

void BrowserDocumentsView::loadBatch()
{
    loadTimer_->stop();
    docs_->hide();
    const bool more = loader_.LoadBatch(clock_, [this](const Row &row, const QString &text) {
        // Giving the list as parent appends the item and makes the list its owner, so rows stand
        // in the order the loader hands them out.
        auto *item = new QListWidgetItem(text, docs_);
        // The document's id. Deleting, dragging, renaming and docid() rely on it and not on the
        // text, whose form changes with the view type.
        item->setData(Qt::UserRole, row.id);
        item->setData(Qt::UserRole + 1, DocKey(row.id));
        item->setData(Qt::UserRole + 2, row.docIcon);
        item->setIcon(DocumentIcon(row.docIcon));
    });
    if (more) {
        loadTimer_->start();
    } else {
        docs_->show();
        // The complete list covers the note.
        notifyMsg_->hide();
    }
}

void BrowserDocumentsView::FinishLoadingForTests()
{
    // loadBatch() leaves the timer running exactly while rows remain, so this ends with the last
    // batch and needs no event loop.
    while (loadTimer_->isActive())
        loadBatch();
}

bool BrowserDocumentsView::IsLoaded() const
{
    // isHidden() looks at the list's own state, not at whether its window is on screen, so the
    // answer holds in a window never shown.
    return loader_.Done() && !docs_->isHidden();
}

void BrowserDocumentsView::documentChanged(int32_t documentId)
{
    DBClass *db = session();
    // The flag is up while this view renames, moves or deletes. It updates its own rows then, and
    // a reload would lose the selection.
    if (!db || !db->DB() || rules_.ignoreDocumentChanged)
        return;
    if (rules_.DocumentChanged(db->DocFolderID(documentId)))
        scheduleRefresh();
}

void BrowserDocumentsView::SetShowType(int showType)
{
    // A value out of range, such as a stored 7, falls back to the name only, and that is what gets
    // saved below.
    if (showType < kNameOnly || showType > kIdAndName)
        showType = kNameOnly;
    // Rows already listed keep their text. The new form shows after the next Refresh().
    showType_ = showType;
    for (int i = 0; i < 3; ++i)
        showTypeCmd_[i]->setChecked(i == showType);
    if (DBClass *db = session())
        db->SaveUserSetting(QStringLiteral("View"), QStringLiteral("DocShowType"), Variant(QString::number(showType)));
}

namespace {

QListWidgetItem *SelectedItem(QListWidget *list)
{
    // A Ctrl+click can leave the current item unselected, so being current is not enough. Then the
    // first item the list reports as selected stands in, and null means nothing is selected.
    QListWidgetItem *current = list->currentItem();
    if (current && current->isSelected())
        return current;
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

} // namespace

std::optional<int32_t> BrowserDocumentsView::docid() const
{
    QListWidgetItem *item = SelectedItem(docs_);
    if (!item)
        return std::nullopt;
    return item->data(Qt::UserRole).toInt();
}

QString BrowserDocumentsView::DocName() const
{
    QListWidgetItem *item = SelectedItem(docs_);
    // The text as listed, so it follows the view type and may hold the id as well as the name.
    return item ? item->text() : QString();
}

void BrowserDocumentsView::Find(const QString &text)
{
    QListWidgetItem *found = nullptr;
    // Takes the first row whose text begins with the words, upper or lower case: "inv" finds
    // "Invoice 7". An empty text or no match leaves nothing selected.
    for (int row = 0; !text.isEmpty() && row < docs_->count() && !found; ++row) {
        if (docs_->item(row)->text().startsWith(text, Qt::CaseInsensitive))
            found = docs_->item(row);
    }
    docs_->clearSelection();
    if (found) {
        docs_->setCurrentItem(found, QItemSelectionModel::ClearAndSelect);
        docs_->scrollToItem(found);
    } else {
        docs_->setCurrentItem(nullptr, QItemSelectionModel::Clear);
    }
}

int32_t BrowserDocumentsView::count() const
{
    return docs_->count();
}

int32_t BrowserDocumentsView::CurrentIndex() const
{
    QListWidgetItem *item = SelectedItem(docs_);
    // Counts from 1, unlike the list's own rows: the first row gives 1, and -1 means no selection.
    return item ? docs_->row(item) + 1 : -1;
}

void BrowserDocumentsView::prepareMenu()
{
    const bool selected = SelectedItem(docs_) != nullptr;
    deleteCmd_->setEnabled(selected);
    DBClass *db = session();
    const int showType =
        db ? static_cast<int>(db->GetUserSettingLong(QStringLiteral("View"), QStringLiteral("DocShowType"), 0)) : showType_;
    // Applied before the rename entry is set, because CanRename() is asked about showType_.
    SetShowType(showType);
    renameCmd_->setEnabled(selected && CanRename(showType_, rules_.FolderID()));
}

void BrowserDocumentsView::showMenu(const QPoint &globalPos)
{
    prepareMenu();
    menu_->popup(globalPos);
}

void BrowserDocumentsView::mouseReleasedOver(QListWidgetItem *item, Qt::MouseButton button, const QPoint &globalPos)
{
    if (!item)
        return;
    QListWidgetItem *selected = SelectedItem(docs_);
    const QString selectedText = selected ? selected->text() : QString();
    // The press already made the item under the pointer current (a Ctrl+click
    // may have taken it out of the selection); only a press elsewhere leaves
    // another item current.
    if (item != docs_->currentItem() && item->text().compare(selectedText, Qt::CaseInsensitive) != 0) {
        docs_->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
        return;
    }
    // The menu is opened whatever the selection, with its entries greyed as needed. A left click
    // that has just unselected the last item by Ctrl reports no Click.
    if (button == Qt::RightButton)
        showMenu(globalPos);
    else if (button == Qt::LeftButton && selected)
        emit Click();
}

void BrowserDocumentsView::mouseMovedOver(QListWidgetItem *item, Qt::MouseButtons buttons)
{
    // Buttons arrive here only past the drag distance. The item under the pointer decides whether
    // a drag may start: one from the templates folder stays, and its position tip is shown
    // instead.
    if (buttons && item) {
        DBClass *db = session();
        if (db && db->DB() && db->DocFolderID(item->data(Qt::UserRole).toInt()) != db->TemplatesFolderID()) {
            startDrag(Qt::CopyAction | Qt::MoveAction);
            // A move reloaded the list: the item under the pointer may be gone.
            docs_->setToolTip(QString());
            return;
        }
    }
    const int row = item ? docs_->row(item) : -1;
    const QString tip = PositionTip(row >= 0 ? std::optional<int>(row) : std::nullopt, docs_->count());
    if (docs_->toolTip() != tip)
        docs_->setToolTip(tip);
}

void BrowserDocumentsView::startDrag(Qt::DropActions actions)
{
    OLEDragDropObject payload;
    payload.Setdbpath(control_ ? control_->DatabasePath() : QString());
    // The payload carries the ids of the selected rows as decimal text, in list order. With none
    // selected, or too many for one drag, nothing starts.
    for (int row = 0; row < docs_->count(); ++row) {
        if (docs_->item(row)->isSelected())
            payload.Add(QString::number(docs_->item(row)->data(Qt::UserRole).toInt()));
    }
    if (payload.count() == 0 || !FitsOneDrag(payload.value()))
        return;
    auto *drag = new QDrag(docs_);
    drag->setMimeData(DragPayloadMime::StartDrag(payload));
    // Blocks until the drop is over and gives what the target did. Both copy and move are offered,
    // with move preferred.
    const Qt::DropAction done = DragRunner() ? DragRunner()(drag, actions) : drag->exec(actions, Qt::MoveAction);
    // The system's loop ends the drag object itself; the one of a test run goes here.
    if (DragRunner())
        delete drag;
    // The documents left the shown folder.
    if (done == Qt::MoveAction)
        Refresh();
}

// Runs what the list does for a key, then tells the hosts, and returns whether the key is used up.
// Return gives Click, KeyDown and KeyPress in that order and is not used up.
bool BrowserDocumentsView::keyTaken(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers shifts = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    int16_t code = KeyCode(key);
    int16_t shift = static_cast<int16_t>(GridInput::ShiftStateOf(modifiers));
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        emit Click();
    // Delete counts only without Shift, Ctrl or Alt. The keypad's Delete works too, as the keypad
    // mark is not among the modifiers looked at.
    if (key == Qt::Key_Delete && !shifts) {
        DocDelete();
        code = 0;
    } else if (key == Qt::Key_F2) {
        DocRename();
        code = 0;
    }
    // The key is tested as well as the code, because KeyCode() also gives 0 for keys it does not
    // know. Shift+Delete keeps code 46 and goes on to the list.
    const bool taken = code == 0 && (key == Qt::Key_Delete || key == Qt::Key_F2);
    emit KeyDown(code, shift);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        int16_t ascii = 13;
        emit KeyPress(ascii);
    } else if (!taken && key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
        int16_t ascii = static_cast<int16_t>(key);
        emit KeyPress(ascii);
    }
    return taken;
}

void BrowserDocumentsView::DocRename()
{
    QListWidgetItem *item = SelectedItem(docs_);
    if (!item || !CanRename(showType_, rules_.FolderID()))
        return;
    // Made editable before the edit counts: the flag change itself is reported
    // as a change of the item.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    // Kept so that commitRename() can put it back when the typed name is refused.
    renameOldText_ = item->text();
    renaming_ = true;
    docs_->editItem(item);
}

void BrowserDocumentsView::commitRename(QListWidgetItem *item, const QString &oldText)
{
    // Cleared first, so that changes to items from here on are not taken for another rename.
    renaming_ = false;
    const QString typed = item->text();
    if (!AcceptsNewName(typed)) {
        // Putting the old text back is a change of the item too, and nobody should hear of it.
        QSignalBlocker block(docs_);
        item->setText(oldText);
        return;
    }
    DBClass *db = session();
    if (!db || !db->DB())
        return;
    const int32_t id = item->data(Qt::UserRole).toInt();
    bool done = false;
    // The database's report of this change would otherwise bring a reload of a list that already
    // shows the new name.
    rules_.ignoreDocumentChanged = true;
    db->RenameDocument(id, typed, done);
    rules_.ignoreDocumentChanged = false;
    emit UserAction(1, QString::number(id), typed);
}

void BrowserDocumentsView::DocDelete()
{
    QListWidgetItem *current = SelectedItem(docs_);
    DBClass *db = session();
    if (!current || !db || !db->DB())
        return;
    const int selectedRow = docs_->row(current);
    const int n = static_cast<int>(docs_->selectedItems().size());
    const QString text = current->text();
    // One document is checked before the question; of several, each is checked
    // on its own as it comes, and only those allowed go.
    if (n == 1) {
        bool mayDelete = false;
        db->CanDeleteDocument(current->data(Qt::UserRole).toInt(), mayDelete, true);
        if (!mayDelete)
            return;
    }
    // A copy of ids and ticks in row order. RunDeletion() works on it, and the list itself is not
    // touched until the deleting is over.
    std::vector<ListedItem> items;
    items.reserve(static_cast<size_t>(docs_->count()));
    for (int row = 0; row < docs_->count(); ++row)
        items.push_back({docs_->item(row)->data(Qt::UserRole).toInt(), docs_->item(row)->isSelected()});

    const bool forGood = rules_.FolderID() == db->DeletedItemsFolderID();
    DeletionOutcome outcome;
    if (forGood) {
        const int answer = GlobalX::ShowMessage(DeleteForGoodQuestion(n, text), GlobalX::Msg::YesNoCancel,
                                                GlobalX::ProductTitle());
        // No and Cancel both leave everything as it was.
        if (answer != GlobalX::Msg::ResultYes) {
            docs_->setFocus();
            return;
        }
        outcome = RunDeletion(items, selectedRow, true, [&](int32_t id) {
            bool deleted = false;
            rules_.ignoreDocumentChanged = true;
            db->DeleteDocument(id, deleted, true);
            rules_.ignoreDocumentChanged = false;
            return deleted;
        });
    } else {
        if (!GlobalX::AskYesNo(MoveToDeletedItemsQuestion(n, text), GlobalX::ProductTitle())) {
            docs_->setFocus();
            return;
        }
        const int32_t deletedItems = db->DeletedItemsFolderID();
        // The moves share one transaction. A refused document is skipped and stays listed, while
        // the others are still committed.
        db->BeginTrans();
        outcome = RunDeletion(items, selectedRow, false, [&](int32_t id) {
            // A single document was checked before the question, so it is not asked about twice.
            bool mayDelete = n == 1;
            if (!mayDelete)
                db->CanDeleteDocument(id, mayDelete, true);
            if (!mayDelete)
                return false;
            rules_.ignoreDocumentChanged = true;
            db->MoveDocument(id, deletedItems);
            rules_.ignoreDocumentChanged = false;
            return true;
        });
        db->CommitTrans();
    }
    // Take out the items whose documents went, keeping the others as they are.
    size_t kept = 0;
    // Walks the rows and the remaining ids side by side, which needs both in the same order. With
    // rows 11, 12, 13, 14 and 11 and 13 remaining, 12 and 14 go. After a removal the next item
    // moves up into the same row, so the row number stays.
    for (int row = 0; row < docs_->count();) {
        const int32_t id = docs_->item(row)->data(Qt::UserRole).toInt();
        if (kept < outcome.remaining.size() && outcome.remaining[kept].id == id) {
            ++kept;
            ++row;
        } else {
            // Taking an item out of the list hands over its ownership, so it is deleted here.
            delete docs_->takeItem(row);
        }
    }
    // Done after the removal because the row counts in the shortened list. It adds to the
    // selection instead of replacing it.
    if (outcome.selectRow)
        docs_->setCurrentItem(docs_->item(*outcome.selectRow), QItemSelectionModel::Select);
    // Reported once for the whole deletion, without ids, and not at all if nothing went: 3 for
    // good, 4 for a move to the deleted items.
    if (outcome.removed > 0)
        emit UserAction(forGood ? 3 : 4, QString(), QString());
    docs_->setFocus();
}

void BrowserDocumentsView::GotoNextItem()
{
    if (docs_->count() == 0) {
        Refresh();
        return;
    }
    // While a load is running the rows are incomplete, so there is no next one to go to yet.
    if (docs_->isHidden())
        return;
    docs_->setFocus();
    // CurrentIndex() counts from 1, so it is already the next row counted from 0. Of 5 rows, the
    // second gives 2, the third row; the last gives 5 % 5 = 0 and wraps to the first.
    const int next = CurrentIndex() < 0 ? 0 : CurrentIndex() % docs_->count();
    docs_->setCurrentItem(docs_->item(next), QItemSelectionModel::ClearAndSelect);
    emit Click();
}

void BrowserDocumentsView::GotoFirstItem()
{
    if (docs_->count() > 0)
        docs_->setCurrentItem(docs_->item(0), QItemSelectionModel::ClearAndSelect);
}

void BrowserDocumentsView::TestRenameCurrentItem()
{
    QListWidgetItem *item = SelectedItem(docs_);
    if (!item || !CanRename(showType_, rules_.FolderID()))
        return;
    docs_->scrollToItem(item);
    docs_->setFocus();
    DocRename();
    // The editor is a child of the list and exists as soon as the edit has begun; without one
    // nothing is typed.
    if (auto *editor = docs_->findChild<QLineEdit *>()) {
        // Ten characters of the old text and a random number make a new name: "Quarterly report"
        // may become "Quarterly -12345". Return is then sent to the editor, so the name takes the
        // same way as one typed by hand.
        editor->setText(item->text().left(10) + QLatin1Char('-') +
                        QString::number(QRandomGenerator::global()->bounded(1 << 30)));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
    }
}

void BrowserDocumentsView::TestDeleteCurrentItem()
{
    if (SelectedItem(docs_)) {
        docs_->setFocus();
        DocDelete();
    }
}

void BrowserDocumentsView::SetDragRunnerForTests(std::function<Qt::DropAction(QDrag *, Qt::DropActions)> runner)
{
    DragRunner() = std::move(runner);
}

void BrowserDocumentsView::resizeEvent(QResizeEvent *event)
{
    DocumentsView::resizeEvent(event);
    layoutControls();
}

void BrowserDocumentsView::layoutControls()
{
    const int b = 1;
    const QRect inner = rect();
    // Leaves room for the frame drawn in paintEvent(): a view 200 wide gives a list at 2 with a
    // width of 196. The lower bound of 0 keeps a tiny view from asking for a negative size.
    docs_->setGeometry(inner.left() + b + 1, inner.top() + b + 2, std::max(0, inner.width() - (2 * b + 2)),
                       std::max(0, inner.height() - (2 * b + 2)));
    notifyMsg_->setGeometry(inner.left() + b + 3, docs_->y(), std::max(0, inner.width() - 2 * (b + 3)),
                            notifyMsg_->sizeHint().height());
    // A smaller list could leave the selected row out of sight.
    if (QListWidgetItem *item = SelectedItem(docs_))
        docs_->scrollToItem(item);
}

void BrowserDocumentsView::paintEvent(QPaintEvent *event)
{
    DocumentsView::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    // An outline covers one pixel more than its rectangle's width and height, so without the -1
    // the right and bottom lines would fall outside the view.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
