/*
 * Checks a collection that keeps its items in the order they were added and also finds them by
 * key, ignoring letter case unless told otherwise. The later tests change it from inside its own
 * ForEach, where removing the current item, one still ahead or all of them must leave the walk
 * intact.
 */
#include "common/KeyedCollection.h"

#include <gtest/gtest.h>

TEST(KeyedCollection, KeepsOrderAndIgnoresCaseOfKeys)
{
    KeyedCollection<QString> c;
    c.Add("Beta", "b");
    c.Add("alpha", "a");
    // An item without a key is reached by position and shows up as "" in Keys().
    c.Add("z");
    EXPECT_EQ(c.Count(), 3);
    EXPECT_EQ(c.Item("ALPHA"), "a");
    EXPECT_EQ(c.At(0), "b");
    EXPECT_EQ(c.At(2), "z");
    EXPECT_EQ(c.Keys(), QStringList({"Beta", "alpha", ""}));
}

TEST(KeyedCollection, RefusesADuplicateKey)
{
    KeyedCollection<int> c;
    c.Add("Key", 1);
    try {
        c.Add("KEY", 2);
        FAIL();
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), 457);
    }
    // The refused item must not have been stored.
    EXPECT_EQ(c.Count(), 1);

    KeyedCollection<int> exact(false);
    exact.Add("Key", 1);
    exact.Add("KEY", 2);
    EXPECT_EQ(exact.Item("KEY"), 2);
    EXPECT_THROW(exact.Item("key"), CxError);
}

TEST(KeyedCollection, RemovesWhileWalking)
{
    KeyedCollection<int> c;
    for (int i = 0; i < 6; ++i)
        c.Add(QString::number(i), i);
    QList<int> seen;
    // At 1 the item 3 is removed before its turn and never seen; 0, 2 and 4 are seen first and
    // then removed, which leaves 1 and 5.
    c.ForEach([&](const QString &key, int &v) {
        seen << v;
        if (v % 2 == 0)
            c.Remove(key);     // the current item
        if (v == 1)
            c.Remove("3");     // an item still ahead
    });
    EXPECT_EQ(seen, QList<int>({0, 1, 2, 4, 5}));
    EXPECT_EQ(c.Keys(), QStringList({"1", "5"}));
    c.Add("3", 3); // a removed key may be added again
    EXPECT_EQ(c.Count(), 3);
}

TEST(KeyedCollection, ClearEmptiesAndKeysCanReturn)
{
    KeyedCollection<int> c;
    for (int i = 0; i < 4; ++i)
        c.Add(QString::number(i), i);
    c.Clear();
    EXPECT_EQ(c.Count(), 0);
    EXPECT_FALSE(c.Contains("2"));
    c.Add("2", 2);
    c.ForEach([&](const QString &, int &) { c.Clear(); });
    EXPECT_TRUE(c.IsEmpty());
}
