// The sample data source the build ships, read as the program reads it: the
// foods of the two food groups the release gives values for, under data-source
// id 1028, with the release's values and household measures.
#include "TestSupport.h"
#include "calcbinding/CalcLib.h"
#include "datasources/Server.h"
#include "datasources/cxsdrv.h"
#include "datasources/services/DataSourceServices.h"
#include "nutrients/model/Nutrients.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"

#include <QFile>
#include <gtest/gtest.h>

namespace shipped_sample {

TEST(ShippedSample, HoldsTheReleasesValuedFoodsUnderItsOwnId)
{
    const QString path = TestSupport::BinaryDir() + QStringLiteral("/Data/USDA SR28.CXS");
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    CalcLib::SetLibraryFolder(TestSupport::BinaryDir());
    // The values are read by the nutrient definitions, as in an open database.
    MakeCurrentNutrients(CatalogueNutrients());
    InstallDataSourceServices();
    Server *server = SharedServer();
    ASSERT_TRUE(server);

    cxsdrv sample;
    sample.Init(path, false, true);
    EXPECT_EQ(sample.id(), 1028);
    EXPECT_EQ(sample.Revision(), 1);
    EXPECT_EQ(sample.count(), 643);
    EXPECT_EQ(sample.Description().toStdString(), "USDA National Nutrient Database for Standard Reference, Release 28");

    int16_t butter = 0;
    ASSERT_TRUE(sample.LookupID(1001, butter));
    EXPECT_EQ(sample.FoodNames(butter).toStdString(), "Butter,salted");
    const struct {
        int32_t nutrient;
        float per100g;
    } values[] = {{3, 0.85f}, {4, 81.11f}, {18, 643.0f}};
    for (const auto &v : values)
        EXPECT_FLOAT_EQ(sample.StoredNutVal(server->Registry(), butter, v.nutrient), v.per100g) << v.nutrient;
    const int32_t stick = sample.FindMeasureIndex(QStringLiteral("stick"), butter);
    ASSERT_GT(stick, 0);
    EXPECT_FLOAT_EQ(sample.MeasureWeight(butter, stick), 113.0f);

    int16_t cheese = 0;
    ASSERT_TRUE(sample.LookupID(1077, cheese)) << "milk, whole";
    EXPECT_FLOAT_EQ(sample.StoredNutVal(server->Registry(), cheese, 37), 1.275f) << "vitamin D in ug, not IU";

    int16_t apple = 0;
    EXPECT_TRUE(sample.LookupID(9003, apple)) << "a fruit of group 0900";
    EXPECT_FALSE(sample.LookupID(11090, apple)) << "broccoli's group has no values and is not published";
    ReleaseSharedServer();
    MakeCurrentNutrients(nullptr);
}

} // namespace shipped_sample
