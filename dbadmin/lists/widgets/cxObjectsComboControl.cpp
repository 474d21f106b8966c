// The combos' shared frame. Qt's combo box selects its first item by itself
// when it fills from empty and moves on when the selected item goes; both are
// undone, so after a fill only the item selected before, where it is still
// there, stays selected. A notice's refill runs as its own entry point.
#include "dbadmin/lists/widgets/cxObjectsComboControl.h"

#include "dbadmin/browser/CXListModule.h"
#include "dbadmin/lists/ObjectListRules.h"
#include "dbadmin/lists/widgets/SortedListAdapters.h"

#include "common/diagnostics/AppEvents.h"

#include <QComboBox>
#include <QPersistentModelIndex>

cxObjectsComboControl::cxObjectsComboControl(const QString &errorTag, QWidget *parent)
    : cxObjectsControl(errorTag, parent)
{
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("Combo"));
    combo_->setEditable(false);
    // The adapter works on this same combo box; the fill and the searches go through it, while the
    // selection is set on the combo box directly.
    items_ = std::make_unique<SortedComboBoxList>(combo_);
    SetInner(combo_);
    connect(combo_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        // Index changes made by Fill and SelectByCode are muted here, which leaves those made by
        // the user. SelectByCode raises its own Click.
        if (!filling_)
            Guard(QStringLiteral("Combo_Click"), [this] { emit Click(); });
    });
}

// Defined here because the header only declares SortedComboBoxList, and the unique_ptr needs the
// complete type to delete it.
cxObjectsComboControl::~cxObjectsComboControl() = default;

void cxObjectsComboControl::setObjectType(int32_t kind)
{
    SetObjectTypeValue(kind);
    emit PropertyChanged();
}

QString cxObjectsComboControl::Text() const
{
    return combo_->currentText();
}

bool cxObjectsComboControl::Selected() const
{
    return combo_->currentIndex() >= 0;
}

int32_t cxObjectsComboControl::id() const
{
    const int index = combo_->currentIndex();
    return index < 0 ? -1 : items_->ItemData(index);
}

void cxObjectsComboControl::setId(int32_t id)
{
    // Fills first so that the id is looked for among the session's current objects.
    Fill();
    const int32_t index = ObjectListRules::FindData(*items_, id);
    if (index >= 0)
        SelectByCode(index);
}

void cxObjectsComboControl::SetDB(DatabaseControl *control)
{
    BindControl(control);
    // Runs before the refill, so a subclass has adjusted to the new session by the time Refill
    // raises a Click.
    SessionChanged();
    Refill();
}

void cxObjectsComboControl::SetDB2(DBClass *db)
{
    BindSession(db);
    SessionChanged();
    Refill();
}

void cxObjectsComboControl::Refresh()
{
    Refill();
}

int32_t cxObjectsComboControl::Fill()
{
    // A counter and not a flag: a fill or selection nested in another must not unmute the outer
    // one when it ends.
    ++filling_;
    // A persistent index follows its item as rows are added or removed before it, say from row 2
    // to row 4, and turns invalid when the item itself is removed.
    const QPersistentModelIndex before =
        combo_->currentIndex() < 0 ? QPersistentModelIndex() : QPersistentModelIndex(combo_->model()->index(combo_->currentIndex(), 0));
    // Lowers the counter on every way out, an exception included; otherwise the user's choices
    // would stay muted for good.
    struct Done {
        int &depth;
        ~Done() { --depth; }
    } done{filling_};
    CXListModule::FillList(*items_, ObjectType(), Session(), nullptr, -1);
    const int32_t left = before.isValid() ? before.row() : -1;
    combo_->setCurrentIndex(left);
    return left;
}

// Mutes the combo's own signal and raises Click itself, so the host hears exactly one Click, even
// when the index was already current and Qt reports no change.
void cxObjectsComboControl::SelectByCode(int32_t index)
{
    ++filling_;
    combo_->setCurrentIndex(index);
    --filling_;
    if (index >= 0)
        emit Click();
}

void cxObjectsComboControl::Subscribe()
{
    // Properties can be read more than once; a second connection would refill the combo twice for
    // each notice.
    if (subscribed_)
        return;
    subscribed_ = true;
    connect(CreateAppEventHub(), &AppEvents::FolderChanged, this,
            [this] { Guard(QStringLiteral("mAppEvents_FolderChanged"), [this] { Refill(); }); });
}

void cxObjectsComboControl::InitProperties()
{
    setStoredType(0);
    SetObjectTypeValue(0);
    setDataSource(QString());
    Refill();
}

void cxObjectsComboControl::ReadProperties(const PropertyBag &bag)
{
    SetRefilling(false);
    // Comes before the refill, which fills for the object type read here.
    ReadCommon(bag, true, true);
    Subscribe();
    Refill();
}

void cxObjectsComboControl::WriteProperties(PropertyBag &bag)
{
    WriteCommon(bag, true);
}
