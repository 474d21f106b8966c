// The helper library's wizard procedures over the frame installed at start-up:
// one frame at a time, a modal show that ends when the page hides the frame,
// and an unload that leaves no window behind.
#include "tests/common/CommonTestSupport.h"

#include "common/widgets/DialogPreparation.h"
#include "common/widgets/FormsAndBusy.h"
#include "ui/support/widgets/UiSupportService.h"
#include "ui/support/widgets/Wizard.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace UiSupportGuiTest {
namespace {

// A page that finishes at its first Next, as a page does after its action.
class FinishingWizardPage : public QWidget, public WizardPage {
public:
    void Action(int32_t code) override
    {
        if (code != 1)
            return;
        parentWidget()->setProperty("CurrentState", 4);
        ranModal = QApplication::activeModalWidget() == parentWidget();
        parentWidget()->setProperty("CurrentState", 6);
    }
    bool ranModal = false;
};

class HelperLibraryWizard : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallUiSupport();
        Wizard::RegisterPage(QStringLiteral("FinishingWizardPage"), [] { return new FinishingWizardPage; });
    }
    void TearDown() override
    {
        GlobalX::UnloadWizard();
        Wizard::RegisterPage(QStringLiteral("FinishingWizardPage"), nullptr);
    }
};

TEST_F(HelperLibraryWizard, ShowEndsWhenThePageHidesTheFrame)
{
    QWidget *page = nullptr;
    GlobalX::InitWizard(page, QStringLiteral("FinishingWizardPage"));
    auto *finishing = dynamic_cast<FinishingWizardPage *>(page);
    ASSERT_NE(finishing, nullptr);
    QWidget *frame = GlobalX::FindLoadedForm(QStringLiteral("Wizard"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(page->parentWidget(), frame);
    frame->setProperty("CurrentState", 1);

    QTimer::singleShot(0, frame, [frame] { frame->findChild<QPushButton *>(QStringLiteral("NextCmd"))->click(); });
    GlobalX::ShowWizard();
    EXPECT_TRUE(finishing->ranModal);
    EXPECT_TRUE(frame->isHidden());
    EXPECT_TRUE(GlobalX::IsFormLoaded(QStringLiteral("Wizard")));

    GlobalX::UnloadWizard();
    EXPECT_FALSE(GlobalX::IsFormLoaded(QStringLiteral("Wizard")));
}

TEST_F(HelperLibraryWizard, SecondInitWhileLoadedAsserts)
{
    QWidget *page = nullptr;
    GlobalX::InitWizard(page, QStringLiteral("FinishingWizardPage"));
    CommonTest::ExpectReports reports;
    GlobalX::InitWizard(page, QStringLiteral("FinishingWizardPage"));
    EXPECT_TRUE(reports.Has(QStringLiteral("A-GX137326"))) << reports.Signatures().join(' ').toStdString();
    GlobalX::UnloadWizard();
    EXPECT_FALSE(GlobalX::IsFormLoaded(QStringLiteral("Wizard")));

    CommonTest::ExpectReports none;
    GlobalX::InitWizard(page, QStringLiteral("FinishingWizardPage"));
    EXPECT_TRUE(none.Signatures().isEmpty());
}

} // namespace
} // namespace UiSupportGuiTest
