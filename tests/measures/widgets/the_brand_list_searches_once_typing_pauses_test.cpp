// The brand list searches the brands once its filter has rested 200 ms, shows
// the matching names sorted ignoring case with their ids, and moves its
// selection one row at a time without wrapping.
#include "BrandsFixture.h"

#include "TestSupport.h"
#include "measures/widgets/BrandsListBox.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace BrandsWidgetTest;

namespace {

// Runs a BrandsListBox without a dialog against a small set of brands made for each test. Use()
// chooses the brands and counts how often the list asks for them; Search() writes a filter and
// blocks until the list reports AfterUpdate, after which Rows() and the ids can be read. Use() has
// to come before Search(), as the list gets its brands from the source set there. The move cases
// reuse the same helpers with a row count, a starting row and a direction.
class BrandList : public ::testing::Test {
protected:
    void Use(const QStringList &names)
    {
        // No names means a null brand set, which stands for a missing brands file rather than for
        // an empty one.
        brands = names.isEmpty() ? nullptr : MakeBrands(names);
        // The source reads the member when it is called, so the count tells how many searches
        // really asked for brands.
        list.SetBrandsSource([this] {
            ++searches;
            return brands;
        });
    }
    // Writes the filter and waits for its search.
    void Search(const QString &text)
    {
        // The spy is in place before the filter is written, so the report cannot be missed. The
        // 2000 ms limit is far above the 200 ms rest and is reached only when no report comes.
        QSignalSpy updated(&list, &BrandsListBox::AfterUpdate);
        list.setFilter(text);
        ASSERT_TRUE(updated.wait(2000)) << text.toStdString();
    }
    QStringList Rows() const
    {
        QStringList rows;
        for (int16_t i = 0; i < list.ListCount(); ++i)
            rows << list.List(i);
        return rows;
    }

    BrandsListBox list;
    std::shared_ptr<BrandDS> brands;
    int searches = 0;
};

TEST_F(BrandList, an_empty_or_blank_filter_empties_the_list_and_still_reports)
{
    // The list is filled first, so that a blank filter has something to empty. Search() itself
    // fails if the blank filter brings no report.
    Use({QStringLiteral("Heinz Beans"), QStringLiteral("Heinz Soup")});
    Search(QStringLiteral("heinz"));
    ASSERT_EQ(list.ListCount(), 2);
    for (const QString &blank : {QString(), QStringLiteral("   ")}) {
        Search(blank);
        EXPECT_EQ(list.ListCount(), 0) << '"' << blank.toStdString() << '"';
    }
}

TEST_F(BrandList, three_quick_writes_search_once_with_the_last)
{
    Use({QStringLiteral("Heinz Beans"), QStringLiteral("Kraft Cheese"), QStringLiteral("Kellogg Flakes")});
    QSignalSpy updated(&list, &BrandsListBox::AfterUpdate);
    QElapsedTimer clock;
    clock.start();
    list.setFilter(QStringLiteral("heinz"));
    // A pause of 100 ms is shorter than the 200 ms rest, so each write starts the wait again: with
    // writes at about 0, 100 and 200 ms, the search comes at about 400 ms.
    QTest::qWait(100);
    list.setFilter(QStringLiteral("kraft"));
    QTest::qWait(100);
    list.setFilter(QStringLiteral("kellogg"));
    const qint64 lastWrite = clock.elapsed();
    ASSERT_TRUE(updated.wait(2000));
    // The limit is 190 and not 200, which leaves room for a timer that fires slightly early.
    EXPECT_GE(clock.elapsed() - lastWrite, 190);
    // A search still pending from the first two writes would show up in this extra wait and raise
    // both counts.
    QTest::qWait(300);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("Kellogg Flakes")});
}

TEST_F(BrandList, more_than_two_hundred_matches_show_two_hundred_and_one)
{
    QStringList names;
    // All 250 names match, so the count of 201 below comes from the list's own limit.
    for (int i = 0; i < 250; ++i)
        names << QStringLiteral("Acme product %1").arg(i);
    Use(names);
    Search(QStringLiteral("acme"));
    EXPECT_EQ(list.ListCount(), 201);
}

TEST_F(BrandList, repeated_blanks_find_what_single_ones_do)
{
    // The last two names each hold just one of the two words, so a row has to match both words to
    // be listed.
    Use({QStringLiteral("Heinz Baked Beans"), QStringLiteral("Heinz Soup"), QStringLiteral("Baked Pie")});
    Search(QStringLiteral("heinz baked"));
    const QStringList single = Rows();
    ASSERT_EQ(single, QStringList{QStringLiteral("Heinz Baked Beans")});
    Search(QStringLiteral("   heinz    baked  "));
    EXPECT_EQ(Rows(), single);
}

