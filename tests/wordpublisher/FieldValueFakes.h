// A faked editor for the field values: a document with its panes, facades that
// answer from tables, a food list of rows of cells and a label with its panel
// rows. Recipe() and FoodRecord() give the two kinds of document filled in a
// few lines; a test changes only what its case is about.
#pragma once

#include "wordpublisher/FieldValues.h"

#include "common/CxError.h"
#include "document/ReferenceGoals.h"
#include "nutrients/model/Nutrients.h"
#include "tests/nutrients/model/NutrientTestHelpers.h"
#include "values/NutVal.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <array>

namespace FieldValueFakes {

using namespace WordPublisher;

// An id missing from the table gives -32, not 0, so a test can tell a listed zero from no entry at
// all: {3: 0} answers 0 for id 3 and -32 for id 111. The table is only read, so asking for an id
// never adds it.
inline float Lookup(const QHash<int32_t, float> &values, int32_t id)
{
    return values.value(id, -32.0f);
}

// Amounts and percentages stand in separate tables and neither is worked out from the other: a
// test that fills ear but not earP gets its amount from EAR and -32 from EARPercent. The string
// argument of the percentage methods is ignored, so an id has one percentage whatever text is
// passed.
struct FakeRDIS : ::RDIS {
    QHash<int32_t, float> ear, ai, ulValues, rdiValues, earP, aiP, ulP, rdiP;
    QString person;
    float EAR(int32_t id) override { return Lookup(ear, id); }
    float AI(int32_t id) override { return Lookup(ai, id); }
    float ul(int32_t id) override { return Lookup(ulValues, id); }
    float rdi(int32_t id) override { return Lookup(rdiValues, id); }
    float EARPercent(int32_t id, const QString &) override { return Lookup(earP, id); }
    float AIPercent(int32_t id, const QString &) override { return Lookup(aiP, id); }
    float ULPercent(int32_t id, const QString &) override { return Lookup(ulP, id); }
    float RDIPercent(int32_t id, const QString &) override { return Lookup(rdiP, id); }
    QString PersonDetails() override { return person; }
};

// As with the reference values, goal and percent are filled separately and the percentage ignores
// its string argument.
struct FakeMinGoals : ::mingoals {
    QHash<int32_t, float> goal, percent;
    float MinGoal(int32_t id) override { return Lookup(goal, id); }
    float MinGoalPercent(int32_t id, const QString &) override { return Lookup(percent, id); }
};

struct FakeMaxGoals : ::maxgoals {
    QHash<int32_t, float> goal, percent;
    float MaxGoal(int32_t id) override { return Lookup(goal, id); }
    float MaxGoalPercent(int32_t id, const QString &) override { return Lookup(percent, id); }
};

// Row 0 is the header row; every row has the grid's 17 columns.
using GridRow = std::array<QString, 17>;

inline GridRow HeaderRow()
{
    // Columns not set here (0 to 6, 10, 11 and 14) keep empty strings, so they have neither
    // heading nor text.
    GridRow row;
    row[7] = QStringLiteral("Day");
    row[8] = QStringLiteral("Meal");
    row[9] = QStringLiteral("Time");
    row[12] = QStringLiteral("Food");
    row[13] = QStringLiteral("Quantity");
    row[15] = QStringLiteral("Freq");
    row[16] = QStringLiteral("Note");
    return row;
}

// The column numbers must stay in step with HeaderRow, since ColHeader takes its heading from row
// 0 of the same grid: the food in column 12 stands under "Food".
inline GridRow FoodRow(const QString &day, const QString &meal, const QString &time, const QString &food,
                       const QString &quantity, const QString &freq = {}, const QString &note = {})
{
    GridRow row;
    row[7] = day;
    row[8] = meal;
    row[9] = time;
    row[12] = food;
    row[13] = quantity;
    row[15] = freq;
    row[16] = note;
    return row;
}

struct FakeFoodItems : FieldFoodItems {
    // The list starts with the heading, so appended foods begin at row 1 and count() includes the
    // heading: two foods give 3. Assigning a whole new list must put a heading row first again.
    QList<GridRow> rows{HeaderRow()};
    // A width of 0 is how the food list fixture leaves a column out, as it does for Time (9) and
    // Freq (15).
    QHash<int16_t, int32_t> widths; // a column not listed is 1000 wide
    // The defaults agree with each other, 4 serves of 250 making 1000, but nothing recalculates
    // them: a test that changes one sets the others itself where they matter.
    float numServes = 4, serveWeight = 250, yieldWeight = 1000, yieldPercent = 100;
    bool byServes = false;
    int cellReads = 0;

