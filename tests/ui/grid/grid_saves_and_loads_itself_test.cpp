// The grid saved to a file and loaded back: every part returns as it was, a file
// the grid refuses leaves it untouched, and a save that fails keeps the old file.
#include "GridFixture.h"
#include "TestSupport.h"

#include "common/CxError.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so a comparison proves
// something only when the expected bytes are not empty.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT leaves this helper but not the test that called it. The file is closed on
// return, so the bytes can be read back at once.
void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// One opaque and one half-transparent pixel on a transparent ground show whether alpha survives.
// Unequal sides and opposite corners would reveal swapped axes.
QImage Picture()
{
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    picture.setPixelColor(0, 0, QColor(10, 20, 30));
    picture.setPixelColor(2, 1, QColor(200, 100, 0, 128));
    return picture;
}

// Bounds 1 to 2 and -3 to 3 make 14 elements, of which three are set. Lower bounds other than
// zero, untouched elements, a non-ASCII text and an array inside the array must all come through a
// file.
Variant Array2D()
{
    VariantArray array(VarType::Variant, {{1, 2}, {-3, 3}});
    array.Set({1, -3}, Variant(int32_t(7)));
    array.Set({2, -1}, Variant(QStringLiteral("Straße")));
    VariantArray inner(VarType::Double, 0, 1);
    inner.Set(1, Variant(2.5));
    array.Set({2, -2}, Variant(std::move(inner)));
    return Variant(std::move(array));
}

// Everything a part of the grid can be asked for, compared cell by cell.
void ExpectSameGrid(const GridModel &want, const GridModel &got)
{
    // The loops below ask both grids for the cells of the wanted shape, so a different shape has
    // to end the comparison here.
    ASSERT_EQ(got.Rows(), want.Rows());
    ASSERT_EQ(got.Cols(), want.Cols());
    EXPECT_EQ(got.FixedRows(), want.FixedRows());
    EXPECT_EQ(got.FixedCols(), want.FixedCols());
    EXPECT_EQ(got.OutlineCol(), want.OutlineCol());
    EXPECT_EQ(got.OutlineBar(), want.OutlineBar());
    for (int32_t c = 0; c < want.Cols(); ++c) {
        SCOPED_TRACE(testing::Message() << "column " << c);
        EXPECT_EQ(got.ColWidth(c), want.ColWidth(c));
        EXPECT_EQ(got.ColHidden(c), want.ColHidden(c));
        EXPECT_EQ(got.ColAlignment(c), want.ColAlignment(c));
        EXPECT_TRUE(got.ColData(c) == want.ColData(c));
    }
    for (int32_t r = 0; r < want.Rows(); ++r) {
        SCOPED_TRACE(testing::Message() << "row " << r);
        EXPECT_TRUE(got.RowData(r) == want.RowData(r));
        EXPECT_EQ(got.RowHeight(r), want.RowHeight(r));
        EXPECT_EQ(got.RowHidden(r), want.RowHidden(r));
        EXPECT_EQ(got.RowOutlineLevel(r), want.RowOutlineLevel(r));
        EXPECT_EQ(got.IsSubtotal(r), want.IsSubtotal(r));
        EXPECT_EQ(got.IsCollapsed(r), want.IsCollapsed(r));
        // Whether a row is shown follows from hidden flags, levels and collapsed nodes together,
        // so this also checks that the fold is worked out again after loading.
        EXPECT_EQ(got.IsRowShown(r), want.IsRowShown(r));
        for (int32_t c = 0; c < want.Cols(); ++c) {
            SCOPED_TRACE(testing::Message() << "column " << c);
            EXPECT_EQ(got.TextMatrix(r, c), want.TextMatrix(r, c));
            EXPECT_TRUE(got.CellData(r, c) == want.CellData(r, c));
            EXPECT_EQ(got.CellBackColor(r, c), want.CellBackColor(r, c));
            EXPECT_EQ(got.CellForeColor(r, c), want.CellForeColor(r, c));
            EXPECT_EQ(got.CellFontName(r, c), want.CellFontName(r, c));
            EXPECT_EQ(got.CellFontSize(r, c), want.CellFontSize(r, c));
            EXPECT_EQ(got.CellFontBold(r, c), want.CellFontBold(r, c));
            EXPECT_EQ(got.CellFontStrikethru(r, c), want.CellFontStrikethru(r, c));
            EXPECT_EQ(got.CellChecked(r, c), want.CellChecked(r, c));
            EXPECT_EQ(got.CellAlignment(r, c), want.CellAlignment(r, c));
            // QImage's comparison takes the pixel format into account. Bringing both sides to one
            // format compares the pixels, whatever format the loaded picture has.
            EXPECT_TRUE(got.CellPicture(r, c).convertToFormat(QImage::Format_ARGB32)
                        == want.CellPicture(r, c).convertToFormat(QImage::Format_ARGB32));
        }
    }
}

