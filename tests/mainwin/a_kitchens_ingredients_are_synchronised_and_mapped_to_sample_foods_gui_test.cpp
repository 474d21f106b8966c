// A kitchen's database linked to its KitchenHand program: the standard template
// with the shipped sample foods and "KHDATA.MDB" beside it, the extended
// features on. Tools > "&Synchronise with KitchenHand" > "Update Now" shows
// "Updating Linked Data" and says once that new ingredients wait to be mapped;
// Tools > "&Map Ingredients To Foods" lists them; "butter" typed on Butter
// opens the food list with "Butter,salted" and Enter maps it ("M"); the
// shortbread that uses it then analyses with the butter's values.
#include "../exchange/sample/ShippedSampleWindow.h"
#include "tests/links/LinkFixtures.h"

#include "common/StartupFlags.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "foods/widgets/FoodList2.h"
#include "links/LinkAppClass.h"
#include "links/widgets/MapIngredientsForm.h"
#include "links/widgets/ProgramApplicationLinks.h"
#include "session/DocumentCalculation.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>

namespace a_kitchens_ingredients_are_synchronised_and_mapped {
namespace {

using namespace MainWinDocumentTest;

// The KitchenHand ids, and the documents the synchronisation makes of them.
constexpr int32_t kButterIngredient = 1;
constexpr int32_t kSugarIngredient = 2;
constexpr int32_t kShortbreadRecipe = 5;
constexpr int32_t kButterDocument = 1000000 + kButterIngredient;
constexpr int32_t kMapsToFoodCol = 3;

class KitchenLink : public ShippedSampleWindow {
protected:
    void SetUp() override
    {
        MainModule::ExtendedFeaturesOn = true;
        InstallApplicationLinks();
        ShippedSampleWindow::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        const QDateTime stamp(QDate(2024, 5, 6), QTime(9, 30));
        LinkTest::KitchenHandFile kitchen(folder_.Path(QStringLiteral("KHDATA.MDB")));
        kitchen.AddIngredients({{kButterIngredient, QStringLiteral("Butter"), {}, stamp, QStringLiteral("kg"), Variant(1.0)},
                                {kSugarIngredient, QStringLiteral("Sugar"), {}, stamp, QStringLiteral("kg"), Variant(1.0)}});
        kitchen.AddRecipes({{kShortbreadRecipe, QStringLiteral("Shortbread"), {}, stamp, Variant(1.0)}});
        // 100 g of butter.
        kitchen.AddRecipeItems({{kShortbreadRecipe, 1, kButterIngredient, Variant(0.1)}});
        // The kitchen's "Ingredient" and "Recipe" templates in the folder the
        // synchronisation copies its new documents from.
        Session().ExecuteSQL(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (?, ?, 0)"),
                             {Variant(LinkTest::kLinkTemplatesFolderId), Variant(QStringLiteral("Linked Templates"))});
        CopyTemplate(QStringLiteral("Ingredient"), LinkTest::kFolder16IngredientTemplateId);
        CopyTemplate(QStringLiteral("Recipe"), LinkTest::kFolder16RecipeTemplateId);
        window_->RefreshCommandState();
    }
    void TearDown() override
    {
        MapIngredientsForm::SetShownHook({});
        ShippedSampleWindow::TearDown();
        SetApplicationLinks(nullptr);
        LinkAppClass::SetSynchroniseWindow({});
        MainModule::ExtendedFeaturesOn = false;
    }
    DBClass &Session() const { return *window_->DB()->DBClass(); }
    // A copy of the template of that name, under the id, in folder 16.
    void CopyTemplate(const QString &name, int32_t id)
    {
        MyDatabase &db = *Session().DB();
        auto source = db.OpenRecordset(QStringLiteral("SELECT * FROM Documents WHERE Name = '%1' AND FolderID = %2")
                                           .arg(name)
                                           .arg(Session().TemplatesFolderID()),
                                       2);
        ASSERT_FALSE(source->EOF_()) << name.toStdString();
        auto target = db.OpenRecordset(QStringLiteral("Documents"), 2);
        target->AddNew();
        for (int column = 0; column < source->FieldCount(); ++column)
            target->SetFieldValue(column, source->FieldValue(column));
        target->Fields()->Item(Variant(QStringLiteral("ID")))->setValue(Variant(id));
        target->Fields()->Item(Variant(QStringLiteral("FolderId")))->setValue(Variant(LinkTest::kLinkTemplatesFolderId));
        target->Update();
        target->CloseRS();
        source->CloseRS();
    }
    // A nutrient of 100 g of a food, as the open database's calculator gives it.
    float Per100g(int32_t nutrient, const QString &foodKey) const
    {
        auto calculator = std::dynamic_pointer_cast<DocumentCalculator>(Session().DocCalc());
        return calculator ? calculator->CalcNutrient(nutrient, foodKey, QStringLiteral("100 g"), QString()) : -1.0f;
    }
};

// A database from the standard template alone keeps its "Ingredient" and
// "Recipe" in its templates folder: Update Now makes the linked documents
// from those, without a word about a missing template.
TEST_F(KitchenLink, OnTheStandardTemplateAloneTheTemplatesFolderGivesTheTemplates)
{
    Session().ExecuteSQL(QStringLiteral("DELETE FROM Documents WHERE FolderId=?"), {Variant(LinkTest::kLinkTemplatesFolderId)});
    Session().ExecuteSQL(QStringLiteral("DELETE FROM Folders WHERE ID=?"), {Variant(LinkTest::kLinkTemplatesFolderId)});
    SessionTest::Boxes boxes;
    Command(QStringLiteral("SynchroniseUpdateNowCmd"))->trigger();
    EXPECT_EQ(boxes.Count(QStringLiteral("template does not exist")), 0) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("New Ingredients have been added:")), 1) << boxes.All().toStdString();
    EXPECT_EQ(Session().DocName(kButterDocument), QStringLiteral("Butter"));
    EXPECT_EQ(Session().DocName(kShortbreadRecipe), QStringLiteral("Shortbread"));
    const Variant based = Session().DB()->LookupValue(
        QStringLiteral("SELECT FolderId FROM Documents WHERE ID=(SELECT BasedOnTemplateID FROM Documents WHERE ID=?)"),
        {Variant(kButterDocument)});
    EXPECT_EQ(based.ToInt32(), Session().TemplatesFolderID());
}

