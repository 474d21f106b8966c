// The licence-agreement window. The agreement is shown exactly as the file holds
// it: UTF-8 when the bytes are valid UTF-8, else the Windows code page the file
// was written in on its way from the installer. The panes are laid out in twips
// and rearranged at every resize.
#include "support/LicenseAgreementFrm.h"

#include "common/Cp1252.h"
#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/ProgramFolders.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/WindowPlacementUi.h"
#include "support/LicenceRecord.h"
#include "support/LicenseAgreementLayout.h"
#include "ui/controls/BottomPane.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>

namespace {

// Builds a modal dialog whose text is loaded separately: the constructor makes the panes with an
// empty, hidden text box, SetLicenseAgreementFile or LicenseAgreementText fills it, and
// IsAcceptance or ShowAgreement then runs it. accepted_ carries the answer from the button
// handlers and closeEvent out of exec(), while acceptanceLayout_ tells arrange() which layout to
// compute. The free functions at the end find the agreement in the program folder, turn a load
// failure into an error box and run the reading variant.
const QString kLicenseAgreementModule = QStringLiteral("LicenseAgreement");

// The design, in twips.
constexpr int kLicenceFormWidth = 8400;
constexpr int kLicenceFormHeight = 6900;
constexpr int kLicenceTopPaneHeight = 780;
constexpr int kLicenceInfoLeft = 120;
constexpr int kLicenceNoticeHeight = 960;
constexpr int kLicenceBottomHeight = 600;
// Two buttons of 1215 with gaps of 120 around and between them: 120 + 1215 + 120 + 1215 + 120 =
// 2790. A change to a button's place or width below must be carried over here.
constexpr int kLicenceButtonPanelWidth = 2790;

QString decodeAgreement(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end of the bytes count as an error instead of
    // being held back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding happens on the conversion to QString, so the type must be spelled out: with auto,
    // hasError() would be asked before any byte was read.
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    // A lone byte 0x93, a curly quote in the Windows code page, is not valid UTF-8 and brings the
    // whole file here. Plain ASCII never does, and reads the same either way.
    return Cp1252::Decode(bytes);
}

QLabel *licenceLabel(QWidget *pane, const char *name, const QString &text, const QRect &twips)
{
    auto *label = new QLabel(text, pane);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(GlobalX::TwipsRectInPixels(pane, twips));
    return label;
}

// A developer's run from the source tree ("-devenv" with "-ide") first puts the
// variant's own agreement, "<product title>license.txt", in place.
void copyVariantAgreementForDeveloper()
{
    // Both switches are needed; in any other run the agreement in place is left untouched.
    if (!(DebugMod::DeveloperMode && DebugMod::IdeMode))
        return;
    const QString folder = GlobalX::ProgramFolder();
    const QString source = folder + QLatin1Char('/') + GlobalX::ProductTitle() + QStringLiteral("license.txt");
    const bool present = QFileInfo(source).isFile();
    WER::ReportAssert(present, QStringLiteral("GLB881"));
    // Without the variant's file the agreement in place is kept.
    if (present)
        Win32API::CopyFile(source, folder + QStringLiteral("/license.txt"), true);
}

} // namespace