// One group of settings and the name that a failure is traced with. The groups are applied singly
// to fresh grids and also one after another to a single grid, so a new one must work on top of
// those before it.
struct Part {
    const char *name;
    std::function<void(GridModel &)> apply;
};

// Each part set to something other than the grid's default, on a 7 by 5 grid.
const std::vector<Part> &Parts()
{
    static const std::vector<Part> parts = {
        {"shape and fixed rows and columns",
         [](GridModel &g) {
             // Two fixed rows and no fixed column: unequal numbers show whether the two counts get
             // mixed up.
             g.SetFixedRows(2);
             g.SetFixedCols(0);
         }},
        {"texts of any length and character",
         [](GridModel &g) {
             // The emoji takes two UTF-16 units, and the tab and line break are characters that a
             // plain text format would use as separators.
             g.SetTextMatrix(1, 1, QStringLiteral("Äpfel \U0001F34E\ttab\r\nline"));
             g.SetTextMatrix(2, 2, QString());
             // Half of a surrogate pair is not valid Unicode and would be replaced in a conversion
             // to UTF-8, so texts must be kept unit by unit.
             g.SetTextMatrix(3, 3, QString(QChar(0xD800)) + QStringLiteral("lone half"));
             // 70000 characters are more than a 16-bit length can count (65535).
             g.SetTextMatrix(4, 4, QString(70000, QLatin1Char('x')));
         }},
        {"cell data of every kind",
         [](GridModel &g) {
             g.SetCellData(1, 0, Variant(int16_t(-5)));
             g.SetCellData(1, 1, Variant(int32_t(123456)));
             g.SetCellData(1, 2, Variant(1.5f));
             g.SetCellData(1, 3, Variant(-2.25));
             g.SetCellData(1, 4, Variant(Currency{123456789}));
             g.SetCellData(2, 0, Variant(DateValue{45000.75}));
             g.SetCellData(2, 1, Variant(QStringLiteral("Crème brûlée \u4E2D")));
             g.SetCellData(2, 2, Variant(true));
             g.SetCellData(2, 3, Variant(uint8_t(200)));
             g.SetCellData(2, 4, Variant::Null());
             g.SetCellData(3, 0, Array2D());
             // Bounds 5 to 6 with just the last element set: the first must come back as the unset
             // string it was.
             VariantArray texts(VarType::String, 5, 6);
             texts.Set(6, Variant(QStringLiteral("last")));
             g.SetCellData(3, 1, Variant(std::move(texts)));
             // An upper bound below the lower one makes an array without elements, which is still
             // an array and not an empty value.
             g.SetCellData(3, 2, Variant(VariantArray(VarType::Long, 0, -1)));
         }},
        {"colours",
         [](GridModel &g) {
             g.SetCellBackColor(1, 1, QColor(1, 2, 3));
             g.SetCellForeColor(1, 1, QColor(250, 128, 0, 77));
             g.SetRangeForeColor(5, 0, 6, 4, Qt::red);
         }},
        {"fonts",
         [](GridModel &g) {
             g.SetCellFontName(2, 1, QStringLiteral("DejaVu Serif"));
             g.SetCellFontSize(2, 1, 13.5f);
             g.SetCellFontBold(2, 2, true);
             g.SetRangeFontStrikethru(3, 0, 3, 4, true);
         }},
        {"check states, alignment and pictures",
         [](GridModel &g) {
             g.SetCellChecked(1, 2, GridCodes::Checked);
             g.SetCellChecked(2, 2, GridCodes::Grayed);
             g.SetCellAlignment(4, 1, int(Qt::AlignHCenter | Qt::AlignBottom));
             g.SetCellPicture(5, 3, Picture());
         }},
        {"columns",
         [](GridModel &g) {
             // A width of 0 and the hidden flag set below both hide a column but are separate
             // states. Loading must not turn one into the other.
             g.SetColWidth(1, 0);
             g.SetColWidth(2, 2400);
             g.SetColHidden(3, true);
             g.SetColAlignment(4, int(Qt::AlignRight | Qt::AlignVCenter));
             g.SetColData(0, Variant(QStringLiteral("key column")));
             g.SetColData(2, Array2D());
         }},
        {"rows and the outline",
         [](GridModel &g) {
             g.SetRowData(1, Variant(int32_t(42)));
             g.SetRowHeight(2, 0);
             g.SetRowHeight(3, 720);
             g.SetRowHidden(4, true);
             // Row 1 is a level 1 node that heads rows 2 to 4, because row 5 is the next node of
             // the same level. Collapsing it hides those three rows. Row 5 heads row 6, a detail
             // row, which the subtotals state hides as well.
             g.SetRowOutlineLevel(1, 1);
             g.SetIsSubtotal(1, true);
             g.SetRowOutlineLevel(2, 2);
             g.SetRowOutlineLevel(5, 1);
             g.SetIsSubtotal(5, true);
             g.SetRowOutlineLevel(6, 2);
             g.SetIsCollapsed(1, GridCodes::OutlineCollapsed);
             g.SetIsCollapsed(5, GridCodes::OutlineSubtotals);
             g.SetOutlineCol(2);
             g.SetOutlineBar(4);
         }},
    };
    return parts;
}

