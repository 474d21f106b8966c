// The least form of the in-cell editor's food list: the editor's search shown
// as list entries, the selection kept in step both ways, and the list's clicks
// raised as its events.
#include "document/grid/widgets/FoodList2.h"

#include "common/widgets/ControlHelpers.h"
#include "ui/grid/widgets/GridKeys.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace {

int mouseButtonsOf(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? 1 : button == Qt::RightButton ? 2 : button == Qt::MiddleButton ? 4 : 0;
}

} // namespace

FoodList2::FoodList2(QWidget *parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("FoodList2"));
    // The edit box over the cell keeps the focus while the list is open.
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!mFilling)
            mListIndex = row >= 0 && row < mEntries.size() ? row : -1;
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!mFilling)
            emit AfterScroll();
    });
}

double FoodList2::NutrientValue(int32_t NutId, const QString &perunit) const
{
    (void)NutId;
    (void)perunit;
    return 0;
}

void FoodList2::Clear()
{
    GridFoodList::Clear();
    showEntries();
}

void FoodList2::Search()
{
    GridFoodList::Search();
    showEntries();
}

void FoodList2::setListIndex(int32_t index)
{
    GridFoodList::setListIndex(index);
    showListIndex();
}

void FoodList2::MoveSelection(int32_t by)
{
    GridFoodList::MoveSelection(by);
    showListIndex();
}

void FoodList2::Place(const QRect &twips)
{
    GridFoodList::Place(twips);
    setGeometry(mToPixels ? mToPixels(twips) : GlobalX::TwipsRectInPixels(this, twips));
}

void FoodList2::setVisible(bool on)
{
    QListWidget::setVisible(on);
    GridFoodList::setVisible(on);
    if (on)
        raise();
}

void FoodList2::showEntries()
{
    mFilling = true;
    clear();
    for (const FoodListEntry &entry : std::as_const(mEntries))
        addItem(entry.name);
    mFilling = false;
    showListIndex();
}

void FoodList2::showListIndex()
{
    mFilling = true;
    GlobalX::ShowListRow(this, mListIndex);
    mFilling = false;
}

void FoodList2::mouseReleaseEvent(QMouseEvent *event)
{
    const bool afterDoubleClick = mAfterDoubleClick;
    mAfterDoubleClick = false;
    QListWidget::mouseReleaseEvent(event);
    // A double click that chose a food has closed the list: its release is nobody's.
    if (isHidden())
        return;
    // A click on an entry is the list's click; a release anywhere else on the
    // control is its mouse-up.
    const QPoint at = event->position().toPoint();
    if (itemAt(at)) {
        if (!afterDoubleClick && event->button() == Qt::LeftButton)
            emit Click();
        return;
    }
    const double twipsX = at.x() * 1440.0 / logicalDpiX();
    const double twipsY = at.y() * 1440.0 / logicalDpiY();
    emit MouseUp(mouseButtonsOf(event->button()), GridInput::ShiftStateOf(event->modifiers()), float(twipsX),
                 float(twipsY));
}

void FoodList2::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListWidget::mouseDoubleClickEvent(event);
    mAfterDoubleClick = true;
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        emit DblClick();
}