TEST_F(KitchenLink, IngredientsComeInAreMappedToASampleFoodAndTheRecipeAnalyses)
{
    SessionTest::Boxes boxes;
    emit window_->Menu(QStringLiteral("ToolsMenu"))->aboutToShow();
    QAction *submenu = Command(QStringLiteral("SynchroniseMenu"));
    ASSERT_NE(submenu, nullptr);
    EXPECT_TRUE(submenu->isVisible());
    EXPECT_EQ(submenu->text(), QStringLiteral("&Synchronise with KitchenHand"));

    // The run's window, seen while it runs.
    bool runWindowShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == QLatin1String("Updating Linked Data"))
                runWindowShown = true;
    });
    watch.start(0);
    Command(QStringLiteral("SynchroniseUpdateNowCmd"))->trigger();
    watch.stop();
    EXPECT_TRUE(runWindowShown);
    EXPECT_EQ(boxes.Count(QStringLiteral("New Ingredients have been added:")), 1) << boxes.All().toStdString();
    EXPECT_EQ(Session().DocName(kButterDocument), QStringLiteral("Butter"));
    EXPECT_EQ(Session().DocName(kShortbreadRecipe), QStringLiteral("Shortbread"));
    EXPECT_LT(Per100g(3, QString::number(kShortbreadRecipe)), 0.0f) << "unmapped, the butter is unknown";

    QStringList listed;
    QString shownAfterEnter;
    MapIngredientsForm::SetShownHook([&](MapIngredientsForm &form) {
        GridView *cells = form.Ingredients();
        const GridModel &grid = *cells->Model();
        for (int32_t row = 1; row < grid.Rows(); ++row)
            if (!grid.TextMatrix(row, 1).isEmpty())
                listed << grid.TextMatrix(row, 1);
        QTest::keyClick(cells, Qt::Key_B);
        QTest::keyClicks(form.EditBox(), QStringLiteral("utter"));
        FoodList2 &foods = *form.Foods();
        int butterRow = -1;
        const bool butterListed = QTest::qWaitFor(
            [&] {
                if (!foods.IsFilterComplete())
                    return false;
                const GridModel &hits = *foods.Foods()->Model();
                for (int32_t r = 1; r < hits.Rows(); ++r)
                    if (hits.TextMatrix(r, 1) == QLatin1String("Butter,salted"))
                        butterRow = r;
                return butterRow > 0;
            },
            5000);
        EXPECT_TRUE(butterListed) << "the search never listed Butter,salted";
        if (butterListed) {
            foods.setListIndex(butterRow);
            QTest::keyClick(form.EditBox(), Qt::Key_Return);
            shownAfterEnter = grid.TextMatrix(1, 2) + QLatin1Char('|') + grid.TextMatrix(1, kMapsToFoodCol);
        }
        form.close();
    });
    emit window_->Menu(QStringLiteral("ToolsMenu"))->aboutToShow();
    QAction *mapping = Command(QStringLiteral("MapIngredientsCmd"));
    ASSERT_TRUE(mapping->isVisible() && mapping->isEnabled());
    mapping->trigger();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Butter"), QStringLiteral("Sugar")}));
    EXPECT_EQ(shownAfterEnter, QStringLiteral("M|Butter,salted"));

    // The shortbread is all butter: 100 g of it has the butter's values.
    const QString butterKey = Session().DocMapTo(kButterDocument);
    ASSERT_TRUE(butterKey.startsWith(QStringLiteral("1028:"))) << butterKey.toStdString();
    for (const int32_t nutrient : {3, 4}) {
        SCOPED_TRACE(nutrient);
        const float butter = Per100g(nutrient, butterKey);
        ASSERT_GT(butter, 0.0f);
        EXPECT_FLOAT_EQ(Per100g(nutrient, QString::number(kShortbreadRecipe)), butter);
    }
}

} // namespace
} // namespace a_kitchens_ingredients_are_synchronised_and_mapped