TEST_F(BrandList, rows_sort_ignoring_case_and_equal_names_keep_their_own_ids)
{
    // The ids follow the order given here, from 1001 for "zest tea" to 1005 for "Bright Tea".
    // Sorted, the rows must still carry them: "apple tea" comes first with 1003.
    Use({QStringLiteral("zest tea"), QStringLiteral("Tea Co"), QStringLiteral("apple tea"), QStringLiteral("Tea Co"),
         QStringLiteral("Bright Tea")});
    Search(QStringLiteral("tea"));
    EXPECT_EQ(Rows(), (QStringList{"apple tea", "Bright Tea", "Tea Co", "Tea Co", "zest tea"}));
    QStringList ids;
    for (int16_t i = 0; i < list.ListCount(); ++i)
        ids << list.EAN(i);
    EXPECT_EQ(ids.mid(0, 2), (QStringList{"1003", "1005"}));
    // The order of the two equal names is not fixed, so their ids are sorted before they are
    // compared.
    QStringList equalNames = {ids.at(2), ids.at(3)};
    equalNames.sort();
    EXPECT_EQ(equalNames, (QStringList{"1002", "1004"}));
    EXPECT_EQ(ids.at(4), QStringLiteral("1001"));
    // A search selects no row, and without a selected row the text is empty.
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.Text(), QString());
}

TEST_F(BrandList, without_a_brands_file_every_search_ends_empty_and_reports)
{
    Use({});
    Search(QStringLiteral("heinz"));
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(searches, 1);
}

// One move: the number of rows listed, the selected row before it, the direction and the selected
// row expected after it. An index of -1 means that no row is selected.
struct MoveCase {
    int rows;
    int16_t start;
    bool down;
    int16_t end;
};

class BrandListMoves : public BrandList, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(BrandListMoves, move_one_row_without_wrapping)
{
    QStringList names;
    for (int i = 0; i < GetParam().rows; ++i)
        names << QStringLiteral("Brand %1").arg(QChar(u'a' + i));
    // For zero rows the brands hold one name that the filter does not match. Passing no names
    // would test a missing brands file instead.
    Use(names.isEmpty() ? QStringList{QStringLiteral("Other")} : names);
    Search(names.isEmpty() ? QStringLiteral("none") : QStringLiteral("brand"));
    ASSERT_EQ(list.ListCount(), GetParam().rows);
    if (GetParam().start >= 0)
        list.setListIndex(GetParam().start);
    // The spy starts after the starting row is set, so it counts the move alone. A move that stays
    // on its row must not report a change.
    QSignalSpy changes(&list, &BrandsListBox::Change);
    if (GetParam().down)
        list.MoveDown1();
    else
        list.MoveUp1();
    EXPECT_EQ(list.ListIndex(), GetParam().end);
    EXPECT_EQ(changes.count(), GetParam().start == GetParam().end ? 0 : 1);
}

// With no row selected, both directions go to row 0. At either end the selection stays: down from
// 2 of 3 rows gives 2, and up from 0 gives 0.
INSTANTIATE_TEST_SUITE_P(Moves, BrandListMoves,
                         ::testing::Values(MoveCase{0, -1, true, -1}, MoveCase{0, -1, false, -1},
                                           MoveCase{3, -1, true, 0}, MoveCase{3, -1, false, 0},
                                           MoveCase{3, 0, true, 1}, MoveCase{3, 2, true, 2},
                                           MoveCase{3, 2, false, 1}, MoveCase{3, 0, false, 0}));

TEST_F(BrandList, an_index_past_the_rows_is_reported_and_changes_nothing)
{
    Use({QStringLiteral("Brand a"), QStringLiteral("Brand b")});
    Search(QStringLiteral("brand"));
    list.setListIndex(1);
    {
        // The block limits how long reports are collected to the one call that must cause one.
        TestSupport::ExpectReports reports;
        // Two rows have the indexes 0 and 1, so 2 is the first index past the end.
        list.setListIndex(2);
        ASSERT_EQ(reports.Count(), 1);
        EXPECT_TRUE(reports.Signatures().first().endsWith(QStringLiteral("BLB823787234")))
            << reports.Signatures().first().toStdString();
    }
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(list.Text(), QStringLiteral("Brand b"));
}

} // namespace
