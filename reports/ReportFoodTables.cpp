// The food items, contributions by food and contributions by day and meal
// tables. Every row is added with the format, flags and program texts the
// report has always passed; what the user typed is set into its cell afterwards,
// because joined into the body a "|" or a tab in a food's name would split it
// into cells of its own and push the amount out of the table.
#include "reports/ReportFoodTables.h"

#include "common/CxError.h"
#include "common/ProductVariant.h"
#include "common/TextConversions.h"
#include "document/grid/FoodItemsPrintView.h"
#include "nutrients/model/Nutrients.h"
#include "reports/PrintSettings.h"
#include "reports/ReportCore.h"
#include "reports/ReportEditor.h"
#include "reports/surface/PrintSurface.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// The grid's columns the tables read.
constexpr int16_t DayCol = 7;
constexpr int16_t MealCol = 8;
constexpr int16_t TimeCol = 9;
constexpr int16_t QuickListCol = 11;
constexpr int16_t FoodCol = 12;
constexpr int16_t AmountCol = 13;
constexpr int16_t FreqCol = 15;
constexpr int16_t NoteCol = 16;

// Widths are in twips, 1440 to the inch: the food list grows to 8 inches at most, and its amount
// column takes 2 of them.
constexpr int32_t WidestFoodTable = 11520;
constexpr int32_t AmountWidth = 2880;
constexpr int32_t ContributionsFoodWidth = 3400;
constexpr int32_t ContributionsFreqWidth = 550;
constexpr int32_t NutrientWidth = 1200;

// One level of indentation in the food list. A line gets it once for each shown grid column that
// ranks above it, so a food under a shown day and meal starts ten blanks in.
const QString Indent = QStringLiteral("     ");
const QChar Tab = QLatin1Char('\t');
const QChar LineFeed = QLatin1Char('\n');
// A body cell the user's text replaces: not empty, so the row is added.
const QString Blank = QStringLiteral(" ");

// The text comes back untrimmed, so a cell holding only blanks counts as filled unless the caller
// trims it first.
QString CellText(const fi &view, int16_t row, int16_t col)
{
    return view.Cell(row, col).ToString();
}

QString Trimmed(const QString &text)
{
    return GlobalX::TrimBlanks(text);
}

// A missing editor and an editor without a grid view end in the same error, so callers can use the
// reference without a test of their own.
fi &FoodItemsOf(ReportEditor *editor)
{
    fi *view = editor ? editor->FoodItems() : nullptr;
    if (!view)
        throw CxError(CxErr::ObjectNotSet);
    return *view;
}

int32_t UsableWidth(const PrintSurface &surface)
{
    // The space between the margins. The contributions tables do this sum themselves because they
    // take off their fixed columns before rounding.
    return RoundTwips(surface.PageWidth() - surface.MarginLeft() - surface.MarginRight());
}

QString ShortNameOf(ReportEditor &document, int32_t id)
{
    const std::shared_ptr<Nutrients> nutrients = document.Nutrients();
    const NutrientRef nutrient = nutrients ? nutrients->Item2(id) : NutrientRef();
    // A nutrient that cannot be found stops the table with an error, as a column without a name
    // could not be told from the others.
    if (!nutrient)
        throw CxError(CxErr::ObjectNotSet);
    return Trimmed(nutrient->ShortName);
}

