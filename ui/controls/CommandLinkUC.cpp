// The command link: its hot and normal looks by the button's place, the texts
// and style kept in the property bag, and the button's clicks, keys and pointer
// moves passed on to the host.
#include "ui/controls/CommandLinkUC.h"

#include "common/TextConversions.h"
#include "ui/controls/CommandLinkChildUC.h"
#include "ui/grid/widgets/GridKeys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// The panel's margins inside the link, in pixels: the button's frame shows in them.
constexpr int kMarginXPixels = 4;
constexpr int kMarginYPixels = 4;
// How many link heights below its top the normal look puts the button.
constexpr int kAwayHeights = 100;

const QString kMainInstructionKey = QStringLiteral("MainInstruction");
const QString kSecondaryInstructionKey = QStringLiteral("SecondaryInstruction");
const QString kStyleKey = QStringLiteral("Style");

bool isEnterKey(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

CommandLinkUC::CommandLinkUC(QWidget *parent) : UserControl(QStringLiteral("CommandLinkUC"), parent)
{
    setDisableStyle(DisableStyle::OwnEnabled);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setMouseTracking(true);
    QFont own(QStringLiteral("Segoe UI"));
    own.setPointSizeF(9);
    setFont(own);

    c_ = new QPushButton(this);
    c_->setObjectName(QStringLiteral("c"));
    QFont buttonFont(QStringLiteral("MS Sans Serif"));
    buttonFont.setPointSizeF(8.25);
    c_->setFont(buttonFont);
    // Enter clicks the link itself, in a dialog as anywhere else, and never
    // makes it the dialog's default button.
    c_->setAutoDefault(false);
    c_->setMouseTracking(true);
    c_->installEventFilter(this);
    connect(c_, &QPushButton::clicked, this, [this] { Guard(QStringLiteral("c_Click"), [this] { emit Click(); }); });
    setFocusProxy(c_);

    t_ = new CommandLinkChildUC(this);
    t_->setObjectName(QStringLiteral("t"));
    t_->LoadProperties(PropertyBag());
    resize(t_->width() + 2 * kMarginXPixels, t_->height() + 2 * kMarginYPixels);
    t_->raise();
}

void CommandLinkUC::HideButton()
{
    t_->SetShowGreenArrow(false);
    c_->move(0, kAwayHeights * height());
}

void CommandLinkUC::ShowButton()
{
    if (IsHot())
        return;
    c_->move(0, 0);
    t_->SetShowGreenArrow(true);
    t_->raise();
}

bool CommandLinkUC::IsHot() const
{
    return c_->y() == 0;
}

QString CommandLinkUC::MAININSTRUCTION() const
{
    return t_->MAININSTRUCTION();
}

void CommandLinkUC::SetMAININSTRUCTION(const QString &text)
{
    t_->SetMAININSTRUCTION(text);
    Layout();
}

QString CommandLinkUC::SecondaryInstruction() const
{
    return t_->SecondaryInstruction();
}

void CommandLinkUC::SetSecondaryInstruction(const QString &text)
{
    t_->SetSecondaryInstruction(text);
    Layout();
}

bool CommandLinkUC::Enabled() const
{
    // The button's own switch, whatever its containers are.
    return c_->isEnabledTo(this);
}

void CommandLinkUC::SetEnabled(bool enabled)
{
    t_->SetEnabled(enabled);
    c_->setEnabled(enabled);
}

int32_t CommandLinkUC::Style() const
{
    return t_->Style();
}

void CommandLinkUC::SetStyle(int32_t value)
{
    t_->SetStyle(value);
    Layout();
}

void CommandLinkUC::InitProperties()
{
    t_->SetMAININSTRUCTION(QString());
    t_->SetSecondaryInstruction(QString());
    t_->SetStyle(0);
    Layout();
}

void CommandLinkUC::ReadProperties(const PropertyBag &bag)
{
    t_->SetMAININSTRUCTION(bag.ReadProperty(kMainInstructionKey, displayName()).ToString());
    t_->SetSecondaryInstruction(bag.ReadProperty(kSecondaryInstructionKey, QString()).ToString());
    t_->SetStyle(bag.ReadProperty(kStyleKey, int32_t(0)).ToInt32());
    Layout();
    HideButton();
}

void CommandLinkUC::WriteProperties(PropertyBag &bag)
{
    // The display name is the default a link reads back, so it is not stored.
    const QString main = MAININSTRUCTION();
    bag.WriteProperty(kMainInstructionKey, main == displayName() ? QString() : main, QString());
    bag.WriteProperty(kSecondaryInstructionKey, SecondaryInstruction(), QString());
    bag.WriteProperty(kStyleKey, Style(), int32_t(0));
}

void CommandLinkUC::Layout()
{
    resize(width(), t_->height() + 2 * kMarginYPixels);
    t_->setGeometry(kMarginXPixels, kMarginYPixels, GlobalX::NonNegative(width() - 2 * kMarginXPixels), t_->height());
    // In place it covers the link; away it waits just below it, keeping its size.
    c_->setGeometry(0, IsHot() ? 0 : height(), width(), height());
}

void CommandLinkUC::mouseMoveEvent(QMouseEvent *event)
{
    // Taken here: passed on, it would reach the container as a move over its own surface.
    event->accept();
    Guard(QStringLiteral("UserControl_MouseMove"), [this] { ShowButton(); });
}

bool CommandLinkUC::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == c_ && relayButtonEvent(event))
        return true;
    return UserControl::eventFilter(watched, event);
}

bool CommandLinkUC::relayButtonEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        // A disabled button leaves the pointer to the link's own surface, which
        // still turns the link hot.
        if (c_->isEnabled())
            Guard(QStringLiteral("c_MouseMove"), [this] {
                ShowButton();
                emit MouseMove();
            });
        return false;
    case QEvent::FocusIn:
        Guard(QStringLiteral("c_GotFocus"), [this] { ShowButton(); });
        return false;
    case QEvent::FocusOut:
        Guard(QStringLiteral("c_LostFocus"), [this] { HideButton(); });
        return false;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        int keyCode = GridInput::VirtualKeyOf(key);
        int shift = GridInput::ShiftStateOf(key->modifiers());
        Guard(QStringLiteral("C_KeyDown"), [&] { emit KeyDown(keyCode, shift); });
        if (isEnterKey(key) && !key->isAutoRepeat()) {
            c_->click();
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}
