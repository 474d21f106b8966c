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

// The controls of a row's cell, by its paragraphs (those of tables nested in it included).
std::vector<const Docx::ContentControl *> CellControls(const std::vector<Docx::ContentControl> &controls,
                                                       const Docx::TableRow &row, size_t cell)
{
    const int first = row.cells[cell];
    const int last = cell + 1 < row.cells.size() ? row.cells[cell + 1] - 1 : row.lastParagraph;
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

// For each food, in the recipe's order, the row (index of shown) that stays
// beside it, or -1 for a new row. Rows keep the food they last showed: first
// the most rows that can keep their foods without moving past one another
// (so of two rows showing one food, a food removed takes the row that stood
// in its place), the earliest such pairing where there are several; then a
// food moved takes the first row left that shows it; then the first row left
// that shows its name and more words (typed into the value); then a row that
// shows no food takes the first food left, in order. Rows left over go.
std::vector<int> RowsOfFoods(const std::vector<std::optional<QString>> &shown, const QStringList &foods)
{
    const size_t rows = shown.size(), count = size_t(foods.size());
    const auto same = [&](size_t row, size_t food) { return shown[row] && *shown[row] == foods[qsizetype(food)]; };
    // kept[r][f]: the most rows from r on that keep, in order, a food from f on.
    std::vector<std::vector<int>> kept(rows + 1, std::vector<int>(count + 1, 0));
    for (size_t r = rows; r-- > 0;)
        for (size_t f = count; f-- > 0;)
            kept[r][f] = same(r, f) ? kept[r + 1][f + 1] + 1 : std::max(kept[r + 1][f], kept[r][f + 1]);
    std::vector<int> rowOf(count, -1);
    std::vector<bool> taken(rows, false);
    for (size_t r = 0, f = 0; r < rows && f < count;) {
        if (same(r, f) && kept[r][f] == kept[r + 1][f + 1] + 1) {
            rowOf[f] = int(r);
            taken[r] = true;
            ++r, ++f;
        } else if (kept[r + 1][f] >= kept[r][f + 1]) {
            ++r;
        } else {
            ++f;
        }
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
        return shown[row] && !foods[qsizetype(food)].isEmpty() &&
               shown[row]->startsWith(foods[qsizetype(food)] + QLatin1Char(' '));
    });
    size_t unknown = 0;
    for (size_t f = 0; f < count; ++f) {
        if (rowOf[f] >= 0)
            continue;
        while (unknown < rows && (taken[unknown] || shown[unknown]))
            ++unknown;
        if (unknown == rows)
            break;
        rowOf[f] = int(unknown);
        taken[unknown] = true;
    }
    return rowOf;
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

void FoodListTables::KeepRowsWithTheirFoods(int table)
{
    Docx::DocxPackage &package = document_.package;
    const int foods = int(grid_.count()) - 1;
    // A template's rows show their values' names, not foods.
    if (package.IsTemplate() || foods < 1)
        return;
    const Docx::TableShape shape = ShapeOf(package, table);
    const std::vector<Docx::ContentControl> controls = package.Body().Controls();
    const Headings headings = HeadingsOf(shape, controls);
    if (headings.row + 1 >= shape.rows.size())
        return;
    const auto foodColumn = std::find(headings.columns.begin(), headings.columns.end(), int16_t(12));
    if (foodColumn == headings.columns.end())
        return;
    const size_t foodCell = size_t(foodColumn - headings.columns.begin());
    QStringList shownFoods;
    for (int food = 1; food <= foods; ++food) {
        const QString name = FoodListCellName(food, 12);
        if (!document_.values.Contains(name))
            return;
        shownFoods << ShownFood(AsTheFileHoldsIt(document_.values.Value(name))).value_or(QString());
    }
    // The food each row last showed, by its Food value's text. A row of
    // merged or split cells leaves every row to its place.
    std::vector<std::optional<QString>> shown;
    for (size_t r = headings.row + 1; r < shape.rows.size(); ++r) {
        const Docx::TableRow &row = shape.rows[r];
        if (row.spans != shape.rows[headings.row].spans)
            return;
        std::optional<QString> food;
        for (const Docx::ContentControl *c : CellControls(controls, row, foodCell))
            if (IsListName(NameOf(*c).name)) {
                food = ShownFood(c->text);
                break;
            }
        shown.push_back(food);
    }
    if (std::none_of(shown.begin(), shown.end(), [](const std::optional<QString> &food) { return food.has_value(); }))
        return; // nothing to tell the rows apart by: each keeps its place
    const std::vector<int> rowOf = RowsOfFoods(shown, shownFoods);
    const int first = int(headings.row) + 1;
    bool unchanged = shown.size() == size_t(foods);
    std::vector<Docx::ArrangedRow> arranged;
    int added = 0;
    for (int food = 0; food < foods; ++food) {
        unchanged = unchanged && rowOf[size_t(food)] == food;
        // A new row takes the last row's formatting, as a grown table's rows do.
        if (rowOf[size_t(food)] < 0)
            ++added;
        arranged.push_back(rowOf[size_t(food)] < 0 ? Docx::ArrangedRow{int(shape.rows.size()) - 1, true}
                                                   : Docx::ArrangedRow{first + rowOf[size_t(food)], false});
    }
    if (unchanged)
        return;
    std::optional<GrowingProgress> progress;
    if (added > 0)
        progress.emplace(progress_, added);
    // The copies keep only the list's own values, emptied: the text they show
    // is placed when the rows are named.
    QString failure;
    if (!Docx::ArrangeTableRows(
            package, table, first, arranged, [](const QString &tag) { return IsListName(NameOfTag(tag).name); },
            &failure))
        return; // rows inside other markup: each keeps its place
    for (int step = 0; step < added; ++step)
        progress->Step();
}

void FoodListTables::FillByHeadings(int table)
{
    KeepRowsWithTheirFoods(table);
    Docx::DocxPackage &package = document_.package;
    Docx::DocxBody &body = package.Body();
    const Docx::TableShape shape = ShapeOf(package, table);
    const std::vector<Docx::ContentControl> controls = body.Controls();
    const Headings headings = HeadingsOf(shape, controls);
    const size_t header = headings.row;
    const std::vector<int16_t> &headed = headings.columns;
    if (header == shape.rows.size())
        return; // no headings: the rows keep the names they hold

    // Each row under the headings is named by its place, whatever names a
    // word processor's cuts and copies left in it: the first is the first
    // food's. Values outside those rows stand as they are, so a name valued
    // there already is referred to here, and the walk in document order makes
    // the first use of a name its value and any later one a reference.
    const bool hasRows = header + 1 < shape.rows.size();
    const int rowsFrom = hasRows ? shape.rows[header + 1].firstParagraph : 0;
    std::vector<Docx::ContentControl> outside;
    for (const Docx::ContentControl &c : controls)
        if (!hasRows || !InRange(c, rowsFrom, shape.lastParagraph))
            outside.push_back(c);
    Placing placing(document_, outside);

    // The cells that hold no control at all, by their first paragraph.
    std::vector<std::pair<int, QString>> empties;
    std::vector<std::pair<int64_t, QString>> tags, texts;
    for (size_t r = header + 1; r < shape.rows.size(); ++r) {
        const Docx::TableRow &row = shape.rows[r];
        if (row.spans != shape.rows[header].spans) {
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
            const QString name = FoodListCellName(int32_t(r - header), headed[cell]);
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
    FillByHeadings(table);
    int first = FindTableRowByPrefix(table, QStringLiteral("FL"));
    if (first == 0) {
        const int header = FindTableRowByPrefix(table, QStringLiteral("FLH"));
        if (header == 0)
            Raise(kNoHeader);
        first = header + 1;
    }
    const int lastRow = std::max(first, first + int(grid_.count()) - 2);
    SetFoodListRowCount(table, lastRow);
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

void FoodListTables::UpdateFoodLists()
{
    const int count = int(document_.package.Body().Tables().size());
    for (int table = 0; table < count; ++table) {
        if (!IsFoodListTable(table))
            continue;
        progress_.SetProgressText(kUpdatingFoodLists);
        FitFoodListTable(table);
    }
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
