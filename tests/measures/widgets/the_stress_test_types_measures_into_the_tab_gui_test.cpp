// The editor's stress test reaches the measures tab: walking the tabs, it
// types measures into the grid row after row (a name, a weight, a
// description), a density pair into the volume boxes and toggles the liquid
// flag, and the tab then holds unsaved changes that store as any typing does.
#include "MeasuresTabFixture.h"

namespace {

using namespace MeasuresTest;

class TheStressTest : public MeasuresTabFixture {};

TEST_F(TheStressTest, TypesMeasuresADensityAndTheLiquidFlagIntoTheTab)
{
    AddWithMeasures(5, {});
    OpenTab(5);
    ASSERT_FALSE(tab()->Dirty());
    ASSERT_TRUE(namesOf(tab()->value()).isEmpty());
    const bool liquid = tab()->IsLiquid()->isChecked();

    editor->TestModify();
    QApplication::processEvents();

    const QStringList names = namesOf(tab()->value());
    ASSERT_FALSE(names.isEmpty()) << "no measure was typed";
    ASSERT_LE(names.size(), 6);
    for (int32_t row = 1; row <= int32_t(names.size()); ++row) {
        EXPECT_FALSE(cell(row, 1).isEmpty()) << row;
        bool number = false;
        QLocale().toDouble(cell(row, 2), &number);
        EXPECT_TRUE(number) << row << ": " << cell(row, 2).toStdString();
        EXPECT_FALSE(cell(row, 3).isEmpty()) << row;
    }
    EXPECT_FALSE(tab()->VolG()->text().isEmpty());
    EXPECT_FALSE(tab()->VolML()->text().isEmpty());
    EXPECT_NE(tab()->IsLiquid()->isChecked(), liquid);
    EXPECT_TRUE(tab()->Dirty());
}

} // namespace