// The headings of one table's nutrient columns, positions from + 1 to from +
// count of the list: the short names; where two of them would read the same
// (energy in kJ and in kcal share theirs) each is followed by its unit, so that
// the columns tell apart.
QStringList NutrientHeadings(ReportEditor &document, const std::vector<int32_t> &list, int32_t from, int32_t count)
{
    const std::shared_ptr<Nutrients> nutrients = document.Nutrients();
    QStringList headings;
    QStringList units;
    for (int32_t i = 1; i <= count; ++i) {
        // Positions start at 1 and entry 0 of the list is not read: from 0 and count 3 take
        // entries 1 to 3. There is no range check here, so from + count must not pass the list's
        // last index.
        const int32_t id = list[size_t(from + i)];
        headings << ShortNameOf(document, id);
        const NutrientRef nutrient = nutrients ? nutrients->Item2(id) : NutrientRef();
        // ShortNameOf has already thrown for an unknown nutrient, so an empty unit here normally
        // means that the nutrient has none.
        units << (nutrient ? Trimmed(nutrient->Units) : QString());
    }
    // The comparison below reads the unchanged headings and writes to this copy. Changed in place,
    // the first "Energy" would become "Energy (kJ)" and the second would no longer find its twin.
    QStringList shown = headings;
    for (qsizetype i = 0; i < headings.size(); ++i) {
        if (units[i].isEmpty())
            continue;
        // Only columns of the same table are compared, so a twin that falls into another table
        // does not bring out the unit.
        for (qsizetype j = 0; j < headings.size(); ++j) {
            if (j != i && headings[j].compare(headings[i], Qt::CaseInsensitive) == 0) {
                shown[i] = headings[i] + QStringLiteral(" (") + units[i] + QLatin1Char(')');
                break;
            }
        }
    }
    return shown;
}

// A heading breaks between its words only: a word wider than its column is
// drawn in a smaller size, so that it fits whole. Columns from first to last
// (1-based) of the header row of the table being built.
void FitHeadingWords(PrintSurface &surface, int32_t first, int32_t last)
{
    const double size = surface.FontSize();
    for (int32_t c = first; c <= last; ++c) {
        // Row 0 is the header row, which exists only once a row has been added; callers therefore
        // add the first row before they call this.
        const QString heading = surface.TableCell(TableCellSetting::Text, 0, c).toString();
        const double room = PrintSurface::CellTextWidth(surface.TableCell(TableCellSetting::ColWidth, 0, c).toDouble());
        double widest = 0;
        for (const QString &word : heading.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = std::max(widest, surface.TextWidth(word));
        // The second test covers an empty heading, whose width of 0 must not reach the division
        // below.
        if (widest <= room || widest <= 0)
            continue;
        // Half points, rounded down, so that the word is sure to fit.
        const double smaller = std::floor(size * room / widest * 2) / 2;
        // With size 10, room 900 and a widest word of 1100, the sum is 16.36 half points, cut to
        // 16, which gives size 8. The size does not go below 1 point.
        surface.setTableCell(TableCellSetting::FontSize, 0, c, std::max(1.0, smaller));
    }
}

int16_t UpperBound(const std::vector<int32_t> &list)
{
    // The highest index of the list. An empty list gives 0, the same as a list with only its
    // unused entry 0, instead of wrapping below zero; in both cases no nutrient column is made.
    return int16_t(std::max<size_t>(list.size(), 1) - 1);
}

// The surface's colour for the rows between, put back afterwards, on colour
// devices only.
class ColourOnColourDevices {
public:
    // The old colour is read here, before the body sets the new one. The object keeps a reference,
    // so the surface must outlive it.
    ColourOnColourDevices(PrintSurface &surface, const QColor &colour) : surface_(surface), saved_(surface.TextColor())
    {
        if (surface_.ColorMode() == 2)
            surface_.setTextColor(colour);
    }
    // Runs on an early exit or an exception too. The mode is tested again, so it must not change
    // during the object's life, or the colour would not be put back.
    ~ColourOnColourDevices()
    {
        if (surface_.ColorMode() == 2)
            surface_.setTextColor(saved_);
    }
    // A copy would put the saved colour back a second time, at a moment of its own.
    ColourOnColourDevices(const ColourOnColourDevices &) = delete;
    ColourOnColourDevices &operator=(const ColourOnColourDevices &) = delete;

private:
    PrintSurface &surface_;
    QColor saved_;
};

// A table of one row, drawn at once in the colour of the moment. The food list
// changes between one and two columns from row to row, and rows the surface
// appends take the format of the table before them; with no caption and no
// border, tables of one row each still read as one list.
void AddOneRowTable(PrintSurface &surface, const QString &format, const QString &header, const ReportTableRow &row,
                    const QColor &headerShade, const QColor &bodyShade, bool append)
{
    surface.StartTable();
    // The user's text is set into cells after the row is added, so this must happen before
    // EndTable draws the table.
    AddTableRow(surface, format, header, row, headerShade, bodyShade, append);
    surface.EndTable();
}

ReportTableRow UserRow(const QString &text, bool bold = false, bool italic = false)
{
    // The placeholder makes a row of one cell, and the user's text then replaces it in column 1
    // with its own bold and italic flags.
    return {Blank, {{1, text, bold, italic}}};
}

} // namespace

