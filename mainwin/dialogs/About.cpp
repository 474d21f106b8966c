// The About window. Its typed words are a developer's way to see the error
// reports at work on a user's machine: each is read only when OK is pressed and
// only when the whole typed text is the word, so ordinary typing never starts one.
#include "mainwin/dialogs/About.h"

#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/ShellServices.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "mainwin/rules/AboutWindowRules.h"
#include "startwindows/StressTestFrm.h"
#include "startwindows/Welcome.h"
#include "support/LicenseAgreementFrm.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kAboutModule = QStringLiteral("About");
constexpr int32_t kProcAboutLoad = 53201;
constexpr int32_t kProcAboutOK = 53202;
constexpr int32_t kProcAboutLicense = 53203;
constexpr int32_t kProcAboutSysInfo = 53204;
constexpr int32_t kProcAboutKeys = 53205;
// The number the stack test records at each of its levels.
constexpr int32_t kProcAboutStackTest = 99999;

// Calls itself until the procedure stack's depth limit makes its fatal report;
// where that report does not end the program, the full stack's error ends the
// descent and is reported under this procedure's own name.
void aboutStackDescent()
{
    DebugMod::RunWithHandler(kProcAboutStackTest, kAboutModule, QStringLiteral("5498735"), [] { aboutStackDescent(); });
}

int32_t aboutDivide(int32_t dividend, int32_t divisor)
{
    if (divisor == 0)
        throw CxError(CxErr::DivisionByZero);
    return dividend / divisor;
}

QLineEdit *aboutTextLine(QWidget *parent, const char *name, const QRect &place)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setFrame(false);
    box->setFocusPolicy(Qt::NoFocus);
    // Text on the window's own face, as a label reads, yet selectable.
    QPalette face = box->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Window));
    box->setPalette(face);
    box->setGeometry(place);
    return box;
}

QPushButton *aboutButton(QWidget *parent, const char *name, const QString &text, const QRect &place)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    return button;
}

} // namespace

About::About(QWidget *owner, StressTestTarget *stressTarget) : QDialog(owner), stressTarget_(stressTarget)
{
    setObjectName(QStringLiteral("About"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    constexpr int kLeft = 16, kWidth = 408;
    productName_ = new QLabel(this);
    productName_->setObjectName(QStringLiteral("ProductName"));
    productName_->setProperty("Tag", QStringLiteral("MAININSTRUCTION"));
    QFont title = productName_->font();
    title.setPointSizeF(title.pointSizeF() * 1.5);
    title.setBold(true);
    productName_->setFont(title);
    productName_->setGeometry(kLeft, 12, kWidth, 30);
    version_ = aboutTextLine(this, "version", QRect(kLeft, 48, kWidth, 20));
    version_->setProperty("Tag", QStringLiteral("LOCKFONT"));
    notice_ = aboutTextLine(this, "Notice", QRect(kLeft, 72, kWidth, 20));
    text1_ = aboutTextLine(this, "Text1", QRect(kLeft, 96, kWidth, 20));
    text1_->setText(QStringLiteral("All rights reserved"));
    protection_ = new QLabel(ProtectionNoticeText(), this);
    protection_->setObjectName(QStringLiteral("ProtectionNotice"));
    protection_->setWordWrap(true);
    protection_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    protection_->setGeometry(kLeft, 132, kWidth, 64);

    licenseCmd_ = aboutButton(this, "LicenseAgreementCmd", QStringLiteral("License Agreement"), QRect(kLeft, 212, 136, 26));
    sysinfo_ = aboutButton(this, "sysinfo", QStringLiteral("System Info"), QRect(kLeft + kWidth - 196, 212, 96, 26));
    ok_ = aboutButton(this, "OKCmd", QStringLiteral("OK"), QRect(kLeft + kWidth - 96, 212, 96, 26));
    ok_->setDefault(true);
    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("bottom"));
    bottom->setGeometry(kLeft + kWidth, 238, 16, 14);

    connect(ok_, &QPushButton::clicked, this,
            [this] { DebugMod::RunEntryPoint(kProcAboutOK, kAboutModule, QStringLiteral("OKCmd_Click"), [this] { OKCmd_Click(); }); });
    connect(licenseCmd_, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(kProcAboutLicense, kAboutModule, QStringLiteral("LicenseAgreementCmd_Click"),
                                [this] { LicenseAgreementCmd_Click(); });
    });
    connect(sysinfo_, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(kProcAboutSysInfo, kAboutModule, QStringLiteral("sysinfo_Click"), [this] { sysinfo_Click(); });
    });

    watchKeysOf(this);
    DebugMod::RunEntryPoint(kProcAboutLoad, kAboutModule, QStringLiteral("Form_Load"), [this] { load(); });
    setFixedSize(size());
    ok_->setFocus();
}

