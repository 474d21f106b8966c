// "Include all nutrients & components" ticks every nutrient line and clears
// them again, passing over the group headings and leaving the current line.
#include "PublishWizardFixture.h"

namespace publish_wizard_include_all {

using namespace PublishWizardTest;

class PublishWizardIncludeAll : public PublishWizard {};

// The last round of the loop clears the box, and the choices handed over at Finish are then
// checked too, so the ticks must reach the engine and not just the list.
TEST_F(PublishWizardIncludeAll, TickingAndClearingSetsEveryNutrientLineAndNoHeading)
{
    open();
    shown([&](DataPublisherWiz &w) {
        // Next goes from page 0 to 3 and then to 4, so two presses are enough.
        for (int i = 0; i < 2; ++i)
            click(&w, "NextBtn");
        ASSERT_EQ(page(&w), 4);
        auto *includeAll = Find<QCheckBox>(&w, "IncludeAll");
        auto *list = Find<QListWidget>(&w, "Nutrients");
        EXPECT_FALSE(includeAll->isChecked()) << "clear at start";
        // Row 4 is "Total fat", with lines above and below it, so a walk over the list that moved
        // the current line would show.
        list->setCurrentRow(4);
        for (const bool on : {true, false}) {
            SCOPED_TRACE(on ? "ticked" : "cleared");
            tick(&w, "IncludeAll");
            ASSERT_EQ(includeAll->isChecked(), on);
            for (int row = 0; row < list->count(); ++row) {
                QListWidgetItem *item = list->item(row);
                // Headings hold -1 here. "Weight" holds 0 and counts as a nutrient, so the test is
                // for -1 exactly.
                if (item->data(Qt::UserRole).toInt() == -1)
                    EXPECT_NE(item->checkState(), Qt::Checked) << item->text().toStdString();
                else
                    EXPECT_EQ(item->checkState(), on ? Qt::Checked : Qt::Unchecked) << item->text().toStdString();
            }
            EXPECT_EQ(list->currentRow(), 4);
        }
        for (int i = 0; i < 3; ++i)
            click(&w, "NextBtn");
    });
    ASSERT_TRUE(engine_.published.has_value());
    for (const auto &[id, ticked] : engine_.published->nutrients)
        EXPECT_FALSE(ticked) << "nutrient " << id;
}

} // namespace publish_wizard_include_all