// A grid that differs from the saved ones in every part it has.
void DressOtherwise(GridModel &grid)
{
    // 3 by 3 against the 7 by 5 of the saved grids, so loading has to change both counts. Bold
    // cells, a narrow column, row data and a level that outlived the load would show up in the
    // comparison.
    GridFixture::Fill(grid, 3, 3);
    grid.SetRangeFontBold(0, 0, 2, 2, true);
    grid.SetColWidth(2, 100);
    grid.SetRowData(1, Variant(QStringLiteral("old")));
    grid.SetRowOutlineLevel(2, 3);
    grid.SetOutlineCol(1);
}

// GoogleTest builds a new fixture for each test, so each one starts with an empty folder, which is
// removed with its contents when the test ends.
class GridFile : public testing::Test {
protected:
    QString Path(const QString &name = QStringLiteral("grid.tmp")) const { return dir.filePath(name); }
    QStringList FolderEntries() const
    {
        // Hidden files are listed too, so a temporary file whose name starts with a dot would be
        // noticed. QDir sorts by name, which the expected lists rely on.
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    QTemporaryDir dir;
};

TEST_F(GridFile, EveryPartComesBackAsItWasSavedInOneReset)
{
    // Gathers the parts one by one while the loop tests each on its own, and is saved after the
    // loop to show that they do not disturb one another.
    GridModel all;
    GridFixture::Fill(all, 7, 5);
    for (const Part &part : Parts()) {
        SCOPED_TRACE(part.name);
        GridModel saved;
        GridFixture::Fill(saved, 7, 5);
        part.apply(saved);
        part.apply(all);
        // From the second round on this replaces the file of the round before, so saving over an
        // existing file is covered too.
        saved.SaveGrid(Path());

        GridModel loaded;
        DressOtherwise(loaded);
        // The spies start after the grid is dressed, so they count the signals of the load alone.
        QSignalSpy resets(&loaded, &QAbstractItemModel::modelReset);
        QSignalSpy inserts(&loaded, &QAbstractItemModel::rowsInserted);
        QSignalSpy changes(&loaded, &QAbstractItemModel::dataChanged);
        loaded.LoadGrid(Path());
        ExpectSameGrid(saved, loaded);
        // A single reset and no row or cell signals: a view reads the grid again once and is not
        // led through half-loaded states.
        EXPECT_EQ(resets.count(), 1);
        EXPECT_EQ(inserts.count(), 0);
        EXPECT_EQ(changes.count(), 0);
    }

    // All parts together; saving what was loaded writes the same file again.
    all.SaveGrid(Path());
    const QByteArray first = FileBytes(Path());
    GridModel loaded;
    loaded.LoadGrid(Path());
    ExpectSameGrid(all, loaded);
    loaded.SaveGrid(Path(QStringLiteral("again.tmp")));
    // Equal bytes also cover whatever the file holds that the comparison above does not ask for.
    EXPECT_EQ(FileBytes(Path(QStringLiteral("again.tmp"))), first);
    EXPECT_EQ(FolderEntries(), (QStringList{QStringLiteral("again.tmp"), QStringLiteral("grid.tmp")}));
}

TEST_F(GridFile, AnEmptyGridAndAGridWithoutColumnsComeBack)
{
    // Both counts are set even when they are 0, so the test does not depend on the shape a new
    // grid has. A grid may have rows without columns and the other way round.
    for (const auto &[rows, cols] : {std::pair{0, 0}, std::pair{4, 0}, std::pair{0, 3}}) {
        SCOPED_TRACE(testing::Message() << rows << " by " << cols);
        GridModel saved;
        saved.SetRows(rows);
        saved.SetCols(cols);
        saved.SaveGrid(Path());
        GridModel loaded;
        loaded.LoadGrid(Path());
        ExpectSameGrid(saved, loaded);
        // With no cell to stand on, the expected cursor is whatever the saved grid of the same
        // shape reports.
        EXPECT_EQ(loaded.Row(), saved.Row());
        EXPECT_EQ(loaded.Col(), saved.Col());
    }
}

// The cursor and the selection's end keep their places, pulled inside the new
// shape's scrollable cells as a change of the row count pulls them.
TEST_F(GridFile, TheCursorKeepsItsPlaceWithinTheLoadedShape)
{
    // The first four numbers shape the saved grid, the last four are the cursor and selection end
    // expected after loading it into a 20 by 6 grid selected from (5, 3) to (8, 4).
    struct Case {
        const char *name;
        int32_t rows, cols, fixedRows, fixedCols;
        int32_t row, col, rowSel, colSel;
    };
    // In the 4 by 3 grid the last cell is (3, 2), so both ends land there. With 7 fixed rows and 4
    // fixed columns the cursor is pushed from (5, 3) to (7, 4), while the end at (8, 4) still
    // fits. Where both rows are fixed no row can hold the cursor and the row becomes -1, but the
    // columns stay 3 and 4.
    const Case cases[] = {
        {"larger grid", 30, 9, 1, 1, 5, 3, 8, 4},
        {"smaller grid", 4, 3, 1, 1, 3, 2, 3, 2},
        {"more fixed rows and columns", 30, 9, 7, 4, 7, 4, 8, 4},
        {"only fixed rows", 2, 9, 2, 1, -1, 3, -1, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GridModel saved;
        GridFixture::Fill(saved, c.rows, c.cols);
        saved.SetFixedRows(c.fixedRows);
        saved.SetFixedCols(c.fixedCols);
        saved.SaveGrid(Path());

        GridModel grid;
        GridFixture::Fill(grid, 20, 6);
        grid.Select(5, 3, 8, 4);
        QSignalSpy moves(&grid, &GridModel::RowColChange);
        grid.LoadGrid(Path());
        EXPECT_EQ(grid.Row(), c.row);
        EXPECT_EQ(grid.Col(), c.col);
        EXPECT_EQ(grid.RowSel(), c.rowSel);
        EXPECT_EQ(grid.ColSel(), c.colSel);
        // Even where loading pulls the cursor to another cell, no RowColChange is raised.
        EXPECT_EQ(moves.count(), 0);
    }
}

TEST_F(GridFile, AFileTheGridRefusesLeavesItAsItWas)
{
    GridModel good;
    GridFixture::Fill(good, 4, 3);
    good.SetCellData(1, 1, Array2D());
    good.SetCellFontBold(2, 2, true);
    good.SetCellPicture(3, 1, Picture());
    good.SaveGrid(Path(QStringLiteral("good.tmp")));
    const QByteArray bytes = FileBytes(Path(QStringLiteral("good.tmp")));
    // Guards the fixed offsets 8 and 36 patched below, and shows that the file was written and
    // read at all.
    ASSERT_GT(bytes.size(), 100);

    QByteArray laterVersion = bytes;
    // The version follows the eight bytes of the tag. The rest of the file stays valid, so the
    // version is the one ground for refusing it.
    laterVersion[8] = 2;
    QByteArray badFlag = bytes;
    // The hidden flag of the first column follows the header (tag, version, five
    // counts and the outline bar: 32 bytes) and the column's width.
    badFlag[36] = 4;
    QImage png(4, 4, QImage::Format_RGB32);
    QByteArray pngBytes;
    {
        // The block closes the buffer before the bytes it wrote are used in the cases.
        QBuffer buffer(&pngBytes);
        buffer.open(QIODevice::WriteOnly);
        png.save(&buffer, "PNG");
    }

    struct Case {
        QString name;
        std::optional<QByteArray> contents; // none: no file at all
        int32_t number;
        QString reason;
    };
    // The reasons depend on what the file starts with. A text with a foreign beginning is no grid
    // file, but a good file cut after a few bytes, even within its tag, counts as damaged. One
    // byte too many is damage as well, so the reader must check that it has reached the end.
    std::vector<Case> cases = {
        {QStringLiteral("missing"), std::nullopt, CxErr::FileNotFound, QStringLiteral("file not found.")},
        {QStringLiteral("empty"), QByteArray(), GridCodes::InvalidFileFormat, QStringLiteral("file is empty.")},
        {QStringLiteral("picture"), pngBytes, GridCodes::InvalidFileFormat, QStringLiteral("file is not a grid file.")},
        {QStringLiteral("text"), QByteArray("Row\tCol\r\n1\t2\r\n"), GridCodes::InvalidFileFormat,
         QStringLiteral("file is not a grid file.")},
        {QStringLiteral("later"), laterVersion, GridCodes::InvalidFileFormat,
         QStringLiteral("file was written by a later version (2).")},
        {QStringLiteral("flag"), badFlag, GridCodes::InvalidFileFormat, QStringLiteral("file is damaged.")},
        {QStringLiteral("longer"), bytes + QByteArray(1, '\0'), GridCodes::InvalidFileFormat,
         QStringLiteral("file is damaged.")},
    };
    // Cut short anywhere, the file is refused as damaged.
    for (qsizetype size = 1; size < bytes.size(); ++size)
        cases.push_back({QStringLiteral("cut at %1").arg(size), bytes.left(size), GridCodes::InvalidFileFormat,
                         QStringLiteral("file is damaged.")});

    GridModel grid;
    GridFixture::Fill(grid, 6, 4);
    grid.SetCellBackColor(2, 3, Qt::green);
    grid.SetRowData(4, Variant(int32_t(9)));
    grid.Select(2, 1, 3, 2);
    // The grid's own saved file serves as its fingerprint: it is saved again after each refused
    // load and must give the same bytes.
    grid.SaveGrid(Path(QStringLiteral("before.tmp")));
    const QByteArray before = FileBytes(Path(QStringLiteral("before.tmp")));
    QSignalSpy resets(&grid, &QAbstractItemModel::modelReset);

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // A path of its own for each case keeps the missing file missing, whatever the other cases
        // write.
        const QString path = Path(c.name + QStringLiteral(".tmp"));
        if (c.contents)
            WriteBytes(path, *c.contents);
        try {
            grid.LoadGrid(path);
            // Records the failure without leaving the loop, so the checks on the grid below still
            // run.
            ADD_FAILURE() << "loaded";
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), c.number);
            EXPECT_EQ(e.Description(), QStringLiteral("Cannot read ") + path + QStringLiteral(": ") + c.reason);
        }
        grid.SaveGrid(Path(QStringLiteral("after.tmp")));
        EXPECT_EQ(FileBytes(Path(QStringLiteral("after.tmp"))), before);
        // The cursor and selection are checked on the grid itself, because loading keeps them in
        // place and does not take them from the file.
        EXPECT_EQ(grid.Row(), 2);
        EXPECT_EQ(grid.ColSel(), 2);
        // Not even a reset is signalled, so a file must be read and checked to its end before the
        // model is touched.
        EXPECT_EQ(resets.count(), 0);
    }

    try {
        grid.LoadGrid(Path(QStringLiteral("absent/grid.tmp")));
        ADD_FAILURE() << "loaded from a missing folder";
    } catch (const CxError &e) {
        // A missing folder has its own error number, different from that of a missing file in an
        // existing folder.
        EXPECT_EQ(e.Number(), CxErr::PathNotFound);
    }
}

