// A standard unit is found by its name in any letter case; an enabled unit is
// shown and found under its alternative name as long as no other unit claims
// that name. Each unit carries its definition, and positions outside the list
// fail as the runtime's arrays do.
#include "MeasuresTestSupport.h"

using namespace MeasuresTest;

namespace {

// Replaces the shipped definitions with small lists made for each case and checks the names
// Measures shows and the names Find accepts. A case defines its units, clears and refills
// EnabledMeasures, loads, and compares both. Find gives positions from 1, while Units() is indexed
// from 0. The remaining tests check the details of single units, the error for positions outside
// the list, and a load that fails because two base names clash.
struct NamesCase {
    const char *what;
    std::vector<Unit> units;
    std::vector<std::pair<int32_t, bool>> enabledRows; // none: every general unit enabled
    // One entry for each loaded unit in list order: its alternative name where that holds,
    // otherwise its base name.
    QStringList shown;
    std::vector<std::pair<const char *, const char *>> finds; // name -> base name found, "-" for none
};

class StandardMeasureNames : public StandardMeasuresTest {};

} // namespace

TEST_F(StandardMeasureNames, FoundInAnyCaseAndUnderAlternativeNamesNoOtherUnitClaims)
{
    // For "spoon" the claims alternate: the first unit takes the name, the second claim removes it
    // from both, and the third finds it free, so "spoon" leads to tsp. A disabled unit makes no
    // claim. When an alternative name meets another unit's base name, as ML and ml do, the name
    // finds neither unit, although ml is still shown.
    const NamesCase cases[] = {
        {"any letter case finds the unit; an unknown name finds none",
         {{5, "g"}, {13, "ml"}},
         {},
         Names({"g", "ml"}),
         {{"G", "g"}, {"Ml", "ml"}, {"ml", "ml"}, {"oz", "-"}, {"", "-"}}},
        {"an enabled unit goes by its alternative name too, a disabled one only by its base name",
         {{17, "tbsp", "T"}, {1, "cup", "C"}},
         {{17, true}, {1, false}},
         Names({"T", "cup"}),
         {{"t", "tbsp"}, {"TBSP", "tbsp"}, {"c", "-"}, {"CUP", "cup"}}},
        {"two enabled units claiming one alternative name keep their base names",
         {{16, "tb", "spoon"}, {17, "tbsp", "spoon"}},
         {},
         Names({"tb", "tbsp"}),
         {{"spoon", "-"}, {"TB", "tb"}, {"tbsp", "tbsp"}}},
        {"a third enabled unit claiming it later takes the name",
         {{16, "tb", "spoon"}, {17, "tbsp", "spoon"}, {18, "tsp", "spoon"}},
         {},
         Names({"tb", "tbsp", "spoon"}),
         {{"SPOON", "tsp"}, {"tsp", "tsp"}, {"tb", "tb"}}},
        {"a disabled third unit does not",
         {{16, "tb", "spoon"}, {17, "tbsp", "spoon"}, {18, "tsp", "spoon"}},
         {{16, true}, {17, true}},
         Names({"tb", "tbsp", "tsp"}),
         {{"spoon", "-"}, {"tsp", "tsp"}}},
        {"an alternative name that is a later unit's base name takes that name from the index",
         {{20, "cc", "ML"}, {13, "ml"}},
         {},
         Names({"cc", "ml"}),
         {{"ml", "-"}, {"cc", "cc"}}},
        {"an alternative name that is an earlier unit's base name takes that name from the index",
         {{13, "ml"}, {20, "cc", "ML"}},
         {},
         Names({"ml", "cc"}),
         {{"ML", "-"}, {"CC", "cc"}}},
        {"an alternative name differing only in letter case is no other name",
         {{13, "ml", "mL"}},
         {},
         Names({"ml"}),
         {{"ML", "ml"}}},
        {"definitions not enabled and a client study's units are not loaded in an ordinary database",
         {{5, "g"}, {10, "kg", "", "", false}, {120, "study cup", "", "SKARN KOZ"}},
         {},
         Names({"g"}),
         {{"kg", "-"}, {"study cup", "-"}}},
    };
    for (const NamesCase &c : cases) {
        SCOPED_TRACE(c.what);
        define(c.units);
        // The rows of the case before would otherwise still decide which units are enabled.
        session_.ExecuteSQL(QStringLiteral("DELETE FROM EnabledMeasures;"));
        enable(c.enabledRows);
        // The names are worked out from the definitions and marks stored at this moment, so the
        // load comes after both are written.
        const Measures m = load();
        EXPECT_EQ(shownNames(m), c.shown);
        for (const auto &[name, base] : c.finds)
            EXPECT_EQ(found(m, QString::fromUtf8(name)), QString::fromUtf8(base)) << "Find(\"" << name << "\")";
    }
}

