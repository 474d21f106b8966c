// What the food-items grid's rules need of the screen the grid is shown on:
// scrolling, the room the grid has, text widths in the grid's font, focus, the
// display's colour depth and repainting. The control answers it from its grid
// view; the default answers for a grid that is never shown (a fixed window of
// rows, a fixed width, texts measured by their length).
#pragma once

#include <QRect>
#include <QString>
#include <cstdint>

class GridModel;

class FoodItemsGridScreen {
public:
    virtual ~FoodItemsGridScreen() = default;

    // The first scrollable row shown, the last row wholly shown; scrolling a cell
    // into view. Rows shown without a screen: 20 from the top row.
    virtual int32_t TopRow() const { return mTopRow; }
    virtual void SetTopRow(int32_t row) { mTopRow = row < 1 ? 1 : row; }
    virtual int32_t BottomRow() const;
    virtual void ShowCell(int32_t row, int32_t col);
    virtual bool RowIsVisible(int32_t row) const { return row >= mTopRow && row <= BottomRow(); }
    // The grid's client width and its left edge in the control, in twips.
    virtual int32_t ClientWidth() const { return 9000; }
    virtual int32_t GridLeft() const { return 0; }
    // The grid's top edge in the control and its outer width, frame and
    // scroll bar included, in twips.
    virtual int32_t GridTop() const { return 0; }
    virtual int32_t GridWidth() const { return ClientWidth(); }
    // A text's width in the grid's font, in twips.
    virtual int32_t TextWidth(const QString &text) const { return int32_t(text.size()) * 120; }
    // The grid's own font name; a cell without a font name of its own shows it.
    virtual QString FontName() const { return QString(); }
    // Height of a row as painted, in twips.
    virtual int32_t RowHeight(int32_t row) const;
    virtual bool HasFocus() const { return false; }
    // Selection highlight: 0 never, 1 always, 2 only while the grid has focus.
    virtual int16_t HighLight() const { return mHighLight; }
    virtual void SetHighLight(int16_t mode) { mHighLight = mode; }
    // Grid-line style of the data cells (0 none, 1 flat both ways, 4 horizontal).
    virtual int16_t GridLines() const { return mGridLines; }
    virtual void SetGridLines(int16_t style) { mGridLines = style; }
    // Bits per pixel of the display the grid is on (0 when it does not say).
    virtual int ColourDepth() const { return 32; }
    virtual void Repaint() {}

    // ---- What the in-cell editor needs: the cell it lays its box over, the
    // room for its pop-ups, the control's font and the focus.
    // The cell's left edge, top edge, width and height relative to the grid, in
    // twips; reading them brings the cell into view.
    virtual QRect CellRect(int32_t row, int32_t col);
    // The control's client height; the grid's outer height and client height.
    virtual int32_t ControlHeight() const { return 6000; }
    virtual int32_t GridHeight() const { return 6000; }
    virtual int32_t GridClientHeight() const { return 5970; }
    // A text's height in the control's font, in twips.
    virtual int32_t TextHeight(const QString &text) const
    {
        (void)text;
        return 195;
    }
    // Twips per pixel, across and down.
    virtual int32_t PixelX() const { return 15; }
    virtual int32_t PixelY() const { return 15; }
    virtual bool IsFontInstalled(const QString &name) const { return !name.isEmpty(); }
    // Gives the grid the focus; false when it cannot take it (hidden, disabled).
    virtual bool FocusGrid() { return false; }

    // The model the default answers look at (rows and heights); set by the core.
    void SetModel(const GridModel *model) { mModel = model; }
    // Rows the default shows under the caption row.
    void SetVisibleRows(int32_t rows) { mVisibleRows = rows; }

protected:
    const GridModel *mModel = nullptr;

private:
    int32_t mTopRow = 1;
    int32_t mVisibleRows = 20;
    int16_t mHighLight = 1;
    int16_t mGridLines = 1;
};
