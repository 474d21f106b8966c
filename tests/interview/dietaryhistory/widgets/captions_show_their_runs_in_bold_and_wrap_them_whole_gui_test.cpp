// The question caption on screen: one label per run, bold where the run began
// with the marker, each label as wide as its caption, runs wrapping whole at
// the right edge and the control as high as the lines it uses.
#include "tests/interview/dietaryhistory/widgets/QuestionControlsFixture.h"
#include "tests/session/SessionTestSupport.h"

#include <QFontMetricsF>
#include <cmath>

namespace {

using namespace DietHistoryTest;

// Keeps one visible SmartLabel that the tests resize, fill through SetText and then read back run
// by run. The expected positions come from widthOf and lineHeight, which measure with the label's
// own font, so no pixel value depends on the machine's fonts.
class Caption : public ::testing::Test {
protected:
    Caption()
    {
        label.resize(600, 10);
        label.show();
    }
    // Rounds the fractional advance up to a whole pixel; the tests compare it for equality with
    // widget widths, so a different rounding would miss by one.
    int widthOf(const QString &text, bool bold = false) const
    {
        QFont f = label.font();
        f.setBold(bold);
        return static_cast<int>(std::ceil(QFontMetricsF(f).horizontalAdvance(text)));
    }
    int lineHeight() const { return static_cast<int>(std::ceil(QFontMetricsF(label.font()).height())); }
    // The index counts hidden labels too, since the control keeps labels that a shorter text no
    // longer needs.
    QLabel &run(size_t k) { return *label.Labels().at(k); }

    SmartLabel label;
};

TEST_F(Caption, ShowsEachRunAsPlainTextBoldOnlyAfterALowerCaseMarkerAtItsStart)
{
    EXPECT_EQ(ShownCaption(label), QStringLiteral("label")) << "the design caption";
    // In the shown column asterisks enclose a bold run. For "|<b>x|" the bars give an empty run, a
    // bold x and another empty run, hence "|*x*|". Just one marker is taken off, so "<b><b>x"
    // still shows its second one.
    const struct {
        const char *text;
        const char *shown;
    } cases[] = {
        {"What types of |<b>Bread| would you eat most often at |<b>breakfast|?",
         "What types of |*Bread*| would you eat most often at |*breakfast*|?"},
        {"|<b>x|", "|*x*|"},
        {"<b>", "**"},
        {"<b><b>x", "*<b>x*"},
        {"<B>x", "<B>x"},
        {"a<b>x", "a<b>x"},
        {"Fish & chips|<b>&", "Fish & chips|*&*"},
    };
    // The last row's text stays in the label after the loop and the checks below measure it, so
    // that row has to remain last.
    for (const auto &c : cases) {
        label.SetText(QString::fromUtf8(c.text));
        EXPECT_EQ(ShownCaption(label), QString::fromUtf8(c.shown)) << c.text;
    }
    // No access key takes the ampersand: it is shown, and it takes its width.
    EXPECT_EQ(run(0).textFormat(), Qt::PlainText);
    EXPECT_EQ(run(0).buddy(), nullptr);
    EXPECT_EQ(run(0).width(), widthOf(QStringLiteral("Fish & chips")));
    EXPECT_EQ(run(1).width(), widthOf(QStringLiteral("&"), true));
}

TEST_F(Caption, RunsStandSideBySideUntilOneReachesTheEdgeAndThenMoveWholeWithoutLeadingBlanks)
{
    const QString text = QStringLiteral("What types of |<b>Bread| would you eat");
    // The first two runs fit with 10 pixels to spare, which is too little for the third.
    label.resize(widthOf(QStringLiteral("What types of ")) + widthOf(QStringLiteral("Bread"), true) + 10, 10);
    label.SetText(text);
    EXPECT_EQ(run(1).x(), widthOf(QStringLiteral("What types of ")));
    EXPECT_EQ(run(1).y(), 0);
    EXPECT_EQ(run(2).text(), QStringLiteral("would you eat")) << "moved to the next line without its blank";
    EXPECT_EQ(run(2).pos(), QPoint(0, lineHeight()));
    EXPECT_EQ(label.height(), 2 * lineHeight());

    // Widening joins the lines again; the trimmed run keeps its trimmed caption.
    label.resize(2000, label.height());
    EXPECT_EQ(label.height(), lineHeight());
    EXPECT_EQ(run(2).y(), 0);
    EXPECT_EQ(run(2).text(), QStringLiteral("would you eat"));
    // Narrowing wraps them again.
    label.resize(widthOf(QStringLiteral("What types of ")) + 4, label.height());
    EXPECT_EQ(label.height(), 3 * lineHeight());
}

TEST_F(Caption, AFirstRunThatReachesTheEdgeLeavesTheFirstLineEmpty)
{
    // The width equals the run's exactly, and touching the edge already counts as not fitting.
    // That is why the other tests add a few pixels to a measured width.
    label.resize(widthOf(QStringLiteral("Toast")), 10);
    label.SetText(QStringLiteral("Toast"));
    EXPECT_EQ(run(0).pos(), QPoint(0, lineHeight()));
    EXPECT_EQ(label.height(), 2 * lineHeight());
}

TEST_F(Caption, AShorterTextHidesTheLabelsItLeavesAndTakesItsOwnHeight)
{
    label.resize(widthOf(QStringLiteral("a b c")) + 4, 10);
    label.SetText(QStringLiteral("a |b |c |d |e "));
    ASSERT_EQ(label.Labels().size(), size_t(5));
    EXPECT_GT(label.height(), lineHeight());
    label.SetText(QStringLiteral("x|<b>y"));
    EXPECT_EQ(label.Labels().size(), size_t(5)) << "labels are kept for the next long caption";
    for (size_t k = 2; k < 5; ++k)
        EXPECT_TRUE(run(k).isHidden()) << k;
    // A hidden label keeps its old caption, so code that reads Labels() must check visibility
    // before it trusts a text.
    EXPECT_EQ(run(4).text(), QStringLiteral("e "));
    EXPECT_EQ(label.height(), lineHeight());
}

TEST_F(Caption, AnEmptyTextIsAFailedAssertionAndShowsNoRun)
{
    label.SetText(QStringLiteral("a|b"));
    const QStringList reports = SessionTest::WithReports([&] { label.SetText(QString()); });
    // Stops the test here if nothing was reported, because the next line reads the first report.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("TX8782387"))) << reports[0].toStdString();
    EXPECT_EQ(ShownCaption(label), QString());
    // Even without a run the control stays one line high and does not collapse to zero.
    EXPECT_EQ(label.height(), lineHeight());
}

} // namespace
