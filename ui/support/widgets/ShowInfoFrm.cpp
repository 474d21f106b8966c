// The information window. The text box keeps its top and fills the rest above
// the bottom band; the band's button panel keeps to the right edge.
#include "ui/support/widgets/ShowInfoFrm.h"

#include "ui/support/ShowInfoLayout.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// Lays out a window from twip measures and keeps its parts in place in pixels as the window is
// resized. The constructor creates the parts and calls arrange once, resizeEvent calls it again,
// and ShowInfo fills the box and blocks in exec. arrange reads the band height, the box top and
// the panel width back from the widgets, so those must be set before it runs.
const QString kShowInfoFrmModule = QStringLiteral("ShowInfoFrm");
}

ShowInfoFrm::ShowInfoFrm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ShowInfoFrm"));
    setWindowTitle(QStringLiteral("Log"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The window is still hidden, so Qt holds the resize event back until it is shown, when the
    // child pointers that arrange uses are set.
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 8445, 7125)).size());

    topLabel_ = new QLabel(this);
    topLabel_->setObjectName(QStringLiteral("TopLabel"));
    topLabel_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(45, 0, 7575, 285)));
    info_ = new QPlainTextEdit(this);
    info_->setObjectName(QStringLiteral("Info"));
    info_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A viewer: the text can be selected and copied, not changed.
    info_->setReadOnly(true);
    info_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(0, 270, 8445, 6351)));
    bottomPane_ = new QWidget(this);
    bottomPane_->setObjectName(QStringLiteral("BottomPane"));
    bottomPane_->resize(width(), GlobalX::TwipsRectInPixels(this, QRect(0, 0, 1, 504)).height());
    bPane_ = new QWidget(bottomPane_);
    bPane_->setObjectName(QStringLiteral("BPane"));
    bPane_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(0, 48, 3276, 420)));
    continueCmd_ = new QPushButton(QStringLiteral("Close"), bPane_);
    continueCmd_->setObjectName(QStringLiteral("ContinueCmd"));
    continueCmd_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(1872, 96, 1260, 312)));

    connect(continueCmd_, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(-1, kShowInfoFrmModule, QStringLiteral("ContinueCmd_Click"), [&] { hide(); });
    });
    DebugMod::RunEntryPoint(-1, kShowInfoFrmModule, QStringLiteral("Form_Load"), [&] { GlobalX::PrepareDialog(this); });
    // The band has only a size so far; this call gives it a position before the first show.
    arrange();
}

void ShowInfoFrm::ShowInfo(const QString &text, QWidget *owner)
{
    info_->setPlainText(text);
    // The flags are passed along because setParent with a parent alone would turn the dialog into
    // an embedded child widget. A null owner leaves the present parent in place.
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags());
    exec();
}

void ShowInfoFrm::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void ShowInfoFrm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    DebugMod::RunEntryPoint(-1, kShowInfoFrmModule, QStringLiteral("Form_Resize"), [&] { arrange(); });
}

void ShowInfoFrm::arrange()
{
    const int bandHeight = bottomPane_->height();
    // Pins the band to the bottom edge: in a window 475 pixels high, a band of 34 starts at 441.
    bottomPane_->setGeometry(0, height() - bandHeight, width(), bandHeight);
    const ShowInfoLayout::Placement p =
        ShowInfoLayout::Arrange(width(), height(), bandHeight, info_->y(), bPane_->width());
    info_->setGeometry(0, info_->y(), p.infoWidth, p.infoHeight);
    bPane_->move(p.buttonPanelLeft, bPane_->y());
}
