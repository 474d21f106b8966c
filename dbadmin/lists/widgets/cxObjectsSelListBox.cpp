// The check-box object list. A refill runs as its own entry point: a failure
// there is reported once and the list keeps what was filled; ticks set by code
// raise no ItemCheck.
#include "dbadmin/lists/widgets/cxObjectsSelListBox.h"

#include "dbadmin/lists/ObjectListRules.h"
#include "dbadmin/lists/widgets/SortedListAdapters.h"

#include "common/CxError.h"
#include "session/DatabaseControls.h"

#include <QListWidget>

// Lists database objects with a tick box each and tells the host about clicks and ticks made by
// the user. A fill runs with the quiet counter raised, which holds back Click and ItemCheck while
// rows and ticks change by code. The kind, session and country must be stored before a refill,
// since the fill reads them then. Ticks remembered from earlier fills are handed to each new one.
cxObjectsSelListBox::cxObjectsSelListBox(QWidget *parent)
    : cxObjectsControl(QStringLiteral("cxObjectsSelListBox"), parent)
{
    setObjectName(QStringLiteral("cxObjectsSelListBox"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListBox"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    items_ = std::make_unique<SortedListWidgetList>(list_, true);
    SetInner(list_);
    connect(list_, &QListWidget::currentRowChanged, this, [this] {
        // The counter is tested when the widget signals, so only changes made inside a quiet scope
        // are silent; setListIndex and setText still raise Click.
        if (!quiet_)
            Guard(QStringLiteral("ListBox_Click"), [this] { emit Click(); });
    });
    connect(list_, &QListWidget::itemChanged, this, [this] {
        if (!quiet_)
            Guard(QStringLiteral("ListBox_ItemCheck"), [this] { emit ItemCheck(); });
    });
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this] { Guard(QStringLiteral("ListBox_DblClick"), [this] { emit DblClick(); }); });
}

cxObjectsSelListBox::~cxObjectsSelListBox() = default;

void cxObjectsSelListBox::setObjectType(int32_t kind)
{
    SetObjectTypeValue(kind);
    emit PropertyChanged();
    Refill();
}

QString cxObjectsSelListBox::Text() const
{
    const QListWidgetItem *item = list_->currentItem();
    return item ? item->text() : QString();
}

void cxObjectsSelListBox::setText(const QString &text)
{
    const int32_t index = ObjectListRules::FindText(*items_, text);
    if (index >= 0)
        list_->setCurrentRow(index);
    emit PropertyChanged();
}

int16_t cxObjectsSelListBox::ListIndex() const
{
    return int16_t(list_->currentRow());
}

void cxObjectsSelListBox::setListIndex(int16_t index)
{
    list_->setCurrentRow(index);
    if (index < 0)
        list_->clearSelection();
    emit PropertyChanged();
}

int16_t cxObjectsSelListBox::ListCount() const
{
    return int16_t(list_->count());
}

int16_t cxObjectsSelListBox::SelCount() const
{
    int16_t ticked = 0;
    for (int32_t i = 0; i < items_->ListCount(); ++i)
        if (items_->Selected(i))
            ++ticked;
    return ticked;
}

void cxObjectsSelListBox::CheckIndex(int16_t index) const
{
    // With three items, 0 to 2 pass, while -1 and 3 throw before the adapter is reached.
    if (index < 0 || index >= list_->count())
        throw CxError(CxErr::SubscriptOutOfRange);
}

bool cxObjectsSelListBox::Selected(int16_t index) const
{
    CheckIndex(index);
    return items_->Selected(index);
}

void cxObjectsSelListBox::setSelected(int16_t index, bool ticked)
{
    CheckIndex(index);
    // Lasts to the end of the method, so PropertyChanged is also emitted while clicks and ticks
    // are held back.
    const QuietScope quiet(quiet_);
    items_->SetSelected(index, ticked);
    emit PropertyChanged();
}

void cxObjectsSelListBox::SetDB(DatabaseControl *control)
{
    // The session is taken from the control once, here; a control that later gets another session
    // must be bound again.
    SetDB2(control ? control->DBClass() : nullptr);
}

void cxObjectsSelListBox::SetDB2(DBClass *db)
{
    BindSession(db);
    Refill();
}

QString cxObjectsSelListBox::List(int16_t index) const
{
    CheckIndex(index);
    return items_->List(index);
}

QString cxObjectsSelListBox::ItemData(int16_t index) const
{
    CheckIndex(index);
    return QString::number(items_->ItemData(index));
}

void cxObjectsSelListBox::setCountry(int32_t country)
{
    country_ = country;
    Refill();
}

void cxObjectsSelListBox::Refill()
{
    Guard(QStringLiteral("Refill"), [this] {
        // Read before the fill, which may change the current row.
        const QString current = Text();
        // Its destructor lowers the counter even when the fill throws, so user events are not left
        // silenced.
        const QuietScope quiet(quiet_);
        // Without a session nothing is filled and the rows already listed stay.
        if (DBClass *db = Session())
            CXListModule::FillList(*items_, ObjectType(), db, &remembered_, country_);
        // Nothing was current before, so a row the fill may have made current is dropped again.
        if (current.isEmpty()) {
            list_->setCurrentRow(-1);
            list_->clearSelection();
        }
    });
}

void cxObjectsSelListBox::InitProperties()
{
    setStoredType(0);
    SetObjectTypeValue(0);
    setDataSource(QString());
    Refill();
}

void cxObjectsSelListBox::ReadProperties(const PropertyBag &bag)
{
    // The stored kind must be in place before the refill uses it.
    ReadCommon(bag, true, true);
    Refill();
}

void cxObjectsSelListBox::WriteProperties(PropertyBag &bag)
{
    WriteCommon(bag, true);
    bag.WriteProperty(QStringLiteral("Text"), Variant(Text()), Variant(QString()));
}

void cxObjectsSelListBox::Layout()
{
    list_->setGeometry(rect());
}
