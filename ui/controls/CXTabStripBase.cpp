// The shared tab strip: a QTabBar over a framed pane. The bar holds the tabs and
// their keys; the strip turns its selection changes into Click, its presses into
// MouseDown, and measures the tabs and the pane in twips.
#include "ui/controls/CXTabStripBase.h"

#include "ui/grid/widgets/GridKeys.h"

#include "common/CxError.h"
#include "common/TextConversions.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/WindowPlacementUi.h"

#include <QMouseEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

#include <algorithm>

namespace {

// The width of the frame the pane draws around the client area.
constexpr int kFramePixels = 2;

// The frame under the tabs, drawn as the style draws a tab page's frame.
class TabPane : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionTabWidgetFrame option;
        option.initFrom(this);
        option.shape = QTabBar::RoundedNorth;
        option.lineWidth = kFramePixels;
        painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
    }
};

const QString kKeyPrefix = QStringLiteral("K");

// Marks the strip's own changes of its tab list while it lives.
class ListChange {
public:
    explicit ListChange(int &depth) : depth_(depth) { ++depth_; }
    ~ListChange() { --depth_; }
    ListChange(const ListChange &) = delete;
    ListChange &operator=(const ListChange &) = delete;

private:
    int &depth_;
};

} // namespace

CXTabStripBase::CXTabStripBase(const QString &errorTag, QWidget *parent) : UserControl(errorTag, parent)
{
    pane_ = new TabPane(this);
    pane_->setObjectName(QStringLiteral("ClientFrame"));
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("TabStrip"));
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    tabs_->installEventFilter(this);
    connect(tabs_, &QTabBar::currentChanged, this, [this](int) {
        if (listChanges_ > 0)
            return;
        Guard(QStringLiteral("TabStrip_Click"), [this] { emit Click(SelectedTab()); });
    });
}

int16_t CXTabStripBase::SelectedTab() const
{
    return int16_t(tabs_->currentIndex());
}

void CXTabStripBase::SetSelectedTab(int16_t position)
{
    checkPosition(position);
    if (tabs_->currentIndex() == position)
        emit Click(position);
    else
        tabs_->setCurrentIndex(position); // the bar's change comes back as Click
    Guard(QStringLiteral("UserControl_Resize"), [this] { Layout(); });
}

int32_t CXTabStripBase::TabCount() const
{
    return tabs_->count();
}

void CXTabStripBase::SetTabCount(int32_t count)
{
    if (count < 0)
        throw CxError(CxErr::InvalidPropertyValue);
    ListChange change(listChanges_);
    while (tabs_->count() < count)
        tabs_->addTab(QString());
    while (tabs_->count() > count)
        tabs_->removeTab(tabs_->count() - 1);
}

QString CXTabStripBase::TabCaption(int16_t position) const
{
    checkPosition(position);
    return tabs_->tabText(position);
}

void CXTabStripBase::SetTabCaption(int16_t position, const QString &caption)
{
    growTo(position);
    const QString trimmed = GlobalX::TrimBlanks(caption);
    if (!WritesEqualCaptions() && tabs_->tabText(position) == trimmed)
        return;
    tabs_->setTabText(position, trimmed);
}

QString CXTabStripBase::TabKey(int16_t position) const
{
    checkPosition(position);
    return tabs_->tabData(position).toString().mid(kKeyPrefix.size());
}

void CXTabStripBase::SetTabKey(int16_t position, const QString &key)
{
    checkWritable(position);
    const QString stored = kKeyPrefix + GlobalX::TrimBlanks(key);
    for (int i = 0; i < tabs_->count(); ++i)
        if (i != position && tabs_->tabData(i).toString() == stored)
            throw CxError(CxErr::DuplicateKey);
    growTo(position);
    tabs_->setTabData(position, stored);
}

void CXTabStripBase::RemoveAllTabs()
{
    SetTabCount(0);
}

