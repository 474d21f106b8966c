// The cut-item tooltip: the item's needed width, as its delegate lays it out
// (icon, check box and text), against the part of its cell the viewport shows.
#include "common/widgets/CutItemToolTips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyleOptionViewItem>
#include <QToolTip>

namespace {

// The options the view paints an item with (the maker is protected).
struct ItemOption : QAbstractItemView {
    static QStyleOptionViewItem Of(const QAbstractItemView *view)
    {
        QStyleOptionViewItem option;
        (view->*(&ItemOption::initViewItemOption))(&option);
        return option;
    }
};

class CutItemToolTipFilter : public QObject {
public:
    explicit CutItemToolTipFilter(QAbstractItemView *view) : QObject(view), view_(view) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip || watched != view_->viewport())
            return false;
        auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = view_->indexAt(help->pos());
        if (!index.isValid() || !index.data(Qt::ToolTipRole).toString().isEmpty())
            return false;
        if (!GlobalX::IsItemTextCut(view_, index))
            return false;
        QToolTip::showText(help->globalPos(), index.data(Qt::DisplayRole).toString(), view_->viewport(),
                           view_->visualRect(index));
        return true;
    }

private:
    QAbstractItemView *view_;
};

} // namespace

namespace GlobalX {

bool IsItemTextCut(const QAbstractItemView *view, const QModelIndex &index)
{
    if (!view || !index.isValid() || index.data(Qt::DisplayRole).toString().isEmpty())
        return false;
    QStyleOptionViewItem option = ItemOption::Of(view);
    const QRect cell = view->visualRect(index);
    option.rect = cell;
    const QSize needed = view->itemDelegateForIndex(index)->sizeHint(option, index);
    const QRect shown = cell.intersected(view->viewport()->rect());
    return needed.width() > shown.width();
}

void ShowCutItemsAsToolTips(QAbstractItemView *view)
{
    if (!view)
        return;
    view->viewport()->installEventFilter(new CutItemToolTipFilter(view));
}

} // namespace GlobalX
