// The README's first steps, taken as a new user takes them on a fresh copy of
// the standard template with the shipped sample foods: a recipe of milk and
// butter typed into its grid, with its first warning, analysed in the analysis
// pane and saved by Ctrl+S; a food record of a woman of 35 over two days,
// judged against her reference values in the RDI view; the recipe's label,
// whose serve column waits for a serve; the reports of a recipe and of a food
// record and their Print dialogs; another database opened, backed up beside it
// and compacted. Each step quotes the README's words it takes (menu paths,
// keys, values), so a step changed there fails here.
#include "../common/ModalScript.h"
#include "../exchange/sample/ShippedSampleWindow.h"
#include "DatabaseFileScripts.h"
#include "ReadmeSteps.h"
#include "ReportFakes.h"
#include "SampleFoodRows.h"
#include "ShippedReferenceValues.h"
#include "tests/reports/widgets/ViewerTexts.h"

#include "analysis/AnalysisRows.h"
#include "analysis/widgets/PersonInfo.h"
#include "analysis/widgets/Summaries2.h"
#include "dbadmin/lists/widgets/cxObjectsComboBox.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "dbdialogs/widgets/DatabaseManagementDialogs.h"
#include "editor/widgets/WarningsCtl.h"
#include "labelediting/widgets/LabelForm.h"
#include "reports/PrinterCatalogue.h"
#include "reports/widgets/CXReportsCtl.h"
#include "reports/widgets/ReportDesigner.h"
#include "reports/widgets/ReportDesignerDialogs.h"
#include "session/DatabaseDialogs.h"
#include "ui/controls/CXTabStrip.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

