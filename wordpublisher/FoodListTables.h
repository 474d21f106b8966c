// Food list tables: a table of the bound document's food-items grid, one
// column for each visible column that receives values (Day and Meal for a
// food record, then Food, Quantity and Note), a header row of FLH_ values and
// one row of FL_ values for each food row. The update fits every such table
// to the grid again: each row stays beside the food it last showed, with
// whatever the user wrote in it, a food that is new gets a row of the last
// row's formatting and nothing else, and the rows end one a food in the
// grid's order. A cell is then found by its row's place and its column's
// heading, so a cell whose value a word processor dropped is filled again.
#pragma once

#include "wordpublisher/FieldPlacement.h"
#include "wordpublisher/FieldValueSource.h"
#include "wordpublisher/TableProgress.h"

#include "docx/DocxPackage.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace WordPublisher {

// The grid columns a food list table can show: Day, Meal, Time, Food,
// Quantity, Freq and Note.
inline constexpr int16_t FoodListTableColumns[] = {7, 8, 9, 12, 13, 15, 16};

// The number of visible grid columns among FoodListTableColumns.
int FoodListColumnCount(FieldFoodItems &grid);
// The grid columns that receive values, in their order, each when visible.
std::vector<int16_t> FoodListFieldColumns(FieldFoodItems &grid, bool isFoodRecord);

// The food list tables of one working document. Tables are numbered as the
// package numbers them (from 0); rows as a word processor numbers them (from 1).
class FoodListTables {
public:
    FoodListTables(WorkingDocument &document, FieldFoodItems &grid, TableProgress &progress = NoTableProgress());

    // Inserts a food list table at the caret and moves the caret after it.
    // rebuildValues refills the field-value table (BuildFieldValues) between
    // the first two rows and the rest. False, after the box that says why,
    // when the caret lies in a table or the grid shows no column to list.
    bool InsertFoodListTable(Docx::TextPosition &caret, bool isFoodRecord,
                             const std::function<void()> &rebuildValues = {});
    // Brings the table to the grid's rows and formats it.
    void FitFoodListTable(int table);
    // Deletes rows from the bottom, or adds copies of the last row renumbered,
    // until the table's last row is lastRow.
    void SetFoodListRowCount(int table, int lastRow);
    // The first row holding a value, or a reference, whose name's first part
    // is the prefix (any case); 0 when none does.
    int FindTableRowByPrefix(int table, const QString &prefix) const;
    // Whether the table's first value, or its first reference, is an FL or FLH one.
    bool IsFoodListTable(int table) const;
    // Fits every food list table of the document.
    void UpdateFoodLists();

private:
    // Arranges the rows under the headings by the food each last showed (its
    // Food value's text): a row whose food the recipe still holds moves to
    // that food's place, one whose food went goes, and a food no row showed
    // gets a row of the last row's formatting with none of the user's text.
    // A table whose rows cannot be told apart so (a template, no Food column,
    // merged or split cells, no row showing a food, an empty grid) keeps its
    // rows where they are.
    void KeepRowsWithTheirFoods(int table);
    // Arranges the rows as above, then names every row under the table's
    // FLH_ headings by its place (the first is the first food's), whatever
    // names it carried, and fills each
    // cell under a heading that holds no value of the list with the value its
    // row and heading name. Rows of merged or split cells, and a table without
    // headings, keep the names they hold.
    void FillByHeadings(int table);

    WorkingDocument &document_;
    FieldFoodItems &grid_;
    TableProgress &progress_;
};

// Every value of the document given way to its text, as the Menuvo variant's
// documents keep no named values.
void DeleteAllBookmarks(Docx::DocxBody &body);

} // namespace WordPublisher
