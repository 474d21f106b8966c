// The folder path box (typed text kept as it is, the picker's folder taken, a
// cancel changing nothing, the button at the right edge) and the create-new-
// database wizard page in the wizard frame (its template list and steps).
#include "NewDatabaseMachine.h"

#include "dbadmin/CreateNewDatabaseWizard.h"
#include "dbadmin/FolderCtl.h"
#include "ui/support/widgets/SHFolders.h"

#include <QLineEdit>
#include <QTabWidget>

namespace the_folder_box_and_the_wizard_page_gui_test {
namespace {

using namespace NewDatabaseTest;

TEST(FolderBox, ThePickerReplacesTheTextAndACancelKeepsIt)
{
    struct Case {
        const char *picked;
        const char *kept;
    };
    const Case cases[] = {{"/home/anna/Databases", "/home/anna/Databases"}, {"", "/no such folder/ typed "}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.picked);
        QString title;
        SHFolders::SetFolderPickerForTests([&](QWidget *, const QString &shownTitle) {
            title = shownTitle;
            return QString::fromUtf8(c.picked);
        });
        FolderCtl box;
        box.resize(300, 40);
        QTest::keyClicks(box.mPath(), "/no such folder/ typed ");
        EXPECT_EQ(box.path(), "/no such folder/ typed ");
        QTest::mouseClick(box.BrowseCmd(), Qt::LeftButton);
        EXPECT_EQ(box.path(), c.kept);
        EXPECT_EQ(title, "Cibolux");
        SHFolders::SetFolderPickerForTests({});
    }
    FolderCtl box;
    box.setPath(" C:\\Data ");
    EXPECT_EQ(box.path(), " C:\\Data ");
}

TEST(FolderBox, TheButtonSitsAtTheRightEdgeAndTheBoxTakesTheRest)
{
    FolderCtl box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const int button = box.BrowseCmd()->width();
    const int height = box.mPath()->height();
    struct Case {
        int width;
        int buttonLeft;
    };
    const Case cases[] = {{300, 300 - button}, {button, 0}, {button / 2, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        box.resize(c.width, 60);
        QApplication::processEvents();
        EXPECT_EQ(box.BrowseCmd()->geometry(), QRect(c.buttonLeft, 0, button, box.BrowseCmd()->height()));
        EXPECT_EQ(box.mPath()->geometry(), QRect(0, 0, c.buttonLeft, height));
    }
}

class WizardPage : public NewDatabaseMachine {
protected:
    void SetUp() override
    {
        NewDatabaseMachine::SetUp();
        CreateNewDatabaseWizard::Register();
    }
    void TearDown() override
    {
        Wizard::RegisterPage(CreateNewDatabaseWizard::TypeName, {});
        NewDatabaseMachine::TearDown();
    }
};

TEST_F(WizardPage, TheFrameCarriesThePageAndBackOnTheFirstStepStaysThere)
{
    Wizard frame;
    QWidget *shown = nullptr;
    frame.Init(shown, "createnewdatabasewizard");
    auto *page = qobject_cast<CreateNewDatabaseWizard *>(shown);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Panes()->count(), 9);
    frame.setPageAction(2);
    EXPECT_EQ(page->CurrentStep(), 0);
    EXPECT_EQ(frame.CurrentState(), 1);
    frame.setPageAction(1);
    EXPECT_EQ(page->CurrentStep(), 1);
    page->setWizardCaption("Create");
    EXPECT_EQ(frame.windowTitle(), "Create");
    EXPECT_FALSE(page->IsCancel());
}

TEST_F(WizardPage, TheStepTableSetsTheFramesStateAndTheShownTab)
{
    Wizard frame;
    QWidget *shown = nullptr;
    frame.Init(shown, CreateNewDatabaseWizard::TypeName);
    auto *page = qobject_cast<CreateNewDatabaseWizard *>(shown);
    ASSERT_NE(page, nullptr);
    struct Case {
        int from;
        int state; // the frame's state after Next
        int step;  // the tab shown after Next
    };
    // From 3, Next sets state 2 and stays; from 4 it shows 5; from 6 it sets 3
    // and stays; from 7 it finishes on 8; from 8 it only finishes.
    const Case cases[] = {{0, 1, 1}, {3, 2, 3}, {4, 2, 5}, {6, 3, 6}, {7, 5, 8}, {8, 5, 8}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from);
        frame.setCurrentState(1);
        page->Panes()->setCurrentIndex(c.from);
        frame.setPageAction(1);
        EXPECT_EQ(page->CurrentStep(), c.step);
        EXPECT_EQ(frame.CurrentState(), c.from == 0 ? 1 : c.state);
    }
}

TEST_F(WizardPage, TheTemplateDescriptionReadsTheCXTFile)
{
    AddTemplate("A.CXBT", "Made for A");
    AddTemplate("A.CXT", "The older A");
    AddTemplate("B.MVBT", "Menus");
    CreateNewDatabaseWizard page;
    EXPECT_EQ(page.DBDescription()->toPlainText(), "Click an item for more information.\n");
    page.DBTemplates()->setText("A");
    EXPECT_EQ(page.DBDescription()->toPlainText(), "The older A");
    page.DBTemplates()->setText("B");
    EXPECT_TRUE(page.DBDescription()->toPlainText().startsWith("Unable to read description: "))
        << page.DBDescription()->toPlainText().toStdString();
}

TEST_F(WizardPage, TheDestinationFileIsTakenFromTheSaveDialog)
{
    CreateNewDatabaseWizard page;
    ScriptedChooser chooser({Work("Labels.MDB"), ""});
    page.DestFileBrowse();
    EXPECT_EQ(page.DestFileName()->text(), Work("Labels.MDB"));
    EXPECT_TRUE(page.FileExistsTimer()->isActive());
    page.DestFileBrowse();
    EXPECT_EQ(page.DestFileName()->text(), Work("Labels.MDB")) << "a cancel keeps the name";
    ASSERT_EQ(chooser.calls.size(), 2u);
    EXPECT_EQ(chooser.calls[0].title, "Publish Labelling Information");
    EXPECT_TRUE(chooser.calls[0].save);
}

} // namespace
} // namespace the_folder_box_and_the_wizard_page_gui_test