namespace a_new_user_takes_the_first_steps_of_the_readme {
namespace {

using MainWinDocumentTest::TakeSampleFood;
using MainWinDocumentTest::TypeKeys;
using ReadmeSteps::WalkThrough;
using Column = FoodItemsGridCore::Column;

constexpr int32_t kProtein = 3;
constexpr int32_t kCalcium = 22;
const QString kRecipeWalk = QStringLiteral("A recipe from the shipped foods, with its analysis");
const QString kRecordWalk = QStringLiteral("A food record over two days, against a person's reference values");
const QString kLabelWalk = QStringLiteral("A nutrition information panel and ingredient list, printed to PDF");
const QString kReportWalk = QStringLiteral("A report and the graphs");
const QString kMilk = QStringLiteral("Milk,whole,3.25% milkfat,with added vitamin d");

class FirstSteps : public MainWinDocumentTest::ShippedSampleWindow {
protected:
    void SetUp() override
    {
        SetPrinterCatalogue(catalogue_);
        ShippedSampleWindow::SetUp();
        ShowActive();
    }
    void TearDown() override
    {
        ShippedSampleWindow::TearDown();
        SetPrinterCatalogue(nullptr);
    }
    // A menu path of the README chosen through the live menus.
    void Choose(const QString &menuPath)
    {
        ASSERT_TRUE(ReadmeSteps::Choose(window_->menuBar(), menuPath)) << menuPath.toStdString();
        QCoreApplication::processEvents();
    }
    // Keys as the README writes them ("Ctrl+S"), pressed where the keyboard is.
    void PressKeys(const QString &keys)
    {
        const QKeyCombination combination = QKeySequence::fromString(keys, QKeySequence::PortableText)[0];
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window_.data(), combination.key(),
                        combination.keyboardModifiers());
    }
    // The editor's tab with the caption, clicked.
    void ClickTab(const QString &caption)
    {
        QTabBar *bar = Doc()->TabStrip()->findChild<QTabBar *>(QStringLiteral("TabStrip"));
        ASSERT_NE(bar, nullptr);
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i).remove(QLatin1Char('&')) == caption) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                return;
            }
        FAIL() << "no tab " << caption.toStdString();
    }
    FooditemsArray *Grid() const { return Doc()->FoodItemsGrid(); }
    // A food typed into the row's Food cell, its hit taken, then the quantity
    // typed into the Quantity cell and Enter.
    void TypeFood(int32_t row, const QString &typed, const QString &name, const QString &quantity)
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return Grid()->isVisible(); }, 2000));
        ASSERT_NO_FATAL_FAILURE(TakeSampleFood(Grid(), row, typed, name));
        TypeKeys(quantity);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(Grid()->Core().FoodQty(row), QString(quantity).remove(QLatin1Char(' '))) << name.toStdString();
    }
    // A text typed into a cell of the grid and Enter, as the user types it. The
    // first key opens the cell's editor (and, in the Day column, the calendar
    // under it); the rest go to the editor, as they do under the desktop.
    void TypeIntoCell(int32_t row, int32_t col, const QString &text)
    {
        GridView *cells = Grid()->Grid();
        QTest::mouseClick(cells->viewport(), Qt::LeftButton, {}, cells->CellRectPixels(row, col).center());
        QTest::keyClicks(QApplication::focusWidget(), text.left(1));
        QLineEdit *editor = nullptr;
        for (QLineEdit *box : Grid()->findChildren<QLineEdit *>())
            if (box->isVisible() && box->text() == text.left(1))
                editor = box;
        ASSERT_TRUE(editor) << "the cell's editor opens on the first key";
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // The analysis pane in the view asked for, once it has refreshed.
    Summaries2 *AnalysisPane(int32_t view)
    {
        Summaries2 *pane = Doc()->Summaries();
        EXPECT_TRUE(QTest::qWaitFor([pane] { return pane->isVisible(); }, 2000));
        pane->Profiles(view)->trigger();
        EXPECT_TRUE(QTest::qWaitFor([pane] { return !pane->RefreshTimer()->isActive(); }, 3000));
        return pane;
    }
    static int32_t RowOf(Summaries2 *pane, const QString &code, int32_t nutId)
    {
        for (int32_t row = 0; row < pane->Table().Rows(); ++row)
            if (AnalysisRows::RowCode(pane->Table(), row) == code &&
                AnalysisRows::CellText(pane->Table(), row, AnalysisRows::NutIdCol) == QString::number(nutId))
                return row;
        return -1;
    }
    // The warnings strip under the grid that shows.
    WarningsCtl *Warnings() const
    {
        for (WarningsCtl *strip : Doc()->findChildren<WarningsCtl *>())
            if (strip->isVisible())
                return strip;
        return nullptr;
    }
    // Steps 1 and 2 of the recipe's walk-through: the recipe named and its two foods typed.
    void TypeTheRecipe(const WalkThrough &readme)
    {
        ASSERT_NO_FATAL_FAILURE(Choose(readme.MenuPath(1, QStringLiteral("File > New > Recipe"))));
        ASSERT_TRUE(Doc()->isnew());
        ASSERT_EQ(Doc()->Properties(QStringLiteral("BasedOnTemplateID")).ToInt32(), MainWinDocumentTest::kRecipe);
        readme.Says(1, QStringLiteral("with the keyboard in its Name field: type \"Milk and butter\""));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Milk and butter"));
        ASSERT_EQ(Doc()->NameBox()->text(), QStringLiteral("Milk and butter"));

        readme.Says(2, QStringLiteral("On the Ingredients tab click the first row's Food cell and type \"milk,whole\""));
        readme.Says(2, QStringLiteral("Click \"") + kMilk + QStringLiteral("\""));
        readme.Says(2, QStringLiteral("then type \"250 g\" in the Quantity cell and press Enter"));
        readme.Says(2, QStringLiteral("Add \"Butter,salted\" the same way, 20 g."));
        ASSERT_NO_FATAL_FAILURE(ClickTab(QStringLiteral("Ingredients")));
        ASSERT_NO_FATAL_FAILURE(TypeFood(1, QStringLiteral("milk,whole"), kMilk, QStringLiteral("250 g")));
        ASSERT_NO_FATAL_FAILURE(
            TypeFood(2, QStringLiteral("Butter,salted"), QStringLiteral("Butter,salted"), QStringLiteral("20 g")));
    }
    // Serve Weight(g)'s box under the grid.
    QLineEdit *ServeBox() const { return Grid()->findChild<QLineEdit *>(QStringLiteral("Serves")); }
    // What the label window's preview drew.
    QStringList LabelTexts() const { return ReportTest::ViewerTexts(window_->LabelWindow()->CXReport()); }
    void OpenLabel()
    {
        QAction *label = window_->ToolbarButton(QStringLiteral("Toolbar"), QStringLiteral("Label"));
        ASSERT_TRUE(label && label->isEnabled());
        QToolBar *bar = window_->ToolbarNamed(QStringLiteral("Toolbar"));
        QTest::mouseClick(bar->widgetForAction(label), Qt::LeftButton);
        ASSERT_TRUE(window_->LabelWindow());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_->LabelWindow()));
    }
    // The Print dialog that Ctrl+P opens: whether it offers Design Graphs; then Cancel.
    bool PrintDialogOffersDesignGraphs(const QString &keys)
    {
        bool offered = false;
        bool seen = false;
        CommonTest::ModalScript script({[&](QWidget *modal) {
            auto *print = qobject_cast<PrintDlg *>(modal);
            if (!print)
                return false;
            seen = true;
            offered = !print->Designer()->GraphDesignCmd()->isHidden();
            CommonTest::ModalScript::Later([print] { QTest::mouseClick(print->CancelCmd(), Qt::LeftButton); });
            return true;
        }});
        // The window is active again once the last dialog has closed.
        window_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_));
        PressKeys(keys);
        EXPECT_TRUE(QTest::qWaitFor([&] { return seen && !QApplication::activeModalWidget(); }, 5000));
        return offered;
    }

    std::shared_ptr<ReportTest::FakePrinterCatalogue> catalogue_ = std::make_shared<ReportTest::FakePrinterCatalogue>();
};

