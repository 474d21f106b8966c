// The start window: the main pane with its two columns (create or open on the
// left, the recently opened databases on the right), the do-not-show check box and
// Cancel on the bottom band. A choice stores the database path and hides the
// window, which ends its modal show.
#include "startwindows/StartCibolux2.h"

#include "common/CommandLine.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/ServerAddress.h"
#include "common/SettingsStore.h"
#include "common/TextConversions.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "dbadmin/GetDBDlg.h"
#include "dbadmin/RecentDatabasesCommandList.h"
#include "startwindows/DisableControls.h"
#include "ui/controls/BottomPane.h"
#include "ui/controls/CommandLinkList.h"
#include "ui/controls/VistaLabel.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kStartCibolux2Module = QStringLiteral("StartCibolux2");

constexpr int32_t kProcFormLoad = 73111;
constexpr int32_t kProcFormResize = 73112;
constexpr int32_t kProcFormMouseMove = 73113;
constexpr int32_t kProcPaneMouseMove = 73114;
constexpr int32_t kProcOpenorCreateClick = 73115;
constexpr int32_t kProcRecentClick = 73116;
constexpr int32_t kProcDoNotShowClick = 73117;
constexpr int32_t kProcCancelClick = 73118;

// The designed inner area: 9900 by 5520 twips.
constexpr int kInnerWidth = 660;
constexpr int kInnerHeight = 368;
constexpr int kBandHeight = 44;
constexpr int kCancelGap = 5;

constexpr int kColumnLeft = 12;
constexpr int kColumnWidth = 306;
constexpr int kRightColumnLeft = 342;

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const char *tag, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setProperty("Tag", QString::fromLatin1(tag));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    return label;
}

} // namespace

StartCibolux2::StartCibolux2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("StartCibolux2"));
    setWindowTitle(QStringLiteral("Cibolux"));
    setFixedSize(kInnerWidth, kInnerHeight);
    setMouseTracking(true);

    pane_ = new QWidget(this);
    pane_->setObjectName(QStringLiteral("Pane"));
    pane_->setProperty("Index", 0);
    pane_->setGeometry(0, 0, kInnerWidth, kInnerHeight - kBandHeight);
    pane_->setMouseTracking(true);
    pane_->installEventFilter(this);
    // The choices stand on the window colour above the button band, as the
    // command links and the heading draw themselves on it.
    QPalette paneColours = pane_->palette();
    paneColours.setColor(QPalette::Window, paneColours.color(QPalette::Base));
    pane_->setPalette(paneColours);
    pane_->setAutoFillBackground(true);

    makeLabel(pane_, "Heading", QStringLiteral("Create or open database"), "MAININSTRUCTION",
              QRect(kColumnLeft, 12, kColumnWidth, 26));
    makeLabel(pane_, "Explanation",
              QStringLiteral("To start using Cibolux, you need to open an existing Cibolux database, or create a "
                             "new database."),
              "SECONDARYINSTRUCTION", QRect(kColumnLeft, 44, kColumnWidth, 48));

    openOrCreate_ = new CommandLinkList(pane_);
    openOrCreate_->setObjectName(QStringLiteral("OpenorCreateCmdList"));
    openOrCreate_->LoadProperties(PropertyBag());
    openOrCreate_->setGeometry(kColumnLeft, 98, kColumnWidth, 130);

    doNotShow_ = new QCheckBox(QStringLiteral("Do not show this window again"), pane_);
    doNotShow_->setObjectName(QStringLiteral("DoNotShowCB"));
    doNotShow_->setGeometry(kColumnLeft, 290, kColumnWidth, 22);

    auto *recentLabel = new VistaLabel(pane_);
    recentLabel->setObjectName(QStringLiteral("RecentLabel"));
    recentLabel->setProperty("Tag", QStringLiteral("LOCKFONT"));
    recentLabel->SetCaption(QStringLiteral("Recently opened databases:"));
    recentLabel->setGeometry(kRightColumnLeft, 12, kColumnWidth, 26);

    recent_ = new RecentDatabasesCommandList(pane_);
    recent_->setObjectName(QStringLiteral("RecentDatabases"));
    recent_->setGeometry(kRightColumnLeft, 44, kColumnWidth, 266);

    noRecent_ = makeLabel(pane_, "NoRecentDatabasesMsg",
                          QStringLiteral("No recently opened Cibolux databases were found."), "SECONDARYINSTRUCTION",
                          QRect(kRightColumnLeft, 44, kColumnWidth, 40));

    auto *band = new BottomPane(this);
    band->setObjectName(QStringLiteral("BottomPane"));
    band->setGeometry(0, kInnerHeight - kBandHeight, kInnerWidth, kBandHeight);

    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("CancelCmd"));
    cancel_->setAutoDefault(false);
    cancel_->setGeometry(0, kInnerHeight - kBandHeight + 9, 88, 26);

    connect(openOrCreate_, &CommandLinkList::Click, this, &StartCibolux2::openOrCreateClicked);
    connect(recent_, &RecentDatabasesCommandList::Click, this, &StartCibolux2::recentDatabaseClicked);
    connect(doNotShow_, &QCheckBox::clicked, this, &StartCibolux2::doNotShowClicked);
    connect(cancel_, &QPushButton::clicked, this, &StartCibolux2::cancelClicked);

    DebugMod::RunEntryPoint(kProcFormLoad, kStartCibolux2Module, QStringLiteral("Form_Load"), [&] {
        GlobalX::PrepareDialog(this);
        cancelled_ = true;
        GlobalX::SetChecked(doNotShow_, GlobalX::GetDoNotShowStartWindow());
        pane_->setVisible(true);
        openOrCreate_->SetMainInstructions(GlobalX::SubstituteProductName(QStringLiteral("Create|Open")));
        openOrCreate_->SetSecondaryInstructions(GlobalX::SubstituteProductName(
            QStringLiteral("Create a new Cibolux database|Open an existing Cibolux database")));
        band->move(0, band->y());
        band->resize(width(), band->height());
        cancel_->move(GlobalX::NonNegative(width() - cancel_->width() - kCancelGap), cancel_->y());
        cancel_->raise();
        showRecentListOrMessage();
    });
}

