// The catalogue's 26 categories in their display order: the seed of the
// definitions database's NutrientGroups table. Only "Characterising Components"
// has a group type of its own (4); the others carry 0.
#include "nutrients/catalogue/CatalogueRow.h"

#include "common/CxError.h"

#include <array>

namespace {
// clang-format off
constexpr std::array<CatalogueCategory, 26> kCategories = {{
    {.ID = 33, .Name = "General", .DisplayOrder = 10},
    {.ID = 2, .Name = "Macro-Nutrients", .DisplayOrder = 20},
    {.ID = 29, .Name = "Sugar Alcohols", .DisplayOrder = 30},
    {.ID = 8, .Name = "Vitamins", .DisplayOrder = 40},
    {.ID = 5, .Name = "Minerals", .DisplayOrder = 50},
    {.ID = 13, .Name = "Energy Ratios", .DisplayOrder = 60},
    {.ID = 1, .Name = "Energy", .DisplayOrder = 70},
    {.ID = 14, .Name = "Fat Ratios", .DisplayOrder = 80},
    {.ID = 27, .Name = "Glycemic Index", .DisplayOrder = 90},
    {.ID = 10, .Name = "Fatty Acids", .DisplayOrder = 100},
    {.ID = 6, .Name = "Amino Acids", .DisplayOrder = 110},
    {.ID = 16, .Name = "Characterising Components", .GroupType = 4, .DisplayOrder = 120},
    {.ID = 34, .Name = "Warning Statements", .DisplayOrder = 130},
    {.ID = 17, .Name = "Advisory Statements", .DisplayOrder = 140},
    {.ID = 25, .Name = "Allergens", .DisplayOrder = 150},
    {.ID = 35, .Name = "VITAL", .DisplayOrder = 160},
    {.ID = 31, .Name = "Extended Info", .DisplayOrder = 170},
    {.ID = 32, .Name = "Genetically Modified", .DisplayOrder = 180},
    {.ID = 28, .Name = "Flavonols", .DisplayOrder = 190},
    {.ID = 23, .Name = "Flavones", .DisplayOrder = 200},
    {.ID = 22, .Name = "Flavanones", .DisplayOrder = 210},
    {.ID = 21, .Name = "Flavan-3-ols", .DisplayOrder = 220},
    {.ID = 20, .Name = "Anthocyanidin", .DisplayOrder = 230},
    {.ID = 18, .Name = "Miscellaneous", .DisplayOrder = 240},
    {.ID = 11, .Name = "Miscellaneous B", .DisplayOrder = 250},
    {.ID = 26, .Name = "Declarations", .DisplayOrder = 260},
}};
// clang-format on
} // namespace

// The span views the constant array itself, which lives as long as the program, so callers may
// keep it. Entries are sorted by DisplayOrder, 10 to 260 in steps of 10, and not by ID: the first
// one is ID 33.
std::span<const CatalogueCategory> CatalogueCategories()
{
    // The array size is written out as 26. A further entry without a new size does not compile,
    // but a removed one would leave a default-valued entry at the end of this span.
    return kCategories;
}

// Finds a category by its ID, which is neither its position nor its DisplayOrder: 25 gives
// "Allergens", the fifteenth entry, with order 150. The reference points into the constant array
// and stays valid.
const CatalogueCategory &CatalogueCategoryById(int32_t id)
{
    // A linear scan is enough for 26 entries. The IDs are distinct, so the first match is the only
    // one.
    for (const CatalogueCategory &category : kCategories)
        if (category.ID == id)
            return category;
    // A reference cannot express "not found", so an unused ID such as 3 ends in an exception and
    // callers need no null check.
    throw CxError(CxErr::InvalidProcedureCall, QStringLiteral("No nutrient category %1.").arg(id));
}
