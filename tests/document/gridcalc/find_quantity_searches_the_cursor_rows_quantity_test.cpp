// Find quantity on the grid: the cursor row's quantity is halved towards the
// target value per 100 g of the recipe, the status line shows each step and is
// cleared, a found quantity marks the grid changed, and a search that fails
// puts the old quantity back without marking anything.
#include "GridToolsSupport.h"

#include "common/MessageBoxes.h"
#include "tests/common/CommonTestSupport.h"

#include <QSignalSpy>

using namespace GridCalcTest;

namespace {

class FindQuantity : public GridCalcFixture {
protected:
    // Sugar (no protein) and lentils (20 g protein per 100 g), the cursor on
    // the lentils row.
    void SetRecipe(const QString &sugarQty, const QString &lentilsQty)
    {
        SetRows({{QStringLiteral("Sugar"), sugarQty, Sugar}, {QStringLiteral("Lentils"), lentilsQty, Lentils}});
        rows.SetCursor(2, FoodItemsGridCore::Quantity);
    }
    // The status line's texts as the grid raises them.
    QStringList &RecordStatus()
    {
        // Each recalculation the search runs announces itself and clears the
        // line when it ends; only the search's own texts are kept.
        QObject::connect(grid.get(), &FoodItemsGridCore::StatusMsgChanged, [this](QString &message) {
            if (message == QLatin1String("Recalculating...")) {
                inPass = true;
                return;
            }
            if (inPass && message.isEmpty()) {
                inPass = false;
                return;
            }
            statuses << message;
        });
        return statuses;
    }
    // A stored recipe of 20 g fat per 100 g.
    static constexpr int32_t kFatty = 60;
    QStringList statuses;
    bool inPass = false;
};

TEST(SearchQuantityText, GramsAboveAKilogramAreWrittenAsKilograms)
{
    const struct {
        float qty;
        const char *unit;
        const char *text;
    } cases[] = {
        {2500, "g", "2.5 kg"}, {1250, "g", "1.25 kg"}, {1000, "g", "1000g"}, {250, "g", "250g"},
        {0, "g", "0g"},        {12.5f, "%", "12.5%"},  {1250, "%", "1250%"}, {-32, "g", "?g"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FoodItemsGridCore::SearchQuantityText(c.qty, QString::fromLatin1(c.unit)), QString::fromLatin1(c.text))
            << c.qty << c.unit;
}

TEST_F(FindQuantity, AnUnreachableTargetPutsTheOldQuantityBackAndMarksNothing)
{
    SetRecipe(QStringLiteral("100 g"), QStringLiteral("50 g"));
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    QSignalSpy changes(grid.get(), &FoodItemsGridCore::Change);
    const QStringList &texts = RecordStatus();
    int32_t row = 0;
    bool success = true;
    // Lentils alone reach 20 g protein per 100 g at most.
    grid->FindQty(Protein, 30, row, success);
    EXPECT_FALSE(success);
    EXPECT_EQ(row, 2) << "the cursor row is searched whatever the caller passes";
    EXPECT_EQ(rows.TextMatrix(2, FoodItemsGridCore::Quantity), QStringLiteral("50 g"));
    EXPECT_FALSE(grid->Dirty());
    EXPECT_EQ(changes.count(), 0);
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.last(), QString()) << "the status line is cleared";
}

TEST_F(FindQuantity, OffTheDataRowsNothingIsSearched)
{
    SetRecipe(QStringLiteral("100 g"), QStringLiteral("50 g"));
    rows.SetCursor(0, FoodItemsGridCore::Quantity);
    int32_t row = 5;
    bool success = true;
    grid->FindQty(Protein, 10, row, success);
    EXPECT_FALSE(success);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(rows.TextMatrix(0, FoodItemsGridCore::Quantity), QString());
}

// A food of 20 g fat per 100 g after 250 g of sugar: 10 g fat per 100 g of
// the recipe is as much of the food as of sugar.
TEST_F(FindQuantity, TheRowEndsAtTheQuantityThatGivesTheTarget)
{
    ASSERT_TRUE(GridCalculates(*grid, rows)) << "the grid calculates its rows and total";
    AddDocument(kFatty, {Row{Sugar, QStringLiteral("100 g")}});
    AddOverride(kFatty, Fat, Variant(20.0f));
    Reread();
    SetRows({{QStringLiteral("Sugar"), QStringLiteral("250 g"), Sugar},
             {QStringLiteral("Document 60"), QStringLiteral("50 g"), QString::number(kFatty)}});
    rows.SetCursor(2, FoodItemsGridCore::Quantity);
    grid->Refresh2(true, true); // as after loading: every row calculated anew
    QSignalSpy changes(grid.get(), &FoodItemsGridCore::Change);
    const QStringList &texts = RecordStatus();
    // The quantities tried, as each recalculation finds them in the row.
    QStringList tried;
    QObject::connect(grid.get(), &FoodItemsGridCore::StatusMsgChanged, [&](QString &message) {
        if (message == QLatin1String("Recalculating..."))
            tried << rows.TextMatrix(2, FoodItemsGridCore::Quantity);
    });
    int32_t row = 0;
    bool success = false;
    grid->FindQty(Fat, 10, row, success);
    ASSERT_TRUE(success);
    const QString qty = rows.TextMatrix(2, FoodItemsGridCore::Quantity);
    ASSERT_TRUE(qty.endsWith(QLatin1Char('g'))) << qty.toStdString();
    EXPECT_NEAR(qty.chopped(1).toDouble(), 250, 1) << qty.toStdString();
    EXPECT_NEAR(grid->DocAnalysis()->NutrientPer100G(Fat), 10, 0.005);

    // The ends are nothing and ten times the 250 g of sugar, past 1000 g in kilograms.
    ASSERT_GE(tried.size(), 3);
    EXPECT_EQ(tried.mid(0, 3), (QStringList{QStringLiteral("0g"), QStringLiteral("2.5 kg"), QStringLiteral("1.25 kg")}));
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts.first(), QStringLiteral("Solving: 16.67 --> 10.00 [1.25 kg]"));
    for (qsizetype i = 0; i + 1 < texts.size(); ++i)
        EXPECT_TRUE(texts[i].startsWith(QStringLiteral("Solving: "))) << texts[i].toStdString();
    EXPECT_EQ(texts.last(), QString());
    EXPECT_TRUE(grid->Dirty());
    EXPECT_EQ(changes.count(), 1) << "one change for the whole search";
}

TEST_F(FindQuantity, APercentRecipeSearchesUpToAllOfIt)
{
    ASSERT_TRUE(GridCalculates(*grid, rows)) << "the grid calculates its rows and total";
    SetRecipe(QStringLiteral("60%"), QStringLiteral("40%"));
    const QStringList &texts = RecordStatus();
    int32_t row = 0;
    bool success = false;
    grid->FindQty(Protein, 10, row, success);
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.first().endsWith(QStringLiteral("[50%]"))) << texts.first().toStdString();
    EXPECT_TRUE(rows.TextMatrix(2, FoodItemsGridCore::Quantity).endsWith(QLatin1Char('%')));
}

TEST_F(FindQuantity, ATargetMetWithTheRowAtNothingEndsThere)
{
    ASSERT_TRUE(GridCalculates(*grid, rows)) << "the grid calculates its rows and total";
    SetRecipe(QStringLiteral("100 g"), QStringLiteral("50 g"));
    int32_t row = 0;
    bool success = false;
    grid->FindQty(Protein, 0, row, success);
    EXPECT_TRUE(success);
    EXPECT_EQ(rows.TextMatrix(2, FoodItemsGridCore::Quantity), QStringLiteral("0g"));
}

} // namespace