int32_t CXTabStripBase::TabIndexFromKey(const QString &key) const
{
    const QString stored = kKeyPrefix + key;
    for (int i = 0; i < tabs_->count(); ++i)
        if (tabs_->tabData(i).toString() == stored)
            return i;
    return -1;
}

int32_t CXTabStripBase::SelectedTabTop() const
{
    return selectedTabPixels().top() * Win32API::TwipsPerPixelY();
}

int32_t CXTabStripBase::SelectedTabLeft() const
{
    return selectedTabPixels().left() * Win32API::TwipsPerPixelX();
}

int32_t CXTabStripBase::SelectedTabWidth() const
{
    return selectedTabPixels().width() * Win32API::TwipsPerPixelX();
}

int32_t CXTabStripBase::SelectedTabHeight() const
{
    return selectedTabPixels().height() * Win32API::TwipsPerPixelY();
}

int32_t CXTabStripBase::Clientleft() const
{
    return innerTwips_.left() + kFramePixels * Win32API::TwipsPerPixelX();
}

int32_t CXTabStripBase::ClientTop() const
{
    return innerTwips_.top() + ClientTopWithinStrip();
}

int32_t CXTabStripBase::ClientWidth() const
{
    return GlobalX::NonNegative(innerTwips_.width() - 2 * kFramePixels * Win32API::TwipsPerPixelX());
}

int32_t CXTabStripBase::ClientHeight() const
{
    return GlobalX::NonNegative(innerTwips_.height() - ClientTopWithinStrip() -
                                kFramePixels * Win32API::TwipsPerPixelY());
}

void CXTabStripBase::PlaceInnerStrip(const QRect &twips)
{
    innerTwips_ = twips;
    const QRect pixels = GlobalX::TwipsRectInPixels(this, twips);
    const int row = rowHeight();
    const int paneTop = row - tabs_->style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, tabs_);
    tabs_->setGeometry(pixels.x(), pixels.y(), pixels.width(), row);
    pane_->setGeometry(pixels.x(), pixels.y() + paneTop, pixels.width(), std::max(0, pixels.height() - paneTop));
    tabs_->raise();
}

int32_t CXTabStripBase::ClientTopWithinStrip() const
{
    const int overlap = tabs_->style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, tabs_);
    return (rowHeight() - overlap + kFramePixels) * Win32API::TwipsPerPixelY();
}

bool CXTabStripBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tabs_ && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        const QPointF at = press->position();
        Guard(QStringLiteral("TabStrip_MouseDown"), [this, press, at] {
            emit MouseDown(int16_t(GridInput::MouseButtonsOf(press->button())),
                           int16_t(GridInput::ShiftStateOf(press->modifiers())),
                           float(at.x() * Win32API::TwipsPerPixelX()), float(at.y() * Win32API::TwipsPerPixelY()));
        });
    }
    return UserControl::eventFilter(watched, event);
}

void CXTabStripBase::checkPosition(int position) const
{
    if (position < 0 || position >= tabs_->count())
        throw CxError(CxErr::SubscriptOutOfRange);
}

void CXTabStripBase::checkWritable(int position) const
{
    if (position < 0)
        throw CxError(CxErr::SubscriptOutOfRange);
}

void CXTabStripBase::growTo(int16_t position)
{
    checkWritable(position);
    ListChange change(listChanges_);
    while (tabs_->count() <= position)
        tabs_->addTab(QString());
}

QRect CXTabStripBase::selectedTabPixels() const
{
    const int current = tabs_->currentIndex();
    if (current < 0)
        return QRect(0, 0, 0, 0);
    return tabs_->tabRect(current).translated(tabs_->pos());
}

int CXTabStripBase::rowHeight() const
{
    if (tabs_->count() > 0)
        return tabs_->sizeHint().height();
    // An empty bar has no height of its own: measure one blank tab in its font.
    QTabBar probe;
    probe.setFont(tabs_->font());
    probe.addTab(QString());
    return probe.sizeHint().height();
}
