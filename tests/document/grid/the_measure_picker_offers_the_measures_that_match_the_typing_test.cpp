// The measure picker's rows and choice without its window: what a typed measure
// keeps, the deferred rebuild, the chosen measure read back and set from an
// amount, and the interview's shape help in place of the list.
#include "document/grid/MeasurePicker.h"

#include <gtest/gtest.h>

namespace {

// A picker over given names, as a database control lists them for the food.
class GivenPicker : public MeasurePickerList {
public:
    // Changing the names does not reach the picker by itself. It reads them at its next rebuild,
    // so a test sets them before the call that makes the rows stale.
    QStringList names;
    // Counts the requests for a rebuild. No timer runs here, so the rows stay stale until
    // RunPendingRebuild or a call that needs them fresh.
    int rebuildsScheduled = 0;
    int indexChanges = 0;

protected:
    // Only the names are filled in; the other members keep their defaults.
    CalcFunctions::FoodMeasures ListedMeasures() const override
    {
        CalcFunctions::FoodMeasures food;
        food.names = names;
        return food;
    }
    void StartRebuildTimer() override { ++rebuildsScheduled; }
    void OnListIndexChanged() override { ++indexChanges; }
};

// Any database control: the picker only asks whether one is set.
DBCC *SomeControl()
{
    // No object stands at this address, so it may be compared with null but never followed. This
    // works because ListedMeasures is overridden and does not use the control.
    return reinterpret_cast<DBCC *>(quintptr(8));
}

class MeasurePicker : public ::testing::Test {
protected:
    // The order matters: a new food clears the filter, so the filter is set after the food, and
    // the rebuild runs last to see both.
    QStringList Rows(const QStringList &names, const QString &filter)
    {
        picker.names = names;
        picker.SetDatabaseControl(SomeControl());
        picker.setfoodid(QStringLiteral("1:1"));
        picker.setFilter(filter);
        picker.RunPendingRebuild();
        return picker.Measures();
    }
    GivenPicker picker;
};

// The percent setting wins over the food's own measures: "cup" and "g" are listed, yet only "%" is
// offered.
TEST_F(MeasurePicker, without_a_database_control_offers_grams_alone_and_percent_only_percent)
{
    picker.Refresh2();
    picker.RunPendingRebuild();
    EXPECT_EQ(picker.Measures(), QStringList{QStringLiteral("g")});
    picker.setIsShowPercentOnly(true);
    picker.SetDatabaseControl(SomeControl());
    picker.names = {QStringLiteral("cup"), QStringLiteral("g")};
    picker.Refresh2();
    picker.RunPendingRebuild();
    EXPECT_EQ(picker.Measures(), QStringList{QStringLiteral("%")});
}

// An empty kept list means that no name fits the filter, not that the picker shows no rows.
struct FilterCase {
    const char *filter;
    QStringList kept;
};

class TypedMeasures : public MeasurePicker, public ::testing::WithParamInterface<FilterCase> {};

// OfferedMeasures gives the strict matches, while the picker widens an empty result to every shown
// name. For "hidden" the first is empty and the second has five rows, because "_hidden cup" begins
// with an underscore and is never listed. The underscore inside "tbsp_x" hides nothing.
TEST_P(TypedMeasures, keep_the_names_a_word_of_which_begins_with_the_typing)
{
    const QStringList names = {QStringLiteral("cup"), QStringLiteral("1 cup, chopped"), QStringLiteral("slice"),
                               QStringLiteral("_hidden cup"), QStringLiteral("tbsp_x"), QStringLiteral("2 slices")};
    const QString filter = QString::fromUtf8(GetParam().filter);
    EXPECT_EQ(OfferedMeasures(names, filter), GetParam().kept) << GetParam().filter;
    // Where no name holds the typing, the list offers every measure shown to choose from.
    const QStringList every = OfferedMeasures(names, QString());
    EXPECT_EQ(Rows(names, filter), GetParam().kept.isEmpty() ? every : GetParam().kept) << GetParam().filter;
}

// In a filter "?" stands for one character, "*" for any run and "#" for a digit, so "#" keeps "1
// cup, chopped" and "2 slices". "(" and "." stand for themselves and find nothing in these names.
// Blanks around the typing are dropped.
INSTANTIATE_TEST_SUITE_P(
    Filters, TypedMeasures,
    ::testing::Values(
        FilterCase{"", {"cup", "1 cup, chopped", "slice", "tbsp_x", "2 slices"}},
        FilterCase{"cu", {"cup", "1 cup, chopped"}}, FilterCase{"CU", {"cup", "1 cup, chopped"}},
        FilterCase{"chop", {"1 cup, chopped"}}, FilterCase{"hidden", {}},
        // "[" and "]" stand for "_", and make no bad pattern.
        FilterCase{"tbsp[", {"tbsp_x"}}, FilterCase{"tbsp]x", {"tbsp_x"}}, FilterCase{"[", {}},
        FilterCase{"s?ice", {"slice", "2 slices"}}, FilterCase{"*ped", {"1 cup, chopped"}},
        FilterCase{"#", {"1 cup, chopped", "2 slices"}}, FilterCase{"(", {}}, FilterCase{".", {}},
        FilterCase{"  sl  ", {"slice", "2 slices"}}));

// A word may begin inside the brackets, as "sq" does, and a typed bracket is matched literally, as
// "(1" shows.
TEST_F(MeasurePicker, the_real_names_of_a_usda_butter_narrow_to_one)
{
    // The household measures SR28 gives food 01001.
    const QStringList butter = {QStringLiteral("pat (1\" sq, 1/3\" high)"), QStringLiteral("tbsp"),
                                QStringLiteral("cup"), QStringLiteral("stick")};
    EXPECT_EQ(Rows(butter, QStringLiteral("sq")), QStringList{QStringLiteral("pat (1\" sq, 1/3\" high)")});
    EXPECT_EQ(Rows(butter, QStringLiteral("st")), QStringList{QStringLiteral("stick")});
    EXPECT_EQ(Rows(butter, QStringLiteral("(1")), QStringList{QStringLiteral("pat (1\" sq, 1/3\" high)")});
}

struct PluralCase {
    const char *food;
    QStringList names; // the release's measures of the food
    const char *typed;
    const char *chosen; // "" for none
};

// GoogleTest finds this by the type of its argument, so it must stay in the struct's namespace. A
// failing case is then printed by its food and typing.
void PrintTo(const PluralCase &c, std::ostream *os)
{
    *os << c.food << ", \"" << c.typed << '"';
}

class PluralMeasures : public MeasurePicker, public ::testing::WithParamInterface<PluralCase> {};

// The plural is tried only when the typing itself begins no measure. "cups" begins none of the
// yogurt's names, so "cup" is tried, and it begins exactly one.
TEST_P(PluralMeasures, choose_the_measure_their_singular_begins_unless_they_begin_one_as_typed)
{
    const PluralCase &c = GetParam();
    const QStringList offered = Rows(c.names, QString::fromUtf8(c.typed));
    EXPECT_EQ(picker.Text(), QString::fromUtf8(c.chosen)) << c.food << ": " << c.typed;
    // Without a choice the rows are not checked, since they may still be offered: "eggs" keeps the
    // egg's cup measure but chooses nothing.
    if (*c.chosen) {
        EXPECT_TRUE(offered.contains(QString::fromUtf8(c.chosen))) << offered.join(QLatin1Char('|')).toStdString();
    }
}

// Three names begin with "container" and one with "cup", so the same food gives both an ambiguous
// plural and a clear one.
const QStringList kYogurt = {"container (6 oz)", "container (8 oz)", "container (4 oz)", "cup (8 fl oz)", "g", "oz"};
const QStringList kGruyere = {"oz", "slice (1 oz)", "cubic inch", "cup, diced", "cup, shredded", "package (6 oz)"};
const QStringList kTangerines = {"cup, sections", "small (2-1/4\" dia)", "medium (2-1/2\" dia)",
                                 "large (2-3/4\" dia)", "NLEA serving"};
// "eggs" stands only inside the cup measure's brackets, and no name begins with it or with "egg".
const QStringList kEgg = {"large", "extra large", "jumbo", "cup (4.86 large eggs)", "medium", "small"};

INSTANTIATE_TEST_SUITE_P(
    Plurals, PluralMeasures,
    ::testing::Values(
        PluralCase{"yogurt", kYogurt, "cups", "cup (8 fl oz)"},
        PluralCase{"yogurt", kYogurt, "CUPS", "cup (8 fl oz)"},
        PluralCase{"yogurt", kYogurt, "containers", ""}, // three containers: no telling which
        PluralCase{"gruyere", kGruyere, "slices", "slice (1 oz)"},
        PluralCase{"tangerines", kTangerines, "cups, sections", "cup, sections"},
        PluralCase{"tangerines", kTangerines, "smalls", "small (2-1/4\" dia)"},
        // A word that begins a measure as typed keeps its "s".
        PluralCase{"milk", {"cup", "tbsp", "fl oz"}, "tbs", "tbsp"},
        PluralCase{"crackers", {"pieces (10)", "piece", "cup"}, "pieces", "pieces (10)"},
        PluralCase{"butter", {"lb", "oz", "stick"}, "lbs", "lb"},
        // "eggs" is only a word of the egg's cup: offered there, chosen nowhere.
        PluralCase{"egg", kEgg, "eggs", ""},
        // A plural of no measure of the food chooses none.
        PluralCase{"yogurt", kYogurt, "pints", ""}));

// The "s" goes only if what remains begins a shown name and the typing does not. "glass" begins a
// name as it is. "sections" stays because "section" stands only inside a name. "cupss" stays
// because "cups" begins nothing, so no more than one "s" is tried.
TEST(TypedMeasureFilter, drops_the_s_of_the_first_word_only_where_that_begins_a_name)
{
    const QStringList names = {QStringLiteral("cup, sections"), QStringLiteral("slice"), QStringLiteral("glass")};
    const struct {
        const char *typed;
        const char *filter;
    } cases[] = {{"cups", "cup"},       {"cups, sections", "cup, sections"}, {"  slices ", "slice"},
                 {"glass", "glass"},    {"sections", "sections"},           {"cu", "cu"},
                 {"", ""},              {"cupss", "cupss"},                 {"s", "s"}};
    for (const auto &c : cases)
        EXPECT_EQ(TypedMeasureFilter(names, QString::fromUtf8(c.typed)), QString::fromUtf8(c.filter)) << c.typed;
    // A name the list never shows is not one to begin.
    EXPECT_EQ(TypedMeasureFilter({QStringLiteral("_cup")}, QStringLiteral("cups")), QStringLiteral("cups"));
}

// The new filter is compared without its outer blanks and letter case, so " CU " equals "cu" and
// the rows stay valid. A new food does make them stale, and it drops the filter typed for the old
// one.
TEST_F(MeasurePicker, a_new_food_clears_the_filter_and_a_filter_differing_in_case_schedules_nothing)
{
    Rows({QStringLiteral("cup")}, QStringLiteral("cu"));
    EXPECT_EQ(picker.Filter2(), QStringLiteral("cu"));
    const int before = picker.rebuildsScheduled;
    picker.setFilter(QStringLiteral(" CU "));
    EXPECT_EQ(picker.rebuildsScheduled, before);
    EXPECT_FALSE(picker.IsRebuildPending());
    picker.setfoodid(QStringLiteral("1:2"));
    EXPECT_EQ(picker.Filter2(), QString());
    EXPECT_TRUE(picker.IsRebuildPending());
}

// Find runs the pending rebuild itself; otherwise it would search the old food's single "cup" row.
// "sli" fits only "slice", at index 1, and a text that fits nothing leaves the choice where it
// was.
TEST_F(MeasurePicker, find_builds_the_new_foods_rows_first)
{
    Rows({QStringLiteral("cup")}, QString());
    picker.names = {QStringLiteral("piece"), QStringLiteral("slice"), QStringLiteral("slab")};
    picker.setfoodid(QStringLiteral("1:2"));
    picker.Find(QStringLiteral("sli"));
    EXPECT_FALSE(picker.IsRebuildPending());
    EXPECT_EQ(picker.ListIndex(), 1);
    picker.Find(QStringLiteral("zz"));
    EXPECT_EQ(picker.ListIndex(), 1);
    // "sl" begins two of them: it takes neither, as typing it does.
    picker.setListIndex(0);
    picker.Find(QStringLiteral("sl"));
    EXPECT_EQ(picker.ListIndex(), 0);
    // As a filter, "sl" keeps both "slice" and "slab" and so clears the choice. Find with the same
    // text then leaves it cleared.
    picker.setFilter(QStringLiteral("sl"));
    picker.Find(QStringLiteral("sl"));
    EXPECT_EQ(picker.ListIndex(), -1);
}

TEST_F(MeasurePicker, the_chosen_measure_read_while_stale_is_one_of_the_typed_filter)
{
    // Typing "2 cup" and Enter before the rebuild must not commit the first of the old rows.
    Rows({QStringLiteral("Serve"), QStringLiteral("cup"), QStringLiteral("g")}, QString());
    EXPECT_EQ(picker.Measure(), QStringLiteral("Serve"));
    // No rebuild is run here: reading the measure has to bring the rows up to date first, or it
    // would still answer "Serve".
    picker.setFilter(QStringLiteral("cup"));
    EXPECT_EQ(picker.Measure(), QStringLiteral("cup"));
}

// A rebuild looks for the chosen measure among the new rows and keeps it wherever it now stands.
// Here "g" moves from the only row to the second of three.
TEST_F(MeasurePicker, the_measure_chosen_stays_chosen_while_the_amount_is_retyped)
{
    // "200 g" retyped as "375": the filter empties, the rows widen, "g" stays.
    Rows({QStringLiteral("cup"), QStringLiteral("g"), QStringLiteral("kg")}, QStringLiteral("g"));
    ASSERT_EQ(picker.Measure(), QStringLiteral("g"));
    picker.setFilter(QString());
    picker.RunPendingRebuild();
    EXPECT_EQ(picker.Measures().size(), 3);
    EXPECT_EQ(picker.Measure(), QStringLiteral("g"));

    // A measure no longer offered gives way to the first row; a new food starts at its first row.
    picker.setFilter(QStringLiteral("c"));
    EXPECT_EQ(picker.Measure(), QStringLiteral("cup"));
    // "cup" is chosen and the next food offers it too, in its second row. The answer is still
    // "slice", because a choice is not carried over to another food.
    picker.setListIndex(0);
    picker.names = {QStringLiteral("slice"), QStringLiteral("cup")};
    picker.setfoodid(QStringLiteral("1:3"));
    EXPECT_EQ(picker.Measure(), QStringLiteral("slice"));
}

struct TextCase {
    const char *text;
    int32_t current; // before
    int32_t selected;
};

class AmountTexts : public MeasurePicker, public ::testing::WithParamInterface<TextCase> {};

// Setting the text moves the choice without calling OnListIndexChanged. The count is read after
// setListIndex, so only the effect of setText is measured.
TEST_P(AmountTexts, select_the_row_of_their_measure_silently)
{
    Rows({QStringLiteral("slice"), QStringLiteral("slices, thin"), QStringLiteral("slices"), QStringLiteral("cup")},
         QString());
    picker.setListIndex(GetParam().current);
    const int changes = picker.indexChanges;
    picker.setText(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(picker.ListIndex(), GetParam().selected) << GetParam().text;
    EXPECT_EQ(picker.indexChanges, changes);
}

// A leading amount, fractions included, is skipped, so "1 1/2 cu" looks for "cu" and finds "cup".
// A full match beats an earlier row that merely begins with the word: "2 slices" takes row 2, not
// "slices, thin" in row 1. A bare "2" keeps a chosen row and otherwise takes the first, while "2
// pint" clears the choice.
INSTANTIATE_TEST_SUITE_P(Texts, AmountTexts,
                         ::testing::Values(TextCase{"2 slices", 0, 2}, TextCase{"2 SLICE", 3, 0},
                                           TextCase{"1/2 cu", 0, 3}, TextCase{"1 1/2 cu", 0, 3},
                                           TextCase{"2 pint", 0, -1},
                                           TextCase{"2", -1, 0}, TextCase{"2", 3, 3}));

// With no rows the text width falls back to 400, and a bare amount, which would otherwise take the
// first row, has none to take.
TEST_F(MeasurePicker, without_rows_nothing_is_chosen)
{
    EXPECT_EQ(Rows({}, QStringLiteral("zz")), QStringList());
    EXPECT_EQ(picker.ListIndex(), -1);
    EXPECT_EQ(picker.Text(), QString());
    EXPECT_EQ(picker.TextWidth(), 400);
    picker.setText(QStringLiteral("2"));
    EXPECT_EQ(picker.ListIndex(), -1);
}

TEST_F(MeasurePicker, a_word_no_measure_fits_offers_every_measure_and_chooses_none)
{
    // The food's measures to choose from; Enter keeps the text as typed.
    EXPECT_EQ(Rows({QStringLiteral("cup"), QStringLiteral("_old"), QStringLiteral("slice")}, QStringLiteral("zz")),
              (QStringList{QStringLiteral("cup"), QStringLiteral("slice")}));
    EXPECT_EQ(picker.ListIndex(), -1);
    EXPECT_EQ(picker.Text(), QString());
    // The rows are shown, but not as answers to the typing. This tells a caller the widened list
    // from one that really matched, as "fl" does inside "cup (8 fl oz)".
    EXPECT_FALSE(picker.OffersMeasuresForTheTyping());
    EXPECT_EQ(picker.Hint(), QStringLiteral("No measure of this food fits \"zz\""));
    // Rows that hold the word are offered for it.
    Rows({QStringLiteral("cup (8 fl oz)"), QStringLiteral("slice")}, QStringLiteral("fl"));
    EXPECT_TRUE(picker.OffersMeasuresForTheTyping());
}

// With the shape help up, no row is chosen and Text returns the typed description itself, so the
// sizes after the word are kept. The word alone has no sizes, so Text is then empty.
TEST_F(MeasurePicker, a_wedge_in_an_interview_shows_its_help_and_keeps_the_description)
{
    picker.setIsInterviewMode(true);
    Rows({QStringLiteral("cup")}, QStringLiteral("wedge 11 A 3"));
    const ShapeHelpView &shape = picker.ShapeHelp();
    EXPECT_TRUE(shape.shown);
    EXPECT_EQ(shape.label, QStringLiteral("Wedge:"));
    EXPECT_TRUE(shape.labelShown);
    EXPECT_EQ(shape.help, ShapeHelpText(QStringLiteral("wedge")));
    EXPECT_EQ(picker.Prompt(), QStringLiteral("What was the size of the wedge?"));
    EXPECT_EQ(picker.Text(), QStringLiteral("wedge 11 A 3"));
    EXPECT_EQ(picker.ListIndex(), -1);

    picker.setFilter(QStringLiteral("WEDGE"));
    picker.RunPendingRebuild();
    EXPECT_EQ(picker.Text(), QString());
}

// The notice also takes the place of the question, so Prompt is empty although one was set. The
// question is only held back, and returns as soon as the typing fits a measure of the food.
TEST_F(MeasurePicker, an_unmatched_word_in_an_interview_shows_the_notice_without_a_label)
{
    picker.setIsInterviewMode(true);
    picker.setHowMuchPrompt(QStringLiteral("For the bread how much did you have?"));
    Rows({QStringLiteral("cup")}, QStringLiteral("handful of"));
    const ShapeHelpView &shape = picker.ShapeHelp();
    EXPECT_TRUE(shape.shown);
    EXPECT_FALSE(shape.labelShown);
    EXPECT_EQ(shape.help, QStringLiteral("Ensure this measure is quantifiable. To continue, press Enter."));
    EXPECT_EQ(picker.Prompt(), QString());
    EXPECT_EQ(picker.Text(), QStringLiteral("handful of"));

    // A measure the food has: the list, and the question asked as set.
    Rows({QStringLiteral("cup")}, QStringLiteral("cu"));
    EXPECT_FALSE(picker.ShapeHelp().shown);
    EXPECT_EQ(picker.Prompt(), QStringLiteral("For the bread how much did you have?"));
}

struct HelpCase {
    const char *word;
    const char *firstLine; // "" for no help
};

class ShapeHelpWords : public ::testing::TestWithParam<HelpCase> {};

// Only the first line is compared, which is enough to tell the shapes apart and is empty when
// there is no help.
TEST_P(ShapeHelpWords, give_the_help_of_their_shape)
{
    const QString help = ShapeHelpText(QString::fromUtf8(GetParam().word));
    EXPECT_EQ(help.section(QStringLiteral("\r\n"), 0, 0), QString::fromUtf8(GetParam().firstLine)) << GetParam().word;
}

// Letter case does not matter, but plurals are not worked out: "cones" has help of its own while
// "wedges" has none.
INSTANTIATE_TEST_SUITE_P(Words, ShapeHelpWords,
                         ::testing::Values(HelpCase{"wedge", "wedge  l  w  h"}, HelpCase{"Wedge", "wedge  l  w  h"},
                                           HelpCase{"WEDGE", "wedge  l  w  h"}, HelpCase{"Patties", "patties  d h"},
                                           HelpCase{"MOUND", "mound  d h"}, HelpCase{"square", "square  l w h"},
                                           HelpCase{"cones", "cone  l  d"}, HelpCase{"can", "CAN <weight> G OR CAN <volume> ML"},
                                           HelpCase{"pieces", ""}, HelpCase{"wedges", ""}, HelpCase{"", ""}));

// Each line break is a carriage return with a line feed, and blank lines count as lines, so the
// wedge text splits into fourteen parts. The slice text ends with a line break too, and no
// semicolon is left in it.
TEST(ShapeHelp, reads_line_by_line_with_crlf)
{
    const QStringList wedge = ShapeHelpText(QStringLiteral("Wedge")).split(QStringLiteral("\r\n"));
    EXPECT_EQ(wedge, (QStringList{"wedge  l  w  h", "", "Where:", "", "l = Length (cm)", "w = Width (cm)",
                                  "h = Height (cm)", "", "Option: For width use the codes from the Food Model Book.",
                                  "", "Examples:", "", "Wedge 11 A 3", "Wedge 11 4 3"}));
    EXPECT_TRUE(ShapeHelpText(QStringLiteral("slice")).endsWith(QStringLiteral("PRECUT\r\n")));
    EXPECT_FALSE(ShapeHelpText(QStringLiteral("slice")).contains(QLatin1Char(';')));
}

} // namespace
