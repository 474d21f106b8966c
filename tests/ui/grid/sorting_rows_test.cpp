/*
 * Sorts small grids and checks the resulting order, what travels with the rows and what the owner
 * hears. Texts go into column 1 under a header row, and column 2 keeps each row's first position,
 * which tells equal texts apart afterwards. Built-in orders compare cells themselves, while the
 * custom order asks a handler for each pair. Handlers can also replace the order before the sort
 * starts or throw in the middle of it, and the rows must survive both.
 */
#include "GridFixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <stdexcept>

using GridFixture::Column;

namespace {

// A grid with the header row and one scrollable row per text, the text in
// column 1 and the row's first position in column 2.
void fillColumn(GridModel &grid, const QStringList &texts)
{
    // The grid is cut to its header row first, so each AddItem appends from row 1 on. The leading
    // tab in the added text leaves column 0 empty.
    grid.SetCols(3);
    grid.SetRows(1);
    for (qsizetype i = 0; i < texts.size(); ++i)
        grid.AddItem(QStringLiteral("\t%1\t%2").arg(texts[i]).arg(i + 1));
}

} // namespace

TEST(GridModelSort, BuiltInOrdersSortTheScrollableRowsByTheirKind)
{
    // Holds two pairs that tie under some orders: "10" and "1e1" as numbers, "b" and "B" without
    // regard to case. Both pairs show whether ties keep their order, in descending sorts too.
    const QStringList mixed{"10", "b", "9", "B", "", "-2.5", "a", "1e1"};
    struct Case {
        int16_t order;
        QStringList expected;
    };
    const Case cases[] = {
        // Numbers by value before texts; texts without regard to case; equal keys keep their order.
        {GridCodes::SortGenericAscending, {"-2.5", "9", "10", "1e1", "", "a", "b", "B"}},
        {GridCodes::SortGenericDescending, {"b", "B", "a", "", "10", "1e1", "9", "-2.5"}},
        // Texts that are no numbers count as 0.
        {GridCodes::SortNumericAscending, {"-2.5", "b", "B", "", "a", "9", "10", "1e1"}},
        {GridCodes::SortStringNoCaseAscending, {"", "-2.5", "10", "1e1", "9", "a", "b", "B"}},
        {GridCodes::SortStringAscending, {"", "-2.5", "10", "1e1", "9", "B", "a", "b"}},
        {GridCodes::SortStringDescending, {"b", "a", "B", "9", "1e1", "10", "-2.5", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.order);
        GridModel grid;
        fillColumn(grid, mixed);
        // This text would come last in an ascending sort if the header took part.
        grid.SetTextMatrix(0, 1, QStringLiteral("zzz header"));
        grid.Sort(c.order, 1);
        EXPECT_EQ(Column(grid, 1), c.expected);
        EXPECT_EQ(grid.TextMatrix(0, 1), "zzz header");
    }
}

TEST(GridModelSort, ARunOfKeyColumnsSortsByTheFirstThenTheNext)
{
    GridModel grid;
    grid.SetCols(3);
    grid.SetRows(1);
    for (const char *row : {"\tb\t2", "\ta\t3", "\tb\t1", "\ta\t1"})
        grid.AddItem(QString::fromLatin1(row));
    // Columns 1 to 2 are the keys: the two "a" rows come first, and within them 1 goes before 3.
    grid.Sort(GridCodes::SortGenericAscending, 1, 2);
    EXPECT_EQ(grid.BlockText(1, 1, 4, 2), QStringLiteral("a\t1\ra\t3\rb\t1\rb\t2"));
}

TEST(GridModelSort, ACustomCompareKeepsEqualRowsInTheirOrder)
{
    GridModel grid;
    // Meal times with the rows' first positions; equal times must keep their order.
    fillColumn(grid, {"12", "8", "12", "8", "18", "12", "8"});
    int asked = 0;
    // The handler gets row numbers and reads the texts through the grid, so the rows must stay
    // where they are until the comparing is done. A negative cmp puts row1 first.
    QObject::connect(&grid, &GridModel::Compare, [&](int32_t row1, int32_t row2, int32_t &cmp) {
        ++asked;
        const int a = grid.TextMatrix(row1, 1).toInt();
        const int b = grid.TextMatrix(row2, 1).toInt();
        cmp = a < b ? -1 : (a > b ? 1 : 0);
    });
    grid.Sort(GridCodes::SortCustom);
    EXPECT_GT(asked, 0);
    EXPECT_EQ(Column(grid, 1), (QStringList{"8", "8", "8", "12", "12", "12", "18"}));
    // The three 8s began at positions 2, 4 and 7 and must still be in that sequence, as must the
    // 12s from 1, 3 and 6.
    EXPECT_EQ(Column(grid, 2), (QStringList{"2", "4", "7", "1", "3", "6", "5"}));
}

TEST(GridModelSort, OwnersFollowTheRowsAndTheCursorStaysOnItsRow)
{
    GridModel grid;
    fillColumn(grid, {"c", "a", "d", "b"});
    for (int32_t r = 1; r <= 4; ++r)
        grid.SetRowData(r, Variant(grid.TextMatrix(r, 1)));
    grid.Select(3, 1, 3, 1); // on "d"
    QVector<int32_t> reordered;
    QStringList events;
    QObject::connect(&grid, &GridModel::BeforeSort, [&](int32_t, int16_t &) { events << "before"; });
    QObject::connect(&grid, &GridModel::RowsReordered, [&](const QVector<int32_t> &oldRows) {
        events << "reordered";
        reordered = oldRows;
    });
    QObject::connect(&grid, &GridModel::AfterSort, [&](int32_t col, int16_t order) {
        events << QStringLiteral("after %1 %2").arg(col).arg(order);
    });
    int cursorEvents = 0;
    QObject::connect(&grid, &GridModel::RowColChange, [&] { ++cursorEvents; });

    grid.Sort(GridCodes::SortStringAscending, 1);
    EXPECT_EQ(events, (QStringList{"before", "reordered", "after 1 7"}));
    // Each entry is the old row now standing at that index, with the fixed row 0 included. Old row
    // 2 ("a") is at 1, old 4 ("b") at 2, old 1 ("c") at 3 and old 3 ("d") at 4.
    EXPECT_EQ(reordered, (QVector<int32_t>{0, 2, 4, 1, 3}));
    for (int32_t r = 1; r <= 4; ++r)
        EXPECT_EQ(grid.RowData(r).ToString(), grid.TextMatrix(r, 1));
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.Text(), "d");
    EXPECT_EQ(cursorEvents, 0);

    // Already in order: nothing moves and no owner is told.
    events.clear();
    grid.Sort(GridCodes::SortStringAscending, 1);
    EXPECT_EQ(events, (QStringList{"before", "after 1 7"}));
}

