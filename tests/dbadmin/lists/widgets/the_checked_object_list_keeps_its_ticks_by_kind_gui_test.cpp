// The check-box object list: data sources filtered by country with their ticks
// kept, the database's own published source left out, folders with their ids
// as text, hidden folders on template databases only, and which refills keep
// the ticks. A list placed before any binding stays empty.
#include "ObjectListsMachine.h"

#include "dbadmin/lists/widgets/cxObjectsSelListBox.h"

#include "common/CxError.h"
#include "tests/common/CommonTestSupport.h"
#include "tests/common/PrintQString.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace TheCheckedObjectListTest {
namespace {

using ObjectListsTest::FakeDatabaseControl;
using ObjectListsTest::Texts;

// Drives cxObjectsSelListBox through its public calls and compares the rows shown with the ticks
// held. A test opens a database, gives the box a kind, binds it with SetDB or SetDB2, and then
// reads rows with Texts and ticks with Ticked. Kind 3 lists data sources, 4 folders and 8
// templates. Binding again, even to the same database, fills the list again, and much of the
// checking is about which ticks outlive that. Positions shift when the rows change, so IndexOf
// looks a row up by its text just before it is ticked.
class CheckedList : public ObjectListsTest::ObjectListsMachine {
protected:
    // Data sources 1 Australia, 2 New Zealand, 5 the United States, 2000 none.
    void InstallFourSources()
    {
        InstallDataSources({{1, QStringLiteral("Aus foods")},
                            {2, QStringLiteral("NZ foods")},
                            {5, QStringLiteral("US foods")},
                            {2000, QStringLiteral("Local")}});
    }
    // Goes through the box's own Selected and List, so the texts come in list order and exactly as
    // shown, with a country prefix when there is one.
    static QStringList Ticked(const cxObjectsSelListBox &box)
    {
        QStringList ticked;
        for (int16_t i = 0; i < box.ListCount(); ++i)
            if (box.Selected(i))
                ticked << box.List(i);
        return ticked;
    }
    static int16_t IndexOf(const cxObjectsSelListBox &box, const QString &text)
    {
        for (int16_t i = 0; i < box.ListCount(); ++i)
            if (box.List(i) == text)
                return i;
        // A text that is not listed gives -1, which is no position in the box: Selected and List
        // raise CxError for it.
        return -1;
    }
};

TEST_F(CheckedList, ACountryShowsItsSourcesAndTheTickedOnesAndBackAtZeroAllWithTheTicksKept)
{
    CommonTest::RunAs cibolux(QStringLiteral("cibolux"));
    InstallFourSources();
    DBClass *db = Open(MakeDatabase(QStringLiteral("Kitchen.CXB")));
    cxObjectsSelListBox box;
    box.setObjectType(3);
    box.SetDB2(db);
    ASSERT_EQ(Texts(box.ListBox()), (QStringList{"Aus foods", "Local", "NZ foods", "US foods"}));
    box.setSelected(IndexOf(box, QStringLiteral("US foods")), true);

    // One box runs through all four cases, so the order counts and the tick must survive each
    // step. Under 61 NZ foods drops out, while US foods stays only because it is ticked. Local,
    // which has no country, is listed under every value. With -1 all sources come back with a
    // country prefix, OTH standing for none, and sort by it.
    const struct {
        int32_t country;
        QStringList listed;
    } cases[] = {
        {61, {"Aus foods", "Local", "US foods"}},
        {0, {"Aus foods", "Local", "NZ foods", "US foods"}},
        {-1, {"AUS: Aus foods", "NZL: NZ foods", "OTH: Local", "USA: US foods"}},
        {1, {"Local", "US foods"}},
    };
    for (const auto &c : cases) {
        box.setCountry(c.country);
        EXPECT_EQ(Texts(box.ListBox()), c.listed) << c.country;
        EXPECT_EQ(box.SelCount(), 1) << c.country;
        // Compares only the end of the text because the -1 case shows the ticked row as "USA: US
        // foods".
        EXPECT_TRUE(Ticked(box).constFirst().endsWith(QStringLiteral("US foods"))) << c.country;
    }
}

TEST_F(CheckedList, TheDatabasesOwnPublishedSourceIsListedOnlyWhileTicked)
{
    CommonTest::RunAs cibolux(QStringLiteral("cibolux"));
    InstallFourSources();
    DBClass *db = Open(MakeDatabase(QStringLiteral("Kitchen.CXB")));
    // Set before the binding, so that the first fill already leaves out source 2000, which is
    // Local.
    db->setPublishID(Variant(int32_t(2000)));
    cxObjectsSelListBox box;
    box.setObjectType(3);
    box.SetDB2(db);
    EXPECT_EQ(Texts(box.ListBox()), (QStringList{"Aus foods", "NZ foods", "US foods"}));

    // Local has no row to tick while the first database is bound. The second database publishes no
    // source, so there it can be ticked, and the tick is then carried back to the first.
    DBClass *other = Open(MakeDatabase(QStringLiteral("Other.CXB")));
    box.SetDB2(other);
    box.setSelected(IndexOf(box, QStringLiteral("Local")), true);
    box.SetDB2(db);
    EXPECT_EQ(Texts(box.ListBox()), (QStringList{"Aus foods", "Local", "NZ foods", "US foods"}));
    EXPECT_EQ(Ticked(box), QStringList{"Local"});
}

TEST_F(CheckedList, ItemDataIsTheFolderIdAsTextAndPositionsOutsideTheListRaise)
{
    DBClass *db = Open(DatabaseWith({{12345, QStringLiteral("Archive")}}));
    FakeDatabaseControl control(db);
    cxObjectsSelListBox box;
    box.setObjectType(4);
    // Binds through a database control, where the other tests hand the database over directly with
    // SetDB2.
    box.SetDB(&control);
    ASSERT_EQ(box.List(0), QStringLiteral("Archive"));
    EXPECT_EQ(box.ItemData(0), QStringLiteral("12345"));
    EXPECT_EQ(box.Style(), 1);
    // The list has two rows, Archive at 0 and My Documents at 1, so -1 and 2 are the nearest
    // positions outside it on either side.
    for (int16_t outside : {int16_t(-1), int16_t(2)}) {
        EXPECT_THROW(box.ItemData(outside), CxError) << outside;
        EXPECT_THROW(box.Selected(outside), CxError) << outside;
        EXPECT_THROW(box.List(outside), CxError) << outside;
    }
}

TEST_F(CheckedList, AListPlacedBeforeAnyBindingStaysEmptyAndTheBindingFillsIt)
{
    DBClass *db = Open(DatabaseWith({{10, QStringLiteral("Desserts")}}));
    QWidget form;
    // The form owns the box and deletes it, so the test does not.
    auto *box = new cxObjectsSelListBox(&form);
    PropertyBag bag;
    // The bag plays the part of a saved design: the kind arrives through LoadProperties, before
    // there is a database to list from.
    bag.WriteProperty(QStringLiteral("ObjectType"), Variant(int32_t(4)), Variant(int32_t(0)));
    box->LoadProperties(bag);
    EXPECT_EQ(box->ObjectType(), 4);
    EXPECT_EQ(box->ListCount(), 0);
    box->SetDB2(db);
    EXPECT_EQ(Texts(box->ListBox()), (QStringList{"Desserts", "My Documents"}));
    // Filling the list makes no row current.
    EXPECT_EQ(box->ListIndex(), -1);
}

TEST_F(CheckedList, HiddenFoldersShowOnATemplateDatabaseOnly)
{
    // Both databases hold the same folders and differ only in the file's extension. The folder
    // whose name starts with an underscore is therefore shown or hidden by the kind of database
    // alone.
    const struct {
        const char *file;
        QStringList listed;
    } cases[] = {
        {"Standard.CXT", {"_Samples", "Desserts", "My Documents"}},
        {"Kitchen.CXB", {"Desserts", "My Documents"}},
    };
    for (const auto &c : cases) {
        DBClass *db = Open(DatabaseWith({{10, QStringLiteral("Desserts")}, {11, QStringLiteral("_Samples")}},
                                        QString::fromLatin1(c.file)));
        cxObjectsSelListBox box;
        box.setObjectType(4);
        box.SetDB2(db);
        EXPECT_EQ(Texts(box.ListBox()), c.listed) << c.file;
    }
}

TEST_F(CheckedList, ARefillOfTemplatesClearsEveryTickAndOneOfFoldersKeepsTheUnchangedHead)
{
    const QString path = DatabaseWith({{10, QStringLiteral("Desserts")}, {11, QStringLiteral("Soups")}});
    AddTemplate(path, 501, QStringLiteral("Recipe"), 1, 1);
    AddTemplate(path, 502, QStringLiteral("Meal"), 0, 2);
    DBClass *db = Open(path);
    cxObjectsSelListBox box;
    // Listens from before the first fill, so the zero at the end covers every setSelected call and
    // every refill in the test.
    QSignalSpy checks(&box, &cxObjectsSelListBox::ItemCheck);
    box.setObjectType(8);
    box.SetDB2(db);
    ASSERT_EQ(Texts(box.ListBox()), (QStringList{"Meal", "Recipe"}));
    box.setSelected(0, true);
    box.setSelected(1, true);
    // Nothing in the database has changed, yet for templates binding again is enough to drop both
    // ticks.
    box.SetDB2(db);
    EXPECT_EQ(box.SelCount(), 0);

    // With a database bound, a new kind fills the list at once, without another binding.
    box.setObjectType(4);
    ASSERT_EQ(Texts(box.ListBox()), (QStringList{"Desserts", "My Documents", "Soups"}));
    box.setSelected(0, true);
    box.setSelected(2, true);
    // Renames the folder in the database, which the box notices only at the next binding. Rows 0
    // and 1 are unchanged and keep their state; row 2 is filled anew and loses its tick.
    RenameFolder(path, 11, QStringLiteral("Stews"));
    box.SetDB2(db);
    EXPECT_EQ(Texts(box.ListBox()), (QStringList{"Desserts", "My Documents", "Stews"}));
    EXPECT_EQ(Ticked(box), QStringList{"Desserts"}) << "the renamed folder is a new item, its tick gone";
    // Now row 0 changes, so every row from there on is filled again. Stews at row 2 loses its tick
    // although that folder itself did not change.
    RenameFolder(path, 10, QStringLiteral("Cakes"));
    box.setSelected(2, true);
    box.SetDB2(db);
    EXPECT_EQ(Texts(box.ListBox()), (QStringList{"Cakes", "My Documents", "Stews"}));
    EXPECT_EQ(box.SelCount(), 0) << "a change at the head is filled again from there";
    EXPECT_EQ(checks.count(), 0) << "ticks set by code raise nothing";
}

TEST_F(CheckedList, AKindWithNoListingEmptiesTheListWithTheAssertion)
{
    DBClass *db = Open(DatabaseWith({{10, QStringLiteral("Desserts")}}));
    cxObjectsSelListBox box;
    box.setObjectType(4);
    box.SetDB2(db);
    // Makes sure there are rows to remove, otherwise the zero after the change of kind would prove
    // nothing.
    ASSERT_EQ(box.ListCount(), 2);
    // Has to be in place before the kind changes, because setObjectType itself raises the
    // assertion.
    CommonTest::ExpectReports reports;
    box.setObjectType(2);
    EXPECT_TRUE(reports.Has(QStringLiteral("A-CXL98981")));
    EXPECT_EQ(box.ListCount(), 0);
}

TEST_F(CheckedList, TheUsersTickRaisesItemCheck)
{
    DBClass *db = Open(DatabaseWith({{10, QStringLiteral("Desserts")}}));
    cxObjectsSelListBox box;
    box.setObjectType(4);
    box.SetDB2(db);
    QSignalSpy checks(&box, &cxObjectsSelListBox::ItemCheck);
    // Changes the inner list's item directly, as a click would. A tick set through setSelected
    // stays silent, so this path is the one that must reach the host.
    box.ListBox()->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(checks.count(), 1);
    EXPECT_TRUE(box.Selected(0));
}

} // namespace
} // namespace TheCheckedObjectListTest
