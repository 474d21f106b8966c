// The common-dialog control: it hands the cabinet-file setup wizard to the
// installed help and installation services, with the owner window, and follows
// its container's font face and size.
#include "tests/common/CommonTestSupport.h"

#include "session/CabinetSetup.h"
#include "ui/support/widgets/CommonDialogs.h"

#include <QSignalSpy>

namespace UiSupportGuiTest {
namespace {

class RecordingInstallation : public HelpAndInstallation {
public:
    void ShowCabinetSetupWizard(QWidget *owner) override { owners.push_back(owner); }
    std::vector<QWidget *> owners;
};

TEST(CommonDialogControl, CabinetWizardGoesToTheInstalledServicesWithTheOwner)
{
    QWidget mainWindow;
    auto *control = new CommonDialogs(&mainWindow);
    QSignalSpy errors(control, &CommonDialogs::Error);
    auto installed = std::make_shared<RecordingInstallation>();
    SetHelpAndInstallation(installed);
    control->xShowCabinetFileSetupWizard(&mainWindow);
    SetHelpAndInstallation(nullptr);
    EXPECT_EQ(installed->owners, std::vector<QWidget *>{&mainWindow});
    EXPECT_EQ(errors.count(), 0);
}

TEST(CommonDialogControl, TakesTheContainerFontFaceAndSize)
{
    QWidget mainWindow;
    auto *control = new CommonDialogs(&mainWindow);
    QFont own(QStringLiteral("Courier"), 8);
    own.setBold(true);
    control->setFont(own);

    mainWindow.setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
    EXPECT_EQ(control->font().family(), "DejaVu Serif");
    EXPECT_EQ(control->font().pointSize(), 14);
    EXPECT_TRUE(control->font().bold()) << "only face and size follow the container";
}

} // namespace
} // namespace UiSupportGuiTest