// A table must have been started on the surface, and row.body must describe exactly one row,
// because the cells are then written to the last row only. Column numbers in row.cells start at 1.
void AddTableRow(PrintSurface &surface, const QString &format, const QString &header, const ReportTableRow &row,
                 const QColor &headerShade, const QColor &bodyShade, bool append)
{
    surface.AddTable(format, header, row.body, headerShade, bodyShade, append);
    // The header is row 0, so the number of body rows is also the number of the row just added.
    const int32_t added = surface.TableCell(TableCellSetting::Rows).toInt();
    for (const ReportUserCell &cell : row.cells) {
        surface.setTableCell(TableCellSetting::Text, added, cell.col, cell.text);
        surface.setTableCell(TableCellSetting::FontBold, added, cell.col, cell.bold);
        surface.setTableCell(TableCellSetting::FontItalic, added, cell.col, cell.italic);
    }
}

void PrintTableSubheading(PrintSurface &surface, const QString &format, const QString &header, const QString &text,
                          bool isBold, bool isItalic, bool isAppend)
{
    // Lives until the function returns and so covers the heading and the blank rows above and
    // below it.
    const ColourOnColourDevices blue(surface, QColor(0, 0, 255));
    // The blank rows give the heading its spacing. They carry a placeholder because an empty body
    // would add no row.
    AddOneRowTable(surface, format, header, {Blank, {}}, ReportCore::HeaderShade(), QColor(), isAppend);
    AddOneRowTable(surface, format, header, UserRow(text, isBold, isItalic), ReportCore::HeaderShade(), QColor(),
                   isAppend);
    AddOneRowTable(surface, format, header, {Blank, {}}, ReportCore::HeaderShade(), QColor(), isAppend);
}

