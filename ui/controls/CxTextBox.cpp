// The document-bound text pane: its editor, the load and store through the
// document control's keyed DataProperty reached by name, the dirty flag every
// change of the text sets, and the editor's key and mouse events passed on.
#include "ui/controls/CxTextBox.h"

#include "common/CxError.h"
#include "common/Variant.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/WindowPlacementUi.h"
#include "ui/grid/widgets/GridKeys.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

// The size a newly placed box takes, in twips.
constexpr int kDefaultWidthTwips = 2895;
constexpr int kDefaultHeightTwips = 1350;

const QString kCrLf = QStringLiteral("\r\n");

// The editor keeps a line break as a paragraph separator. Its raw text is read
// rather than its plain text, which would also turn no-break spaces into blanks.
QString textWithCrLf(const QPlainTextEdit *edit)
{
    QString text = edit->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, kCrLf);
    return text;
}

// A text as the editor would hold it: CR LF, a CR alone and an LF alone each
// make one line break.
QString asEditorHoldsIt(QString text)
{
    text.replace(kCrLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

[[noreturn]] void raiseNoSuchMember(const QObject *doc, const char *member)
{
    throw CxError(CxErr::NoSuchMember, QStringLiteral("Object doesn't support this property or method (%1.%2)")
                                           .arg(doc->objectName(), QString::fromLatin1(member)));
}

int mouseButtonsOf(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

} // namespace

CxTextBox::CxTextBox(QWidget *parent) : UserControl(QStringLiteral("TextBox"), parent)
{
    edit_ = new QPlainTextEdit(this);
    edit_->setObjectName(QStringLiteral("TextBox"));
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit_->installEventFilter(this);
    edit_->viewport()->installEventFilter(this);
    edit_->viewport()->setMouseTracking(true);
    connect(edit_, &QPlainTextEdit::textChanged, this,
            [this] { Guard(QStringLiteral("TextBox_Change"), [this] { dirty_ = true; }); });
    resize(kDefaultWidthTwips / Win32API::TwipsPerPixelX(), kDefaultHeightTwips / Win32API::TwipsPerPixelY());
}

QString CxTextBox::Text() const
{
    return textWithCrLf(edit_);
}

void CxTextBox::setText(const QString &value)
{
    // Setting the text it already holds is no change, and leaves the box clean.
    if (asEditorHoldsIt(value) == asEditorHoldsIt(edit_->document()->toRawText()))
        return;
    edit_->setPlainText(value);
}

QString CxTextBox::PropName(int16_t index) const
{
    switch (index) {
    case 0:
        return QStringLiteral("Description");
    case 1:
        return QStringLiteral("Notes");
    case 2:
        return QStringLiteral("Method");
    default:
        WER::ReportAssert(false, QStringLiteral("TB79869876-") + QString::fromLatin1(metaObject()->className()));
        return QString();
    }
}

void CxTextBox::Update(DocumentControl *doc, bool save, bool force)
{
    (void)force;
    // The index is narrowed as a 16-bit number would take it: out of range is an overflow.
    const QString key = PropName(Variant(dataProperty_).ToInt16());
    if (!save) {
        Variant value;
        if (!QMetaObject::invokeMethod(doc, "DataProperty", Qt::DirectConnection, Q_RETURN_ARG(Variant, value),
                                       Q_ARG(QString, key)))
            raiseNoSuchMember(doc, "DataProperty");
        setText(value.IsNull() ? QString() : value.ToString());
    } else {
        const Variant text(Text());
        if (!QMetaObject::invokeMethod(doc, "setDataProperty", Qt::DirectConnection, Q_ARG(QString, key),
                                       Q_ARG(Variant, text)))
            raiseNoSuchMember(doc, "DataProperty");
    }
    dirty_ = false;
}

void CxTextBox::InitProperties()
{
    dataSource_.clear();
    dataProperty_ = 1;
}

void CxTextBox::ReadProperties(const PropertyBag &bag)
{
    // A key the bag lacks keeps what the box holds: the default on a box just
    // made, and a binding its host gave by code before the box was first shown.
    dataSource_ = bag.ReadProperty(QStringLiteral("DataSource"), dataSource_).ToString();
    dataProperty_ = bag.ReadProperty(QStringLiteral("DataProperty"), dataProperty_).ToInt32();
}

void CxTextBox::WriteProperties(PropertyBag &bag)
{
    bag.WriteProperty(QStringLiteral("DataSource"), dataSource_, QString());
    bag.WriteProperty(QStringLiteral("DataProperty"), dataProperty_, int32_t(1));
    bag.WriteProperty(QStringLiteral("Text"), Text(), QStringLiteral("Text1"));
}

void CxTextBox::Layout()
{
    edit_->setGeometry(rect());
}

bool CxTextBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edit_) {
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && relayKey(event))
            return true;
    } else if (watched == edit_->viewport()) {
        relayMouse(watched, event);
    }
    return UserControl::eventFilter(watched, event);
}

bool CxTextBox::relayKey(QEvent *event)
{
    auto *key = static_cast<QKeyEvent *>(event);
    const int virtualKey = GridInput::VirtualKeyOf(key);
    int keyCode = virtualKey;
    int shift = GridInput::ShiftStateOf(key->modifiers());
    if (event->type() == QEvent::KeyRelease) {
        Guard(QStringLiteral("TextBox_KeyUp"), [&] { emit KeyUp(keyCode, shift); });
        return virtualKey != 0 && keyCode == 0;
    }
    Guard(QStringLiteral("TextBox_KeyDown"), [&] { emit KeyDown(keyCode, shift); });
    if (virtualKey != 0 && keyCode == 0)
        return true;
    const int character = GridInput::CharacterOf(key);
    if (character == 0)
        return false;
    int keyAscii = character;
    Guard(QStringLiteral("TextBox_KeyPress"), [&] { emit KeyPress(keyAscii); });
    if (keyAscii == character)
        return false;
    // A host that changed the character gets its own typed in place of the key's.
    if (keyAscii == 13)
        edit_->insertPlainText(QStringLiteral("\n"));
    else if (keyAscii >= 32)
        edit_->insertPlainText(QString(QChar(keyAscii)));
    return true;
}

void CxTextBox::relayMouse(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonDblClick)
        return;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (type == QEvent::MouseButtonDblClick) {
        Guard(QStringLiteral("TextBox_DblClick"), [this] { emit DblClick(); });
        return;
    }
    const QPointF at = static_cast<QWidget *>(watched)->mapTo(this, mouse->position());
    const float x = float(at.x() * Win32API::TwipsPerPixelX());
    const float y = float(at.y() * Win32API::TwipsPerPixelY());
    const int shift = GridInput::ShiftStateOf(mouse->modifiers());
    if (type == QEvent::MouseMove) {
        const int buttons = mouseButtonsOf(mouse->buttons());
        Guard(QStringLiteral("TextBox_MouseMove"), [&] { emit MouseMove(buttons, shift, x, y); });
        return;
    }
    const int button = mouseButtonsOf(mouse->button());
    if (type == QEvent::MouseButtonPress) {
        Guard(QStringLiteral("TextBox_MouseDown"), [&] { emit MouseDown(button, shift, x, y); });
        return;
    }
    Guard(QStringLiteral("TextBox_MouseUp"), [&] { emit MouseUp(button, shift, x, y); });
    if (button == 1 && edit_->viewport()->rect().contains(mouse->position().toPoint()))
        Guard(QStringLiteral("TextBox_Click"), [this] { emit Click(); });
}
