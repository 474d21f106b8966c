// The heading label: its caption in the saved form, its label at a fixed
// margin, and the container's back colour taken on any ambient change.
#include "ui/controls/VistaLabel.h"

#include <QApplication>
#include <QLabel>

namespace {

// The label's margin from the control's top left corner, in pixels.
constexpr int kMargin = 3;

} // namespace

VistaLabel::VistaLabel(QWidget *parent) : UserControl(QStringLiteral("VistaLabel"), parent)
{
    QPalette back = palette();
    back.setColor(QPalette::Window, QApplication::palette().color(QPalette::Active, QPalette::Base));
    setPalette(back);
    setAutoFillBackground(true);

    label_ = new QLabel(QStringLiteral("Label"), this);
    label_->setObjectName(QStringLiteral("Label"));
    label_->setProperty("Tag", QStringLiteral("LOCKFONT"));
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(false);
    label_->setAutoFillBackground(false);
    label_->setAttribute(Qt::WA_TranslucentBackground);
    QFont heading(QStringLiteral("Segoe UI"));
    heading.setPointSizeF(10.5);
    heading.setBold(false);
    heading.setItalic(false);
    label_->setFont(heading);
    QPalette text = label_->palette();
    text.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::Active, QPalette::ButtonText));
    label_->setPalette(text);
    label_->adjustSize();
    label_->move(kMargin, kMargin);
}

QString VistaLabel::Caption() const
{
    return label_->text();
}

void VistaLabel::SetCaption(const QString &caption)
{
    if (!PropertiesRead())
        captionGivenByCode_ = true;
    label_->setText(caption);
    label_->adjustSize();
}

void VistaLabel::ReadProperties(const PropertyBag &bag)
{
    const QString fallback = captionGivenByCode_ ? Caption() : QStringLiteral("VistaLabel") + QStringLiteral(" Label");
    SetCaption(bag.ReadProperty(QStringLiteral("Caption"), fallback).ToString());
}

void VistaLabel::WriteProperties(PropertyBag &bag)
{
    // No default: the caption is stored whatever it is.
    bag.WriteProperty(QStringLiteral("Caption"), Caption());
}

void VistaLabel::AmbientChanged(const QString &propertyName)
{
    UserControl::AmbientChanged(propertyName);
    TakeContainerBackColour();
}

void VistaLabel::Layout()
{
    // The label sizes itself to its text: only its place is the layout's.
    label_->adjustSize();
    label_->move(kMargin, kMargin);
}
