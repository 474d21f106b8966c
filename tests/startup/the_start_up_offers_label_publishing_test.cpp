// After a full start the wizard frame finds the label publishing and XML
// documents pages by their type names, and the main window offers Publish
// Labelling Information, and the XML Publisher when cx.ini switches it on.
#include "StartupTestSupport.h"

#include "labelpublishing/widgets/PublishLabellingInfoWizard.h"
#include "labelpublishing/widgets/PublishXMLDocumentsWizard.h"
#include "common/StartupFlags.h"
#include "common/diagnostics/INIFile.h"
#include "common/widgets/FormsAndBusy.h"
#include "mainwin/MainWin.h"
#include "ui/support/widgets/Wizard.h"

#include <QAction>

namespace the_start_up_offers_label_publishing_test {
namespace {

// A full start is run on a new database, and then the wizard frame and the main window's commands
// are asked for what the start has set up. The page registry, the XML publisher flag and the ini
// settings are shared by the whole program, so TearDown puts them back for the tests that follow.
class StartingUp : public StartupSandbox {
protected:
    void SetUp() override
    {
        StartupSandbox::SetUp();
        MainModule::SetLicenceAgreementAccepted(true);
    }
    void TearDown() override
    {
        // An empty entry replaces the page's registration under its type name, so a later test
        // cannot find the page through this start.
        Wizard::RegisterPage(QString::fromLatin1(PublishLabellingInfoWizard::TypeName), {});
        Wizard::RegisterPage(QString::fromLatin1(PublishXMLDocumentsWizard::TypeName), {});
        StartupSandbox::TearDown();
        MainModule::XmlPublisherOn = false;
        IniSettings.InitFromString(QString());
    }
};

TEST_F(StartingUp, TheWizardFrameFindsBothLabelPublishingPages)
{
    // Written before Start, because the setting has to be in the program folder when the start
    // reads it.
    QFile ini(ProgramFolder() + QStringLiteral("/cx.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("XmlPublisher=TRUE\r\n");
    ini.close();
    const QString database = NewDatabase(QStringLiteral("Default.CXB"));
    const auto outcome = Start(QStringLiteral("cibolux"), {database});
    ASSERT_TRUE(outcome.runMessageLoop) << AllBoxes().toStdString();

    for (const char *type : {PublishLabellingInfoWizard::TypeName, PublishXMLDocumentsWizard::TypeName}) {
        Wizard frame;
        // Null beforehand, so a page that is not null afterwards can only come from Init. Each
        // type gets a fresh frame, and the object name shows that the right page was made for it.
        QWidget *page = nullptr;
        frame.Init(page, QString::fromLatin1(type));
        ASSERT_NE(page, nullptr) << type;
        EXPECT_EQ(page->objectName(), QString::fromLatin1(type));
    }
    auto *main = qobject_cast<MainWin *>(GlobalX::FindLoadedForm(QStringLiteral("MainWin")));
    ASSERT_NE(main, nullptr);
    QAction *command = main->Command(QStringLiteral("PublishLabelInfoCmd"));
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->isEnabled());
    QAction *xml = main->Command(QStringLiteral("XMLPublisherCmd"));
    ASSERT_NE(xml, nullptr);
    EXPECT_TRUE(xml->isVisible());
    EXPECT_TRUE(xml->isEnabled());
}

} // namespace
} // namespace the_start_up_offers_label_publishing_test
