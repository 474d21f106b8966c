// The screen the food-items grid's rules ask about, answered by the grid view
// that shows the grid: scrolling, the room it has, text widths in its font,
// focus, the display's colour depth and repainting, and what the in-cell editor
// asks: the cell under it, the room for its pop-ups, the control's font. Sizes
// are twips.
#pragma once

#include "document/grid/FoodItemsGridScreen.h"

class GridView;
class QWidget;

class GridViewScreen : public FoodItemsGridScreen {
public:
    // control: the grid's control, whose client area and font the editor uses.
    GridViewScreen(GridView &view, QWidget &control) : mView(view), mControl(control) {}

    int32_t TopRow() const override;
    void SetTopRow(int32_t row) override;
    int32_t BottomRow() const override;
    void ShowCell(int32_t row, int32_t col) override;
    bool RowIsVisible(int32_t row) const override;
    int32_t ClientWidth() const override;
    int32_t GridLeft() const override;
    int32_t GridTop() const override;
    int32_t GridWidth() const override;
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

    QRect CellRect(int32_t row, int32_t col) override;
    int32_t ControlHeight() const override;
    int32_t GridHeight() const override;
    int32_t GridClientHeight() const override;
    int32_t TextHeight(const QString &text) const override;
    int32_t PixelX() const override;
    int32_t PixelY() const override;
    bool IsFontInstalled(const QString &name) const override;
    bool FocusGrid() override;

private:
    GridView &mView;
    QWidget &mControl;
};
