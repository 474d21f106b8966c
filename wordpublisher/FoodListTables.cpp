// A grown table's rows are copies of its last row made in one change of the
// package, each copy's values renamed for its row: a name already valued in
// the document becomes a reference to it, any other a value of its own, as
// placing them one by one would. The clipboard is never used.
#include "wordpublisher/FoodListTables.h"

#include "wordpublisher/FieldCodes.h"
#include "wordpublisher/FieldNames.h"
#include "wordpublisher/PublishedMarks.h"

#include "docx/DocxBodyEdits.h"
#include "docx/DocxTables.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <map>
#include <optional>

namespace WordPublisher {

namespace {

const QString kBuildingTable = QStringLiteral("Building table");
const QString kUpdatingFoodLists = QStringLiteral("Updating Food Lists...");
const QString kInTable = QStringLiteral("Cannot create a new table within another table.");
const QString kMerged =
    QStringLiteral("Unable to create new table: you cannot create a table which is merged with the table above.");
const QString kNoColumns =
    QStringLiteral("Cannot create a food list table: the food list shows none of the columns the table lists.");
const QString kNoHeader = QStringLiteral("The food list table has neither a header row nor a food row.");
const QString kUnjoinable =
    QStringLiteral("The food list was split into %1 tables that cannot be written back as one table: %2");

bool IsDietRecordColumn(int16_t col) { return col == 7 || col == 8; }

[[noreturn]] void Raise(const QString &failure)
{
    throw CxError(CxErr::InvalidProcedureCall, failure);
}

Docx::TableShape ShapeOf(const Docx::DocxPackage &package, int table)
{
    const std::optional<Docx::TableShape> shape = Docx::ReadTable(package, table);
    if (!shape || shape->rows.empty())
        Raise(QStringLiteral("The document has no such table."));
    return *shape;
}

// The name a control places, and whether it places it as a reference.
struct Named {
    QString name;
    bool reference = false;
};

Named NameOfTag(const QString &tag)
{
    const QString referred = RefTagName(tag);
    return referred.isEmpty() ? Named{tag, false} : Named{referred, true};
}

Named NameOf(const Docx::ContentControl &control) { return NameOfTag(control.tag); }

bool InRange(const Docx::ContentControl &control, int first, int last)
{
    return control.start.paragraph >= first && control.start.paragraph <= last;
}

bool IsRowNumber(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// The name a value of a row takes in row number: FL_3_12 in row 5 becomes
// FL_5_12; a header value (FLH_12) copied into a data row becomes FL_5_12.
// Names that carry no row number, and those of rows above the first data row,
// stay as they are.
QString Renumbered(const QString &name, int number)
{
    // Rows above the first data row (the header) are no food rows.
    if (number < 1)
        return name;
    if (NamePart1(name).compare(QStringLiteral("FLH"), Qt::CaseInsensitive) == 0 && IsRowNumber(NamePart2(name)))
        return FoodListCellName(number, int16_t(NamePart2(name).toInt()));
    const QString part2 = NamePart2(name);
    if (!IsRowNumber(part2) || part2.toInt() == number)
        return name;
    return NamePart1(name) + QLatin1Char('_') + QString::number(number) + QLatin1Char('_') + NamePart3(name);
}

// Decides, in document order, whether each renamed value is the value itself
// or a reference to one placed before, and the text it shows.
class Placing {
public:
    Placing(const WorkingDocument &document, const std::vector<Docx::ContentControl> &others) : document_(document)
    {
        for (const Docx::ContentControl &c : others) {
            const Named named = NameOf(c);
            if (!named.reference && !named.name.isEmpty() && !texts_.contains(named.name.toUpper()))
                texts_.insert(named.name.toUpper(), c.text);
        }
    }
    // The control's tag and text for the name.
    std::pair<QString, QString> Place(const QString &name)
    {
        const QString key = name.toUpper();
        if (const auto it = texts_.constFind(key); it != texts_.constEnd())
            return {RefTag(name), *it};
        const QString text = BookmarkedValueText(document_, name);
        texts_.insert(key, text);
        return {name, text};
    }
    bool IsPlaced(const QString &name) const { return texts_.contains(name.toUpper()); }
    void Keep(const Docx::ContentControl &control)
    {
        const Named named = NameOf(control);
        if (!named.reference && !named.name.isEmpty() && !texts_.contains(named.name.toUpper()))
            texts_.insert(named.name.toUpper(), control.text);
    }

private:
    const WorkingDocument &document_;
    QHash<QString, QString> texts_;
};

// A name of the list's own: FL or FLH, then a row or column number.
bool IsListName(const QString &name)
{
    const QString part = NamePart1(name);
    return (part.compare(QStringLiteral("FL"), Qt::CaseInsensitive) == 0 ||
            part.compare(QStringLiteral("FLH"), Qt::CaseInsensitive) == 0) &&
           IsRowNumber(NamePart2(name));
}

// The last paragraph of a row's cell (those of tables nested in it included).
int CellLastParagraph(const Docx::TableRow &row, size_t cell)
{
    return cell + 1 < row.cells.size() ? row.cells[cell + 1] - 1 : row.lastParagraph;
}

// The controls of a row's cell, by its paragraphs.
std::vector<const Docx::ContentControl *> CellControls(const std::vector<Docx::ContentControl> &controls,
                                                       const Docx::TableRow &row, size_t cell)
{
    const int first = row.cells[cell];
    const int last = CellLastParagraph(row, cell);
    std::vector<const Docx::ContentControl *> held;
    for (const Docx::ContentControl &c : controls)
        if (InRange(c, first, last))
            held.push_back(&c);
    return held;
}

// The heading row (the first that holds an FLH_ value) and the grid column
// each of its cells heads (-1 for none); row is the table's row count when
// no row holds a heading.
struct Headings {
    size_t row = 0;
    std::vector<int16_t> columns;
};

Headings HeadingsOf(const Docx::TableShape &shape, const std::vector<Docx::ContentControl> &controls)
{
    for (size_t r = 0; r < shape.rows.size(); ++r) {
        std::vector<int16_t> columns(shape.rows[r].cells.size(), -1);
        bool any = false;
        for (size_t cell = 0; cell < columns.size(); ++cell)
            for (const Docx::ContentControl *c : CellControls(controls, shape.rows[r], cell)) {
                const QString name = NameOf(*c).name;
                if (NamePart1(name).compare(QStringLiteral("FLH"), Qt::CaseInsensitive) == 0 &&
                    IsRowNumber(NamePart2(name))) {
                    columns[cell] = int16_t(NamePart2(name).toInt());
                    any = true;
                    break;
                }
            }
        if (any)
            return {r, std::move(columns)};
    }
    return {shape.rows.size(), {}};
}

// The food a row's Food value shows, as a key to compare by; nullopt when it
// shows none a recipe could hold: no value, an empty one, or the name a
// template shows in a value's place.
std::optional<QString> ShownFood(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("^<(Unavailable:)?[A-Za-z][A-Za-z0-9_]*>$"));
    const QString shown = text.trimmed();
    if (shown.isEmpty() || placeholder.match(shown).hasMatch())
        return std::nullopt;
    return shown.toCaseFolded();
}

// The key of a row that shows no food (a day's or a meal's heading, or a
// blank row), by the Day and Meal texts it shows; no food's key is one.
QString HeadingKey(const QString &day, const QString &meal)
{
    const QChar mark(0x1F);
    return mark + day.trimmed().toCaseFolded() + mark + meal.trimmed().toCaseFolded();
}

// What a row of a food list showed at the last update, as the rows are
// matched to the grid's rows by it.
struct ShownRow {
    // The food, or in a food record the day and meal of a row without one
    // (HeadingKey); nullopt when it shows nothing to know it by (its Food
    // cell lost its value, a template's placeholder).
    std::optional<QString> key;
    bool food = false;
    // The Quantity value's text, when the table shows quantities.
    std::optional<QString> quantity;
    // The grid row it showed, by its values' row number; 0 when unknown.
    int place = 0;
    // It holds values of the list (else the word processor dropped every
    // mark of a row that showed nothing).
    bool marked = true;
};

// A grid row as the food list shows it.
struct GridRowShown {
    QString key;
    bool food = false;
    QString quantity;
};

// For each grid row, in the grid's order, the row (index of shown) that
// stays beside it, or -1 for a new row. Rows keep what they last showed:
// first the most rows that can keep their grid rows without moving past one
// another (so of two rows showing one food, a food removed takes the row that
// stood in its place; a row that holds values counts before an empty one),
// the earliest such pairing where there are several; then a food moved takes
// the first row left that shows it; then the first row left that shows its
// name and more words (typed into the value); then a food replaced in its
// own grid row takes the row that showed the food it replaced: a row left
// between the same rows kept, in order, with the quantity kept (or, where
// the table shows no quantities, the grid row's number); then a row that
// shows nothing to know it by takes the first grid row left, in order. Rows
// left over go.
std::vector<int> RowsOfFoods(const std::vector<ShownRow> &shown, const std::vector<GridRowShown> &foods)
{
    const size_t rows = shown.size(), count = foods.size();
    const auto same = [&](size_t row, size_t food) { return shown[row].key && *shown[row].key == foods[food].key; };
    // A row that holds values of the list counts for more than one whose
    // marks the word processor dropped, so that of two blank rows the one
    // that holds the user's words is the one kept.
    const auto weight = [&](size_t row) { return shown[row].marked ? 2 : 1; };
    // kept[r][f]: the most (by weight) rows from r on that keep, in order, a
    // grid row from f on.
    std::vector<std::vector<int>> kept(rows + 1, std::vector<int>(count + 1, 0));
    for (size_t r = rows; r-- > 0;)
        for (size_t f = count; f-- > 0;)
            kept[r][f] = std::max({kept[r + 1][f], kept[r][f + 1], same(r, f) ? kept[r + 1][f + 1] + weight(r) : 0});
    std::vector<int> rowOf(count, -1);
    std::vector<bool> taken(rows, false);
    for (size_t r = 0, f = 0; r < rows && f < count;) {
        if (same(r, f) && kept[r][f] == kept[r + 1][f + 1] + weight(r)) {
            rowOf[f] = int(r);
            taken[r] = true;
            ++r, ++f;
        } else if (kept[r + 1][f] >= kept[r][f + 1]) {
            ++r;
        } else {
            ++f;
        }
    }
    // The stretches between the rows kept in order: a row and a grid row in
    // the same one stand in the same place among the others.
    std::vector<int> rowStretch(rows), foodStretch(count);
    for (size_t r = 0, n = 0; r < rows; ++r) {
        rowStretch[r] = int(n);
        n += taken[r] ? 1 : 0;
    }
    for (size_t f = 0, n = 0; f < count; ++f) {
        foodStretch[f] = int(n);
        n += rowOf[f] >= 0 ? 1 : 0;
    }
    const auto takeFirst = [&](const std::function<bool(size_t row, size_t food)> &fits) {
        for (size_t f = 0; f < count; ++f)
            for (size_t r = 0; r < rows && rowOf[f] < 0; ++r)
                if (!taken[r] && fits(r, f)) {
                    rowOf[f] = int(r);
                    taken[r] = true;
                }
    };
    takeFirst(same);
    takeFirst([&](size_t row, size_t food) {
        return shown[row].food && foods[food].food &&
               shown[row].key->startsWith(foods[food].key + QLatin1Char(' '));
    });
    {
        size_t after = 0; // a replacement follows the one before it in its stretch
        int stretch = -1;
        for (size_t f = 0; f < count; ++f) {
            if (rowOf[f] >= 0 || !foods[f].food)
                continue;
            if (foodStretch[f] != stretch) {
                stretch = foodStretch[f];
                after = 0;
            }
            for (size_t r = after; r < rows; ++r) {
                if (taken[r] || !shown[r].food || rowStretch[r] != stretch)
                    continue;
                const bool itsOwn = shown[r].quantity ? *shown[r].quantity == foods[f].quantity
                                                      : shown[r].place == int(f) + 1;
                if (!itsOwn)
                    continue;
                rowOf[f] = int(r);
                taken[r] = true;
                after = r + 1;
                break;
            }
        }
    }
    size_t unknown = 0;
    for (size_t f = 0; f < count; ++f) {
        if (rowOf[f] >= 0)
            continue;
        while (unknown < rows && (taken[unknown] || shown[unknown].key))
            ++unknown;
        if (unknown == rows)
            break;
        rowOf[f] = int(unknown);
        taken[unknown] = true;
    }
    return rowOf;
}

// A row of a food list's table as the arrangement reads it.
struct ListRow {
    size_t part = 0; // the table among the list's
    int row = 0;     // the table's row
    bool users = false; // a row of the user's own (IsUsersRow)
    ShownRow shown;
};

// Whether the row holds any value, or reference, of the list.
bool HoldsListValue(const std::vector<Docx::ContentControl> &controls, const Docx::TableRow &row)
{
    return std::any_of(controls.begin(), controls.end(), [&](const Docx::ContentControl &c) {
        return InRange(c, row.firstParagraph, row.lastParagraph) && IsListName(NameOf(c).name);
    });
}

// The text of a row's cell, its paragraphs joined by a blank.
QString CellText(const std::vector<Docx::ParagraphText> &paragraphs, const Docx::TableRow &row, size_t cell)
{
    QStringList texts;
    for (int p = row.cells[cell]; p <= CellLastParagraph(row, cell); ++p)
        texts << paragraphs[size_t(p)].text;
    return texts.join(QLatin1Char(' '));
}

// Whether the row is one of the user's own: it holds no value of the list
// and shows words. A row that shows nothing is a row of the list whose marks
// a word processor dropped (it drops those of values that show only a blank).
bool IsUsersRow(const std::vector<Docx::ContentControl> &controls, const std::vector<Docx::ParagraphText> &paragraphs,
                const Docx::TableRow &row)
{
    if (HoldsListValue(controls, row))
        return false;
    for (int p = row.firstParagraph; p <= row.lastParagraph; ++p)
        if (!paragraphs[size_t(p)].text.trimmed().isEmpty())
            return true;
    return false;
}

// The text a row shows, the texts of its cells that show any joined by
// " | ", blanks at their ends cut.
QString RowText(const std::vector<Docx::ParagraphText> &paragraphs, const Docx::TableRow &row)
{
    QStringList cells;
    for (size_t cell = 0; cell < row.cells.size(); ++cell)
        if (const QString text = CellText(paragraphs, row, cell).simplified(); !text.isEmpty())
            cells << text;
    return cells.join(QStringLiteral(" | "));
}

// Opens the progress window for the rows a table gains, unless one is up,
// and closes what it opened.
class GrowingProgress {
public:
    GrowingProgress(TableProgress &progress, int rows) : progress_(progress), opened_(!progress.IsProgressShown())
    {
        if (opened_)
            progress_.ShowProgress(rows, kBuildingTable);
    }
    ~GrowingProgress()
    {
        if (opened_)
            progress_.CloseProgress();
    }
    GrowingProgress(const GrowingProgress &) = delete;
    GrowingProgress &operator=(const GrowingProgress &) = delete;
    void Step() { progress_.StepProgress(); }

private:
    TableProgress &progress_;
    bool opened_;
};

} // namespace

int FoodListColumnCount(FieldFoodItems &grid)
{
    int count = 0;
    for (const int16_t col : FoodListTableColumns)
        if (grid.ColWidth(col) > 0)
            ++count;
    return count;
}

std::vector<int16_t> FoodListFieldColumns(FieldFoodItems &grid, bool isFoodRecord)
{
    std::vector<int16_t> columns;
    for (const int16_t col : {int16_t(7), int16_t(8), int16_t(12), int16_t(13), int16_t(16)}) {
        if (IsDietRecordColumn(col) && !isFoodRecord)
            continue;
        if (grid.ColWidth(col) > 0)
            columns.push_back(col);
    }
    return columns;
}

FoodListTables::FoodListTables(WorkingDocument &document, FieldFoodItems &grid, TableProgress &progress)
    : document_(document), grid_(grid), progress_(progress)
{
}

bool FoodListTables::InsertFoodListTable(Docx::TextPosition &caret, bool isFoodRecord,
                                         const std::function<void()> &rebuildValues)
{
    Docx::DocxPackage &package = document_.package;
    Docx::DocxBody &body = package.Body();
    if (body.IsInTableCell(caret)) {
        GlobalX::InformationBox(kInTable);
        return false;
    }
    const std::vector<int16_t> columns = FoodListFieldColumns(grid_, isFoodRecord);
    if (columns.empty()) {
        GlobalX::InformationBox(kNoColumns);
        return false;
    }
    const QByteArray before = package.PartBytes(package.MainPartName());
    Docx::NewTable shape;
    shape.rows = 2;
    shape.columns = int(columns.size());
    shape.style = Docx::ListTableStyle();
    QString failure;
    const Docx::TableInsertion inserted = Docx::InsertTable(package, caret, shape, &failure);
    if (inserted.table < 0)
        Raise(failure);
    const std::vector<Docx::TableCells> tables = body.Tables();
    const auto &cells = tables.at(size_t(inserted.table)).firstParagraphs;
    // A table that joined one above it has another shape: it is taken back.
    if (cells.size() != 2 || cells[0].size() != columns.size() || cells[1].size() != columns.size()) {
        Docx::RewriteParts(package, {{package.MainPartName(), before}});
        GlobalX::ErrorBox(kMerged);
        return false;
    }
    for (size_t i = 0; i < columns.size(); ++i) {
        InsertCellField(document_, cells[0][i], FoodListHeaderName(columns[i]));
        InsertCellField(document_, cells[1][i], FoodListCellName(1, columns[i]));
    }
    if (rebuildValues)
        rebuildValues();
    FitFoodListTable(inserted.table);
    caret = Docx::TextPosition{ShapeOf(package, inserted.table).lastParagraph + 1, 0};
    if (document_.menuvo)
        DeleteAllBookmarks(body);
    return true;
}

FoodListTables::Arrangement FoodListTables::KeepRowsWithTheirFoods(const std::vector<int> &tables)
{
    Docx::DocxPackage &package = document_.package;
    const int foods = int(grid_.count()) - 1;
    // A template's rows show their values' names, not foods.
    if (package.IsTemplate() || foods < 1)
        return Arrangement::ByPlace;
    std::vector<Docx::TableShape> shapes;
    for (const int table : tables)
        shapes.push_back(ShapeOf(package, table));
    const std::vector<Docx::ContentControl> controls = package.Body().Controls();
    const Headings headings = HeadingsOf(shapes[0], controls);
    if (headings.row == shapes[0].rows.size())
        return Arrangement::ByPlace;
    const auto cellOf = [&](int16_t column) -> std::optional<size_t> {
        const auto at = std::find(headings.columns.begin(), headings.columns.end(), column);
        return at == headings.columns.end() ? std::nullopt : std::optional<size_t>(size_t(at - headings.columns.begin()));
    };
    const std::optional<size_t> foodCell = cellOf(12), quantityCell = cellOf(13), dayCell = cellOf(7),
                                mealCell = cellOf(8);
    if (!foodCell)
        return Arrangement::ByPlace;
    const auto valueText = [&](const QString &name) { return AsTheFileHoldsIt(document_.values.Value(name)); };
    std::vector<GridRowShown> shownFoods;
    for (int food = 1; food <= foods; ++food) {
        const QString name = FoodListCellName(food, 12);
        if (!document_.values.Contains(name))
            return Arrangement::ByPlace;
        GridRowShown row;
        const QString text = valueText(name);
        row.food = !text.trimmed().isEmpty();
        if (row.food)
            row.key = ShownFood(text).value_or(QString());
        else if (dayCell || mealCell)
            row.key = HeadingKey(dayCell ? valueText(FoodListCellName(food, 7)) : QString(),
                                 mealCell ? valueText(FoodListCellName(food, 8)) : QString());
        row.quantity = valueText(FoodListCellName(food, 13)).trimmed().toCaseFolded();
        shownFoods.push_back(row);
    }
    // What each row under the headings last showed. A row of the list's with
    // merged or split cells leaves every row to its place.
    const auto cellValue = [&](const Docx::TableRow &row, std::optional<size_t> cell) -> const Docx::ContentControl * {
        if (!cell)
            return nullptr;
        for (const Docx::ContentControl *c : CellControls(controls, row, *cell))
            if (IsListName(NameOf(*c).name))
                return c;
        return nullptr;
    };
    const std::vector<Docx::ParagraphText> paragraphs = package.Body().Paragraphs();
    const auto cellText = [&](const Docx::TableRow &row, std::optional<size_t> cell) {
        return cell && *cell < row.cells.size() ? CellText(paragraphs, row, *cell) : QString();
    };
    // A row without a food value is known, in a food record, by the day and
    // meal it shows (a blank row shows neither); in a recipe it is a row
    // that lost its food's value.
    const bool record = dayCell || mealCell;
    const auto shownIn = [&](const Docx::TableRow &row, std::optional<size_t> cell) {
        const Docx::ContentControl *value = cellValue(row, cell);
        return value ? value->text : cellText(row, cell);
    };
    const auto shownBy = [&](const Docx::TableRow &row, bool marked) {
        ShownRow shown;
        shown.marked = marked;
        const Docx::ContentControl *food = cellValue(row, foodCell);
        if (food && !food->text.trimmed().isEmpty()) {
            shown.key = ShownFood(food->text);
            shown.food = shown.key.has_value();
        } else if (record && (food || cellText(row, foodCell).trimmed().isEmpty())) {
            shown.key = HeadingKey(shownIn(row, dayCell), shownIn(row, mealCell));
        }
        if (food) {
            const QString part2 = NamePart2(NameOf(*food).name);
            shown.place = IsRowNumber(part2) ? part2.toInt() : 0;
        }
        if (quantityCell)
            shown.quantity = shownIn(row, quantityCell).trimmed().toCaseFolded();
        return shown;
    };
    std::vector<ListRow> rows;
    for (size_t part = 0; part < tables.size(); ++part) {
        const Docx::TableShape &shape = shapes[part];
        for (size_t r = part == 0 ? headings.row + 1 : 0; r < shape.rows.size(); ++r) {
            const Docx::TableRow &row = shape.rows[r];
            ListRow read{part, int(r), false, {}};
            read.users = IsUsersRow(controls, paragraphs, row);
            if (!read.users) {
                read.shown.marked = HoldsListValue(controls, row);
                if (read.shown.marked && row.spans != shapes[0].rows[headings.row].spans)
                    return Arrangement::ByPlace;
                read.shown = shownBy(row, read.shown.marked);
            }
            rows.push_back(read);
        }
    }
    std::vector<size_t> listed; // the rows of the list's own, by their index in rows
    std::vector<ShownRow> shown;
    for (size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].users) {
            listed.push_back(i);
            shown.push_back(rows[i].shown);
        }
    if (std::none_of(shown.begin(), shown.end(), [](const ShownRow &row) { return row.food; }))
        return Arrangement::ByPlace; // nothing to tell the rows apart by: each keeps its place
    const std::vector<int> matched = RowsOfFoods(shown, shownFoods);

