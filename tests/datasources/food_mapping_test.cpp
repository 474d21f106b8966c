// Foods that take their values from another food, in the same or another
// installed data source: calculated through the registry for 100 g and scaled,
// their stored values read from the food they point to, a missing target or a
// cycle answered with unknown values, and the registry's depth back to 0.
#include "FoodFileBuilder.h"

#include "tests/common/CommonTestSupport.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"

#include "common/StartupFlags.h"
#include "datasources/DataSources.h"
#include "nutrients/composition/IList.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace FoodMappingTest {

using FoodFiles::Food;

namespace {

// Index into Nutrients as well as a nutrient id: the tests read c.Nutrients()[Protein], with index
// 0 holding the weight.
constexpr int32_t Protein = 3;
constexpr float Unknown = -32.0f;

// Makes a food with CalcMethod 1, whose values come from the food named by key, written "data
// source:food"; "12:5" is food 5 of data source 12. It stores no nutrients of its own, so a
// protein value seen on it must come from the target. Serving weight, declaration name and food
// group are set here to show that these stay the mapped food's own.
Food Mapped(const QString &name, int32_t id, const QString &key)
{
    Food f{name, id};
    f.record.CalcMethod = 1;
    f.record.maptoid = key;
    f.record.ServeWt = 120;
    f.record.VolumeML = Unknown;
    f.record.VolumeG = Unknown;
    f.record.DeclarationName = Variant(QStringLiteral("Pastry"));
    f.record.Info = FoodFiles::Information({}, {}, {}, QStringLiteral("0"), {}, QStringLiteral("Pies"));
    return f;
}

class MappedDataSourceFoods : public ::testing::Test {
protected:
    void SetUp() override
    {
        nutrients_ = BeginCompositionTest(reports_);
        // The folders have to exist before the two overrides point into them and before the files
        // are written to db.
        QDir root(root_.path());
        for (const char *folder : {"db", "program/Data", "data"})
            ASSERT_TRUE(root.mkpath(QLatin1String(folder)));
        GlobalX::SetProgramFolderOverride(root_.path() + QStringLiteral("/program"));
        GlobalX::SetDataRootOverride(root_.path() + QStringLiteral("/data"));
        MainModule::InterviewMode = false;

        // Flour is the one food with real values: 10 of protein in 100 g. Its serving weight of 50
        // differs from the pies' 120, so a serving weight taken from the target by mistake would
        // show.
        Food flour{QStringLiteral("Flour"), 5};
        flour.record.Nutrients = FoodFiles::Values({{0, 100}, {Protein, 10}});
        flour.record.ServeWt = 50;
        const QString db = root_.path() + QStringLiteral("/db/");
        ASSERT_TRUE(FoodFiles::WriteFile(db + QStringLiteral("Flours.cxs"), FoodFiles::FileBytes({flour}, 12)));
        // Food 1 reaches the flour in one step and food 4 in two, 7:4 to 7:1 to 12:5. Food 2
        // points to itself, the shortest possible cycle. Food 3 points to id 99, which data source
        // 12 does not hold.
        const std::vector<Food> pies{
            Mapped(QStringLiteral("Pie base"), 1, QStringLiteral("12:5")),
            Mapped(QStringLiteral("Pie going round"), 2, QStringLiteral("7:2")),
            Mapped(QStringLiteral("Pie of nothing"), 3, QStringLiteral("12:99")),
            Mapped(QStringLiteral("Pie of a base"), 4, QStringLiteral("7:1")),
        };
        ASSERT_TRUE(FoodFiles::WriteFile(db + QStringLiteral("Pies.cxs"), FoodFiles::FileBytes(pies, 7)));
        // Both files must be on disk by now, since the registry takes its data sources from this
        // folder; the count of 2 proves that both were accepted.
        registry_.Refresh(root_.path() + QStringLiteral("/db"));
        ASSERT_EQ(registry_.count(), 2);
        ASSERT_TRUE(boxes_.boxes.empty());
    }
    // The data root goes back to the sandbox's folder, because root_ is deleted with the fixture
    // and a path left pointing into it would outlast the folder.
    void TearDown() override
    {
        GlobalX::SetProgramFolderOverride(QString());
        GlobalX::SetDataRootOverride(CommonTest::SandboxEnvironment::Root() + QStringLiteral("/data"));
        EndCompositionTest();
    }

    // The two codes start at -1, so an errorcode of 0 in a test was written by the call and is not
    // just a leftover start value.
    struct Outcome {
        QString newfoodname, newiid, newmeasureg, dsname;
        int16_t mapstatus = -1, errorcode = -1;
    };
    Outcome Calculate(Composition &c, const QString &name, const QString &key, const QString &amount)
    {
        Outcome o;
        registry_.CalcAmount(c, name, key, amount, QString(), QString(), QString(), o.newfoodname, o.newiid,
                             o.newmeasureg, o.mapstatus, o.errorcode, o.dsname);
        return o;
    }