TEST_F(StandardMeasureNames, EachUnitCarriesItsDefinition)
{
    const Measures m = load();
    ASSERT_EQ(baseNames(m), kShipped);
    const int16_t tb = m.Find(QStringLiteral("TB"));
    // Find gives -1 for an unknown name, and tb - 1 below would then index before the start of the
    // list.
    ASSERT_GT(tb, 0);
    EXPECT_EQ(m.Units()[tb - 1].id, 16);
    EXPECT_FLOAT_EQ(m.ConvFactor(tb), 15.0f);
    EXPECT_TRUE(m.isvolume(tb));
    EXPECT_FALSE(m.IsWeight(tb));
    EXPECT_EQ(m.FullName(tb), QStringLiteral("tablespoon (15 ml)"));
    const int16_t kg = m.Find(QStringLiteral("kg"));
    EXPECT_FLOAT_EQ(m.ConvFactor(kg), 1000.0f);
    EXPECT_TRUE(m.IsWeight(kg));
    EXPECT_FALSE(m.isvolume(kg));

    // A definition without a full or alternative name goes by its base name.
    define({{5, "g"}});
    // Loaded anew because the list in m was read from the shipped definitions.
    const Measures bare = load();
    ASSERT_EQ(bare.count(), 1);
    EXPECT_EQ(bare.FullName(1), QStringLiteral("g"));
    EXPECT_EQ(bare.Units()[0].altName, QStringLiteral("g"));
    EXPECT_EQ(bare.Units()[0].id, 5);
}

TEST_F(StandardMeasureNames, PositionsOutsideTheListFailWithSubscriptOutOfRange)
{
    Measures m = load();
    ASSERT_EQ(m.count(), kShipped.size());
    // With eight units the last position tried is 9, the first one past the end. The casts keep
    // the list's elements one type, since the sum is an int.
    for (int16_t position : {int16_t(0), int16_t(-1), int16_t(m.count() + 1)}) {
        SCOPED_TRACE(position);
        // Every call that takes a position is tried, the setter included, so a bad position is
        // refused for writing as well as for reading.
        const std::function<void()> reads[] = {
            [&] { m.isenabled(position); },   [&] { m.isvolume(position); }, [&] { m.IsWeight(position); },
            [&] { m.ConvFactor(position); },  [&] { m.name(position); },     [&] { m.FullName(position); },
            [&] { m.BaseName(position); },    [&] { m.setIsenabled(position, true); },
        };
        for (const auto &read : reads) {
            // Each call has its own try, so one that raises no error is recorded and the others
            // still run.
            try {
                read();
                ADD_FAILURE() << "no error";
            } catch (const CxError &e) {
                EXPECT_EQ(e.Number(), CxErr::SubscriptOutOfRange);
            }
        }
    }
}

TEST_F(StandardMeasureNames, AUnitWhoseNameAnEarlierUnitHoldsFailsTheLoad)
{
    // The two names differ only in case and are therefore the same name. Shared alternative names
    // merely cancel out, but a repeated base name stops the load.
    define({{5, "g"}, {6, "G"}});
    try {
        load();
        ADD_FAILURE() << "the load went on";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::DuplicateKey);
    }
}
