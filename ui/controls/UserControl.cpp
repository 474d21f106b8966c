// The shared frame of the program's own controls.
#include "ui/controls/UserControl.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"

#include <QEvent>
#include <QResizeEvent>

// Keeps a control's saved properties in a bag and runs its handlers as it is placed, shown,
// resized and moved between containers. LoadProperties reads the properties at once; otherwise the
// first resize or show reads an empty bag, unless InitNew has already set the defaults. An event
// filter on the container turns its font and palette changes into AmbientChanged calls, and
// watchContainer moves that filter when the parent changes. The property, ambient and layout
// handlers all run inside Guard.
Variant PropertyBag::ReadProperty(const QString &key, const Variant &defaultValue) const
{
    const auto it = values_.constFind(key);
    return it == values_.constEnd() ? defaultValue : it.value();
}

namespace {

// A number equals its default by value, whatever width either is kept in, as a
// design-time property written as a short against a literal default must still
// count as the default.
bool isPlainNumber(const Variant &v)
{
    switch (v.Type()) {
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
        return true;
    default:
        return false;
    }
}

bool equalsDefault(const Variant &value, const Variant &defaultValue)
{
    // An Integer 0 matches a Double 0.0 here, while a number against text is left to Variant's own
    // comparison.
    if (isPlainNumber(value) && isPlainNumber(defaultValue))
        return value.ToDouble() == defaultValue.ToDouble();
    return value == defaultValue;
}

} // namespace

void PropertyBag::WriteProperty(const QString &key, const Variant &value, const Variant &defaultValue)
{
    // Writing 5 and later the default 0 must remove the stored 5, or the next read would return
    // it. The default itself is not kept, so the reader has to pass the same one.
    if (equalsDefault(value, defaultValue))
        values_.remove(key);
    else
        values_.insert(key, value);
}

bool PropertyBag::Contains(const QString &key) const
{
    return values_.contains(key);
}

QStringList PropertyBag::Keys() const
{
    return values_.keys();
}

UserControl::UserControl(const QString &errorTag, QWidget *parent) : QWidget(parent), errorTag_(errorTag)
{
    // While the QWidget base is being built, this class's event() is not yet in force, so a parent
    // given here is picked up by hand.
    watchContainer();
}

UserControl::~UserControl() = default;

void UserControl::LoadProperties(const PropertyBag &bag)
{
    pendingBag_ = bag;
    // Clearing the flag lets a second load replace the properties of a control already shown.
    propertiesRead_ = false;
    ensurePropertiesRead();
}

void UserControl::InitNew()
{
    propertiesRead_ = true;
    GlobalX::PinFonts(this);
    Guard(QStringLiteral("UserControl_InitProperties"), [this] { InitProperties(); });
}

PropertyBag UserControl::SaveProperties()
{
    PropertyBag bag;
    Guard(QStringLiteral("UserControl_WriteProperties"), [this, &bag] { WriteProperties(bag); });
    return bag;
}

void UserControl::ensurePropertiesRead()
{
    if (propertiesRead_)
        return;
    // Set before the handler runs: a ReadProperties that resizes the control, or calls a method
    // that checks PropertiesRead() as Web's does, would otherwise start the reading again.
    propertiesRead_ = true;
    // Children keep the fonts they were made with unless the frame hands them
    // the container's: Qt would otherwise pass every font change down itself.
    GlobalX::PinFonts(this);
    Guard(QStringLiteral("UserControl_ReadProperties"), [this] { ReadProperties(pendingBag_); });
}

void UserControl::DisableUI()
{
    switch (disableStyle_) {
    case DisableStyle::Nothing:
        return;
    case DisableStyle::Standard:
        GlobalX::DisableControlAndChildren(this);
        return;
    case DisableStyle::ChildrenOnly:
        GlobalX::DisableChildren(this);
        return;
    case DisableStyle::OwnEnabled:
        SetOwnEnabled(false);
        GlobalX::DisableChildren(this);
        return;
    }
}

void UserControl::RaiseAmbientChanged(const QString &propertyName)
{
    Guard(QStringLiteral("UserControl_AmbientChanged"), [this, &propertyName] { AmbientChanged(propertyName); });
}

void UserControl::AmbientChanged(const QString &propertyName)
{
    // "BackColor" has no effect here; a control that wants the colour overrides this and calls
    // TakeContainerBackColour.
    if (propertyName == QLatin1String("Font"))
        FollowContainerFont();
}

void UserControl::FollowContainerFont()
{
    QWidget *container = Container();
    if (!container)
        return;
    QFont own = font();
    const QFont source = container->font();
    GlobalX::CopyAmbientFont(&own, &source);
    setFont(own);
    for (QWidget *child : GlobalX::ControlsOnSurface(this)) {
        const QFont containerFont = container->font();
        GlobalX::ApplyFontToControl(child, &containerFont, nullptr);
    }
}

void UserControl::TakeContainerBackColour()
{
    QWidget *container = Container();
    if (!container)
        return;
    QPalette own = palette();
    // The container may paint with a role other than Window, so its colour is looked up by its own
    // role.
    own.setColor(QPalette::Window, container->palette().color(container->backgroundRole()));
    setPalette(own);
    setAutoFillBackground(true);
}

void UserControl::Guard(const QString &procedureName, const std::function<void()> &body)
{
    DebugMod::RunEntryPoint(-1, errorTag_, procedureName, body);
}

void UserControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ensurePropertiesRead();
    Guard(QStringLiteral("UserControl_Resize"), [this] { Layout(); });
}

void UserControl::showEvent(QShowEvent *event)
{
    ensurePropertiesRead();
    QWidget::showEvent(event);
}

bool UserControl::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        watchContainer();
    return QWidget::event(event);
}

bool UserControl::eventFilter(QObject *watched, QEvent *event)
{
    // The container's events are only observed; it still handles them itself.
    if (watched == watchedContainer_) {
        if (event->type() == QEvent::FontChange)
            RaiseAmbientChanged(QStringLiteral("Font"));
        else if (event->type() == QEvent::PaletteChange)
            RaiseAmbientChanged(QStringLiteral("BackColor"));
    }
    return QWidget::eventFilter(watched, event);
}

void UserControl::watchContainer()
{
    // The QPointer turns null when the container is destroyed, so no filter is removed from a dead
    // widget.
    if (watchedContainer_ == parentWidget())
        return;
    if (watchedContainer_)
        watchedContainer_->removeEventFilter(this);
    watchedContainer_ = parentWidget();
    if (watchedContainer_)
        watchedContainer_->installEventFilter(this);
}
