// Food list tables: a table of the bound document's food-items grid, one
// column for each visible column that receives values (Day and Meal for a
// food record, then Food, Quantity and Note), a header row of FLH_ values and
// one row of FL_ values for each food row. The update fits every such table
// to the grid again: each row stays beside the grid row it last showed (its
// food, or the day, meal or blank row of a record), with whatever the user
// wrote in it, a food replaced in its own grid row keeps the row, a row of
// the user's own (one that holds none of the list's values) stays where the
// user put it, a food that is new gets a row of the last row's formatting
// and nothing else, and the rows end one a food in the grid's order. A list
// the user split into several tables keeps its parts. A cell is then found
// by its row's place and its column's heading, so a cell whose value a word
// processor dropped is filled again.
#pragma once

#include "wordpublisher/FieldPlacement.h"
#include "wordpublisher/FieldValueSource.h"
#include "wordpublisher/TableProgress.h"

#include "docx/DocxPackage.h"

#include <QString>
#include <QStringList>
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

// What an update of the food lists did other than follow the grid, for the
// update to say: lists the user split whose parts could not be told apart,
// written back as one table, and the rows of the user's own (their texts,
// the cells that show any joined by " | ") that a list whose rows cannot be
// told apart by their foods writes values over or removes.
struct FoodListOutcome {
    int joinedLists = 0;
    QStringList unkeptRows;
};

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
    // Fits every food list of the document: a table with FLH_ headings and
    // the tables of FL_ values without headings after it, the parts of a
    // list the user split.
    FoodListOutcome UpdateFoodLists();

private:
    enum class Arrangement {
        Kept,          // each row beside its food, one a food, the user's rows where they were
        ByPlace,       // the rows cannot be told apart by their foods: they keep their places
        PartsUnclear,  // a split list whose foods no longer fall in its parts in the grid's order
    };
    // The document's food lists, each its tables in document order.
    std::vector<std::vector<int>> FoodLists() const;
    // Arranges one list's rows (its tables in document order, the headed one
    // first): kept beside their foods, or the parts joined as one table when
    // they cannot be told apart and then arranged again.
    Arrangement ArrangeFoodList(const std::vector<int> &tables);
    // Names the list's rows as arranged, and fits their count to the grid
    // where they keep their places.
    void NameAndFitFoodList(const std::vector<int> &tables, Arrangement arrangement);
    // Arranges the rows under the headings of the list's tables by the grid
    // row each last showed (its Food value's text; for a row without a food,
    // its Day and Meal values' texts): a row whose food the grid still holds
    // moves to that food's place in its part, one whose food went goes, a
    // food replaced in its own grid row (in the same place among the rows
    // kept, its quantity kept) keeps the row, and a food no row showed gets
    // a row of the part's last row's formatting with none of the user's
    // text, in the part of the food before it. A row that holds no value of
    // the list is the user's and stays after the row it followed. A list
    // whose rows cannot be told apart so (a template, no Food column, merged
    // or split cells, no row showing a food, an empty grid) keeps its rows
    // where they are.
    Arrangement KeepRowsWithTheirFoods(const std::vector<int> &tables);
    // The parts of a split list written back as the first table, each row as
    // it is in document order; false, with the reason, when they cannot be.
    bool JoinParts(const std::vector<int> &tables, QString *failure);
    // Names every row under the list's FLH_ headings by its place (the first
    // is the first food's), whatever names it carried, and fills each cell
    // under a heading that holds no value of the list with the value its row
    // and heading name. Rows of merged or split cells, and a table without
    // headings, keep the names they hold; rows of the user's are passed over
    // when skipUsersRows.
    void FillByHeadings(const std::vector<int> &tables, bool skipUsersRows);

    WorkingDocument &document_;
    FieldFoodItems &grid_;
    TableProgress &progress_;
    FoodListOutcome outcome_;
};

// Every value of the document given way to its text, as the Menuvo variant's
// documents keep no named values.
void DeleteAllBookmarks(Docx::DocxBody &body);

} // namespace WordPublisher
