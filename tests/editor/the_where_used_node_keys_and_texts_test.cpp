// What the where-used tree's nodes carry: keys that give their food back, the
// root's sentence, and the quantity in brackets only when there is one.
#include "editor/WhereUsedNodes.h"

#include <gtest/gtest.h>

namespace TheWhereUsedNodeKeysAndTextsTest {
namespace {

using namespace WhereUsedNodes;

// A key is "D", the food key, "-" and a number. The food key may contain a colon, and the number
// may be as large as an int32_t allows; both must leave the food readable.
TEST(TheWhereUsedNodeKeys, GiveTheirFoodKeyBack)
{
    struct Case {
        QString food;
        int32_t number;
        QString key;
    };
    const Case cases[] = {
        {QStringLiteral("1234"), 0, QStringLiteral("D1234-0")},
        {QStringLiteral("1001:4"), 2147483647, QStringLiteral("D1001:4-2147483647")},
        {QStringLiteral("7"), 55, QStringLiteral("D7-55")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NodeKey(c.food, c.number), c.key);
        EXPECT_EQ(FoodKeyOf(c.key), c.food);
        EXPECT_TRUE(KeyHasFood(c.key, c.food)) << c.key.toStdString();
    }
    // An empty key gives an empty food key.
    EXPECT_EQ(FoodKeyOf(QString()), QString());
}

// The whole food key is compared, so 12 and 123 do not match in either direction. Case is ignored,
// which lets a key starting with "d" match too.
TEST(TheWhereUsedNodeKeys, NameTheirFoodWholeAndInAnyCase)
{
    EXPECT_TRUE(KeyHasFood(QStringLiteral("d12-9"), QStringLiteral("12")));
    EXPECT_FALSE(KeyHasFood(QStringLiteral("D123-9"), QStringLiteral("12")));
    EXPECT_FALSE(KeyHasFood(QStringLiteral("D12-9"), QStringLiteral("123")));
    EXPECT_FALSE(KeyHasFood(QString(), QStringLiteral("12")));
}

// The first letter after any leading blanks is raised and the rest lowered; the blanks themselves
// stay.
TEST(TheWhereUsedNodeTexts, PutTheRootInSentenceCase)
{
    EXPECT_EQ(RootText(QStringLiteral("apple PIE")), QStringLiteral("Apple pie is used in:"));
    EXPECT_EQ(RootText(QStringLiteral("  ham")), QStringLiteral("  Ham is used in:"));
    EXPECT_EQ(RootText(QString()), QStringLiteral(" is used in:"));
}

// Blanks count only in deciding whether there is a quantity: " 2 cups " keeps its own inside the
// brackets, while three blanks give no brackets.
TEST(TheWhereUsedNodeTexts, BracketTheQuantityAsStoredUnlessBlank)
{
    struct Case {
        QString quantity;
        QString text;
    };
    const Case cases[] = {
        {QStringLiteral("100 g"), QStringLiteral("Stew  [100 g]")},
        {QStringLiteral(" 2 cups "), QStringLiteral("Stew  [ 2 cups ]")},
        {QString(), QStringLiteral("Stew")},
        {QStringLiteral("   "), QStringLiteral("Stew")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UseText(QStringLiteral("Stew"), c.quantity), c.text) << c.quantity.toStdString();
}

} // namespace
} // namespace TheWhereUsedNodeKeysAndTextsTest
