// The README's first steps, taken as a new user takes them on a fresh copy of
// the standard template with the shipped sample foods: a recipe of milk and
// butter typed into its grid and analysed in the analysis pane; a food record
// of a woman of 35 over two days, judged against her reference values in the
// RDI view; another database opened, backed up beside it and compacted. The
// README gives the same steps; change both together.
#include "../exchange/sample/ShippedSampleWindow.h"
#include "DatabaseFileScripts.h"
#include "SampleFoodRows.h"
#include "ShippedReferenceValues.h"

#include "analysis/AnalysisRows.h"
#include "analysis/widgets/PersonInfo.h"
#include "analysis/widgets/Summaries2.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "dbdialogs/widgets/DatabaseManagementDialogs.h"
#include "session/DatabaseDialogs.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

namespace a_new_user_takes_the_first_steps_of_the_readme {
namespace {

using MainWinDocumentTest::AddSampleFood;
using Column = FoodItemsGridCore::Column;

constexpr int32_t kProtein = 3;
constexpr int32_t kCalcium = 22;
const QString kMilk = QStringLiteral("Milk,whole,3.25% milkfat,with added vitamin d");

class FirstSteps : public MainWinDocumentTest::ShippedSampleWindow {
protected:
    void SetUp() override
    {
        ShippedSampleWindow::SetUp();
        ShowActive();
    }
    // "File > New > <caption>", the entry of the menu as it shows once opened.
    void FileNew(const QString &caption)
    {
        QMenu *file = window_->Menu(QStringLiteral("Filemenu"));
        ASSERT_TRUE(file);
        emit file->aboutToShow();
        for (int i = 0; i <= window_->ControlArrayUBound(QStringLiteral("NewDoc")); ++i)
            if (QAction *entry = window_->ControlArrayEntry(QStringLiteral("NewDoc"), i);
                entry && entry->isVisible() && QString(entry->text()).remove(QLatin1Char('&')) == caption) {
                entry->trigger();
                QCoreApplication::processEvents();
                return;
            }
        FAIL() << "no entry " << caption.toStdString() << " under File > New";
    }
    FooditemsArray *Grid() const { return Doc()->FoodItemsGrid(); }
    void ShowFoodItems()
    {
        Doc()->setView(CiboluxCC1::PaneFoodItems);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Grid()->isVisible(); }, 2000));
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
    // The analysis pane, opened by View > Analysis Pane, in the view asked for.
    Summaries2 *AnalysisPane(int32_t view)
    {
        Summaries2 *pane = Doc()->Summaries();
        if (!pane->isVisible())
            Command(QStringLiteral("AnalysesPaneCmd"))->trigger();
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
};

TEST_F(FirstSteps, ARecipeFromTheShippedFoodsWithItsAnalysis)
{
    ASSERT_NO_FATAL_FAILURE(FileNew(QStringLiteral("Recipe")));
    ASSERT_TRUE(Doc()->isnew());
    ASSERT_EQ(Doc()->Properties(QStringLiteral("BasedOnTemplateID")).ToInt32(), MainWinDocumentTest::kRecipe);
    // The keyboard is in the new recipe's name.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Milk and butter"));
    EXPECT_EQ(Doc()->NameBox()->text(), QStringLiteral("Milk and butter"));
    ASSERT_NO_FATAL_FAILURE(ShowFoodItems());
    ASSERT_NO_FATAL_FAILURE(AddSampleFood(Grid(), 1, QStringLiteral("milk"), kMilk, QStringLiteral("250")));
    ASSERT_NO_FATAL_FAILURE(
        AddSampleFood(Grid(), 2, QStringLiteral("butter"), QStringLiteral("Butter,salted"), QStringLiteral("20")));

    // Protein per 100 g of the recipe, from the release's figures: whole milk
    // 3.15 g and salted butter 0.85 g in 100 g, so (250 x 3.15 + 20 x 0.85) / 270.
    Summaries2 *pane = AnalysisPane(Summaries2::GeneralView);
    int32_t protein = -1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (protein = RowOf(pane, QStringLiteral("N"), kProtein)) >= 0; }, 5000));
    EXPECT_NEAR(pane->Table().RowData(protein).ToSingle(), (250 * 3.15 + 20 * 0.85) / 270, 0.0005);

    saveAs_.cancel = false;
    saveAs_.name = QStringLiteral("Milk and butter");
    Command(QStringLiteral("SaveCmd"))->trigger();
    EXPECT_FALSE(Doc()->isnew());
}

