// The older data-source lists. Both read their rows through the list-filling
// helpers over a sorted adapter; the checked list's key events go to the host
// first, which may swallow a key by setting it to 0.
#include "dbadmin/lists/widgets/DataSourceLists.h"

#include "dbadmin/lists/DataSourceSelFill.h"
#include "dbadmin/lists/widgets/SortedListAdapters.h"

#include "common/CxError.h"
#include "common/widgets/ControlHelpers.h"
#include "session/DatabaseControls.h"

#include <QKeyEvent>
#include <QListWidget>

namespace {

// Shared row access for both lists. QListWidget::item gives null for a negative index or one past
// the last row, so the accessors built on this raise an error there instead of dereferencing null.
QListWidgetItem *rowOf(const QListWidget *list, int32_t index)
{
    QListWidgetItem *item = list->item(index);
    // The list's own invalid-index error.
    if (!item)
        throw CxError(381);
    return item;
}

} // namespace

DataSourceListBox::DataSourceListBox(QWidget *parent) : UserControl(QStringLiteral("DataSourceListBox"), parent)
{
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListBox"));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(list_, &QListWidget::itemClicked, this, [this] { Guard(QStringLiteral("ListBox_Click"), [this] { emit Click(); }); });
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this] { Guard(QStringLiteral("ListBox_DblClick"), [this] { emit DblClick(); }); });
    // No session is set yet, so this call returns at once and the list starts empty; the rows come
    // with SetDB or SetDB2.
    FillListWithFolderNames();
}

QString DataSourceListBox::Text() const
{
    return list_->currentItem() ? list_->currentItem()->text() : QString();
}
void DataSourceListBox::SetText(const QString &text)
{
    // MatchFixedString compares the whole text and ignores letter case. The first match becomes
    // current; without a match the current row stays as it was.
    const QList<QListWidgetItem *> found = list_->findItems(text, Qt::MatchFixedString);
    if (!found.isEmpty())
        list_->setCurrentItem(found.first());
}
int32_t DataSourceListBox::ListIndex() const { return list_->currentRow(); }
void DataSourceListBox::SetListIndex(int32_t index)
{
    // -1 is accepted and means no current row. With three rows the valid range is -1 to 2; with an
    // empty list only -1 passes.
    if (index < -1 || index >= list_->count())
        throw CxError(CxErr::InvalidPropertyValue);
    list_->setCurrentRow(index);
}
int32_t DataSourceListBox::ListCount() const { return list_->count(); }
int32_t DataSourceListBox::SelCount() const { return int32_t(list_->selectedItems().size()); }
bool DataSourceListBox::Selected(int32_t index) const { return rowOf(list_, index)->isSelected(); }
void DataSourceListBox::SetSelected(int32_t index, bool selected)
{
    rowOf(list_, index)->setSelected(selected);
    emit PropertyChanged(QStringLiteral("Selected"));
}
QString DataSourceListBox::List(int32_t index) const { return rowOf(list_, index)->text(); }
QString DataSourceListBox::ItemData(int32_t index) const
{
    // A row that carries no number reads as "0", because toInt turns a missing value into 0.
    return QString::number(rowOf(list_, index)->data(ObjectListDataRole).toInt());
}

void DataSourceListBox::SetDataSource(const QString &name)
{
    dataSource_ = name;
    emit PropertyChanged(QStringLiteral("DataSource"));
}

void DataSourceListBox::SetDB(DatabaseControl *control)
{
    // A null control clears the session, and the fill that follows then returns early, so the rows
    // already listed remain.
    db_ = control ? control->DBClass() : nullptr;
    FillListWithFolderNames();
}

void DataSourceListBox::SetDB2(DBClass *db)
{
    db_ = db;
    FillListWithFolderNames();
}

void DataSourceListBox::FillListWithFolderNames()
{
    if (!db_)
        return;
    SortedListWidgetList rows(list_, ListWidgetList::Ticks::Selection);
    CXListModule::FillList(rows, CXListModule::TemplateFiles, db_, nullptr, -1);
}

void DataSourceListBox::Layout()
{
    // Moves only the top left corner to 0,0; the right and bottom edges stay where the contents
    // rectangle has them.
    list_->setGeometry(contentsRect().adjusted(-contentsRect().left(), -contentsRect().top(), 0, 0));
}

DataSourceSelListBox::DataSourceSelListBox(QWidget *parent)
    : UserControl(QStringLiteral("DataSourceSelListBox"), parent)
{
    setAutoFillBackground(true);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListBox"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets eventFilter see the inner list's keys before the list handles them.
    list_->installEventFilter(this);
    connect(list_, &QListWidget::itemClicked, this, [this] { Guard(QStringLiteral("ListBox_Click"), [this] { emit Click(); }); });
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this] { Guard(QStringLiteral("ListBox_DblClick"), [this] { emit DblClick(); }); });
    // itemChanged reports any change to a row's data, not just its tick, so code that fills the
    // list has to block the list's signals or the host would hear ItemCheck for it.
    connect(list_, &QListWidget::itemChanged, this,
            [this] { Guard(QStringLiteral("ListBox_ItemCheck"), [this] { emit ItemCheck(); }); });
    fillListWithDataSources();
}

// Unlike DataSourceListBox, a null session here empties the list, because the fill clears the rows
// before it tests the session.
void DataSourceSelListBox::SetDB(DBClass *db)
{
    db_ = db;
    fillListWithDataSources();
}

void DataSourceSelListBox::SetIsBorder(bool isBorder)
{
    // The inner list's place depends on the border flag, so it is worked out again right away.
    isBorder_ = isBorder;
    Layout();
}

