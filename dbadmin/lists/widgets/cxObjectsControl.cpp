// The shared frame of the database-object controls. A bound database control is
// asked for its session at every fill, so a database opened or closed after the
// binding is seen; a control that is gone leaves the list unbound.
#include "dbadmin/lists/widgets/cxObjectsControl.h"

#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "session/DatabaseControls.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// Shift, Ctrl and Alt as the bits 1, 2 and 4.
int ShiftState(Qt::KeyboardModifiers modifiers)
{
    // Shift with Alt gives 1 + 4 = 5; other modifiers, such as the keypad's, are dropped.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
           | (modifiers & Qt::AltModifier ? 4 : 0);
}

// Red sits in the low byte and blue in the third: 0x0080FF gives red 255, green 128, blue 0. The
// top byte is ignored.
QColor FromColourCode(int32_t colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

} // namespace

cxObjectsControl::cxObjectsControl(const QString &errorTag, QWidget *parent) : UserControl(errorTag, parent) {}

// A subclass must call this in its constructor before anything else here is used, as the other
// methods use inner_ without a check. The event filter brings the inner widget's keys to
// eventFilter, and the focus proxy passes on the focus given to the control.
void cxObjectsControl::SetInner(QWidget *inner)
{
    inner_ = inner;
    inner_->installEventFilter(this);
    setFocusProxy(inner_);
}

void cxObjectsControl::setBackColor(int32_t colour)
{
    backColor_ = colour;
    QPalette palette = inner_->palette();
    // A negative code stands for a system colour and takes the application's own list background.
    // The code itself is kept in backColor_, so WriteCommon stores it and not the colour it led
    // to.
    if (colour < 0)
        palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    else
        palette.setColor(QPalette::Base, FromColourCode(colour));
    inner_->setPalette(palette);
    emit PropertyChanged();
}

bool cxObjectsControl::Enabled() const
{
    // The inner widget's state, which is also false while a widget around it is disabled.
    return inner_->isEnabled();
}

void cxObjectsControl::SetEnabled(bool enabled)
{
    inner_->setEnabled(enabled);
    emit PropertyChanged();
}

QFont cxObjectsControl::InnerFont() const
{
    return inner_->font();
}

void cxObjectsControl::SetInnerFont(const QFont &font)
{
    inner_->setFont(font);
    emit PropertyChanged();
}

void cxObjectsControl::setDataSource(const QString &name)
{
    // Only the name is stored; the session comes from BindControl or BindSession.
    dataSource_ = name;
    emit PropertyChanged();
}

DBClass *cxObjectsControl::Session() const
{
    // A bound control is asked each time and its answer is not kept. Without its control object
    // there is no session.
    if (control_)
        return controlObject_ ? control_->DBClass() : nullptr;
    return session_;
}

void cxObjectsControl::BindControl(DatabaseControl *control)
{
    // Each of the two bindings clears the other, so at most one is in force. Passing null here
    // unbinds the list altogether.
    control_ = control;
    controlObject_ = control ? control->ControlObject() : nullptr;
    session_ = nullptr;
}

void cxObjectsControl::BindSession(DBClass *db)
{
    control_ = nullptr;
    controlObject_ = nullptr;
    session_ = db;
}

QFont cxObjectsControl::AmbientFont() const
{
    return Container() ? Container()->font() : QApplication::font();
}

void cxObjectsControl::FollowAmbientFont()
{
    QWidget *container = Container();
    if (!container)
        return;
    const QFont source = container->font();
    // Starts from the inner widget's present font and copies the container's into it.
    QFont own = inner_->font();
    GlobalX::CopyAmbientFont(&own, &source);
    // Set directly and not through SetInnerFont, so following the container raises no
    // PropertyChanged. It also skips the subclasses' resizing there, which is why their
    // AmbientChanged handlers lay out again afterwards.
    inner_->setFont(own);
    for (QWidget *child : GlobalX::ControlsOnSurface(this))
        GlobalX::ApplyFontToControl(child, &source, nullptr);
}

