// A list or tree whose items can be wider than their column: an item shown
// cut short gives its whole text as a tooltip, so a long folder, document or
// nutrient name can always be read.
#pragma once

class QAbstractItemView;
class QModelIndex;

namespace GlobalX {

// From now on the view answers a tooltip request over an item that shows cut
// short with the item's whole text; an item with a tooltip of its own, and an
// item shown whole, are left to the view as before.
void ShowCutItemsAsToolTips(QAbstractItemView *view);

// Whether the item's text is wider than the room the view gives it, inside
// the view's viewport.
bool IsItemTextCut(const QAbstractItemView *view, const QModelIndex &index);

} // namespace GlobalX
