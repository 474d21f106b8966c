// The nutrient settings list over its rules. A fill adds its rows with the list
// hidden and quiet, so a host hears Changed only from the user; a header's
// check reaches its whole category and is heard once.
#include "dbadmin/lists/widgets/NutListCtl.h"

#include "dbadmin/lists/NutListRules.h"

#include "common/CxError.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "session/DBClass.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace {

// The first prompt is shown after a fill, the second when a category header becomes the current
// row.
const QString kClickANutrient = QStringLiteral("Click a nutrient for more information.");
const QString kClickOnANutrient = QStringLiteral("Click on a nutrient for more information.");

} // namespace

NutListCtl::NutListCtl(QWidget *parent) : UserControl(QStringLiteral("NutListCtl"), parent)
{
    setAutoFillBackground(true);
    QPalette surface = palette();
    // The window colour is set to the base colour, so the control's own surface matches the
    // background of its lists.
    surface.setColor(QPalette::Window, palette().color(QPalette::Base));
    setPalette(surface);

    groupLabel_ = new QLabel(QStringLiteral("Category:  "), this);
    groupLabel_->setObjectName(QStringLiteral("NGroupLabel"));
    groups_ = new QListWidget(this);
    groups_->setObjectName(QStringLiteral("NGroups"));
    nutsLabel_ = new QLabel(QStringLiteral("Nutrients/Components:  "), this);
    nutsLabel_->setObjectName(QStringLiteral("LabelNuts"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("NutListbox"));
    list_->setUniformItemSizes(true);
    description_ = new QPlainTextEdit(this);
    description_->setObjectName(QStringLiteral("Description"));
    description_->setReadOnly(true);
    description_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    description_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Starting places in twips, turned into pixels below. Layout reads some of them back, such as
    // the lists' left edges and the widths of the category list and the description, so they must
    // be set before the first Layout.
    const struct {
        QWidget *control;
        QRect twips;
    } places[] = {
        {groupLabel_, QRect(96, 96, 768, 192)},  {groups_, QRect(90, 360, 1932, 2508)},
        {nutsLabel_, QRect(1710, 90, 1725, 195)}, {list_, QRect(2160, 360, 1896, 2520)},
        {description_, QRect(4185, 360, 2400, 2556)},
    };
    for (const auto &place : places)
        place.control->setGeometry(GlobalX::TwipsRectInPixels(this, place.twips));
    groupLabel_->adjustSize();
    nutsLabel_->adjustSize();
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 6735, 6120)).size());

    // Typed characters are previewed here before any child sees them.
    for (QWidget *child : {static_cast<QWidget *>(groups_), static_cast<QWidget *>(list_),
                           static_cast<QWidget *>(description_)})
        child->installEventFilter(this);

    // currentRowChanged fires only when the row really changes, so code that wants the click's
    // effect on a row already current has to call the handler itself.
    connect(groups_, &QListWidget::currentRowChanged, this,
            [this] { Guard(QStringLiteral("NGroups_Click"), [this] { categoryClicked(); }); });
    connect(list_, &QListWidget::currentRowChanged, this,
            [this] { Guard(QStringLiteral("NutListbox_Click"), [this] { rowClicked(); }); });
    connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        Guard(QStringLiteral("NutListbox_ItemCheck"), [this, item] { checkChanged(item); });
    });
}

void NutListCtl::SetAvailableNutrients(NutListRef available)
{
    available_ = std::move(available);
    // Cleared before the refill, because fill reads the flag when it builds the rows.
    onlyChecked_ = false;
    refillFromDatabase(true);
}

void NutListCtl::UpdateSettingsFrom(DBClass *db, bool keepChecks)
{
    // A null database leaves the rows alone. The one given here is not remembered: Save writes to
    // the database from SetDatabase.
    if (!db)
        return;
    fill(db->Nutrients(), db->DatabaseApplicationEdition(), keepChecks);
}

void NutListCtl::UpdateSettingsFromCollection(const NutrientsRef &nutrients, int32_t edition, bool keepChecks)
{
    fill(nutrients, edition, keepChecks);
}

void NutListCtl::SetDatabase(DBClass *db)
{
    db_ = db;
    refillFromDatabase(false);
}

void NutListCtl::refillFromDatabase(bool keepChecks)
{
    UpdateSettingsFrom(db_, keepChecks);
}