TEST_F(FirstSteps, ARecipeFromTheShippedFoodsWithItsAnalysis)
{
    const WalkThrough readme(kRecipeWalk);
    ASSERT_NO_FATAL_FAILURE(TypeTheRecipe(readme));

    // The first warning, as the line under the grid gives it.
    const QString summary = readme.Says(2, QStringLiteral("\"There is 1 error and 1 warning. Click here to show...\""));
    const QString error = readme.Says(
        2, QStringLiteral("\"Error: Calculated value for CarbohydrateSE (>12.64g)  > declared value (12.01g)\""));
    readme.Says(2, QStringLiteral("whole milk's sugars (5.05 g in 100 g) exceed its carbohydrate by difference (4.80 g)"));
    WarningsCtl *warnings = Warnings();
    ASSERT_TRUE(warnings);
    QLabel *line = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QLabel *text : warnings->findChildren<QLabel *>())
                if (text->isVisible() && QLatin1Char('"') + text->text() + QLatin1Char('"') == summary)
                    line = text;
            return line != nullptr;
        },
        3000));
    QTest::mouseClick(line, Qt::LeftButton);
    ASSERT_TRUE(warnings->Unfolded());
    QListWidget *list = warnings->findChild<QListWidget *>();
    ASSERT_TRUE(list);
    // The warnings follow the analysis, which the last row's Enter starts.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return list->count() == 2 && QLatin1Char('"') + list->item(0)->text() + QLatin1Char('"') == error; }, 5000))
        << (list->count() ? list->item(0)->text().toStdString() : std::string());
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(list->item(1)->text().startsWith(QStringLiteral("Warning: Unknown status for allergens")));

    // Protein per 100 g of the recipe, from the release's figures: whole milk
    // 3.15 g and salted butter 0.85 g in 100 g, so (250 x 3.15 + 20 x 0.85) / 270.
    readme.MenuPath(3, QStringLiteral("View > Analysis Pane"));
    readme.Says(3, QStringLiteral("F8) shows its nutrients per 100 g"));
    Summaries2 *pane = AnalysisPane(Summaries2::GeneralView);
    ASSERT_TRUE(Command(QStringLiteral("AnalysesPaneCmd"))->isChecked()) << "the pane shows beside a recipe";
    int32_t protein = -1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (protein = RowOf(pane, QStringLiteral("N"), kProtein)) >= 0; }, 5000));
    EXPECT_NEAR(pane->Table().RowData(protein).ToSingle(), (250 * 3.15 + 20 * 0.85) / 270, 0.0005);

    // Ctrl+S on the recipe named by typing: saved into its folder, nothing asked.
    readme.Says(4, QStringLiteral("`File > Save` (Ctrl+S) saves it at once, under the name you typed, into the "
                                  "folder its General tab shows (Recipes)"));
    ClickTab(QStringLiteral("General"));
    ASSERT_EQ(Doc()->FolderBox()->Text(), QStringLiteral("Recipes"));
    PressKeys(QStringLiteral("Ctrl+S"));
    EXPECT_EQ(saveAs_.shown, 0) << "no question";
    EXPECT_FALSE(Doc()->isnew());
    EXPECT_EQ(Doc()->FolderBox()->id(), MainWinDocumentTest::kRecipes);

    // A new recipe under its proposed name asks for a name and a folder.
    readme.Says(4, QStringLiteral("a new recipe whose proposed name you left as it was asks for a name and a folder first"));
    ASSERT_NO_FATAL_FAILURE(Choose(readme.MenuPath(1, QStringLiteral("File > New > Recipe"))));
    saveAs_.cancel = true;
    PressKeys(QStringLiteral("Ctrl+S"));
    EXPECT_EQ(saveAs_.shown, 1);
    EXPECT_TRUE(Doc()->isnew());
}