    int16_t count() override { return static_cast<int16_t>(rows.size()); }
    QString CellText(int16_t row, int16_t col) override
    {
        // Counted before the range check, so a read outside the grid, which answers an empty
        // string, counts as well.
        ++cellReads;
        if (row < 0 || row >= rows.size() || col < 0 || col >= 17)
            return QString();
        return rows[row][col];
    }
    // Unlike CellText this has no range check: the column must be 0 to 16 and row 0 must exist.
    QString ColHeader(int16_t col) override { return rows[0][col]; }
    int32_t ColWidth(int16_t col) override { return widths.value(col, 1000); }
    float NumServes2() override { return numServes; }
    float ServeWeight() override { return serveWeight; }
    float YieldWeight() override { return yieldWeight; }
    float yieldpercent2() override { return yieldPercent; }
    bool IsNumberOfServes() override { return byServes; }
};

// The values are finished texts with their units, such as "420kJ", and the label hands them out
// unchanged.
struct PanelRow {
    int32_t id;
    QString name, perServe, dailyIntake, per100;
};

struct LabelTexts {
    QString serveSize = QStringLiteral("250g"), servesPerPack = QStringLiteral("4");
    QString ingredients = QStringLiteral("Pumpkin (80%), stock, cream (milk)");
    bool per100ml = false;
    // cc, acs and footer start empty, so a test sees them as absent statements until it fills
    // them.
    QString netWeight = QStringLiteral("1kg"), cc, ld = QStringLiteral("Creamy soup"),
            cas = QStringLiteral("Contains milk"), acs, footer, pi = QStringLiteral("Heat gently"),
            si = QStringLiteral("Keep refrigerated");
    QList<PanelRow> panel;
    bool fails = false; // making the label raises an error, as a missing document does
};

// Holds its own copy of the texts, so a later change to the source's label shows only in labels
// made after it.
struct FakeLabel : FieldLabelTexts {
    explicit FakeLabel(const LabelTexts &texts) : t(texts) {}
    LabelTexts t;
    QString ServeSize() override { return t.serveSize; }
    QString ServesPerPack() override { return t.servesPerPack; }
    // With marks the answer is a fixed text, even where the plain statement is empty, so a test
    // can see which form the caller asked for.
    QString IngredientStatement(bool marks) override { return marks ? QStringLiteral("{marked}") : t.ingredients; }
    bool IsShowPer100ml() override { return t.per100ml; }
    QString NetWeight() override { return t.netWeight; }
    QString CharacterisingComponents() override { return t.cc; }
    QString LabelDescription() override { return t.ld; }
    QString ContainsAllergenStatement(bool marks) override { return marks ? QStringLiteral("{marked}") : t.cas; }
    QString ContaminantsStatement(bool marks) override { return marks ? QStringLiteral("{marked}") : t.acs; }
    QString LabelFootnotes() override { return t.footer; }
    QString PreparationInstructions() override { return t.pi; }
    QString StorageInstructions() override { return t.si; }
    int32_t NutrientCount() override { return static_cast<int32_t>(t.panel.size()); }
    // The index is the place in the panel, from 0 to NutrientCount() - 1, and not the nutrient's
    // id; at() requires it to be in that range.
    int32_t NutrientId(int32_t i) override { return t.panel.at(i).id; }
    QString NutrientName(int32_t i) override { return t.panel.at(i).name; }
    QString NutrientPerServeValue(int32_t i) override { return t.panel.at(i).perServe; }
    QString NutrientDailyIntakePercent(int32_t i) override { return t.panel.at(i).dailyIntake; }
    QString NutrientPer100gValue(int32_t i) override { return t.panel.at(i).per100; }
};

// The flags are given by position, view before database: {5, "Carbohydrate", "g", true, false} is
// in view but disabled for the database. Swapping the two still compiles.
struct NutrientRow {
    int32_t id;
    const char *name;
    const char *units;
    bool forView = true;
    bool forDB = true;
    bool ratio = false;
};

inline std::shared_ptr<Nutrients> NutrientsOf(std::initializer_list<NutrientRow> rows)
{
    NutrientDictionary dictionary = NewNutrientDictionary();
    for (const NutrientRow &r : rows) {
        NutrientRef n = MakeDefinition(r.id, QString::fromUtf8(r.name));
        n->Units = QString::fromUtf8(r.units);
        // Short names need not be unique: "Energy" and "Energy from fat" both become "Ener". Tell
        // nutrients apart by id.
        n->ShortName = n->Name.left(4);
        // Built from the name and units, so both must be set by now.
        n->FullName = FullNameOf(n->Name, n->Units);
        n->IsEnabledForView = r.forView;
        n->IsEnabledForDB = r.forDB;
        // The one ratio flag sets both properties, so these rows cannot describe a ratio that is
        // not an energy ratio.
        n->IsEnergyRatio = r.ratio;
        n->IsRatio = r.ratio;
        dictionary.Add(NutrientKey(n->id), n);
    }
    auto nutrients = std::make_shared<Nutrients>();
    nutrients->LoadFrom(dictionary, {});
    return nutrients;
}

// The facades are members handed out by reference, so a test may change them between calls and the
// next call sees it, but the source must outlive whatever holds those references.
struct FakeSource : FieldValueSource {
    int32_t id = 42;
    QString name = QStringLiteral("Pumpkin soup"), userId = QStringLiteral("17");
    // Independent of each other: MakeFoodRecord sets both to 2, while the food list fixture
    // changes only kind and takes a doctype() of 2 as a food record.
    int32_t style = 1, kind = 1;
    // Indexed by pane like tabNames, so visible[1] goes with "Ingredients".
    std::array<bool, 9> visible{true, true, true, true, true, true, true, true, true};
    QStringList tabNames{QStringLiteral("General"), QStringLiteral("Ingredients"), QStringLiteral("Method"),
                         QStringLiteral("Overrides"), QStringLiteral("Measures"), QStringLiteral("Goals"),
                         QStringLiteral("Description"), QStringLiteral("Notes"), QStringLiteral("Advanced")};
    QString description = QStringLiteral("A smooth soup"), method = QStringLiteral("Simmer\rBlend"), notes;
    QString databasePath = QStringLiteral("/home/cook/Recipes.CXB");
    // Amounts by unit code and nutrient id.
    QHash<QString, QHash<int32_t, float>> amounts;
    FakeRDIS rdis;
    FakeMinGoals minGoals;
    FakeMaxGoals maxGoals;
    // Null until a test or one of the Make functions sets it. The :: is needed because the method
    // Nutrients() hides the type's name inside this class.
    std::shared_ptr<::Nutrients> nutrients;
    FakeFoodItems items;
    LabelTexts label;
    int labelsMade = 0;

