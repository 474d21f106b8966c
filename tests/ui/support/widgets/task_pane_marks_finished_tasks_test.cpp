// The task pane: a check mark before each finished task and the arrow over the
// mark cell of the task under way; an empty list shows no arrow, a NextTask
// before start marks the first row, a shorter second list leaves the extra rows.
#include "ui/support/widgets/ProgressPane.h"

#include "common/StartupFlags.h"
#include "common/widgets/ControlHelpers.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace UiSupportGuiTest {
namespace {

class TaskPaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.resize(400, 300);
        pane = new ProgressPane(&form);
        pane->setGeometry(0, 0, 300, 200);
        form.show();
    }
    // The rows that show their name, and those that show a check mark.
    QList<int> Named() const
    {
        QList<int> rows;
        for (int i = 0; i < 8; ++i)
            if (!pane->ProgressLabel(i)->isHidden())
                rows << i;
        return rows;
    }
    QList<int> Marked() const
    {
        QList<int> rows;
        for (int i = 0; i < 8; ++i)
            if (!pane->Progress(i)->isHidden())
                rows << i;
        return rows;
    }
    // The row the arrow points at, -1 when it is hidden.
    int ArrowRow() const
    {
        if (pane->Arrow()->isHidden())
            return -1;
        for (int i = 0; i < 8; ++i)
            if (pane->Arrow()->geometry() == pane->Progress(i)->geometry())
                return i;
        return -2;
    }

    QWidget form;
    ProgressPane *pane = nullptr;
};

TEST_F(TaskPaneTest, EachNextTaskMarksOneMoreAndMovesTheArrow)
{
    EXPECT_EQ(Named(), QList<int>{});
    pane->SetTaskLabels(QStringLiteral("Read file|Check foods|Write database"));
    EXPECT_EQ(Named(), (QList<int>{0, 1, 2}));
    EXPECT_EQ(pane->ProgressLabel(1)->text(), QStringLiteral("Check foods"));
    EXPECT_EQ(Marked(), QList<int>{});
    EXPECT_EQ(ArrowRow(), -1);

    pane->start();
    EXPECT_EQ(ArrowRow(), 0);
    const struct {
        QList<int> marked;
        int arrow;
    } steps[] = {{{0}, 1}, {{0, 1}, 2}, {{0, 1, 2}, -1}};
    for (const auto &s : steps) {
        pane->NextTask();
        EXPECT_EQ(Marked(), s.marked);
        EXPECT_EQ(ArrowRow(), s.arrow);
    }

    // A new run clears the marks.
    pane->start();
    EXPECT_EQ(Marked(), QList<int>{});
    EXPECT_EQ(ArrowRow(), 0);
}

TEST_F(TaskPaneTest, ARunMayBeginBeforeThePaneIsOnTheScreen)
{
    form.hide();
    pane->SetTaskLabels(QStringLiteral("Prepare|Export"));
    pane->start();
    pane->NextTask();
    EXPECT_EQ(Marked(), QList<int>{0});
    EXPECT_EQ(ArrowRow(), 1);
}

TEST_F(TaskPaneTest, StartOnAnEmptyListShowsNoArrow)
{
    pane->start();
    EXPECT_EQ(ArrowRow(), -1);
    EXPECT_EQ(Marked(), QList<int>{});
}

TEST_F(TaskPaneTest, NextTaskBeforeStartMarksTheFirstRow)
{
    pane->SetTaskLabels(QStringLiteral("a|b|"));
    EXPECT_EQ(Named(), (QList<int>{0, 1}));
    pane->NextTask();
    EXPECT_EQ(Marked(), QList<int>{0});
    EXPECT_EQ(ArrowRow(), 1);
}

TEST_F(TaskPaneTest, AShorterSecondListLeavesTheExtraRowsShown)
{
    pane->SetTaskLabels(QStringLiteral("one|two|three|four"));
    pane->SetTaskLabels(QStringLiteral("A|B"));
    EXPECT_EQ(Named(), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(pane->ProgressLabel(0)->text(), QStringLiteral("A"));
    EXPECT_EQ(pane->ProgressLabel(2)->text(), QStringLiteral("three"));
}

TEST_F(TaskPaneTest, RowsSitAtTheirPlacesAndShowOneAmpersand)
{
    pane->SetTaskLabels(QStringLiteral("Import && check|x"));
    EXPECT_EQ(pane->ProgressLabel(0)->text(), QStringLiteral("Import & check"));
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(pane->Progress(i)->geometry(), GlobalX::TwipsRectInPixels(pane, QRect(0, 225 * i, 240, 195))) << i;
        EXPECT_EQ(pane->ProgressLabel(i)->geometry(), GlobalX::TwipsRectInPixels(pane, QRect(315, 225 * i, 3795, 240)))
            << i;
        EXPECT_EQ(pane->Progress(i)->objectName(), QStringLiteral("Progress"));
        EXPECT_EQ(pane->Progress(i)->property("Index").toInt(), i);
        EXPECT_EQ(pane->ProgressLabel(i)->property("Index").toInt(), i);
        EXPECT_EQ(pane->Progress(i)->text(), QStringLiteral("\u2714"));
    }
    EXPECT_EQ(pane->Arrow()->text(), QStringLiteral("\u279C"));
}

TEST_F(TaskPaneTest, AFullListRunsPastItsLastTaskSafely)
{
    pane->SetTaskLabels(QStringLiteral("1|2|3|4|5|6|7|8|9|10"));
    EXPECT_EQ(Named(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    pane->start();
    for (int i = 0; i < 10; ++i)
        pane->NextTask();
    EXPECT_EQ(Marked(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(ArrowRow(), -1);
}

TEST_F(TaskPaneTest, NamesFollowTheContainersFontAndMarksKeepTheirs)
{
    const bool themed = MainModule::ThemesActive;
    MainModule::ThemesActive = true;
    const QFont mark = pane->Progress(0)->font();
    form.setFont(QFont(QStringLiteral("DejaVu Serif"), 13));
    MainModule::ThemesActive = themed;
    EXPECT_EQ(pane->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(pane->ProgressLabel(5)->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(pane->ProgressLabel(5)->font().pointSize(), 13);
    EXPECT_EQ(pane->Progress(0)->font(), mark);
}

TEST_F(TaskPaneTest, DisableUIDisablesEveryRow)
{
    pane->DisableUI();
    EXPECT_FALSE(pane->isEnabled());
    for (QWidget *control : pane->findChildren<QWidget *>())
        EXPECT_FALSE(control->isEnabled());
}

} // namespace
} // namespace UiSupportGuiTest