// Goes through the grid row by row and takes the first that fits: a day heading, a meal heading,
// or a food with its quick list line above it. Each printed line is a small table of its own, so
// the number of columns can change between lines.
void PrintFoodItemsTable(ReportCore &core, PrintSurface &surface, ReportEditor &document)
{
    const fi &view = FoodItemsOf(&document);
    const int32_t width = std::min(UsableWidth(surface), WidestFoodTable);
    // The bar parts cells and the line feed parts rows, so the formats and bodies below must use
    // the bar as well.
    surface.setTableSep(QStringLiteral("|\n"));
    surface.setTableBorder(0);
    // The stored choice counts only in this variant; elsewhere a stored True still gives the
    // two-column layout.
    const bool compact =
        PrintSettings::IsTrue(core.Settings().GetPrintSetting(QString(), QStringLiteral("CompactLayoutForFoods"),
                                                              QStringLiteral("False"), PrintSettings::TypeBoolean),
                              false) &&
        MainModule::IsCibolux();
    const bool dayShown = !view.ColHidden(DayCol);
    const bool mealShown = !view.ColHidden(MealCol);
    const bool quickListShown = !view.ColHidden(QuickListCol);

    const int16_t rows = view.count();
    for (int16_t r = 1; r < rows; ++r) {
        // Set anew for each row, because the two-column branch below replaces it and headings need
        // the full width in one column.
        QString format = QStringLiteral("<~") + QString::number(width);
        const QString note = Trimmed(CellText(view, r, NoteCol));
        const QString noteInBrackets = note.isEmpty() ? QString() : QStringLiteral("  (") + note + QLatin1Char(')');
        const QString day = CellText(view, r, DayCol);
        // Day is tested before meal and meal before food, and a heading ends the row: text in the
        // later columns of a day row is not printed, apart from its note.
        if (!day.isEmpty()) {
            QString text = Trimmed(day);
            text = GlobalX::SentenceCase(text) + noteInBrackets;
            PrintTableSubheading(surface, format, QString(), text, true, false, true);
            continue;
        }
        const QString meal = CellText(view, r, MealCol);
        if (!meal.isEmpty()) {
            QString mealAndTime = meal + QLatin1Char(' ') + CellText(view, r, TimeCol);
            QString text = Trimmed(GlobalX::SentenceCase(mealAndTime));
            // A meal cell and time of blanks only pass the first test but leave nothing to print,
            // so the row is dropped along with its note.
            if (text.isEmpty())
                continue;
            text = (dayShown ? Indent : QString()) + text + noteInBrackets;
            PrintTableSubheading(surface, format, QString(), text, false, true, true);
            continue;
        }

        // This line is an extra one: there is no jump to the next row, and the row's food follows
        // below it.
        const QString quickList = Trimmed(CellText(view, r, QuickListCol));
        if (!quickList.isEmpty()) {
            const QString line = (dayShown ? Indent : QString()) + (mealShown ? Indent : QString()) +
                                 QStringLiteral(" - ") + quickList;
            // Ends with this block, so the food line below is drawn in the earlier colour again.
            const ColourOnColourDevices quickListBlue(surface, QColor(0, 113, 255));
            AddOneRowTable(surface, format, QString(), UserRow(line, false, true), QColor(), QColor(), true);
        }

        const QString freq = Trimmed(CellText(view, r, FreqCol));
        const QString food = CellText(view, r, FoodCol);
        const QString amount = CellText(view, r, AmountCol);
        const QString indent =
            (dayShown ? Indent : QString()) + (mealShown ? Indent : QString()) + (quickListShown ? Indent : QString());
        ReportTableRow line;
        bool hasLine = false;
        if (compact) {
            const QString text = amount + (freq.isEmpty() ? QString() : QLatin1Char(' ') + freq) +
                                 QStringLiteral("  ") + food +
                                 (note.isEmpty() ? QString() : QStringLiteral(", ") + note);
            // The two blanks joined in above make the text non-empty even for an empty row, so it
            // is trimmed for the test. Amount "1 cup", frequency "x2", food "Rice" and note
            // "boiled" give "1 cup x2  Rice, boiled".
            if (!Trimmed(text).isEmpty()) {
                line = UserRow(indent + text);
                hasLine = true;
            }
        } else {
            // At the full 11520 the food column gets 8640 and the amount 2880. On a page narrower
            // than the amount column the food width stops at 0 instead of turning negative.
            format = QStringLiteral("<~") + QString::number(GlobalX::NonNegative(width - AmountWidth)) +
                     QStringLiteral("|<") + QString::number(AmountWidth);
            const QString name = food + (note.isEmpty() ? QString() : QStringLiteral(", ") + note);
            if (!freq.isEmpty() || !amount.isEmpty() || !name.isEmpty()) {
                // Two placeholders with a bar between them create the two cells that the texts are
                // then set into by column number. The indent is not part of the test above, or an
                // empty row would print.
                line.body = Blank + QLatin1Char('|') + Blank;
                line.cells = {{1, indent + name, false, false},
                              {2, amount + (freq.isEmpty() ? QString() : QLatin1Char(' ') + freq), false, false}};
                hasLine = true;
            }
        }
        if (hasLine)
            AddOneRowTable(surface, format, QString(), line, ReportCore::HeaderShade(), QColor(Qt::black), true);
    }
    surface.setTableBorder(0);
}