    int32_t docid() override { return id; }
    QString DocName() override { return name; }
    QString UserID() override { return userId; }
    int32_t Style() override { return style; }
    int32_t doctype() override { return kind; }
    // The range is tested before the array is indexed, so a pane such as -1 or 9 is simply not
    // visible; TabName answers an empty string for it.
    bool IsTabVisible(int32_t pane) override { return pane >= 0 && pane < 9 && visible[pane]; }
    QString TabName(int32_t pane) override { return tabNames.value(pane); }
    QString Description() override { return description; }
    QString Method() override { return method; }
    QString Notes() override { return notes; }
    QString DatabasePath() override { return databasePath; }
    float NutrientValue(int32_t nutId, const QString &unitCode) override
    {
        // A unit code not listed gives an empty inner table, so an unknown code and an unknown
        // nutrient both end at -32.
        return amounts.value(unitCode).value(nutId, -32.0f);
    }
    ::RDIS &RDIS() override { return rdis; }
    ::mingoals &mingoals() override { return minGoals; }
    ::maxgoals &maxgoals() override { return maxGoals; }
    std::shared_ptr<::Nutrients> Nutrients() override { return nutrients; }
    FieldFoodItems &FoodItems() override { return items; }
    std::unique_ptr<FieldLabelTexts> NewLabel() override
    {
        // Counted before the failure is raised, so labelsMade includes attempts that threw.
        ++labelsMade;
        if (label.fails)
            throw CxError(CxErr::ObjectNotSet);
        return std::make_unique<FakeLabel>(label);
    }
};

// Energy, protein, the energy from fat (a ratio), carbohydrate disabled for the
// database and sugars hidden from view.
inline std::shared_ptr<Nutrients> SoupNutrients()
{
    return NutrientsOf({
        {111, "Energy", "kJ"},
        {3, "Protein", "g"},
        {1003, "Energy from fat", "%", true, true, true},
        {5, "Carbohydrate", "g", true, false},
        {27, "Sugars", "g", false, true},
    });
}

inline PanelRow EnergyPanelRow()
{
    // Agrees with the recipe's amounts: 168 per 100 g over a 250 g serve is 420.
    return {111, QStringLiteral("Energy"), QStringLiteral("420kJ"), QStringLiteral("4.8%"), QStringLiteral("168kJ")};
}

// A saved recipe of two ingredients with a two-row nutrition panel.
inline void MakeRecipe(FakeSource &s)
{
    s.nutrients = SoupNutrients();
    // Rows are appended while the panel and amounts are replaced, so a second call on the same
    // source would list the foods twice.
    s.items.rows.append(FoodRow({}, {}, {}, QStringLiteral("Pumpkin"), QStringLiteral("800 g")));
    s.items.rows.append(FoodRow({}, {}, {}, QStringLiteral("Cream"), QStringLiteral("200 mL")));
    s.label.panel = {EnergyPanelRow(), {3, QStringLiteral("Protein"), QStringLiteral("3.1g"), QStringLiteral("6.2%"),
                                        QStringLiteral("1.2g")}};
    // The day's amounts are those of four serves, 4 x 420 = 1680 for energy, while the ratio 1003
    // stays 44.5 throughout because a percentage does not grow with the quantity. Carbohydrate and
    // sugars have no amounts and answer -32.
    s.amounts[QStringLiteral("PerDay")] = {{111, 1680.0f}, {3, 12.345f}, {1003, 44.5f}};
    s.amounts[QStringLiteral("Per100g")] = {{111, 168.0f}, {3, 1.2f}, {1003, 44.5f}};
    s.amounts[QStringLiteral("PerServe")] = {{111, 420.0f}, {3, 3.1f}, {1003, 44.5f}};
}

// A food record of one day, breakfast of two foods and a lunch, with a person.
inline void MakeFoodRecord(FakeSource &s)
{
    // No amounts are set here, so on a fresh source NutrientValue answers -32 for every nutrient
    // until a test adds some.
    s.style = 2;
    s.kind = 2;
    s.name = QStringLiteral("Monday record");
    s.tabNames[1] = QStringLiteral("Foods");
    s.nutrients = SoupNutrients();
    s.rdis.person = QStringLiteral("Female, 34 years, 62 kg");
    s.items.rows.append(FoodRow(QStringLiteral("Day 1"), QStringLiteral("Breakfast"), QStringLiteral("7:30"),
                                QStringLiteral("Toast"), QStringLiteral("2 slices")));
    // Day and meal differ from the row above only in case, so the two foods form one breakfast
    // only for code that compares them without regard to case.
    s.items.rows.append(FoodRow(QStringLiteral("day 1"), QStringLiteral("BREAKFAST"), QStringLiteral("7:30"),
                                QStringLiteral("Tea"), QStringLiteral("1 cup"), {}, QStringLiteral("no sugar")));
    s.items.rows.append(FoodRow(QStringLiteral("Day 1"), QStringLiteral("Lunch"), QStringLiteral("12:30"),
                                QStringLiteral("Apple"), QStringLiteral("1")));
    // A food record's label still has a panel; it must not be published.
    s.label.panel = {EnergyPanelRow()};
}

} // namespace FieldValueFakes
