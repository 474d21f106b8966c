// The heading label: a caption in the heading colour over a thin rule of the same colour.
#include "ui/controls/VistaLabel.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The themed look's main-instruction blue.
const QColor kHeadingColour(0x00, 0x33, 0x99);
} // namespace

VistaLabel::VistaLabel(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("Caption"));
    caption_->setTextFormat(Qt::PlainText);
    QPalette palette = caption_->palette();
    palette.setColor(QPalette::WindowText, kHeadingColour);
    caption_->setPalette(palette);
    QFont font = caption_->font();
    font.setPointSizeF(font.pointSizeF() * 1.2);
    caption_->setFont(font);
    layout->addWidget(caption_);

    auto *rule = new QFrame(this);
    rule->setFixedHeight(1);
    rule->setAutoFillBackground(true);
    QPalette rulePalette = rule->palette();
    rulePalette.setColor(QPalette::Window, kHeadingColour);
    rule->setPalette(rulePalette);
    layout->addWidget(rule);
}

QString VistaLabel::Caption() const
{
    return caption_->text();
}

void VistaLabel::SetCaption(const QString &caption)
{
    caption_->setText(caption);
}
