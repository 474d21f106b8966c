#include "NutrientTestHelpers.h"

#include "TestSupport.h"
#include "common/CxError.h"
#include "common/diagnostics/DebugMod.h"
#include "nutrients/model/NutrientDefinitionReader.h"

#include <gtest/gtest.h>

namespace NutrientLookupsTest {

namespace {
int errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const CxError &e) {
        return e.Number();
    }
    return 0;
}

NutrientsRef sample()
{
    auto weight = MakeDefinition(0, "Weight");
    auto energy = MakeDefinition(1, "EnergyNoDF");
    energy->USDANutrientNumber = 268;
    energy->NuttabID = "ENERGY-04";
    auto protein = MakeDefinition(3, "Protein");
    protein->USDANutrientNumber = 203;
    protein->NuttabID = "PROT";
    auto proteinAgain = MakeDefinition(1026, "Protein(from N)");
    proteinAgain->USDANutrientNumber = 203;
    proteinAgain->NuttabID = "PROT";
    auto top = MakeDefinition(5000, "Last slot");
    return CollectionOf({weight, energy, protein, proteinAgain, top});
}
} // namespace

TEST(NutrientLookups, FindByIdTextAndPosition)
{
    RecordedChecks checks;
    auto nutrients = sample();
    EXPECT_EQ(nutrients->count(), 5);
    EXPECT_EQ(nutrients->Item2(3)->Name, "Protein");
    EXPECT_EQ(nutrients->Item("1026")->Name, "Protein(from N)");
    EXPECT_EQ(nutrients->items(0)->id, 0);
    EXPECT_EQ(nutrients->items(4)->id, 5000);
    EXPECT_TRUE(nutrients->Exists("3"));
    EXPECT_TRUE(nutrients->Exists2(5000));
    EXPECT_EQ(nutrients->Item2(3), nutrients->Item("3")); // the same shared record
    EXPECT_TRUE(checks.Tags().isEmpty());
}

TEST(NutrientLookups, OutOfRangeAndUndefinedIds)
{
    RecordedChecks checks;
    auto nutrients = sample();
    EXPECT_FALSE(nutrients->Exists("-1"));
    EXPECT_FALSE(nutrients->Exists2(-1));
    EXPECT_FALSE(nutrients->Exists2(5001));
    EXPECT_FALSE(nutrients->Exists2(2));
    EXPECT_EQ(errorOf([&] { nutrients->Item2(5001); }), 9);
    EXPECT_EQ(errorOf([&] { nutrients->Item2(-1); }), 9);
    EXPECT_EQ(errorOf([&] { nutrients->items(5); }), 9);
    EXPECT_EQ(errorOf([&] { nutrients->items(-1); }), 9);
    EXPECT_EQ(errorOf([&] { nutrients->Exists("energy"); }), 13);
    EXPECT_TRUE(checks.Tags().isEmpty());

    EXPECT_EQ(nutrients->Item2(2), nullptr);
    EXPECT_EQ(checks.Tags(), QStringList{"NU8237873"});
}

TEST(NutrientLookups, UsdaAndNuttabIndexesKeepTheFirstDefinition)
{
    auto nutrients = sample();
    EXPECT_EQ(nutrients->NutrienFromUSDANutrientNumber(203)->id, 3);
    EXPECT_EQ(nutrients->NutrienFromUSDANutrientNumber(268)->id, 1);
    EXPECT_EQ(nutrients->NutrienFromUSDANutrientNumber(-1), nullptr);
    EXPECT_EQ(nutrients->NutrienFromUSDANutrientNumber(999), nullptr);
    EXPECT_EQ(nutrients->NutrienFromNuttabID("PROT")->id, 3);
    EXPECT_EQ(nutrients->NutrienFromNuttabID("prot"), nullptr);
    EXPECT_EQ(nutrients->NutrienFromNuttabID(""), nullptr);
}

TEST(NutrientLookups, ABadDefinitionChangesNothing)
{
    auto nutrients = sample();
    struct Case {
        int32_t id;
        int error;
    } cases[] = {{750, 5}, {5001, 9}, {-3, 9}};
    for (const Case &c : cases) {
        auto bad = MakeDefinition(c.id);
        NutrientDictionary d = DictionaryOf({MakeDefinition(0), bad});
        EXPECT_EQ(errorOf([&] { nutrients->LoadFrom(d, {}); }), c.error) << c.id;
        EXPECT_EQ(nutrients->count(), 5);
        EXPECT_EQ(nutrients->Item2(3)->Name, "Protein");
    }
}

TEST(NutrientLookups, ANewCollectionHoldsNothing)
{
    Nutrients nutrients;
    EXPECT_EQ(nutrients.count(), 0);
    EXPECT_FALSE(nutrients.Exists2(0));
    EXPECT_EQ(nutrients.Definitions().Count(), 0);
    EXPECT_EQ(nutrients.LabelNuts()->count(), 0);
    EXPECT_EQ(nutrients.DefaultEnergyForDB(), nullptr);
}