TEST_F(FirstSteps, AFoodRecordOverTwoDaysAgainstHerReferenceValues)
{
    ASSERT_NO_FATAL_FAILURE(FileNew(QStringLiteral("Food Record")));
    Doc()->setView(CiboluxCC1::PaneGeneral);
    ASSERT_NO_FATAL_FAILURE(MainWinDocumentTest::TypePerson(
        Doc()->PersonInfo(),
        {QStringLiteral("35"), QStringLiteral("Female"), QStringLiteral("65"), QStringLiteral("165"), QStringLiteral("1.6")}));

    ASSERT_NO_FATAL_FAILURE(ShowFoodItems());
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
    ASSERT_NO_FATAL_FAILURE(AddSampleFood(Grid(), 2, QStringLiteral("milk"), kMilk, QStringLiteral("250")));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(3, Column::Day, QStringLiteral("Tuesday")));
    const int32_t tuesday = rowOfDay(QStringLiteral("Tuesday"));
    ASSERT_GT(tuesday, 2);
    ASSERT_NO_FATAL_FAILURE(
        AddSampleFood(Grid(), tuesday + 1, QStringLiteral("milk"), kMilk, QStringLiteral("500")));

    // Calcium: 113 mg in 100 g of whole milk, 750 g over two days, so 424 mg a
    // day: 42 % of her 1000 mg (one day of it all would be 85 %).
    Summaries2 *pane = AnalysisPane(Summaries2::RDIView);
    int32_t calcium = -1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (calcium = RowOf(pane, QStringLiteral("RDI"), kCalcium)) >= 0; }, 3000))
        << pane->NoNRVsMessage()->toPlainText().toStdString();
    EXPECT_NEAR(pane->Table().RowData(calcium).ToSingle(), 113.0 * 750 / 100 / 2 / 1000, 0.0001);
    EXPECT_FLOAT_EQ(Doc()->PersonInfo()->rdi(kCalcium), 1000.0f);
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
    const QString study = folder_.Path(QStringLiteral("Study.CXB"));
    ASSERT_TRUE(QFile::copy(path_, study));

    // File > Open > Cibolux Database File...
    dialog_.answers = {study};
    Command(QStringLiteral("OpenDBCmd"))->trigger();
    ASSERT_EQ(OpenPath(), study);

    // Tools > Back up Database, the dated name it offers taken.
    DatabaseFileScripts::FixedClock clock(QDateTime(QDate(2026, 12, 29), QTime(9, 30)));
    dialog_.answers = {kAccept};
    Command(QStringLiteral("BackupCmd"))->trigger();
    const QString backup = Folder() + QStringLiteral("/Cibolux Backups/Study Backup (29-Dec-26 09-30AM).CXB");
    EXPECT_TRUE(DatabaseFileScripts::IsDatabaseFile(backup)) << backup.toStdString();
    EXPECT_EQ(window_->StatusMsg(), QStringLiteral("Database backed up to ") + backup);

    // Tools > Compact & Repair Database, Yes to its warning.
    boxes_.answers = {GlobalX::Msg::ResultYes};
    Command(QStringLiteral("ToolsCompactDatabase"))->trigger();
    EXPECT_EQ(window_->StatusMsg(), QStringLiteral("Database compacted and repaired: ") + study);
    EXPECT_EQ(OpenPath(), study);
    EXPECT_FALSE(window_->DB()->iserror());
}

} // namespace
} // namespace a_new_user_takes_the_first_steps_of_the_readme
