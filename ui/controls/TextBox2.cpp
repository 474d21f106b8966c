// The prompt text box: the prompt put in quietly on load and taken out quietly
// on focus, put back when the box is left empty (which its host hears about),
// and grey italic type exactly while the box holds the prompt.
#include "ui/controls/TextBox2.h"

#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "ui/support/DrawFunctions.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>

namespace {

// Grey level of the prompt's text.
constexpr int kPromptGrey = 100;

// The box's own context menu takes the focus away and back for a moment; the
// text stays as it is, so that a paste from the menu lands in an empty box and
// not in the prompt.
bool toOrFromAPopup(const QEvent *event)
{
    return static_cast<const QFocusEvent *>(event)->reason() == Qt::PopupFocusReason;
}

} // namespace

TextBox2::TextBox2(QWidget *parent) : UserControl(QStringLiteral("TextBox2"), parent)
{
    setDisableStyle(DisableStyle::ChildrenOnly);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    box_ = new QLineEdit(this);
    box_->setObjectName(QStringLiteral("TextBox"));
    QFont designFont(QStringLiteral("MS Sans Serif"));
    designFont.setPointSizeF(8.25);
    designFont.setItalic(true);
    box_->setFont(designFont);
    box_->installEventFilter(this);
    connect(box_, &QLineEdit::textChanged, this, [this] {
        Guard(QStringLiteral("TextBox_Change"), [this] {
            applyStyle();
            if (!suppress_)
                emit Change();
        });
    });
}

QString TextBox2::Text() const
{
    return promptShows() ? QString() : box_->text();
}

void TextBox2::setText(const QString &value)
{
    box_->setText(value);
}

bool TextBox2::Enabled() const
{
    return box_->isEnabled();
}

QFont TextBox2::Font() const
{
    return box_->font();
}

void TextBox2::SetFont(const QFont &font)
{
    GlobalX::ApplyFontToControl(box_, &font, nullptr);
    applyStyle();
}

bool TextBox2::promptShows() const
{
    return box_->text() == defaultText_;
}

void TextBox2::applyStyle()
{
    const bool prompt = promptShows();
    QPalette palette = box_->palette();
    palette.setColor(QPalette::Text, prompt ? DrawFunctions::GreyColour(kPromptGrey)
                                            : QGuiApplication::palette().color(QPalette::Text));
    box_->setPalette(palette);
    QFont font = box_->font();
    font.setItalic(prompt);
    box_->setFont(font);
}

void TextBox2::replaceQuietly(const QString &text)
{
    suppress_ = true;
    box_->setText(text);
    suppress_ = false;
}

void TextBox2::ReadProperties(const PropertyBag &bag)
{
    // A missing key keeps the prompt a host gave by code before the box was shown.
    defaultText_ = bag.ReadProperty(QStringLiteral("DefaultText"), defaultText_).ToString();
    replaceQuietly(defaultText_);
    applyStyle();
}

void TextBox2::WriteProperties(PropertyBag &bag)
{
    bag.WriteProperty(QStringLiteral("DefaultText"), defaultText_, QString());
}

void TextBox2::Layout()
{
    box_->setGeometry(rect());
}

bool TextBox2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == box_ && event->type() == QEvent::FocusIn && !toOrFromAPopup(event)) {
        Guard(QStringLiteral("TextBox_GotFocus"), [this] {
            if (promptShows())
                replaceQuietly(QString());
            GlobalX::SelectAllText(box_);
        });
    } else if (watched == box_ && event->type() == QEvent::FocusOut && !toOrFromAPopup(event)) {
        // Not quietly: the host hears the prompt come back and reads Text as empty.
        Guard(QStringLiteral("TextBox_LostFocus"), [this] {
            if (box_->text().isEmpty())
                box_->setText(defaultText_);
        });
    }
    return UserControl::eventFilter(watched, event);
}
