// The values a published document shows, worked out from a faked recipe and a
// faked food record: availabilities and captions, the single values, the
// nutrient families with their formats, the label and panel, the food list
// names and the food list lines a document asks for with "FLH".
#include "tests/wordpublisher/FieldValueFakes.h"

#include <gtest/gtest.h>

namespace the_field_values_of_a_recipe_and_a_food_record_test {
namespace {

using namespace FieldValueFakes;

// Google Test makes a new fixture for each test, so source_ and document_ start afresh every time.
// A test changes source_ and then builds. Some changes, such as notes, label.cc or items.widths,
// are made before BuildRecipe or BuildFoodRecord and must survive MakeRecipe or MakeFoodRecord;
// goals, amounts and rows are set after MakeRecipe or MakeFoodRecord, followed by a plain Build.
class FieldValues : public ::testing::Test {
protected:
    // The table is a local returned by value, so two builds in one test give two tables to
    // compare. document_ is the shared member: a variable set before the build is seen by it, and
    // one the build writes stays for the test to read.
    FieldValueTable Build(FakeSource &source)
    {
        FieldValueTable table;
        BuildFieldValues(source, document_, table);
        return table;
    }
    FieldValueTable BuildRecipe()
    {
        MakeRecipe(source_);
        return Build(source_);
    }
    FieldValueTable BuildFoodRecord()
    {
        MakeFoodRecord(source_);
        return Build(source_);
    }
    // Every name of the table that begins with the prefix.
    static QStringList NamesStarting(const FieldValueTable &table, const QString &prefix)
    {
        // Names come in the table's own order, which one test compares exactly. startsWith minds
        // case although the table's lookups do not, and the underscore in a prefix matters: "FL_"
        // takes FL_1_7 but leaves out FL, FLH_12 and FLCOUNT.
        QStringList names;
        for (int i = 0; i < table.Count(); ++i)
            if (table.NameAt(i).startsWith(prefix))
                names << table.NameAt(i);
        return names;
    }
    FakeSource source_;
    DocumentVariableMap document_;
};

TEST_F(FieldValues, NoValueIsEverStoredEmpty)
{
    source_.notes.clear();
    source_.userId.clear();
    source_.description.clear();
    source_.label.cc.clear();
    const FieldValueTable table = BuildRecipe();
    // Comparing with one blank also proves that the name is stored, because Value gives an empty
    // string for a name the table lacks. The goal and EAR names are here because the faked recipe
    // has no such figures for nutrient 3: the entry is still made, holding a blank.
    for (const char *name : {"NOTES", "ID", "DESCRIPTION", "CC", "ACS", "FOOTER", "PDETAIL", "A_EAR_3", "A_MINGOALP_3"})
        EXPECT_EQ(table.Value(QLatin1String(name)), QStringLiteral(" ")) << name;
    // The sweep over the whole table catches an empty value under a name the list above does not
    // mention.
    for (int i = 0; i < table.Count(); ++i)
        EXPECT_FALSE(table.ValueAt(i).isEmpty()) << table.NameAt(i).toStdString();
}

TEST_F(FieldValues, ARecipeAndAFoodRecordOfferTheirOwnFields)
{
    // A "$" name holds "True" or "False" for whether the document offers the field, and a "$$"
    // name holds its caption. The caption is there even for a field that is not offered: $PERSON
    // is "False" for a recipe while $$PERSON is still "Person".
    struct Case {
        const char *name;
        const char *recipe;
        const char *foodRecord;
    } cases[] = {
        {"$DOCNAME", "True", "True"},
        {"$DESCRIPTION", "True", "True"},
        {"$FOLDER", "True", "True"},
        {"$NOTES", "True", "True"},
        {"$PERSON", "False", "True"},
        {"$METHOD", "True", "False"},
        {"$SERVES", "True", "False"},
        {"$YIELD", "True", "False"},
        {"$FOODLIST", "True", "True"},
        {"$ILIST", "True", "True"},
        {"$ANALYSES", "True", "True"},
        {"$ID", "True", "True"},
        {"$NIP", "True", "False"},
        {"$INGREDIENTSTATEMENT", "True", "False"},
        {"$NETWEIGHT", "True", "False"},
        {"$CC", "True", "False"},
        {"$LD", "True", "False"},
        {"$CAS", "True", "False"},
        {"$ACS", "True", "False"},
        {"$FOOTER", "True", "False"},
        {"$PI", "True", "False"},
        {"$SI", "True", "False"},
        {"$$FOODLIST", "Ingredients", "Foods"},
        {"$$ILIST", "Ingredients", "Foods"},
        {"$$PERSON", "Person", "Person"},
        {"$$ACS", "Allergen Contaminants Statement", "Allergen Contaminants Statement"},
        {"$$FOOTER", "Message", "Message"},
    };
    // The recipe gets a source of its own so that the food record is made from the untouched
    // source_ and takes nothing over from the recipe.
    FakeSource recipe;
    MakeRecipe(recipe);
    const FieldValueTable recipeTable = Build(recipe);
    const FieldValueTable foodRecordTable = BuildFoodRecord();
    for (const Case &c : cases) {
        EXPECT_EQ(recipeTable.Value(QLatin1String(c.name)), QLatin1String(c.recipe)) << c.name;
        EXPECT_EQ(foodRecordTable.Value(QLatin1String(c.name)), QLatin1String(c.foodRecord)) << c.name;
    }
    // No code may be skipped, whatever its availability: a field that is not offered is stored as
    // "False", not left out. A code added to FieldCodes() without both entries fails here.
    for (const QString &code : FieldCodes()) {
        EXPECT_TRUE(recipeTable.Contains(QLatin1Char('$') + code)) << code.toStdString();
        EXPECT_TRUE(recipeTable.Contains(QStringLiteral("$$") + code)) << code.toStdString();
    }
}

TEST_F(FieldValues, AFoodRecordHasNoPanelEntriesAndIsMarkedAsADiet)
{
    const FieldValueTable table = BuildFoodRecord();
    EXPECT_TRUE(NamesStarting(table, QStringLiteral("NIP_")).isEmpty());
    // The mark is a variable of the document, not an entry of the table, so it is read from
    // document_ after the build.
    EXPECT_EQ(document_.GetVariable(IsDietVariable), QStringLiteral("True"));
    EXPECT_EQ(table.Value(QStringLiteral("PDETAIL")), QStringLiteral("Female, 34 years, 62 kg"));
}

TEST_F(FieldValues, ARecipeHasEachPanelRowUnderItsNutrient)
{
    const FieldValueTable table = BuildRecipe();
    // Eight is two panel rows, for nutrients 111 and 3, times the four names N, PERSERVE, DI and
    // PER100. Another row in the faked recipe adds four.
    EXPECT_EQ(NamesStarting(table, QStringLiteral("NIP_")).size(), 8);
    EXPECT_EQ(table.Value(QStringLiteral("NIP_N_111")), QStringLiteral("Energy"));
    EXPECT_EQ(table.Value(QStringLiteral("NIP_PERSERVE_111")), QStringLiteral("420kJ"));
    EXPECT_EQ(table.Value(QStringLiteral("NIP_DI_3")), QStringLiteral("6.2%"));
    EXPECT_EQ(table.Value(QStringLiteral("NIP_PER100_3")), QStringLiteral("1.2g"));
    EXPECT_EQ(document_.GetVariable(IsDietVariable), QStringLiteral("False"));
}

TEST_F(FieldValues, TheLabelTextsAreTheStatementsWithoutTheirMarks)
{
    // The flag turns PER100UNIT into "mL"; the other expected texts do not depend on it.
    source_.label.per100ml = true;
    const FieldValueTable table = BuildRecipe();
    struct Case {
        const char *name, *value;
    } cases[] = {
        {"SERVINGSIZE", "250g"},
        {"SERVESPERPACK", "4"},
        {"INGREDIENTSTATEMENT", "Pumpkin (80%), stock, cream (milk)"},
        {"PER100UNIT", "mL"},
        {"NETWEIGHT", "1kg"},
        {"LD", "Creamy soup"},
        {"CAS", "Contains milk"},
        {"ACS", " "},
        {"PI", "Heat gently"},
        {"SI", "Keep refrigerated"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(table.Value(QLatin1String(c.name)), QString::fromUtf8(c.value)) << c.name;
    // One label object serves all these values; asking the source for a new one for each text
    // would raise the count.
    EXPECT_EQ(source_.labelsMade, 1);
}

TEST_F(FieldValues, ANutrientDisabledForViewOrForTheDatabaseHasNoEntries)
{
    const FieldValueTable table = BuildRecipe();
    EXPECT_EQ(table.Value(QStringLiteral("A_N_111")), QStringLiteral("Energy (kJ)"));
    EXPECT_EQ(table.Value(QStringLiteral("A_A_111")), QStringLiteral("Ener"));
    EXPECT_EQ(table.Value(QStringLiteral("A_U_111")), QStringLiteral("kJ"));
    // Nutrients 5 and 27 are the two disabled ones in the faked recipe, so no family may hold an
    // entry for them.
    for (const char *id : {"5", "27"}) {
        for (int i = 0; i < table.Count(); ++i) {
            const QString name = table.NameAt(i);
            // The id is compared as the whole third part of the name, so "5" does not match a
            // longer id that merely ends in 5.
            EXPECT_FALSE(name.startsWith(QLatin1String("A_")) && NamePart3(name) == QLatin1String(id))
                << name.toStdString();
        }
    }
    // Eighteen entries for each of the three enabled nutrients.
    EXPECT_EQ(NamesStarting(table, QStringLiteral("A_")).size(), 3 * 18);
}

TEST_F(FieldValues, CaptionsFollowTheVisiblePanes)
{
    // A visible pane lends its own name to the caption, while a hidden one leaves the default,
    // which for the two lists depends on the style: Ingredients for 1, Foods for 2. The "$" rows
    // test availability by the same panes; serves and yield go with pane 1, the pane of the food
    // list.
    struct Case {
        int32_t style;
        int32_t pane;
        const char *name;
        const char *shown;  // the pane visible, renamed "Mine"
        const char *hidden; // the pane hidden
    } cases[] = {
        {1, 1, "$$FOODLIST", "Mine", "Ingredients"},
        {2, 1, "$$FOODLIST", "Mine", "Foods"},
        {1, 1, "$$ILIST", "Mine", "Ingredient List"},
        {2, 1, "$$ILIST", "Mine", "Food List"},
        {1, 2, "$$METHOD", "Mine", "Method"},
        {1, 7, "$$NOTES", "Mine", "Notes"},
        {1, 7, "$NOTES", "True", "False"},
        {1, 2, "$METHOD", "True", "False"},
        {1, 1, "$SERVES", "True", "False"},
        {1, 1, "$YIELD", "True", "False"},
    };
    for (const Case &c : cases) {
        for (const bool visible : {true, false}) {
            // A new source for each run is needed because tabNames and visible keep what was put
            // in them: a pane hidden in one case would still be hidden in the next.
            FakeSource source;
            MakeRecipe(source);
            source.style = c.style;
            source.tabNames[c.pane] = QStringLiteral("Mine");
            source.visible[c.pane] = visible;
            const FieldValueTable table = Build(source);
            EXPECT_EQ(table.Value(QLatin1String(c.name)), QLatin1String(visible ? c.shown : c.hidden))
                << c.name << " style " << c.style << (visible ? " shown" : " hidden");
        }
    }
}

TEST_F(FieldValues, AmountsGoalsAndPercentagesHaveTheirFormats)
{
    MakeRecipe(source_);
    source_.minGoals.goal = {{3, 50.0f}, {1003, 30.0f}};
    // A figure below -32 stands for "more than": the amount is what lies beyond -32. Here -32 - 44
    // = -76 is shown as ">44", and the -33.5 set further down as ">1.50". A plain -32 is an
    // unknown figure and shows as "?".
    source_.minGoals.percent = {{3, 44.5f}, {1003, -32.0f - 44.0f}};
    source_.maxGoals.goal = {{111, 8700.0f}};
    source_.maxGoals.percent = {{111, 19.31f}};
    source_.rdis.ear = {{3, 37.0f}};
    source_.rdis.earP = {{3, 33.36f}};
    source_.rdis.rdiValues = {{3, 46.0f}, {1003, 35.0f}};
    source_.rdis.rdiP = {{3, 26.8f}};
    // Special amounts show as a word in place of a number, so no decimals are expected for this
    // one.
    source_.amounts[QStringLiteral("PerServe")][111] = NV::Trace;
    source_.amounts[QStringLiteral("Per100g")][3] = -32.0f - 1.5f; // at least 1.5
    const FieldValueTable table = Build(source_);
    // Two kinds of nothing are told apart here. " " is a stored entry without a figure, such as
    // the goal of nutrient 111; "" is what Value returns for a name that is not in the table, as
    // for the disabled nutrient 5. Amounts and goals show two decimals, percentages none, and
    // nutrient 1003, a ratio, takes a "%" after its amounts and goals.
    struct Case {
        const char *name, *value;
    } cases[] = {
        // 12.345 held as a Single is just above the half.
        {"A_AVGDAY_3", "12.35"},
        {"A_AVGDAY_111", "1680.00"},
        {"A_PERSERVE_111", "Trace"},
        {"A_PER100G_3", ">1.50"},
        {"A_AVGDAY_1003", "44.50%"},
        {"A_PERSERVE_5", ""},
        {"A_MINGOAL_3", "50.00"},
        {"A_MINGOAL_1003", "30.00%"},
        {"A_MINGOAL_111", " "},
        {"A_MAXGOAL_1003", " "},
        {"A_MAXGOAL_111", "8700.00"},
        // Exactly half goes to the even digit.
        {"A_MINGOALP_3", "44%"},
        {"A_MINGOALP_1003", ">44"},
        {"A_MINGOALP_111", " "},
        {"A_MAXGOALP_111", "19%"},
        {"A_EAR_3", "37.00"},
        {"A_EARP_3", "33%"},
        {"A_AI_3", " "},
        {"A_AIP_3", " "},
        {"A_UL_3", " "},
        {"A_ULP_3", " "},
        {"A_RDI_3", "46.00"},
        {"A_RDIP_3", "27%"},
        // A ratio's reference value shows no sign of its own.
        {"A_RDI_1003", "35.00"},
        {"A_RDIP_1003", " "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(table.Value(QLatin1String(c.name)), QLatin1String(c.value)) << c.name;
}

TEST_F(FieldValues, AnUnknownAmountOfARatioShowsNoSign)
{
    MakeRecipe(source_);
    // The amounts stored under "PerDay" are the ones shown as A_AVGDAY. With the entry removed the
    // amount is unknown, and the text must be "?" and not "?%". The same holds for the word "Yes"
    // set below, and for a goal that is not there, which stays a lone blank.
    source_.amounts[QStringLiteral("PerDay")].remove(1003);
    source_.amounts[QStringLiteral("PerServe")][1003] = NV::Yes;
    const FieldValueTable table = Build(source_);
    EXPECT_EQ(table.Value(QStringLiteral("A_AVGDAY_1003")), QStringLiteral("?"));
    EXPECT_EQ(table.Value(QStringLiteral("A_PERSERVE_1003")), QStringLiteral("Yes"));
    EXPECT_EQ(table.Value(QStringLiteral("A_MINGOAL_1003")), QStringLiteral(" "));
}

TEST_F(FieldValues, ServesAndYieldShowAsTheirSettingAsks)
{
    // The setting changes how the serve weight is rounded: 250.5 keeps its decimal when byServes
    // is true, and becomes 250 when it is false, since an exact half goes to the even digit. By
    // the same rule a yield of 99.5 becomes 100. Yield weight and percentage are whole numbers
    // under either setting, and -32 shows as "?" in all four.
    struct Case {
        bool byServes;
        float serves, weight, yieldWeight, yieldPercent;
        const char *serveNum, *serveWt, *yieldW, *yieldP;
    } cases[] = {
        {true, 4, 250.5f, 1002.4f, 99.5f, "4", "250.5", "1002", "100"},
        {false, 3.333f, 250.5f, 1000, 85.25f, "3.33", "250", "1000", "85"},
        {false, -32.0f, -32.0f, -32.0f, -32.0f, "?", "?", "?", "?"},
    };
    for (const Case &c : cases) {
        FakeSource source;
        MakeRecipe(source);
        source.items.byServes = c.byServes;
        source.items.numServes = c.serves;
        source.items.serveWeight = c.weight;
        source.items.yieldWeight = c.yieldWeight;
        source.items.yieldPercent = c.yieldPercent;
        const FieldValueTable table = Build(source);
        EXPECT_EQ(table.Value(QStringLiteral("SERVENUM")), QLatin1String(c.serveNum));
        EXPECT_EQ(table.Value(QStringLiteral("SERVEWT")), QLatin1String(c.serveWt));
        EXPECT_EQ(table.Value(QStringLiteral("YIELDW")), QLatin1String(c.yieldW));
        EXPECT_EQ(table.Value(QStringLiteral("YIELDP")), QLatin1String(c.yieldP));
    }
}

TEST_F(FieldValues, TheSingleValuesComeFromTheDocument)
{
    const FieldValueTable table = BuildRecipe();
    // Lines of the method are parted by a carriage return, and in the ingredient list's heading a
    // tab follows each caption, the last one included.
    struct Case {
        const char *name, *value;
    } cases[] = {
        {"DOCID", "42"},
        {"DOCDB", "/home/cook/Recipes.CXB"},
        {"DOCNAME", "Pumpkin soup"},
        {"ID", "17"},
        {"METHOD", "Simmer\rBlend"},
        {"DESCRIPTION", "A smooth soup"},
        {"ILISTH", "Ingredient\tWeight(%)\t"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(table.Value(QLatin1String(c.name)), QLatin1String(c.value)) << c.name;
    // These codes have "$" and "$$" entries but no value under the bare name, so reading one gives
    // an empty string and not a blank.
    for (const char *none : {"FOLDER", "SERVES", "YIELD", "PERSON", "FOODLIST", "ILIST", "ANALYSES", "NIP"})
        EXPECT_FALSE(table.Contains(QLatin1String(none))) << none;
}

TEST_F(FieldValues, AGridOfItsHeaderAloneHasOneBlankRow)
{
    // It is the variable's presence that asks for the lines: its value is "FLH" here and a single
    // blank in other tests, and both give FLH and FL.
    document_.SetDocVariable(FoodListLinesVariable, QStringLiteral("FLH"));
    // MakeRecipe is left out on purpose so that the grid keeps nothing but its header. The
    // nutrients must still be set, because a build without them throws before it reaches the food
    // list.
    source_.nutrients = SoupNutrients();
    const FieldValueTable table = Build(source_);
    EXPECT_EQ(table.Value(QStringLiteral("FLCOUNT")), QStringLiteral("1"));
    // Six columns get an entry for each row. Column 9, the time, is not among them and shows only
    // within the FL and FLH lines.
    EXPECT_EQ(NamesStarting(table, QStringLiteral("FL_")),
              (QStringList{"FL_1_7", "FL_1_8", "FL_1_12", "FL_1_13", "FL_1_15", "FL_1_16"}));
    for (const QString &name : NamesStarting(table, QStringLiteral("FL_")))
        EXPECT_EQ(table.Value(name), QStringLiteral(" ")) << name.toStdString();
    // With no food to list the line is one blank, not a row of tabs.
    EXPECT_EQ(table.Value(QStringLiteral("FL")), QStringLiteral(" "));
    EXPECT_EQ(table.Value(QStringLiteral("FLH_12")), QStringLiteral("Food"));
}

TEST_F(FieldValues, ARepeatedDayAndMealAreLeftBlank)
{
    document_.SetDocVariable(FoodListLinesVariable, QStringLiteral(" "));
    const FieldValueTable table = BuildFoodRecord();
    // Row 2 has the day and meal of row 1, so both are blank; row 3 begins a new meal on the same
    // day, so only its meal shows. FLCOUNT also counts row 4, whose food is blank, yet the FL text
    // below has just three lines.
    struct Case {
        const char *name, *value;
    } cases[] = {
        {"FLCOUNT", "4"},
        {"FL_1_7", "Day 1"},
        {"FL_1_8", "Breakfast"},
        {"FL_1_12", "Toast"},
        {"FL_1_16", " "},
        {"FL_2_7", " "},
        {"FL_2_8", " "},
        {"FL_2_12", "Tea"},
        {"FL_2_16", "no sugar"},
        {"FL_3_7", " "},
        {"FL_3_8", "Lunch"},
        {"FL_4_7", " "},
        {"FL_4_12", " "},
        {"FLH_7", "Day"},
        {"FLH_16", "Note"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(table.Value(QLatin1String(c.name)), QLatin1String(c.value)) << c.name;
    EXPECT_FALSE(table.Contains(QStringLiteral("FL_5_7")));
    EXPECT_FALSE(table.Contains(QStringLiteral("FL_1_9")));
    EXPECT_EQ(table.Value(QStringLiteral("FLH")), QStringLiteral("Day\tMeal\tTime\tFood\tQuantity\tFreq\tNote\t"));
    // Every cell is followed by a tab and every row by a carriage return. An empty cell adds
    // nothing before its tab, unlike the single entries, where the same cell is stored as a blank:
    // FL_1_16 is " " but the first line has no blank there.
    EXPECT_EQ(table.Value(QStringLiteral("FL")),
              QStringLiteral("Day 1\tBreakfast\t7:30\tToast\t2 slices\t\t\t\r"
                             "\t\t\tTea\t1 cup\t\tno sugar\t\r"
                             "\tLunch\t12:30\tApple\t1\t\t\t\r"));
}

TEST_F(FieldValues, TheFirstRowKeepsItsDayAndMealWhateverTheCaptions)
{
    // The header row holds captions, not a day: a first row whose day and meal
    // read like the captions is still the first of its day and meal.
    document_.SetDocVariable(FoodListLinesVariable, QStringLiteral(" "));
    MakeFoodRecord(source_);
    // Row 0 is the header, so row 1 is the first food. Its texts differ from the captions in case
    // at most: comparing this row with the header while ignoring case would blank them.
    source_.items.rows[1][7] = QStringLiteral("day");
    source_.items.rows[1][8] = QStringLiteral("MEAL");
    source_.items.rows[1][9] = QStringLiteral("Time");
    const FieldValueTable table = Build(source_);
    EXPECT_EQ(table.Value(QStringLiteral("FL_1_7")), QStringLiteral("day"));
    EXPECT_EQ(table.Value(QStringLiteral("FL_1_8")), QStringLiteral("MEAL"));
    EXPECT_TRUE(table.Value(QStringLiteral("FL")).startsWith(QStringLiteral("day\tMEAL\tTime\tToast\t")));
}

TEST_F(FieldValues, TheHeaderLineLeavesOutTheCaptionsOfHiddenColumns)
{
    document_.SetDocVariable(FoodListLinesVariable, QStringLiteral(" "));
    // A width of 0 hides a column, here the time and the frequency. The caption goes but its tab
    // stays, so the captions after it keep their places.
    source_.items.widths = {{9, 0}, {15, 0}};
    const FieldValueTable table = BuildFoodRecord();
    EXPECT_EQ(table.Value(QStringLiteral("FLH")), QStringLiteral("Day\tMeal\t\tFood\tQuantity\t\tNote\t"));
}

TEST_F(FieldValues, WithoutAnFlhVariableThereIsNoFoodListLine)
{
    const FieldValueTable table = BuildFoodRecord();
    EXPECT_FALSE(table.Contains(QStringLiteral("FLH")));
    EXPECT_FALSE(table.Contains(QStringLiteral("FL")));
    // The entries for single cells do not depend on the variable; only the two lines do.
    EXPECT_TRUE(table.Contains(QStringLiteral("FL_3_12")));
    // Asking whether the variable is there must not create it, or the next build of the same
    // document would add the lines.
    EXPECT_FALSE(document_.HasDocVariable(FoodListLinesVariable));
}

TEST_F(FieldValues, ABuildReplacesWhatTheTableHeldBefore)
{
    FieldValueTable table;
    // No faked nutrient has the id 999, so the build cannot overwrite this entry; it goes only if
    // the table is emptied first.
    table.SetFieldValue(QStringLiteral("A_AVGDAY_999"), QStringLiteral("stale"));
    MakeRecipe(source_);
    BuildFieldValues(source_, document_, table);
    EXPECT_FALSE(table.Contains(QStringLiteral("A_AVGDAY_999")));
    const int count = table.Count();
    source_.notes = QStringLiteral("Serve hot");
    BuildFieldValues(source_, document_, table);
    // A second build of the same source must give the same names, with nothing doubled or left
    // over.
    EXPECT_EQ(table.Count(), count);
    EXPECT_EQ(table.Value(QStringLiteral("notes")), QStringLiteral("Serve hot"));
}

TEST_F(FieldValues, AFailingSourceStopsTheBuildAndKeepsWhatWasStored)
{
    MakeRecipe(source_);
    source_.label.fails = true;
    FieldValueTable table;
    // A try block is used because the error's number is checked too: the source's own error has to
    // arrive unchanged, not wrapped or swallowed.
    try {
        BuildFieldValues(source_, document_, table);
        ADD_FAILURE() << "the label's failure did not reach the caller";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::ObjectNotSet);
    }
    // The document's values are stored before the label is read, so they remain after the failure,
    // while the label texts and the nutrient families are never reached. A caller that catches the
    // error therefore holds a partly filled table.
    EXPECT_EQ(table.Value(QStringLiteral("DOCNAME")), QStringLiteral("Pumpkin soup"));
    EXPECT_EQ(table.Value(QStringLiteral("SERVEWT")), QStringLiteral("250"));
    EXPECT_FALSE(table.Contains(QStringLiteral("SERVINGSIZE")));
    EXPECT_TRUE(NamesStarting(table, QStringLiteral("A_")).isEmpty());
    // The variable reads "True" even though the build failed, so it does not tell that the table
    // is complete.
    EXPECT_EQ(document_.GetVariable(IsUpdatedVariable), QStringLiteral("True"));
}

TEST_F(FieldValues, AnEditorWithoutNutrientsFailsTheBuild)
{
    MakeRecipe(source_);
    source_.nutrients.reset();
    FieldValueTable table;
    EXPECT_THROW(BuildFieldValues(source_, document_, table), CxError);
    // The panel rows are stored before the nutrients are needed and the food list comes after
    // them. Moving a step of the build changes what is left behind when it fails.
    EXPECT_TRUE(table.Contains(QStringLiteral("NIP_N_3")));
    EXPECT_FALSE(table.Contains(QStringLiteral("FLCOUNT")));
}

TEST(FieldValueTable, AnEmptyValueIsStoredAsOneBlankAndNamesIgnoreCase)
{
    FieldValueTable table;
    // A null string is treated like an empty one and stored as a blank.
    table.SetFieldValue(QStringLiteral("Notes"), QString());
    EXPECT_EQ(table.Value(QStringLiteral("NOTES")), QStringLiteral(" "));
    table.SetFieldValue(QStringLiteral("NOTES"), QStringLiteral("Serve hot"));
    EXPECT_EQ(table.Count(), 1);
    // Setting a value under another spelling replaces the value but keeps the name as first
    // written.
    EXPECT_EQ(table.NameAt(0), QStringLiteral("Notes"));
    EXPECT_EQ(table.ValueAt(0), QStringLiteral("Serve hot"));
    EXPECT_FALSE(table.Contains(QStringLiteral("MISSING")));
    EXPECT_TRUE(table.Value(QStringLiteral("MISSING")).isEmpty());

    // The document's variables follow the same rules: names ignore case and an empty value becomes
    // a blank.
    DocumentVariableMap variables;
    variables.SetDocVariable(QStringLiteral("DocName"), QString());
    variables.SetDocVariable(QStringLiteral("DOCNAME"), QString());
    EXPECT_EQ(variables.Count(), 1);
    EXPECT_EQ(variables.GetVariable(QStringLiteral("docname")), QStringLiteral(" "));
    variables.DeleteVariable(QStringLiteral("DOCNAME"));
    // The second call finds nothing to delete and must do no harm.
    variables.DeleteVariable(QStringLiteral("DOCNAME"));
    EXPECT_EQ(variables.Count(), 0);
}

} // namespace
} // namespace the_field_values_of_a_recipe_and_a_food_record_test