    // Each grid row's part: that of its row, a new one that of the grid row
    // before it (its meal's, or its place's in the recipe), the first for a
    // new first one. The parts must follow one another in the grid's order.
    std::vector<size_t> partOf(size_t(foods), 0);
    for (size_t f = 0; f < size_t(foods); ++f) {
        partOf[f] = matched[f] >= 0 ? rows[listed[size_t(matched[f])]].part : f > 0 ? partOf[f - 1] : 0;
        if (f > 0 && partOf[f] < partOf[f - 1])
            return Arrangement::PartsUnclear;
    }
    // A row of the user's stays after the row of the list's before it in its
    // part that stays (-1: at the part's start).
    std::vector<bool> stays(rows.size(), false);
    for (const int m : matched)
        if (m >= 0)
            stays[listed[size_t(m)]] = true;
    std::map<int, std::vector<size_t>> usersAfter; // by the index in rows of the row they follow
    {
        int before = -1;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (i > 0 && rows[i].part != rows[i - 1].part)
                before = -1;
            if (rows[i].users)
                usersAfter[before == -1 ? -1 - int(rows[i].part) : before].push_back(i);
            else if (stays[i])
                before = int(i);
        }
    }
    // A new row is a bare copy of its part's last row of the list's that
    // holds its values (else its last), else of the list's.
    std::vector<int> pattern(tables.size(), -1), markedPattern(tables.size(), -1);
    int lastListed = -1, lastMarked = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].users)
            continue;
        pattern[rows[i].part] = lastListed = int(i);
        if (rows[i].shown.marked)
            markedPattern[rows[i].part] = lastMarked = int(i);
    }
    const auto patternOf = [&](size_t part) {
        for (const int candidate : {markedPattern[part], pattern[part], lastMarked})
            if (candidate >= 0)
                return size_t(candidate);
        return size_t(lastListed);
    };
    std::vector<Docx::ArrangedTable> arranged;
    bool unchanged = true;
    int added = 0;
    for (size_t part = 0; part < tables.size(); ++part) {
        Docx::ArrangedTable table{tables[part], part == 0 ? int(headings.row) + 1 : 0, {}};
        const auto place = [&](size_t i, bool bare) {
            table.rows.push_back({tables[rows[i].part], rows[i].row, bare});
        };
        const auto placeUsers = [&](int after) {
            if (const auto it = usersAfter.find(after); it != usersAfter.end())
                for (const size_t i : it->second)
                    place(i, false);
        };
        placeUsers(-1 - int(part));
        for (size_t f = 0; f < size_t(foods); ++f) {
            if (partOf[f] != part)
                continue;
            if (matched[f] < 0) {
                place(patternOf(part), true);
                ++added;
                continue;
            }
            const size_t i = listed[size_t(matched[f])];
            place(i, false);
            placeUsers(int(i));
        }
        // Unchanged: every row of the table in its place, as it is.
        std::vector<Docx::PlacedRow> before;
        for (const ListRow &row : rows)
            if (row.part == part)
                before.push_back({tables[part], row.row, false});
        unchanged = unchanged && before.size() == table.rows.size() &&
                    std::equal(before.begin(), before.end(), table.rows.begin(),
                               [](const Docx::PlacedRow &x, const Docx::PlacedRow &y) {
                                   return x.table == y.table && x.row == y.row && x.bare == y.bare;
                               });
        arranged.push_back(std::move(table));
    }
    if (unchanged)
        return Arrangement::Kept;
    std::optional<GrowingProgress> progress;
    if (added > 0)
        progress.emplace(progress_, added);
    // The copies keep only the list's own values, emptied: the text they show
    // is placed when the rows are named.
    QString failure;
    if (!Docx::ArrangeRowsOfTables(
            package, arranged, [](const QString &tag) { return IsListName(NameOfTag(tag).name); }, &failure))
        return Arrangement::ByPlace; // rows inside other markup: each keeps its place
    for (int step = 0; step < added; ++step)
        progress->Step();
    return Arrangement::Kept;
}

