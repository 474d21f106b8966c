// What the four database-object controls share: the kind of object listed, the
// session they were bound to, the persisted "Type", "ObjectType", "DataSource",
// back colour, enabled state and font of the inner list, and the key events
// passed on from the inner list with arguments the host may change.
#pragma once

#include "ui/controls/UserControl.h"

#include <QFont>
#include <QPointer>
#include <QString>
#include <cstdint>

class DatabaseControl;
class DBClass;

class cxObjectsControl : public UserControl {
    Q_OBJECT

public:
    // The system window-background colour, the inner list's back colour by default.
    static constexpr int32_t SystemWindowColour = int32_t(0x80000005u);

    int32_t ObjectType() const { return objectType_; }

    // The inner list's back colour as 0x00BBGGRR, or a system colour code.
    int32_t BackColor() const { return backColor_; }
    void setBackColor(int32_t colour);
    // The inner list's state; let switches the inner controls.
    bool Enabled() const;
    virtual void SetEnabled(bool enabled);
    // The inner list's font.
    QFont InnerFont() const;
    virtual void SetInnerFont(const QFont &font);

    // Stored and persisted only.
    int32_t StoredType() const { return storedType_; }
    void setStoredType(int32_t type) { storedType_ = type; }
    QString DataSource() const { return dataSource_; }
    void setDataSource(const QString &name);

    // The session the control lists from; null before any binding.
    DBClass *Session() const;

    QWidget *Inner() const { return inner_; }

signals:
    void Change();
    void Click();
    void DblClick();
    void KeyDown(int &keyCode, int &shift);
    void KeyPress(int &keyAscii);
    void KeyUp(int &keyCode, int &shift);
    // A persisted property changed: the host's design is no longer saved.
    void PropertyChanged();

protected:
    cxObjectsControl(const QString &errorTag, QWidget *parent);

    // Takes the inner list: its keys are passed to the host and it takes the focus.
    void SetInner(QWidget *inner);
    void SetObjectTypeValue(int32_t kind) { objectType_ = kind; }
    // A database control's session, looked up at every fill, or a session given itself.
    void BindControl(DatabaseControl *control);
    void BindSession(DBClass *db);

    // The common keys: read with the current values as defaults, so values a
    // host set by code before the control was placed stand for its design.
    void ReadCommon(const PropertyBag &bag, bool readLook, bool readDataSource);
    void WriteCommon(PropertyBag &bag, bool writeDataSource);
    // The font a control starts with: the container's, or the application's.
    QFont AmbientFont() const;
    // The container's face and size into the inner list's font, then the
    // container's font to each inner control by the program's font rule.
    void FollowAmbientFont();
    // Follows the font when the ambient property is "Font", compared exactly.
    void AmbientChanged(const QString &propertyName) override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *inner_ = nullptr;
    int32_t objectType_ = 0;
    int32_t storedType_ = 0;
    int32_t backColor_ = SystemWindowColour;
    QString dataSource_;
    DatabaseControl *control_ = nullptr;
    QPointer<QObject> controlObject_;
    DBClass *session_ = nullptr;
};
