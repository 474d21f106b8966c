// The prompt bar on screen: labels, separator, button frame and border placed
// in twips by the bar's layout, measured with the fonts they draw with, in the
// interview's colours.
#include "document/grid/widgets/PromptCtl.h"

#include "common/CxError.h"
#include "common/StartupFlags.h"
#include "common/widgets/UxThemeMod.h"
#include "common/widgets/WindowPlacementUi.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

QColor promptCtlBackColour()
{
    return MainModule::PopupBackColour.isValid() ? MainModule::PopupBackColour : QColor(250, 250, 250);
}

QColor promptCtlTextColour()
{
    return MainModule::PromptTextColour.isValid() ? MainModule::PromptTextColour : QColor(0, 0, 128);
}

void promptCtlSetBack(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Measures as the labels draw: a plain-text label with word wrap breaks its
// lines exactly where its font metrics do at the same width.
class PromptCtlMeasurer final : public PromptTextMeasurer {
public:
    PromptCtlMeasurer(const QLabel &label, const QPushButton &button) : mLabel(label), mButton(button) {}

    QSize WrappedSize(const QString &text, int32_t wrapWidth) const override
    {
        const int tx = Win32API::TwipsPerPixelX();
        const int ty = Win32API::TwipsPerPixelY();
        const QFontMetrics metrics(mLabel.font());
        if (text.isEmpty())
            return QSize(0, metrics.height() * ty);
        const int wrapPixels = std::max(1, wrapWidth / tx);
        const int flags = Qt::AlignLeft | Qt::AlignTop;
        const QRect oneLine = metrics.boundingRect(QRect(0, 0, INT_MAX / 2, INT_MAX / 2), flags, text);
        if (oneLine.width() <= wrapPixels)
            return QSize(oneLine.width() * tx, oneLine.height() * ty);
        const QRect wrapped =
            metrics.boundingRect(QRect(0, 0, wrapPixels, INT_MAX / 2), flags | Qt::TextWordWrap, text);
        return QSize(std::max(wrapPixels, wrapped.width()) * tx, wrapped.height() * ty);
    }

    int32_t CaptionWidth(const QString &caption) const override
    {
        return QFontMetrics(mButton.font()).horizontalAdvance(caption) * Win32API::TwipsPerPixelX();
    }

private:
    const QLabel &mLabel;
    const QPushButton &mButton;
};

QLabel *promptCtlLabel(QWidget *parent, const QString &name, const QString &caption)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(0);
    label->setIndent(0);
    label->setFocusPolicy(Qt::NoFocus);
    promptCtlSetBack(label, promptCtlBackColour());
    return label;
}

// The texts come with CR LF line breaks; the labels break lines at LF.
QString promptCtlLines(const QString &text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

} // namespace

PromptCtl::PromptCtl(QWidget *parent) : UserControl(QStringLiteral("PromptCtl"), parent)
{
    setObjectName(QStringLiteral("PromptCtl"));
    // The grid keeps the focus: Enter, F11 and F12 answer the bar from there.
    setFocusPolicy(Qt::NoFocus);
    promptCtlSetBack(this, promptCtlBackColour());

    mRect = new QFrame(this);
    mRect->setObjectName(QStringLiteral("rect"));
    mRect->setFrameShape(QFrame::Box);
    mRect->setFrameShadow(QFrame::Plain);
    mRect->setLineWidth(1);
    mRect->setAttribute(Qt::WA_TransparentForMouseEvents);
    {
        QPalette palette = mRect->palette();
        palette.setColor(QPalette::WindowText, UxThemeMod::ThemeBorderColour());
        mRect->setPalette(palette);
    }

    mMsg = promptCtlLabel(this, QStringLiteral("Msg"), QStringLiteral("test"));
    {
        QPalette palette = mMsg->palette();
        palette.setColor(QPalette::WindowText, promptCtlTextColour());
        mMsg->setPalette(palette);
        // Only the weight is the label's own: face and size follow the bar's font.
        QFont font;
        font.setBold(false);
        mMsg->setFont(font);
    }

    mSep = new QFrame(this);
    mSep->setObjectName(QStringLiteral("Sep"));
    mSep->setFrameShape(QFrame::NoFrame);
    promptCtlSetBack(mSep, UxThemeMod::ThemeBorderColour());
    mSep->hide();

    mInfoBox = promptCtlLabel(this, QStringLiteral("InfoBox"), QString());

    mFrame = new QFrame(this);
    mFrame->setObjectName(QStringLiteral("Frame"));
    mFrame->setFrameShape(QFrame::NoFrame);
    mFrame->setFocusPolicy(Qt::NoFocus);
    promptCtlSetBack(mFrame, promptCtlBackColour());
    mFrame->hide();

    const QString captions[2] = {QStringLiteral("No"), QStringLiteral("Sort")};
    for (int16_t index = 0; index < 2; ++index) {
        auto *widget = new QPushButton(captions[index], mFrame);
        widget->setObjectName(QStringLiteral("Button(%1)").arg(index));
        widget->setProperty("Index", index);
        widget->setFocusPolicy(Qt::NoFocus);
        widget->setAutoDefault(false);
        widget->hide();
        connect(widget, &QPushButton::clicked, this,
                [this, index] { Guard(QStringLiteral("Button_Click"), [this, index] { emit ButtonClick(index); }); });
        mButtons[index].widget = widget;
    }
    using namespace PromptBarMetrics;
    mButtons[0].twips = QRect(ButtonLeft, 0, MinButtonWidth, ButtonHeight);
    mButtons[1].twips = QRect(PromptButtonAfter(mButtons[0].twips), 0, MinButtonWidth, ButtonHeight);
    placeButton(mButtons[0]);
    placeButton(mButtons[1]);
    mRect->lower();
    Layout();
}

