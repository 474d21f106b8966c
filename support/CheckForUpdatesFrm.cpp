// The update settings window, laid out in twips.
#include "support/CheckForUpdatesFrm.h"

#include "common/SettingsStore.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/WindowPlacementUi.h"
#include "support/UpdateServiceFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {

// Builds a fixed-size dialog from measurements in twips and ties one stored setting to a check
// box. The constructor creates and connects the controls, then reads the setting into the box as
// its last step; after that a click on the box writes the new value at once, so closing has
// nothing to save. Load and click handlers run inside DebugMod::RunEntryPoint, each under its own
// number and handler name. Both buttons hide the window rather than destroy it, so releasing it is
// left to whoever created it.
const QString kCheckForUpdatesFrmModule = QStringLiteral("CheckForUpdatesFrm");
constexpr int32_t kProcCheckUpdatesLoad = 56341;
constexpr int32_t kProcCheckUpdatesAutoCheck = 56342;
constexpr int32_t kProcCheckUpdatesCheckNow = 56343;
constexpr int32_t kProcCheckUpdatesClose = 56344;

// The client area and the controls' places, in twips.
constexpr int kCheckUpdatesWidth = 5700;
constexpr int kCheckUpdatesHeight = 2460;
constexpr int kCheckUpdatesMargin = 180;
constexpr int kCheckUpdatesButtonWidth = 1215;
constexpr int kCheckUpdatesButtonHeight = 345;

// Turns a place in twips into pixels, with separate scales across and down. The four values are
// rounded one by one: at 15 twips per pixel the client area of 5700 x 2460 becomes 380 x 164, and
// at 12 a button width of 1215 (101.25) becomes 101.
QRect checkUpdatesRect(int left, int top, int width, int height)
{
    const auto x = [](int twips) { return int(std::lround(double(twips) / Win32API::TwipsPerPixelX())); };
    const auto y = [](int twips) { return int(std::lround(double(twips) / Win32API::TwipsPerPixelY())); };
    return QRect(x(left), y(top), x(width), y(height));
}

} // namespace