// Rebuilds both lists from a collection. The checked ids are gathered before the old rows go, and
// the rules then decide which rows and categories appear and which are checked. A null collection
// ends with both lists empty and no collection for the descriptions.
void NutListCtl::fill(const NutrientsRef &nutrients, int32_t edition, bool keepChecks)
{
    // Stays in force for the whole function, so no category change made here reaches
    // categoryClicked through the signal; it is called once, by hand, near the end.
    const QSignalBlocker quietGroups(groups_);
    groups_->clear();
    QSet<int32_t> kept;
    if (keepChecks)
        for (int row = 0; row < list_->count(); ++row)
            if (list_->item(row)->checkState() == Qt::Checked)
                kept.insert(list_->item(row)->data(Qt::UserRole).toInt());
    {
        // Without this, clearing could move the current row and run rowClicked on rows that are
        // about to vanish.
        const QSignalBlocker quietList(list_);
        list_->clear();
    }
    shown_ = nutrients;
    if (!nutrients)
        return;

    NutListRules::ShowOptions options;
    options.available = available_.get();
    options.onlyChecked = onlyChecked_;
    options.edition = edition;
    const NutListRules::Listing listing = NutListRules::BuildListing(*nutrients, options, kept, hiddenChecks_);

    // While this is set checkChanged ignores item changes. It must be reset after the rows are in,
    // or the user's own checks would go unheard.
    filling_ = true;
    list_->setVisible(false);
    {
        const QSignalBlocker quietList(list_);
        for (const NutListRules::Row &row : listing.rows) {
            auto *item = new QListWidgetItem(row.text);
            item->setData(Qt::UserRole, row.itemData);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(row.checked ? Qt::Checked : Qt::Unchecked);
            list_->addItem(item);
        }
        for (const NutListRules::Category &category : listing.categories) {
            auto *item = new QListWidgetItem(category.name, groups_);
            // The category keeps the id of its first nutrient, by which categoryClicked finds its
            // place in the other list.
            item->setData(Qt::UserRole, category.firstNutrientId);
        }
    }
    list_->setVisible(true);
    filling_ = false;
    if (groups_->count() > 0) {
        const QSignalBlocker quiet(groups_);
        groups_->setCurrentRow(0);
    }
    // The list's signals are live again here, so moving its current row runs rowClicked as a click
    // would.
    if (groups_->count() > 0)
        Guard(QStringLiteral("NGroups_Click"), [this] { categoryClicked(); });
    // Has to come last, as the category step above may have put another text in the description.
    description_->setPlainText(kClickANutrient);
}

// Brings the chosen category to the top of the nutrient list by looking for the row with the
// category's first nutrient id. If no row has that id, only the label changes and the list stays
// where it is.
void NutListCtl::categoryClicked()
{
    const int current = groups_->currentRow();
    if (current < 0)
        return;
    nutsLabel_->setText(QStringLiteral("Nutrients & Components"));
    nutsLabel_->adjustSize();
    const int32_t first = groups_->item(current)->data(Qt::UserRole).toInt();
    int found = -1;
    for (int row = 0; row < list_->count(); ++row)
        if (list_->item(row)->data(Qt::UserRole).toInt() == first) {
            found = row;
            break;
        }
    if (found < 0)
        return;
    // The row above the first nutrient is the category's header. With the nutrient at row 6, row 5
    // is scrolled to the top and made current; a nutrient at row 0 has nothing above it and is
    // used itself.
    const int top = found > 0 ? found - 1 : found;
    list_->scrollToItem(list_->item(top), QAbstractItemView::PositionAtTop);
    // Setting a row that is already current sends no signal, so the description is refreshed
    // directly.
    if (list_->currentRow() == top)
        rowClicked();
    else
        list_->setCurrentRow(top);
}

void NutListCtl::rowClicked()
{
    QListWidgetItem *item = list_->currentItem();
    if (!item)
        return;
    const int32_t id = item->data(Qt::UserRole).toInt();
    // Negative ids mark category headers, which have no description and do not count as a change
    // for the host.
    if (id < 0) {
        description_->setPlainText(kClickOnANutrient);
        return;
    }
    // Sent before the description is replaced, so a host that reads the control in its handler
    // still finds the previous text. If the collection lacks the id, that text stays.
    emit Changed();
    const NutrientRef n = shown_ ? shown_->Item(QString::number(id)) : nullptr;
    if (n)
        description_->setPlainText(NutListRules::DescriptionOf(*n));
}

void NutListCtl::checkChanged(QListWidgetItem *item)
{
    // Rows being added by a fill are not the user's doing.
    if (filling_ || !item)
        return;
    const int row = list_->row(item);
    if (item->data(Qt::UserRole).toInt() < 0) {
        // The rules work on plain ids, so the whole column is copied out and the header's row
        // number is passed along with it.
        std::vector<int32_t> data;
        data.reserve(size_t(list_->count()));
        for (int i = 0; i < list_->count(); ++i)
            data.push_back(list_->item(i)->data(Qt::UserRole).toInt());
        const NutListRules::Span span = NutListRules::CategoryRowsUnder(data, row);
        // Each row set below would otherwise come back into this function and raise its own
        // Changed; blocked, the whole category is reported once. The views still repaint, as only
        // the widget's signals are held.
        const QSignalBlocker quiet(list_);
        // The end is exclusive: a span from 1 to 3 sets rows 1 and 2 to the header's state.
        for (int i = span.first; i < span.end; ++i)
            list_->item(i)->setCheckState(item->checkState());
    }
    emit Changed();
}

