// The main window's Help menu: Help Topics with its help file chosen by the
// kind of the open database, the home and support web pages, the update check,
// the About window, the licence agreement and, in an interview, the recall
// guidance windows. The Debug menu's Test Window is wired with the menus.
#include "mainwin/MainWin.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/ProductVariant.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "common/ShellServices.h"
#include "common/WebAddresses.h"
#include "common/diagnostics/DebugMod.h"
#include "dbcontrol/DBCC.h"
#include "interview/recall/widgets/QuickCodeWizard.h"
#include "interview/recall/widgets/QuickCodeWizard2.h"
#include "mainwin/dialogs/About.h"
#include "mainwin/rules/HelpFileRules.h"
#include "session/DBClass.h"
#include "support/HTMLHelp.h"
#include "support/LicenseAgreementFrm.h"
#include "support/UpdateServiceFrm.h"

#include <QAction>
#include <QDialog>

namespace {

const QString kMainWinHelpModule = QStringLiteral("MainWin3");
constexpr int32_t kProcHelpCommand = 211101;
constexpr int32_t kProcHelpTopics = 221001;

// Brings a guidance window that is open to the front, else opens a new one.
template <class Window>
void openGuidanceWindow(MainWin &owner, QPointer<Window> &window)
{
    if (window) {
        window->show();
        window->raise();
        window->activateWindow();
        return;
    }
    window = new Window(&owner);
    owner.OpenOwnedWindow(window);
}

} // namespace

void MainWin::setUpHelp()
{
    const std::pair<const char *, void (MainWin::*)()> commands[] = {
        {"HelpTopicsCmd", &MainWin::HelpTopicsCmd_Click},
        {"CXOnTheWebCmd", &MainWin::CXOnTheWebCmd_Click},
        {"TechSupportCmd", &MainWin::TechSupportCmd_Click},
        {"LiveUpdateCmd", &MainWin::LiveUpdateCmd_Click},
        {"AboutCmd", &MainWin::AboutCmd_Click},
        {"LicenseAgreementCmd", &MainWin::LicenseAgreementCmd_Click},
        {"InterviewGuidanceCmd", &MainWin::InterviewGuidanceCmd_Click},
        {"InterviewPassesCmd", &MainWin::InterviewPassesCmd_Click},
    };
    for (const auto &[name, handler] : commands) {
        QAction *command = Command(QLatin1String(name));
        if (!command)
            continue;
        const QString procName = QLatin1String(name) + QStringLiteral("_Click");
        const int32_t number = handler == &MainWin::HelpTopicsCmd_Click ? kProcHelpTopics : kProcHelpCommand;
        connect(command, &QAction::triggered, this, [this, number, procName, handler] {
            DebugMod::RunEntryPoint(number, kMainWinHelpModule, procName, [this, handler] { (this->*handler)(); });
        });
    }
}

void MainWin::HelpTopicsCmd_Click()
{
    ShowHelpTopics();
}

QString MainWin::HelpFilePath(const QString &name) const
{
    return HelpFileRules::HelpFilePath(GlobalX::ProgramFolder(), name, DebugMod::IdeMode);
}

void MainWin::ShowHelpTopics()
{
    if (MainModule::IsMenuvo()) {
        // The shell's refusal is reported by the opener, naming the address.
        Win32API::OpenUrl(HelpFileRules::MenuvoHelpAddress(GlobalX::Deployment().makerSite));
        return;
    }
    ::DBClass *session = db_->DBClass();
    const int32_t edition = session ? session->DatabaseApplicationEdition() : 0;
    const QString path = HelpFilePath(HelpFileRules::HelpFileName(GlobalX::ExeName(), edition));
    if (DebugMod::IdeMode && HTMLHelp::ContentsPage(path).isEmpty()) {
        GlobalX::InformationBox(HelpFileRules::MissingHelpFileMessage(path));
        return;
    }
    const QString section = QLatin1String(HelpFileRules::kHelpSection);
    const QString key = QLatin1String(HelpFileRules::kLastHelpKey);
    const QString lastHelp = Win32API::ReadSetting(section, key, Variant(QString()), Win32API::SettingType::Text);
    const QString notice = HelpFileRules::KindChangeNotice(lastHelp, path, edition);
    if (!notice.isEmpty())
        GlobalX::InformationBox(notice);
    try {
        // Help the viewer cannot open is reported by the viewer itself.
        HTMLHelp::ShowHelpContents(this, path, QStringLiteral("MAIN"));
    } catch (const CxError &e) {
        GlobalX::ShowError(HelpFileRules::HelpCallFailedMessage(e.Number()));
    }
    // Kept even when the help did not show, so the notice is not repeated.
    Win32API::WriteSetting(section, key, Variant(path));
}

void MainWin::CXOnTheWebCmd_Click()
{
    Win32API::OpenUrl(QStringLiteral("<homeurl>"));
}

void MainWin::TechSupportCmd_Click()
{
    Win32API::OpenUrl(QStringLiteral("<producturl>/support.html"));
}

void MainWin::LiveUpdateCmd_Click()
{
    // The window checks by itself shortly after it loads.
    auto window = std::make_unique<UpdateServiceFrm>(this);
    window->setWindowModality(Qt::WindowModal);
    window->exec();
    // The next check starts with a fresh window.
    window.reset();
    repaint();
}

void MainWin::AboutCmd_Click()
{
    // Released once its showing ends; its "STRESSTEST" opens the stress test over this window.
    About about(this, this);
    about.exec();
}

void MainWin::LicenseAgreementCmd_Click()
{
    ShowLicenseAgreement(this);
    repaint();
}

void MainWin::InterviewGuidanceCmd_Click()
{
    openGuidanceWindow(*this, guidanceWin_);
}

void MainWin::InterviewPassesCmd_Click()
{
    openGuidanceWindow(*this, passesWin_);
}