bool FoodListTables::JoinParts(const std::vector<int> &tables, QString *failure)
{
    std::vector<Docx::ArrangedTable> arranged;
    Docx::ArrangedTable first{tables[0], 0, {}};
    for (const int table : tables) {
        const Docx::TableShape shape = ShapeOf(document_.package, table);
        for (int r = 0; r < int(shape.rows.size()); ++r)
            first.rows.push_back({table, r, false});
        if (table != tables[0])
            arranged.push_back({table, 0, {}});
    }
    arranged.insert(arranged.begin(), std::move(first));
    return Docx::ArrangeRowsOfTables(document_.package, arranged, {}, failure);
}

void FoodListTables::FillByHeadings(const std::vector<int> &tables, bool skipUsersRows)
{
    Docx::DocxPackage &package = document_.package;
    Docx::DocxBody &body = package.Body();
    std::vector<Docx::TableShape> shapes;
    for (const int table : tables)
        shapes.push_back(ShapeOf(package, table));
    const std::vector<Docx::ContentControl> controls = body.Controls();
    const std::vector<Docx::ParagraphText> paragraphs = body.Paragraphs();
    const Headings headings = HeadingsOf(shapes[0], controls);
    const size_t header = headings.row;
    const std::vector<int16_t> &headed = headings.columns;
    if (header == shapes[0].rows.size())
        return; // no headings: the rows keep the names they hold

    // Each row under the headings is named by its place, whatever names a
    // word processor's cuts and copies left in it: the first is the first
    // food's. Values outside those rows stand as they are, so a name valued
    // there already is referred to here, and the walk in document order makes
    // the first use of a name its value and any later one a reference.
    std::vector<std::pair<int, int>> ranges; // the paragraphs of each table's rows under the headings
    for (size_t part = 0; part < shapes.size(); ++part) {
        const size_t from = part == 0 ? header + 1 : 0;
        if (from < shapes[part].rows.size())
            ranges.emplace_back(shapes[part].rows[from].firstParagraph, shapes[part].lastParagraph);
    }
    std::vector<Docx::ContentControl> outside;
    for (const Docx::ContentControl &c : controls)
        if (std::none_of(ranges.begin(), ranges.end(),
                         [&](const std::pair<int, int> &range) { return InRange(c, range.first, range.second); }))
            outside.push_back(c);
    Placing placing(document_, outside);

    // The cells that hold no control at all, by their first paragraph.
    std::vector<std::pair<int, QString>> empties;
    std::vector<std::pair<int64_t, QString>> tags, texts;
    int32_t number = 0;
    for (size_t part = 0; part < shapes.size(); ++part)
    for (size_t r = part == 0 ? header + 1 : 0; r < shapes[part].rows.size(); ++r) {
        const Docx::TableRow &row = shapes[part].rows[r];
        if (skipUsersRows && IsUsersRow(controls, paragraphs, row)) {
            // A row of the user's own: what it holds stands.
            for (size_t cell = 0; cell < row.cells.size(); ++cell)
                for (const Docx::ContentControl *c : CellControls(controls, row, cell))
                    placing.Keep(*c);
            continue;
        }
        ++number;
        if (row.spans != shapes[0].rows[header].spans) {
            // Merged or split cells: the row's own names stand.
            for (size_t cell = 0; cell < row.cells.size(); ++cell)
                for (const Docx::ContentControl *c : CellControls(controls, row, cell))
                    placing.Keep(*c);
            continue;
        }
        for (size_t cell = 0; cell < row.cells.size(); ++cell) {
            const std::vector<const Docx::ContentControl *> held = CellControls(controls, row, cell);
            const auto listed = cell < headed.size() && headed[cell] >= 0
                                    ? std::find_if(held.begin(), held.end(),
                                                   [&](const Docx::ContentControl *c) { return IsListName(NameOf(*c).name); })
                                    : held.end();
            for (const Docx::ContentControl *c : held)
                if (held.end() == listed || c != *listed)
                    placing.Keep(*c);
            if (cell >= headed.size() || headed[cell] < 0)
                continue;
            const QString name = FoodListCellName(number, headed[cell]);
            if (listed != held.end()) {
                const auto [tag, text] = placing.Place(name);
                if ((*listed)->tag != tag || (*listed)->text.isEmpty()) {
                    tags.emplace_back((*listed)->id, tag);
                    texts.emplace_back((*listed)->id, text);
                }
                continue;
            }
            // A value of the user's own in the cell stays, and the cell with it.
            if (std::any_of(held.begin(), held.end(), [](const Docx::ContentControl *c) { return !c->tag.isEmpty(); }))
                continue;
            const auto blank = std::find_if(held.begin(), held.end(), [&](const Docx::ContentControl *c) {
                return c->plainText && c->start == Docx::TextPosition{row.cells[cell], 0};
            });
            if (blank != held.end()) {
                const auto [tag, text] = placing.Place(name);
                tags.emplace_back((*blank)->id, tag);
                texts.emplace_back((*blank)->id, text);
            } else {
                placing.Place(name);
                empties.emplace_back(row.cells[cell], name);
            }
        }
    }
    // A control that carried another row's name, or none, takes its place's
    // name and text; a cell left without one gets its value, or a reference,
    // as placing it first did, in place of the blanks it holds. Text of the
    // user's stays after it.
    if (!tags.empty()) {
        body.SetControlTags(tags);
        body.SetControlTexts(texts);
    }
    for (const auto &[paragraph, name] : empties) {
        const QString text = body.Paragraphs().at(size_t(paragraph)).text;
        QString failure;
        if (!text.isEmpty() && text.trimmed().isEmpty() &&
            !Docx::DeleteText(package, {paragraph, 0}, {paragraph, int(text.size())}, &failure))
            Raise(failure);
        InsertCellField(document_, paragraph, name);
    }
}