    QTemporaryDir root_;
    CommonTest::AnswerBoxes boxes_{0};
    QStringList reports_;
    NutrientsRef nutrients_;
    DataSources registry_;
};

// The flour has 10 of protein per 100 g, so 250 g gives 10 * 250 / 100 = 25, whether through one
// mapping or two. When the target cannot be reached the weight is still 250, errorcode is still 0
// and protein is Unknown; mapstatus tells the cases apart, 2 for a found target and 3 for none.
TEST_F(MappedDataSourceFoods, AMappedFoodTakesTheValuesOfItsTargetScaledToTheAmount)
{
    const struct {
        const char *key;
        const char *name;
        float weight;
        float protein;
        int16_t mapstatus;
    } cases[] = {
        {"7:1", "Pie base", 250, 25, 2},      // the target found by id under no name
        {"7:4", "Pie of a base", 250, 25, 2}, // through two mappings
        {"7:3", "Pie of nothing", 250, Unknown, 3},
        {"7:2", "Pie going round", 250, Unknown, 3},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.key);
        // A new composition for each case keeps the 25 of one food from being mistaken for the
        // result of the next.
        Composition c;
        const Outcome o = Calculate(c, QString::fromUtf8(k.name), QString::fromUtf8(k.key), QStringLiteral("250g"));
        EXPECT_EQ(o.errorcode, 0);
        EXPECT_EQ(o.mapstatus, k.mapstatus);
        EXPECT_EQ(o.newfoodname, QString::fromUtf8(k.name));
        EXPECT_FLOAT_EQ(c.Nutrients()[0], k.weight);
        EXPECT_FLOAT_EQ(c.Nutrients()[Protein], k.protein);
        // The food declares itself, not its target.
        EXPECT_EQ(c.IList()->DeclarationName(), QStringLiteral("Pastry"));
        EXPECT_EQ(c.FoodGroup(), QStringLiteral("Pies"));
        EXPECT_FLOAT_EQ(c.ServeWt(), 120);
        // The registry is shared by all the cases, so a depth left above 0 by the missing target
        // would carry over into the food that goes round.
        EXPECT_EQ(registry_.CalculationDepth(), 0);
    }
}

// No amount is given here, so nothing is scaled: 10 is the protein stored with the flour's 100 g.
TEST_F(MappedDataSourceFoods, StoredValuesComeFromTheTarget)
{
    EXPECT_FLOAT_EQ(registry_.NutVal2(QStringLiteral("7:1"), Protein), 10);
    EXPECT_FLOAT_EQ(registry_.NutVal2(QStringLiteral("7:4"), Protein), 10);
    EXPECT_FLOAT_EQ(registry_.NutVal2(QStringLiteral("7:3"), Protein), Unknown);
    EXPECT_FLOAT_EQ(registry_.NutVal2(QStringLiteral("7:2"), Protein), Unknown);
    EXPECT_EQ(registry_.CalculationDepth(), 0);

    // The weight the value belongs to is the target's too.
    float n100 = 0, nmj = 0, n100dw = 0, wt = 0, kj = 0;
    QString qty;
    // A mapped food's record holds no weight, so 10 per 100 g can only be worked out with the
    // flour's own 100 g.
    registry_.Item(7)->NutVal3(registry_, 1, Protein, n100, nmj, n100dw, QString(), wt, kj, qty);
    EXPECT_FLOAT_EQ(n100, 10);
}

// Calls the data source itself instead of the registry: the food is the bare id "1" and the amount
// comes as separate number and unit. The name is passed empty, and the call answers with the
// mapped food's name, not the flour's.
TEST_F(MappedDataSourceFoods, TheImporterCalculatesAMappedFoodDirectly)
{
    Composition c;
    // mapstatus starts at 0, so the 2 expected below shows that the mapping was followed.
    QString name, iid, measureg;
    int16_t mapstatus = 0, errorcode = 0;
    registry_.Item(7)->CalcAmount(registry_, c, QString(), QStringLiteral("1"), QStringLiteral("100"),
                                  QStringLiteral("g"), QString(), QString(), name, iid, measureg, mapstatus, errorcode,
                                  false);
    EXPECT_EQ(errorcode, 0);
    EXPECT_EQ(mapstatus, 2);
    EXPECT_EQ(name, QStringLiteral("Pie base"));
    EXPECT_FLOAT_EQ(c.Nutrients()[Protein], 10);
    EXPECT_EQ(registry_.CalculationDepth(), 0);
}

} // namespace

} // namespace FoodMappingTest
