// The frame every control of the program's own shares: handlers guarded and
// reported under the control's error tag, DisableUI switching the whole tree
// off, the container's font followed through its ambient changes, design-time
// properties read from a property bag before the first layout, and Resize.
#pragma once

#include "common/Variant.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// The saved design-time properties of one placed control. A value written equal
// to its default is not stored, so reading it back gives the default again.
class PropertyBag {
public:
    Variant ReadProperty(const QString &key, const Variant &defaultValue = Variant()) const;
    void WriteProperty(const QString &key, const Variant &value, const Variant &defaultValue = Variant());
    bool Contains(const QString &key) const;
    QStringList Keys() const;
    void Clear() { values_.clear(); }

private:
    QMap<QString, Variant> values_;
};

class UserControl : public QWidget {
    Q_OBJECT

public:
    // How DisableUI treats the control itself: Standard disables it and then
    // every control on it; ChildrenOnly leaves the control enabled; Nothing
    // changes nothing; OwnEnabled goes through SetOwnEnabled(false) instead of
    // the surface's enabled state.
    enum class DisableStyle { Standard, ChildrenOnly, Nothing, OwnEnabled };

    UserControl(const QString &errorTag, QWidget *parent = nullptr);
    ~UserControl() override;

    // The module tag of the control's error reports ("" for none).
    QString ErrorTag() const { return errorTag_; }

    // Placing the control: the host's saved properties, read once before the
    // first layout (an empty bag when the host gives none). InitNew stands for a
    // control newly placed at design time: defaults instead of a bag.
    void LoadProperties(const PropertyBag &bag);
    void InitNew();
    // What the host's design keeps of the control.
    PropertyBag SaveProperties();
    bool PropertiesRead() const { return propertiesRead_; }

    // Switches the control and everything on it off, by the control's style.
    Q_INVOKABLE virtual void DisableUI();

    // An ambient property of the container changed (its font: "Font"; its back
    // colour: "BackColor"). The container's own font and palette changes arrive
    // here by themselves; hosts and tests may raise others.
    void RaiseAmbientChanged(const QString &propertyName);

    // The window or control the control sits on; null before it is placed.
    QWidget *Container() const { return parentWidget(); }

protected:
    void setDisableStyle(DisableStyle style) { disableStyle_ = style; }
    DisableStyle disableStyle() const { return disableStyle_; }
    // The variant's own Enabled (OwnEnabled style only).
    virtual void SetOwnEnabled(bool enabled) { (void)enabled; }

    // The property bag's three events. ReadProperties also serves as the
    // run-time set-up of controls that save nothing.
    virtual void InitProperties() {}
    virtual void ReadProperties(const PropertyBag &bag) { (void)bag; }
    virtual void WriteProperties(PropertyBag &bag) { (void)bag; }

    // The container's ambient change; the standard reaction follows the font
    // when the name is "Font", compared exactly.
    virtual void AmbientChanged(const QString &propertyName);
    // The standard font rule: the container's face and size into the control's
    // own font, then the container's font to each child (themed look only).
    void FollowContainerFont();
    // The container's back colour into the control's own.
    void TakeContainerBackColour();

    // The layout of the children, run guarded as "UserControl_Resize" whenever
    // the size changes (and after ReadProperties has run).
    virtual void Layout() {}

    // Runs a handler's body inside the procedure frame: nothing while an error
    // report or a forced close is under way, an error reported once under the
    // control's error tag and the procedure's name.
    void Guard(const QString &procedureName, const std::function<void()> &body);

    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void ensurePropertiesRead();
    void watchContainer();

    QString errorTag_;
    DisableStyle disableStyle_ = DisableStyle::Standard;
    bool propertiesRead_ = false;
    PropertyBag pendingBag_;
    QPointer<QWidget> watchedContainer_;
};
