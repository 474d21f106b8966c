// Lines of "food name<TAB>quantity" pasted with Ctrl+V at row 1's Food cell and
// the same quantities typed by keys on the same shipped foods: plurals, mixed
// numbers, hyphens, vulgar fractions, "halves". Each pasted row stores the text
// typing stores ("2 cups" as "2 cup (8 fl oz)") and weighs what the release's
// WEIGHT table gives, as its typed twin does, before and after the recipe is
// saved and opened again.
#include "PastedAndTypedRows.h"

namespace pasted_quantities {
namespace {

using namespace MainWinDocumentTest;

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

class PastedAndTyped : public PastedAndTypedRows {};

TEST_F(PastedAndTyped, APastedRowStoresAndWeighsWhatItsTypedTwinDoes)
{
    ASSERT_NO_FATAL_FAILURE(PasteThenType(kCases));
    ExpectEveryRow(kCases, "open");

    // Saved, and opened again from the database.
    ASSERT_NO_FATAL_FAILURE(SaveAndOpenAgain(QStringLiteral("Pasted and typed")));
    ExpectEveryRow(kCases, "reopened");
}

} // namespace
} // namespace pasted_quantities
