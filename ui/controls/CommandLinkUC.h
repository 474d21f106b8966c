// One command link: a caption-less push button that takes the focus and the
// clicks, and the text panel over it. The link is hot while the button sits in
// place under the panel (it then shows as a frame around it) and normal while the
// button is moved out of sight below; it is never hidden, so it keeps the focus.
#pragma once

#include "ui/controls/UserControl.h"

#include <QString>

#include <cstdint>

class CommandLinkChildUC;
class QPushButton;

class CommandLinkUC : public UserControl {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)

public:
    explicit CommandLinkUC(QWidget *parent = nullptr);

    // The normal look: blue arrow, button out of sight. Acts also when normal.
    void HideButton();
    // The hot look: button in place, green arrow. Nothing when already hot.
    void ShowButton();
    QString MAININSTRUCTION() const;
    void SetMAININSTRUCTION(const QString &text);
    QString SecondaryInstruction() const;
    void SetSecondaryInstruction(const QString &text);
    // Whether the button takes clicks; off greys the texts as well.
    bool Enabled() const;
    void SetEnabled(bool enabled);
    int32_t Style() const;
    void SetStyle(int32_t value);

    // Hot exactly while the button is in place at the top.
    bool IsHot() const;
    QPushButton *Button() const { return c_; }
    CommandLinkChildUC *Panel() const { return t_; }

signals:
    void Click();
    void MouseMove();
    void KeyDown(int &KeyCode, int &Shift);

protected:
    void SetOwnEnabled(bool enabled) override { SetEnabled(enabled); }
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) override;
    void Layout() override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The display name the host gives the link, such as "CommandLink(2)".
    QString displayName() const { return objectName(); }
    bool relayButtonEvent(QEvent *event);

    QPushButton *c_ = nullptr;
    CommandLinkChildUC *t_ = nullptr;
};
