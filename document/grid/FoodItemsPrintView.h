// The read-only view of one food-items grid that printing and publishing code
// reads: rows, cells, column captions, widths and hidden flags, a row's nutrient
// values, and the serve and yield settings, each answered by the grid at the
// moment of the call. The document editor owns one and binds it to its grid.
#pragma once

#include "common/Variant.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class FooditemsArrayCore;

class fi {
public:
    // Used rows, the caption row included.
    int16_t count() const;
    // The cell's text (a string in a variant).
    Variant Cell(int16_t row, int16_t col) const;
    // The formatted value of the nutrient in the row's composition; an unbound
    // view raises Object variable not set (91).
    QString FoodNutVal(int16_t row, int32_t nutrientId) const;
    // Always 9999, whatever it is passed.
    Variant ItemNutrient(const Variant &ignored) const;
    QString ColHeader(int16_t col) const;
    int32_t ColWidth(int16_t col) const;
    bool ColHidden(int16_t col) const;
    // The row's trimmed food name.
    QString ItemName(int16_t row) const;
    // The number of serves in a variant, and the same as a number.
    Variant NumServes() const;
    float NumServes2() const;
    float ServeWeight() const;
    float ServeVolume() const;
    float ServesPerPack() const;
    bool IsNumberOfServes() const;
    // The yield percentage in a variant, and the same as a number.
    Variant YieldPercent() const;
    float yieldpercent2() const;
    float YieldWeight() const;
    bool IsYieldPercent() const;

    // Binds the view to a grid, replacing any earlier one.
    void SetFoodItems(FooditemsArrayCore *grid);

private:
    // Asserts under the tag that a grid is bound; an unbound view then raises 91
    // instead of reading through nothing.
    FooditemsArrayCore &bound(const char *tag) const;
    QPointer<FooditemsArrayCore> mGrid;
};
