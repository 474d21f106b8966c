// The guidance window. Its placement is kept in the settings section "Guidance";
// a "goto" link opens the page it names only when that page lies inside the
// guidance folder, since the link comes from a page and not from the program.
#include "interview/recall/widgets/QuickCodeWizard2.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/WindowPlacementUi.h"
#include "interview/recall/GuidancePages.h"
#include "ui/controls/Web.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

#include <cmath>

namespace {

const QString kQuickCodeWizard2Module = QStringLiteral("QuickCodeWizard2");
const QString kGuidancePlacementSection = QStringLiteral("Guidance");
const QString kGotoCommand = QStringLiteral("goto");

// The design size, in twips.
constexpr int kGuidanceWidthTwips = 4680;
constexpr int kGuidanceHeightTwips = 3090;
// The default place: this far from the screen's right and bottom edges, in twips.
constexpr int kGuidanceRightGapTwips = 100;
constexpr int kGuidanceBottomGapTwips = 500;

int32_t roundedTwips(double twips)
{
    return static_cast<int32_t>(std::nearbyint(twips));
}

} // namespace

QuickCodeWizard2::QuickCodeWizard2(QWidget *owner) : ToolWindow(QStringLiteral("QuickCodeWizard2"), owner)
{
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Help"));
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, kGuidanceWidthTwips, kGuidanceHeightTwips)).size());

    web_ = new Web(this);
    web_->setObjectName(QStringLiteral("Web"));
    web_->setGeometry(rect());

    connect(web_, &Web::WebCommand, this, [this](QString &command, QString &parameters) {
        DebugMod::RunEntryPoint(-1, kQuickCodeWizard2Module, QStringLiteral("Web_WebCommand"),
                                [&] { Web_WebCommand(command, parameters); });
    });

    DebugMod::RunEntryPoint(-1, kQuickCodeWizard2Module, QStringLiteral("Form_Load"), [this] { Form_Load(); });
}

void QuickCodeWizard2::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void QuickCodeWizard2::Form_Load()
{
    GlobalX::PrepareDialog(this);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect pixels = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const int32_t screenWidth = pixels.width() * Win32API::TwipsPerPixelX();
    const int32_t screenHeight = pixels.height() * Win32API::TwipsPerPixelY();
    const int32_t width = roundedTwips(screenWidth / 3.0);
    const int32_t height = roundedTwips(screenHeight / 2.0);
    Win32API::RestoreWindowPlacement(this, kGuidancePlacementSection, true,
                                     screenWidth - width - kGuidanceRightGapTwips,
                                     screenHeight - height - kGuidanceBottomGapTwips, width, height, true);
    folder_ = RecallGuidance::GuidanceFolder();
    web_->Navigate2(RecallGuidance::StartPage(folder_));
}

void QuickCodeWizard2::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    DebugMod::RunEntryPoint(-1, kQuickCodeWizard2Module, QStringLiteral("Form_Resize"), [this] { Form_Resize(); });
}

void QuickCodeWizard2::Form_Resize()
{
    if (!web_)
        return;
    web_->setGeometry(rect());
}

void QuickCodeWizard2::Web_WebCommand(const QString &command, const QString &parameters)
{
    // Commands are told apart by their exact spelling; any other is not ours.
    if (command != kGotoCommand)
        return;
    // A page outside the guidance folder is ignored like any other command.
    if (const std::optional<QString> page = RecallGuidance::LinkedPage(folder_, parameters))
        web_->Navigate2(*page);
}
