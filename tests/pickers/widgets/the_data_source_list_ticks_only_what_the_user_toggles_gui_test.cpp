// The data-source selector on screen: the installed data sources in name order
// (capitals first), flat check boxes on the listed rows and none on the filler
// rows that fill the view, a toggle only by the user's click or Space (the one
// thing that raises Click), rows rewritten unticked, a new database dropping every
// tick, a scroll bar only when the rows do not fit, and the inset without a border.
#include "PickerFixture.h"

#include "pickers/widgets/DatasourceSelListBox2.h"
#include "ui/grid/widgets/GridView.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace TheDataSourceListTicksOnlyWhatTheUserTogglesTest {
namespace {

using namespace PickerTest;

class Selector : public PickerMachine {
protected:
    DatasourceSelListBox2 *Place(int width = 200, int height = 150)
    {
        auto *list = new DatasourceSelListBox2(&form);
        list->setObjectName(QStringLiteral("DataSources"));
        list->LoadProperties(PropertyBag());
        list->setGeometry(10, 10, width, height);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        return list;
    }
    static void ClickRow(DatasourceSelListBox2 *list, int32_t row)
    {
        GridView *grid = list->Grid();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRectPixels(row, 0).center());
    }
    static QStringList Texts(DatasourceSelListBox2 *list)
    {
        QStringList texts;
        for (int32_t i = 0; i < list->ListCount(); ++i)
            texts << list->List(i) + QLatin1Char('=') + QString::number(list->ItemData(i));
        return texts;
    }
    std::vector<SourceSpec> Fruit() const
    {
        return {{31, QStringLiteral("apple")}, {32, QStringLiteral("Banana")}, {33, QStringLiteral("cherry")}};
    }
};

TEST_F(Selector, WithoutADataSourceOnlyFillerRowsShowAndNothingAnswers)
{
    OpenWith({});
    DatasourceSelListBox2 *list = Place();
    list->setDB(db->DBClass());
    QSignalSpy clicks(list, &DatasourceSelListBox2::Click);
    GridModel *model = list->Grid()->Model();

    EXPECT_EQ(list->ListCount(), 0);
    ASSERT_GT(model->Rows(), 3) << "empty rows fill the view";
    const int32_t row = model->Row();
    ClickRow(list, 1);
    list->Grid()->setFocus();
    QTest::keyClick(list->Grid(), Qt::Key_Space);
    QTest::keyClick(list->Grid(), Qt::Key_Down);
    QTest::keyClick(list->Grid(), Qt::Key_PageDown);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(model->Row(), row) << "the current row does not move onto a filler row";
    for (int32_t r = 0; r < model->Rows(); ++r)
        EXPECT_EQ(model->CellChecked(r, 0), GridCodes::NoCheckbox) << r;
}

TEST_F(Selector, ListsByNameCapitalsFirstAndOnlyTheUsersToggleRaisesClick)
{
    OpenWith(Fruit());
    DatasourceSelListBox2 *list = Place();
    QSignalSpy clicks(list, &DatasourceSelListBox2::Click);
    list->setDB(db->DBClass());
    EXPECT_EQ(Texts(list), (QStringList{"Banana=32", "apple=31", "cherry=33"}));
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(list->Selected(i));
        EXPECT_EQ(list->Grid()->Model()->CellChecked(i, 0), GridCodes::FlatUnchecked);
    }

    // The host's own changes raise nothing.
    list->SetSelected(0, true);
    list->SetList(2, QStringLiteral("cherry"));
    list->setDB(db->DBClass());
    EXPECT_EQ(clicks.count(), 0);

    ClickRow(list, 1);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(list->Selected(1));
    EXPECT_EQ(list->Grid()->Model()->CellChecked(1, 0), GridCodes::FlatChecked);
    list->SetListIndex(2);
    list->Grid()->setFocus();
    QTest::keyClick(list->Grid(), Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_TRUE(list->Selected(2));
    ClickRow(list, 1);
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_FALSE(list->Selected(1));
    ClickRow(list, 5);
    EXPECT_EQ(clicks.count(), 3) << "a filler row is no row to toggle";
}

