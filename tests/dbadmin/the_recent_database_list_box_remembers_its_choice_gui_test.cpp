// The recent-database list box as a host uses it: "More Files..." first, the
// recent entries after it by the list box's naming rules, the most recent one
// chosen, and the choice still readable after the list lost the focus.
#include "tests/common/CommonTestSupport.h"

#include "dbadmin/RecentDatabasesLB.h"
#include "tests/common/PrintQString.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

namespace the_recent_database_list_box_gui_test {
namespace {

// Numbers are padded to two digits, so 1 writes "File01" and 11 writes "File11". Each test fills
// its entries before it builds the box, because the list is checked straight after construction.
void setEntry(int n, const QString &path)
{
    Win32API::WriteSetting("RecentDatabases", QString("File%1").arg(n, 2, 10, QChar('0')), Variant(path));
}

QStringList shown(const RecentDatabasesLB &box)
{
    QStringList texts;
    for (int i = 0; i < box.mList()->count(); ++i)
        texts << box.mList()->item(i)->text();
    return texts;
}

TEST(RecentDatabaseListBox, WithoutEntriesOnlyMoreFilesIsListedAndChosen)
{
    CommonTest::SettingsSandbox settings;
    // An entry of blanks counts as no entry: the list stays at one row, and row 0 is chosen
    // because there is no recent database to prefer.
    setEntry(1, "  ");
    RecentDatabasesLB box;
    EXPECT_EQ(shown(box), QStringList{"More Files..."});
    EXPECT_EQ(box.ListCount(), "1");
    EXPECT_EQ(box.ListIndex(), 0);
    EXPECT_TRUE(box.IsMoreFilesSelected());
    // Row 0 has a caption but no path behind it, so List gives an empty string and not "More
    // Files...".
    EXPECT_EQ(box.List(0), "");
}

TEST(RecentDatabaseListBox, EntriesFollowInOrderPastGapsAndTheMostRecentIsChosen)
{
    CommonTest::SettingsSandbox settings;
    setEntry(1, "cxserver::dbhost.Canteen");
    setEntry(2, "");
    // The blanks around the path must go: List(2) below expects the bare path.
    setEntry(3, " /data/Diet.CXB ");
    setEntry(5, "https://www.example.org/data/Menus.cxb");
    setEntry(11, "/data/Eleven.CXB");
    // Entry 12 is filled but must not appear, while entry 11 is still listed.
    setEntry(12, "/data/Twelve.CXB");
    RecentDatabasesLB box;
    // Three naming rules meet here: a server database reads as name on host, a local path loses
    // its extension, and a web address keeps only its last part, extension included.
    EXPECT_EQ(shown(box), (QStringList{"More Files...", "Canteen on dbhost", "/data/Diet", "Menus.cxb", "/data/Eleven"}));
    EXPECT_EQ(box.ListCount(), "5");
    EXPECT_EQ(box.ListIndex(), 1);
    EXPECT_FALSE(box.IsMoreFilesSelected());
    // The items keep their entry numbers: the path behind each is right.
    EXPECT_EQ(box.List(1), "cxserver::dbhost.Canteen");
    // Row and entry number differ once there are gaps: rows 2, 3 and 4 stand for entries 3, 5 and
    // 11.
    EXPECT_EQ(box.List(2), "/data/Diet.CXB");
    EXPECT_EQ(box.List(3), "https://www.example.org/data/Menus.cxb");
    EXPECT_EQ(box.List(4), "/data/Eleven.CXB");
    // With five rows the last index is 4, so 5 is past the end and yields an empty string.
    EXPECT_EQ(box.List(5), "");
}

TEST(RecentDatabaseListBox, TheChoiceOutlivesTheFocusAndComesBackWithIt)
{
    CommonTest::SettingsSandbox settings;
    setEntry(1, "/data/One.CXB");
    setEntry(2, "/data/Two.CXB");
    QWidget host;
    auto *box = new RecentDatabasesLB(&host);
    box->setGeometry(0, 0, 200, 120);
    auto *other = new QLineEdit(&host);
    other->setGeometry(0, 130, 200, 24);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QListWidget *list = box->mList();
    EXPECT_EQ(list->geometry(), QRect(0, 0, 200, 120)) << "the list covers the control";

    // Item views receive the mouse on their viewport, and visualItemRect is in viewport
    // coordinates, so the click has to go there.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(box->ListIndex(), 2);
    other->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(list->selectedItems().isEmpty()) << "no highlight without the focus";
    // The selection is empty at this point, so ListIndex cannot be read from the selected items
    // alone.
    EXPECT_EQ(box->ListIndex(), 2);
    EXPECT_EQ(box->List(box->ListIndex()), "/data/Two.CXB");
    list->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(list->currentRow(), 2);
    ASSERT_EQ(list->selectedItems().size(), 1);

    QSignalSpy doubleClicks(box, &RecentDatabasesLB::DblClick);
    const QPoint moreFiles = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, moreFiles);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, moreFiles);
    // The single click before it must not be reported as a double click, hence one signal for both
    // calls.
    EXPECT_EQ(doubleClicks.count(), 1);
    EXPECT_TRUE(box->IsMoreFilesSelected());
    box->DisableUI();
    EXPECT_FALSE(list->isEnabled());
}

} // namespace
} // namespace the_recent_database_list_box_gui_test