// A value no file can hold, or a picture no cell needs, stops the save before
// anything is written.
TEST_F(GridFile, WhatAFileCannotHoldIsRefusedAndTheOldFileStays)
{
    // These bytes are no grid file, so any write to the path would show.
    WriteBytes(Path(), QByteArray("old contents"));
    struct Case {
        const char *name;
        std::function<void(GridModel &)> apply;
        int32_t number;
        // The middle of the message; the check below adds the fixed opening and the full stop.
        QString what;
    };
    auto object = [] { return Variant(std::make_shared<CxObject>()); };
    const QString noFile = QStringLiteral("the data of %1 holds a value no file can keep");
    const Case cases[] = {
        {"object in a cell", [&](GridModel &g) { g.SetCellData(2, 1, object()); }, CxErr::TypeMismatch,
         noFile.arg(QStringLiteral("cell (2, 1)"))},
        {"error value of a row", [&](GridModel &g) { g.SetRowData(3, Variant(ErrorValue{2042})); },
         CxErr::TypeMismatch, noFile.arg(QStringLiteral("row 3"))},
        {"object in a column's array",
         [&](GridModel &g) {
             // The object sits inside an array, so the check has to look into the elements. The
             // message still names the column that holds the array.
             VariantArray nested(VarType::Variant, 0, 1);
             nested.Set(1, object());
             g.SetColData(0, Variant(std::move(nested)));
         },
         CxErr::TypeMismatch, noFile.arg(QStringLiteral("column 0"))},
        {"huge picture",
         [&](GridModel &g) {
             // 2049 by 2048 is 4,196,352 pixels, just over 2048 squared. At one bit a pixel the
             // image takes only about half a megabyte of memory.
             QImage huge(2049, 2048, QImage::Format_Mono);
             huge.fill(0);
             g.SetCellPicture(4, 2, huge);
         },
         CxErr::InvalidPropertyValue, QStringLiteral("the picture of cell (4, 2) is too large")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GridModel grid;
        GridFixture::Fill(grid, 5, 3);
        c.apply(grid);
        try {
            grid.SaveGrid(Path());
            ADD_FAILURE() << "saved";
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), c.number);
            EXPECT_EQ(e.Description(), QStringLiteral("The grid cannot be saved: ") + c.what + QLatin1Char('.'));
        }
        EXPECT_EQ(FileBytes(Path()), QByteArray("old contents"));
        EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("grid.tmp")});
    }
}

