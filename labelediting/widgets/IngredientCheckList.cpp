// The shared check list: a tick that the program sets emits itemChanged just as
// a user's does, so IsSuppressUpdate keeps a fill silent; the last tick seen is
// kept on each entry so that a change of text alone is no tick change.
#include "labelediting/widgets/IngredientCheckList.h"

#include "common/widgets/ControlHelpers.h"

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>

namespace {
constexpr int CheckListLastTickRole = Qt::UserRole + 1;
}

IngredientCheckList::IngredientCheckList(const QString &errorTag, QWidget *parent) : UserControl(errorTag, parent)
{
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("List"));
    list_->setUniformItemSizes(true);
    // Mouse events of an item view arrive at its viewport, so a filter on the list itself would
    // miss the press.
    list_->viewport()->installEventFilter(this);
    connect(list_, &QListWidget::itemChanged, this, &IngredientCheckList::itemChanged);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int) {
        Guard(QStringLiteral("List_Click"), [this] { List_Click(); });
    });
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem *) {
        // A click on the entry that was current already changes no row.
        if (rowAtPress_ == list_->currentRow())
            Guard(QStringLiteral("List_Click"), [this] { List_Click(); });
        // -2 is neither a row nor the -1 of no current row, so a click without a noted press
        // matches nothing.
        rowAtPress_ = -2;
    });
}

std::vector<CheckEntry> IngredientCheckList::Entries() const
{
    std::vector<CheckEntry> entries;
    entries.reserve(size_t(list_->count()));
    for (int i = 0; i < list_->count(); ++i) {
        const QListWidgetItem *item = list_->item(i);
        entries.push_back({item->text(), item->checkState() == Qt::Checked});
    }
    return entries;
}

void IngredientCheckList::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

// The row must exist, since its item is used unchecked.
void IngredientCheckList::setEntry(int row, const CheckEntry &entry)
{
    QListWidgetItem *item = list_->item(row);
    if (item->text() != entry.Text)
        item->setText(entry.Text);
    if ((item->checkState() == Qt::Checked) != entry.Ticked)
        item->setCheckState(entry.Ticked ? Qt::Checked : Qt::Unchecked);
}

void IngredientCheckList::appendEntry(const CheckEntry &entry)
{
    auto *item = new QListWidgetItem(entry.Text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(CheckListLastTickRole, false);
    list_->addItem(item);
    // Ticked only once in the list, so that itemChanged runs and brings the last tick to true;
    // ticked before addItem, the entry would keep false there and a later change of text would
    // pass for a tick.
    if (entry.Ticked)
        item->setCheckState(Qt::Checked);
}

void IngredientCheckList::itemChanged(QListWidgetItem *item)
{
    const bool ticked = item->checkState() == Qt::Checked;
    if (item->data(CheckListLastTickRole).toBool() == ticked)
        return;
    {
        const QSignalBlocker quiet(list_);
        // Storing the tick raises itemChanged again, hence the blocker. This happens during a fill
        // too, so the user's next tick is compared with what the fill left.
        item->setData(CheckListLastTickRole, ticked);
    }
    const int row = list_->row(item);
    Guard(QStringLiteral("List_ItemCheck"), [this, row] { List_ItemCheck(row); });
}

void IngredientCheckList::List_ItemCheck(int row)
{
    (void)row;
    if (isSuppressUpdate_)
        return;
    // The document is written first, so whoever handles Changed finds the new ticks in it.
    UpdateDoc();
    emit Changed();
}

void IngredientCheckList::List_Click()
{
    // Clearing the list reports row -1, which must not write. A click on a box can write twice,
    // for the tick and for the click, so UpdateDoc has to bear repetition.
    if (list_->currentRow() >= 0)
        List_ItemCheck(list_->currentRow());
}

void IngredientCheckList::AmbientChanged(const QString &propertyName)
{
    if (propertyName.compare(QLatin1String("Font"), Qt::CaseInsensitive) == 0)
        FollowContainerFont();
    TakeContainerBackColour();
}

void IngredientCheckList::Layout()
{
    list_->setGeometry(0, 0, width(), height());
}

bool IngredientCheckList::eventFilter(QObject *watched, QEvent *event)
{
    // The filter runs before the list handles the press, so this is still the row current before
    // the click.
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonPress)
        rowAtPress_ = list_->currentRow();
    return UserControl::eventFilter(watched, event);
}
