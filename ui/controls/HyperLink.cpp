// The hyperlink label. The text element is a plain-text label sized to the
// text; the lit look lasts exactly while the timer runs, and the timer asks
// where the pointer is, because leaving the control quickly may bring no
// further pointer event.
#include "ui/controls/HyperLink.h"

#include "common/ShellServices.h"
#include "common/TextConversions.h"
#include "common/WebAddresses.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/UxThemeMod.h"
#include "common/widgets/WindowPlacementUi.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

#include <cmath>

namespace {

// The label g_ shows the link's text, lights up under the pointer and opens url_ when pressed. The
// event filter turns moves into pointerMoved and presses into pressed; once lit, the timer calls
// checkPointer until the pointer has gone. The address and caption setters both end in
// applyTextRule, which settles the shown text and lays it out. Values that code sets before the
// saved properties are read raise givenByCode_, and ReadProperties then falls back on them instead
// of on its own defaults.
constexpr int kWatchIntervalMs = 50;
// The link is this much wider than its text, and 1.2 times as high.
constexpr int kExtraWidthTwips = 100;
constexpr double kHeightFactor = 1.2;

} // namespace

HyperLink::HyperLink(QWidget *parent) : UserControl(QStringLiteral("HyperLink2"), parent)
{
    QPalette back = palette();
    back.setColor(QPalette::Window, QApplication::palette().color(QPalette::Active, QPalette::Base));
    setPalette(back);
    setAutoFillBackground(true);

    g_ = new QLabel(this);
    g_->setObjectName(QStringLiteral("g"));
    g_->setTextFormat(Qt::PlainText);
    g_->setWordWrap(false);
    g_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    g_->setContentsMargins(0, 0, 0, 0);
    g_->setAutoFillBackground(false);
    g_->setFocusPolicy(Qt::NoFocus);
    // Without tracking, moves would arrive only while a button is held, and the link would not
    // light up on hover.
    g_->setMouseTracking(true);
    g_->setCursor(Qt::PointingHandCursor);
    g_->installEventFilter(this);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer"));
    timer_->setInterval(kWatchIntervalMs);
    connect(timer_, &QTimer::timeout, this, [this] { Guard(QStringLiteral("Timer_Timer"), [this] { checkPointer(); }); });

    showLook(false);
}

HyperLink::~HyperLink()
{
    Guard(QStringLiteral("UserControl_Terminate"), [this] { timer_->stop(); });
}

void HyperLink::SetAlignment(int32_t value)
{
    // Once the properties have been read nothing overwrites the value, so only earlier calls need
    // the mark.
    if (!PropertiesRead())
        givenByCode_ = true;
    alignment_ = value;
    Layout();
}

void HyperLink::SetUrl(const QString &value)
{
    if (!PropertiesRead())
        givenByCode_ = true;
    url_ = value;
    applyTextRule();
}

void HyperLink::SetCaption(const QString &value)
{
    if (!PropertiesRead())
        givenByCode_ = true;
    // Trimming makes a caption of blanks count as empty, so it too gives way to the derived text.
    caption_ = value.trimmed();
    applyTextRule();
}

// A given caption wins, then the address with its macros expanded, then the placeholder. The
// placeholder's angle brackets show as typed because the label takes plain text.
void HyperLink::applyTextRule()
{
    // A derived text is stored as the caption, so it stays until a caption is given.
    if (caption_.isEmpty())
        caption_ = url_.isEmpty() ? QStringLiteral("<HyperLink>") : Win32API::ExpandUrlMacros(url_, false);
    g_->setText(caption_);
    Layout();
}

// Sets colour, underline and timer together, so that an active timer can stand for the lit state.
// The font starts from the control's own, not the label's, so an earlier underline is not carried
// over.
void HyperLink::showLook(bool lit)
{
    QPalette p = g_->palette();
    p.setColor(QPalette::WindowText, UxThemeMod::TextStyleColour(lit ? 10 : 9));
    g_->setPalette(p);
    QFont f = font();
    f.setUnderline(lit);
    g_->setFont(f);
    if (lit)
        timer_->start();
    else
        timer_->stop();
}

