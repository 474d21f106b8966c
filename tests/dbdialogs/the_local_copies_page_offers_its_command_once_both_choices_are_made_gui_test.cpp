// The local-copies page driven offscreen: the command and the automatic
// setting are offered only with a folder and a template, the stored choices
// come back, the validation sees what the page shows, and the command asks
// first, reports, and stops once the dialog is hidden.
#include "PropertiesTestSupport.h"
#include "tests/dbadmin/browser/BrowserDatabases.h"

#include "common/MessageBoxes.h"
#include "dbadmin/lists/widgets/cxObjectsComboBox.h"
#include "dbadmin/lists/widgets/cxObjectsComboDropDownListBox.h"
#include "dbcontrol/DBCC.h"
#include "dbdialogs/widgets/LocalCopiesPage.h"
#include "session/DBClass.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace LocalCopiesPageGuiTest {
namespace {

using PropertiesTest::Answers;
using PropertiesTest::PageHost;

// Tests that need stored choices write them into Properties with SQL before open, which builds a
// control and a page and loads the settings. They then check the state of the page's controls and
// what the page hands on through FillValidation and FillProperties. Message boxes are answered by
// an Answers object, which also keeps their texts, while BusyChanged shows when the command's work
// begins and ends.
constexpr int32_t kPageTemplate = 51;
constexpr int32_t kPageFolder = 30;

class LocalCopiesPageTest : public BrowserTest::BrowserMachine {
protected:
    void SetUp() override
    {
        BrowserMachine::SetUp();
        path_ = MakeDatabase(QStringLiteral("Kitchen.CXB"));
        // The folder and the template really exist, so the ids stored in Properties can be shown
        // on the page by name.
        AddFolder(path_, kPageFolder, QStringLiteral("Copies"));
        AddTemplate(path_, kPageTemplate, QStringLiteral("Recipe"), 1, 1);
    }
    void TearDown() override
    {
        // The page is bound to the control's session, so it is destroyed first.
        page_.reset();
        control_.reset();
        BrowserMachine::TearDown();
    }
    // The settings are read once, during this call, so a change to Properties shows only after
    // another open. That call builds a new control and page.
    LocalCopiesPage &open()
    {
        control_ = std::make_unique<DBCC>();
        control_->SetDatabasePath(path_);
        page_ = std::make_unique<LocalCopiesPage>();
        page_->SetHost(&host_);
        page_->Bind(*control_);
        page_->LoadSettingsFrom(*control_->DBClass(), false);
        page_->resize(520, 400);
        page_->show();
        return *page_;
    }

