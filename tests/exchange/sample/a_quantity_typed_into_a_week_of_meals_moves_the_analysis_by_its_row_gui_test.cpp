// A user's week of meals as the main window shows it: a food record of 200 rows
// of the shipped sample's foods under seven days of four meals, stored in a copy
// of the standard template and opened from the database. A new amount typed
// into one row's Quantity cell and Enter: the analysis pane's average day moves
// by that row's own change, and shows what a full calculation of the same rows,
// made without any window, gives before and after.
#include "../../document/gridcalc/FakeEditor.h"
#include "../../document/gridcalc/GridModelCells.h"
#include "ShippedSampleWindow.h"

#include "analysis/AnalysisRows.h"
#include "analysis/widgets/Summaries2.h"
#include "document/DocumentClass.h"
#include "document/grid/FooditemsArrayCore.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "document/gridcalc/GridHosts.h"
#include "document/widgets/DocumentControl.h"
#include "nutrients/composition/Composition.h"
#include "ui/controls/CXTabStrip.h"
#include "ui/controls/TabStrip2.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <cmath>

namespace a_quantity_typed_into_a_week_of_meals {
namespace {

using namespace MainWinDocumentTest;
using Column = FoodItemsGridCore::Column;

constexpr int32_t kSample = 1028;
constexpr int32_t kFoodRecords = 4;
constexpr int kRows = 200;
constexpr int32_t kWeight = 0;
constexpr int32_t kProtein = 3;
constexpr int32_t kFat = 4;

// Dairy, eggs and fruit of the sample, by their release numbers.
constexpr int32_t kFoods[] = {1001, 1009, 1077, 1079, 1117, 1123, 9003, 9040, 9200, 9236, 9316, 9050};
const char *const kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char *const kMeals[] = {"Breakfast", "Lunch", "Dinner", "Snacks"};

class AWeekOfMeals : public ShippedSampleWindow {
protected:
    // The week stored as the program stores a record: a new document of the
    // Food Record template, its rows, saved into the Food Records folder.
    int32_t StoreWeek()
    {
        Server *server = SharedServer();
        EXPECT_TRUE(server);
        if (!server)
            return 0;
        VariantArray foods(VarType::String, 0, kRows + 1);
        foods.Set(0, QString());
        foods.Set(1, QString());
        for (int i = 0; i < kRows; ++i) {
            const int32_t food = kFoods[(i * 5) % std::size(kFoods)];
            const QString key = QStringLiteral("%1:%2").arg(kSample).arg(food);
            const QString name = server->FoodName(kSample, food);
            EXPECT_FALSE(name.isEmpty()) << key.toStdString();
            const int meal = i * int(std::size(kDays) * std::size(kMeals)) / kRows;
            QStringList cells(16);
            cells[Column::FoodKey - 2] = key;
            cells[Column::Day - 2] = QString::fromLatin1(kDays[meal / std::size(kMeals)]);
            cells[Column::Meal - 2] = QString::fromLatin1(kMeals[meal % std::size(kMeals)]);
            cells[Column::Food - 2] = name;
            cells[Column::Quantity - 2] = QStringLiteral("%1 g").arg(20 + (i * 37) % 230);
            foods.Set(i + 2, cells.join(QLatin1Char('\t')));
        }
        DocumentClass doc;
        doc.SetDB2(window_->DB()->SharedSession());
        bool done = false;
        doc.OpenDoc(kFoodRecord, true, true, done);
        EXPECT_TRUE(done) << "a new record of the template";
        doc.setDataProperty(QStringLiteral("Foods"), Variant(std::move(foods)));
        // As the editor hands them over before it saves.
        doc.setDocName(QStringLiteral("A week of meals"));
        doc.setFolderID(kFoodRecords);
        done = false;
        doc.SaveAs(QStringLiteral("A week of meals"), kFoodRecords, done);
        EXPECT_TRUE(done) << "the record is stored";
        return doc.docid();
    }