// Builds one body row for the nutrients at positions start + 1 to start + c. Texts from the grid's
// label columns become user cells, while the nutrient values go straight into the body.
ReportTableRow ContributionsRow(ReportEditor &document, int16_t r, int16_t start, int16_t c,
                                const std::vector<int32_t> &nutrientList)
{
    const fi &view = FoodItemsOf(&document);
    const bool freqShown = !view.ColHidden(FreqCol);
    const int16_t upper = UpperBound(nutrientList);
    const QString day = CellText(view, r, DayCol);
    const QString meal = CellText(view, r, MealCol);
    const QString food = CellText(view, r, FoodCol);
    const QString amount = CellText(view, r, AmountCol);
    const QString freq = CellText(view, r, FreqCol);

    ReportTableRow row;
    QString mark;
    auto userCell = [&](const QString &text, bool bold, bool italic) {
        // The tabs so far give the column: none for the label, so column 1, and one for the
        // frequency, so column 2. It must therefore run before the nutrient values are added.
        row.cells.push_back({int32_t(row.body.count(Tab)) + 1, text, bold, italic});
        row.body += Blank + Tab;
    };
    if (!day.isEmpty()) {
        // The values stand in the body, where bold is switched on by markup, while the label gets
        // it from its cell flags. The brace opened here is closed after each value.
        mark = QStringLiteral("{\\b ");
        userCell(day, true, false);
        // A heading has no frequency, but the empty cell keeps its values under the right
        // nutrients.
        if (freqShown)
            row.body += Tab;
    } else if (!meal.isEmpty()) {
        mark = QStringLiteral("{\\b\\i ");
        userCell(meal, true, true);
        if (freqShown)
            row.body += Tab;
    } else if (!food.isEmpty() || !amount.isEmpty() || !freq.isEmpty()) {
        userCell(QStringLiteral("    ") + amount + QLatin1Char(' ') + food, false, false);
        if (freqShown)
            userCell(freq, false, false);
    }
    for (int16_t j = 1; j <= c; ++j) {
        // Positions past the end of the list leave an empty cell, and the tab is added all the
        // same. With start 3, c 3 and a last index of 5, positions 4 and 5 get values and the
        // third cell stays empty.
        if (start + j <= upper) {
            row.body += mark + view.FoodNutVal(r, nutrientList[size_t(start + j)]);
            if (!mark.isEmpty())
                row.body += QLatin1Char('}');
        }
        row.body += Tab;
    }
    row.body += LineFeed;
    return row;
}

// Prints as many nutrients after start as fit on the page and reports through last how far it
// came. The two must be different variables, because start is read again for each row after last
// has been set.
void PrintContributionsTable(ReportCore &core, PrintSurface &surface, const int16_t &start, int16_t &last,
                             const std::vector<int32_t> &nutrientList)
{
    ReportEditor *document = core.Doc();
    const fi &view = FoodItemsOf(document);
    surface.setTableSep(QStringLiteral("\t\n"));
    // A food column of zero width in the grid takes no room here either and leaves its space to
    // the nutrients.
    const int32_t foodWidth = view.ColWidth(FoodCol) == 0 ? 0 : ContributionsFoodWidth;
    const bool freqShown = !view.ColHidden(FreqCol);
    const int32_t freqWidth = !freqShown || view.ColWidth(FreqCol) == 0 ? 0 : ContributionsFreqWidth;
    QString format = QStringLiteral("<~") + QString::number(foodWidth);
    QString header;
    if (freqShown) {
        format += Tab + QStringLiteral("<~") + QString::number(freqWidth);
        header += Tab;
    }
    // With 10800 between the margins, 3400 for the food and 550 for the frequency, 6850 remain,
    // which holds 5 nutrient columns.
    const int32_t n = RoundTwips(surface.PageWidth() - surface.MarginLeft() - surface.MarginRight() -
                                 double(foodWidth + freqWidth)) /
                      NutrientWidth;
    const int16_t upper = UpperBound(nutrientList);
    int32_t k = 0;
    for (int32_t i = 1; start + i <= upper && i <= n; ++i) {
        format += Tab + QStringLiteral(">~") + QString::number(NutrientWidth);
        // Counts the nutrient columns really added to the format, so that the same number of
        // headings follows.
        k = i;
    }
    for (const QString &heading : NutrientHeadings(*document, nutrientList, start, k))
        header += Tab + heading;
    const int32_t firstNutrientColumn = freqShown ? 3 : 2;
    int32_t c = n;
    // When the list ends before the page is full, c is k + 1, so that last comes out as the list's
    // last index. With n 5 and a last index of 8, start 0 gives last 4, and start 5 gives k 3, c 4
    // and last 8.
    if (start + k + 1 > upper && k < n && k + 1 < n)
        c = k + 1;
    last = int16_t(start + c - 1);
    format += QLatin1Char(';');
    surface.setTableBorder(7);

    const int16_t rows = view.count();
    for (int16_t r = 1; r < rows; ++r) {
        if (r == 1)
            surface.StartTable();
        AddTableRow(surface, format, header, ContributionsRow(*document, r, start, int16_t(c), nutrientList),
                    ReportCore::HeaderShade(), QColor(Qt::black), r > 1);
        // The header row exists once the first row is in, and the table is still open for changes.
        // With k 0 the range is empty and nothing is resized.
        if (r == 1)
            FitHeadingWords(surface, firstNutrientColumn, firstNutrientColumn + k - 1);
    }
    // Matches the start at row 1: a grid with no row after row 0 opens no table and must not close
    // one.
    if (rows > 1)
        surface.EndTable();
    surface.setTableBorder(0);
}

