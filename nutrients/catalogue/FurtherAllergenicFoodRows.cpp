// Catalogue rows 326 to 342: yes-or-no attributes for further allergenic foods that open
// the category "Extended Info".
// Generated constants: each row is one shipped definition, texts exactly as stored.
#include "nutrients/catalogue/CatalogueTables.h"

namespace {
using namespace CatalogueFlag;
using namespace NutrientDataType;

// clang-format off
constexpr CatalogueRow kFurtherAllergenicFoodRows[] = {
    {.Row = 326, .CategoryID = 31, .Id = 269, .Name = "Beef", .ShortName = "Beef", .DisplayOrder = 10, .Flags = Edit, .DataType = YesNo},
    {.Row = 327, .CategoryID = 31, .Id = 270, .Name = "Chicken", .ShortName = "Chicken", .DisplayOrder = 20, .Flags = Edit, .DataType = YesNo},
    {.Row = 328, .CategoryID = 31, .Id = 271, .Name = "Pork", .ShortName = "Pork", .DisplayOrder = 30, .Flags = Edit, .DataType = YesNo},
    {.Row = 329, .CategoryID = 31, .Id = 272, .Name = "Gelatin", .ShortName = "Gelatin", .DisplayOrder = 40, .Flags = Edit, .DataType = YesNo},
    {.Row = 330, .CategoryID = 31, .Id = 273, .Name = "Mollusc", .ShortName = "Mollusc", .DisplayOrder = 50, .Flags = Edit, .DataType = YesNo},
    {.Row = 331, .CategoryID = 31, .Id = 274, .Name = "Buckwheat", .ShortName = "Buckwheat", .DisplayOrder = 60, .Flags = Edit, .DataType = YesNo},
    {.Row = 332, .CategoryID = 31, .Id = 275, .Name = "Apple", .ShortName = "Apple", .DisplayOrder = 70, .Flags = Edit, .DataType = YesNo},
    {.Row = 333, .CategoryID = 31, .Id = 276, .Name = "Kiwifruit", .ShortName = "Kiwifruit", .DisplayOrder = 80, .Flags = Edit, .DataType = YesNo},
    {.Row = 334, .CategoryID = 31, .Id = 277, .Name = "Orange", .ShortName = "Orange", .DisplayOrder = 90, .Flags = Edit, .DataType = YesNo},
    {.Row = 335, .CategoryID = 31, .Id = 278, .Name = "Peach", .ShortName = "Peach", .DisplayOrder = 100, .Flags = Edit, .DataType = YesNo},
    {.Row = 336, .CategoryID = 31, .Id = 279, .Name = "Tomato", .ShortName = "Tomato", .DisplayOrder = 110, .Flags = Edit, .DataType = YesNo},
    {.Row = 337, .CategoryID = 31, .Id = 280, .Name = "Matsutake mushroom", .ShortName = "Matsutake mushroom", .DisplayOrder = 120, .Flags = Edit, .DataType = YesNo},
    {.Row = 338, .CategoryID = 31, .Id = 281, .Name = "Yam", .ShortName = "Yam", .DisplayOrder = 130, .Flags = Edit, .DataType = YesNo},
    {.Row = 339, .CategoryID = 31, .Id = 282, .Name = "Mustard", .ShortName = "Mustard", .DisplayOrder = 140, .Flags = Edit, .DataType = YesNo},
    {.Row = 340, .CategoryID = 31, .Id = 283, .Name = "Lupin", .ShortName = "Lupin", .DisplayOrder = 150, .Flags = Edit, .DataType = YesNo},
    {.Row = 341, .CategoryID = 31, .Id = 284, .Name = "Legumes(not peanut,soy,lupin)", .ShortName = "Legumes", .DisplayOrder = 160, .Flags = Edit, .DataType = YesNo},
    {.Row = 342, .CategoryID = 31, .Id = 285, .Name = "Umbelliferae (Celery,Cereriac,Carrot,Parsnip etc)", .ShortName = "Umbelliferae (Celery,Cereriac,Carrot,Parsnip etc)", .DisplayOrder = 170, .Flags = Edit, .DataType = YesNo},
};
// clang-format on
} // namespace

// The numbers in this table run in step: Id is Row minus 57, and DisplayOrder is ten times the
// row's position counted from one. Lupin, row 340, is the fifteenth row, so it has Id 283 and
// DisplayOrder 150. The gaps of ten leave room to place a new food between two others without
// renumbering them. An Id should stay with its food even if that breaks the pattern, because other
// tables refer to rows by Id.
CatalogueTable FurtherAllergenicFoodRows()
{
    // These rows are answers and not amounts, so they set no Units and no DecimalPlaces, and YesNo
    // in DataType is what tells them from a measured nutrient. They carry Edit without Enable and
    // set no LabelDisplayOrder, and none of their ids is in the list LoadLabelNutList builds. The
    // array's size is deduced from its initializer, so adding a row needs no change to this line.
    return {"Further allergenic foods", kFurtherAllergenicFoodRows};
}
