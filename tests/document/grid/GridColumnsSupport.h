// What the column and storage tests of the food-items grid add to its fixtures:
// a screen of a chosen client width, and an undo history that keeps the captions
// of its steps and counts how often it was emptied.
#pragma once

#include "document/grid/FoodItemsGridScreen.h"
#include "document/gridcalc/GridHosts.h"

#include <QStringList>

namespace FoodGridTest {

class WideScreen : public FoodItemsGridScreen {
public:
    explicit WideScreen(int32_t width) : width(width) {}
    int32_t ClientWidth() const override { return width; }
    int32_t width;
};

class RecordingUndo : public GridUndoRecorder {
public:
    void SaveState(const QString &caption, int32_t row, int32_t col) override
    {
        (void)row;
        (void)col;
        captions << caption;
    }
    void Clear() override { ++clears; }
    QStringList captions;
    int clears = 0;
};

} // namespace FoodGridTest
