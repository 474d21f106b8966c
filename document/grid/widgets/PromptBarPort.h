// The grid editor's prompt bar (GridPromptBar) over the control's PromptCtl:
// texts, buttons and their action codes are the widget's own; places and sizes
// are twips of the control's client area, converted as the control converts
// its other parts. A click on a button reaches the port's ButtonClick.
#pragma once

#include "document/grid/FoodItemsEditPorts.h"

#include <QPointer>
#include <functional>

class PromptCtl;

class PromptBarPort : public GridPromptBar {
public:
    // toPixels turns twips of the control's client area into its pixels.
    PromptBarPort(PromptCtl *bar, std::function<QRect(const QRect &)> toPixels);
    ~PromptBarPort() override;

    PromptCtl *Bar() const { return mBar; }

    bool Visible() const override;
    void SetVisible(bool on) override;
    QString ButtonAction(int16_t index) const override;
    void SetButtonAction(int16_t index, const QString &action) override;
    QString Buttontext(int16_t index) const override;
    void SetButtontext(int16_t index, const QString &caption) override;
    bool ButtonVisible(int16_t index) const override;
    void SetButtonVisible(int16_t index, bool on) override;
    void SetPrompt(const QString &message, const QString &info) override;
    QString Message() const override;
    QString Info() const override;
    void Move(int32_t left, int32_t top) override;
    int32_t Left() const override { return mLeft; }
    int32_t Top() const override { return mTop; }
    int32_t Width() const override;
    int32_t Height() const override;
    void ZOrder() override;

private:
    QPointer<PromptCtl> mBar;
    QMetaObject::Connection mClicks;
    std::function<QRect(const QRect &)> mToPixels;
    int32_t mLeft = 0;
    int32_t mTop = 0;
};
