// The Graphs window at its first size, 768 x 480 pixels, over a diet record of
// eighteen bars: every bar carries its name, whole where it fits and shortened
// from its end with the whole name as its tooltip where it does not, lying or
// upright; a value known only in part draws the part that is known.
#include "GraphWidgetFixture.h"

#include "analysis/graphs/widgets/CXGraph.h"
#include "analysis/graphs/widgets/GraphCtrl.h"
#include "analysis/graphs/widgets/GraphForm.h"
#include "common/SettingsStore.h"

#include <QGraphicsSimpleTextItem>
#include <QValueAxis>
#include <QPointer>
#include <QTabBar>
#include <QTest>

namespace every_bar_of_the_graphs_window {

using namespace GraphWidgetTest;

// Energy and seventeen nutrients with a recommended intake, named as the
// shipped nutrient list names them.
std::shared_ptr<Source> EighteenBars()
{
    auto source = std::make_shared<Source>();
    const std::vector<Row> rows{{1, "Energy", ""},          {3, "Protein", ""},         {4, "Total fat", "Fat"},
                                {14, "Thiamin", ""},        {15, "Riboflavin", ""},     {16, "Niacin", ""},
                                {17, "Niacin equivalents", "Niacin equivalents"},     {20, "Vitamin C", "Vit.C"},
                                {39, "Vitamin B6 (by summation)", "Vit.B6"},           {40, "Vitamin B12", "Vit.B12"},
                                {43, "Total folate", "Folate-Total"},                 {18, "Sodium", ""},
                                {33, "Iron", ""},           {34, "Calcium", ""},        {35, "Magnesium", ""},
                                {36, "Phosphorus", ""},     {37, "Zinc", ""},           {38, "Potassium", ""}};
    source->nutrients = Collection(rows);
    source->energy = source->nutrients->Item2(1);
    // The fake's energy requirement is 50, so 40 makes a bar of 80 %.
    source->amounts[1] = 40;
    // The step of 13 is added before each value is stored, so protein gets 33, total fat 46 and
    // potassium, the seventeenth, 241. Every bar thus has a length of its own.
    float percent = 20;
    for (const Row &row : rows)
        if (row.id != 1)
            source->rdis->rdi[row.id] = (percent += 13);
    // This has to follow the loop, which gives calcium a plain 189. The fakes answer -32 for an
    // entry they lack; a value further down carries the known part as the distance below -32, so
    // -266 means 234.
    source->rdis->rdi[34] = -32.0f - 234.0f; // calcium: at least 234 %
    return source;
}

class GraphsWindowOfEighteenBars : public ::testing::Test {
protected:
    // The window settings are written before the form is built. At 15 twips to the pixel 11520 by
    // 7200 is 768 by 480, the size asserted at the end. The sandbox member already exists here, so
    // the writes go to the temporary store.
    void SetUp() override
    {
        // The first size on a screen of 1024 x 768 or more; the test's screen is smaller.
        for (const auto &[name, twips] : {std::pair{"Width", 11520}, {"Height", 7200}, {"Left", 150}, {"Top", 150}})
            Win32API::WriteSetting(QStringLiteral("Graphs\\Window"), QString::fromLatin1(name), Variant(int32_t(twips)));
        editor.source = EighteenBars();
        // Until this is set the fake editor's DocC() answers a null pointer.
        editor.document = std::make_shared<DocumentClass>();
        editor.document->setDataProperty(QStringLiteral("DocType"), Variant(2));
        window = new GraphForm(&editor, nullptr);
        window->Refresh2();
        window->show();
        // A failed assertion here skips the test's body but not TearDown, which therefore has to
        // cope with a window in any state, or none.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
        ASSERT_EQ(window->frameGeometry().size(), QSize(768, 480)) << "the window's first size";
    }
    void TearDown() override
    {
        if (window)
            window->close();
        // The QPointer turns null if closing has already destroyed the form, and deleting null
        // does nothing. If a deletion is merely pending, deleting the form now also removes that
        // event.
        delete window.data();
    }
    // Tabs are matched by their data, not by caption or position. A key no tab carries clicks
    // nothing and fails nothing here, so the caller has to check which graph it got.
    void ClickTab(const QString &key)
    {
        QTabBar *tabs = window->TabStrip();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabData(i).toString() == key)
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
        QCoreApplication::processEvents();
    }
    GraphCtrl *Chart() const { return window->Graph()->Chart(); }
    // Each bar's name as drawn: whole, on two lines, or shortened with its tooltip.
    void ExpectEveryNameReadable(const char *look)
    {
        const std::vector<GraphCtrl::Point> &points = Chart()->Points();
        const QList<QGraphicsSimpleTextItem *> &names = Chart()->CategoryLabels();
        // Labels and points are matched by index below, so differing counts must stop the check
        // before names[i] runs past the end.
        ASSERT_EQ(names.size(), qsizetype(points.size())) << look;
        const QRect view = Chart()->rect();
        int whole = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            QGraphicsSimpleTextItem *name = names[qsizetype(i)];
            const QString full = points[i].label;
            const QString shown = name->text();
            SCOPED_TRACE(std::string(look) + ": " + full.toStdString() + " shown as " + shown.toStdString());
            EXPECT_TRUE(name->isVisible());
            EXPECT_NE(shown, QStringLiteral("..."));
            EXPECT_NE(shown, QString(QChar(0x2026)));
            EXPECT_FALSE(shown.isEmpty());
            // A name broken over two lines counts as whole: "Niacin\nequivalents" becomes the full
            // name again once the line break is a space.
            if (QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')) == full) {
                EXPECT_TRUE(name->toolTip().isEmpty());
                ++whole;
            } else {
                EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << "shortened from the end";
                // Dropping the last character removes the ellipsis; what remains must be the start
                // of the name, so a cut in the middle fails.
                EXPECT_TRUE(full.startsWith(shown.chopped(1)));
                EXPECT_EQ(name->toolTip(), full);
            }
            // Inside the view, clear of the bars' plot.
            const QRectF box = Chart()->mapFromScene(name->sceneBoundingRect()).boundingRect();
            EXPECT_TRUE(QRectF(view).contains(box)) << "inside the view";
            // The label's box is in view coordinates and the plot area in the chart's, so the
            // comparison relies on the chart lying unscaled at the view's origin. The scene
            // rectangle already takes a label's rotation into account.
            EXPECT_FALSE(box.intersects(Chart()->chart()->plotArea())) << "beside the plot";
        }
        // Shortening every name would satisfy the checks in the loop, so at least half, nine of
        // eighteen, must be whole.
        EXPECT_GE(whole, int(points.size()) / 2) << look << ": names are dropped while room is left";
    }

    SettingsSandbox sandbox;
    FakeEditor editor;
    QPointer<GraphForm> window;
};

