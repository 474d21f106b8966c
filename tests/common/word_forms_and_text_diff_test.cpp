// Plural and singular forms, edit distance and the change-report text diff.
#include "CommonTestSupport.h"

#include "common/WordForms.h"

using namespace GlobalX;

// The ending alone decides. A final y becomes "ies" unless a vowel stands before it, so "day" just
// takes an s while "y" by itself becomes "ies". Endings match in any case but are written in lower
// case, as "BERRies" shows.
TEST(WordForms, PluralByEnding)
{
    struct Case {
        QString in, out;
    } cases[] = {{"day", "days"},         {"berry", "berries"}, {"y", "ies"},         {"photos", "photoss"},
                 {"glass", "glasses"},    {"apples", "apples"}, {"tomato", "tomatos"}, {"", "s"},
                 {"bus", "bus"},          {"BERRY", "BERRies"},  {"moths", "mothss"}};
    for (const Case &c : cases)
        EXPECT_EQ(Plural(c.in), c.out) << c.in.toStdString();
}

// Not a mirror of Plural: empty text stays empty here but gains an s there. What remains of the
// word keeps its case.
TEST(WordForms, SingularByEnding)
{
    struct Case {
        QString in, out;
    } cases[] = {{"berries", "berry"}, {"tomatoes", "tomato"}, {"peaches", "peach"}, {"houses", "house"},
                 {"glasses", "glass"}, {"bus", "bus"},         {"rice", "rice"},     {"apples", "apple"},
                 {"shoes", "sho"},     {"", ""},               {"APPLES", "APPLE"}};
    for (const Case &c : cases)
        EXPECT_EQ(Singular(c.in), c.out) << c.in.toStdString();
}

TEST(WordForms, EditDistanceIgnoresCase)
{
    struct Case {
        QString a, b;
        int distance;
    } cases[] = {{"Cheese", "cheese", 0}, {"flour", "floor", 1}, {"apple", "apples", 1}, {"", "abc", 3},
                 {"abc", "", 3},          {"kitten", "sitting", 3}, {"", "", 0}};
    // Both directions are compared, since swapping the texts must not change the distance.
    // "kitten" to "sitting" takes two replacements and one added letter, so 3.
    for (const Case &c : cases) {
        EXPECT_EQ(EditDistance(c.a, c.b), c.distance) << c.a.toStdString() << " / " << c.b.toStdString();
        EXPECT_EQ(EditDistance(c.b, c.a), c.distance);
    }
    EXPECT_EQ(MinOfThree(3, -1, 2), -1);
}

// A comma stays at the front of the token it opens, so "Flour, sugar" is "Flour" and ", sugar"; a
// bar separates tokens and is not written out. Where one token replaces another, a shared start or
// end is split off: "12.5" against "12.50" leaves "0" as new. Case is ignored, and unchanged text
// is written as it was before.
TEST(TextDiff, MarksUnchangedDeletedAndNewTokens)
{
    struct Case {
        QString before, after, html;
    } cases[] = {
        {"Flour, sugar", "Flour, brown sugar",
         "<span class=UnchangedText>Flour</span><span class=DeletedText>, sugar</span>"
         "<span class=NewText>, brown sugar</span>"},
        {"12.5", "12.50", "<span class=UnchangedText>12.5</span><span class=NewText>0</span>"},
        {"12.50", "12.5", "<span class=UnchangedText>12.5</span><span class=DeletedText>0</span>"},
        {"Salt, Pepper", "SALT, pepper", "<span class=UnchangedText>Salt</span><span class=UnchangedText>, Pepper</span>"},
        {"", "a, b", "<span class=NewText>a</span><span class=NewText>, b</span>"},
        {"a, b", "", "<span class=DeletedText>a</span><span class=DeletedText>, b</span>"},
        {"a|c", "a|b|c", "<span class=UnchangedText>a</span><span class=NewText>b</span><span class=UnchangedText>c</span>"},
        {"a|d", "a|b|c|d",
         "<span class=UnchangedText>a</span><span class=NewText>b</span><span class=NewText>c</span>"
         "<span class=UnchangedText>d</span>"},
        {"brown sugar", "sugar",
         "<span class=DeletedText>brown </span><span class=UnchangedText>sugar</span>"},
        {"", "", ""},
    };
    // The whole HTML is compared, so the order of spans counts too: deleted text comes before the
    // new text that replaces it.
    for (const Case &c : cases)
        EXPECT_EQ(DiffToHtml(c.before, c.after), c.html) << c.before.toStdString() << " -> " << c.after.toStdString();
}

TEST(TextDiff, TokensAreEscapedForHtml)
{
    // Markup within the compared texts must come out as visible characters, or it would change the
    // report's own HTML.
    EXPECT_EQ(DiffToHtml("<b>Fish & chips</b>", "<b>Fish & chips</b>"),
              "<span class=UnchangedText>&lt;b&gt;Fish &amp; chips&lt;/b&gt;</span>");
    // Empty text makes no span at all, which is why comparing two empty texts gives an empty
    // result.
    EXPECT_EQ(DiffSpan("", "NewText"), "");
    EXPECT_EQ(DiffSpan("\"q\"", "NewText"), "<span class=NewText>&quot;q&quot;</span>");
}

TEST(MatchingTests, StartsContainsAndSeparators)
{
    EXPECT_TRUE(StartsWith("Apple pie", "APPLE"));
    // Empty text is a prefix of, and contained in, any text, but nothing is found inside empty
    // text.
    EXPECT_TRUE(StartsWith("x", ""));
    EXPECT_FALSE(Contains("", "a"));
    EXPECT_TRUE(Contains("abc", ""));
    EXPECT_TRUE(Contains("Brown Sugar", "SUG"));
    for (QChar c : QStringLiteral("[{}!() ,-<>:\u00b0"))
        EXPECT_TRUE(IsCaseSeparator(c)) << int(c.unicode());
    // Empty text counts as a separator, while the apostrophe and the full stop do not.
    EXPECT_TRUE(IsCaseSeparator(QString()));
    EXPECT_FALSE(IsCaseSeparator(QStringLiteral("'")));
    EXPECT_FALSE(IsCaseSeparator(QStringLiteral(".")));
    EXPECT_EQ(ListItem({"a", "b"}, 1), "b");
    // Indexes start at 0, and one past the end gives empty text instead of failing.
    EXPECT_EQ(ListItem({"a", "b"}, 2), "");
}
