// The text panel of a command link: the bold main instruction over the
// secondary one, a blue block arrow to their left (green while the link is hot),
// and a height worked out from the two lines. The pointer passes through it to
// the link beneath, which owns the focus and the clicks.
#pragma once

#include "ui/controls/UserControl.h"

#include <QPixmap>
#include <QString>

#include <cstdint>

class QLabel;

class CommandLinkChildUC : public UserControl {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)

public:
    explicit CommandLinkChildUC(QWidget *parent = nullptr);

    // Greys or restores both texts; the panel itself is never a target.
    bool Enabled() const;
    void SetEnabled(bool enabled);
    // 0 with the arrow, 1 without; any other value lays out as 1 does.
    int32_t Style() const { return style_; }
    void SetStyle(int32_t value);
    // The hot arrow in place of the normal one; never with Style 1.
    bool ShowGreenArrow() const;
    void SetShowGreenArrow(bool value);
    QString MAININSTRUCTION() const;
    void SetMAININSTRUCTION(const QString &text);
    QString SecondaryInstruction() const;
    void SetSecondaryInstruction(const QString &text);

    // The constituents, as a user sees them: Arrow(0) normal, Arrow(1) hot.
    QLabel *Arrow(int index) const;
    QLabel *MainLabel() const { return main_; }
    QLabel *SecondLabel() const { return second_; }

    // The 16 by 16 block arrow pointing right, blue or green.
    static QPixmap ArrowPicture(bool hot);

protected:
    void SetOwnEnabled(bool enabled) override { SetEnabled(enabled); }
    void ReadProperties(const PropertyBag &bag) override;
    void Layout() override;

private:
    QLabel *arrows_[2] = {};
    QLabel *main_ = nullptr;
    QLabel *second_ = nullptr;
    int32_t style_ = 0;
};
