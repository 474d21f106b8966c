// The checked list: the grid list box's items, guard and hover, with a check
// state in every item's cell, toggled by the grid's click and Space, and a
// selection bar that shows only while the grid has the focus.
#include "ui/controls/CxCheckedListBox.h"

#include "ui/grid/widgets/GridView.h"

#include <QEvent>

ListBoxEx::Flavour CxCheckedListBox::checkedFlavour()
{
    Flavour f;
    f.framed = false;
    f.growBy = 50;
    f.trimsFillers = false;
    f.clicksOnRowChange = false;
    f.hoverRestarts = false;
    return f;
}

CxCheckedListBox::CxCheckedListBox(QWidget *parent) : ListBoxEx(parent, checkedFlavour())
{
    setDisableStyle(DisableStyle::OwnEnabled);
    // The check behaviour answers the grid directly, outside the error frame.
    connect(Grid(), &GridView::Click, this, [this] { gridClick(); });
    connect(Grid(), &GridView::KeyPress, this, [this](int &keyAscii) { gridKeyPress(keyAscii); });
    Grid()->installEventFilter(this);
}

void CxCheckedListBox::ReadProperties(const PropertyBag &)
{
    SetUpGrid();
    focusedSelBack_ = Grid()->BackColorSel();
    focusedSelFore_ = Grid()->ForeColorSel();
}

void CxCheckedListBox::WriteRow(int32_t index, const QString &text)
{
    ListBoxEx::WriteRow(index, text);
    Grid()->Model()->SetCellChecked(index, 0, text.isEmpty() ? GridCodes::NoCheckbox : GridCodes::Unchecked);
}

void CxCheckedListBox::SetText(const QString &text)
{
    const int32_t current = ListIndex();
    if (current >= 0 && current <= ListCount() - 1)
        SetList(current, text);
}

bool CxCheckedListBox::Selected(int32_t index) const
{
    return Grid()->Model()->CellChecked(index, 0) == GridCodes::Checked;
}

void CxCheckedListBox::SetSelected(int32_t index, bool checked)
{
    Grid()->Model()->SetCellChecked(index, 0, checked ? GridCodes::Checked : GridCodes::Unchecked);
}

bool CxCheckedListBox::Enabled() const
{
    return Grid()->isEnabled();
}

void CxCheckedListBox::SetEnabled(bool enabled)
{
    Grid()->setEnabled(enabled);
}

int32_t CxCheckedListBox::SelCount() const
{
    int32_t count = 0;
    const int32_t items = ListCount();
    for (int32_t i = 0; i < items; ++i)
        count += Selected(i) ? 1 : 0;
    return count;
}

void CxCheckedListBox::toggle(int32_t index)
{
    SetSelected(index, !Selected(index));
    Grid()->viewport()->update();
    emit Click();
}

void CxCheckedListBox::gridClick()
{
    // The column under the pointer does not matter: the list has one.
    const int32_t row = Grid()->MouseRow();
    if (row >= 0 && row < ListCount())
        toggle(row);
}

void CxCheckedListBox::gridKeyPress(int keyAscii)
{
    const int32_t current = ListIndex();
    if (keyAscii == ' ' && current >= 0 && current <= ListCount() - 1)
        toggle(current);
}

bool CxCheckedListBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Grid()) {
        if (event->type() == QEvent::FocusIn) {
            Grid()->SetBackColorSel(focusedSelBack_);
            Grid()->SetForeColorSel(focusedSelFore_);
        } else if (event->type() == QEvent::FocusOut) {
            // No bar on the current row while another control has the focus.
            Grid()->SetBackColorSel(Grid()->BackColor());
            Grid()->SetForeColorSel(Grid()->ForeColor());
        }
    }
    return ListBoxEx::eventFilter(watched, event);
}
