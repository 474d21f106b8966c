// The debug window and the port through which the diagnostics module creates,
// shows, fills and unloads it. The port lives as long as its window: when the
// user closes the window, the module is told and the port goes with it.
#include "startwindows/DebugWin.h"

#include "common/diagnostics/DebugMod.h"
#include "common/TextConversions.h"
#include "common/widgets/WindowPlacementUi.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QPointer>
#include <QScreen>

namespace {

constexpr int32_t kDebugWinProcFormResize = 98893;

// The designed inner area, in twips.
constexpr int kInnerWidthTwips = 2070;
constexpr int kInnerHeightTwips = 2235;

constexpr int kNormalHeightTwips = 4000;
constexpr int kBottomGapTwips = 500;

// The caption grows by one dot a line; past this length it starts again.
constexpr int kLongestCaption = 30;
// A list holding more lines than this is emptied before the next line.
constexpr int kMostLinesKept = 1000;

const QString kCaption = QStringLiteral("Debug");

// Owns both its window and itself, so it must be created with new. Its life ends once, through
// Unload or windowGone, and the pointer held by the diagnostics module must not be used after
// either.
class DebugWinPort : public DebugMod::DebugWindowPort {
public:
    DebugWinPort() : window_(new DebugWin)
    {
        // These lambdas capture the port without a context object, so Qt does not drop the
        // connections when the port goes; disconnectWindow has to.
        closed_ = QObject::connect(window_, &DebugWin::Closed, [this] { windowGone(); });
        // Covers a window deleted without being closed, for example along with the owner it was
        // given in ShowModeless.
        destroyed_ = QObject::connect(window_, &QObject::destroyed, [this] {
            // Cleared so that windowGone does not call deleteLater on an object already being
            // destroyed.
            window_ = nullptr;
            windowGone();
        });
    }

    bool IsVisible() const override { return window_ && window_->isVisible(); }

    void ShowModeless(QObject *ownerWindow) override
    {
        if (!window_)
            return;
        auto *owner = qobject_cast<QWidget *>(ownerWindow);
        // The flags are passed again because setParent without them would turn the tool window
        // into an embedded child. Reparenting also hides the window, so show has to follow.
        if (owner && window_->parentWidget() != owner)
            window_->setParent(owner, window_->windowFlags());
        window_->show();
    }

    void AppendLine(const QString &line) override
    {
        if (window_)
            window_->AddItem(line);
    }

    void Unload() override
    {
        // Must come first: deleting the window emits destroyed, which would run windowGone and
        // delete the port a second time.
        disconnectWindow();
        delete window_.data();
        delete this;
    }

private:
    void disconnectWindow()
    {
        QObject::disconnect(closed_);
        QObject::disconnect(destroyed_);
    }

    // The window went away without being unloaded through the port.
    void windowGone()
    {
        disconnectWindow();
        DebugMod::DebugWindowGone(this);
        // Deferred because the call can come from inside the window's own closeEvent, which still
        // has to return.
        if (window_)
            window_->deleteLater();
        // No member may be touched after this.
        delete this;
    }

    QPointer<DebugWin> window_;
    QMetaObject::Connection closed_;
    QMetaObject::Connection destroyed_;
};

} // namespace

DebugWin::DebugWin(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      list_(new QListWidget(this))
{
    setObjectName(QStringLiteral("DebugWin"));
    setWindowTitle(kCaption);
    list_->setObjectName(QStringLiteral("debuglist"));

    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    // At 15 twips per pixel this gives 138 by 149 pixels.
    resize(kInnerWidthTwips / tx, kInnerHeightTwips / ty);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const QSize frameExtra = frameGeometry().size() - size();
        const Placement place = PlaceOnScreen(area.width() * tx, area.height() * ty,
                                              frameGeometry().width() * tx, DebugMod::DeveloperMode);
        // The placement height includes the frame while resize sets the inner area, so the frame's
        // share is taken off.
        resize(width(), qMax(0, place.height / ty - frameExtra.height()));
        move(area.x() + place.left / tx, area.y() + place.top / ty);
    }
    // A hidden window gets its resize event only when shown, so the list is fitted here as well.
    list_->setGeometry(rect());
}

// Puts the window at the right edge, 500 twips above the bottom. On a screen of 28800 by 16200
// twips, a window 2100 wide gets left 26700, height 4000 and top 11700; in developer mode the
// height is 15700 and the top 0.
DebugWin::Placement DebugWin::PlaceOnScreen(int screenWidthTwips, int screenHeightTwips, int windowWidthTwips,
                                            bool developerMode)
{
    Placement place;
    place.height = GlobalX::NonNegative(developerMode ? screenHeightTwips - kBottomGapTwips : kNormalHeightTwips);
    place.left = GlobalX::NonNegative(screenWidthTwips - windowWidthTwips);
    place.top = GlobalX::NonNegative(screenHeightTwips - place.height - kBottomGapTwips);
    return place;
}

void DebugWin::AddItem(const QString &text)
{
    const QString caption = windowTitle();
    // From the five letters of the plain caption, 26 lines bring it to 31 characters and the 27th
    // resets it.
    setWindowTitle(caption.size() > kLongestCaption ? kCaption : caption + QLatin1Char('.'));
    // Tested before adding, so the list peaks at 1001 lines and the next one starts it afresh.
    if (list_->count() > kMostLinesKept)
        list_->clear();
    list_->addItem(text);
    // Keeps the newest line in view and makes it the one LastMsg and SetLastMsg work on.
    list_->setCurrentRow(list_->count() - 1);
    // Paints at once, so the line appears even while the program is too busy to return to its
    // message loop.
    list_->repaint();
}

void DebugWin::Clear()
{
    list_->clear();
}

QString DebugWin::LastMsg() const
{
    const QListWidgetItem *item = list_->currentItem();
    return list_->count() > 0 && item ? item->text() : QString();
}

void DebugWin::SetLastMsg(const QString &text)
{
    if (QListWidgetItem *item = list_->currentItem(); list_->count() > 0 && item)
        item->setText(text);
}

void DebugWin::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    DebugMod::RunEntryPoint(kDebugWinProcFormResize, objectName(), QStringLiteral("98893"),
                            [&] { list_->setGeometry(rect()); });
}

void DebugWin::closeEvent(QCloseEvent *event)
{
    // The base class may refuse the close by ignoring the event, so Closed is emitted only once it
    // is accepted.
    QDialog::closeEvent(event);
    if (event->isAccepted())
        emit Closed();
}

void InstallDebugWindowFactory()
{
    DebugMod::SetDebugWindowFactory([]() -> DebugMod::DebugWindowPort * { return new DebugWinPort; });
}
