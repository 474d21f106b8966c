#include "nutrients/catalogue/CatalogueTables.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
NutrientDictionary loaded()
{
    NutrientDictionary collection = NewNutrientDictionary();
    LoadNutrients(collection);
    return collection;
}
} // namespace

TEST(CatalogueRowRules, DerivedFieldsFollowTheirSources)
{
    NutrientDictionary collection = loaded();
    collection.ForEach([](const QString &key, const NutrientRef &n) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(n->OriginalName, n->Name);
        EXPECT_EQ(n->FormattedUnit, n->Units);
        EXPECT_EQ(n->Abbreviation, n->ShortName);
        EXPECT_EQ(n->FullName, n->Units.isEmpty() ? n->Name : n->Name + " (" + n->Units + ")");
        EXPECT_FALSE(n->Name.isEmpty());
        EXPECT_FALSE(n->ShortName.isEmpty());
        EXPECT_FALSE(n->LabelName.isEmpty());
        EXPECT_FALSE(n->LabelStatement.isEmpty());
        if (n->id >= 1000) {
            EXPECT_TRUE(n->IsCalculated);
        }
        EXPECT_FALSE(n->IsEnabledForEdit && n->IsCalculated);
        EXPECT_EQ(n->IsRatio, n->IsEnergyRatio || n->IsPMSFatRatio);
        EXPECT_EQ(n->ANZFALabelMinValue2, LabelMinimumForDecimals(n->ANZFALabelDecimalPlaces));
        EXPECT_EQ(n->IsCharacterisingComponent, n->CategoryName == "Characterising Components");
        EXPECT_TRUE(n->IsEnabledForView);
        EXPECT_FALSE(n->IsEnabledForDB || n->ShowInSummaryView || n->IsModified || n->IsPublished);
        EXPECT_EQ(float(int(n->DisplayOrder)), n->DisplayOrder);
        EXPECT_EQ(float(int(n->LabelDisplayOrder)), n->LabelDisplayOrder);
        EXPECT_GE(n->DataType, 1);
        EXPECT_LE(n->DataType, 4);
        EXPECT_EQ(n->BaseNutrientID, -1);
        EXPECT_EQ(n->CategoryName, QString::fromUtf8(CatalogueCategoryById(n->CategoryID).Name));
    });
}

TEST(CatalogueRowRules, IdsAreUniqueAndNoneIsSkipped)
{
    QSet<int32_t> ids;
    for (const CatalogueTable &table : CatalogueTables())
        for (const CatalogueRow &row : table.Rows) {
            EXPECT_FALSE(ids.contains(row.Id)) << row.Id;
            ids.insert(row.Id);
            EXPECT_GE(row.Id, 0);
            EXPECT_LE(row.Id, 2291);
            EXPECT_FALSE(NutrientIds::IsSkipped(row.Id)) << row.Id;
        }
}

TEST(CatalogueRowRules, EachCategoryIsOneRunInCategoryOrder)
{
    const auto categories = CatalogueCategories();
    ASSERT_EQ(categories.size(), 26u);
    int lastCategoryPosition = -1;
    int32_t current = -1;
    for (const CatalogueTable &table : CatalogueTables())
        for (const CatalogueRow &row : table.Rows) {
            if (row.CategoryID == current)
                continue;
            int position = 0;
            while (categories[size_t(position)].ID != row.CategoryID)
                ++position;
            EXPECT_GT(position, lastCategoryPosition) << "row " << row.Row;
            lastCategoryPosition = position;
            current = row.CategoryID;
        }
}

TEST(CatalogueRowRules, RowsOfOneCategoryRiseInDisplayOrder)
{
    const CatalogueRow *previous = nullptr;
    for (const CatalogueTable &table : CatalogueTables())
        for (const CatalogueRow &row : table.Rows) {
            if (previous && previous->CategoryID == row.CategoryID) {
                EXPECT_LE(previous->DisplayOrder, row.DisplayOrder) << "row " << row.Row;
            }
            previous = &row;
        }
}

TEST(CatalogueRowRules, TheGeneralToFatRatioRowsHoldTheSharedValues)
{
    for (int row = 0; row < 162; ++row) {
        const NutrientRef n = BuildCatalogueNutrient(CatalogueRowAt(row));
        SCOPED_TRACE(row);
        EXPECT_FALSE(n->IsCharacterisingComponent || n->IsWarningOrAdvisory || n->IsAllergen);
        EXPECT_EQ(n->DataType, 1);
        EXPECT_EQ(n->LabelStatement, n->Name);
    }
}