// ---- Texts

void PromptCtl::SetPrompt(const QString &message, const QString &info)
{
    mMessage = message;
    mInfo = info;
    Layout();
}

void PromptCtl::setPrompt(const QString &message)
{
    mMessage = message;
    Layout();
}

void PromptCtl::setInfo(const QString &info)
{
    mInfo = info;
    Layout();
}

// ---- Buttons

PromptCtl::ButtonState &PromptCtl::button(int16_t index)
{
    if (index != 0 && index != 1)
        throw CxError(CxErr::SubscriptOutOfRange);
    return mButtons[index];
}

const PromptCtl::ButtonState &PromptCtl::button(int16_t index) const
{
    if (index != 0 && index != 1)
        throw CxError(CxErr::SubscriptOutOfRange);
    return mButtons[index];
}

QPushButton *PromptCtl::Button(int16_t index) const
{
    return button(index).widget;
}

bool PromptCtl::ButtonVisible(int16_t index) const
{
    return button(index).visible;
}

void PromptCtl::setButtonVisible(int16_t index, bool on)
{
    ButtonState &state = button(index);
    state.visible = on;
    state.widget->setVisible(on);
}

QString PromptCtl::Buttontext(int16_t index) const
{
    return button(index).widget->text();
}

void PromptCtl::setButtontext(int16_t index, const QString &caption)
{
    ButtonState &state = button(index);
    const PromptCtlMeasurer measurer(*mMsg, *state.widget);
    state.twips.setWidth(PromptButtonWidth(measurer.CaptionWidth(caption)));
    state.widget->setText(caption);
    placeButton(state);
    if (index == 0) {
        mButtons[1].twips.moveLeft(PromptButtonAfter(state.twips));
        placeButton(mButtons[1]);
    }
}

QString PromptCtl::ButtonAction(int16_t index) const
{
    return button(index).action;
}

void PromptCtl::setButtonAction(int16_t index, const QString &action)
{
    button(index).action = action;
}

void PromptCtl::placeButton(const ButtonState &state)
{
    state.widget->setGeometry(toPixels(state.twips));
}

// ---- Layout

QRect PromptCtl::toPixels(const QRect &twips) const
{
    const double tx = Win32API::TwipsPerPixelX();
    const double ty = Win32API::TwipsPerPixelY();
    // Sizes round up, so that what was measured to fit still fits.
    return QRect(int(std::lround(twips.left() / tx)), int(std::lround(twips.top() / ty)),
                 int(std::ceil(twips.width() / tx)), int(std::ceil(twips.height() / ty)));
}

void PromptCtl::Layout()
{
    // Sizing the bar resizes it, which lays it out again.
    if (mLayingOut)
        return;
    mLayingOut = true;
    PromptBarContent content;
    content.message = promptCtlLines(mMessage);
    content.info = promptCtlLines(mInfo);
    for (int16_t index = 0; index < 2; ++index) {
        content.buttonShown[index] = mButtons[index].visible;
        if (mButtons[index].visible)
            content.buttonsRight =
                std::max(content.buttonsRight, mButtons[index].twips.left() + mButtons[index].twips.width());
    }
    const PromptCtlMeasurer measurer(*mMsg, *mButtons[0].widget);
    mLayout = LayOutPromptBar(content, measurer);

    mMsg->setText(content.message);
    mMsg->setGeometry(toPixels(mLayout.message));
    mMsg->setVisible(mLayout.messageShown);

    mSep->setVisible(mLayout.separatorShown);
    if (mLayout.separatorShown) {
        const QRect line = toPixels(QRect(mLayout.separatorLeft, mLayout.separatorTop,
                                          std::max(0, mLayout.separatorRight - mLayout.separatorLeft), 0));
        mSep->setGeometry(line.left(), line.top(), line.width(), 1);
    }

    mInfoBox->setText(content.info);
    mInfoBox->setGeometry(toPixels(mLayout.info));
    mInfoBox->setVisible(mLayout.infoShown);

    mFrame->setGeometry(toPixels(mLayout.frame));
    mFrame->setVisible(mLayout.frameShown);

    const QRect size = toPixels(QRect(QPoint(0, 0), mLayout.size));
    resize(size.size());
    mRect->setGeometry(toPixels(mLayout.border));
    mLayingOut = false;
}

void PromptCtl::AmbientChanged(const QString &propertyName)
{
    UserControl::AmbientChanged(propertyName);
    if (propertyName == QLatin1String("Font"))
        refitToFonts();
}

void PromptCtl::changeEvent(QEvent *event)
{
    UserControl::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Guard(QStringLiteral("UserControl_AmbientChanged"), [this] { refitToFonts(); });
}

void PromptCtl::refitToFonts()
{
    // The buttons keep fitting their captions in a new font.
    for (int16_t index = 0; index < 2; ++index)
        setButtontext(index, mButtons[index].widget->text());
    Layout();
}
