// The food tables of a standard report: the food items under their day and meal
// subheadings, the foods' contributions to each nutrient and the nutrient totals
// by day and meal, read from the food-items grid's print view of the bound
// editor. Texts the user typed go into their cells after each row is added, so a
// table separator or a brace in a food's name prints as itself.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

class PrintSurface;
class ReportCore;
class ReportEditor;

// One text the user typed, for the column (from 1) of the row just added.
struct ReportUserCell {
    int32_t col = 1;
    QString text;
    bool bold = false;
    bool italic = false;
};

// A table row as the surface is given it: the body with the program's own
// texts in place and a blank where each user cell goes, then those cells.
struct ReportTableRow {
    QString body;
    std::vector<ReportUserCell> cells;
};

// Adds the row to the table open on the surface (its format and caption taken
// from the first row added) and sets its user cells.
void AddTableRow(PrintSurface &surface, const QString &format, const QString &header, const ReportTableRow &row,
                 const QColor &headerShade, const QColor &bodyShade, bool append);

// A blank row, the text bold or italic as asked, and a blank row, in blue on
// colour devices.
void PrintTableSubheading(PrintSurface &surface, const QString &format, const QString &header, const QString &text,
                          bool isBold, bool isItalic, bool isAppend);

// The document's food items: days bold, meals italic, quick-list texts above
// their food, each food beside its amount and frequency (or on one line in the
// compact layout of Cibolux).
void PrintFoodItemsTable(ReportCore &core, PrintSurface &surface, ReportEditor &document);

// One table of the foods' contributions to the nutrients of the list after
// position start, as many as fit across the page; last is the position of the
// table's last nutrient, at most start when fewer than two columns fit.
void PrintContributionsTable(ReportCore &core, PrintSurface &surface, const int16_t &start, int16_t &last,
                             const std::vector<int32_t> &nutrientList);
// The rows of that table for the grid row r, with c value cells.
ReportTableRow ContributionsRow(ReportEditor &document, int16_t r, int16_t start, int16_t c,
                                const std::vector<int32_t> &nutrientList);

// One table of the nutrient totals of every day (bold) and meal after position
// index of the list, as many as fit across the page; food rows are left out.
void PrintContributionsByDay(ReportCore &core, PrintSurface &surface, const int16_t &index, int16_t &last,
                             const std::vector<int32_t> &nutrientList);
// The row of that table for the grid row r (none for a food row), n value cells.
bool ContributionsByDayRow(ReportEditor &document, int16_t r, int16_t index, int16_t n,
                           const std::vector<int32_t> &nutrientList, ReportTableRow &row);
