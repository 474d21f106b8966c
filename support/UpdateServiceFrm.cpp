// The update-check window: its controls laid out in twips, its timers, and the
// check over CxINET and the reply's reading.
#include "support/UpdateServiceFrm.h"

#include "common/InternetTransfer.h"
#include "common/ProductIdentity.h"
#include "common/SettingsStore.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/WindowPlacementUi.h"
#include "support/CxINET.h"
#include "support/NetworkTransfer.h"
#include "support/UpdateReply.h"
#include "support/UpdateServiceAddress.h"
#include "ui/controls/HyperLink.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cmath>

namespace {

const QString kUpdateServiceFrmModule = QStringLiteral("UpdateServiceFrm");
// Each number goes to DebugMod together with the module's and the procedure's name, from one
// handler below, so the numbers must stay distinct.
constexpr int32_t kProcUpdateFrmLoad = 56321;
constexpr int32_t kProcUpdateFrmTimer = 56322;
constexpr int32_t kProcUpdateFrmCheck = 56323;
constexpr int32_t kProcUpdateFrmAutoCheck = 56324;
constexpr int32_t kProcUpdateFrmClose = 56325;
constexpr int32_t kProcUpdateFrmCloseTimer = 56326;

// The window opened by the command checks by itself after this wait, with
// the longer time-out.
constexpr int kUpdateFrmFirstCheckDelayMs = 500;
constexpr int16_t kUpdateFrmTimerCheckSeconds = 10;

// The client area and the controls' places, in twips.
constexpr int kUpdateFrmWidth = 6840;
constexpr int kUpdateFrmHeight = 2085;
constexpr int kUpdateFrmMargin = 240;
constexpr int kUpdateFrmMessageLeft = 360;
constexpr int kUpdateFrmMessageTop = 600;
constexpr int kUpdateFrmMessageWidth = 5508;
constexpr int kUpdateFrmMessageHeight = 1032;
constexpr int kUpdateFrmLinkHeight = 300;
constexpr int kUpdateFrmButtonWidth = 1215;
constexpr int kUpdateFrmButtonHeight = 345;
// The message area ends at 600 + 1032 = 1632, just above this row, and the row ends at 1635 + 345
// = 1980, inside the height of 2085. Moving one of these values means checking the others.
constexpr int kUpdateFrmButtonTop = 1635;

int updateFrmPixelsX(int twips)
{
    // The division is done in floating point and rounded to the nearest pixel: at 15 twips per
    // pixel, 6840 twips give 456 pixels.
    return int(std::lround(double(twips) / Win32API::TwipsPerPixelX()));
}

int updateFrmPixelsY(int twips)
{
    return int(std::lround(double(twips) / Win32API::TwipsPerPixelY()));
}

QRect updateFrmRect(int left, int top, int width, int height)
{
    return QRect(updateFrmPixelsX(left), updateFrmPixelsY(top), updateFrmPixelsX(width), updateFrmPixelsY(height));
}

bool updateFrmAutoCheckSetting()
{
    return Win32API::ReadSettingBool(QStringLiteral("UpdateService"), QStringLiteral("AutoCheckForUpdates"), false);
}

} // namespace