void FoodListTables::FitFoodListTable(int table)
{
    const Arrangement arrangement = ArrangeFoodList({table});
    NameAndFitFoodList({table}, arrangement);
}

FoodListTables::Arrangement FoodListTables::ArrangeFoodList(const std::vector<int> &tables)
{
    const Arrangement arrangement = KeepRowsWithTheirFoods(tables);
    if (tables.size() == 1 || arrangement == Arrangement::Kept)
        return arrangement;
    // Parts that cannot be told apart become one table again, every row as
    // the user left it, so that no food is listed twice.
    QString failure;
    if (!JoinParts(tables, &failure))
        Raise(kUnjoinable.arg(tables.size()).arg(failure));
    ++outcome_.joinedLists;
    return KeepRowsWithTheirFoods({tables[0]});
}

void FoodListTables::NameAndFitFoodList(const std::vector<int> &tables, Arrangement arrangement)
{
    const int table = tables[0];
    const bool kept = arrangement == Arrangement::Kept;
    if (!kept) {
        // The place rule names every row under the headings and fits their
        // count to the grid: rows of the user's are written over or go.
        const Docx::TableShape shape = ShapeOf(document_.package, table);
        const std::vector<Docx::ContentControl> controls = document_.package.Body().Controls();
        const Headings headings = HeadingsOf(shape, controls);
        const std::vector<Docx::ParagraphText> paragraphs = document_.package.Body().Paragraphs();
        for (size_t r = headings.row + 1; r < shape.rows.size(); ++r)
            if (IsUsersRow(controls, paragraphs, shape.rows[r]))
                outcome_.unkeptRows << RowText(paragraphs, shape.rows[r]);
    }
    FillByHeadings(tables, kept);
    if (!kept) {
        int first = FindTableRowByPrefix(table, QStringLiteral("FL"));
        if (first == 0) {
            const int header = FindTableRowByPrefix(table, QStringLiteral("FLH"));
            if (header == 0)
                Raise(kNoHeader);
            first = header + 1;
        }
        const int lastRow = std::max(first, first + int(grid_.count()) - 2);
        SetFoodListRowCount(table, lastRow);
    }
    QString failure;
    if (!Docx::FormatTable(document_.package, table, Docx::ListTableStyle(), true, &failure))
        Raise(failure);
}