// Creates every pane before arrange() is called, since arrange() uses them without a null check.
// The early resize() does no harm: a hidden widget gets its resize event only when it is shown, so
// the window must not be shown from in here before the panes exist.
LicenseAgreementFrm::LicenseAgreementFrm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LicenseAgreementFrm"));
    setWindowTitle(QStringLiteral("Cibolux License Agreement"));
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, kLicenceFormWidth, kLicenceFormHeight)).size());

    topPane_ = new QWidget(this);
    topPane_->setObjectName(QStringLiteral("TopPane"));
    topPane_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(0, 0, kLicenceFormWidth, kLicenceTopPaneHeight)));
    licenceLabel(topPane_, "Label1", QStringLiteral("Please read the following license agreement"),
                 QRect(kLicenceInfoLeft, 90, kLicenceFormWidth - 2 * kLicenceInfoLeft, 255));
    licenceLabel(topPane_, "Label2",
                 QStringLiteral("Use the scroll bar to view the rest of the agreement. Click 'I accept' to agree."),
                 QRect(kLicenceInfoLeft, 420, kLicenceFormWidth - 2 * kLicenceInfoLeft, 255));

    info_ = new QPlainTextEdit(this);
    info_->setObjectName(QStringLiteral("Info"));
    // A viewer: the text can be selected and copied, never changed.
    info_->setReadOnly(true);
    info_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // One twip square is a placeholder; arrange() gives the box its real size.
    info_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(kLicenceInfoLeft, kLicenceTopPaneHeight, 1, 1)));
    info_->setVisible(false);

    noticePane_ = new QWidget(this);
    noticePane_->setObjectName(QStringLiteral("NoticePane"));
    // The height set here lasts: arrange() reads it back to dock the pane and changes only its
    // place and width. The same goes for the bottom pane.
    noticePane_->resize(width(), GlobalX::TwipsRectInPixels(this, QRect(0, 0, 1, kLicenceNoticeHeight)).height());
    QLabel *notice = licenceLabel(
        noticePane_, "Notice",
        QStringLiteral("NOTICE: By clicking 'I Accept' below, you agree to be bound by the terms and conditions of the "
                       "above End User License Agreement (EULA). Carefully read the EULA before accepting. If you do "
                       "not agree with any of the terms and conditions in the EULA click 'I Decline'."),
        QRect(kLicenceInfoLeft, 45, kLicenceFormWidth - 2 * kLicenceInfoLeft, kLicenceNoticeHeight - 90));
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    bottomPane_ = new BottomPane(this);
    bottomPane_->setObjectName(QStringLiteral("BottomPane"));
    bottomPane_->resize(width(), GlobalX::TwipsRectInPixels(this, QRect(0, 0, 1, kLicenceBottomHeight)).height());
    bPane_ = new QWidget(bottomPane_);
    bPane_->setObjectName(QStringLiteral("BPane"));
    bPane_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(0, 0, kLicenceButtonPanelWidth, kLicenceBottomHeight)));
    accept_ = new QPushButton(QStringLiteral("I accept"), bPane_);
    accept_->setObjectName(QStringLiteral("AcceptCmd"));
    accept_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(120, 135, 1215, 345)));
    decline_ = new QPushButton(QStringLiteral("I decline"), bPane_);
    decline_->setObjectName(QStringLiteral("DeclineCmd"));
    decline_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(1455, 135, 1215, 345)));
    // As the default button, this one takes Enter unless the focus is on another button, so
    // accepting needs a deliberate choice.
    decline_->setDefault(true);

    connect(accept_, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(-1, kLicenseAgreementModule, QStringLiteral("AcceptCmd_Click"), [this] {
            // The record is written first: should that throw, the lines after it are skipped, and
            // the window neither reports acceptance nor closes.
            MainModule::SetLicenceAgreementAccepted(true);
            accepted_ = true;
            accept();
        });
    });
    connect(decline_, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(-1, kLicenseAgreementModule, QStringLiteral("DeclineCmd_Click"), [this] {
            // Declining leaves the settings alone, so an acceptance recorded earlier stays. In the
            // reading layout this same handler serves the "Close" button.
            accepted_ = false;
            reject();
        });
    });

    // The product word now; the agreement text arrives later and is never changed.
    DebugMod::RunEntryPoint(-1, kLicenseAgreementModule, QStringLiteral("Form_Load"), [this] {
        GlobalX::PrepareDialog(this);
        acceptanceLayout_ = true;
    });
    // Needed because the window is still hidden and has had no resize event to lay it out.
    arrange();
}

// Replaces the text only as the last step, so a failure on the way leaves the box as it was.
void LicenseAgreementFrm::SetLicenseAgreementFile(const QString &path)
{
    // Comes before the existence check, so that a path to the program folder's license.txt finds
    // the copy just made.
    copyVariantAgreementForDeveloper();
    const QFileInfo info(path);
    if (!info.exists())
        throw CxError(CxErr::FileNotFound);
    QFile file(path);
    // A folder passes the existence check above but has no text to read, so it gives the access
    // error rather than "not found".
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        throw CxError(CxErr::PathFileAccessError);
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got without reporting a failure, so a file cut short by a read
    // error shows only here.
    if (file.error() != QFileDevice::NoError)
        throw CxError(CxErr::PathFileAccessError);
    LicenseAgreementText(decodeAgreement(bytes));
}

void LicenseAgreementFrm::LicenseAgreementText(const QString &text)
{
    // Set as plain text, so angle brackets in an agreement appear as written and are not taken for
    // markup.
    info_->setPlainText(text);
    info_->setVisible(true);
}

bool LicenseAgreementFrm::IsAcceptance()
{
    // Clears the answer of an earlier call. Escape ends the dialog through reject() without
    // running either button's handler, and the result is then this false.
    accepted_ = false;
    exec();
    return accepted_;
}

