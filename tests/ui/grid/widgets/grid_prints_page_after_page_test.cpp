// Printing the grid to a PDF file: as many rows a page as fit between the
// margins, the fixed rows atop every page, hidden rows and columns left out, a
// grid wider than the page narrowed onto it, and no pages at all when the user
// cancels the print dialog or the printer cannot be opened.
#include "tests/common/CommonTestSupport.h"

#include "common/CxError.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <map>

namespace GridPrintsPageAfterPageTest {

namespace {

constexpr double Inch = 1440;

// A grid of rows a quarter of an inch high (24 pixels on the test screen) under
// one fixed row, with columns an inch wide; every cell painted is noted through
// DrawCell with the top of its rectangle.
struct PrintedGrid {
    PrintedGrid(int32_t bodyRows, int32_t cols = 2, int32_t fixedRows = 1)
    {
        GridModel &m = *grid.Model();
        m.SetCols(cols);
        m.SetRows(fixedRows + bodyRows);
        m.SetFixedRows(fixedRows);
        m.SetFixedCols(0);
        for (int32_t c = 0; c < cols; ++c)
            m.SetColWidth(c, int32_t(Inch));
        for (int32_t r = 0; r < m.Rows(); ++r) {
            m.SetRowHeight(r, int32_t(Inch / 4));
            m.SetTextMatrix(r, 0, QStringLiteral("row %1").arg(r));
        }
        grid.SetOwnerDraw(true);
        QObject::connect(&grid, &GridView::DrawCell,
                         [this](QPainter *, int32_t row, int32_t col, int, int top, int, int, bool &) {
                             painted.push_back({row, col, top});
                         });
    }

    // Prints on US Letter paper into a PDF file (only the pages from and to when
    // given); the file's name is kept.
    bool Print(int orientation, double left, double top, double right, double bottom, int from = 0, int to = 0)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        if (from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(from, to);
        }
        printer.setPageSize(QPageSize(QPageSize::Letter));
        file = dir.filePath(QStringLiteral("grid.pdf"));
        printer.setOutputFileName(file);
        return grid.PrintGridTo(printer, QStringLiteral("Keywords"), orientation, left, top, right, bottom);
    }

    // Pages in the PDF file as its page objects count them.
    int Pages() const
    {
        QFile pdf(file);
        if (!pdf.open(QIODevice::ReadOnly))
            return -1;
        const QString text = QString::fromLatin1(pdf.readAll());
        return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
    }

    // How often each row was painted in its first column, and the rows painted
    // right under the fixed rows (the first body row of every page).
    std::map<int32_t, int> TimesPainted() const
    {
        std::map<int32_t, int> times;
        for (const Cell &cell : painted)
            if (cell.col == 0)
                ++times[cell.row];
        return times;
    }
    std::vector<int32_t> RowsAt(int top) const
    {
        std::vector<int32_t> rows;
        for (const Cell &cell : painted)
            if (cell.col == 0 && cell.top == top)
                rows.push_back(cell.row);
        return rows;
    }

    struct Cell {
        int32_t row;
        int32_t col;
        int top;
    };
    GridView grid;
    QTemporaryDir dir;
    QString file;
    std::vector<Cell> painted;
};

} // namespace

