// File > Database Properties on a copy of the shipped database, as a user goes
// through it: a new description and start-up template kept and shown again at
// the next opening, and two ticked data sources left as the database's whole
// food selection.
#include "ShippedDatabaseWindow.h"

#include "tests/datasources/RegistryTestSupport.h"

#include "dbadmin/lists/widgets/cxObjectsComboDropDownListBox.h"
#include "dbadmin/lists/widgets/cxObjectsSelListBox.h"
#include "dbdialogs/widgets/DBPropertiesDlg.h"
#include "dbdialogs/widgets/DatabaseManagementDialogs.h"
#include "dbdialogs/widgets/FoodSelectionPage.h"
#include "datasources/DataSources.h"
#include "datasources/Server.h"
#include "datasources/services/DataSourceServices.h"
#include "session/DataSourceFiles.h"
#include "session/DataSources.h"
#include "session/DatabaseDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include <functional>

namespace DatabasePropertiesFromTheFileMenuGuiTest {
namespace {

using MainWinDocumentTest::kFoodRecord;
using MainWinDocumentTest::kRecipe;

// Drives the modal properties dialog from inside its own event loop and then checks what reached
// the open database. The fixture puts its data files in place and installs the dialogs and
// services before the window starts, then clears them again after the window's own teardown. Each
// test passes its steps as a callback to WithTheDialog, which returns once the menu command has
// finished, so checks on the database come after that call. The dialogs and data source services
// are shared beyond the fixture, so a test that left them set would affect the next one.
class PropertiesFromTheFileMenu : public MainWinDocumentTest::ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        // The program folder offers the shipped reference values, the shipped
        // sample foods and a second data source of its own.
        const QString data = folder_.Path(QStringLiteral("program/Data"));
        // A failed copy ends SetUp here, before the base class has run; GoogleTest then skips the
        // test body but still calls TearDown.
        for (const char *name : {"Nutrient Reference Values for Australia and New Zealand.CXX", "USDA SR28.CXS"})
            ASSERT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Data/") + QString::fromLatin1(name),
                                    data + QLatin1Char('/') + QString::fromLatin1(name)));
        // The 77 given here is the id the food selection test expects to read back.
        RegistryTest::WriteDataSource(data, QStringLiteral("Garden.CXS"), RegistryTest::OneFood(77, QStringLiteral("Garden foods")));
        SetDatabaseDialogs(std::make_shared<DatabaseManagementDialogs>());
        InstallDataSourceServices(); // as the program's start does
        ShippedDatabaseWindow::SetUp();
        // Refresh takes the folder holding the files placed above, so it has to follow the copies.
        SharedServer()->Registry().Refresh(data);
    }
    void TearDown() override
    {
        // The base class goes first, so whatever it closes can still reach the dialogs and
        // services cleared below.
        ShippedDatabaseWindow::TearDown();
        SetDatabaseDialogs(nullptr);
        SetDataSources(nullptr);
        SetDataSourceFiles(nullptr);
    }

    // Runs the command and hands the dialog, once shown, to the user's steps.
    void WithTheDialog(const std::function<void(DBPropertiesDlg &)> &user)
    {
        bool seen = false;
        QTimer poll;
        // The timer fires inside the dialog's event loop while trigger() below is still waiting.
        // Another modal widget, or a dialog not yet visible, is passed over until a later tick.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<DBPropertiesDlg *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || seen)
                return;
            // Set before the steps run, because simulated input can process events and let the
            // timer fire again; a second tick must not start the steps twice.
            seen = true;
            user(*dialog);
            // Steps that only look, or that stop at a failed ASSERT, leave the dialog open. Cancel
            // closes it, otherwise trigger() would never return.
            if (dialog->isVisible())
                dialog->findChild<QPushButton *>(QStringLiteral("CancelCmd"))->click();
        });
        poll.start(20);
        Command(QStringLiteral("FileDatabasePropertiesCmd"))->trigger();
        ASSERT_TRUE(seen) << "the dialog never showed";
    }
    // Gives null for an unknown name, and callers use the result unchecked.
    static QPushButton *Button(DBPropertiesDlg &dialog, const char *name)
    {
        return dialog.findChild<QPushButton *>(QString::fromLatin1(name));
    }
};

