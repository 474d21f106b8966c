// The warnings list: rows and caption come from the editor's warnings rules,
// the strip folds and unfolds the list on a click.
#include "editor/widgets/WarningsCtl.h"

#include "common/widgets/UxThemeMod.h"
#include "common/widgets/WindowPlacementUi.h"
#include "editor/WarningsRows.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

#include <algorithm>

namespace {
// Rounds to the nearest pixel, where whole-number division would cut off: 100 twips at 15 a pixel
// is 6.67 and becomes 7, not 6. Both scales must be above zero.
QRect ToPixels(const QRect &twips, int px, int py)
{
    return QRect(qRound(double(twips.left()) / px), qRound(double(twips.top()) / py),
                 qRound(double(twips.width()) / px), qRound(double(twips.height()) / py));
}

// Works on a copy of the widget's palette, so its other colour roles stay as they were.
void SetColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}
} // namespace

WarningsCtl::WarningsCtl(QWidget *parent)
    : UserControl(QStringLiteral("WarningsCtl"), parent), unfoldedHeight_(WarningsRules::UnfoldedHeight)
{
    lbFrame_ = new QFrame(this);
    lbFrame_->setObjectName(QStringLiteral("LBFrame"));
    lbFrame_->setFrameShape(QFrame::NoFrame);
    list_ = new QListWidget(lbFrame_);
    list_->setObjectName(QStringLiteral("List"));
    summaryPane_ = new QFrame(this);
    summaryPane_->setObjectName(QStringLiteral("SummaryPane"));
    summaryPane_->setFrameShape(QFrame::NoFrame);
    summaryMsg_ = new QLabel(QStringLiteral("Click to show..."), summaryPane_);
    summaryMsg_->setObjectName(QStringLiteral("SummaryMsg"));
    summaryMsg_->setProperty("Tag", QStringLiteral("MAININSTRUCTION"));
    summaryMsg_->setAttribute(Qt::WA_TranslucentBackground);
    summaryMsg_->adjustSize();

    // Frames and labels have no click signal, so the strip's clicks are caught in eventFilter. The
    // list is watched there too, for the loss of focus.
    summaryPane_->installEventFilter(this);
    summaryMsg_->installEventFilter(this);
    list_->installEventFilter(this);
    // Click carries no row; a receiver asks CurrentNutID for the selected one.
    connect(list_, &QListWidget::itemClicked, this, [this] { emit Click(); });
    setColours();
}

void WarningsCtl::ReadProperties(const PropertyBag &bag)
{
    // Nothing is stored: this is the control's set-up when its form loads.
    (void)bag;
    // The order matters: the font sets the label's height, and Layout takes the strip's height
    // from that label.
    FollowContainerFont();
    summaryMsg_->adjustSize();
    Layout();
}

void WarningsCtl::setColours()
{
    const QColor tipBack = QApplication::palette().color(QPalette::ToolTipBase);
    for (QWidget *w : {static_cast<QWidget *>(list_), static_cast<QWidget *>(summaryPane_)}) {
        // Base and Window are both set because a list paints its rows' background with Base and a
        // plain frame fills itself with Window. The frame is filled only because of
        // setAutoFillBackground.
        SetColour(w, QPalette::Base, tipBack);
        SetColour(w, QPalette::Window, tipBack);
        w->setAutoFillBackground(true);
    }
    SetColour(list_, QPalette::Text, QColor(100, 50, 0));
    SetColour(summaryMsg_, QPalette::WindowText, UxThemeMod::TextStyleColour(1));
}

void WarningsCtl::AmbientChanged(const QString &propertyName)
{
    if (propertyName != QLatin1String("Font"))
        return;
    FollowContainerFont();
    TakeContainerBackColour();
    summaryMsg_->adjustSize();
}