TEST(GridPrinting, EachPageTakesTheRowsThatFitBetweenItsMarginsUnderTheFixedRows)
{
    struct Case {
        const char *what;
        int32_t bodyRows;
        int32_t fixedRows;
        int orientation;
        double left, top, right, bottom;
        int pages;
        std::vector<int32_t> pageStarts;
    };
    // A letter page with inch margins is 9 inches high (36 rows) upright and 6.5
    // (26 rows) on its side.
    const Case cases[] = {
        {"a full page", 35, 1, 0, Inch, Inch, Inch, Inch, 1, {1}},
        {"one row more starts a page", 36, 1, 0, Inch, Inch, Inch, Inch, 2, {1, 36}},
        {"on its side fewer rows fit", 51, 1, 1, Inch, Inch, Inch, Inch, 3, {1, 26, 51}},
        {"a deep top margin takes rows", 60, 1, 0, Inch, 3 * Inch, Inch, Inch, 3, {1, 28, 55}},
        {"half-inch margins give rows", 40, 1, 0, Inch / 2, Inch / 2, Inch / 2, Inch / 2, 2, {1, 40}},
        {"without fixed rows", 37, 0, 0, Inch, Inch, Inch, Inch, 2, {0, 36}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PrintedGrid s(c.bodyRows, 2, c.fixedRows);
        ASSERT_TRUE(s.Print(c.orientation, c.left, c.top, c.right, c.bottom));
        EXPECT_EQ(s.Pages(), c.pages);
        EXPECT_GT(QFileInfo(s.file).size(), 1000);
        // Every row once, the fixed row once a page.
        const std::map<int32_t, int> times = s.TimesPainted();
        EXPECT_EQ(int(times.size()), c.fixedRows + c.bodyRows);
        for (const auto &[row, count] : times)
            EXPECT_EQ(count, row < c.fixedRows ? c.pages : 1) << "row " << row;
        EXPECT_EQ(s.RowsAt(c.fixedRows * 24), c.pageStarts);
    }
}

TEST(GridPrinting, OnlyThePagesAskedForArePrinted)
{
    // 100 rows make three pages of 35, 35 and 30 rows.
    struct Case {
        int from, to;
        int pages;
        std::vector<int32_t> pageStarts;
    };
    for (const Case &c : {Case{2, 2, 1, {36}}, Case{2, 9, 2, {36, 71}}, Case{1, 2, 2, {1, 36}}}) {
        SCOPED_TRACE(testing::Message() << c.from << "-" << c.to);
        PrintedGrid s(100);
        ASSERT_TRUE(s.Print(0, Inch, Inch, Inch, Inch, c.from, c.to));
        EXPECT_EQ(s.Pages(), c.pages);
        EXPECT_EQ(s.RowsAt(24), c.pageStarts);
    }
    PrintedGrid beyond(100);
    EXPECT_FALSE(beyond.Print(0, Inch, Inch, Inch, Inch, 4, 5));
    EXPECT_TRUE(beyond.painted.empty());
}

TEST(GridPrinting, HiddenRowsAndColumnsAreLeftOutAndTheRestCloseUp)
{
    PrintedGrid s(10, 3);
    GridModel &m = *s.grid.Model();
    m.SetRowHidden(4, true);
    m.SetColHidden(1, true);
    ASSERT_TRUE(s.Print(0, Inch, Inch, Inch, Inch));
    EXPECT_EQ(s.Pages(), 1);
    const std::map<int32_t, int> times = s.TimesPainted();
    EXPECT_EQ(times.count(4), 0u);
    EXPECT_EQ(int(times.size()), 10);
    for (const auto &cell : s.painted)
        EXPECT_NE(cell.col, 1);
    EXPECT_EQ(s.RowsAt(4 * 24), std::vector<int32_t>{5});
}

TEST(GridPrinting, AGridWiderThanThePageIsNarrowedOntoItAsAWhole)
{
    // Ten inches of columns on 6.5 inches of paper: everything shrinks to 65 %,
    // so that 9 inches of paper hold 55 rows of a quarter inch.
    PrintedGrid narrow(60, 2);
    ASSERT_TRUE(narrow.Print(0, Inch, Inch, Inch, Inch));
    PrintedGrid wide(60, 10);
    ASSERT_TRUE(wide.Print(0, Inch, Inch, Inch, Inch));
    EXPECT_EQ(narrow.Pages(), 2);
    EXPECT_EQ(wide.Pages(), 2);
    EXPECT_EQ(narrow.RowsAt(24), (std::vector<int32_t>{1, 36}));
    EXPECT_EQ(wide.RowsAt(24), (std::vector<int32_t>{1, 55}));
    // Every column of the wide grid is on every page.
    int lastColumn = 0;
    for (const auto &cell : wide.painted)
        lastColumn += cell.col == 9 && cell.row == 0 ? 1 : 0;
    EXPECT_EQ(lastColumn, 2);
}

TEST(GridPrinting, ARowTallerThanAPageIsCutAtThePagesFootAndPrintingGoesOn)
{
    PrintedGrid s(3, 2);
    s.grid.Model()->SetRowHeight(2, int32_t(20 * Inch));
    ASSERT_TRUE(s.Print(0, Inch, Inch, Inch, Inch));
    EXPECT_EQ(s.Pages(), 3);
    EXPECT_EQ(s.RowsAt(24), (std::vector<int32_t>{1, 2, 3}));
}

TEST(GridPrinting, NothingIsPrintedWhenThePrinterCannotBeOpenedOrTheCallIsWrong)
{
    PrintedGrid s(5);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(s.dir.filePath(QStringLiteral("no such folder/grid.pdf")));
    EXPECT_FALSE(s.grid.PrintGridTo(printer, QStringLiteral("Keywords"), 0, Inch, Inch, Inch, Inch));
    EXPECT_FALSE(QFile::exists(printer.outputFileName()));

    struct Wrong {
        const char *what;
        int orientation;
        double left;
    };
    for (const Wrong &w : {Wrong{"orientation 2", 2, Inch}, Wrong{"orientation -1", -1, Inch},
                           Wrong{"a negative margin", 0, -1}, Wrong{"a margin that is no number", 0, qQNaN()}}) {
        SCOPED_TRACE(w.what);
        try {
            s.Print(w.orientation, w.left, Inch, Inch, Inch);
            ADD_FAILURE() << "no error";
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), 380);
        }
        EXPECT_FALSE(QFile::exists(s.file));
    }
    EXPECT_TRUE(s.painted.empty());
}

TEST(GridPrinting, CancellingThePrintDialogPrintsNothing)
{
    PrintedGrid s(5);
    QString title;
    QTimer::singleShot(0, &s.grid, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            dialog->reject();
        }
    });
    EXPECT_FALSE(s.grid.PrintGrid(QStringLiteral("Keywords"), true, 1, Inch, Inch, Inch, Inch));
    EXPECT_FALSE(title.isEmpty());
    EXPECT_TRUE(s.painted.empty());
}

} // namespace GridPrintsPageAfterPageTest