void cxObjectsControl::AmbientChanged(const QString &propertyName)
{
    if (propertyName == QLatin1String("Font"))
        FollowAmbientFont();
}

// Each fallback but the font's is the control's present value, so a property missing from the bag
// changes nothing. The look goes through the setters and raises PropertyChanged; the types and the
// data source are stored silently.
void cxObjectsControl::ReadCommon(const PropertyBag &bag, bool readLook, bool readDataSource)
{
    if (readLook) {
        setBackColor(bag.ReadProperty(QStringLiteral("BackColor"), Variant(backColor_)).ToInt32());
        SetEnabled(bag.ReadProperty(QStringLiteral("Enabled"), Variant(Enabled())).ToBool());
        const QString font = bag.ReadProperty(QStringLiteral("Font"), Variant(QString())).ToString();
        QFont read;
        // A missing or unreadable font leaves the inner one. SetInnerFont is virtual, so a
        // subclass also adjusts its height.
        if (!font.isEmpty() && read.fromString(font))
            SetInnerFont(read);
    }
    storedType_ = bag.ReadProperty(QStringLiteral("Type"), Variant(storedType_)).ToInt32();
    objectType_ = bag.ReadProperty(QStringLiteral("ObjectType"), Variant(objectType_)).ToInt32();
    if (readDataSource)
        dataSource_ = bag.ReadProperty(QStringLiteral("DataSource"), Variant(dataSource_)).ToString();
}

void cxObjectsControl::WriteCommon(PropertyBag &bag, bool writeDataSource)
{
    bag.WriteProperty(QStringLiteral("BackColor"), Variant(backColor_), Variant(SystemWindowColour));
    bag.WriteProperty(QStringLiteral("Enabled"), Variant(Enabled()), Variant(true));
    // The font is compared with the container's, or with the application's when there is no
    // container.
    bag.WriteProperty(QStringLiteral("Font"), Variant(InnerFont().toString()), Variant(AmbientFont().toString()));
    bag.WriteProperty(QStringLiteral("Type"), Variant(storedType_), Variant(int32_t(0)));
    bag.WriteProperty(QStringLiteral("ObjectType"), Variant(objectType_), Variant(int32_t(0)));
    if (writeDataSource)
        bag.WriteProperty(QStringLiteral("DataSource"), Variant(dataSource_), Variant(QString()));
}

// Turns the inner widget's key events into KeyDown, KeyPress and KeyUp before the widget sees
// them. Typing a small a gives KeyDown with 65 and then KeyPress with 97; with Shift held,
// KeyPress gets 65 and KeyDown a shift of 1.
bool cxObjectsControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == inner_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Qt's key code, which names the key and not the character typed.
        int keyCode = key->key();
        int shift = ShiftState(key->modifiers());
        bool swallow = false;
        if (event->type() == QEvent::KeyPress) {
            Guard(QStringLiteral("KeyDown"), [&] { emit KeyDown(keyCode, shift); });
            // A code of 0 once the KeyDown handlers have run swallows the key, and then no
            // KeyPress is raised.
            swallow = keyCode == 0;
            // Keys that produce no text, such as the arrows, raise KeyDown alone.
            if (!swallow && !key->text().isEmpty()) {
                int ascii = key->text().at(0).unicode();
                Guard(QStringLiteral("KeyPress"), [&] { emit KeyPress(ascii); });
                swallow = ascii == 0;
            }
        } else {
            Guard(QStringLiteral("KeyUp"), [&] { emit KeyUp(keyCode, shift); });
            swallow = keyCode == 0;
        }
        // Returning true ends the event here, so the inner widget neither moves its selection nor
        // reacts in any other way.
        if (swallow)
            return true;
    }
    return UserControl::eventFilter(watched, event);
}
