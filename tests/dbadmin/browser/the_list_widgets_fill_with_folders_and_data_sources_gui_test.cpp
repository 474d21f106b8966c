// The list-filling helpers over real widgets: a combo box keeps each folder's id
// in its item data, a list widget shows data-source ticks as check states and
// keeps its current folder over a refill.
#include "BrowserDatabases.h"

#include "dbadmin/browser/CXListModule.h"
#include "dbadmin/browser/widgets/ObjectListAdapters.h"

#include "tests/common/CommonTestSupport.h"
#include "tests/common/PrintQString.h"

#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>

namespace TheListWidgetsFillTest {
namespace {

class ListWidgets : public BrowserTest::BrowserMachine {};

QStringList Texts(const QListWidget &list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

TEST_F(ListWidgets, AComboBoxKeepsTheFolderIdsInItsItemData)
{
    const QString path = MakeDatabase(QStringLiteral("Kitchen.CXB"));
    AddFolder(path, 10, QStringLiteral("Desserts"));
    AddFolder(path, 11, QStringLiteral("Soups"));
    DBClass *db = Open(path);
    QComboBox combo;
    ComboBoxList list(&combo);
    // The null argument is the place for remembered ticks, which a folder fill here does without.
    CXListModule::FillList(list, CXListModule::AllFolders, db, nullptr, 0);
    // Two folders were added above; the other three, with ids 1 to 3, come with a new database.
    ASSERT_EQ(combo.count(), 5);
    const struct {
        const char *name;
        int32_t id;
    } cases[] = {{"Deleted Items", 2}, {"Desserts", 10}, {"My Documents", 3}, {"Soups", 11}, {"Templates", 1}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(combo.itemText(i), QString::fromLatin1(cases[i].name));
        EXPECT_EQ(combo.itemData(i, ObjectListDataRole).toInt(), cases[i].id) << cases[i].name;
    }

    combo.setCurrentIndex(1);
    // The new name sorts first, so id 11 moves from row 3 to row 0. Reading the item data after
    // the refill shows that the id travels with its text and does not stay with the row.
    RenameFolder(path, 11, QStringLiteral("Broths"));
    CXListModule::FillList(list, CXListModule::Folders, db, nullptr, 0);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Broths"));
    EXPECT_EQ(combo.itemData(0, ObjectListDataRole).toInt(), 11);
}

TEST_F(ListWidgets, AListWidgetKeepsItsCurrentFolderAndShowsDataSourceTicksAsCheckStates)
{
    const QString path = MakeDatabase(QStringLiteral("Kitchen.CXB"));
    AddFolder(path, 10, QStringLiteral("Desserts"));
    AddFolder(path, 11, QStringLiteral("Soups"));
    DBClass *db = Open(path);
    QListWidget folders;
    // With Ticks::Selection a tick is the item's selection; sourceList below leaves the mode at
    // its default and gets check boxes.
    ListWidgetList folderList(&folders, ListWidgetList::Ticks::Selection);
    CXListModule::FillList(folderList, CXListModule::Folders, db, nullptr, 0);
    EXPECT_EQ(Texts(folders), (QStringList{"Desserts", "My Documents", "Soups"}));
    folders.setCurrentRow(2);
    QListWidgetItem *soups = folders.currentItem();
    CXListModule::FillList(folderList, CXListModule::Folders, db, nullptr, 0);
    // Compares the item object, not its text: a refill that cleared the list would delete that
    // item, and the pointer in soups would then dangle.
    EXPECT_EQ(folders.currentItem(), soups);
    EXPECT_TRUE(soups->isSelected());

    CommonTest::RunAs cibolux(QStringLiteral("cibolux"));
    InstallDataSources({{1, QStringLiteral("Aus foods")}, {2, QStringLiteral("NZ foods")}});
    QListWidget sources;
    ListWidgetList sourceList(&sources);
    // Handed to both fills below, so it has to outlive the first one for the tick set in between
    // to come back.
    CXListModule::RememberedTicks ticks;
    CXListModule::FillList(sourceList, CXListModule::InstalledDataSources, db, &ticks, 0);
    // item() returns null for a missing row, so the count has to be right before the rows are
    // dereferenced.
    ASSERT_EQ(Texts(sources), (QStringList{"Aus foods", "NZ foods"}));
    EXPECT_TRUE(sources.item(0)->flags() & Qt::ItemIsUserCheckable);
    // Ticking the second row and not the first makes a mix-up of rows show in the checks after the
    // refill.
    sources.item(1)->setCheckState(Qt::Checked);
    CXListModule::FillList(sourceList, CXListModule::InstalledDataSources, db, &ticks, 0);
    EXPECT_EQ(sources.item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(sources.item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(sources.item(1)->data(ObjectListDataRole).toInt(), 2);
}

} // namespace
} // namespace TheListWidgetsFillTest