QString About::NoticePrefix()
{
    return QStringLiteral("Copyright ");
}

QString About::ProtectionNoticeText()
{
    return QStringLiteral("Warning: this program and its food composition data are protected by copyright law, "
                          "by international treaties and by the License Agreement. Click \"License Agreement\" "
                          "to read the terms under which you may use them.");
}

void About::load()
{
    GlobalX::PrepareDialog(this);
    setWindowTitle(QStringLiteral("About ") + GlobalX::ProductTitle());
    systemInfoPath_ = AboutWindowRules::SystemInfoPath(Win32API::GetAppPath(QStringLiteral("msinfo32.exe")));
    sysinfo_->setEnabled(GlobalX::FileExists(systemInfoPath_));
    productName_->setText(GlobalX::ProductFullName());
    version_->setText(QStringLiteral("Version: ") + GlobalX::VersionText());
    notice_->setText(NoticePrefix() + QString::fromUtf8(LegalCopyright));
}

void About::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void About::watchKeysOf(QWidget *widget)
{
    widget->installEventFilter(this);
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->installEventFilter(this);
}

bool About::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // A key a control leaves alone goes on to its parents: the first to see it counts it.
        if (event != keyInPassage_) {
            keyInPassage_ = event;
            DebugMod::RunEntryPoint(kProcAboutKeys, kAboutModule, QStringLiteral("Form_KeyPress"),
                                    [this, event] { keyTyped(static_cast<QKeyEvent *>(event)); });
        }
    } else if (event->type() == QEvent::KeyRelease) {
        keyInPassage_ = nullptr;
    }
    return QDialog::eventFilter(watched, event);
}

void About::keyTyped(QKeyEvent *event)
{
    switch (event->key()) {
    // The keys that press the buttons or move between them type nothing.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return;
    default:
        typed_ += event->text();
    }
}

void About::keyPressEvent(QKeyEvent *event)
{
    // OK is the window's cancel button too: Escape reads the typed words as OK does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        ok_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void About::OKCmd_Click()
{
    runTypedCommand();
}

void About::runTypedCommand()
{
    using AboutWindowRules::TypedCommand;
    switch (AboutWindowRules::TypedCommandOf(typed_)) {
    case TypedCommand::Bug: {
        typed_.clear();
        // Reported whatever "-noerrh" says, so the report can be seen in any run.
        DebugMod::ProcFrame frame(kProcAboutOK);
        try {
            volatile int32_t divisor = 0;
            aboutDivide(100, divisor);
        } catch (...) {
            DebugMod::HandleCaughtError(frame, kAboutModule, QStringLiteral("OKCmd_Click"));
        }
        return;
    }
    case TypedCommand::Stack:
        typed_.clear();
        aboutStackDescent();
        return;
    case TypedCommand::Assert:
        WER::ReportAssert(false, QStringLiteral("TEST1234"));
        typed_.clear();
        return;
    case TypedCommand::StressTest:
        hide();
        StressTestFrm::ShowStressTestWizard(stressTarget_, false);
        return;
    case TypedCommand::None:
        break;
    }
    accept();
}

void About::LicenseAgreementCmd_Click()
{
    ShowLicenseAgreement(this);
    repaint();
}

void About::sysinfo_Click()
{
    if (!Win32API::StartProgram(systemInfoPath_, {}))
        GlobalX::InformationBox(QStringLiteral("Unable to start ") + systemInfoPath_);
}
