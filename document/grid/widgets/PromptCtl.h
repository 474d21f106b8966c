// The interview's prompt bar: a small panel the food-items control floats over
// its grid (its child "Prompt"), with the question, an information line under a
// separator and up to two answer buttons. It sizes itself to its texts
// (PromptBarLayout), keeps an action code per button for its host and says which
// button was clicked. It never takes the focus, so the grid keeps the keys that
// answer it (Enter, F11, F12). It knows nothing of the interview.
#pragma once

#include "document/grid/PromptBarLayout.h"
#include "ui/controls/UserControl.h"

#include <QRect>
#include <QString>
#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;

class PromptCtl : public UserControl {
    Q_OBJECT
public:
    explicit PromptCtl(QWidget *parent = nullptr);

    // Both texts, then one layout.
    void SetPrompt(const QString &message, const QString &info);
    QString Prompt() const { return mMessage; }
    void setPrompt(const QString &message);
    QString Info() const { return mInfo; }
    void setInfo(const QString &info);

    // The buttons (index 0 or 1; any other index is out of range). Their
    // changes show at the next layout: the host sets them before the texts.
    bool ButtonVisible(int16_t index) const;
    void setButtonVisible(int16_t index, bool on);
    QString Buttontext(int16_t index) const;
    void setButtontext(int16_t index, const QString &caption);
    QString ButtonAction(int16_t index) const;
    void setButtonAction(int16_t index, const QString &action);

    // The size the last layout gave the bar, in twips.
    int32_t TwipsWidth() const { return mLayout.size.width(); }
    int32_t TwipsHeight() const { return mLayout.size.height(); }
    const PromptBarLayout &LastLayout() const { return mLayout; }

    // The button of that index, for hosts and tests.
    QPushButton *Button(int16_t index) const;

signals:
    void ButtonClick(int16_t index);

protected:
    void Layout() override;
    void AmbientChanged(const QString &propertyName) override;
    void changeEvent(QEvent *event) override;

private:
    struct ButtonState {
        QPushButton *widget = nullptr;
        QRect twips;
        QString action;
        bool visible = false;
    };
    ButtonState &button(int16_t index);
    const ButtonState &button(int16_t index) const;
    void placeButton(const ButtonState &state);
    void refitToFonts();
    QRect toPixels(const QRect &twips) const;

    QLabel *mMsg = nullptr;
    QFrame *mSep = nullptr;
    QLabel *mInfoBox = nullptr;
    QFrame *mFrame = nullptr;
    QFrame *mRect = nullptr;
    ButtonState mButtons[2];
    QString mMessage;
    QString mInfo;
    PromptBarLayout mLayout;
    bool mLayingOut = false;
};