TEST(NutrientLookups, KeyedAccessorsReadAndWriteOneDefinition)
{
    RecordedChecks checks;
    auto nutrients = sample();
    nutrients->SetName(Variant(QStringLiteral("3")), "Protein total");
    EXPECT_EQ(nutrients->Item2(3)->Name, "Protein total");
    EXPECT_EQ(nutrients->Name(Variant(int16_t(3))), "Protein total");
    nutrients->SetDecimalPlaces(Variant("1"), 2);
    EXPECT_EQ(nutrients->DecimalPlaces(Variant("1")), 2);

    // The view and edit reads include the database's enablement.
    EXPECT_FALSE(nutrients->IsEnabledForView(Variant("3")));
    nutrients->Item2(3)->IsEnabledForDB = true;
    EXPECT_TRUE(nutrients->IsEnabledForView(Variant("3")));
    nutrients->SetIsEnabledForEdit(Variant("3"), false);
    EXPECT_FALSE(nutrients->IsEnabledForEdit(Variant("3")));
    EXPECT_TRUE(nutrients->Item2(3)->IsEnabledForDB);

    EXPECT_EQ(errorOf([&] { nutrients->Name(Variant("2")); }), 5);
    EXPECT_TRUE(checks.Tags().isEmpty());
    EXPECT_EQ(errorOf([&] { nutrients->Name(Variant(3.0)); }), 13);
    EXPECT_EQ(checks.Tags(), QStringList{"NU8787-5"});
}

TEST(NutrientLookups, ComparingCollectionsChangesNothing)
{
    auto a = sample();
    auto b = sample();
    b->Item2(3)->Name = "Different";
    a->AssertIsSame(*b);
    EXPECT_EQ(a->Item2(3)->Name, "Protein");
    EXPECT_EQ(b->Item2(3)->Name, "Different");
}

namespace {
class FakeReader : public NutrientDefinitionReader {
public:
    bool cancel = false;
    QString pathSeen;
    bool ReadDefinitions(const QString &nutpath, NutrientDictionary &definitions, NutList &labelNuts) override
    {
        pathSeen = nutpath;
        if (cancel)
            return false;
        for (int32_t id : {0, 3, 111})
            definitions.Add(NutrientKey(id), MakeDefinition(id));
        labelNuts.Add(3);
        return true;
    }
};
} // namespace

TEST(NutrientLoading, InitReadsThroughTheInstalledReader)
{
    auto reader = std::make_shared<FakeReader>();
    Nutrients::SetDefinitionReader(reader);
    Nutrients nutrients;
    bool quickload = true;
    nutrients.Init("/opt/cibolux/Nutrients.MDB", quickload);
    EXPECT_FALSE(quickload);
    EXPECT_EQ(reader->pathSeen, "/opt/cibolux/Nutrients.MDB");
    EXPECT_EQ(nutrients.count(), 3);
    EXPECT_EQ(nutrients.LabelNuts()->Ids(), std::vector<int32_t>{3});
    EXPECT_EQ(nutrients.DefaultEnergyForDB()->id, 111);

    // Cancelled: the collection is emptied and the open is refused.
    RecordedChecks checks;
    reader->cancel = true;
    bool again = false;
    try {
        nutrients.Init("/opt/cibolux/Nutrients.MDB", again);
        FAIL();
    } catch (const CxError &e) {
        EXPECT_TRUE(e.Description().contains("/opt/cibolux/Nutrients.MDB"));
    }
    EXPECT_EQ(nutrients.count(), 0);
    EXPECT_FALSE(nutrients.Exists2(3));
    EXPECT_EQ(checks.Tags(), QStringList{"NU8723827837"});
    Nutrients::SetDefinitionReader(nullptr);
}

TEST(NutrientLoading, InitWithoutAReaderFails)
{
    Nutrients nutrients;
    bool quickload = true;
    EXPECT_EQ(errorOf([&] { nutrients.Init("Nutrients.MDB", quickload); }), 91);
}

TEST(NutrientLoading, CurrentCollectionCarriesItsDefaultIds)
{
    auto energy = MakeDefinition(112, "EnergySE");
    energy->IsEnabledForDB = true;
    auto nutrients = CollectionOf({MakeDefinition(5), MakeDefinition(111), energy, MakeDefinition(110)});
    MakeCurrentNutrients(nutrients);
    EXPECT_EQ(CurrentNutrients, nutrients);
    EXPECT_EQ(DefaultEnergyNutrientId, 112);
    EXPECT_EQ(DefaultCHONutrientId, 5);
    // Held by the program-wide reference, the collection outlives its session.
    std::weak_ptr<Nutrients> weak = nutrients;
    nutrients.reset();
    EXPECT_FALSE(weak.expired());
    MakeCurrentNutrients(nullptr);
    EXPECT_TRUE(weak.expired());
}

TEST(NutrientLookups, DeveloperRunsCrossCheckTheDictionary)
{
    RecordedChecks checks;
    auto nutrients = sample();
    DebugMod::DeveloperMode = true;
    EXPECT_TRUE(nutrients->Exists("3"));
    EXPECT_FALSE(nutrients->Exists("-1"));
    EXPECT_FALSE(nutrients->Exists("2"));
    EXPECT_EQ(nutrients->Item("1026")->id, 1026);
    EXPECT_EQ(nutrients->count(), 5);
    DebugMod::DeveloperMode = false;
    EXPECT_TRUE(checks.Tags().isEmpty());
}

TEST(NutrientLookups, AnUndefinedIdIsAnErrorReportWithoutAHandler)
{
    TestSupport::ExpectReports reports;
    auto nutrients = sample();
    EXPECT_EQ(nutrients->Item2(2), nullptr);
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().front().contains("A-NU8237873")) << reports.Signatures().front().toStdString();
}

} // namespace NutrientLookupsTest