QString DataSourceSelListBox::Text() const
{
    return list_->currentItem() ? list_->currentItem()->text() : QString();
}
void DataSourceSelListBox::SetText(const QString &text)
{
    const QList<QListWidgetItem *> found = list_->findItems(text, Qt::MatchFixedString);
    if (!found.isEmpty())
        list_->setCurrentItem(found.first());
    // Sent even when no row matched and the current row did not move.
    emit PropertyChanged(QStringLiteral("Text"));
}
int32_t DataSourceSelListBox::ListIndex() const { return list_->currentRow(); }
void DataSourceSelListBox::SetListIndex(int32_t index)
{
    // The range test comes first, so a refused index changes nothing and sends no PropertyChanged.
    if (index < -1 || index >= list_->count())
        throw CxError(CxErr::InvalidPropertyValue);
    list_->setCurrentRow(index);
    emit PropertyChanged(QStringLiteral("ListIndex"));
}
int32_t DataSourceSelListBox::ListCount() const { return list_->count(); }
// Counts ticks, not highlighted rows: Selected and SetSelected work on the check state too, while
// ListIndex and Text follow the current row.
int32_t DataSourceSelListBox::SelCount() const
{
    int32_t ticked = 0;
    for (int row = 0; row < list_->count(); ++row)
        if (list_->item(row)->checkState() == Qt::Checked)
            ++ticked;
    return ticked;
}
bool DataSourceSelListBox::Selected(int32_t index) const
{
    return rowOf(list_, index)->checkState() == Qt::Checked;
}
void DataSourceSelListBox::SetSelected(int32_t index, bool ticked)
{
    // A changed tick comes back through itemChanged, so the host hears ItemCheck for ticks set in
    // code as well as for the user's.
    rowOf(list_, index)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}
QString DataSourceSelListBox::List(int32_t index) const { return rowOf(list_, index)->text(); }
QString DataSourceSelListBox::ItemData(int32_t index) const
{
    return QString::number(rowOf(list_, index)->data(ObjectListDataRole).toInt());
}
bool DataSourceSelListBox::Enabled() const { return list_->isEnabled(); }
void DataSourceSelListBox::SetEnabled(bool enabled)
{
    list_->setEnabled(enabled);
    emit PropertyChanged(QStringLiteral("Enabled"));
}

void DataSourceSelListBox::xxxxFillListWithDataSources(ObjectListControl &lb, DBClass *currentDB,
                                                       CXListModule::RememberedTicks *currentlySelectedButHidden,
                                                       int32_t country)
{
    DataSourceSelFill::xxxxFillListWithDataSources(lb, currentDB, currentlySelectedButHidden, country);
}

void DataSourceSelListBox::fillListWithDataSources()
{
    // Holds until the function returns, so neither the clearing nor the new rows and their check
    // states reach the host as signals.
    const QSignalBlocker quiet(list_);
    list_->clear();
    if (!db_)
        return;
    SortedListWidgetList rows(list_, ListWidgetList::Ticks::CheckBoxes);
    CXListModule::FillDataSourceList(rows, db_, nullptr, -1);
}

void DataSourceSelListBox::DisableUI()
{
    // Goes through the setter so that the host also gets PropertyChanged for Enabled; the
    // remaining children follow.
    SetEnabled(false);
    GlobalX::DisableChildren(this);
}

void DataSourceSelListBox::ReadProperties(const PropertyBag &)
{
    // A placed instance shows its own list's border.
    isBorder_ = true;
    fillListWithDataSources();
}

void DataSourceSelListBox::Layout()
{
    const QRect inner = contentsRect();
    // Only the width and height of the contents rectangle are passed on; the helper works out the
    // place from them, the border flag and the last argument.
    list_->setGeometry(DataSourceSelFill::InnerListPlace(inner.width(), inner.height(), isBorder_, 1));
}

// Offers each key of the inner list to the host before the list gets it. A press raises KeyDown
// and then, if the key produces text, KeyPress; a release raises KeyUp. The host answers through
// the reference arguments, which point at locals here, so its slots must be connected directly and
// not queued. Only a 0 has an effect: any other new value is dropped and the list receives the
// event unchanged.
bool DataSourceSelListBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The modifiers become a bit mask: 1 for Shift, 2 for Control and 4 for Alt, so Control
        // with Alt gives 6.
        int shift = 0;
        if (key->modifiers() & Qt::ShiftModifier)
            shift |= 1;
        if (key->modifiers() & Qt::ControlModifier)
            shift |= 2;
        if (key->modifiers() & Qt::AltModifier)
            shift |= 4;
        int keyCode = key->key();
        bool swallowed = false;
        Guard(event->type() == QEvent::KeyPress ? QStringLiteral("ListBox_KeyDown") : QStringLiteral("ListBox_KeyUp"),
              [&] {
                  if (event->type() == QEvent::KeyPress) {
                      emit KeyDown(keyCode, shift);
                      swallowed = keyCode == 0;
                      // Arrow keys and others without text stop after KeyDown, and at(0) below
                      // needs a text that is not empty. Shift with A sends KeyDown with shift 1,
                      // then KeyPress with 65. A key swallowed in KeyDown never reaches KeyPress.
                      if (!swallowed && !key->text().isEmpty()) {
                          int keyAscii = key->text().at(0).unicode();
                          emit KeyPress(keyAscii);
                          swallowed = keyAscii == 0;
                      }
                  } else {
                      emit KeyUp(keyCode, shift);
                      swallowed = keyCode == 0;
                  }
              });
        // Returning true ends the event here, so the list neither moves nor ticks a row for it.
        if (swallowed)
            return true;
    }
    return UserControl::eventFilter(watched, event);
}