TEST(GridModelSort, BeforeSortMayChangeTheOrderOrSortNothing)
{
    GridModel grid;
    fillColumn(grid, {"b", "c", "a"});
    int16_t replacement = GridCodes::SortStringDescending;
    // The order arrives by reference, so the handler's value replaces the caller's. The variable
    // is captured by reference too, which lets the test change it between sorts.
    QObject::connect(&grid, &GridModel::BeforeSort, [&](int32_t, int16_t &order) { order = replacement; });
    grid.Sort(GridCodes::SortStringAscending, 1);
    EXPECT_EQ(Column(grid, 1), (QStringList{"c", "b", "a"}));
    replacement = GridCodes::SortNone;
    grid.Sort(GridCodes::SortStringAscending, 1);
    // Had the requested ascending order run, this would read a, b, c.
    EXPECT_EQ(Column(grid, 1), (QStringList{"c", "b", "a"}));
}

TEST(GridModelSort, AFailingOrContradictoryCompareLeavesTheRowsWhole)
{
    GridModel grid;
    QStringList texts;
    // 17 and 40 share no factor, so this gives each number from 0 to 39 once, in mixed order.
    for (int i = 0; i < 40; ++i)
        texts << QString::number((i * 17) % 40);
    fillColumn(grid, texts);
    int asked = 0;
    bool fail = true;
    QObject::connect(&grid, &GridModel::Compare, [&](int32_t, int32_t, int32_t &cmp) {
        // Sorting 40 rows takes at least 39 comparisons, so the 30th is certain to come and falls
        // in the middle of the sort.
        if (fail && ++asked == 30)
            throw std::runtime_error("handler failed");
        static int answer = 0;
        cmp = (answer++ % 3) - 1; // answers that contradict each other
    });
    EXPECT_THROW(grid.Sort(GridCodes::SortCustom), std::runtime_error);
    // Compared in order: a sort that throws must not have moved a single row.
    EXPECT_EQ(Column(grid, 1), texts);

    fail = false;
    grid.Sort(GridCodes::SortCustom);
    // Contradictory answers define no order, so both lists are sorted before comparing. This
    // proves that no row was lost or doubled, whatever sequence came out.
    QStringList after = Column(grid, 1);
    QStringList before = texts;
    after.sort();
    before.sort();
    EXPECT_EQ(after, before);
}
