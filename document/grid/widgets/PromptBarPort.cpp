// The prompt bar port: each member handed to the widget; once the widget is
// gone the port answers as an empty, hidden bar.
#include "document/grid/widgets/PromptBarPort.h"

#include "document/grid/widgets/PromptCtl.h"

PromptBarPort::PromptBarPort(PromptCtl *bar, std::function<QRect(const QRect &)> toPixels)
    : mBar(bar), mToPixels(std::move(toPixels))
{
    if (mBar)
        mClicks = QObject::connect(mBar, &PromptCtl::ButtonClick, mBar, [this](int16_t index) { Click(index); });
}

PromptBarPort::~PromptBarPort()
{
    QObject::disconnect(mClicks);
}

bool PromptBarPort::Visible() const
{
    return mBar && !mBar->isHidden();
}

void PromptBarPort::SetVisible(bool on)
{
    if (mBar)
        mBar->setVisible(on);
}

QString PromptBarPort::ButtonAction(int16_t index) const
{
    return mBar ? mBar->ButtonAction(index) : GridPromptBar::ButtonAction(index);
}

void PromptBarPort::SetButtonAction(int16_t index, const QString &action)
{
    if (mBar)
        mBar->setButtonAction(index, action);
}

QString PromptBarPort::Buttontext(int16_t index) const
{
    return mBar ? mBar->Buttontext(index) : GridPromptBar::Buttontext(index);
}

void PromptBarPort::SetButtontext(int16_t index, const QString &caption)
{
    if (mBar)
        mBar->setButtontext(index, caption);
}

bool PromptBarPort::ButtonVisible(int16_t index) const
{
    return mBar ? mBar->ButtonVisible(index) : GridPromptBar::ButtonVisible(index);
}

void PromptBarPort::SetButtonVisible(int16_t index, bool on)
{
    if (mBar)
        mBar->setButtonVisible(index, on);
}

void PromptBarPort::SetPrompt(const QString &message, const QString &info)
{
    if (mBar)
        mBar->SetPrompt(message, info);
}

QString PromptBarPort::Message() const
{
    return mBar ? mBar->Prompt() : QString();
}

QString PromptBarPort::Info() const
{
    return mBar ? mBar->Info() : QString();
}

void PromptBarPort::Move(int32_t left, int32_t top)
{
    mLeft = left;
    mTop = top;
    if (mBar)
        mBar->move(mToPixels(QRect(left, top, 0, 0)).topLeft());
}

int32_t PromptBarPort::Width() const
{
    return mBar ? mBar->TwipsWidth() : 0;
}

int32_t PromptBarPort::Height() const
{
    return mBar ? mBar->TwipsHeight() : 0;
}

void PromptBarPort::ZOrder()
{
    if (mBar)
        mBar->raise();
}