    FooditemsArray *Grid() const { return Doc()->FoodItemsGrid(); }
    FooditemsArrayCore &Core() const { return Grid()->Core(); }
    Summaries2 *Pane() const { return Doc()->Summaries(); }

    // The value the pane shows on its row of the nutrient; NaN when none.
    float Shown(int32_t nutrient) const
    {
        GridModel &table = Pane()->Table();
        for (int32_t row = 0; row < table.Rows(); ++row)
            if (AnalysisRows::RowCode(table, row) == QLatin1String("N") &&
                AnalysisRows::CellText(table, row, AnalysisRows::NutIdCol) == QString::number(nutrient))
                return table.RowData(row).ToSingle();
        return std::nanf("");
    }
    // Once the grid's pass and the pane's refresh after the last change have run.
    void Settle()
    {
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return !Core().IsRecalculating() && !Pane()->FullRefreshPending(); }, 10000));
        QTest::qWait(100);
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return !Core().IsRecalculating() && !Pane()->FullRefreshPending(); }, 10000));
    }

    // The window grid's rows, as they stand, calculated in full by a grid that
    // has no window, over a document control of its own on the same record;
    // the figures it gives the pane for each nutrient.
    std::map<int32_t, double> Windowless(int32_t record, const std::vector<int32_t> &nutrients)
    {
        QWidget form;
        auto *doc = new DocumentControl(&form);
        doc->setObjectName(QStringLiteral("doc"));
        doc->SetDB(window_->DB());
        EXPECT_TRUE(doc->OpenDoc(record, false));
        GridCalcTest::FakeEditor host;
        host.doc = doc;
        host.db = window_->DB();
        GridModel &shown = Core().Model();
        GridCalcTest::GridModelCells cells(2);
        std::map<int32_t, double> out;
        {
            FoodItemsGridCore plain(cells);
            plain.SetHost(&host);
            plain.BindDocumentControl(doc);
            plain.setStyle(Core().Style());
            for (const Column col : {Column::Day, Column::Meal})
                plain.SetColumnVisible(col, Core().IsColVisible(col), 900);
            plain.SetRowCount(shown.Rows());
            for (int32_t row = 1; row < shown.Rows(); ++row)
                for (int32_t col = 1; col <= Column::SelectedNutrient; ++col)
                    cells.SetTextMatrix(row, col, shown.TextMatrix(row, col));
            plain.Refresh2(true, true);
            EXPECT_TRUE(plain.DocAnalysis());
            for (const int32_t id : nutrients)
                out[id] = plain.NutrientValue(id, QStringLiteral("PerDay"));
            out[-1] = plain.numdays();
        }
        return out;
    }
};

