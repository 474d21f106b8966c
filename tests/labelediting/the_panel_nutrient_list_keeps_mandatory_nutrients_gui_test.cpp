// The panel nutrient list: the label nutrients as an indented outline, hidden
// parents taking their children with them, each tick written straight into the
// document's panel list with ItemChack to the host, mandatory nutrients ticked
// whatever the user does, and Reset back to the mandatory set.
#include "LabelListsFixture.h"

#include "labelediting/widgets/LabelNutrientsLB.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

namespace {

using namespace LabelListsTest;

// Shows a nutrient list widget over a recipe document and compares its rows, ticks and signals
// with the panel the document holds. Rows are found by the nutrient id kept in their user data,
// clicked with simulated mouse events, and the panel is read back from the document as plain ids,
// so a test sees what was stored as well as what is drawn. Init has to run before a click, since
// it fills the rows the helpers look up. A document without a panel list reads as an empty vector.
std::vector<int32_t> Ids(const std::shared_ptr<NutList> &list)
{
    return list ? list->Ids() : std::vector<int32_t>{};
}

class PanelNutrientList : public LabelListsFixture {
protected:
    PanelNutrientList()
    {
        // The widget is sized, shown and its events processed before a test clicks, because the
        // click positions come from the laid-out row rectangles.
        list.resize(300, 260);
        list.show();
        QApplication::processEvents();
    }
    QListWidget *Rows() { return list.List(); }
    // Gives -1 for a nutrient without a row. Ticked and ClickTick use the result unchecked, so
    // they need an id that is listed.
    int RowOf(int32_t id)
    {
        for (int i = 0; i < Rows()->count(); ++i)
            if (Rows()->item(i)->data(Qt::UserRole).toInt() == id)
                return i;
        return -1;
    }
    bool Ticked(int32_t id) { return Rows()->item(RowOf(id))->checkState() == Qt::Checked; }
    void ClickTick(int32_t id)
    {
        const QRect r = Rows()->visualItemRect(Rows()->item(RowOf(id)));
        QTest::mouseClick(Rows()->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 10, r.center().y()));
    }
    std::vector<int32_t> Panel() { return Ids(recipe->NutLabelDefs()); }

    LabelNutrientsLB list;
};

TEST_F(PanelNutrientList, RowsAreIndentedUnderTheirParentsInLabelOrder)
{
    recipe.SetPanel({});
    list.Init(recipe.Doc());

    QStringList texts;
    for (int i = 0; i < Rows()->count(); ++i)
        texts << Rows()->item(i)->text();
    EXPECT_EQ(texts, (QStringList{"Energy", "Protein", "Fat, total", "  - saturated", "    - omega 3", "Carbohydrate",
                                  "  - sugars", "Sodium", "Vitamin C"}));
    EXPECT_EQ(Rows()->currentRow(), -1);
}

// The second pass undoes the first: Carbohydrate comes back with Sugars, and disabling Fat in the
// database takes away Saturated fat and also Omega 3, two levels below it.
TEST_F(PanelNutrientList, AParentHiddenFromViewOrTheDatabaseHidesItsChildren)
{
    for (bool hiddenFromView : {true, false}) {
        if (hiddenFromView)
            db.Def(Carbohydrate).IsEnabledForView = false;
        else {
            db.Def(Carbohydrate).IsEnabledForView = true;
            db.Enable(Fat, false);
        }
        list.Init(recipe.Doc());
        EXPECT_EQ(RowOf(Sugars) == -1, hiddenFromView);
        EXPECT_EQ(RowOf(Carbohydrate) == -1, hiddenFromView);
        EXPECT_EQ(RowOf(Fat) == -1, !hiddenFromView);
        EXPECT_EQ(RowOf(Omega3) == -1, !hiddenFromView);
        EXPECT_EQ(RowOf(SaturatedFat) == -1, !hiddenFromView);
    }
}

