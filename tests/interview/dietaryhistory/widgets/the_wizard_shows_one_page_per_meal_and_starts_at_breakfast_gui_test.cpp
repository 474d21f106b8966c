// The interview wizard as the user meets it: the welcome page with Start, one
// page per meal tab bound to the diet record and named after its tab, a
// seventh page while the design mode is on, pages built again on an update
// from the document, every page's answers written by Save, and nothing built
// at all while the program runs without "-tiven".
#include "MealsWizardFixture.h"

#include "ui/controls/UserControl.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace DietHistoryTest {
namespace {

// Takes the wizard through its tabs, the design mode, updates and saving, on the document control
// the fixture provides. Answers are ticked in a page's checklist, stay there until Save writes
// them to the table, and come back into the page's summary on the next build. The interview switch
// is read when the wizard is shown, so a test that wants it off clears it first. This list is the
// expected tab order; Welcome has no meal page, so page k belongs to entry k + 1 and page 0 is
// "Brekfast".
const QStringList kMealTabs = {QStringLiteral("Welcome"), QStringLiteral("Brekfast"), QStringLiteral("Lunch"),
                               QStringLiteral("Dinner"),  QStringLiteral("Snacks"),   QStringLiteral("Beverages")};

using TheWizard = MealsWizardTest;

TEST_F(TheWizard, WelcomesTheUserAndStartShowsTheBreakfastPage)
{
    ShowWizard();
    EXPECT_EQ(Tabs(), kMealTabs);
    EXPECT_EQ(wizard->TabStrip()->currentIndex(), 0);
    EXPECT_TRUE(wizard->Welcome()->isVisible());
    EXPECT_EQ(wizard->Label1()->text(),
              QStringLiteral("Welcome to TIVEN\nDiet History Interview\nTo begin, click Start."));
    EXPECT_EQ(wizard->StartCmd()->text(), QStringLiteral("Start"));
    // The welcome text and the button show whole, one above the other.
    EXPECT_GE(wizard->Label1()->height(), wizard->Label1()->sizeHint().height());
    EXPECT_GE(wizard->Label1()->width(), wizard->Label1()->sizeHint().width());
    // QRect's bottom is the last row inside the label: a label at y 10 and 50 high ends at 59, so
    // a button starting at 60 passes.
    EXPECT_GT(wizard->StartCmd()->y(), wizard->Label1()->geometry().bottom());
    for (int k = 0; k < wizard->PageCount(); ++k)
        EXPECT_FALSE(wizard->MealCtl(k)->isVisible()) << k;

    QTest::mouseClick(wizard->StartCmd(), Qt::LeftButton);
    EXPECT_EQ(wizard->TabStrip()->tabText(wizard->TabStrip()->currentIndex()), QStringLiteral("Brekfast"));
    EXPECT_FALSE(wizard->Welcome()->isVisible());
    // Start only switches the tab. The loop above has already found the page built but hidden.
    TIVENMeals2 *breakfast = wizard->MealCtl(0);
    EXPECT_TRUE(breakfast->isVisible());
    EXPECT_EQ(breakfast->MealName(), QStringLiteral("Brekfast"));
    // The page fills the wizard below its tabs.
    EXPECT_EQ(breakfast->geometry(), QRect(0, wizard->TabStrip()->height(), wizard->width(),
                                           wizard->height() - wizard->TabStrip()->height()));
    EXPECT_EQ(Shape(breakfast->Checklist()->Checklist().Tree()),
              (QStringList{"Bread", "Bread > White", "Bread > Wholemeal", "Milk"}));

    // Going back hides the meal page without destroying it, so the pointer taken above can still
    // be used.
    ClickTab(QStringLiteral("Welcome"));
    EXPECT_TRUE(wizard->Welcome()->isVisible());
    EXPECT_FALSE(breakfast->isVisible());
}

TEST_F(TheWizard, BuildsOnePageForEveryMealTabBoundToTheDocument)
{
    ShowWizard();
    EXPECT_EQ(wizard->Doc(), control.get());
    ASSERT_EQ(wizard->PageCount(), 5);
    EXPECT_EQ(Meals(), kMealTabs.mid(1));
    for (int k = 0; k < wizard->PageCount(); ++k) {
        SCOPED_TRACE(k);
        // The wizard holds the document control, while each page holds the document inside that
        // control; hence the different comparison from the one above the loop.
        EXPECT_EQ(wizard->MealCtl(k)->Doc(), control->Doc().get());
        EXPECT_EQ(wizard->MealCtl(k)->Checklist()->MealName(), kMealTabs[k + 1]);
        EXPECT_EQ(wizard->MealCtl(k)->Checklist()->Checklist().Tree().Count(), 4);
    }
    // Each meal tab shows its own page and no other.
    for (int k = 0; k < wizard->PageCount(); ++k) {
        // Every page is checked after every click, 25 checks in all, so a page left visible under
        // another is noticed as well as one that fails to show.
        ClickTab(kMealTabs[k + 1]);
        for (int j = 0; j < wizard->PageCount(); ++j)
            EXPECT_EQ(wizard->MealCtl(j)->isVisible(), j == k) << k << " " << j;
    }
}

TEST_F(TheWizard, TheDesignModeAddsTheAdditionsPageAndSwitchingItOffUnloadsIt)
{
    ShowWizard();
    TIVENMeals2 *breakfast = wizard->MealCtl(0);
    // The extra page goes to the end, at index 5, so the indexes of the five meals do not move.
    wizard->setIsDesignMode(true);
    EXPECT_EQ(Tabs(), kMealTabs + QStringList{QStringLiteral("Additions")});
    ASSERT_EQ(wizard->PageCount(), 6);
    EXPECT_EQ(wizard->MealCtl(5)->MealName(), QStringLiteral("Additions"));
    EXPECT_EQ(wizard->MealCtl(0), breakfast) << "the pages there stay";

    // A QPointer becomes null when its object is destroyed. It tells a deleted page from a merely
    // hidden one without reading a dangling pointer.
    QPointer<TIVENMeals2> additions = wizard->MealCtl(5);
    // Setting the mode again must not append another page, which would make the count 7.
    wizard->setIsDesignMode(true);
    EXPECT_EQ(wizard->PageCount(), 6) << "the same value again changes nothing";

    wizard->setIsDesignMode(false);
    EXPECT_EQ(Tabs(), kMealTabs);
    EXPECT_EQ(wizard->PageCount(), 5);
    EXPECT_EQ(Meals(), kMealTabs.mid(1));
    EXPECT_TRUE(additions.isNull()) << "the Additions page is unloaded";
}

TEST_F(TheWizard, AnUpdateFromTheDocumentBuildsThePagesAgainAndASaveUpdateKeepsThem)
{
    ShowWizard();
    // This reference is read again after both updates, so the test relies on the page and its
    // checklist object outliving them; only the contents may be replaced.
    MealChecklist &breakfast = wizard->MealCtl(0)->Checklist()->Checklist();
    breakfast.UserChangedCheck(breakfast.getNode(QStringLiteral("K1")), true);
    wizard->setDirty(true);

    // With both flags true, as after a save, the dirty mark is cleared but the ticks stay, because
    // the page already shows what was saved.
    wizard->Update(control.get(), true, true);
    EXPECT_FALSE(wizard->Dirty());
    EXPECT_TRUE(breakfast.getNode(QStringLiteral("K1"))->Checked()) << "a save's update keeps the answers";

    wizard->setDirty(true);
    // With both flags false the pages are filled from the document again. K1 was never saved, so
    // its tick goes.
    wizard->Update(control.get(), false, false);
    EXPECT_FALSE(wizard->Dirty2());
    EXPECT_FALSE(breakfast.getNode(QStringLiteral("K1"))->Checked()) << "answers not saved are dropped";
    EXPECT_EQ(wizard->PageCount(), 5);
}

TEST_F(TheWizard, SaveWritesTheAnswersOfEveryMeal)
{
    ShowWizard();
    MealChecklist &breakfast = wizard->MealCtl(0)->Checklist()->Checklist();
    MealChecklist &lunch = wizard->MealCtl(1)->Checklist()->Checklist();
    breakfast.UserChangedCheck(breakfast.getNode(QStringLiteral("K1")), true);
    // Bread (K1) is ticked before its sub-item White (K2), giving two rows where the second names
    // K1 as its parent.
    breakfast.UserChangedCheck(breakfast.getNode(QStringLiteral("K2")), true);
    lunch.UserChangedCheck(lunch.getNode(QStringLiteral("K4")), true);

    wizard->Save();
    // SeqNo starts again at 0 for each meal, so Milk is row 0 of Lunch although Breakfast wrote
    // two rows. A top-level food has no parent, which leaves the text after the last bar empty.
    EXPECT_EQ(Rows(QStringLiteral("SELECT Meal, SeqNo, NodeID, ParentNodeID FROM DocTIVENResponsesD "
                                  "WHERE DocID=1000 ORDER BY Meal, SeqNo")),
              (QStringList{"Brekfast|0|K1|", "Brekfast|1|K2|K1", "Lunch|0|K4|"}));

    // A new build reads them back, each meal its own.
    wizard->Update(control.get());
    // The summary lists just the ticked foods, so Wholemeal and Milk are missing here, and Dinner,
    // where nothing was ticked, is empty.
    EXPECT_EQ(Shape(wizard->MealCtl(0)->Summary()->Summary().Tree()),
              (QStringList{"Bread*", "Bread > White*"}));
    EXPECT_EQ(Shape(wizard->MealCtl(1)->Summary()->Summary().Tree()), (QStringList{"Milk*"}));
    EXPECT_TRUE(wizard->MealCtl(2)->Summary()->Summary().Tree().TopLevel().empty());
}

TEST_F(TheWizard, WithoutTheInterviewSwitchInitBuildsNoPage)
{
    // Has to come before ShowWizard: turning the switch off later would leave the pages already
    // built.
    MainModule::TivenLayoutMode = false;
    ShowWizard();
    EXPECT_EQ(wizard->Doc(), control.get()) << "the document control is kept";
    ASSERT_EQ(wizard->PageCount(), 1);
    EXPECT_EQ(wizard->MealCtl(0)->Doc(), nullptr);
    EXPECT_EQ(wizard->MealCtl(0)->Checklist()->Checklist().Tree().Count(), 0);
    // The same arguments refill the pages when the switch is on, so an unchanged count here shows
    // the update stopping early.
    wizard->Update(control.get(), false, false);
    EXPECT_EQ(wizard->PageCount(), 1) << "an update does nothing";

    // The tabs still switch the welcome page and the one page of the first meal.
    QTest::mouseClick(wizard->StartCmd(), Qt::LeftButton);
    EXPECT_TRUE(wizard->MealCtl(0)->isVisible());
    // Lunch has no page of its own in this state, so neither the first meal's page nor the welcome
    // page may be visible.
    ClickTab(QStringLiteral("Lunch"));
    EXPECT_FALSE(wizard->MealCtl(0)->isVisible());
    EXPECT_FALSE(wizard->Welcome()->isVisible());
}

TEST_F(TheWizard, ItsSavedPropertiesDropTheDocumentAndKeepAnEmptyDataSource)
{
    ShowWizard();
    PropertyBag bag;
    TIVENMealsWizard placed;
    // Gives the second wizard a document first; otherwise the null pointer after loading would
    // prove nothing.
    placed.Init(control.get());
    placed.LoadProperties(bag);
    EXPECT_EQ(placed.Doc(), nullptr);
    const PropertyBag saved = placed.SaveProperties();
    // Presence is checked apart from the value, since a property that was never written could also
    // read back as empty text.
    EXPECT_TRUE(saved.Contains(QStringLiteral("DataSource")));
    EXPECT_EQ(saved.ReadProperty(QStringLiteral("DataSource")).ToString(), QString());
}

} // namespace
} // namespace DietHistoryTest