// Both tests come before anything is written, so a missing database or collection leaves the data
// untouched. Header rows go along in the pairs with their negative ids, and what becomes of them
// is up to SaveChecks.
void NutListCtl::Save()
{
    if (!db_)
        throw CxError(CxErr::ObjectNotSet);
    const NutrientsRef nutrients = db_->Nutrients();
    if (!nutrients)
        throw CxError(CxErr::ObjectNotSet);
    std::vector<std::pair<int32_t, bool>> rows;
    rows.reserve(size_t(list_->count()));
    for (int row = 0; row < list_->count(); ++row)
        rows.emplace_back(list_->item(row)->data(Qt::UserRole).toInt(),
                          list_->item(row)->checkState() == Qt::Checked);
    NutListRules::SaveChecks(*db_, *nutrients, rows);
}

bool NutListCtl::ListEnabled() const
{
    return list_->isEnabled();
}

void NutListCtl::SetListEnabled(bool enabled)
{
    list_->setEnabled(enabled);
}

void NutListCtl::SetNGroup(const QString &name)
{
    // No early exit, so the last of several equal names wins; the comparison minds letter case.
    int match = -1;
    for (int row = 0; row < groups_->count(); ++row)
        if (groups_->item(row)->text() == name)
            match = row;
    if (match < 0)
        return;
    // An already current category would send no signal, so its click is run by hand under the same
    // guard name.
    if (groups_->currentRow() == match)
        Guard(QStringLiteral("NGroups_Click"), [this] { categoryClicked(); });
    else
        groups_->setCurrentRow(match);
}

QColor NutListCtl::BackColor() const
{
    return palette().color(QPalette::Window);
}

// The control and its two labels take the colour as their window colour and must fill their own
// background for it to show. The description is a text edit, which paints its surface with the
// base colour, so that role is set instead. The two lists keep their colours.
void NutListCtl::SetBackColor(const QColor &colour)
{
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(groupLabel_),
                       static_cast<QWidget *>(nutsLabel_)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, colour);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    QPalette p = description_->palette();
    p.setColor(QPalette::Base, colour);
    description_->setPalette(p);
}

void NutListCtl::SetOnlyShowSelectedNutrients(bool only)
{
    onlyChecked_ = only;
    refillFromDatabase(true);
}

void NutListCtl::DisableUI()
{
    SetListEnabled(false);
    GlobalX::DisableChildren(this);
}

void NutListCtl::ReadProperties(const PropertyBag &)
{
    // Nothing is kept with the host's design.
    onlyChecked_ = false;
}

void NutListCtl::AmbientChanged(const QString &propertyName)
{
    UserControl::AmbientChanged(propertyName);
    // Without a container the present colour stays.
    if (Container())
        SetBackColor(Container()->palette().color(QPalette::Window));
}

// The category list is placed first because the nutrient list takes its top and height, and the
// description then takes both from the nutrient list. The category and description widths are
// fixed, so the nutrient list absorbs any change in width. At width 700 with the list at 144 and a
// description of 160, the list gets 700 - 144 - 160 - 10 = 386 and the description runs from 540
// to 700.
void NutListCtl::Layout()
{
    const int gap = 10;
    // Qt sizes must not go below 0 here: at width 300 the same sum gives -14, so the list shrinks
    // to nothing and the description starts at 154.
    auto nonNegative = [](int v) { return v < 0 ? 0 : v; };
    // Only the width of the converted rectangle is used; its height is a filler.
    const int fifty = GlobalX::TwipsRectInPixels(this, QRect(0, 0, 50, 20)).width();
    const int twenty = GlobalX::TwipsRectInPixels(this, QRect(0, 0, 20, 20)).width();
    groups_->setGeometry(0, groups_->y(), groups_->width(), nonNegative(height() - groups_->y() - fifty));
    groupLabel_->move(groups_->x(), groupLabel_->y());
    list_->setGeometry(list_->x(), groups_->y(),
                       nonNegative(width() - list_->x() - description_->width() - gap), groups_->height());
    description_->setGeometry(list_->x() + list_->width() + gap, list_->y(), description_->width(), list_->height());
    nutsLabel_->resize(nonNegative(width() - nutsLabel_->x() - twenty), nutsLabel_->height());
}

// While locked, drops key presses that carry text, the space that toggles a check box among them.
// Arrow keys have no text and still move through the lists, and mouse clicks are not held back.
bool NutListCtl::eventFilter(QObject *watched, QEvent *event)
{
    if (locked_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->text().isEmpty())
            return true;
    }
    return UserControl::eventFilter(watched, event);
}