// The transfer control is made once and belongs to the window for its whole life, while the
// labels, buttons and timers are Qt children that the window deletes. The constructor ends by
// starting the first-check timer, so a window that is only constructed still checks once events
// are processed.
UpdateServiceFrm::UpdateServiceFrm(QWidget *parent) : QDialog(parent), inet_(NetworkTransfer::Make())
{
    setObjectName(QStringLiteral("UpdateServiceFrm"));
    setWindowTitle(QStringLiteral("Cibolux Update Service"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(updateFrmPixelsX(kUpdateFrmWidth), updateFrmPixelsY(kUpdateFrmHeight));

    infoTitle_ = new QLabel(QStringLiteral("Preparing to check for updates..."), this);
    infoTitle_->setObjectName(QStringLiteral("InfoTitle"));
    infoTitle_->setProperty("Tag", QStringLiteral("MAININSTRUCTION"));
    infoTitle_->setTextFormat(Qt::PlainText);
    infoTitle_->move(updateFrmPixelsX(kUpdateFrmMargin), updateFrmPixelsY(180));

    const QRect message = updateFrmRect(kUpdateFrmMessageLeft, kUpdateFrmMessageTop, kUpdateFrmMessageWidth,
                                        kUpdateFrmMessageHeight);
    infoMsg_ = new QLabel(this);
    infoMsg_->setObjectName(QStringLiteral("InfoMsg"));
    infoMsg_->setTextFormat(Qt::PlainText);
    infoMsg_->setWordWrap(true);
    infoMsg_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    infoMsg_->setGeometry(message);

    // The link lies over the top of the message label, so the two must not be shown together;
    // checkForUpdate hides the label after a success and the link after a failure.
    moreInfo_ = new HyperLink(this);
    moreInfo_->setObjectName(QStringLiteral("MoreInfo"));
    moreInfo_->setGeometry(message.x(), message.y(), message.width(), updateFrmPixelsY(kUpdateFrmLinkHeight));
    moreInfo_->setVisible(false);

    autoCheckToggle_ = new QCheckBox(QStringLiteral("Automatically check for updates"), this);
    autoCheckToggle_->setObjectName(QStringLiteral("AutoCheckToggle"));
    // The check box and the Close button stay disabled until the first check has ended, whatever
    // its outcome.
    autoCheckToggle_->setEnabled(false);
    // The width leaves one margin at the left, one before the button and one at the right: 6840 -
    // 720 - 1215 = 4905. The box ends at 5145 and the button starts at 5385.
    autoCheckToggle_->setGeometry(updateFrmRect(kUpdateFrmMargin, kUpdateFrmButtonTop,
                                                kUpdateFrmWidth - 3 * kUpdateFrmMargin - kUpdateFrmButtonWidth,
                                                kUpdateFrmButtonHeight));

    closeCmd_ = new QPushButton(QStringLiteral("Close"), this);
    closeCmd_->setObjectName(QStringLiteral("CloseCmd"));
    closeCmd_->setDefault(true);
    closeCmd_->setEnabled(false);
    closeCmd_->setGeometry(updateFrmRect(kUpdateFrmWidth - kUpdateFrmMargin - kUpdateFrmButtonWidth,
                                         kUpdateFrmButtonTop, kUpdateFrmButtonWidth, kUpdateFrmButtonHeight));

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer"));
    timer_->setSingleShot(true);
    // A coarse timer may fire a little early; the wait is a least.
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(kUpdateFrmFirstCheckDelayMs);
    closeTimer_ = new QTimer(this);
    closeTimer_->setObjectName(QStringLiteral("CloseTimer"));
    closeTimer_->setSingleShot(true);

    connect(timer_, &QTimer::timeout, this, &UpdateServiceFrm::timerTick);
    connect(closeTimer_, &QTimer::timeout, this, &UpdateServiceFrm::closeTimerTick);
    // clicked is emitted for the user's clicks but not for setChecked, so loading the stored
    // setting below doesn't write it back. Connecting toggled instead would.
    connect(autoCheckToggle_, &QCheckBox::clicked, this, &UpdateServiceFrm::autoCheckToggleClicked);
    connect(closeCmd_, &QPushButton::clicked, this, &UpdateServiceFrm::closeCmdClicked);

    DebugMod::RunEntryPoint(kProcUpdateFrmLoad, kUpdateServiceFrmModule, QStringLiteral("Form_Load"), [this] {
        GlobalX::PrepareDialog(this);
        moreInfo_->setVisible(false);
        moreInfo_->SetCaption(QStringLiteral("more..."));
        moreInfo_->SetUrl(QStringLiteral("=DOWNLOAD"));
        // The timer can't fire before control returns to an event loop, so the rest of this block
        // runs first. A caller that checks by itself has until then to call CheckForUpdate, which
        // stops the timer.
        timer_->start();
        autoCheckToggle_->setChecked(updateFrmAutoCheckSetting());
        infoTitle_->setText(QStringLiteral("Checking for updates..."));
        infoTitle_->adjustSize();
    });
}

// Defined here because the header only declares InternetTransfer, and the unique_ptr needs the
// complete type to delete it.
UpdateServiceFrm::~UpdateServiceFrm() = default;

void UpdateServiceFrm::timerTick()
{
    DebugMod::RunEntryPoint(kProcUpdateFrmTimer, kUpdateServiceFrmModule, QStringLiteral("Timer_Timer"), [this] {
        timer_->stop();
        // Calls the inner checkForUpdate, since this code already runs inside a DebugMod wrapper;
        // the public CheckForUpdate adds its own wrapper for outside callers.
        checkForUpdate(kUpdateFrmTimerCheckSeconds);
    });
}

void UpdateServiceFrm::CheckForUpdate(int16_t timeoutSeconds)
{
    DebugMod::RunWithHandler(kProcUpdateFrmCheck, kUpdateServiceFrmModule, QStringLiteral("CheckForUpdate"),
                             [&] { checkForUpdate(timeoutSeconds); });
}

// Shared by the timer and by outside callers. It resets the texts, lets GetUpdateInfo do the fetch
// and the reading, then sets title, message and link from the outcome.
void UpdateServiceFrm::checkForUpdate(int16_t timeoutSeconds)
{
    // A pending tick must not start a second check.
    timer_->stop();
    infoTitle_->setText(QStringLiteral("Checking for updates..."));
    infoTitle_->adjustSize();
    infoMsg_->clear();

    bool success = false;
    QString message;
    GetUpdateInfo(timeoutSeconds, success, message);
    // Done before the outcome is looked at, so the window can be closed after a failed check too.
    closeCmd_->setEnabled(true);
    if (success) {
        if (updateAvailable_) {
            infoTitle_->setText(GlobalX::SubstituteProductName(QStringLiteral("A new release of Cibolux is available.")));
            moreInfo_->SetCaption(QStringLiteral("Details..."));
            moreInfo_->setVisible(true);
        } else {
            infoTitle_->setText(QStringLiteral("This version of ") + GlobalX::ProductTitle() +
                                QStringLiteral(" is up to date."));
            moreInfo_->setVisible(false);
        }
        // Hides the label, which may still be visible from an earlier failure.
        infoMsg_->setVisible(false);
        // Written only after a successful check, so a failed one leaves the last date in place. An
        // "up to date" result counts as a success.
        Win32API::WriteSetting(QStringLiteral("UpdateService"), QStringLiteral("LastCheckedDate"),
                               Variant(QDateTime::currentDateTime().toString(Qt::ISODate)));
    } else {
        infoTitle_->setText(QStringLiteral("Unable to determine if an update is available."));
        infoMsg_->setText(QStringLiteral("Error: ") + message);
        infoMsg_->setVisible(true);
        moreInfo_->setVisible(false);
    }
    // The title was created without a fixed size, so each change of text needs this or the longer
    // texts would be cut off.
    infoTitle_->adjustSize();
    autoCheckToggle_->setEnabled(true);
}

// success starts false and turns true only on the last line, so each early return reports a
// failure with its reason in message. updateAvailable_ and latestVersion_ are written only after a
// good verdict, so a failed check keeps the results of the one before.
void UpdateServiceFrm::GetUpdateInfo(int16_t timeoutSeconds, bool &success, QString &message)
{
    success = false;
    message.clear();
    const QString address =
        FormatURL(UpdateServiceAddress::GetServiceURL(), UpdateServiceAddress::kUpdateFileName);

    CxINET inet;
    // Passes a plain pointer: inet_ remains the owner, and the local CxINET ends before the window
    // does.
    inet.Init(inet_.get());
    inet.SetRequestTimeOut(timeoutSeconds);
    const QString reply = inet.OpenURL(address);
    // A failure code ends the check before the reply is examined. The message carries the code in
    // brackets, as in "The request timed out [n]".
    if (inet.ErrCode() != 0) {
        message = inet.ErrMsg() + QStringLiteral(" [") + QString::number(inet.ErrCode()) + QLatin1Char(']');
        return;
    }
    // An HTTP error such as 503 that comes without a failure code is refused by Examine, because
    // the status is not 200.
    const UpdateReply::Verdict verdict = UpdateReply::Examine(inet.Status(), reply, GlobalX::VersionRevision);
    if (!verdict.success) {
        message = verdict.message;
        return;
    }
    updateAvailable_ = verdict.updateAvailable;
    latestVersion_ = verdict.latestVersion;
    success = true;
}

QString UpdateServiceFrm::FormatURL(const QString &base, const QString &fileName)
{
    return UpdateServiceAddress::FormatURL(base, fileName);
}

bool UpdateServiceFrm::isLocalUpdate()
{
    return UpdateServiceAddress::isLocalUpdate();
}

bool UpdateServiceFrm::isTestUpdate()
{
    return UpdateServiceAddress::isTestUpdate();
}

void UpdateServiceFrm::autoCheckToggleClicked()
{
    DebugMod::RunEntryPoint(kProcUpdateFrmAutoCheck, kUpdateServiceFrmModule, QStringLiteral("AutoCheckToggle_Click"),
                            [this] {
                                // The check box has already changed when clicked is emitted, so
                                // this stores the new state.
                                Win32API::WriteSettingBool(QStringLiteral("UpdateService"),
                                                           QStringLiteral("AutoCheckForUpdates"),
                                                           GlobalX::IsChecked(autoCheckToggle_));
                            });
}

void UpdateServiceFrm::closeCmdClicked()
{
    // The opener unloads the window.
    DebugMod::RunEntryPoint(kProcUpdateFrmClose, kUpdateServiceFrmModule, QStringLiteral("CloseCmd_Click"),
                            [this] { hide(); });
}

void UpdateServiceFrm::CloseWithDelay(float delayMilliseconds)
{
    // A delay of zero, a negative one, a NaN or one of 2.0e9 and more becomes 0, which closes the
    // window at the next turn of the event loop. The upper bound keeps the rounded value within
    // int; 1500.4 gives 1500.
    closeTimer_->setInterval(delayMilliseconds > 0 && delayMilliseconds < 2.0e9f ? int(std::lround(delayMilliseconds)) : 0);
    // Starting a timer that is already running restarts it, so a second call replaces the first
    // delay.
    closeTimer_->start();
}

void UpdateServiceFrm::closeTimerTick()
{
    DebugMod::RunWithHandler(kProcUpdateFrmCloseTimer, kUpdateServiceFrmModule, QStringLiteral("CloseTimer_Timer"),
                             [this] {
                                 closeTimer_->stop();
                                 hide();
                                 // deleteLater waits for the event loop, because this code runs in
                                 // a slot called by the window's own child timer, and deleting the
                                 // window here would destroy that timer during its signal. While
                                 // ReportingOrClosing is set, the window is only hidden.
                                 if (!DebugMod::ReportingOrClosing)
                                     deleteLater();
                             });
}

void UpdateServiceFrm::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}
