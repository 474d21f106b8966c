// The web database window's bar runs 0, 3, 6 ... 99 and then stays at 100,
// whatever the client says of its progress.
#include "dbadmin/rules/ServerProgressSteps.h"

#include <gtest/gtest.h>

TEST(WebDatabaseProgressBar, Reads99After33TicksAnd100FromThe34th)
{
    int32_t value = 0;
    for (int tick = 1; tick <= 40; ++tick) {
        const int32_t next = ServerProgress::NextValue(value, 100);
        EXPECT_GE(next, value) << tick;
        EXPECT_LE(next, 100) << tick;
        value = next;
        if (tick <= 33)
            EXPECT_EQ(value, 3 * tick) << tick;
        else
            EXPECT_EQ(value, 100) << tick;
    }
}

TEST(WebDatabaseProgressBar, StopsAtASmallerMaximum)
{
    struct Case {
        int32_t value, maximum, next;
    };
    const Case cases[] = {{0, 100, 3}, {98, 100, 100}, {100, 100, 100}, {9, 10, 10}, {0, 2, 2}};
    for (const Case &c : cases)
        EXPECT_EQ(ServerProgress::NextValue(c.value, c.maximum), c.next) << c.value << "/" << c.maximum;
}
