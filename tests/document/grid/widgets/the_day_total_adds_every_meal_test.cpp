// A user keeps a food record in the control: the Meal column shown, a meal
// heading typed, a food and its quantity under it, the next meal and its food.
// The document total the analysis pane shows is the sum of every meal, divided
// by the day count only while the Day column is shown; rows selected whole are
// analysed alone until the user goes on typing elsewhere.
#include "FoodGridControlFixture.h"

#include "common/ControlLookups.h"
#include "document/grid/FoodItemsGridEditor.h"
#include "ui/grid/GridModel.h"

#include <QLineEdit>

namespace FoodGridControlTest {
namespace {

class DayTotal : public GridCalcTest::GridCalcFixture, public ControlDriver {
protected:
    void SetUp() override
    {
        GridCalcFixture::SetUp();
        if (HasFatalFailure())
            return;
        Place(form, false);
        if (HasFatalFailure())
            return;
        foodItems->Core().SetHost(&editor);
        foodItems->setDataSource(QStringLiteral("doc"));
        // The food search's names, as the database's cache holds them.
        Publics::ResetGlobalArrays();
        Publics::FoodNameArrays &cache = Publics::SharedFoodNames();
        cache.names << QStringLiteral("Milk");
        cache.keys << Milk;
        cache.folders << QString();
        cache.dataSources << QStringLiteral("1001");
        cache.status.push_back(0);
        cache.icons.push_back(0);
        core().SetColumnVisible(Column::Meal, true, 900);
    }
    void TearDown() override
    {
        Publics::ResetGlobalArrays();
        GridCalcFixture::TearDown();
    }

    QLineEdit *box() { return foodItems->EditBox(); }
    GridModel &cells() { return core().Model(); }
    // Keys go where the focus is at each moment; a capital is typed with Shift
    // held down and let go, as on a keyboard.
    static void key(QEvent::Type type, int code, Qt::KeyboardModifiers modifiers, const QString &text = {})
    {
        QKeyEvent event(type, code, modifiers, text);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }
    static void type(const QString &text)
    {
        for (const QChar c : text) {
            if (!c.isUpper()) {
                QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
                continue;
            }
            const int code = Qt::Key_A + (c.unicode() - 'A');
            key(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
            key(QEvent::KeyPress, code, Qt::ShiftModifier, QString(c));
            key(QEvent::KeyRelease, code, Qt::ShiftModifier, QString(c));
            key(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
        }
    }
    static void press(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }

    // A heading typed into the Day or Meal cell of the first row below the rows in use.
    void typeHeading(Column col, const QString &name)
    {
        click(core().UsedRowCount(), col);
        type(name);
        press(Qt::Key_Return);
    }
    // Milk typed under the last heading, and its grams typed with their measure.
    void typeMilk(const QString &grams)
    {
        click(core().UsedRowCount(), Column::Food);
        type(QStringLiteral("mil"));
        press(Qt::Key_Return);
        ASSERT_TRUE(box()->isVisible()) << "the quantity is next";
        type(grams + QStringLiteral("g"));
        press(Qt::Key_Return);
        ASSERT_FALSE(box()->isVisible()) << core().FoodQty(cells().Row()).toStdString();
    }
    QStringList meals()
    {
        QStringList names;
        for (int32_t row = 1; row < core().UsedRowCount(); ++row)
            if (core().IsMealHeading(row))
                names << core().MealName(row);
        return names;
    }
    // What the pane reads as Avg/Day, once the pass after the last edit has run.
    double dayWeight()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !core().IsRecalculating(); }, 5000));
        return foodItems->NutrientValue(CalcTest::Weight, QStringLiteral("PerDay"));
    }
};

// One meal of a record: the day heading typed before it (none: the day goes on),
// the meal and the grams of milk eaten.
struct Meal {
    const char *day;
    const char *meal;
    const char *grams;
};

struct Record {
    const char *name;
    bool dayShown;
    QVector<Meal> meals;
    double dayWeight;
    int16_t days;
};

void PrintTo(const Record &record, std::ostream *out)
{
    *out << record.name;
}

