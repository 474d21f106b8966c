// What the grid's calculation asks of the windows around it that later parts of
// the program build: the document editor that hosts the grid, the overrides
// pane beside it and the undo history. Each has a least form here that does
// nothing and claims nothing.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

class DBCC;
class DocumentControl;

// The overrides pane: nutrient values typed by the user for the document total.
class OverridesPane {
public:
    virtual ~OverridesPane() = default;
    virtual QString DataSource() const = 0;
    // Number of values held (the weight they refer to included).
    virtual int16_t count() const = 0;
    // The held value scaled to the weight; unscaled for weight -1 and ids 70,
    // 151, 163, 164; -32 when the id holds none.
    virtual double NutrientValue(int32_t NutId, float weight) const = 0;
    virtual QString NutrientNote(int32_t NutId) const = 0;
};

// The document editor that hosts the grid. A grid without one makes no total.
class DocumentEditorHost {
public:
    virtual ~DocumentEditorHost() = default;
    virtual DocumentControl *DocControl() const = 0;
    virtual DBCC *DB() const = 0;
    // True while the editor opens a document.
    virtual bool IsLoading() const = 0;
    // The controls beside the grid that are overrides panes.
    virtual QList<OverridesPane *> OverridesPanes() const { return {}; }
};

// The grid's undo history: one whole-grid step with a caption.
class GridUndoRecorder {
public:
    virtual ~GridUndoRecorder() = default;
    virtual void SaveState(const QString &caption, int32_t row, int32_t col)
    {
        (void)caption;
        (void)row;
        (void)col;
    }
    // Empties the undo and redo stacks (a document was loaded).
    virtual void Clear() {}
};