TEST_F(AWeekOfMeals, ANewAmountInOneRowMovesTheAverageDayByThatRowAlone)
{
    const int32_t record = StoreWeek();
    ASSERT_GT(record, 0);
    bool opened = false;
    window_->OpenDocument(record, opened);
    ASSERT_TRUE(opened);
    // The user keeps the record with its Day and Meal columns shown; the next
    // open shows them from the record.
    for (const Column col : {Column::Day, Column::Meal})
        Core().SetColumnVisible(col, true, 900);
    bool cancel = false;
    window_->Save(cancel);
    ASSERT_FALSE(cancel);
    opened = false;
    window_->OpenDocument(record, opened);
    ASSERT_TRUE(opened);
    ASSERT_EQ(Doc()->docid(), record);
    ASSERT_TRUE(Core().IsColVisible(Column::Day) && Core().IsColVisible(Column::Meal));
    Summaries2 *pane = Pane();
    if (!pane->isVisible())
        Command(QStringLiteral("AnalysesPaneCmd"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([pane] { return pane->isVisible(); }, 2000));
    ASSERT_NO_FATAL_FAILURE(Settle());

    // Every food row is in the grid, under its day and meal headings.
    int32_t foodRows = 0;
    int32_t meals = 0;
    for (int32_t row = 1; row < Core().UsedRowCount(); ++row) {
        if (Core().IsMealHeading(row))
            ++meals;
        else if (!Core().IsDayHeading(row) && !Core().FoodName(row).isEmpty())
            ++foodRows;
    }
    ASSERT_EQ(foodRows, kRows);
    ASSERT_EQ(meals, int32_t(std::size(kDays) * std::size(kMeals)));
    ASSERT_EQ(pane->CXTabStrip()->TabKey(pane->CXTabStrip()->SelectedTab()), QStringLiteral("AvgDay"));

    const std::vector<int32_t> nutrients{kWeight, kProtein, kFat};
    const auto before = Windowless(record, nutrients);
    std::map<int32_t, float> shownBefore;
    for (const int32_t id : nutrients) {
        shownBefore[id] = Shown(id);
        EXPECT_EQ(shownBefore[id], float(before.at(id))) << "nutrient " << id;
    }

    // A row of whole milk near the end of the week, its amount typed anew.
    int32_t milk = -1;
    for (int32_t row = Core().UsedRowCount() - 1; row >= 1 && milk < 0; --row)
        if (Core().foodid(row) == QStringLiteral("1028:1077"))
            milk = row;
    ASSERT_GT(milk, 0);
    const QString oldQty = Core().FoodQty(milk);
    ASSERT_TRUE(oldQty.endsWith(QStringLiteral(" g"))) << oldQty.toStdString();
    const double oldGrams = oldQty.chopped(2).toDouble();
    constexpr double kNewGrams = 375;
    // The Foods tab, then a click on the row's Quantity cell.
    QTabBar *tabs = Doc()->TabStrip()->findChild<QTabBar *>(QStringLiteral("TabStrip"));
    ASSERT_TRUE(tabs);
    for (int i = 0; i < tabs->count(); ++i)
        if (QString(tabs->tabText(i)).remove(QLatin1Char('&')) == QLatin1String("Foods"))
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
    ASSERT_TRUE(QTest::qWaitFor([this] { return Grid()->isVisible(); }, 2000));
    GridView *cells = Grid()->Grid();
    cells->ShowCell(milk, Column::Quantity);
    QTest::mouseClick(cells->viewport(), Qt::LeftButton, {}, cells->CellRectPixels(milk, Column::Quantity).center());
    ASSERT_EQ(Core().Model().Row(), milk);
    for (const QChar c : QString::number(kNewGrams))
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(Core().FoodQty(milk), QStringLiteral("375g"));
    ASSERT_NO_FATAL_FAILURE(Settle());

    // The pane shows the full calculation of the edited rows, to the bit.
    const auto after = Windowless(record, nutrients);
    std::map<int32_t, float> shownAfter;
    for (const int32_t id : nutrients) {
        shownAfter[id] = Shown(id);
        EXPECT_EQ(shownAfter[id], float(after.at(id))) << "nutrient " << id;
    }

    // And it moved by the milk row's own change: the sample's milk per gram
    // times the grams added, over the days the record counts.
    Composition per100;
    QString newName, newId, newMeasureG;
    int16_t mapStatus = 0;
    int16_t error = 0;
    SharedServer()->CalcAmount(per100, QString(), QStringLiteral("1028:1077"), QStringLiteral("100"),
                               QStringLiteral("g"), QString(), QString(), newName, newId, newMeasureG, mapStatus,
                               error);
    ASSERT_EQ(error, 0);
    const double days = std::max(1.0, after.at(-1));
    EXPECT_NEAR(after.at(kWeight) - before.at(kWeight), (kNewGrams - oldGrams) / days, 1e-3);
    for (const int32_t id : {kProtein, kFat}) {
        const double rowChange = double(per100.Nutrient(id)) / 100.0 * (kNewGrams - oldGrams) / days;
        const double tolerance = 4.0 * std::ldexp(1.0, std::ilogb(before.at(id)) - 23);
        EXPECT_NEAR(double(shownAfter[id]) - double(shownBefore[id]), rowChange, tolerance) << "nutrient " << id;
        EXPECT_NE(shownAfter[id], shownBefore[id]) << "nutrient " << id;
    }
}

} // namespace
} // namespace a_quantity_typed_into_a_week_of_meals