class EveryMeal : public DayTotal, public ::testing::WithParamInterface<Record> {};

TEST_P(EveryMeal, CountsInTheDayTotal)
{
    const Record &record = GetParam();
    if (record.dayShown)
        core().SetColumnVisible(Column::Day, true, 900);
    QStringList typed;
    for (const auto &[day, meal, grams] : record.meals) {
        if (day && record.dayShown)
            typeHeading(Column::Day, QString::fromLatin1(day));
        typeHeading(Column::Meal, QString::fromLatin1(meal));
        ASSERT_NO_FATAL_FAILURE(typeMilk(QString::fromLatin1(grams)));
        typed << QString::fromLatin1(meal);
    }
    ASSERT_EQ(meals(), typed);
    EXPECT_DOUBLE_EQ(dayWeight(), record.dayWeight);
    EXPECT_FALSE(core().IsSelectedAnalysis());
    EXPECT_EQ(core().numdays(), record.days);
}

INSTANTIATE_TEST_SUITE_P(
    Records, EveryMeal,
    ::testing::Values(
        Record{"TwoMeals", false, {{"Mon", "Breakfast", "100"}, {nullptr, "Lunch", "50"}}, 150, 0},
        Record{"ThreeMeals", false, {{"Mon", "Breakfast", "100"}, {nullptr, "Lunch", "50"}, {nullptr, "Dinner", "30"}},
               180, 0},
        Record{"TwoMealsOfADay", true, {{"Mon", "Breakfast", "100"}, {nullptr, "Lunch", "50"}}, 150, 1},
        Record{"ThreeMealsOfADay", true,
               {{"Mon", "Breakfast", "100"}, {nullptr, "Lunch", "50"}, {nullptr, "Dinner", "30"}}, 180, 1},
        // The average day: every meal of the two days, halved.
        Record{"ThreeMealsOfTwoDays", true,
               {{"Mon", "Breakfast", "100"}, {nullptr, "Lunch", "50"}, {"Tue", "Dinner", "30"}}, 90, 2}),
    [](const ::testing::TestParamInfo<Record> &info) { return std::string(info.param.name); });

TEST_F(DayTotal, RowsSelectedWholeAreAnalysedAloneUntilTheNextHeadingIsTyped)
{
    typeHeading(Column::Meal, QStringLiteral("Breakfast"));
    ASSERT_NO_FATAL_FAILURE(typeMilk(QStringLiteral("100")));
    typeHeading(Column::Meal, QStringLiteral("Lunch"));
    ASSERT_NO_FATAL_FAILURE(typeMilk(QStringLiteral("50")));
    ASSERT_EQ(meals(), QStringList({QStringLiteral("Breakfast"), QStringLiteral("Lunch")}));
    const int32_t lunch = int32_t(core().UsedRowCount()) - 2;
    ASSERT_EQ(core().MealName(lunch), QStringLiteral("Lunch"));

    // Shift held over Down from the lunch heading, then let go: its rows whole.
    click(lunch, Column::Food);
    const auto viewKey = [this](QEvent::Type type, int code, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, code, modifiers);
        QApplication::sendEvent(&view(), &event);
    };
    ASSERT_EQ(cells().Row(), lunch);
    viewKey(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    viewKey(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
    viewKey(QEvent::KeyRelease, Qt::Key_Down, Qt::ShiftModifier);
    viewKey(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    ASSERT_TRUE(core().IsWholeRowSelection());
    EXPECT_DOUBLE_EQ(dayWeight(), 50) << "the lunch alone";
    EXPECT_TRUE(core().IsSelectedAnalysis()) << "what the pane marks as a selection";

    // The user goes on with the next meal: the selection goes, every meal counts.
    typeHeading(Column::Meal, QStringLiteral("Dinner"));
    EXPECT_FALSE(core().IsWholeRowSelection());
    EXPECT_EQ(cells().Row(), cells().RowSel());
    EXPECT_EQ(meals().size(), 3);
    EXPECT_DOUBLE_EQ(dayWeight(), 150);
    EXPECT_FALSE(core().IsSelectedAnalysis());
}

} // namespace
} // namespace FoodGridControlTest