// Returns false for a row that is neither day nor meal and leaves the caller's row as it was. A
// row with both counts as a day.
bool ContributionsByDayRow(ReportEditor &document, int16_t r, int16_t index, int16_t n,
                           const std::vector<int32_t> &nutrientList, ReportTableRow &row)
{
    const fi &view = FoodItemsOf(&document);
    const int16_t upper = UpperBound(nutrientList);
    const QString day = CellText(view, r, DayCol);
    const QString meal = CellText(view, r, MealCol);
    const bool isDay = !day.isEmpty();
    if (!isDay && meal.isEmpty())
        return false;
    row = {Blank + Tab, {{1, isDay ? day : meal, isDay, false}}};
    for (int16_t j = 1; j <= n; ++j) {
        if (index + j <= upper) {
            const QString value = view.FoodNutVal(r, nutrientList[size_t(index + j)]);
            // Only day rows are bold, here by markup and in the label by the cell's flag; meal
            // rows stay plain.
            row.body += isDay ? QStringLiteral("{\\b ") + value + QLatin1Char('}') : value;
        }
        row.body += Tab;
    }
    row.body += LineFeed;
    return true;
}

// Follows the same scheme as PrintContributionsTable without a frequency column, and index and
// last must again be different variables.
void PrintContributionsByDay(ReportCore &core, PrintSurface &surface, const int16_t &index, int16_t &last,
                             const std::vector<int32_t> &nutrientList)
{
    ReportEditor *document = core.Doc();
    const fi &view = FoodItemsOf(document);
    surface.setTableSep(QStringLiteral("\t\n"));
    const int32_t labelWidth = view.ColWidth(FoodCol) != 0 ? ContributionsFoodWidth : 0;
    // With 10800 between the margins and a label of 3400, 7400 remain, enough for 6 nutrient
    // columns.
    const int32_t c =
        RoundTwips(surface.PageWidth() - surface.MarginLeft() - surface.MarginRight() - double(labelWidth)) /
        NutrientWidth;
    QString format = QStringLiteral("<~") + QString::number(labelWidth);
    QString header;
    const int16_t upper = UpperBound(nutrientList);
    int32_t appended = 0;
    for (int32_t i = 1; index + i <= upper && i <= c; ++i) {
        format += Tab + QStringLiteral(">~") + QString::number(NutrientWidth);
        appended = i;
    }
    for (const QString &heading : NutrientHeadings(*document, nutrientList, index, appended))
        header += Tab + heading;
    // One more than the columns made when the list ends early, so that last reaches the list's
    // last index: with c 6, index 0 and a last index of 4, n is 5 and last is 4.
    const int32_t n = appended < c && index + appended + 1 > upper ? appended + 1 : c;
    last = int16_t(n + index - 1);
    format += QLatin1Char(';');
    surface.setTableBorder(7);

    // Food rows are skipped, so the first printed row need not be row 1. The flag decides when the
    // table is started, whether a row is appended and whether there is a table to end.
    bool started = false;
    const int16_t rows = view.count();
    for (int16_t r = 1; r < rows; ++r) {
        ReportTableRow row;
        if (!ContributionsByDayRow(*document, r, index, int16_t(n), nutrientList, row))
            continue;
        if (!started)
            surface.StartTable();
        AddTableRow(surface, format, header, row, ReportCore::HeaderShade(), QColor(Qt::black), started);
        // The label is column 1, so the nutrient headings run from column 2 to 1 + appended.
        if (!started)
            FitHeadingWords(surface, 2, 1 + appended);
        started = true;
    }
    if (started)
        surface.EndTable();
    // The border belongs to the surface and would otherwise stay on for what is drawn next.
    surface.setTableBorder(0);
}
