// Lines of "food name<TAB>quantity" pasted with Ctrl+V at row 1's Food cell and
// the same quantities typed by keys on the same shipped foods: plurals, mixed
// numbers, hyphens, vulgar fractions, "halves". Each pasted row stores the text
// typing stores ("2 cups" as "2 cup (8 fl oz)") and weighs what the release's
// WEIGHT table gives, as its typed twin does, before and after the recipe is
// saved and opened again.
#include "ReleaseWeights.h"
#include "ShippedSampleWindow.h"

#include "../../mainwin/SampleFoodRows.h"

#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "nutrients/composition/Composition.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QClipboard>

namespace pasted_quantities {
namespace {

using namespace MainWinDocumentTest;
using Column = FoodItemsGridCore::Column;

constexpr int32_t kProtein = 3;

// Each character as a key on the focused widget, as a keyboard that has the
// vulgar fractions types them.
void TypeText(const QString &text)
{
    for (const QChar c : text) {
        QWidget *focused = QApplication::focusWidget();
        if (c.unicode() < 128)
            QTest::keyClick(focused, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

struct QuantityCase {
    const char *food;
    const char *search;
    const char *number;  // the food's number in the release
    const char *written; // pasted, and typed
    const char *stored;
    const char *measure; // the release's measure the row weighs
    double times;
};

const QuantityCase kCases[] = {
    // The kinds the user met.
    {"Whey,sweet,dried", "whey,sweet,dried", "01115", "2 cups", "2 cup", "cup", 2},
    {"Yogurt,plain,whole milk,8 grams protein per 8 ounce", "yogurt,plain,whole milk,8", "01116", "2 cups",
     "2 cup (8 fl oz)", "cup (8 fl oz)", 2},
    {"Milk,whole,3.25% milkfat,with added vitamin d", "milk,whole,3.25", "01077", "3 tbsps", "3 tbsp", "tbsp", 3},
    {"Cheese,gruyere", "cheese,gruyere", "01023", "4 slices", "4 slice (1 oz)", "slice (1 oz)", 4},
    {"Apples,raw,without skin", "apples,raw,without skin", "09004", "3/4 medium", "3/4 medium (3\" dia)",
     "medium (3\" dia)", 0.75},
    {"Yogurt,plain,whole milk,8 grams protein per 8 ounce", "yogurt,plain,whole milk,8", "01116", "1 1/2 cup",
     "1 1/2 cup (8 fl oz)", "cup (8 fl oz)", 1.5},
    {"Cheese,provolone", "cheese,provolone", "01035", "1 1/2 cup", "1 1/2 cup, diced", "cup, diced", 1.5},
    {"Yogurt,plain,whole milk,8 grams protein per 8 ounce", "yogurt,plain,whole milk,8", "01116", "0.25 cup",
     "0.25 cup (8 fl oz)", "cup (8 fl oz)", 0.25},
    // Hyphens, vulgar fractions and the plurals of "half".
    {"Yogurt,plain,whole milk,8 grams protein per 8 ounce", "yogurt,plain,whole milk,8", "01116", "1-1/2 cups",
     "1 1/2 cup (8 fl oz)", "cup (8 fl oz)", 1.5},
    {"Tangerines,(mandarin oranges),raw", "tangerines,(mandarin oranges),raw", "09218", "½ cup",
     "1/2 cup, sections", "cup, sections", 0.5},
    {"Bananas,raw", "bananas,raw", "09040", "1½ medium", "1 1/2 medium (7\" to 7-7/8\" long)",
     "medium (7\" to 7-7/8\" long)", 1.5},
    {"Cheese,provolone", "cheese,provolone", "01035", "¾ cup", "3/4 cup, diced", "cup, diced", 0.75},
    {"Pears,canned,water pack,solids and liquids", "pears,canned,water pack", "09253", "2 halves",
     "2 half, with liquid", "half, with liquid", 2},
    {"Figs,raw", "figs,raw", "09089", "2 mediums", "2 medium (2-1/4\" dia)", "medium (2-1/4\" dia)", 2},
    // Where the word is the measure.
    {"Milk,whole,3.25% milkfat,with added vitamin d", "milk,whole,3.25", "01077", "1 1/2 cups", "1 1/2 cup", "cup",
     1.5},
    {"Cheese,gruyere", "cheese,gruyere", "01023", "2 slice (1 oz)", "2 slice (1 oz)", "slice (1 oz)", 2},
};
constexpr int32_t kCount = int32_t(std::size(kCases));

class PastedAndTyped : public NewRecipeWindow {
protected:
    // The row as the user sees it: the stored text, the grams once calculated,
    // no mark, known values.
    void ExpectRow(int32_t row, const QuantityCase &c, double grams)
    {
        EXPECT_EQ(Core().FoodName(row).toStdString(), c.food);
        EXPECT_EQ(Core().FoodQty(row).toStdString(), c.stored);
        EXPECT_TRUE(QTest::qWaitFor([&] { return qAbs(RowGrams(row) - grams) < 0.01; }, 5000))
            << RowGrams(row) << " g, not " << grams;
        EXPECT_EQ(Core().RowErrorCode(row), 0);
        EXPECT_EQ(Core().Model().TextMatrix(row, Column::ErrorCol), QString());
        const QString shown = Core().NutrientValueText(row, kProtein);
        EXPECT_FALSE(shown.contains(QLatin1Char('?'))) << shown.toStdString();
    }
};

TEST_F(PastedAndTyped, APastedRowStoresAndWeighsWhatItsTypedTwinDoes)
{
    const QHash<QString, double> release = ReleaseMeasureGrams();
    ASSERT_FALSE(release.isEmpty()) << "the release's WEIGHT table";
    QVector<double> grams;
    double total = 0;
    QStringList lines;
    for (const QuantityCase &c : kCases) {
        const QString measureKey = QString::fromUtf8(c.number) + QLatin1Char('|') + QString::fromUtf8(c.measure);
        ASSERT_TRUE(release.contains(measureKey)) << measureKey.toStdString();
        grams << c.times * release.value(measureKey);
        total += 2 * grams.back();
        lines << QString::fromUtf8(c.food) + QLatin1Char('\t') + QString::fromUtf8(c.written);
    }

    // The lines pasted with Ctrl+V at row 1's Food cell.
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    ClickCell(1, Column::Food);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Core().FoodName(kCount), QString::fromUtf8(kCases[kCount - 1].food)) << "every line pasted";

    // The same quantities typed by keys on the rows below.
    for (int32_t i = 0; i < kCount; ++i) {
        const QuantityCase &c = kCases[i];
        SCOPED_TRACE(std::string("typed: ") + c.food + ", " + c.written);
        ASSERT_NO_FATAL_FAILURE(
            TakeSampleFood(Grid(), kCount + 1 + i, QString::fromUtf8(c.search), QString::fromUtf8(c.food)));
        TypeText(QString::fromUtf8(c.written));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    const auto expectAll = [&](const char *when) {
        for (int32_t i = 0; i < kCount; ++i) {
            const QuantityCase &c = kCases[i];
            SCOPED_TRACE(std::string(when) + ", pasted: " + c.food + ", " + c.written);
            ExpectRow(1 + i, c, grams[i]);
            SCOPED_TRACE("typed");
            ExpectRow(kCount + 1 + i, c, grams[i]);
        }
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !Core().IsRecalculating() && qAbs(Core().NutrientValue(0, {}) - total) < 0.1; }, 5000))
            << when << ": " << Core().NutrientValue(0, {}) << " g, not " << total;
    };
    expectAll("open");

    // Saved, and opened again from the database.
    ASSERT_NO_FATAL_FAILURE(SaveAndOpenAgain(QStringLiteral("Pasted and typed")));
    expectAll("reopened");
}

} // namespace
} // namespace pasted_quantities