TEST_F(FirstSteps, AFoodRecordOverTwoDaysAgainstHerReferenceValues)
{
    const WalkThrough readme(kRecordWalk);
    ASSERT_NO_FATAL_FAILURE(Choose(readme.MenuPath(1, QStringLiteral("File > New > Food Record"))));
    readme.Says(1, QStringLiteral("age 35, gender Female, weight 65 kg and height 165 cm"));
    readme.Says(1, QStringLiteral("choose her activity level, \"1.6 Light\", from the Activity list"));
    ASSERT_NO_FATAL_FAILURE(ClickTab(QStringLiteral("General")));
    ASSERT_NO_FATAL_FAILURE(MainWinDocumentTest::TypePerson(
        Doc()->PersonInfo(), {QStringLiteral("35"), QStringLiteral("Female"), QStringLiteral("65"),
                              QStringLiteral("165"), QStringLiteral("1.6 Light")}));
    auto *activity = Doc()->PersonInfo()->findChild<QComboBox *>(QStringLiteral("EENAme"));
    ASSERT_TRUE(activity);
    EXPECT_EQ(activity->currentText(), QStringLiteral("1.6 Light"));
    // Her PAL is the level's factor; the box takes no typing.
    readme.Says(1, QStringLiteral("her PAL (the factor of the level chosen; the box takes no typing), basal rate and "
                                  "energy requirement appear beside them"));
    auto *pal = Doc()->PersonInfo()->findChild<QLineEdit *>(QStringLiteral("EEFactorBox"));
    ASSERT_TRUE(pal);
    EXPECT_EQ(pal->text(), QStringLiteral("1.60"));
    QTest::mouseClick(pal, Qt::LeftButton);
    QTest::keyClicks(pal, QStringLiteral("2"));
    EXPECT_EQ(pal->text(), QStringLiteral("1.60"));
    for (const char *result : {"BMRBox", "EEBox"})
        EXPECT_FALSE(Doc()->PersonInfo()->findChild<QLineEdit *>(QLatin1String(result))->text().isEmpty()) << result;

    readme.Says(2, QStringLiteral("On the Foods tab the Day, Meal and Time columns come first."));
    readme.Says(2, QStringLiteral("Type \"Monday\" in the first row's Day cell"));
    readme.Says(2, QStringLiteral("type \"Tuesday\" in the Day cell of the next empty row and add its foods"));
    ASSERT_NO_FATAL_FAILURE(ClickTab(QStringLiteral("Foods")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Grid()->isVisible(); }, 2000));
    ASSERT_FALSE(Grid()->Core().Grid().ColHidden(Column::Day)) << "a new food record shows its Day column";
    ASSERT_FALSE(Grid()->Core().Grid().ColHidden(Column::Meal)) << "a new food record shows its Meal column";
    // Each day's name on a row of its own, that day's foods below it.
    const FoodItemsRowModel &rows = Grid()->Core().Grid();
    auto rowOfDay = [&rows](const QString &day) {
        for (int32_t r = 1; r < rows.Rows(); ++r)
            if (rows.TextMatrix(r, Column::Day) == day)
                return r;
        return -1;
    };
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(1, Column::Day, QStringLiteral("Monday")));
    ASSERT_EQ(rowOfDay(QStringLiteral("Monday")), 1);
    ASSERT_NO_FATAL_FAILURE(TypeFood(2, QStringLiteral("milk,whole"), kMilk, QStringLiteral("250 g")));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(3, Column::Day, QStringLiteral("Tuesday")));
    const int32_t tuesday = rowOfDay(QStringLiteral("Tuesday"));
    ASSERT_GT(tuesday, 2);
    ASSERT_NO_FATAL_FAILURE(TypeFood(tuesday + 1, QStringLiteral("milk,whole"), kMilk, QStringLiteral("500 g")));

    // Calcium: 113 mg in 100 g of whole milk, 750 g over two days, so 424 mg a
    // day: 42 % of her 1000 mg (one day of it all would be 85 %).
    readme.Says(3, QStringLiteral("The analysis pane's \"Avg/Day\" tab shows the average day; choose its RDI view"));
    Summaries2 *pane = AnalysisPane(Summaries2::RDIView);
    int32_t calcium = -1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (calcium = RowOf(pane, QStringLiteral("RDI"), kCalcium)) >= 0; }, 3000))
        << pane->NoNRVsMessage()->toPlainText().toStdString();
    EXPECT_NEAR(pane->Table().RowData(calcium).ToSingle(), 113.0 * 750 / 100 / 2 / 1000, 0.0001);
    EXPECT_FLOAT_EQ(Doc()->PersonInfo()->rdi(kCalcium), 1000.0f);
}

