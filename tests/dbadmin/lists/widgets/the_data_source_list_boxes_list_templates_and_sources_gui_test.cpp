// The older data-source list boxes driven offscreen: the template files' names
// once a database is given, the sources a database may choose sorted and
// unticked after every set, the row numbers as text, the border's place and a
// key the host swallows.
#include "tests/dbadmin/browser/BrowserDatabases.h"

#include "dbadmin/lists/widgets/DataSourceLists.h"

#include "tests/common/PrintQString.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace DataSourceListBoxesGuiTest {
namespace {

// Checks two list boxes, one offering data sources with ticks and one naming template files, by
// reading the inner list they show. SetUp runs the base fixture first, then installs four sources
// and makes a database whose path the tests open. A box gets InitNew before it is given a
// database, and the inner QListWidget is found by its object name, "ListBox".
class DataSourceListBoxes : public BrowserTest::BrowserMachine {
protected:
    void SetUp() override
    {
        BrowserMachine::SetUp();
        InstallDataSources({{61, QStringLiteral("zeta foods")},
                            {1, QStringLiteral("Aus foods")},
                            {2, QStringLiteral("NZ foods")},
                            {5, QStringLiteral("US foods")}});
        path_ = MakeDatabase(QStringLiteral("Kitchen.CXB"));
    }
    QString path_;
};

QStringList rowsOf(const QListWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

TEST_F(DataSourceListBoxes, TheSourceListOffersAllButThePublishedOneUntickedAfterEverySet)
{
    DBClass *db = Open(path_);
    // Source 2 is NZ foods, so three of the four installed sources remain on offer.
    db->setPublishID(Variant(int32_t(2)));
    DataSourceSelListBox box;
    box.InitNew();
    EXPECT_EQ(box.ListCount(), 0);
    box.SetDB(db);
    // Sorted ignoring case, by country abbreviation and then name.
    EXPECT_EQ(rowsOf(box.findChild<QListWidget *>(QStringLiteral("ListBox"))),
              QStringList({"AUS: Aus foods", "OTH: zeta foods", "USA: US foods"}));
    // Row 1 is zeta foods, whose source id is 61; item data here is the id as text, not the row.
    EXPECT_EQ(box.ItemData(1), QStringLiteral("61"));
    box.SetSelected(0, true);
    box.SetSelected(2, true);
    EXPECT_EQ(box.SelCount(), 2);
    // Giving the same database again still fills the list anew, and no tick survives.
    box.SetDB(db);
    EXPECT_EQ(box.SelCount(), 0);
    EXPECT_EQ(box.ListCount(), 3);
}

TEST_F(DataSourceListBoxes, TheTemplateListNamesTheTemplateFilesOnceGivenADatabase)
{
    Touch(TemplatesFolder(), QStringLiteral("recipes.CXT"));
    Touch(TemplatesFolder(), QStringLiteral("Diets.MVBT"));
    // Diets exists with two extensions but gives a single row.
    Touch(TemplatesFolder(), QStringLiteral("Diets.CXT"));
    DataSourceListBox box;
    box.InitNew();
    box.SetDB2(nullptr);
    EXPECT_EQ(box.ListCount(), 0);
    box.SetDB2(Open(path_));
    EXPECT_EQ(rowsOf(box.findChild<QListWidget *>(QStringLiteral("ListBox"))), QStringList({"Diets", "recipes"}));
    // Here the item data is the row number as text, so the first row gives "0".
    EXPECT_EQ(box.ItemData(0), QStringLiteral("0"));
    // A database control without an open database leaves the rows as they were.
    box.SetDB(nullptr);
    EXPECT_EQ(box.ListCount(), 2);
}

TEST(DataSourceSelListBoxPlace, WithoutABorderItsInnerListLiesOnePixelOutside)
{
    DataSourceSelListBox box;
    box.resize(100, 80);
    box.show();
    auto *list = box.findChild<QListWidget *>(QStringLiteral("ListBox"));
    box.SetIsBorder(false);
    // The inner list is one pixel larger on each side, 100 + 2 by 80 + 2, so its outermost pixels
    // fall outside the box and are clipped.
    EXPECT_EQ(list->geometry(), QRect(-1, -1, 102, 82));
    box.SetIsBorder(true);
    EXPECT_EQ(list->geometry(), QRect(0, 0, 100, 80));
}

TEST_F(DataSourceListBoxes, AKeyTheHostSetsToZeroNeverReachesTheList)
{
    DataSourceSelListBox box;
    box.InitNew();
    box.SetDB(Open(path_));
    box.resize(200, 120);
    box.show();
    auto *list = box.findChild<QListWidget *>(QStringLiteral("ListBox"));
    list->setFocus();
    list->setCurrentRow(0);
    bool swallow = true;
    QVector<int> seen;
    // The key arrives by reference: what the handler writes back decides whether the list gets it,
    // and 0 swallows it.
    QObject::connect(&box, &DataSourceSelListBox::KeyPress, [&](int &keyAscii) {
        seen << keyAscii;
        if (swallow)
            keyAscii = 0;
    });
    // Space would tick the current row, 0. The host hears it as 32 and the row stays unticked.
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(seen, QVector<int>{32});
    EXPECT_FALSE(box.Selected(0));
    // The same key with the handler passive does tick the row, so it was the zero that stopped it
    // before.
    swallow = false;
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_TRUE(box.Selected(0));
}

} // namespace
} // namespace DataSourceListBoxesGuiTest