void HyperLink::ReadProperties(const PropertyBag &bag)
{
    // Layout treats any value but 4 as left, so 3 puts the text at the left edge.
    if (!givenByCode_)
        alignment_ = 3;
    showLook(false);
    TakeContainerBackColour();
    g_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The address must come before the caption. With both still empty, reading an empty caption
    // first would store the placeholder as the caption, and the address set after it would no
    // longer change the text.
    SetUrl(bag.ReadProperty(QStringLiteral("URL"), givenByCode_ ? url_ : QString()).ToString());
    SetCaption(bag.ReadProperty(QStringLiteral("Caption"), givenByCode_ ? caption_ : QString()).ToString());
    showLook(false);
}

void HyperLink::WriteProperties(PropertyBag &bag)
{
    bag.WriteProperty(QStringLiteral("URL"), url_, QString());
    bag.WriteProperty(QStringLiteral("Caption"), caption_, QString());
}

void HyperLink::AmbientChanged(const QString &propertyName)
{
    if (propertyName.compare(QLatin1String("Font"), Qt::CaseInsensitive) == 0) {
        // The control's own font has to be updated first, since the lines below and Layout both
        // measure or copy from it.
        FollowContainerFont();
        // The text takes the control's font, keeping its underline.
        QFont f = font();
        f.setUnderline(g_->font().underline());
        g_->setFont(f);
        Layout();
    } else if (propertyName.compare(QLatin1String("BackColor"), Qt::CaseInsensitive) == 0) {
        TakeContainerBackColour();
    }
}

// Sizes the label to its text, so that only the text answers the pointer. At 15 twips a pixel, a
// text 60 pixels wide and 16 high makes a link of 60 * 15 + 100 = 1000 by 240 * 1.2 = 288 twips.
// In a control 1500 by 300 twips it starts 6 twips down, and 500 from the left when the alignment
// is 4.
void HyperLink::Layout()
{
    const int twipsX = Win32API::TwipsPerPixelX();
    const int twipsY = Win32API::TwipsPerPixelY();
    const QFontMetrics metrics(font());
    const int linkWidth = metrics.horizontalAdvance(caption_) * twipsX + kExtraWidthTwips;
    const int linkHeight = static_cast<int>(std::lround(metrics.height() * twipsY * kHeightFactor));
    const int innerWidth = width() * twipsX;
    const int innerHeight = height() * twipsY;
    const int top = static_cast<int>(std::lround(GlobalX::NonNegative(innerHeight - linkHeight) / 2.0));
    const int left = alignment_ == 4 ? GlobalX::NonNegative(innerWidth - linkWidth) : 0;
    g_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(left, top, linkWidth, linkHeight)));
}

bool HyperLink::pointerOverText() const
{
    // A hidden link counts as left, which lets the timer stop even if the pointer has not moved.
    return g_->isVisible() && g_->rect().contains(g_->mapFromGlobal(QCursor::pos()));
}

void HyperLink::pointerMoved()
{
    // Already lit when the timer runs; skipping then avoids setting font and palette and
    // restarting the interval on every move.
    if (!timer_->isActive())
        showLook(true);
}

void HyperLink::checkPointer()
{
    // This also stops the timer, so the polling ends by itself, and the next move over the text
    // starts it again.
    if (!pointerOverText())
        showLook(false);
}

// Without an address a press does nothing and raises no signal. Otherwise a host can stop it at
// two points, Selected and then BeforeNavigate, by setting the flag it receives by reference; the
// second signal is reached only while the flag is still false.
void HyperLink::pressed()
{
    if (url_.isEmpty())
        return;
    bool cancel = false;
    emit Selected(cancel);
    if (cancel)
        return;
    emit BeforeNavigate(cancel);
    if (cancel)
        return;
    const bool opened = Win32API::OpenUrl(url_);
    // Raised after a failed opening too; the second argument tells the host which it was.
    emit AfterNavigate(url_, opened);
}

bool HyperLink::eventFilter(QObject *watched, QEvent *event)
{
    // A switched-off link (DisableUI) answers no pointer at all.
    if (watched == g_ && g_->isEnabled()) {
        switch (event->type()) {
        case QEvent::MouseMove:
            Guard(QStringLiteral("g_MouseMove"), [this] { pointerMoved(); });
            return true;
        case QEvent::MouseButtonPress:
            // The button is not looked at, so a press of any of them follows the link.
            Guard(QStringLiteral("g_MouseDown"), [this] { pressed(); });
            return true;
        case QEvent::MouseButtonDblClick:
            // The second press of a double click is no new press: the address
            // opens once.
            return true;
        default:
            break;
        }
    }
    return UserControl::eventFilter(watched, event);
}
