// The folder path box: the button keeps its size at the right edge and the box
// fills what is left of the line, down to nothing when the control is narrower
// than the button. A cancelled picker keeps the typed text.
#include "dbadmin/FolderCtl.h"

#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "ui/support/widgets/SHFolders.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kFolderCtlModule = QStringLiteral("FolderCtl");

} // namespace

FolderCtl::FolderCtl(QWidget *parent) : QWidget(parent)
{
    path_ = new QLineEdit(this);
    path_->setObjectName(QStringLiteral("mPath"));
    browse_ = new QPushButton(QStringLiteral("..."), this);
    browse_->setObjectName(QStringLiteral("BrowseCmd"));
    browse_->setAutoDefault(false);
    QFont look(QStringLiteral("Segoe UI"), 9);
    path_->setFont(look);
    browse_->setFont(look);
    path_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(225, 360, 2490, 330)));
    browse_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(2835, 360, 375, 330)));
    connect(browse_, &QPushButton::clicked, this,
            [this] { DebugMod::RunEntryPoint(-1, kFolderCtlModule, QStringLiteral("BrowseCmd_Click"), [this] { browse(); }); });
}

QString FolderCtl::path() const
{
    return path_->text();
}

void FolderCtl::setPath(const QString &path)
{
    path_->setText(path);
}

void FolderCtl::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void FolderCtl::browse()
{
    const QString chosen = SHFolders::BrowseForFolder(this);
    if (!chosen.isEmpty())
        path_->setText(chosen);
}

void FolderCtl::arrangeControls()
{
    const int left = GlobalX::NonNegative(width() - browse_->width());
    browse_->move(left, 0);
    path_->setGeometry(0, 0, left, path_->height());
}

void FolderCtl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    DebugMod::RunEntryPoint(-1, kFolderCtlModule, QStringLiteral("UserControl_Resize"), [this] { arrangeControls(); });
}

void FolderCtl::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        DebugMod::RunEntryPoint(-1, kFolderCtlModule, QStringLiteral("UserControl_AmbientChanged"), [this] {
            path_->setFont(font());
            browse_->setFont(font());
            arrangeControls();
        });
}