void FoodListTables::SetFoodListRowCount(int table, int lastRow)
{
    Docx::DocxPackage &package = document_.package;
    Docx::DocxBody &body = package.Body();
    const Docx::TableShape shape = ShapeOf(package, table);
    const int rows = int(shape.rows.size());
    lastRow = std::max(1, lastRow);
    QString failure;
    if (rows > lastRow) {
        if (!Docx::DeleteTableRows(package, table, lastRow, rows - lastRow, &failure))
            Raise(failure);
        return;
    }
    if (rows == lastRow)
        return;

    int first = FindTableRowByPrefix(table, QStringLiteral("FL"));
    if (first == 0) {
        const int header = FindTableRowByPrefix(table, QStringLiteral("FLH"));
        first = header == 0 ? 1 : header + 1;
    }
    const auto number = [&](int row) { return row - first + 1; };
    GrowingProgress progress(progress_, lastRow - rows);

    // The pattern row first: its values take its own row's number.
    const Docx::TableRow &pattern = shape.rows.back();
    std::vector<Docx::ContentControl> others, patterned;
    for (const Docx::ContentControl &c : body.Controls())
        (InRange(c, pattern.firstParagraph, pattern.lastParagraph) ? patterned : others).push_back(c);
    Placing placing(document_, others);
    std::vector<std::pair<int64_t, QString>> tags, texts;
    for (const Docx::ContentControl &c : patterned) {
        const Named named = NameOf(c);
        const QString renamed = named.name.isEmpty() ? named.name : Renumbered(named.name, number(rows));
        if (renamed == named.name) {
            placing.Keep(c);
            continue;
        }
        const auto [tag, text] = placing.Place(renamed);
        tags.emplace_back(c.id, tag);
        texts.emplace_back(c.id, text);
    }
    if (!tags.empty()) {
        if (Docx::SetControlTags(package, tags, &failure) != int(tags.size()))
            Raise(failure);
        body.SetControlTexts(texts);
    }

    // Then its copies, each named for its row; their texts are written once
    // they are in the body.
    std::vector<std::optional<QString>> copyTexts;
    int stepped = 0;
    const bool cloned = Docx::CloneTableRow(
        package, table, rows - 1, lastRow - rows,
        [&](int copy, const QString &tag) {
            for (; stepped <= copy; ++stepped)
                progress.Step();
            const Named named = NameOfTag(tag);
            if (named.name.isEmpty()) {
                copyTexts.emplace_back(std::nullopt);
                return tag;
            }
            const auto [placed, text] = placing.Place(Renumbered(named.name, number(rows + 1 + copy)));
            copyTexts.emplace_back(text);
            return placed;
        },
        &failure,
        // A copy's bookmark takes its row's name, unless that name is valued
        // already and the copy's value becomes a reference to it.
        [&](int copy, const QString &name) {
            if (!IsPublishedName(name))
                return QString();
            const QString renamed = Renumbered(name, number(rows + 1 + copy));
            return placing.IsPlaced(renamed) ? QString() : renamed;
        });
    if (!cloned)
        Raise(failure);
    const Docx::TableShape grown = ShapeOf(package, table);
    const int from = grown.rows.at(size_t(rows)).firstParagraph;
    const int to = grown.rows.back().lastParagraph;
    texts.clear();
    size_t next = 0;
    for (const Docx::ContentControl &c : body.Controls()) {
        if (!InRange(c, from, to) || next >= copyTexts.size())
            continue;
        if (const std::optional<QString> &text = copyTexts[next++])
            texts.emplace_back(c.id, *text);
    }
    body.SetControlTexts(texts);
}