TEST_F(FirstSteps, TheRecipesLabelShowsItsServeOnceTheRecipeHasOne)
{
    ASSERT_NO_FATAL_FAILURE(TypeTheRecipe(WalkThrough(kRecipeWalk)));
    PressKeys(QStringLiteral("Ctrl+S"));
    ASSERT_FALSE(Doc()->isnew());

    const WalkThrough readme(kLabelWalk);
    readme.Says(1, QStringLiteral("press the toolbar's \"Label\" button"));
    ASSERT_NO_FATAL_FAILURE(OpenLabel());
    const QStringList before = LabelTexts();
    EXPECT_TRUE(before.join(QLatin1Char('|')).contains(QStringLiteral("NUTRITION INFORMATION"), Qt::CaseInsensitive));
    readme.Says(1, QStringLiteral("The per-serve column shows \"?\" until the recipe has a serve"));
    EXPECT_GE(before.count(QStringLiteral("?")), 6) << before.join(QLatin1Char('|')).toStdString();

    readme.Says(1, QStringLiteral("type its weight, 135 (grams), in the box beside \"Serve Weight(g)\" under the "
                                  "recipe's Ingredients grid"));
    ASSERT_NO_FATAL_FAILURE(ClickTab(QStringLiteral("Ingredients")));
    auto *serveButton = Grid()->findChild<QPushButton *>(QStringLiteral("ServesButton"));
    ASSERT_TRUE(serveButton);
    EXPECT_EQ(serveButton->text(), QStringLiteral("Serve Weight(g)"));
    QTest::mouseClick(ServeBox(), Qt::LeftButton);
    QTest::keyClicks(ServeBox(), QStringLiteral("135"));
    QTest::keyClick(ServeBox(), Qt::Key_Tab);
    QStringList after;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (after = LabelTexts()).count(QStringLiteral("?")) == 0; }, 5000))
        << after.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(after.join(QLatin1Char('|')).contains(QStringLiteral("135g"))) << after.join(QLatin1Char('|')).toStdString();
    readme.Says(1, QStringLiteral("that button switches the box to \"Number of Serves\""));
    QTest::mouseClick(serveButton, Qt::LeftButton);
    EXPECT_EQ(serveButton->text(), QStringLiteral("Number of Serves"));
}

