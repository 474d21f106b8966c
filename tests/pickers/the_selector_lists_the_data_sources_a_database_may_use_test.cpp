// The data-source selector's rows: which installed data sources a database is
// offered (its own published one never, the edition's and the variant's rules,
// a country filter), remembered ticks listed whatever the rules say, and the
// rows in ordinal name order.
#include "TestSupport.h"

#include "pickers/SelectorRows.h"
#include "tests/common/CommonTestSupport.h"
#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

namespace TheSelectorListsTheDataSourcesTest {
namespace {

InstalledDataSource Source(int32_t id, int16_t country = -1, const char *name = nullptr)
{
    return {id, name ? QString::fromUtf8(name) : QStringLiteral("DS ") + QString::number(id), country};
}

// The ids of the listed rows, in the server's order (the names sort as the ids do).
QVector<int32_t> listedIds(const QVector<InstalledDataSource> &installed, const DataSourceOfferRules &rules)
{
    QVector<int32_t> hidden;
    QVector<SelectorRow> rows;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so compiles only in a
    // void function. No ticks and no hidden ids go in, so the rules alone decide what is listed.
    EXPECT_TRUE(FillSelectorRows(&installed, {}, hidden, rules, rows));
    QVector<int32_t> ids;
    for (const SelectorRow &row : rows)
        ids << row.id;
    // Rows arrive in name order, where "DS 11" precedes "DS 2"; sorting by number gives the
    // ascending ids that the expected lists are written in.
    std::sort(ids.begin(), ids.end());
    return ids;
}

DataSourceOfferRules Rules(bool cibolux, bool qpk = false, const char *publishId = "", int32_t country = -1)
{
    DataSourceOfferRules rules;
    rules.isCibolux = cibolux;
    rules.isQpkEditionDatabase = qpk;
    rules.publishId = QString::fromLatin1(publishId);
    rules.country = country;
    return rules;
}

TEST(SelectorOffers, EachDatabaseItsOwnDataSources)
{
    // 2047 and 2048 differ only in their id, yet a QPK-edition database lists just 2048. A high id
    // is not enough there, as 818823667 and 826511211 are left out too.
    const QVector<InstalledDataSource> installed = {
        Source(1, 61),    Source(2, 64),          Source(5, 1),          Source(11, 61),        Source(12, 61),
        Source(13, 61),   Source(14, 61),         Source(15, 1),         Source(1500),          Source(2047),
        Source(2048),     Source(5000, 61),       Source(1527061071, 61), Source(826511211, 61),
        Source(1671994181, 61), Source(818823667, 1), Source(1655413205, 61),
    };
    // The rules combine: 14 and 1655413205 are dropped for Cibolux but listed for a QPK-edition
    // database even with isCibolux set, and a publish id takes its own source out of either list.
    // Country 61 removes 2 (country 64) and 5, 15 and 818823667 (country 1), but keeps 1500, 2047
    // and 2048, whose country is unknown. Country 0 filters as little as -1 does.
    const struct {
        const char *what;
        DataSourceOfferRules rules;
        QVector<int32_t> listed;
    } cases[] = {
        {"Cibolux drops 14 and 1655413205", Rules(true),
         {1, 2, 5, 11, 12, 13, 15, 1500, 2047, 2048, 5000, 818823667, 826511211, 1527061071, 1671994181}},
        {"Menuvo keeps them", Rules(false),
         {1, 2, 5, 11, 12, 13, 14, 15, 1500, 2047, 2048, 5000, 818823667, 826511211, 1527061071, 1655413205,
          1671994181}},
        {"the publish id is not listed", Rules(false, false, "12"),
         {1, 2, 5, 11, 13, 14, 15, 1500, 2047, 2048, 5000, 818823667, 826511211, 1527061071, 1655413205,
          1671994181}},
        {"a QPK-edition database", Rules(true, true), {11, 12, 14, 2048, 5000, 1655413205}},
        {"a QPK-edition database of either variant", Rules(false, true), {11, 12, 14, 2048, 5000, 1655413205}},
        {"a published QPK-edition database", Rules(true, true, "2048"), {11, 12, 14, 5000, 1655413205}},
        {"country 61 and the unknown countries above 1024", Rules(false, false, "", 61),
         {1, 11, 12, 13, 14, 1500, 2047, 2048, 5000, 826511211, 1527061071, 1655413205, 1671994181}},
        {"country 1", Rules(true, false, "", 1), {5, 15, 1500, 2047, 2048, 818823667}},
        {"country 0 is no filter", Rules(true, false, "", 0),
         {1, 2, 5, 11, 12, 13, 15, 1500, 2047, 2048, 5000, 818823667, 826511211, 1527061071, 1671994181}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(listedIds(installed, c.rules), c.listed) << c.what;
}

TEST(SelectorOffers, AnUnknownCountryAtOrBelow1024IsFiltered)
{
    // Two conditions together let a data source through a country filter it does not match: its
    // country is unknown and its id is above 1024. So 1024 fails, 1025 passes, and 1025 with the
    // known country 64 fails.
    EXPECT_FALSE(DataSourceIsOffered(1024, -1, Rules(false, false, "", 61)));
    EXPECT_TRUE(DataSourceIsOffered(1025, -1, Rules(false, false, "", 61)));
    EXPECT_FALSE(DataSourceIsOffered(1025, 64, Rules(false, false, "", 61)));
}

TEST(SelectorOffers, RulesWithoutASessionHaveNoPublishIdNorEditionAndFollowTheVariant)
{
    {
        CommonTest::RunAs cibolux(QStringLiteral("cibolux"));
        const DataSourceOfferRules rules = DataSourceOfferRulesFor(nullptr, 61);
        EXPECT_TRUE(rules.isCibolux);
        EXPECT_FALSE(rules.isQpkEditionDatabase);
        EXPECT_EQ(rules.publishId, QString());
        EXPECT_EQ(rules.country, 61);
    }
    CommonTest::RunAs menuvo(QStringLiteral("menuvo"));
    EXPECT_FALSE(DataSourceOfferRulesFor(nullptr, -1).isCibolux);
}

TEST(SelectorRemembers, TicksListedWhateverTheRulesAndTheRestHandedBack)
{
    const QVector<InstalledDataSource> installed = {Source(14, 61, "Fourteen"), Source(3, 679, "Pacific"),
                                                    Source(1, 61, "Australian")};
    // 14 is ticked in the list before the fill, 3 was ticked but hidden, 777
    // is not installed at all, 1 is offered and not ticked.
    QVector<int32_t> hidden = {777, 3};
    QVector<SelectorRow> rows;
    // hidden is both read and rewritten. Cibolux would drop 14 and country 61 would drop 3, but a
    // tick from either list puts them in the rows. 3 then leaves hidden because its row carries
    // the tick, and 777, which has no row, stays there so that its tick is not lost.
    ASSERT_TRUE(FillSelectorRows(&installed, {14}, hidden, Rules(true, false, "", 61), rows));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].text, QStringLiteral("Australian"));
    EXPECT_FALSE(rows[0].ticked);
    EXPECT_EQ(rows[1].text, QStringLiteral("Fourteen"));
    EXPECT_TRUE(rows[1].ticked);
    EXPECT_EQ(rows[2].text, QStringLiteral("Pacific"));
    EXPECT_TRUE(rows[2].ticked);
    EXPECT_EQ(hidden, QVector<int32_t>{777});
}

TEST(SelectorRemembers, ATickAlreadyRememberedIsAnAssertion)
{
    const QVector<InstalledDataSource> installed = {Source(5, 1)};
    QVector<int32_t> hidden = {5};
    QVector<SelectorRow> rows;
    TestSupport::ExpectReports reports;
    // 5 is both ticked in the list and remembered as hidden. That is reported once, and the fill
    // still completes, with one ticked row and the duplicate removed from hidden.
    FillSelectorRows(&installed, {5}, hidden, Rules(true), rows);
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().first().contains(QStringLiteral("CXL8287387")));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].ticked);
    EXPECT_TRUE(hidden.isEmpty());
}