// Saving into a folder the user may not write: the old file stays whole and no
// temporary file is left. The administrator may write any folder, so as root the
// save is tried by an account without rights (nobody), in a child process.
TEST_F(GridFile, ASaveIntoAFolderThatCannotBeWrittenKeepsTheOldFile)
{
    GridModel old;
    GridFixture::Fill(old, 3, 3);
    old.SaveGrid(Path());
    const QByteArray oldBytes = FileBytes(Path());
    GridModel grid;
    // Another shape than the old grid, so a save that went through would change the bytes.
    GridFixture::Fill(grid, 9, 4);

    if (geteuid() == 0) {
        // The child reports through its exit code: 0 for the expected refusal, 3 if the save went
        // through, 4 for another error number.
        const int code = TestSupport::RunWithoutRightsIn(dir.path(), [&] {
            try {
                grid.SaveGrid(Path());
                return 3;
            } catch (const CxError &e) {
                return e.Number() == CxErr::PermissionDenied ? 0 : 4;
            }
        });
        EXPECT_EQ(code, 0);
    } else {
        // Without the write right no file can be created in the folder, but it can still be
        // entered and its old file read.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        try {
            grid.SaveGrid(Path());
            ADD_FAILURE() << "saved";
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), CxErr::PermissionDenied);
            EXPECT_TRUE(e.Description().startsWith(QStringLiteral("Cannot save the grid to ") + Path()));
        }
        // The owner gets the write right back, without which the temporary folder could not be
        // emptied and removed.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    EXPECT_EQ(FileBytes(Path()), oldBytes);
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("grid.tmp")});
}

