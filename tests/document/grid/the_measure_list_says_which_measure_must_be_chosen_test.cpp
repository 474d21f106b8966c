// The measure list's hint without its window: while several of the food's
// measures begin with the typed word it says one of them must be chosen and
// the word they share; where the rows only hold the word inside their names it
// says none begins with it, and where nothing holds it that none fits; for a
// cook's unit it says what one weighs; Enter that took nothing flags it until the typing
// changes. The plurals of "half" and "patty" choose the food's measure.
#include "document/grid/MeasurePicker.h"

#include <gtest/gtest.h>

namespace measure_hint {
namespace {

// A picker over given names, as a database control lists them for the food.
class NamedPicker : public MeasurePickerList {
public:
    QStringList names;
    int hintsShown = 0;

protected:
    CalcFunctions::FoodMeasures ListedMeasures() const override
    {
        CalcFunctions::FoodMeasures food;
        food.names = names;
        return food;
    }
    void HintChanged() override { ++hintsShown; }
};

DBCC *SomeControl()
{
    return reinterpret_cast<DBCC *>(quintptr(8));
}

const QStringList kStrawberries = {QStringLiteral("cup, halves"), QStringLiteral("cup, sliced"),
                                   QStringLiteral("cup, whole"), QStringLiteral("large (1-3/8\" dia)"),
                                   QStringLiteral("g")};
const QStringList kYogurt = {QStringLiteral("container (6 oz)"), QStringLiteral("cup (8 fl oz)"),
                             QStringLiteral("container (8 oz)"), QStringLiteral("g")};
const QStringList kCannedPears = {QStringLiteral("cup, halves"), QStringLiteral("half, with liquid"),
                                  QStringLiteral("g")};
const QStringList kBurgers = {QStringLiteral("patty (4 oz)"), QStringLiteral("g")};

class MeasureHint : public ::testing::Test {
protected:
    void Type(const QStringList &names, const QString &measure)
    {
        picker.names = names;
        picker.SetDatabaseControl(SomeControl());
        picker.setfoodid(QStringLiteral("1:1"));
        picker.setFilter(measure);
        picker.RunPendingRebuild();
    }
    NamedPicker picker;
};

TEST_F(MeasureHint, SaysWhatTheTypedWordLeavesToChoose)
{
    const struct {
        const QStringList &names;
        const char *typed;
        const char *hint;
        const char *chosen;
    } cases[] = {
        {kStrawberries, "cup", "Choose one of the \"cup\" measures", ""},
        {kStrawberries, "cups", "Choose one of the \"cup\" measures", ""},
        {kStrawberries, "cup, s", "Press Down arrow to select", "cup, sliced"},
        {kYogurt, "containers", "Choose one of the \"container\" measures", ""},
        {kYogurt, "fl", "No measure begins with \"fl\"", ""},
        // Nothing to press Down for: the list offers the food's measures.
        {kYogurt, "bowl", "No measure of this food fits \"bowl\"", ""},
        // The ounce weighs as grams do on every food.
        {kYogurt, "oz", "1 oz = 28.35 g", "oz"},
        {kYogurt, "", "Press Down arrow to select", "container (6 oz)"},
        {kCannedPears, "halves", "Press Down arrow to select", "half, with liquid"},
        {kBurgers, "patties", "Press Down arrow to select", "patty (4 oz)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        Type(c.names, QString::fromUtf8(c.typed));
        EXPECT_EQ(picker.Hint().toStdString(), c.hint);
        EXPECT_FALSE(picker.IsHintFlagged());
        EXPECT_EQ(picker.Text().toStdString(), c.chosen);
    }
}

TEST_F(MeasureHint, IsFlaggedAfterEnterTookNothingUntilTheTypingChanges)
{
    Type(kStrawberries, QStringLiteral("cup"));
    const int shown = picker.hintsShown;
    picker.SayChoiceNeeded();
    EXPECT_TRUE(picker.IsHintFlagged());
    EXPECT_EQ(picker.Hint(), QStringLiteral("Choose one of the \"cup\" measures"));
    EXPECT_GT(picker.hintsShown, shown) << "the widget is told";
    picker.setFilter(QStringLiteral("cup, w"));
    picker.RunPendingRebuild();
    EXPECT_FALSE(picker.IsHintFlagged());
    EXPECT_EQ(picker.Text(), QStringLiteral("cup, whole"));
}

TEST_F(MeasureHint, InAnInterviewNamesNoMeasure)
{
    picker.setIsInterviewMode(true);
    Type(kStrawberries, QStringLiteral("cup"));
    EXPECT_EQ(picker.Hint(), QStringLiteral("Press Down arrow to select"));
}

} // namespace
} // namespace measure_hint