void WarningsCtl::SetWarnings(const KeyedCollection<QString> *warnings)
{
    Guard(QStringLiteral("SetWarnings"), [this, warnings] {
        list_->clear();
        // The list is already cleared at this point, so null and an empty collection both leave it
        // without rows.
        if (!warnings || warnings->IsEmpty())
            return;
        QStringList items;
        warnings->ForEach([&items](const QString &, const QString &item) { items << item; });
        const WarningRows rows = WarningsRules::SplitWarnings(items);
        for (const QString &text : rows.rows) {
            auto *row = new QListWidgetItem(text, list_);
            // Each row carries 0 as its id, so CurrentNutID gives 0 for a selected row and -1 when
            // none is selected.
            row->setData(Qt::UserRole, 0);
        }
        errorCount_ = rows.errors;
        warningCount_ = rows.warnings;
        refreshSummary();
    });
}

int16_t WarningsCtl::count() const
{
    return static_cast<int16_t>(list_->count());
}

int32_t WarningsCtl::CurrentNutID() const
{
    const QList<QListWidgetItem *> selected = list_->selectedItems();
    if (selected.isEmpty())
        return -1;
    return selected.first()->data(Qt::UserRole).toInt();
}

// The caption depends on the row count, both counters and the fold state, so call this after
// changing any of them. The label is in no layout and has to be sized to its new text by hand.
void WarningsCtl::refreshSummary()
{
    summaryMsg_->setText(WarningsRules::SummaryCaption(list_->count(), errorCount_, warningCount_, unfolded_));
    summaryMsg_->adjustSize();
    SetColour(summaryMsg_, QPalette::WindowText, QColor(255, 0, 0));
}

// The state flips first because the caption and Layout both read it. Resized goes out last, when
// the control already has its new height.
void WarningsCtl::toggleFold()
{
    unfolded_ = !unfolded_;
    refreshSummary();
    Layout();
    emit Resized();
}

// The label's height plus 4 pixels, in twips: a label 16 pixels high at 15 twips a pixel gives 20
// * 15 = 300.
int32_t WarningsCtl::stripHeightTwips() const
{
    return (summaryMsg_->height() + 4) * Win32API::TwipsPerPixelY();
}

// Sets the control's own height first, to the strip alone when folded or to unfoldedHeight_ when
// unfolded, and then places the children inside it.
void WarningsCtl::Layout()
{
    if (nesting_ > 0)
        return;
    const int px = Win32API::TwipsPerPixelX();
    const int py = Win32API::TwipsPerPixelY();
    const int32_t stripHeight = stripHeightTwips();
    // If the resize leads back into Layout, that inner call returns at once; otherwise the
    // children would be placed twice or the calls could go on nesting.
    ++nesting_;
    const int32_t ownHeight = unfolded_ ? unfoldedHeight_ : stripHeight;
    resize(width(), qRound(double(ownHeight) / py));
    --nesting_;

    // Measured after the resize, so the rules work with the new height.
    const QRect scale(0, 0, width() * px, height() * py);
    const QRect frameTwips(lbFrame_->x() * px, lbFrame_->y() * py, lbFrame_->width() * px, lbFrame_->height() * py);
    const WarningsPlaces places = WarningsRules::Places(scale, stripHeight, unfolded_, frameTwips, px, py);
    summaryPane_->setGeometry(ToPixels(places.strip, px, py));
    // Centres the label: a 20 pixel strip with a 16 pixel label gives 2. A label taller than the
    // strip stays at 0 and does not slip above the edge.
    summaryMsg_->move(2, std::max(0, (summaryPane_->height() - summaryMsg_->height()) / 2));
    if (places.frameVisible) {
        lbFrame_->setGeometry(ToPixels(places.frame, px, py));
        lbFrame_->show();
    } else {
        lbFrame_->hide();
    }
    // The list is a child of the frame, so its place counts from the frame's corner, not from the
    // control's.
    list_->setGeometry(ToPixels(places.list, px, py));
}

bool WarningsCtl::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == summaryPane_ || watched == summaryMsg_) && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Guard(QStringLiteral("SummaryPane_Click"), [this] { toggleFold(); });
        // The release stops here. A label passes on mouse events it does not use, so the strip
        // below would get the same click and fold the list straight back.
        return true;
    }
    if (watched == list_ && event->type() == QEvent::FocusOut) {
        // Leaving the list leaves no row selected.
        list_->clearSelection();
        // Clearing the selection leaves the current row in place, so that is reset as well. From
        // then on CurrentNutID gives -1.
        list_->setCurrentRow(-1);
    }
    return UserControl::eventFilter(watched, event);
}