// A write that fails half-way (here the process may write no more than 4 KB into
// one file) leaves the old file whole and no temporary file behind.
TEST_F(GridFile, AWriteFailingHalfWayKeepsTheOldFile)
{
    GridModel old;
    GridFixture::Fill(old, 3, 3);
    old.SaveGrid(Path());
    const QByteArray oldBytes = FileBytes(Path());
    GridModel grid;
    // 2000 cells need more than the 4096 bytes allowed below, so the write is bound to hit the
    // limit. The old file was written before the limit was set.
    GridFixture::Fill(grid, 200, 10);

    struct rlimit previous {};
    getrlimit(RLIMIT_FSIZE, &previous);
    // By default this signal ends the process. Once it is ignored, a write past the limit fails
    // with an error instead, so this must come before the limit is lowered.
    const auto previousSignal = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    // Lowering just the soft limit leaves the hard one alone, so the process may raise it again
    // without special rights.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Stays 0 if nothing is thrown, which fails the check below. The number is only noted here
    // because the limit holds for the whole process, test output written to a file included.
    int32_t number = 0;
    try {
        grid.SaveGrid(Path());
    } catch (const CxError &e) {
        number = e.Number();
    }
    // The limit is lifted before the signal gets its old handling back, so no write can meet the
    // low limit with the default action in force.
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previousSignal);

    EXPECT_EQ(number, CxErr::DeviceIOError);
    EXPECT_EQ(FileBytes(Path()), oldBytes);
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("grid.tmp")});
}

} // namespace
