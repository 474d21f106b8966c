// The question captions: texts split into plain and bold runs, and the runs
// laid out left to right, a run that does not fit moving whole to a new line.
#include "tests/common/PrintQString.h"
#include "tests/session/SessionTestSupport.h"

#include "interview/dietaryhistory/CaptionRuns.h"

#include <gtest/gtest.h>

namespace {

// 100 twips a character, 195 a line.
class CharacterMeasurer : public TextMeasurer {
public:
    // Width depends on length alone, bold or not, so a position can be worked out by counting
    // characters: "ab" is 200 wide.
    int32_t TextWidth(const QString &text, bool) const override { return 100 * static_cast<int32_t>(text.size()); }
    int32_t TextHeight(const QString &, bool) const override { return 195; }
};

// Writes each run as [text], or B[text] when bold; the brackets keep empty runs and outer blanks
// visible in a comparison.
QStringList runsOf(const QString &text)
{
    QStringList out;
    for (const CaptionRun &r : CaptionRuns::Split(text))
        out << (r.bold ? QStringLiteral("B[") : QStringLiteral("[")) + r.caption + QLatin1Char(']');
    return out;
}

TEST(CaptionSplit, MarksBoldOnlyAtTheStartOfARunInLowerCase)
{
    // Each bar ends a run even when nothing stands beside it, so "|<b>x|" gives an empty run, a
    // bold x and another empty run. One leading mark is taken off; a second stays as text.
    const struct {
        const char *text;
        QStringList runs;
    } cases[] = {
        {"Salt|pepper", {"[Salt]", "[pepper]"}},
        {"|<b>x|", {"[]", "B[x]", "[]"}},
        {"<b>", {"B[]"}},
        {"<b><b>x", {"B[<b>x]"}},
        {"<B>x", {"[<B>x]"}},
        {"a<b>x", {"[a<b>x]"}},
        {"Salt & pepper", {"[Salt & pepper]"}},
        {"What types of |<b>Bread| would you eat most often at |<b>breakfast|?",
         {"[What types of ]", "B[Bread]", "[ would you eat most often at ]", "B[breakfast]", "[?]"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(runsOf(QString::fromUtf8(c.text)), c.runs) << c.text;
}

TEST(CaptionElements, OnlyGrowAndHideWhatTheTextDoesNotUse)
{
    CaptionRuns caption;
    ASSERT_EQ(caption.Elements().size(), size_t(1));
    EXPECT_EQ(caption.Elements()[0].caption, QStringLiteral("label"));
    caption.SetText(QStringLiteral("a|b|c|d|e"));
    // The first text needed five elements and this one needs two, so the last three are hidden but
    // keep their old captions, such as "e".
    caption.SetText(QStringLiteral("x|<b>y"));
    ASSERT_EQ(caption.Elements().size(), size_t(5));
    EXPECT_EQ(caption.RunCount(), 2);
    EXPECT_TRUE(caption.Elements()[1].bold);
    for (size_t k = 2; k < 5; ++k)
        EXPECT_FALSE(caption.Elements()[k].visible);
    EXPECT_EQ(caption.Elements()[4].caption, QStringLiteral("e"));
}

TEST(CaptionElements, AnEmptyTextIsAFailedAssertionAndShowsNothing)
{
    CaptionRuns caption;
    const QStringList reports = SessionTest::WithReports([&] { caption.SetText(QString()); });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("A-TX8782387"))) << reports[0].toStdString();
    EXPECT_FALSE(caption.Elements()[0].visible);
    // With nothing visible the layout still reports the height of one line.
    EXPECT_EQ(caption.Arrange(1000, CharacterMeasurer()), 195);
}

struct PlacedRun {
    QString caption;
    int32_t left;
    int32_t top;
    friend bool operator==(const PlacedRun &, const PlacedRun &) = default;
};
// GoogleTest finds this by argument type, so a mismatch prints as "bb"@0,195.
void PrintTo(const PlacedRun &p, std::ostream *os)
{
    *os << '"' << p.caption.toStdString() << "\"@" << p.left << ',' << p.top;
}

// Arrange has to run before the elements are read, since it sets their positions and trims their
// captions. Reading stops at RunCount, which leaves out hidden elements of an earlier, longer
// text.
std::vector<PlacedRun> arrangedRuns(CaptionRuns &caption, int32_t width, int32_t *height = nullptr)
{
    const int32_t h = caption.Arrange(width, CharacterMeasurer());
    if (height)
        *height = h;
    std::vector<PlacedRun> out;
    for (int k = 0; k < caption.RunCount(); ++k)
        out.push_back({caption.Elements()[k].caption, caption.Elements()[k].left, caption.Elements()[k].top});
    return out;
}

TEST(CaptionLayout, MovesARunThatDoesNotFitWholeWithoutItsLeadingBlanks)
{
    // In the second case "aaaa" ends at 400 and "  bb" would reach 800, past 700, so it moves down
    // and is shown as "bb". The pen still advances by the untrimmed 400, which puts "c" at 400,
    // not 200. In the third case a run that just reaches the edge counts as not fitting, so even
    // the first one moves down and leaves an empty line above it: three lines, 585.
    const struct {
        const char *what;
        const char *text;
        int32_t width;
        std::vector<PlacedRun> placed;
        int32_t height;
    } cases[] = {
        {"one line", "ab|<b>cd|e", 1000, {{"ab", 0, 0}, {"cd", 200, 0}, {"e", 400, 0}}, 195},
        {"the pen keeps the blanks' width", "aaaa|  bb|c", 700, {{"aaaa", 0, 0}, {"bb", 0, 195}, {"c", 400, 195}}, 390},
        {"a first run reaching the edge", "aaaa|b", 400, {{"aaaa", 0, 195}, {"b", 0, 390}}, 585},
        {"a run wider than the control", "a|bbbbbbbb|c", 500, {{"a", 0, 0}, {"bbbbbbbb", 0, 195}, {"c", 0, 390}}, 585},
    };
    for (const auto &c : cases) {
        CaptionRuns caption;
        caption.SetText(QString::fromUtf8(c.text));
        int32_t height = 0;
        EXPECT_EQ(arrangedRuns(caption, c.width, &height), c.placed) << c.what;
        EXPECT_EQ(height, c.height) << c.what;
    }
}

TEST(CaptionLayout, RewrapsOnResizeAndAShortTextTakesItsOwnHeight)
{
    CaptionRuns caption;
    caption.SetText(QStringLiteral("aaa| bbb| ccc"));
    int32_t height = 0;
    // At 500 each later run wraps and loses its leading blank for good. Widened to 5000, "ccc"
    // therefore lands at 600; with the blanks it would be at 700.
    arrangedRuns(caption, 500, &height);
    EXPECT_EQ(height, 585);
    EXPECT_EQ(arrangedRuns(caption, 5000, &height),
              (std::vector<PlacedRun>{{"aaa", 0, 0}, {"bbb", 300, 0}, {"ccc", 600, 0}}))
        << "joined again, the trimmed runs keep their trimmed captions";
    EXPECT_EQ(height, 195);

    arrangedRuns(caption, 500, &height);
    caption.SetText(QStringLiteral("x"));
    // The three-line layout just before gives 585, so 195 here shows that the height is worked out
    // afresh for each text.
    arrangedRuns(caption, 500, &height);
    EXPECT_EQ(height, 195);
}

} // namespace
