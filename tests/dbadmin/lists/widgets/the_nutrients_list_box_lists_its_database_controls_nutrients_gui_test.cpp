// The nutrients list box driven offscreen: bound by the name of a database
// control on its window it lists that control's nutrients by short name, with
// nothing named it lists nothing, and its Nutrient cannot be set.
#include "tests/dbadmin/browser/BrowserDatabases.h"

#include "dbadmin/lists/widgets/NutrientsListBox.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "session/DatabaseControls.h"
#include "tests/common/PrintQString.h"

#include <QListWidget>
#include <QWidget>

#include <gtest/gtest.h>

namespace NutrientsListBoxGuiTest {

// A database control as the list finds it on its window: by name and type name.
class DBCC : public QWidget, public DatabaseControl {
    Q_OBJECT

public:
    using QWidget::QWidget;
    QString DatabasePath() const override { return session ? QStringLiteral("open") : QString(); }
    ::DBClass *DBClass() const override { return session; }
    std::shared_ptr<::DBClass> SharedSession() const override { return nullptr; }
    QObject *ControlObject() override { return this; }
    ::DBClass *session = nullptr;
};

namespace {

class NutrientsListBoxOnAWindow : public BrowserTest::BrowserMachine {};

TEST_F(NutrientsListBoxOnAWindow, ItListsTheNamedControlsNutrientsAndNothingWithoutAName)
{
    QWidget window;
    auto *control = new DBCC(&window);
    control->setObjectName(QStringLiteral("DBCC1"));
    control->session = Open(MakeDatabase(QStringLiteral("Lists.CXB")));
    auto *box = new NutrientsListBox(&window);
    box->InitNew();
    auto *list = box->findChild<QListWidget *>(QStringLiteral("Nutrients"));

    const NutrientsRef nutrients = control->session->Nutrients();
    const struct {
        const char *dataSource;
        int rows;
    } cases[] = {{"", 0}, {"dbcc1", nutrients->count()}, {"Elsewhere", 0}, {"DBCC1", nutrients->count()}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dataSource);
        box->SetDataSource(QString::fromLatin1(c.dataSource));
        ASSERT_EQ(box->ListCount(), c.rows);
        box->Refresh();
        EXPECT_EQ(box->ListCount(), c.rows);
    }
    EXPECT_EQ(list->item(0)->text(), nutrients->items(0)->ShortName);
    EXPECT_EQ(list->item(5)->data(Qt::UserRole).toInt(), nutrients->items(5)->id);
    box->SetListIndex(5);
    EXPECT_EQ(box->Nutrient(), nutrients->items(5)->id);

    // A database control without an open database gives an empty list.
    control->session = nullptr;
    box->Refresh();
    EXPECT_EQ(box->ListCount(), 0);
    EXPECT_THROW(box->Nutrient(), CxError);
}

TEST(NutrientsListBox, SettingTheNutrientSaysItCannotBeSetAndChangesNothing)
{
    GlobalX::ClearRecordedMessages();
    NutrientsListBox box;
    box.InitNew();
    box.SetNutrient(111);
    ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u);
    EXPECT_EQ(GlobalX::RecordedMessages().front().text, QStringLiteral("Cannot set this property"));
    EXPECT_EQ(box.ListIndex(), -1);
}

TEST(NutrientsListBox, ItsDataSourceIsKeptInThePropertyBagOnlyWhenNotEmpty)
{
    NutrientsListBox box;
    box.InitNew();
    EXPECT_FALSE(box.SaveProperties().Contains(QStringLiteral("DataSource")));
    box.SetDataSource(QStringLiteral("DBCC1"));
    const PropertyBag bag = box.SaveProperties();
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("DataSource")).ToString(), QStringLiteral("DBCC1"));
    EXPECT_FALSE(bag.Contains(QStringLiteral("Enabled")));
    NutrientsListBox placed;
    placed.LoadProperties(bag);
    EXPECT_EQ(placed.DataSource(), QStringLiteral("DBCC1"));
}

} // namespace
} // namespace NutrientsListBoxGuiTest

#include "the_nutrients_list_box_lists_its_database_controls_nutrients_gui_test.moc"
