// The user's path on a copy of the standard template with the shipped sample
// foods: a recipe of 200 g of salted butter and 200 g of whole milk is saved,
// Tools > Export opens the window captioned after the database, and Export
// writes a file whose Documents row holds the recipe's protein and fat and
// whose DataSources table names the shipped data source.
#include "../../sample/ShippedSampleWindow.h"
#include "../../../mainwin/SampleFoodRows.h"

#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "exchange/export/widgets/ExportCXDataAsMDBWiz.h"
#include "mainwin/MainWin.h"
#include "ui/support/widgets/ProgressPane.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace a_saved_recipe_is_exported_from_the_tools_menu_gui_test {
namespace {

using namespace MainWinDocumentTest;

const QString kButter = QStringLiteral("Butter,salted");
const QString kMilk = QStringLiteral("Milk,whole,3.25% milkfat,with added vitamin d");

// Builds on a window that already has the sample database open. The one step it adds is turning
// the document to its food items page, since the grid there must be visible before keys can be
// typed into it.
class ExportFromTheToolsMenu : public ActiveSampleWindow {
protected:
    FooditemsArray *ShowItems()
    {
        Doc()->setView(CiboluxCC1::PaneFoodItems);
        FooditemsArray *items = Doc()->FoodItemsGrid();
        // The method returns a value, so an ASSERT cannot be used here. After two seconds without
        // the grid the failure is recorded and the test still goes on with the pointer.
        EXPECT_TRUE(QTest::qWaitFor([items] { return items->isVisible(); }, 2000));
        return items;
    }
};

TEST_F(ExportFromTheToolsMenu, TheFileHoldsTheRecipesAnalysisAndTheSampleDataSource)
{
    bool cancel = false;
    window_->CreateNew(kRecipe, cancel);
    ASSERT_FALSE(cancel);
    Doc()->NameBox()->selectAll();
    QTest::keyClicks(Doc()->NameBox(), QStringLiteral("Butter milk"));
    FooditemsArray *items = ShowItems();
    AddSampleFood(items, 1, QStringLiteral("butter"), kButter, QStringLiteral("200"));
    // A fatal failure inside the helper ends the helper alone, so the test has to look for it and
    // leave by itself. Without this the second food would be typed into a grid in an unknown
    // state.
    if (HasFatalFailure())
        return;
    AddSampleFood(items, 2, QStringLiteral("milk whole"), kMilk, QStringLiteral("200"));
    if (HasFatalFailure())
        return;
    QTest::keyClick(window_, Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(Doc()->isnew()) << "Ctrl+S saved the named recipe";
    const int32_t recipe = Doc()->docid();

    QAction *command = Command(QStringLiteral("ToolsExportMenu"));
    ASSERT_TRUE(command);
    ASSERT_TRUE(command->isVisible() && command->isEnabled()) << "the export template is beside the program";

    const QString exportPath = folder_.Path(QStringLiteral("Butter milk.MDB"));
    QString caption;
    QStringList tasks;
    bool closed = false;
    QTimer driver;
    driver.setInterval(20);
    // trigger() below blocks while the export window is modal, so the window is driven from this
    // timer, which ticks inside the modal loop. Ticks before the window appears find no wizard and
    // do nothing.
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto *wizard = qobject_cast<ExportCXDataAsMDBWiz *>(QApplication::activeModalWidget());
        // The caption doubles as the "already driven" mark. It is filled before the first key or
        // click, because those can let the timer tick again while this call is still running.
        if (!wizard || !caption.isEmpty())
            return;
        caption = wizard->windowTitle();
        wizard->ExportFilePathBox()->selectAll();
        QTest::keyClicks(wizard->ExportFilePathBox(), exportPath);
        QTest::mouseClick(wizard->ExportCmd(), Qt::LeftButton);
        // Eight rows are asked and the unused ones are hidden. isHidden() is used because the
        // window may be closed by now: isVisible() would then be false for every label, while
        // isHidden() still tells which rows were put away.
        for (int row = 0; row < 8; ++row)
            if (QLabel *label = wizard->ProgressP()->ProgressLabel(row); !label->isHidden())
                tasks << label->text();
        closed = !wizard->isVisible();
    });
    driver.start();
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultNo);
    command->trigger();
    driver.stop();

    EXPECT_EQ(caption, QStringLiteral("Export from Default"));
    EXPECT_EQ(tasks.size(), 5);
    EXPECT_TRUE(closed) << "the window closes once the file is written";
    // The message is built only when the check fails, so front() is not reached while the list is
    // empty.
    EXPECT_TRUE(boxes.boxes.empty()) << CommonTest::FlatText(boxes.boxes.front().text).toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    ASSERT_TRUE(QFile::exists(exportPath));
    auto db = DAODBEngine::OpenDatabase(exportPath, false, true, false, false);
    const QString row = QStringLiteral(" FROM Documents WHERE DocID=") + QString::number(recipe);
    EXPECT_EQ(db->LookupValue(QStringLiteral("SELECT Name") + row, {}).ToString(), QStringLiteral("Butter milk"));
    EXPECT_NEAR(db->LookupValue(QStringLiteral("SELECT protein_g") + row, {}).ToDouble(), 8.0, 1e-4);
    // The totals are for the whole 400 g, not per 100 g. Milk of 3.25% fat gives 6.5 g in 200 g,
    // which leaves 162.22 g for the butter, or 81.11 g per 100 g.
    EXPECT_NEAR(db->LookupValue(QStringLiteral("SELECT [total-fat_g]") + row, {}).ToDouble(), 168.72, 1e-3);
    EXPECT_EQ(db->LookupValue(QStringLiteral("SELECT Name FROM DataSources WHERE dsid=1028"), {}).ToString(),
              QStringLiteral("USDA SR28"));
    EXPECT_EQ(db->LookupValue(QStringLiteral("SELECT COUNT(*) FROM DocFoods WHERE DocID=") + QString::number(recipe), {})
                  .ToInt32(),
              2);
    db->CloseDB();
}

} // namespace
} // namespace a_saved_recipe_is_exported_from_the_tools_menu_gui_test