// Works one way: nothing here turns the acceptance layout back on, so a window used for reading is
// not fit for IsAcceptance() afterwards.
void LicenseAgreementFrm::ShowAgreement()
{
    acceptanceLayout_ = false;
    decline_->setText(QStringLiteral("Close"));
    accept_->setVisible(false);
    noticePane_->setVisible(false);
    topPane_->setVisible(false);
    // Hiding panes does not resize the window, so the new layout has to be asked for, after
    // acceptanceLayout_ has changed.
    arrange();
    exec();
}

void LicenseAgreementFrm::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

QString LicenseAgreementFrm::AgreementText() const
{
    // The text box keeps lines, not line ends, so a "\r\n" in the file comes back as "\n".
    return info_->toPlainText();
}

void LicenseAgreementFrm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    DebugMod::RunEntryPoint(-1, kLicenseAgreementModule, QStringLiteral("Form_Resize"), [this] { arrange(); });
}

void LicenseAgreementFrm::closeEvent(QCloseEvent *event)
{
    // Only the close box (the window system's close) counts as declining; a
    // close by code leaves the answer as it is.
    if (event->spontaneous())
        DebugMod::RunEntryPoint(-1, kLicenseAgreementModule, QStringLiteral("Form_QueryUnload"),
                                [this] { accepted_ = false; });
    QDialog::closeEvent(event);
}

// Works in two units: the docked panes are placed in pixels, while the text box and the button
// panel are computed in twips by LicenseAgreementLayout and converted back.
void LicenseAgreementFrm::arrange()
{
    // The docked panes first: the bottom band along the bottom edge, the notice
    // above it.
    const int bandHeight = bottomPane_->height();
    bottomPane_->setGeometry(0, height() - bandHeight, width(), bandHeight);
    const int noticeHeight = noticePane_->height();
    // At 15 twips per pixel the design is 560 by 460 pixels, the bottom band 40 high and the
    // notice 64, so the band starts at 420 and the notice at 460 - 40 - 64 = 356.
    noticePane_->setGeometry(0, height() - bandHeight - noticeHeight, width(), noticeHeight);

    const int twipsX = Win32API::TwipsPerPixelX();
    const int twipsY = Win32API::TwipsPerPixelY();
    LicenseAgreementLayout::Input in;
    in.scaleWidth = width() * twipsX;
    in.scaleHeight = height() * twipsY;
    in.infoLeft = kLicenceInfoLeft;
    in.infoTop = kLicenceTopPaneHeight;
    // The design heights in twips, not the panes' pixel heights, go in; both come from the same
    // constants and have to stay in step.
    in.bottomPaneHeight = kLicenceBottomHeight;
    in.noticePaneHeight = kLicenceNoticeHeight;
    in.buttonPanelWidth = kLicenceButtonPanelWidth;
    in.acceptanceLayout = acceptanceLayout_;
    const LicenseAgreementLayout::Placement p = LicenseAgreementLayout::Arrange(in);
    info_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(kLicenceInfoLeft, p.infoTop, p.infoWidth, p.infoHeight)));
    // Only the x of the converted rectangle is used; the panel slides sideways and keeps its own
    // y.
    bPane_->move(GlobalX::TwipsRectInPixels(this, QRect(p.buttonPanelLeft, 0, 1, 1)).x(), bPane_->y());
}

QString LicenseAgreementPath()
{
    const QString folder = GlobalX::ProgramFolder();
    const QString found = GlobalX::LocateNamedFile(folder, QStringLiteral("license.txt"));
    // The fallback names a file that was not found, which gives LoadLicenseAgreement a full path
    // to show in its error box.
    return found.isEmpty() ? folder + QStringLiteral("/license.txt") : found;
}

bool LoadLicenseAgreement(LicenseAgreementFrm &window)
{
    const QString path = LicenseAgreementPath();
    try {
        window.SetLicenseAgreementFile(path);
    } catch (const CxError &error) {
        // Only a CxError becomes a message; any other exception passes on to the caller.
        GlobalX::ErrorBox(QStringLiteral("Unable to open ") + path + QStringLiteral("\r\n\r\n") + error.Description());
        return false;
    }
    return true;
}

void ShowLicenseAgreement(QWidget *owner)
{
    // The window can live on the stack because exec() returns only once it is closed. When loading
    // fails it is destroyed without ever being shown.
    LicenseAgreementFrm window(owner);
    if (LoadLicenseAgreement(window))
        window.ShowAgreement();
}
