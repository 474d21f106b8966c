// The screen the food-items grid's rules ask about, answered by the grid view
// that shows the grid: scrolling, the room it has, text widths in its font,
// focus, the display's colour depth and repainting. Sizes are twips.
#pragma once

#include "document/grid/FoodItemsGridScreen.h"

class GridView;

class GridViewScreen : public FoodItemsGridScreen {
public:
    explicit GridViewScreen(GridView &view) : mView(view) {}

    int32_t TopRow() const override;
    void SetTopRow(int32_t row) override;
    int32_t BottomRow() const override;
    void ShowCell(int32_t row, int32_t col) override;
    bool RowIsVisible(int32_t row) const override;
    int32_t ClientWidth() const override;
    int32_t GridLeft() const override;
    int32_t TextWidth(const QString &text) const override;
    QString FontName() const override;
    int32_t RowHeight(int32_t row) const override;
    bool HasFocus() const override;
    int16_t HighLight() const override;
    void SetHighLight(int16_t mode) override;
    int16_t GridLines() const override;
    void SetGridLines(int16_t style) override;
    int ColourDepth() const override;
    void Repaint() override;

private:
    GridView &mView;
};