TEST_F(Selector, ARewrittenRowIsUntickedAnEmptyOneLosesItsBoxAndANewDatabaseDropsEveryTick)
{
    OpenWith(Fruit());
    DatasourceSelListBox2 *list = Place();
    list->setDB(db->DBClass());
    const struct {
        const char *text;
        int16_t state;
    } cases[] = {{"Blueberry", GridCodes::FlatUnchecked}, {"", GridCodes::NoCheckbox}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        list->SetSelected(1, true);
        list->SetList(1, QString::fromUtf8(c.text));
        EXPECT_FALSE(list->Selected(1));
        EXPECT_EQ(list->Grid()->Model()->CellChecked(1, 0), c.state);
    }

    // A filler row ticked gets a box and stays a filler row.
    list->setDB(db->DBClass());
    ASSERT_EQ(list->ListCount(), 3);
    list->SetSelected(4, true);
    EXPECT_TRUE(list->Selected(4));
    EXPECT_EQ(list->ListCount(), 3);

    list->SetSelected(0, true);
    list->SetSelected(2, true);
    list->setDB(db->DBClass());
    for (int32_t i = 0; i < list->ListCount(); ++i)
        EXPECT_FALSE(list->Selected(i)) << i;
}

TEST_F(Selector, TickedIdsThatAreNotListedComeBackAndRememberedOnesAreListedTicked)
{
    // 14 belongs to the other variant and is not offered of itself.
    OpenWith({{31, QStringLiteral("apple")}, {14, QStringLiteral("Other variant")}});
    DatasourceSelListBox2 *list = Place();
    list->setDB(db->DBClass());
    EXPECT_EQ(Texts(list), (QStringList{"apple=31"}));

    QVector<int32_t> hidden{14, 999};
    int32_t country = -1;
    list->FillListWithDataSources(nullptr, db->DBClass(), &hidden, country);
    EXPECT_EQ(Texts(list), (QStringList{"Other variant=14", "apple=31"}));
    EXPECT_TRUE(list->Selected(0));
    EXPECT_FALSE(list->Selected(1));
    EXPECT_EQ(hidden, QVector<int32_t>{999}) << "not installed, so not listed";
}

TEST_F(Selector, AScrollBarOnlyWhenTheRowsDoNotFitAndEmptyRowsFillTheView)
{
    std::vector<SourceSpec> many;
    for (int32_t i = 0; i < 30; ++i)
        many.push_back({100 + i, QStringLiteral("Source %1").arg(i, 2, 10, QLatin1Char('0'))});
    OpenWith(many);
    const struct {
        int count;
        int16_t bars;
    } cases[] = {{3, 0}, {30, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        DatasourceSelListBox2 *list = Place();
        list->setDB(db->DBClass());
        ASSERT_EQ(list->ListCount(), 30);
        for (int32_t r = list->ListCount() - 1; r >= c.count; --r)
            list->SetList(r, QString());
        list->resize(list->width(), list->height() + 1);
        list->resize(list->width(), list->height() - 1);
        EXPECT_EQ(list->Grid()->ScrollBars(), c.bars);
        GridModel *model = list->Grid()->Model();
        if (c.bars == 0) {
            EXPECT_FALSE(list->Grid()->RowIsVisible(model->Rows() - 1)) << "the grid ends below the view";
            EXPECT_TRUE(list->Grid()->RowIsVisible(model->Rows() - 2)) << "empty rows reach the bottom";
        }
        delete list;
    }
}

TEST_F(Selector, WithoutABorderTheGridTouchesTheSidesAndKeepsTwoPixelsAboveAndBelow)
{
    OpenWith(Fruit());
    DatasourceSelListBox2 *list = Place(200, 150);
    const struct {
        bool border;
        QRect grid;
    } cases[] = {{true, QRect(2, 2, 196, 146)}, {false, QRect(0, 2, 200, 146)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.border);
        list->setIsBorder(c.border);
        EXPECT_EQ(list->Grid()->geometry(), c.grid);
        EXPECT_EQ(list->BorderRect()->isVisible(), c.border);
    }
}

TEST_F(Selector, TheRowUnderThePointerIsHighlightedUntilThePointerLeavesTheRows)
{
    OpenWith(Fruit());
    DatasourceSelListBox2 *list = Place();
    list->setDB(db->DBClass());
    EXPECT_EQ(list->MouseTimer()->interval(), 100);
    GridView *grid = list->Grid();
    QTest::mouseMove(grid->viewport(), grid->CellRectPixels(1, 0).center());
    ASSERT_TRUE(WaitFor([&] { return grid->Model()->CellBackColor(1, 0) == list->HoverColour(); }));
    EXPECT_NE(grid->Model()->CellBackColor(0, 0), list->HoverColour());
    QTest::mouseMove(grid->viewport(), grid->CellRectPixels(6, 0).center());
    ASSERT_TRUE(WaitFor([&] { return !list->MouseTimer()->isActive(); }));
    EXPECT_NE(grid->Model()->CellBackColor(1, 0), list->HoverColour());
}

} // namespace
} // namespace TheDataSourceListTicksOnlyWhatTheUserTogglesTest
