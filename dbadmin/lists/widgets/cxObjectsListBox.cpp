// The plain object list. Its fill is the browser's list-filling helper over a
// sorted view of the list widget; failures of the fill pass to the caller.
#include "dbadmin/lists/widgets/cxObjectsListBox.h"

#include "dbadmin/browser/CXListModule.h"
#include "dbadmin/lists/ObjectListRules.h"
#include "dbadmin/lists/widgets/SortedListAdapters.h"

#include <QListWidget>

// Shows one kind of database object in a single-choice list widget and relays its clicks and
// double clicks to the host. Fills and searches go through the sorted adapter, while the current
// row is read from the widget itself, so both must describe the same rows. Changing the kind,
// binding a database control or loading properties ends in a refill from the kind and session held
// by the base class.
cxObjectsListBox::cxObjectsListBox(QWidget *parent) : cxObjectsControl(QStringLiteral("cxObjectsListBox"), parent)
{
    setObjectName(QStringLiteral("cxObjectsListBox"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("List"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    items_ = std::make_unique<SortedListWidgetList>(list_, false);
    SetInner(list_);
    connect(list_, &QListWidget::currentRowChanged, this,
            [this] { Guard(QStringLiteral("List_Click"), [this] { emit Click(); }); });
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this] { Guard(QStringLiteral("List_DblClick"), [this] { emit DblClick(); }); });
}

cxObjectsListBox::~cxObjectsListBox() = default;

void cxObjectsListBox::setObjectType(int16_t kind)
{
    SetObjectTypeValue(kind);
    // Sent before the refill, so the host learns of the new kind even if the fill throws.
    emit PropertyChanged();
    Refill();
}

QString cxObjectsListBox::Text() const
{
    const QListWidgetItem *item = list_->currentItem();
    return item ? item->text() : QString();
}

void cxObjectsListBox::setText(const QString &text)
{
    const int32_t index = ObjectListRules::FindText(*items_, text);
    if (index >= 0)
        list_->setCurrentRow(index);
    // Sent even when no item matched and the current row stayed put.
    emit PropertyChanged();
}

int16_t cxObjectsListBox::ListIndex() const
{
    return int16_t(list_->currentRow());
}

void cxObjectsListBox::setListIndex(int16_t index)
{
    list_->setCurrentRow(index);
    // A negative index leaves no current row; Qt keeps the selection separately, so it is cleared
    // too and no row stays highlighted.
    if (index < 0)
        list_->clearSelection();
    emit PropertyChanged();
}

int16_t cxObjectsListBox::ListCount() const
{
    return int16_t(list_->count());
}

int32_t cxObjectsListBox::id() const
{
    const int row = list_->currentRow();
    // An item whose own data is 0 gives the same result as no current item.
    return row < 0 ? 0 : items_->ItemData(row);
}

void cxObjectsListBox::setId(int32_t id)
{
    const int32_t index = ObjectListRules::FindData(*items_, id);
    if (index >= 0)
        list_->setCurrentRow(index);
}

void cxObjectsListBox::SetDB(DatabaseControl *control)
{
    BindControl(control);
    Refill();
}

void cxObjectsListBox::Refill()
{
    CXListModule::FillList(*items_, ObjectType(), Session(), nullptr, -1);
}

void cxObjectsListBox::InitProperties()
{
    setStoredType(0);
    // Sets the value directly, unlike setObjectType, so a new control neither notifies the host
    // nor fills here.
    SetObjectTypeValue(0);
}

void cxObjectsListBox::ReadProperties(const PropertyBag &bag)
{
    ReadCommon(bag, false, false);
    Refill();
}

void cxObjectsListBox::WriteProperties(PropertyBag &bag)
{
    WriteCommon(bag, false);
    bag.WriteProperty(QStringLiteral("Text"), Variant(Text()), Variant(QString()));
}

void cxObjectsListBox::Layout()
{
    list_->setGeometry(rect());
}