void StartCibolux2::DisableUI()
{
    StartWindows::DisableWindowAndControls(this);
}

void StartCibolux2::openOrCreateClicked(int index)
{
    DebugMod::RunEntryPoint(kProcOpenorCreateClick, kStartCibolux2Module, QStringLiteral("OpenorCreateCmdList_Click"), [&] {
        switch (index) {
        case 0:
            chooseDatabase(true, QStringLiteral("SFD837487332"));
            break;
        case 1:
            chooseDatabase(false, QStringLiteral("SFD8374873"));
            break;
        default:
            WER::ReportFatal(QStringLiteral("SFW872383272"));
        }
    });
}

void StartCibolux2::chooseDatabase(bool isNew, const QString &assertTag)
{
    const QString path = GetDBDlg::GetDB(isNew, this);
    if (path.isEmpty())
        return;
    cancelled_ = false;
    accept();
    GlobalX::SetDatabasePath(path);
    WER::ReportAssert(GlobalX::FileExists(GlobalX::GetDatabasePath()), assertTag);
}

void StartCibolux2::recentDatabaseClicked(int index)
{
    DebugMod::RunEntryPoint(kProcRecentClick, kStartCibolux2Module, QStringLiteral("RecentDatabases_Click"), [&] {
        const QString path = recent_->DatabasePath(index);
        if (MainModule::IsUrl(path) || GlobalX::IsServerPath(path)) {
            // Addresses of web and server databases are tried when the database opens.
            GlobalX::SetDatabasePath(path);
            cancelled_ = false;
            accept();
            return;
        }
        if (!path.isEmpty() && GlobalX::FileExists(path)) {
            GlobalX::SetDatabasePath(path);
            WER::ReportAssert(GlobalX::GetDatabasePath() == path, QStringLiteral("SFW237128989"));
            WER::ReportAssert(GlobalX::FileExists(GlobalX::GetDatabasePath()), QStringLiteral("SFW2371287312"));
            cancelled_ = false;
            accept();
            return;
        }
        // The box names the file, so that the user can tell which entry is gone.
        GlobalX::ErrorBox(path.isEmpty() ? QStringLiteral("File not found.") : QStringLiteral("File not found: ") + path);
    });
}

void StartCibolux2::doNotShowClicked()
{
    DebugMod::RunEntryPoint(kProcDoNotShowClick, kStartCibolux2Module, QStringLiteral("DoNotShowCB_Click"), [&] {
        GlobalX::SetDoNotShowStartWindow(GlobalX::IsChecked(doNotShow_));
        if (GlobalX::GetDoNotShowStartWindow() && isVisible())
            GlobalX::InformationBox(QStringLiteral("To show this window again: from the Tools menu click Options."));
    });
}

void StartCibolux2::cancelClicked()
{
    DebugMod::RunEntryPoint(kProcCancelClick, kStartCibolux2Module, QStringLiteral("CancelCmd_Click"), [&] {
        reject();
        cancelled_ = true;
    });
}

void StartCibolux2::showRecentListOrMessage()
{
    const bool any = recent_->IsRecentDatabases();
    recent_->setVisible(any);
    noRecent_->setVisible(!any);
    noRecent_->setGeometry(recent_->x(), recent_->y(), recent_->width(), noRecent_->height());
}

void StartCibolux2::hideButtons()
{
    openOrCreate_->HideButtons();
    recent_->HideButtons();
}

void StartCibolux2::keyPressEvent(QKeyEvent *event)
{
    // Escape presses Cancel, as the window's cancel button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancel_->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void StartCibolux2::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    DebugMod::RunEntryPoint(kProcFormResize, kStartCibolux2Module, QStringLiteral("Form_Resize"),
                            [&] { showRecentListOrMessage(); });
}

void StartCibolux2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    DebugMod::RunEntryPoint(kProcFormResize, kStartCibolux2Module, QStringLiteral("Form_Resize"),
                            [&] { showRecentListOrMessage(); });
}

void StartCibolux2::mouseMoveEvent(QMouseEvent *event)
{
    QDialog::mouseMoveEvent(event);
    DebugMod::RunEntryPoint(kProcFormMouseMove, kStartCibolux2Module, QStringLiteral("Form_MouseMove"), [&] { hideButtons(); });
}

bool StartCibolux2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pane_ && event->type() == QEvent::MouseMove)
        DebugMod::RunEntryPoint(kProcPaneMouseMove, kStartCibolux2Module, QStringLiteral("Pane_MouseMove"),
                                [&] { hideButtons(); });
    return QDialog::eventFilter(watched, event);
}
