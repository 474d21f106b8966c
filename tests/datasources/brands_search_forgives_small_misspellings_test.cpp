// The brand search as the brand list box uses it: every search word must be
// near a word of the name (longer words forgive more, the first two letters
// never), results come in the first word's order and stop one past the limit.
#include "BrandsTestSupport.h"

namespace BrandsSearchForgivesSmallMisspellingsTest {

using namespace BrandsTest;

namespace {

struct Search {
    QVector<int32_t> positions{-7};
    bool found = false;
};

Search Find(BrandDS &brands, const QString &text, int16_t limitTo = 200)
{
    Search s;
    s.found = true;
    brands.FindMatches(text, s.positions, s.found, limitTo);
    return s;
}

} // namespace

TEST(BrandSearch, DietColaFindsNamesHoldingBothWordsInTheFirstWordsOrder)
{
    BrandDS brands;
    FillBrands(brands, {QStringLiteral("Cola Diet"), QStringLiteral("Diet Lemonade"), QStringLiteral("DIET COLA"),
                        QStringLiteral("Diet Cola"), QStringLiteral("Cola Classic"), QStringLiteral("Deit Cola"),
                        QStringLiteral("Diets Colas")});
    const Search s = Find(brands, QStringLiteral("diet cola"));
    EXPECT_TRUE(s.found);
    // "Diet" (entries 1, 2 and 4) comes before "DIET" (entry 3) in the word list.
    EXPECT_EQ(s.positions, (QVector<int32_t>{1, 4, 3}));
    EXPECT_EQ(Find(brands, QStringLiteral("  diet    cola ")).positions, (QVector<int32_t>{1, 4, 3}));
    EXPECT_EQ(Find(brands, QStringLiteral("cola diet")).positions, (QVector<int32_t>{1, 4, 3}));
}

TEST(BrandSearch, LongerWordsAllowMoreEditsButNeverInTheFirstTwoLetters)
{
    const struct {
        const char *indexed;
        const char *sought;
        bool matches;
    } cases[] = {
        {"Abc", "aBC", true},            // up to 3 letters: exact, any case
        {"Abc", "abd", false},
        {"A", "a", true},
        {"Ab", "a", false},
        {"Abcd", "abce", false},         // 4 letters: still exact
        {"Fanda", "fanta", true},        // 5 to 9 letters: 1 edit
        {"Fandaa", "fanta", false},
        {"Chocolatte", "chocolate", true},   // 9 letters: 1 edit
        {"Chocolattte", "chocolate", false},
        {"Chocolat", "chocolat", true},
        {"Chocolat", "chocolates", true},    // 10 letters: 2 edits
        {"Chocola", "chocolates", false},
        {"Chxcolates", "chocolates", true},
        {"Xhocolates", "chocolates", false}, // first letter: never
        {"Cjocolates", "chocolates", false}, // second letter: never
        {"Hcocolates", "chocolates", false},
        {"Chocolatesxxxxxxx", "chocolatesxxxxx", true}, // 15 letters: 3 edits
        {"Chocolatesxxxxxxxx", "chocolatesxxxxx", true},
        {"Chocolatesxxxxxxxxx", "chocolatesxxxxx", false},
    };
    for (const auto &c : cases) {
        BrandDS brands;
        FillBrands(brands, {QStringLiteral("Other"), QString::fromLatin1(c.indexed)});
        const Search s = Find(brands, QString::fromLatin1(c.sought));
        EXPECT_EQ(s.found, c.matches) << c.indexed << " / " << c.sought;
        EXPECT_EQ(s.positions, c.matches ? QVector<int32_t>{2} : QVector<int32_t>{0}) << c.indexed << " / " << c.sought;
    }
}

TEST(BrandSearch, OneWordInThreeCasesIsThreeIndexedWordsAndEachFindsAll)
{
    BrandDS brands;
    FillBrands(brands, {QStringLiteral("Pepsi Max"), QStringLiteral("PEPSI Light"), QStringLiteral("pepsi"),
                        QStringLiteral("Fanta")});
    for (const char *word : {"pepsi", "PEPSI", "Pepsi", "pEPSi"})
        EXPECT_EQ(Find(brands, QString::fromLatin1(word)).positions, (QVector<int32_t>{1, 2, 3})) << word;
}

TEST(BrandSearch, StopsOnePastTheLimit)
{
    const struct {
        int matching;
        int16_t limitTo;
        int expected;
    } cases[] = {{500, 200, 201}, {201, 200, 201}, {200, 200, 200}, {3, 0, 1}, {1, 0, 1}};
    for (const auto &c : cases) {
        QStringList names;
        for (int k = 0; k < c.matching; ++k)
            names << QStringLiteral("Brand %1").arg(k);
        BrandDS brands;
        FillBrands(brands, names + QStringList{QStringLiteral("Other")});
        const Search s = Find(brands, QStringLiteral("brand"), c.limitTo);
        EXPECT_TRUE(s.found) << c.matching;
        ASSERT_EQ(s.positions.size(), c.expected) << c.matching;
        for (int j = 0; j < c.expected; ++j)
            EXPECT_EQ(s.positions.at(j), j + 1);
    }
}

TEST(BrandSearch, NoMatchGivesZeroAndFalse)
{
    BrandDS brands;
    FillBrands(brands, {QStringLiteral("Fanta"), QStringLiteral("Sprite")});
    for (const char *text : {"cola", "fanta cola", "sprite fanta"}) {
        const Search s = Find(brands, QString::fromLatin1(text));
        EXPECT_FALSE(s.found) << text;
        EXPECT_EQ(s.positions, QVector<int32_t>{0}) << text;
    }
}

TEST(BrandSearch, AnEmptySearchLeavesTheCallersResults)
{
    BrandDS brands;
    FillBrands(brands, {QStringLiteral("Fanta")});
    for (const char *text : {"", "   "}) {
        QVector<int32_t> positions{4, 5};
        bool found = true;
        brands.FindMatches(QString::fromLatin1(text), positions, found, 200);
        EXPECT_TRUE(found);
        EXPECT_EQ(positions, (QVector<int32_t>{4, 5}));
    }
}

TEST(BrandSearch, TheIndexIsBuiltFromTheNamesOnFirstUseAndBySaving)
{
    BrandDS brands;
    FillBrands(brands, {QStringLiteral("Fanta")});
    EXPECT_EQ(Find(brands, QStringLiteral("fanta")).positions, QVector<int32_t>{1});
    // Add does not reach the built index; building it again does.
    brands.Add(0, QStringLiteral("Fanta Zero"), QString(), QString(), 7);
    EXPECT_EQ(Find(brands, QStringLiteral("fanta")).positions, QVector<int32_t>{1});
    brands.BuildWordIndex();
    EXPECT_EQ(Find(brands, QStringLiteral("fanta")).positions, (QVector<int32_t>{0, 1}));
    // A new allocation drops the index of the old entries.
    brands.Alloc(1);
    EXPECT_EQ(Find(brands, QStringLiteral("fanta")).positions, QVector<int32_t>{0});
}

TEST(BrandSearch, WordSetsKeepTheirOrderAndHoldEachPositionOnce)
{
    BrandDS brands;
    FillBrands(brands, {QStringLiteral("Kola Kola"), QStringLiteral("Cola"), QStringLiteral("Kola  Cola")});
    QVector<int32_t> set{2};
    brands.FindMatchesForWord(QStringLiteral("kola"), set);
    EXPECT_EQ(set, (QVector<int32_t>{2, 1, 3}));
    brands.FindMatchesForWord(QStringLiteral("cola"), set);
    EXPECT_EQ(set, (QVector<int32_t>{2, 1, 3}));

    // Word numbers in first-seen order: "" (entry 0), "Kola", "Cola", then the
    // empty word between the two blanks of entry 3 is "" again.
    QVector<int32_t> fresh;
    brands.AddWordEntries(fresh, 0);
    EXPECT_EQ(fresh, (QVector<int32_t>{0, 3}));
    brands.AddWordEntries(fresh, 2);
    EXPECT_EQ(fresh, (QVector<int32_t>{0, 3, 2}));
    EXPECT_THROW(brands.AddWordEntries(fresh, 3), CxError);
}

TEST(BrandExists, ComparesWholeNamesIgnoringCase)
{
    BrandDS brands;
    FillBrands(brands, {QStringLiteral("Diet Cola"), QStringLiteral("Crème Brûlée")});
    EXPECT_TRUE(brands.BrandExists(QStringLiteral("DIET COLA")));
    EXPECT_TRUE(brands.BrandExists(QStringLiteral("CRÈME BRÛLÉE")));
    EXPECT_FALSE(brands.BrandExists(QStringLiteral("Diet Col")));
    EXPECT_FALSE(brands.BrandExists(QStringLiteral("Diet Cola ")));
    // Position 0 of a tool-built file has an empty name.
    EXPECT_TRUE(brands.BrandExists(QString()));
}

} // namespace BrandsSearchForgivesSmallMisspellingsTest