TEST_F(PanelNutrientList, InitTicksTheResolvedPanelAndWritesItMandatoryOnesIncluded)
{
    // Stored: protein, saturated fat under an unchosen fat... fat is mandatory,
    // so choose sugars without carbohydrate, which is not.
    recipe.SetPanel({Protein, Sugars, VitaminC});
    QSignalSpy chack(&list, &LabelNutrientsLB::ItemChack);

    list.Init(recipe.Doc());

    EXPECT_TRUE(Ticked(Energy));
    EXPECT_TRUE(Ticked(Fat));
    EXPECT_TRUE(Ticked(VitaminC));
    EXPECT_FALSE(Ticked(Sugars));
    EXPECT_FALSE(Ticked(Carbohydrate));
    // Sugars is dropped because Carbohydrate is not chosen, while Energy, Fat and Sodium join as
    // mandatory. The five signals match the five nutrients ticked.
    EXPECT_EQ(Panel(), (std::vector<int32_t>{Energy, Protein, Fat, Sodium, VitaminC}));
    EXPECT_EQ(chack.count(), 5);
}

TEST_F(PanelNutrientList, AMandatoryNutrientUntickedIsTickedAgainAndTheHostIsStillTold)
{
    list.Init(recipe.Doc());
    QSignalSpy chack(&list, &LabelNutrientsLB::ItemChack);

    ClickTick(Fat);

    EXPECT_TRUE(Ticked(Fat));
    EXPECT_TRUE(recipe->NutLabelDefs()->Exists(Fat));
    ASSERT_GE(chack.count(), 1);
    // The signal carries the row, not the nutrient id.
    EXPECT_EQ(chack.first().at(0).toInt(), RowOf(Fat));
}

TEST_F(PanelNutrientList, TickingAndUntickingAnOptionalNutrientRewritesThePanel)
{
    recipe.SetPanel({});
    list.Init(recipe.Doc());
    ASSERT_FALSE(Ticked(Carbohydrate));

    ClickTick(Carbohydrate);
    ClickTick(Sugars);
    EXPECT_EQ(Panel(), (std::vector<int32_t>{Energy, Protein, Fat, Carbohydrate, Sugars, Sodium}));

    // Unticking the parent leaves Sugars in the panel: a click does not drop children of an
    // unchosen parent, as Init does.
    ClickTick(Carbohydrate);
    EXPECT_EQ(Panel(), (std::vector<int32_t>{Energy, Protein, Fat, Sugars, Sodium}));
}

TEST_F(PanelNutrientList, ResetOnTheMandatorySetWritesNothingAndOtherwiseLeavesTheMandatoryOnes)
{
    recipe.SetPanel({});
    list.Init(recipe.Doc());
    // Any write stores a new list object.
    const std::shared_ptr<NutList> before = recipe->NutLabelDefs();
    QSignalSpy chack(&list, &LabelNutrientsLB::ItemChack);

    list.ResetToMandatoryNutrients();
    EXPECT_EQ(chack.count(), 0);
    // Compares the pointers, not the ids, so rewriting an equal panel would fail here too.
    EXPECT_EQ(recipe->NutLabelDefs(), before);

    ClickTick(VitaminC);
    ClickTick(Carbohydrate);
    chack.clear();
    list.ResetToMandatoryNutrients();
    // One signal for each of the two optional nutrients that lose their tick.
    EXPECT_EQ(chack.count(), 2);
    EXPECT_EQ(Panel(), (std::vector<int32_t>{Energy, Protein, Fat, Sodium}));
}

TEST_F(PanelNutrientList, ShowAllNutrientsIsAcceptedAndChangesNothing)
{
    list.Init(recipe.Doc());
    const int rows = Rows()->count();
    list.setIsShowAllNutrients(true);
    EXPECT_FALSE(list.IsShowAllNutrients());
    EXPECT_FALSE(list.property("IsShowAllNutrients").toBool());
    EXPECT_EQ(Rows()->count(), rows);
}

TEST_F(PanelNutrientList, AClickOnARowsTextRewritesTheSamePanelAndTellsTheHost)
{
    list.Init(recipe.Doc());
    const std::vector<int32_t> panel = Panel();
    QSignalSpy chack(&list, &LabelNutrientsLB::ItemChack);

    const QRect r = Rows()->visualItemRect(Rows()->item(RowOf(VitaminC)));
    // Ten pixels from the right edge lies on the row but off its check box, so no tick changes and
    // yet the host hears once.
    QTest::mouseClick(Rows()->viewport(), Qt::LeftButton, {}, QPoint(r.right() - 10, r.center().y()));

    EXPECT_EQ(chack.count(), 1);
    EXPECT_EQ(Panel(), panel);
}

} // namespace
