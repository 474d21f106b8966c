// A click that changes the current row announces it through the row change; a
// click on the row that is current already changes none and announces it
// through the click itself, so no click is announced twice.
#include "interview/dietaryhistory/widgets/ChoiceList.h"

#include <QMouseEvent>
#include <algorithm>

ChoiceList::ChoiceList(QWidget *parent) : QListWidget(parent)
{
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!showing_ && row >= 0)
            emit Chosen(row);
    });
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const int row = this->row(item);
        if (row >= 0 && row == rowAtPress_)
            emit Chosen(row);
        rowAtPress_ = -2;
    });
}

void ChoiceList::setChoices(const QStringList &captions)
{
    ++showing_;
    clear();
    addItems(captions);
    setCurrentRow(-1);
    --showing_;
}

void ChoiceList::showChoice(int row)
{
    ++showing_;
    if (row < 0 || row >= count()) {
        setCurrentRow(-1);
        clearSelection();
    } else {
        setCurrentRow(row);
        scrollToItem(item(row));
    }
    --showing_;
}

int ChoiceList::rowHeight() const
{
    if (count() > 0)
        return std::max(1, sizeHintForRow(0));
    QListWidget probe;
    probe.setFont(font());
    probe.addItem(QStringLiteral("0"));
    return std::max(1, probe.sizeHintForRow(0));
}

void ChoiceList::mousePressEvent(QMouseEvent *event)
{
    rowAtPress_ = currentRow();
    QListWidget::mousePressEvent(event);
}
