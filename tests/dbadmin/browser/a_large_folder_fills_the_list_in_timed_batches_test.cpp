// A folder with more documents than a tenth of a second can list is added to
// the list over several batches, each stopping once its time is spent, so the
// window keeps answering; the clock here costs a fixed time per look.
#include "dbadmin/browser/DocumentListRules.h"

#include <gtest/gtest.h>

namespace {

using namespace DocumentList;

struct BatchCase {
    int rows;
    double secondsPerLook;
    std::vector<int> perBatch;
};

class TimedBatches : public ::testing::TestWithParam<BatchCase> {};

TEST_P(TimedBatches, EachBatchStopsWhenItsTimeIsSpent)
{
    const BatchCase &c = GetParam();
    std::vector<Row> rows(static_cast<size_t>(c.rows));
    for (int i = 0; i < c.rows; ++i)
        rows[static_cast<size_t>(i)].name = QStringLiteral("Doc %1").arg(i);
    BatchLoader loader;
    loader.Start(rows, QString(), kNameOnly);
    double now = 0;
    const Clock clock = [&] { return now += c.secondsPerLook; };
    std::vector<int> perBatch;
    QStringList order;
    bool more = true;
    while (more && perBatch.size() < 100) {
        int added = 0;
        more = loader.LoadBatch(clock, [&](const Row &row, const QString &) {
            ++added;
            order << row.name;
        });
        perBatch.push_back(added);
    }
    EXPECT_EQ(perBatch, c.perBatch);
    EXPECT_EQ(loader.RowsLoaded(), c.rows);
    EXPECT_TRUE(loader.Done());
    ASSERT_EQ(order.size(), c.rows);
    for (int i = 0; i < c.rows; ++i)
        EXPECT_EQ(order[i], QStringLiteral("Doc %1").arg(i));
}

INSTANTIATE_TEST_SUITE_P(Table, TimedBatches,
                         ::testing::Values(BatchCase{10, 0.03, {3, 3, 3, 1}}, BatchCase{10, 0.0, {10}},
                                           // A row that alone outlasts the budget still goes in.
                                           BatchCase{3, 0.06, {1, 1, 1}}, BatchCase{0, 0.03, {0}}));

} // namespace
