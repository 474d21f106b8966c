// What the food-items grid's benchmarks over a long diet record share: 1,000
// rows of days of five meals of foods written straight into the grid's cells,
// each day and meal header after a blank row, the outline built over them.
#pragma once

#include "document/grid/FooditemsArrayCore.h"

#include <QString>
#include <cstdint>

constexpr int32_t kThousandRowDietRows = 1000;

// Days of meals of up to 27 foods each, until the rows are used; writeFood(row,
// n) writes the n-th food (from 0) into its row.
template <typename WriteFood>
void WriteThousandRowDiet(FooditemsArrayCore &grid, WriteFood writeFood)
{
    using Col = FoodItemsGridCore::Column;
    GridModel &cells = grid.Model();
    grid.SetRowCount(kThousandRowDietRows + 50);
    const char *meals[] = {"Breakfast", "Morning Tea", "Lunch", "Dinner", "Supper"};
    int32_t r = 1;
    int32_t food = 0;
    for (int day = 1; r < kThousandRowDietRows; ++day) {
        if (r > 1)
            ++r;
        cells.SetTextMatrix(r++, Col::Day, QStringLiteral("Day %1").arg(day));
        for (const char *meal : meals) {
            if (r >= kThousandRowDietRows)
                break;
            cells.SetTextMatrix(r++, Col::Meal, QString::fromLatin1(meal));
            for (int i = 0; i < 27 && r < kThousandRowDietRows; ++i, ++r)
                writeFood(r, food++);
            ++r;
        }
    }
    grid.NormaliseDayMealRows();
    grid.UpdateTree();
}
