// The least measures list: the editor's measures shown as list entries, the
// selection kept in step both ways, and the list's clicks raised as its events.
#include "document/gridcalc/widgets/MeasuresListBox.h"

#include "common/widgets/ControlHelpers.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

MeasuresListBox::MeasuresListBox(QWidget *parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("MeasuresListBox"));
    // The edit box over the cell keeps the focus while the list is open.
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!mFilling)
            mListIndex = row >= 0 && row < mShown.size() ? row : -1;
    });
}

void MeasuresListBox::setFilter(const QString &filter)
{
    GridMeasuresList::setFilter(filter);
    showMeasures();
}

void MeasuresListBox::Find(const QString &measure)
{
    GridMeasuresList::Find(measure);
    showListIndex();
}

void MeasuresListBox::setListIndex(int32_t index)
{
    GridMeasuresList::setListIndex(index);
    showListIndex();
}

void MeasuresListBox::MoveSelection(int32_t by)
{
    GridMeasuresList::MoveSelection(by);
    showListIndex();
}

int32_t MeasuresListBox::TextWidth() const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString &measure : mShown)
        widest = std::max(widest, metrics.horizontalAdvance(measure));
    return int32_t(std::lround(widest * 1440.0 / logicalDpiX()));
}

void MeasuresListBox::Place(const QRect &twips)
{
    GridMeasuresList::Place(twips);
    setGeometry(mToPixels ? mToPixels(twips) : GlobalX::TwipsRectInPixels(this, twips));
}

void MeasuresListBox::setVisible(bool on)
{
    QListWidget::setVisible(on);
    GridMeasuresList::setVisible(on);
    if (on)
        raise();
}

void MeasuresListBox::showMeasures()
{
    mFilling = true;
    clear();
    addItems(mShown);
    mFilling = false;
    showListIndex();
}

void MeasuresListBox::showListIndex()
{
    mFilling = true;
    GlobalX::ShowListRow(this, mListIndex);
    mFilling = false;
}

void MeasuresListBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool afterDoubleClick = mAfterDoubleClick;
    mAfterDoubleClick = false;
    QListWidget::mouseReleaseEvent(event);
    // A double click that chose a measure has closed the list: its release is nobody's.
    if (isHidden() || afterDoubleClick)
        return;
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        emit Click();
}

void MeasuresListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListWidget::mouseDoubleClickEvent(event);
    mAfterDoubleClick = true;
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        emit DblClick();
}