TEST_F(GraphsWindowOfEighteenBars, LyingBarsCarryTheirWholeNames)
{
    ClickTab(QStringLiteral("RDI"));
    ASSERT_TRUE(window->Graph()->IsShowGraph());
    ASSERT_EQ(window->Graph()->NumPoints(), 18);
    EXPECT_TRUE(window->Graph()->IsHorizontalBar());
    ExpectEveryNameReadable("horizontal bars");
    // Stricter than the helper, which accepts a shortened name as long as it has a tooltip.
    for (QGraphicsSimpleTextItem *name : Chart()->CategoryLabels())
        EXPECT_TRUE(name->toolTip().isEmpty()) << "room for every whole name: " << name->text().toStdString();
    // Qt's processEvents() leaves deferred deletions pending, so objects given up with
    // deleteLater() are cleared explicitly before the window is grabbed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The variable holds the start of a file path, to which the ending is added; without it no
    // picture is written.
    if (qEnvironmentVariableIsSet("CX_GRAPH_SHOT"))
        window->grab().save(qEnvironmentVariable("CX_GRAPH_SHOT") + QStringLiteral("-horizontal.png"));
}

TEST_F(GraphsWindowOfEighteenBars, UprightBarsTurnTheirNamesWhereTheBarsAreNarrow)
{
    ClickTab(QStringLiteral("RDI"));
    // The changed style cannot reach another test, as each test gets a new fixture with its own
    // settings folder.
    window->Graph()->Run(GraphCommand::BarVertical);
    ASSERT_TRUE(window->Graph()->IsVerticalBar());
    QCoreApplication::processEvents();
    ExpectEveryNameReadable("vertical bars");
    EXPECT_NE(Chart()->CategoryLabels().at(1)->rotation(), 0) << "turned to read upwards";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (qEnvironmentVariableIsSet("CX_GRAPH_SHOT"))
        window->grab().save(qEnvironmentVariable("CX_GRAPH_SHOT") + QStringLiteral("-vertical.png"));
}

