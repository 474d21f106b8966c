// The label publishing destinations list: a grid over the whole control, bound
// to a session, that nothing edits, so it is never modified.
#include "PublishingFixture.h"

#include "labelpublishing/widgets/PLIDestinationsListBox.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>

namespace the_destinations_list_is_an_empty_frame_gui_test {
namespace {

TEST(DestinationsList, TheGridCoversTheControlAndNothingMarksItModified)
{
    PublishTest::PublishingDatabase db;
    PLIDestinationsListBox list;
    list.setDatabase(&db.Session());
    EXPECT_EQ(list.Database(), &db.Session());
    list.AddNewDestination();
    list.RemoveCurrentDestination();
    list.SaveChanges();
    EXPECT_FALSE(list.IsModified());
    for (const QSize size : {QSize(300, 200), QSize(120, 40), QSize(640, 480)}) {
        list.resize(size);
        QApplication::sendPostedEvents();
        list.show();
        EXPECT_EQ(list.ListBoxDest()->geometry(), QRect(QPoint(0, 0), size));
    }
    list.DisableUI();
    EXPECT_FALSE(list.ListBoxDest()->isEnabled());
}

} // namespace
} // namespace the_destinations_list_is_an_empty_frame_gui_test