int FoodListTables::FindTableRowByPrefix(int table, const QString &prefix) const
{
    const Docx::TableShape shape = ShapeOf(document_.package, table);
    const std::vector<Docx::ContentControl> controls = document_.package.Body().Controls();
    for (size_t r = 0; r < shape.rows.size(); ++r)
        for (const Docx::ContentControl &c : controls)
            if (InRange(c, shape.rows[r].firstParagraph, shape.rows[r].lastParagraph) &&
                NamePart1(NameOf(c).name).compare(prefix, Qt::CaseInsensitive) == 0)
                return int(r) + 1;
    return 0;
}

bool FoodListTables::IsFoodListTable(int table) const
{
    const std::optional<Docx::TableShape> shape = Docx::ReadTable(document_.package, table);
    if (!shape || shape->rows.empty())
        return false;
    const auto isFoodListName = [](const QString &name) {
        const QString part = NamePart1(name);
        return part.compare(QStringLiteral("FL"), Qt::CaseInsensitive) == 0 ||
               part.compare(QStringLiteral("FLH"), Qt::CaseInsensitive) == 0;
    };
    std::optional<Named> firstValue, firstReference;
    for (const Docx::ContentControl &c : document_.package.Body().Controls()) {
        if (!InRange(c, shape->rows.front().firstParagraph, shape->lastParagraph) || c.tag.isEmpty())
            continue;
        const Named named = NameOf(c);
        std::optional<Named> &slot = named.reference ? firstReference : firstValue;
        if (!slot)
            slot = named;
    }
    return (firstValue && isFoodListName(firstValue->name)) || (firstReference && isFoodListName(firstReference->name));
}

