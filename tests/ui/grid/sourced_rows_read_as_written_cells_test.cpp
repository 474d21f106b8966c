// Rows given as keys of a row source read exactly as rows whose cells were
// written with the source's texts, pictures and fore colours: through every
// reader of the model, a sort and a saved file. Keys cost no reads of the source;
// the first write to a row copies the source's cells into it.
#include "GridFixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace SourcedRowsReadAsWrittenCellsTest {

namespace {

constexpr int32_t ColCount = 4;

// Texts "k<key>c<col>" (column 3 empty for odd keys), a red fore colour in
// column 1 of even keys, a small picture in column 2 of every third key. Counts
// the questions it answers.
class FakeSource : public GridRowSource {
public:
    QString Text(int32_t key, int32_t col) const override
    {
        // Counted before the early return, so a question answered with an empty text is a read as
        // well.
        ++reads;
        if (col == 3 && key % 2)
            return {};
        return QStringLiteral("k%1c%2").arg(key).arg(col);
    }
    QImage Picture(int32_t key, int32_t col) const override
    {
        ++reads;
        if (col != 2 || key % 3)
            return {};
        QImage image(4, 3, QImage::Format_ARGB32);
        // The shade depends on the key, so a picture shown on the wrong row is noticed. The factor
        // is at most 19, which keeps blue at 190 or less and within a colour's range.
        image.fill(QColor(0, 0, 10 * (key % 20)));
        return image;
    }
    QColor ForeColor(int32_t key, int32_t col) const override
    {
        ++reads;
        return col == 1 && key % 2 == 0 ? QColor(Qt::red) : QColor();
    }
    // Mutable because the reading methods are const. Tests compare it to see how often the grid
    // went to the source.
    mutable int reads = 0;
};

// The key row r of the test grids stands for: out of order, so that sorting moves rows.
int32_t keyOfRow(int32_t row) { return (row * 7) % 23 + 100; }

// Rows 1 to rows-1 sourced, row 0 a caption row written as usual.
void fillSourced(GridModel &grid, const std::shared_ptr<FakeSource> &source, int32_t rows)
{
    grid.SetCols(ColCount);
    grid.SetRows(rows);
    grid.SetRowSource(source);
    for (int32_t c = 0; c < ColCount; ++c)
        grid.SetTextMatrix(0, c, QStringLiteral("caption %1").arg(c));
    for (int32_t r = 1; r < rows; ++r) {
        // Row 1 gets key 107, row 2 gets 114, row 3 gets 121 and row 4 gets 105. Keys repeat after
        // 23 rows, so in a larger grid several rows share one.
        grid.SetRowSourceKey(r, keyOfRow(r));
        // The row's first number stays with it as row data, so a test can work out after a sort
        // which key the row should have.
        grid.SetRowData(r, Variant(r));
    }
}

// The same cells written one by one.
void fillWritten(GridModel &grid, int32_t rows)
{
    // Used here just to produce values. The grid is never given this source, so its cells must
    // stand on their own once it goes out of scope.
    const FakeSource source;
    grid.SetCols(ColCount);
    grid.SetRows(rows);
    for (int32_t c = 0; c < ColCount; ++c)
        grid.SetTextMatrix(0, c, QStringLiteral("caption %1").arg(c));
    for (int32_t r = 1; r < rows; ++r) {
        for (int32_t c = 0; c < ColCount; ++c) {
            grid.SetTextMatrix(r, c, source.Text(keyOfRow(r), c));
            // Cells without a picture or colour get a null image and an invalid colour written to
            // them, and these must read the same as a source that answers with nothing.
            grid.SetCellPicture(r, c, source.Picture(keyOfRow(r), c));
            grid.SetCellForeColor(r, c, source.ForeColor(keyOfRow(r), c));
        }
        grid.SetRowData(r, Variant(r));
    }
}

QString imageText(const QImage &image)
{
    // A null image has no pixel to ask for, so it gets a word of its own.
    if (image.isNull())
        return QStringLiteral("none");
    // One pixel stands for the whole picture, because the source fills each image with a single
    // colour.
    return QStringLiteral("%1x%2 %3").arg(image.width()).arg(image.height()).arg(image.pixelColor(0, 0).name());
}

// Everything a reader gets from each cell, one line per cell.
using Reader = std::function<QString(GridModel &)>;

// Each line carries its row and column, so a failed comparison of two long strings shows which
// cell differs. The caption row is included.
QString perCell(GridModel &grid, const std::function<QString(int32_t, int32_t)> &read)
{
    QString all;
    for (int32_t r = 0; r < grid.Rows(); ++r)
        for (int32_t c = 0; c < grid.Cols(); ++c)
            all += QStringLiteral("%1,%2=%3\n").arg(r).arg(c).arg(read(r, c));
    return all;
}

// Tells a role with no value, shown as "-", from one that holds an empty text.
QString variantText(const QVariant &value) { return value.isValid() ? value.toString() : QStringLiteral("-"); }

QByteArray savedBytes(const GridModel &grid)
{
    // The directory is deleted when this goes out of scope, so the bytes are read into memory
    // before returning.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grid.bin"));
    grid.SaveGrid(path);
    QFile file(path);
    // A check that lets the function continue, since the stopping kind cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

struct ReaderCase {
    const char *name;
    Reader read;
};

const std::vector<ReaderCase> &readers()
{
    // Built once, on the first call, and shared by the tests. Each entry turns one way of reading
    // the grid into a string, so a new way of reading is covered in every test by adding an entry
    // here.
    static const std::vector<ReaderCase> cases = {
        {"TextMatrix", [](GridModel &g) { return perCell(g, [&](int32_t r, int32_t c) { return g.TextMatrix(r, c); }); }},
        {"CellPicture",
         [](GridModel &g) { return perCell(g, [&](int32_t r, int32_t c) { return imageText(g.CellPicture(r, c)); }); }},
        {"CellForeColor",
         [](GridModel &g) {
             return perCell(g, [&](int32_t r, int32_t c) { return g.CellForeColor(r, c).name(QColor::HexArgb); });
         }},
        {"the other looks",
         [](GridModel &g) {
             return perCell(g, [&](int32_t r, int32_t c) {
                 return QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(g.CellBackColor(r, c).isValid())
                     .arg(g.CellFontBold(r, c))
                     .arg(g.CellFontName(r, c))
                     .arg(g.CellChecked(r, c))
                     .arg(g.CellAlignment(r, c))
                     .arg(g.CellData(r, c).IsEmpty());
             });
         }},
        {"data()",
         [](GridModel &g) {
             return perCell(g, [&](int32_t r, int32_t c) {
                 const QModelIndex at = g.index(r, c);
                 return variantText(g.data(at, Qt::DisplayRole)) + QLatin1Char('|')
                     + variantText(g.data(at, Qt::ForegroundRole)) + QLatin1Char('|')
                     + variantText(g.data(at, Qt::BackgroundRole));
             });
         }},
        {"BlockText", [](GridModel &g) { return g.BlockText(0, 0, g.Rows() - 1, g.Cols() - 1); }},
        {"BlockArray",
         [](GridModel &g) {
             // Reads rows 2 to 9, as the clip reader below reaches row 9 too. A grid handed to
             // these readers therefore needs at least 10 rows.
             const VariantArray values = g.BlockArray(2, 1, 9, 3);
             QString all;
             for (const Variant &value : values.Items())
                 all += value.ToString() + QLatin1Char(';');
             return all;
         }},
        {"Clip",
         [](GridModel &g) {
             // Changes the grid's selection, which is why readers take the grid as non-const. Both
             // grids of a comparison go through the same readers in the same order, so they end
             // with the same selection.
             g.Select(3, 0, 9, 3);
             return g.Clip();
         }},
        {"SaveGrid", [](GridModel &g) { return QString::fromLatin1(savedBytes(g).toHex()); }},
    };
    return cases;
}

} // namespace

TEST(SourcedRows, EveryReaderSeesSourcedRowsAsTheirWrittenCells)
{
    GridModel sourced;
    GridModel written;
    // With 20 rows, the 19 sourced ones all have different keys.
    fillSourced(sourced, std::make_shared<FakeSource>(), 20);
    fillWritten(written, 20);
    for (const ReaderCase &reader : readers())
        EXPECT_EQ(reader.read(sourced), reader.read(written)) << reader.name;
}

TEST(SourcedRows, SortingBySourcedColumnsOrdersAsWrittenCellsAndCarriesTheKeys)
{
    // The sourced texts, such as "k107c1", are no numbers and count as 0 in the numeric order. All
    // keys tie there, so that round checks that rows keep their order, while the other two really
    // move them.
    for (const int16_t order : {GridCodes::SortGenericAscending, GridCodes::SortStringDescending,
                                GridCodes::SortNumericAscending}) {
        GridModel sourced;
        GridModel written;
        fillSourced(sourced, std::make_shared<FakeSource>(), 20);
        fillWritten(written, 20);
        // Column 1 already differs for each key, so it decides the text orders. Ascending, old row
        // 10 with key 101 comes first.
        sourced.Sort(order, 1, 3);
        written.Sort(order, 1, 3);
        for (const ReaderCase &reader : readers())
            EXPECT_EQ(reader.read(sourced), reader.read(written)) << reader.name << " order " << order;
        for (int32_t r = 1; r < sourced.Rows(); ++r) {
            // Leads from the new position back to the row number given at filling, from which the
            // expected key follows.
            const int32_t oldRow = sourced.RowData(r).ToInt32();
            EXPECT_EQ(sourced.RowSourceKey(r), keyOfRow(oldRow)) << r;
            // The written grid must have moved its rows in the same way, so equal cells do not
            // hide rows that changed places.
            EXPECT_EQ(written.RowData(r).ToInt32(), oldRow) << r;
        }
    }
}

TEST(SourcedRows, KeysReadNothingFromTheSourceUntilACellIsRead)
{
    // The test keeps its own pointer to the source so that it can look at the counter while the
    // grid uses it.
    auto source = std::make_shared<FakeSource>();
    GridModel grid;
    fillSourced(grid, source, 40001);
    // Setting 40000 keys must cost nothing, however many rows are given.
    EXPECT_EQ(source->reads, 0);
    EXPECT_EQ(grid.TextMatrix(40000, 1), QStringLiteral("k%1c1").arg(keyOfRow(40000)));
    // One text asked for is one question: neither the picture nor the colour is fetched, nor any
    // neighbouring cell.
    EXPECT_EQ(source->reads, 1);
}

TEST(SourcedRows, AnyWriteCopiesTheSourcesRowAndKeepsTheKey)
{
    using Write = std::function<void(GridModel &, int32_t row)>;
    // Each write touches column 3 alone, while the texts checked afterwards are in columns 0 and
    // 1. Those can be there without the source only if the write copied the whole row.
    const std::vector<std::pair<const char *, Write>> writes = {
        {"text", [](GridModel &g, int32_t r) { g.SetTextMatrix(r, 3, QStringLiteral("mine")); }},
        {"cell data", [](GridModel &g, int32_t r) { g.SetCellData(r, 3, Variant(int32_t(5))); }},
        {"back colour", [](GridModel &g, int32_t r) { g.SetCellBackColor(r, 3, Qt::yellow); }},
        {"bold range", [](GridModel &g, int32_t r) { g.SetRangeFontBold(r, 3, r, 3, true); }},
        {"block text", [](GridModel &g, int32_t r) { g.SetBlockText(r, 3, r, 3, QStringLiteral("mine")); }},
    };
    const int32_t row = 6; // key 119: fore colour in column 1, picture in column 2
    for (const auto &[name, write] : writes) {
        // A new grid for each kind of write, because the first write already copies the row and
        // would hide whether the next one does.
        auto source = std::make_shared<FakeSource>();
        GridModel grid;
        fillSourced(grid, source, 10);
        // Remembered before the write, to show that copying the cells does not detach the row from
        // its key.
        const int32_t key = grid.RowSourceKey(row);
        write(grid, row);
        // The source can go: the row holds what it showed.
        grid.SetRowSource(nullptr);
        SCOPED_TRACE(name);
        EXPECT_EQ(grid.RowSourceKey(row), key);
        EXPECT_EQ(grid.TextMatrix(row, 0), QStringLiteral("k%1c0").arg(key));
        EXPECT_EQ(grid.TextMatrix(row, 1), QStringLiteral("k%1c1").arg(key));
        EXPECT_EQ(grid.CellForeColor(row, 1), FakeSource().ForeColor(key, 1));
        EXPECT_EQ(imageText(grid.CellPicture(row, 2)), imageText(FakeSource().Picture(key, 2)));
        // Rows never written fall back to empty cells.
        EXPECT_EQ(grid.TextMatrix(row + 1, 0), QString());
    }
}

TEST(SourcedRows, ANewKeyOrMinusOneReplacesWhatTheRowHeld)
{
    GridModel grid;
    fillSourced(grid, std::make_shared<FakeSource>(), 6);
    // The first write turns row 2 into a copy with cells of its own, so the new key below has
    // something to replace.
    grid.SetCellBackColor(2, 1, Qt::yellow);
    grid.SetTextMatrix(2, 0, QStringLiteral("mine"));

    // Key 300 is even and divisible by 3, so the source gives it a red text in column 1 and a
    // picture in column 2. The yellow and the text "mine" must both be gone.
    grid.SetRowSourceKey(2, 300);
    EXPECT_EQ(grid.TextMatrix(2, 0), "k300c0");
    EXPECT_FALSE(grid.CellBackColor(2, 1).isValid());
    EXPECT_EQ(grid.CellForeColor(2, 1), QColor(Qt::red));

    grid.SetRowSourceKey(2, -1);
    EXPECT_EQ(grid.RowSourceKey(2), -1);
    // Four empty cells joined by three tabs.
    EXPECT_EQ(grid.BlockText(2, 0, 2, 3), "\t\t\t");
    EXPECT_FALSE(grid.CellForeColor(2, 1).isValid());
    // Key 300 had a picture in this cell, so a null image shows that it went with the key.
    EXPECT_TRUE(grid.CellPicture(2, 2).isNull());
}

TEST(SourcedRows, ClearEmptiesSourcedRowsAsItEmptiesWrittenOnes)
{
    // Runs all eight pairs of area and content, each on two newly filled grids, since a cleared
    // grid is no use for the next pair.
    for (const int16_t where : {GridCodes::ClearEverywhere, GridCodes::ClearScrollable})
        for (const int16_t what : {GridCodes::ClearEverything, GridCodes::ClearText, GridCodes::ClearFormatting,
                                   GridCodes::ClearData}) {
            GridModel sourced;
            GridModel written;
            fillSourced(sourced, std::make_shared<FakeSource>(), 12);
            fillWritten(written, 12);
            // The spies start after the filling, so the many writes that build the second grid are
            // left out of the counts.
            QSignalSpy sourcedChanges(&sourced, &GridModel::CellChanged);
            QSignalSpy writtenChanges(&written, &GridModel::CellChanged);
            sourced.Clear(where, what);
            written.Clear(where, what);
            for (const ReaderCase &reader : readers())
                EXPECT_EQ(reader.read(sourced), reader.read(written)) << reader.name << " clearing " << what << " in "
                                                                      << where;
            // Owners must hear of as many changed cells from a sourced grid as from a written one.
            EXPECT_EQ(sourcedChanges.count(), writtenChanges.count()) << what << " in " << where;
            // Clearing empties what the row shows but leaves its key: row 5 still answers 112.
            EXPECT_EQ(sourced.RowSourceKey(5), keyOfRow(5));
        }
}

TEST(SourcedRows, KeysFollowTheirRowsThroughInsertsRemovalsAndShapeChanges)
{
    GridModel grid;
    fillSourced(grid, std::make_shared<FakeSource>(), 8);
    // The first step moves old rows 2 and up down by one, and the second moves everything below
    // the caption. Old row 3 is then at 5, which is the row removed.
    grid.AddItem(QStringLiteral("a\tb"), 2);
    grid.InsertRow(1);
    grid.RemoveItem(5);
    // Rows now: 0 caption, 1 inserted, 2 old 1, 3 added, 4 old 2, (old 3 removed), 5 old 4 ...
    EXPECT_EQ(grid.RowSourceKey(1), -1);
    EXPECT_EQ(grid.RowSourceKey(2), keyOfRow(1));
    EXPECT_EQ(grid.RowSourceKey(3), -1);
    // Two texts were given for four columns, so the last two cells are empty, and no source fills
    // them because the row has no key.
    EXPECT_EQ(grid.BlockText(3, 0, 3, 3), "a\tb\t\t");
    EXPECT_EQ(grid.RowSourceKey(4), keyOfRow(2));
    EXPECT_EQ(grid.RowSourceKey(5), keyOfRow(4));
    // Old row 4 has key 105, so this reads "k105c2": the cells follow the key and not the row's
    // new number.
    EXPECT_EQ(grid.TextMatrix(5, 2), QStringLiteral("k%1c2").arg(keyOfRow(4)));

    // Shrinking drops the rows and their keys; growing adds empty rows of their own.
    grid.SetRows(4);
    // Rows 4 to 6 exist again but must not bring back the keys that stood there before the
    // shrinking.
    grid.SetRows(7);
    EXPECT_EQ(grid.RowSourceKey(3), -1);
    for (int32_t r = 4; r < 7; ++r) {
        EXPECT_EQ(grid.RowSourceKey(r), -1);
        EXPECT_EQ(grid.BlockText(r, 0, r, 3), "\t\t\t");
    }
    EXPECT_EQ(grid.RowSourceKey(2), keyOfRow(1));

    // A new column is read from the source on sourced rows, empty on written ones.
    grid.SetCols(5);
    // The source is asked with the new column number as it is, giving "k107c4".
    EXPECT_EQ(grid.TextMatrix(2, 4), QStringLiteral("k%1c4").arg(keyOfRow(1)));
    EXPECT_EQ(grid.TextMatrix(3, 4), QString());
    grid.SetCols(2);
    // Rows are joined by a carriage return and cells by a tab, so a sourced row and a written row
    // come out in one text: "k107c0", "k107c1", then "a", "b".
    EXPECT_EQ(grid.BlockText(2, 0, 3, 1), QStringLiteral("k%1c0\tk%1c1\ra\tb").arg(keyOfRow(1)));
}

TEST(SourcedRows, ASavedGridLoadsBackWithTheCellsItShowed)
{
    GridModel sourced;
    // Ten rows are the fewest that the readers' fixed ranges allow.
    fillSourced(sourced, std::make_shared<FakeSource>(), 10);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grid.bin"));
    sourced.SaveGrid(path);
    // This grid is never given a source, so all it shows has to come from the file.
    GridModel loaded;
    loaded.LoadGrid(path);
    GridModel written;
    fillWritten(written, 10);
    for (const ReaderCase &reader : readers())
        EXPECT_EQ(reader.read(loaded), reader.read(written)) << reader.name;
    // The key itself does not come back: a loaded row holds plain cells and belongs to no source.
    EXPECT_EQ(loaded.RowSourceKey(3), -1);
}

} // namespace SourcedRowsReadAsWrittenCellsTest