TEST_F(FirstSteps, AFoodThatStatesNoFibreLeavesTheLabelsEnergyUnknown)
{
    const WalkThrough readme(kLabelWalk);
    readme.Says(1, QStringLiteral("Thirty of the 643 shipped foods state no dietary fibre, among them "
                                  "\"Pineapple,raw,traditional varieties\" and \"Cheese,white,queso blanco\""));
    readme.Says(1, QStringLiteral("its label prints Energy \"?\""));
    const struct {
        QString typed;
        QString food;
    } foods[] = {
        {QStringLiteral("pineapple,raw,trad"), QStringLiteral("Pineapple,raw,traditional varieties")},
        {QStringLiteral("cheese,white,queso"), QStringLiteral("Cheese,white,queso blanco")},
    };
    for (const auto &[typed, food] : foods) {
        // Back from the label window to the main one.
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
        ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("File > New > Recipe")));
        QTest::keyClicks(QApplication::focusWidget(), food.section(QLatin1Char(','), 0, 0));
        ASSERT_NO_FATAL_FAILURE(ClickTab(QStringLiteral("Ingredients")));
        ASSERT_NO_FATAL_FAILURE(TypeFood(1, typed, food, QStringLiteral("100 g")));
        QTest::mouseClick(ServeBox(), Qt::LeftButton);
        QTest::keyClicks(ServeBox(), QStringLiteral("100"));
        QTest::keyClick(ServeBox(), Qt::Key_Tab);
        PressKeys(QStringLiteral("Ctrl+S"));
        ASSERT_FALSE(Doc()->isnew());
        if (!window_->LabelWindow()) {
            ASSERT_NO_FATAL_FAILURE(OpenLabel());
        }
        QStringList texts;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                texts = LabelTexts();
                const int energy = texts.indexOf(QStringLiteral("Energy"));
                return energy >= 0 && energy + 1 < texts.size() && texts.at(energy + 1) == QStringLiteral("?");
            },
            5000))
            << food.toStdString() << ": " << texts.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(FirstSteps, ARecipesReportHasNoGraphsAndAFoodRecordsPrintDialogDesignsThem)
{
    ASSERT_NO_FATAL_FAILURE(TypeTheRecipe(WalkThrough(kRecipeWalk)));
    PressKeys(QStringLiteral("Ctrl+S"));
    ASSERT_FALSE(Doc()->isnew());

    const WalkThrough readme(kReportWalk);
    readme.Says(1, QStringLiteral("and for a food record the graphs as well (a recipe's report has none)"));
    readme.Says(2, QStringLiteral("`File > Print` (Ctrl+P) prints it"));
    readme.Says(2, QStringLiteral("A food record's Print dialog has Design Graphs, which chooses the graphs' style; a "
                                  "recipe's has none."));
    EXPECT_FALSE(PrintDialogOffersDesignGraphs(QStringLiteral("Ctrl+P"))) << "a recipe's Print dialog";
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("File > New > Food Record")));
    EXPECT_TRUE(PrintDialogOffersDesignGraphs(QStringLiteral("Ctrl+P"))) << "a food record's Print dialog";
}

// The database file commands with the file dialogs and boxes answered as the
// user answers them.
class FirstStepsWithFiles : public DatabaseFileScripts::FoodsWindow {
protected:
    void SetUp() override
    {
        SetDatabaseDialogs(std::make_shared<DatabaseManagementDialogs>());
        FoodsWindow::SetUp();
    }
    void TearDown() override
    {
        FoodsWindow::TearDown();
        SetDatabaseDialogs(nullptr);
    }
};

TEST_F(FirstStepsWithFiles, AnotherDatabaseIsOpenedBackedUpAndCompacted)
{
    using DatabaseFileScripts::kAccept;
    const WalkThrough readme(QStringLiteral("Another database: open, back up, compact"));
    const QString study = folder_.Path(QStringLiteral("Study.CXB"));
    ASSERT_TRUE(QFile::copy(path_, study));

    dialog_.answers = {study};
    ASSERT_TRUE(ReadmeSteps::Choose(window_->menuBar(),
                                    readme.MenuPath(1, QStringLiteral("File > Open > Cibolux Database File"))));
    ASSERT_EQ(OpenPath(), study);

    // The dated name it offers taken.
    readme.Says(2, QStringLiteral("offers a dated name in the backup folder and writes a copy of the database"));
    readme.Says(2, QStringLiteral("the status line says where it went"));
    DatabaseFileScripts::FixedClock clock(QDateTime(QDate(2026, 12, 29), QTime(9, 30)));
    dialog_.answers = {kAccept};
    ASSERT_TRUE(ReadmeSteps::Choose(window_->menuBar(), readme.MenuPath(2, QStringLiteral("Tools > Back up Database"))));
    const QString backup = Folder() + QStringLiteral("/Cibolux Backups/Study Backup (29-Dec-26 09-30AM).CXB");
    EXPECT_TRUE(DatabaseFileScripts::IsDatabaseFile(backup)) << backup.toStdString();
    EXPECT_EQ(window_->StatusMsg(), QStringLiteral("Database backed up to ") + backup);

    // Yes to its warning.
    readme.Says(3, QStringLiteral("says on the status line when it has finished"));
    boxes_.answers = {GlobalX::Msg::ResultYes};
    ASSERT_TRUE(ReadmeSteps::Choose(window_->menuBar(),
                                    readme.MenuPath(3, QStringLiteral("Tools > Compact & Repair Database"))));
    EXPECT_EQ(window_->StatusMsg(), QStringLiteral("Database compacted and repaired: ") + study);
    EXPECT_EQ(OpenPath(), study);
    EXPECT_FALSE(window_->DB()->iserror());
}

} // namespace
} // namespace a_new_user_takes_the_first_steps_of_the_readme