TEST(SelectorRemembers, WithoutAServerNothingIsListedAndTheRememberedTicksStay)
{
    QVector<int32_t> hidden = {9, 4};
    // The leftover row shows that rows is cleared even when the fill fails. hidden stays {9, 4}:
    // the tick 1 passed in is not added to it.
    QVector<SelectorRow> rows = {{QStringLiteral("old"), 1, true}};
    EXPECT_FALSE(FillSelectorRows(nullptr, {1}, hidden, Rules(true), rows));
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(hidden, (QVector<int32_t>{9, 4}));
    EXPECT_TRUE(InstalledDataSourcesOf(nullptr).isEmpty());
}

TEST(SelectorOrder, CapitalsBeforeSmallLettersAndEmptyTextsLast)
{
    // The expected order follows character codes: the digit 3, then B and Z, then a and b. Source
    // 3 takes its place by the text "3" that stands in for its empty name.
    const QVector<InstalledDataSource> installed = {Source(1, 61, "apple"), Source(2, 61, "Banana"),
                                                    Source(3, 61, ""), Source(4, 61, "Zucchini"),
                                                    Source(5, 61, "banana")};
    QVector<int32_t> hidden;
    QVector<SelectorRow> rows;
    ASSERT_TRUE(FillSelectorRows(&installed, {}, hidden, Rules(false), rows));
    QStringList texts;
    for (const SelectorRow &row : rows)
        texts << row.text;
    // A data source without a name is listed by its id, never as a filler row.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("3"), QStringLiteral("Banana"), QStringLiteral("Zucchini"),
                                  QStringLiteral("apple"), QStringLiteral("banana")}));

    // An empty text is compared as ten z's followed by its row in three digits, so row 7 equals
    // "zzzzzzzzzz007". The row counts only then: "same" in rows 4 and 2 gives 0. By character code
    // both ~ (0x7E) and é (0xE9) come after z (0x7A), which puts "~tilde" after the filler and
    // "été" after "zoo".
    const struct {
        const char *a;
        int32_t rowA;
        const char *b;
        int32_t rowB;
        int expected;
    } cases[] = {
        {"Banana", 0, "apple", 1, -1},
        {"apple", 0, "Banana", 1, 1},
        {"same", 4, "same", 2, 0},
        {"", 1, "zzzzzzzzzz", 0, 1},        // "zzzzzzzzzz001" after "zzzzzzzzzz"
        {"", 2, "", 10, -1},                // "…002" before "…010"
        {"", 7, "zzzzzzzzzz007", 0, 0},
        {"", 0, "~tilde", 1, -1},           // by character code
        {"\xC3\xA9t\xC3\xA9", 0, "zoo", 1, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CompareSelectorNames(QString::fromUtf8(c.a), c.rowA, QString::fromUtf8(c.b), c.rowB), c.expected)
            << c.a << " / " << c.b;
}

} // namespace
} // namespace TheSelectorListsTheDataSourcesTest