TEST_F(PropertiesFromTheFileMenu, ANewDescriptionAndStartUpTemplateAreKeptAndShownAgain)
{
    // Guards the later check: the setting must start as something other than kRecipe for the
    // change to show.
    ASSERT_EQ(window_->DB()->StartUpTemplateID(), kFoodRecord);
    WithTheDialog([](DBPropertiesDlg &dialog) {
        EXPECT_EQ(dialog.Tabs()->tabText(dialog.Tabs()->currentIndex()), QStringLiteral("General"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kitchen Properties"));
        EXPECT_FALSE(Button(dialog, "ApplyCmd")->isEnabled()) << "nothing changed yet";
        auto *description = dialog.findChild<QLineEdit *>(QStringLiteral("DescriptionBox"));
        // Typed keys replace the selected text; without this they would be added to the old
        // description.
        description->selectAll();
        QTest::keyClicks(description, QStringLiteral("Our bakery's recipes"));
        auto *startUp = dialog.findChild<cxObjectsComboDropDownListBox *>(QStringLiteral("StartUpTemplateID"));
        startUp->Combo()->setCurrentIndex(startUp->Combo()->findText(QStringLiteral("Recipe")));
        QTest::mouseClick(Button(dialog, "OKCmd"), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible()) << "OK closes the dialog";
    });
    EXPECT_EQ(window_->DB()->StartUpTemplateID(), kRecipe) << "the open database reads the new setting";
    WithTheDialog([](DBPropertiesDlg &dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("DescriptionBox"))->text(),
                  QStringLiteral("Our bakery's recipes"));
        EXPECT_EQ(dialog.findChild<cxObjectsComboDropDownListBox *>(QStringLiteral("StartUpTemplateID"))->Combo()->currentText(),
                  QStringLiteral("Recipe"));
        EXPECT_FALSE(Button(dialog, "OKCmd")->isEnabled()) << "nothing changed at this opening";
    });
}

TEST_F(PropertiesFromTheFileMenu, TwoTickedDataSourcesAreTheWholeFoodSelection)
{
    WithTheDialog([](DBPropertiesDlg &dialog) {
        for (int i = 0; i < dialog.Tabs()->count(); ++i)
            if (dialog.Tabs()->tabText(i) == QLatin1String("Food Selections"))
                dialog.Tabs()->setCurrentIndex(i);
        auto *page = dynamic_cast<FoodSelectionPage *>(dialog.Page(PropertiesTab::FoodSelections));
        // A failure leaves just this callback, and the checks after WithTheDialog still run.
        ASSERT_NE(page, nullptr);
        QListWidget *sources = page->Profiles()->ListBox();
        ASSERT_GE(sources->count(), 2);
        // Clearing every tick first makes the result independent of what the database had selected
        // before.
        for (int i = 0; i < sources->count(); ++i)
            sources->item(i)->setCheckState(Qt::Unchecked);
        for (int i = 0; i < 2; ++i)
            sources->item(i)->setCheckState(Qt::Checked);
        QTest::mouseClick(Button(dialog, "OKCmd"), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    });
    QVector<int32_t> ids;
    window_->DB()->DBClass()->FoodSelectionDSIds(ids);
    // Sorting frees the comparison from the order in which the ids are returned.
    std::sort(ids.begin(), ids.end());
    // The database's own foods (-1) come first, then the ticked sources.
    EXPECT_EQ(ids, QVector<int32_t>({-1, 77, 1028}));
    // Reads the stored rows directly: the table holds the two ticked sources, while the -1 seen
    // above has no row in it.
    auto rs = window_->DB()->DBClass()->DB()->OpenRecordset(QStringLiteral("SELECT DSId FROM SelectFromDataSources ORDER BY DSId"), 4);
    QVector<int32_t> rows;
    for (; !rs->EOF_(); rs->MoveNext())
        rows << rs->FValue(QStringLiteral("DSId")).ToInt32();
    rs->CloseRS();
    EXPECT_EQ(rows, QVector<int32_t>({77, 1028}));
}

} // namespace
} // namespace DatabasePropertiesFromTheFileMenuGuiTest
