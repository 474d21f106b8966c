// The print view's members: each checks that a grid is bound (except the
// nutrient value, which the runtime's own error guards) and forwards.
#include "document/grid/FoodItemsPrintView.h"

#include "common/CxError.h"
#include "common/diagnostics/WER.h"
#include "document/grid/FooditemsArrayCore.h"

namespace {

// The tag only labels the assertion; the error thrown for an unbound view is the same under either
// tag.
constexpr const char *BoundTag = "FI881";
constexpr const char *ServesBoundTag = "FI8853";

} // namespace

// The QPointer turns null when its grid is destroyed, so this one test covers a view never bound
// and a view whose grid has gone.
FooditemsArrayCore &fi::bound(const char *tag) const
{
    WER::ReportAssert(!mGrid.isNull(), QString::fromLatin1(tag));
    // Tested again so that the dereference below does not depend on the assertion stopping the
    // call.
    if (!mGrid)
        throw CxError(CxErr::ObjectNotSet);
    return *mGrid;
}

int16_t fi::count() const
{
    return bound(BoundTag).count();
}

Variant fi::Cell(int16_t row, int16_t col) const
{
    return Variant(bound(BoundTag).CellValue(row, col).ToString());
}

QString fi::FoodNutVal(int16_t row, int32_t nutrientId) const
{
    // Raises the same error as bound(), but reports no tagged assertion first.
    if (!mGrid)
        throw CxError(CxErr::ObjectNotSet);
    return mGrid->NutrientValueText(row, nutrientId);
}

Variant fi::ItemNutrient(const Variant &ignored) const
{
    (void)ignored;
    // Called only for its check: an unbound view raises here instead of returning the constant.
    bound(BoundTag);
    // The cast makes the variant hold a 16-bit integer; 9999 fits, the limit being 32767.
    return Variant(int16_t(9999));
}

QString fi::ColHeader(int16_t col) const
{
    return bound(BoundTag).ColHeader(col);
}

int32_t fi::ColWidth(int16_t col) const
{
    return bound(BoundTag).ColWidth(col);
}

bool fi::ColHidden(int16_t col) const
{
    return bound(BoundTag).ColHidden(col);
}

QString fi::ItemName(int16_t row) const
{
    return bound(BoundTag).FoodName(row);
}

Variant fi::NumServes() const
{
    return Variant(bound(BoundTag).NumServes());
}

float fi::NumServes2() const
{
    return bound(ServesBoundTag).NumServes();
}

float fi::ServeWeight() const
{
    return bound(BoundTag).ServeWeight();
}

float fi::ServeVolume() const
{
    return bound(BoundTag).ServeVolume();
}

float fi::ServesPerPack() const
{
    return bound(BoundTag).ServesPerPack();
}

bool fi::IsNumberOfServes() const
{
    return bound(BoundTag).IsNumberOfServes();
}

Variant fi::YieldPercent() const
{
    return Variant(bound(BoundTag).YieldPercent());
}

float fi::yieldpercent2() const
{
    return bound(BoundTag).YieldPercent();
}

float fi::YieldWeight() const
{
    return bound(BoundTag).YieldWeight();
}

bool fi::IsYieldPercent() const
{
    return bound(BoundTag).IsYieldPercent();
}

void fi::SetFoodItems(FooditemsArrayCore *grid)
{
    // The view takes no ownership. Passing null unbinds it, and the reading members then raise
    // until a grid is set again.
    mGrid = grid;
}