TEST_F(GraphsWindowOfEighteenBars, AValueKnownInPartDrawsThePartKnown)
{
    ClickTab(QStringLiteral("RDI"));
    const std::vector<GraphCtrl::Point> &points = Chart()->Points();
    // The number of points serves as "not found", so the assertion after the loop stops the test
    // before an index out of range is used.
    size_t calcium = points.size();
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i].label == QLatin1String("Calcium"))
            calcium = i;
    ASSERT_LT(calcium, points.size());
    EXPECT_EQ(points[calcium].dataLabel, QStringLiteral(">234%"));
    EXPECT_FLOAT_EQ(float(points[calcium].value), 2.34f);
    // As long for its 234 % as any other bar for its own value.
    const double length = Chart()->BarRect(int(calcium)).width();
    const size_t other = calcium == 1 ? 2 : 1;
    const double otherLength = Chart()->BarRect(int(other)).width();
    // The value is a divisor below, so zero has to be ruled out first.
    ASSERT_GT(points[other].value, 0);
    EXPECT_GT(length, 0);
    // Each side is the pixels drawn per 100 %: with 100 pixels to 100 %, calcium should be about
    // 234 long. The tolerance of 2 pixels leaves room for rounding.
    EXPECT_NEAR(length / 2.34, otherLength / points[other].value, 2.0);
}

TEST(GraphNames, AGraphAsLowAsAReportsGraphOfOneBarReadsItsNameAndItsAxis)
{
    // A report prints a graph of one horizontal bar 900 twips high.
    GraphCtrl chart;
    chart.Show({{2.5, QStringLiteral("Sodium"), QStringLiteral("250%"), Qt::lightGray}}, GraphCtrl::Look{});
    // 900 twips are 60 pixels at 15 twips each.
    const QImage picture = chart.Picture(QSize(533, 60));
    EXPECT_FALSE(picture.isNull());
    ASSERT_EQ(chart.CategoryLabels().size(), 1);
    EXPECT_EQ(chart.CategoryLabels().at(0)->text(), QStringLiteral("Sodium"));
    ASSERT_TRUE(chart.ValueAxis());
    EXPECT_FALSE(chart.ValueAxis()->labelsTruncated()) << "the percentages under the bar are whole";
}

TEST(GraphNames, FitWholeOnTwoLinesOrShortenedFromTheEnd)
{
    // The widths in the cases are measured with this same font, so they hold whichever typeface
    // the system supplies.
    QFont font;
    font.setPixelSize(12);
    const QFontMetricsF m(font);
    const double line = m.height();
    const QString name = QStringLiteral("Niacin equivalents");
    const double whole = m.horizontalAdvance(name);
    // The wider of the two words is the least width at which the name can stand on two lines.
    const double longer = std::max(m.horizontalAdvance(QStringLiteral("Niacin")),
                                   m.horizontalAdvance(QStringLiteral("equivalents")));
    struct Case {
        const char *what;
        double width;
        double height;
        QString text;
        bool shortened;
    };
    // Breaking needs both width and height. The third case has the width but one line of height;
    // the fourth has three lines of height but is 4 pixels too narrow for the longer word. Both
    // fall back to one elided line.
    const std::vector<Case> cases{
        {"room for the name", whole + 1, line, name, false},
        {"two lines where one is short and the height holds them", longer + 1, 2 * line, "Niacin\nequivalents",
         false},
        {"one line high", longer + 1, line, m.elidedText(name, Qt::ElideRight, longer + 1), true},
        {"a word wider than the room", longer - 4, 3 * line, m.elidedText(name, Qt::ElideRight, longer - 4), true},
    };
    for (const Case &c : cases) {
        const GraphCtrl::FittedLabel fitted = GraphCtrl::FitLabel(name, m, c.width, c.height);
        EXPECT_EQ(fitted.text, c.text) << c.what;
        EXPECT_EQ(fitted.shortened, c.shortened) << c.what;
    }
}

} // namespace every_bar_of_the_graphs_window