CheckForUpdatesFrm::CheckForUpdatesFrm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CheckForUpdatesFrm"));
    setWindowTitle(QStringLiteral("Cibolux"));
    // CustomizeWindowHint drops the default title bar buttons, so the bar has just what is listed
    // here: a title and a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const QRect client = checkUpdatesRect(0, 0, kCheckUpdatesWidth, kCheckUpdatesHeight);
    setFixedSize(client.size());
    setFont(GlobalX::DialogFont());
    // The window background colour, not the button face of other dialogs.
    QPalette page = palette();
    page.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
    setPalette(page);
    setAutoFillBackground(true);

    // The width between the two side margins: 5700 - 2 * 180 = 5340 twips.
    const int inner = kCheckUpdatesWidth - 2 * kCheckUpdatesMargin;
    auto *instruction = new QLabel(QStringLiteral("Check for updates"), this);
    instruction->setObjectName(QStringLiteral("MainInstruction"));
    instruction->setProperty("Tag", QStringLiteral("MAININSTRUCTION"));
    instruction->setGeometry(checkUpdatesRect(kCheckUpdatesMargin, kCheckUpdatesMargin, inner, 390));

    auto *text = new QLabel(
        QStringLiteral("Cibolux can automatically check for updates and alert you when they are available."), this);
    text->setObjectName(QStringLiteral("InfoLbl"));
    // The sentence wraps within its 480 twips. The rows are placed by hand: this text runs from
    // 660 to 1140, the check box from 1200 to 1500, and the buttons start at 1935, so a longer
    // text means moving what is below it.
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setGeometry(checkUpdatesRect(kCheckUpdatesMargin, 660, inner, 480));

    autoCheckToggle_ = new QCheckBox(QStringLiteral("Automatically check for updates when Cibolux is started"), this);
    autoCheckToggle_->setObjectName(QStringLiteral("AutoCheckToggle"));
    autoCheckToggle_->setGeometry(checkUpdatesRect(kCheckUpdatesMargin, 1200, inner, 300));

    const int buttonTop = kCheckUpdatesHeight - kCheckUpdatesMargin - kCheckUpdatesButtonHeight;
    closeCmd_ = new QPushButton(QStringLiteral("Close"), this);
    closeCmd_->setObjectName(QStringLiteral("CloseCmd"));
    closeCmd_->setDefault(true);
    // Placed from the right edge: left is 5700 - 180 - 1215 = 4305.
    closeCmd_->setGeometry(checkUpdatesRect(kCheckUpdatesWidth - kCheckUpdatesMargin - kCheckUpdatesButtonWidth,
                                            buttonTop, kCheckUpdatesButtonWidth, kCheckUpdatesButtonHeight));
    checkNowCmd_ = new QPushButton(QStringLiteral("Check Now"), this);
    checkNowCmd_->setObjectName(QStringLiteral("CheckNowCmd"));
    // Dialog buttons are auto-default in Qt and would take over Enter when focused; switched off
    // here, Close stays the default button.
    checkNowCmd_->setAutoDefault(false);
    // Left is 5700 - 180 - 2 * 1215 - 90 = 3000, so the button ends at 4215, 90 twips short of
    // Close.
    checkNowCmd_->setGeometry(checkUpdatesRect(kCheckUpdatesWidth - kCheckUpdatesMargin - 2 * kCheckUpdatesButtonWidth - 90,
                                               buttonTop, kCheckUpdatesButtonWidth, kCheckUpdatesButtonHeight));

    // clicked, unlike toggled, is not emitted by setChecked, so loading the setting below does not
    // write it straight back.
    connect(autoCheckToggle_, &QCheckBox::clicked, this, &CheckForUpdatesFrm::autoCheckToggleClicked);
    connect(checkNowCmd_, &QPushButton::clicked, this, &CheckForUpdatesFrm::checkNowCmdClicked);
    connect(closeCmd_, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(kProcCheckUpdatesClose, kCheckForUpdatesFrmModule, QStringLiteral("CloseCmd_Click"),
                                [this] { hide(); });
    });

    // Must follow the creation of the controls, since it fills the check box. It runs once per
    // window object: showing a hidden window again does not read the setting again.
    DebugMod::RunEntryPoint(kProcCheckUpdatesLoad, kCheckForUpdatesFrmModule, QStringLiteral("Form_Load"), [this] {
        GlobalX::PrepareDialog(this);
        autoCheckToggle_->setChecked(Win32API::ReadSettingBool(QStringLiteral("UpdateService"),
                                                               QStringLiteral("AutoCheckForUpdates"), false));
    });
}

void CheckForUpdatesFrm::autoCheckToggleClicked()
{
    DebugMod::RunEntryPoint(kProcCheckUpdatesAutoCheck, kCheckForUpdatesFrmModule,
                            QStringLiteral("AutoCheckToggle_Click"), [this] {
                                // The box has already changed when clicked arrives, so this stores
                                // the new state. Section and key must match those read in the
                                // constructor.
                                Win32API::WriteSettingBool(QStringLiteral("UpdateService"),
                                                           QStringLiteral("AutoCheckForUpdates"),
                                                           GlobalX::IsChecked(autoCheckToggle_));
                            });
}

void CheckForUpdatesFrm::checkNowCmdClicked()
{
    DebugMod::RunEntryPoint(kProcCheckUpdatesCheckNow, kCheckForUpdatesFrmModule, QStringLiteral("CheckNowCmd_Click"),
                            [this] {
                                // Hiding a QDialog also ends its own exec loop, but a caller
                                // waiting in that exec gets control back only after the update
                                // window below has closed and this handler has returned.
                                hide();
                                // Without an owner: this window is hidden behind it.
                                UpdateServiceFrm updates;
                                updates.exec();
                            });
}

void CheckForUpdatesFrm::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}
