// The tab-like button: one push button three pixels taller than the control.
#include "ui/controls/CommandTabButton.h"

#include "common/widgets/ControlHelpers.h"
#include "common/widgets/WindowPlacementUi.h"

#include <QPushButton>

// Wraps one push button that itself holds the caption, so Caption has no copy to keep in step;
// clicks are raised again as Click inside Guard, and ambient changes bring in the container's
// look.
CommandTabButton::CommandTabButton(QWidget *parent) : UserControl(QStringLiteral("CommandTabButton"), parent)
{
    command_ = new QPushButton(this);
    command_->setObjectName(QStringLiteral("Command"));
    connect(command_, &QPushButton::clicked, this,
            [this] { Guard(QStringLiteral("Command_Click"), [this] { emit Click(); }); });
}

QString CommandTabButton::Caption() const
{
    return command_->text();
}

void CommandTabButton::SetCaption(const QString &caption)
{
    command_->setText(caption);
}

void CommandTabButton::Layout()
{
    const int widthTwips = width() * Win32API::TwipsPerPixelX();
    // The three extra pixels are added in twips: at 15 twips per pixel, a height of 20 gives 300 +
    // 45 = 345, or 23 pixels, and the parent clips what hangs below it.
    const int heightTwips = height() * Win32API::TwipsPerPixelY() + 3 * Win32API::TwipsPerPixelY();
    command_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(0, 0, widthTwips, heightTwips)));
}

void CommandTabButton::AmbientChanged(const QString &propertyName)
{
    TakeContainerBackColour();
    if (propertyName.compare(QLatin1String("Font"), Qt::CaseInsensitive) == 0)
        FollowContainerFont();
}