    QString path_;
    // The page keeps a pointer to this host; declared earlier, it outlives the page.
    PageHost host_;
    std::unique_ptr<DBCC> control_;
    std::unique_ptr<LocalCopiesPage> page_;
};

TEST_F(LocalCopiesPageTest, TheCommandIsOfferedOnlyWithAFolderAndATemplate)
{
    // One choice alone is not enough, whichever it is. The automatic setting is stored as true in
    // all four cases, so only the two choices decide what is enabled.
    const struct {
        Variant folder;
        Variant templ;
        bool offered;
    } cases[] = {
        {Variant::Null(), Variant::Null(), false},
        {Variant(kPageFolder), Variant::Null(), false},
        {Variant::Null(), Variant(kPageTemplate), false},
        {Variant(kPageFolder), Variant(kPageTemplate), true},
    };
    for (const auto &c : cases) {
        // Both columns are written in each round, with Null for no choice, so nothing remains from
        // the case before.
        Execute(path_, QStringLiteral("UPDATE Properties SET DefaultLocalDocFolder=?, DefaultLocalDocTemplate=?, "
                                      "IsCreateLocalDocsFromFoods=True"),
                {c.folder, c.templ});
        open();
        EXPECT_EQ(page_->CreateLocalDocsFromFoodsCmd()->isEnabled(), c.offered);
        EXPECT_EQ(page_->CreateLocalDocsFromFoodsCB()->isEnabled(), c.offered);
        EXPECT_TRUE(page_->CreateLocalDocsFromFoodsCB()->isChecked()) << "a disabled box keeps its tick";
    }
}

TEST_F(LocalCopiesPageTest, TheValidationAndTheSaveSeeThePagesChoices)
{
    Execute(path_, QStringLiteral("UPDATE Properties SET DefaultLocalDocFolder=?, DefaultLocalDocTemplate=?, "
                                  "IsCreateLocalDocsFromFoods=False"),
            {Variant(kPageFolder), Variant(kPageTemplate)});
    open();
    // The box was stored unticked and takes the click only because both choices are made; a
    // disabled box would ignore it. The database still says False, so the true values below come
    // from the page.
    QTest::mouseClick(page_->CreateLocalDocsFromFoodsCB(), Qt::LeftButton);
    EXPECT_TRUE(host_.modified);
    PropertiesValidationInput input;
    page_->FillValidation(input);
    EXPECT_TRUE(input.createLocalCopies);
    // The validation gets the names as shown, while the save fields further down carry the ids 30
    // and 51.
    EXPECT_EQ(input.localFolderText, QStringLiteral("Copies"));
    EXPECT_EQ(input.localTemplateText, QStringLiteral("Recipe"));
    // Called before FillProperties, in the order the save steps are used here.
    page_->PrepareSave(*control_);
    PropertiesFields fields;
    page_->FillProperties(fields);
    EXPECT_EQ(fields[QStringLiteral("IsCreateLocalDocsFromFoods")].toBool(), true);
    EXPECT_EQ(fields[QStringLiteral("DefaultLocalDocFolder")].toInt(), kPageFolder);
    EXPECT_EQ(fields[QStringLiteral("DefaultLocalDocTemplate")].toInt(), kPageTemplate);
}

TEST_F(LocalCopiesPageTest, TheCommandAsksFirstAndReportsWhenNothingNeedsACopy)
{
    Execute(path_, QStringLiteral("UPDATE Properties SET DefaultLocalDocFolder=?, DefaultLocalDocTemplate=?"),
            {Variant(kPageFolder), Variant(kPageTemplate)});
    open();
    std::vector<bool> busy;
    page_->BusyChanged = [&busy](bool on) { busy.push_back(on); };
    {
        // The block ends this object before the next one takes over with yes. After no, the
        // question is the only box and the page never turns busy.
        Answers no(GlobalX::Msg::ResultNo);
        QTest::mouseClick(page_->CreateLocalDocsFromFoodsCmd(), Qt::LeftButton);
        ASSERT_EQ(no.texts.size(), 1);
        EXPECT_TRUE(no.texts[0].startsWith(QStringLiteral("IMPORTANT: This action will create a new food")));
        EXPECT_TRUE(busy.empty());
    }
    Answers yes(GlobalX::Msg::ResultYes);
    QTest::mouseClick(page_->CreateLocalDocsFromFoodsCmd(), Qt::LeftButton);
    // The first text is the question again and the second the report. The assertion also guards
    // the index used next.
    ASSERT_EQ(yes.texts.size(), 2);
    EXPECT_EQ(yes.texts[1], QStringLiteral("No ingredients need to be converted."));
    // Busy is turned on once and off once, even when there is nothing to convert, so whoever
    // listens is released again.
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
    EXPECT_TRUE(page_->CreateLocalDocsFromFoodsCmd()->isEnabled());
    EXPECT_FALSE(page_->ProgressBar()->isVisible());
    EXPECT_TRUE(host_.modified) << "OK and Apply are offered afterwards";
}

TEST_F(LocalCopiesPageTest, HidingTheDialogStopsTheProcess)
{
    open();
    EXPECT_FALSE(page_->IsStopped());
    // hide() delivers the hide event before it returns, so the flag can be checked at once,
    // without running the event loop.
    page_->hide();
    EXPECT_TRUE(page_->IsStopped());
}

} // namespace
} // namespace LocalCopiesPageGuiTest