std::vector<std::vector<int>> FoodListTables::FoodLists() const
{
    // A table with headings and the tables without them after it that hold
    // values of the list (not only references to them), the parts the user
    // split it into; any other table without headings stands alone.
    std::vector<std::vector<int>> lists;
    bool headed = false;
    const std::vector<Docx::ContentControl> controls = document_.package.Body().Controls();
    const int count = int(document_.package.Body().Tables().size());
    for (int table = 0; table < count; ++table) {
        if (!IsFoodListTable(table))
            continue;
        const std::optional<Docx::TableShape> shape = Docx::ReadTable(document_.package, table);
        const bool hasHeadings = HeadingsOf(*shape, controls).row < shape->rows.size();
        const bool holdsValues = std::any_of(controls.begin(), controls.end(), [&](const Docx::ContentControl &c) {
            const Named named = NameOf(c);
            return InRange(c, shape->rows.front().firstParagraph, shape->lastParagraph) && !named.reference &&
                   IsListName(named.name);
        });
        if (!hasHeadings && headed && holdsValues)
            lists.back().push_back(table);
        else
            lists.push_back({table});
        headed = hasHeadings || (headed && holdsValues);
    }
    return lists;
}

FoodListOutcome FoodListTables::UpdateFoodLists()
{
    outcome_ = {};
    // The rows are arranged from the last list, so that parts joined to a
    // table before them or gone leave the numbers of the tables still to
    // arrange as they were; the lists are then named in document order, so
    // that a name's first use is its value.
    std::vector<std::vector<int>> lists = FoodLists();
    std::vector<Arrangement> arrangements(lists.size());
    for (size_t list = lists.size(); list-- > 0;) {
        progress_.SetProgressText(kUpdatingFoodLists);
        arrangements[list] = ArrangeFoodList(lists[list]);
    }
    lists = FoodLists();
    if (lists.size() != arrangements.size())
        Raise(QStringLiteral("The food list tables changed while they were arranged."));
    for (size_t list = 0; list < lists.size(); ++list)
        NameAndFitFoodList(lists[list], arrangements[list]);
    return outcome_;
}

void DeleteAllBookmarks(Docx::DocxBody &body)
{
    const std::vector<Docx::ContentControl> controls = body.Controls();
    // From the last, so the text of an outer control is whole when it goes.
    for (auto c = controls.rbegin(); c != controls.rend(); ++c)
        body.RemoveControl(c->id, true);
    body.RemoveAllBookmarks();
}

} // namespace WordPublisher
