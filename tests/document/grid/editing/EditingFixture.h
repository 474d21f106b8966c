// What the tests of the grid's editing side share: the grid with its own editor,
// never shown, its columns 7 to 16 shown, timers the test moves by hand and the
// message boxes recorded instead of shown; alone, or bound to the document
// control "doc" over the calculator's database as the document editor hosts it.
#pragma once

#include "FoodGridFixture.h"

#include "common/MessageBoxes.h"
#include "document/grid/FoodItemsGridEditor.h"

#include <gtest/gtest.h>

namespace FoodGridEditingTest {

using FoodGridTest::ManualTimers;
using FoodGridTest::WriteRows;
using GridCalcTest::GridRow;
using Column = FoodItemsGridCore::Column;

// Shows the columns the editor works in, whatever the layout hid.
inline void ShowEditedColumns(FooditemsArrayCore &grid)
{
    for (int32_t col = Column::Day; col <= Column::Note; ++col) {
        if (col != Column::CompoundFlag && col != Column::LegacyMeasure)
            grid.SetColumnVisible(col, true, 900);
    }
}

// Counts the grid's Change events.
struct ChangeCounter {
    explicit ChangeCounter(FoodItemsGridCore &grid)
    {
        QObject::connect(&grid, &FoodItemsGridCore::Change, [this] { ++count; });
    }
    int count = 0;
};

// The message boxes composed meanwhile, oldest first, as their main texts.
inline QStringList ShownMessages()
{
    QStringList texts;
    for (const GlobalX::ComposedMessage &message : GlobalX::RecordedMessages())
        texts << message.text;
    return texts;
}

// The menu item of that name as the grid holds it, read without adding one.
inline GridMenuItem MenuItemOf(FooditemsArrayCore &grid, const char *name)
{
    return static_cast<const FooditemsArrayCore &>(grid).MenuItem(QLatin1String(name));
}

// A clipboard of the test's own: the text it holds, none when empty.
class TestClipboard : public GridClipboard {
public:
    bool HasText() const override { return !text.isEmpty(); }
    QString Text() const override { return text; }
    bool SetText(const QString &value, QString &error) override
    {
        (void)error;
        text = value;
        return true;
    }
    QString text;
};

// A clipboard that refuses every text put on it, for the reason given.
class RefusingClipboard : public GridClipboard {
public:
    explicit RefusingClipboard(QString reason) : mReason(std::move(reason)) {}
    bool SetText(const QString &text, QString &error) override
    {
        (void)text;
        error = mReason;
        return false;
    }

private:
    QString mReason;
};

// A grid that is never shown, with its own editor.
class EditingGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        GlobalX::SetMessagePresenter({});
        GlobalX::ClearRecordedMessages();
        grid = std::make_unique<FooditemsArrayCore>(manual.Factory());
        grid->SetupColumns();
        ShowEditedColumns(*grid);
    }
    FoodItemsGridEditor &editor() { return grid->Editor(); }
    GridModel &cells() { return grid->Model(); }
    // The cursor (and the selection) at a cell, without the change handlers.
    void Place(int32_t row, int32_t col, int32_t rowSel = -1, int32_t colSel = -1)
    {
        ++grid->ChangeSuppressCount;
        cells().Select(row, col, rowSel < 0 ? row : rowSel, colSel < 0 ? col : colSel);
        --grid->ChangeSuppressCount;
    }
    // The cursor on the cell and the in-cell editor opened there with the text.
    void Edit(int32_t row, int32_t col, const QString &text)
    {
        Place(row, col);
        editor().BeginCellEdit(text, false);
    }
    ManualTimers manual;
    std::unique_ptr<FooditemsArrayCore> grid;
};

// The grid bound to the document control "doc" of a form, with a new recipe open.
class BoundEditingGrid : public GridCalcTest::GridCalcFixture {
protected:
    void SetUp() override
    {
        GridCalcFixture::SetUp();
        if (HasFatalFailure())
            return;
        GlobalX::SetMessagePresenter({});
        GlobalX::ClearRecordedMessages();
        view = std::make_unique<FooditemsArrayCore>(manual.Factory());
        view->SetupColumns();
        view->SetHost(&editor);
        view->BindDocumentControl(docControl);
        ShowEditedColumns(*view);
    }
    void TearDown() override
    {
        view.reset();
        GridCalcFixture::TearDown();
    }
    FoodItemsGridEditor &edit() { return view->Editor(); }
    GridModel &cells() { return view->Model(); }
    void Place(int32_t row, int32_t col, int32_t rowSel = -1, int32_t colSel = -1)
    {
        ++view->ChangeSuppressCount;
        cells().Select(row, col, rowSel < 0 ? row : rowSel, colSel < 0 ? col : colSel);
        --view->ChangeSuppressCount;
    }
    ManualTimers manual;
    std::unique_ptr<FooditemsArrayCore> view;
};

// The bound grid in a recall interview, as the editor opens the recall document
// for one: flags and passes are written.
class InterviewGrid : public BoundEditingGrid {
protected:
    void SetUp() override
    {
        BoundEditingGrid::SetUp();
        if (HasFatalFailure())
            return;
        docControl->Doc()->SetInterviewMode(true);
    }
};

} // namespace FoodGridEditingTest
