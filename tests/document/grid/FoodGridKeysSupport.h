// What the key, cursor and selection tests share: an editing side whose editor
// can be shown, an undo history that keeps its captions, and a cursor placed
// without the calls the move itself makes.
#pragma once

#include "FoodGridFixture.h"

#include <QStringList>

namespace FoodGridTest {

// The least editing side, with an in-cell editor the test shows or hides.
class ShownEditorEditing : public RecordingEditing {
public:
    bool IsEditing() const override { return editing; }
    bool editing = false;
};

class CaptionRecorder : public GridUndoRecorder {
public:
    void SaveState(const QString &caption, int32_t row, int32_t col) override
    {
        steps << QStringLiteral("%1 %2,%3").arg(caption).arg(row).arg(col);
    }
    QStringList steps;
};

// Hooks the recording editing side and undo history into a grid.
struct GridKeyProbe {
    explicit GridKeyProbe(FooditemsArrayCore &grid) : grid(grid)
    {
        grid.SetEditing(editing);
        grid.SetUndoRecorder(undo);
        // The columns the keys act on, shown whatever the layout hides.
        for (int32_t col = Column::Description; col <= Column::Note; ++col)
            grid.SetColumnVisible(col, true, 900);
    }
    // The cursor at (row, col), the selection's other end at (rowSel, colSel);
    // what the move itself called is forgotten.
    void Place(int32_t row, int32_t col, int32_t rowSel = -1, int32_t colSel = -1)
    {
        grid.Model().Select(row, col, rowSel < 0 ? row : rowSel, colSel < 0 ? col : colSel);
        editing->Calls.clear();
    }
    int KeyDown(int key, int shift = 0)
    {
        grid.UserControl_KeyDown(key, shift);
        if (key != 0)
            grid.FoodItemsGrid_KeyDown(key, shift);
        return key;
    }
    int KeyPress(QChar ch)
    {
        int code = ch.unicode();
        grid.FoodItemsGrid_KeyPress(code);
        return code;
    }

    FooditemsArrayCore &grid;
    std::shared_ptr<ShownEditorEditing> editing = std::make_shared<ShownEditorEditing>();
    std::shared_ptr<CaptionRecorder> undo = std::make_shared<CaptionRecorder>();
};

} // namespace FoodGridTest
